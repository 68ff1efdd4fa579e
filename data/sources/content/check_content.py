#!/usr/bin/env python3
"""Checks the sample content files that `lumora compose` packs into the way archives.

For each way folder it checks that:
- the idioms document and the readers document are well-formed UTF-8 XML with the
  expected elements (24 idioms whose titles are the legend's rows, in row order;
  readers with their eleven fields in order and distinct identifiers);
- every line of the graph file follows the node grammar
  "ordinal. name: kind-number", is indented by tabs and is at most one level
  deeper than the line before it; the tree has one root, and the reading, its two
  recitations and their ways stand where the reading tables put them;
- every number in the graph has a reader record, and every record is used;
- the hint list starts with the sample-data notice and has no empty line;
- every text survives the conversion to code page 1256 done at packing.
Across folders, a person keeps one number and one record.

Exits with status 1 and lists the problems when a check fails. Standard library only.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))

# The biography shown for the source label of the predication window.
AUTHOR_NUMBER = 3433

# Per folder: the reading number, the reading's node name, and for each
# recitation in order its node name and the names of its ways in order.
ARCHIVES = {
    "way26": (5, "عاصم", [("شعبة", ["شعيب الصريفيني", "أبو حمدون", "العليمي"]),
                          ("حفص", ["عبيد بن الصباح", "عمرو بن الصباح"])]),
    "way3": (1, "نافع", [("قالون", ["أبو نشيط", "الحلواني"]),
                        ("ورش", ["الأزرق", "الأصبهاني"])]),
    "way5": (2, "ابن كثير", [("البزي", ["أبو ربيعة", "ابن الحباب"]),
                             ("قنبل", ["ابن مجاهد", "ابن شنبوذ"])]),
    "way9": (3, "أبو عمرو", [("الدوري", ["أبو الزعراء", "ابن فرح"]),
                             ("السوسي", ["عبد الله بن الحسين", "ابن حبش", "الشذائي", "الشنبوذي"])]),
}

# Legend rows 1..24, in order; the idioms document explains them by position.
LEGEND_TITLES = [
    "باب الإدغام: الكبير",
    "فصل النون الساكنة و التنوين > غنة و عدمها: لام - راء",
    "فصل النون الساكنة و التنوين > عدم غنة: ياء - واو",
    "صلة ميم الجمع",
    "الإشمام",
    "باب هاء الكناية",
    "باب المد و القصر",
    "باب الهمزتين المجتمعتين في كلمة",
    "باب الهمزتين المتلاصقتين في كلمتين",
    "باب الهمز المفرد > الإبدال",
    "باب نقل الهمزة إلى الساكن قبلها",
    "باب السكت على الساكن قبل الهمز و غيره",
    "باب وقف حمزة و هشام على الهمز",
    "باب الفتح و الإمالة",
    "باب إمالة  هاء التأنيث و ما قبلها في الوقف",
    "باب مذاهبهم في ترقيق الراءات و تفخيمها",
    "باب حكم اللامات تغليظا و ترقيقا",
    "باب الوقف على مرسوم الخط > هاء السكت",
    "باب مذاهبهم في ياء الإضافة",
    "باب مذاهبهم في ياء الزوائد",
    "فرش الحروف",
    "عبارة موضع السجود",
    "ثبوت الحكم عند الوقف الإضطراري",
    "باب الإدغام: الصغير",
]

READER_FIELDS = ["ID", "Name", "Kunya", "Description", "Location", "Birth", "Death",
                 "Books", "Masters", "Students", "Def"]
READER_LISTS = {"Books": "Book", "Masters": "Master", "Students": "Student"}

# Kind letters: reading, recitation, way, master, book. Persons carry a number.
KIND_READING, KIND_RECITATION, KIND_WAY, KIND_MASTER, KIND_BOOK = "ق", "ر", "ط", "ش", "ك"
PERSON_KINDS = {KIND_READING, KIND_RECITATION, KIND_WAY, KIND_MASTER}

# ordinal "digits.", a name without ".", ":" or "-", ":", a kind letter,
# and for persons "-" with a number without leading zero.
NODE_LINE = re.compile(r"^(\t*)(\d+)\. ([^.:\-\t]*[^.:\-\s]): ([%s])(?:-([1-9]\d*))?$"
                       % (KIND_READING + KIND_RECITATION + KIND_WAY + KIND_MASTER + KIND_BOOK))

SAMPLE_NOTICE = "بيانات تجريبية"

EXPECTED_FILES = {"Idioms_Def.xml", "QHints.txt", "Readers%d.xml", "Reader_Graph_%de.qpd"}


class Problems:
    def __init__(self):
        self.items = []

    def add(self, where, what):
        self.items.append("%s: %s" % (where, what))


def check_cp1256(problems, where, text):
    try:
        text.encode("cp1256")
    except UnicodeEncodeError as e:
        bad = text[e.start:e.end]
        problems.add(where, "U+%04X at character %d has no code page 1256 byte"
                     % (ord(bad[0]), e.start))


def read_text(problems, path):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):
        problems.add(path, "starts with a byte order mark")
        data = data[3:]
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError as e:
        problems.add(path, "not UTF-8 at byte %d" % e.start)
        return None


def crlf_lines(problems, path, text):
    """Lines of a file whose every line must end with CR LF."""
    if not text.endswith("\r\n"):
        problems.add(path, "last line does not end with CR LF")
    body = text[:-2] if text.endswith("\r\n") else text
    lines = body.split("\r\n")
    for number, line in enumerate(lines, 1):
        if "\r" in line or "\n" in line:
            problems.add("%s:%d" % (path, number), "line ends with a bare CR or LF")
    return lines


def parse_xml(problems, path):
    text = read_text(problems, path)
    if text is None:
        return None
    if not re.match(r'<\?xml version="1\.0" encoding="UTF-8"\?>', text):
        problems.add(path, 'does not start with <?xml version="1.0" encoding="UTF-8"?>')
    try:
        return ET.fromstring(text.encode("utf-8"))
    except ET.ParseError as e:
        problems.add(path, "not well-formed XML: %s" % e)
        return None


def check_idioms(problems, path):
    root = parse_xml(problems, path)
    if root is None:
        return
    if root.tag != "idioms":
        problems.add(path, "root element is <%s>, not <idioms>" % root.tag)
    idioms = list(root)
    if len(idioms) != len(LEGEND_TITLES):
        problems.add(path, "%d idioms instead of %d" % (len(idioms), len(LEGEND_TITLES)))
    for position, idiom in enumerate(idioms):
        where = "%s idiom %d" % (path, position + 1)
        if idiom.tag != "idiom":
            problems.add(where, "element <%s> instead of <idiom>" % idiom.tag)
            continue
        if not re.fullmatch(r"\d+", idiom.get("num", "")):
            problems.add(where, "num attribute is not an integer")
        title = idiom.findtext("title")
        definition = idiom.findtext("def")
        if position < len(LEGEND_TITLES) and title != LEGEND_TITLES[position]:
            problems.add(where, "title %r is not the legend's row title %r"
                         % (title, LEGEND_TITLES[position]))
        if not definition or not definition.strip():
            problems.add(where, "empty def")
        for text in (title or "", definition or ""):
            check_cp1256(problems, where, text)


def check_readers(problems, path):
    """Returns {number: record} where a record is a tuple of the field values."""
    records = {}
    root = parse_xml(problems, path)
    if root is None:
        return records
    if root.tag != "Readers":
        problems.add(path, "root element is <%s>, not <Readers>" % root.tag)
    for index, reader in enumerate(root):
        where = "%s reader %d" % (path, index + 1)
        if reader.tag != "Reader":
            problems.add(where, "element <%s> instead of <Reader>" % reader.tag)
            continue
        tags = [child.tag for child in reader]
        if tags != READER_FIELDS:
            problems.add(where, "children %s instead of %s" % (tags, READER_FIELDS))
            continue
        values = []
        for child in reader:
            if child.tag in READER_LISTS:
                items = list(child)
                for item in items:
                    if item.tag != READER_LISTS[child.tag] or not (item.text or "").strip():
                        problems.add(where, "<%s> holds an empty or misnamed item" % child.tag)
                values.append(tuple(item.text or "" for item in items))
            else:
                if len(child):
                    problems.add(where, "<%s> has child elements" % child.tag)
                values.append(child.text or "")
        for value in values:
            for text in (value if isinstance(value, tuple) else (value,)):
                check_cp1256(problems, where, text)
        identifier, name, definition = values[0], values[1], values[10]
        match = re.fullmatch(r"1/([1-9]\d*)", identifier)
        if not match:
            problems.add(where, "ID %r is not 1/ and a number" % identifier)
            continue
        number = int(match.group(1))
        if number in records:
            problems.add(where, "ID %s appears twice" % identifier)
        if not name.strip() or not definition.strip():
            problems.add(where, "empty Name or Def")
        records[number] = tuple(values)
    return records


def check_graph(problems, path, expected):
    """Returns the list of (depth, name, kind, number or None) of the graph's nodes."""
    text = read_text(problems, path)
    if text is None:
        return []
    check_cp1256(problems, path, text)
    nodes = []
    previous_depth = -1
    for number, line in enumerate(crlf_lines(problems, path, text), 1):
        where = "%s:%d" % (path, number)
        match = NODE_LINE.match(line)
        if not match:
            problems.add(where, "%r does not read as tabs, 'ordinal. name: kind-number'" % line)
            continue
        depth = len(match.group(1))
        name, kind, person = match.group(3), match.group(4), match.group(5)
        if depth > previous_depth + 1:
            problems.add(where, "depth %d after a line of depth %d" % (depth, previous_depth))
        if number > 1 and depth == 0:
            problems.add(where, "a second root")
        if name.startswith("و "):
            problems.add(where, "name starts with the letter waw and a blank, which the viewer drops")
        if kind in PERSON_KINDS and person is None:
            problems.add(where, "a person without a biography number")
        previous_depth = depth
        nodes.append((depth, name, kind, int(person) if person else None))
    check_skeleton(problems, path, nodes, expected)
    return nodes


def check_skeleton(problems, path, nodes, expected):
    """The reading at the root, its recitations below it, their ways below them."""
    reading_name, recitations = expected
    found = [(depth, name, kind) for depth, name, kind, _ in nodes if depth <= 2]
    wanted = [(0, reading_name, KIND_READING)]
    for recitation_name, ways in recitations:
        wanted.append((1, recitation_name, KIND_RECITATION))
        wanted += [(2, way, KIND_WAY) for way in ways]
    if found != wanted:
        problems.add(path, "top levels are %s instead of %s" % (found, wanted))
    deeper_ways = [name for depth, name, kind, _ in nodes if kind == KIND_WAY and depth != 2]
    if deeper_ways:
        problems.add(path, "ways outside level 2: %s" % deeper_ways)


def check_hints(problems, path):
    text = read_text(problems, path)
    if text is None:
        return
    check_cp1256(problems, path, text)
    lines = crlf_lines(problems, path, text)
    if not lines[0].startswith(SAMPLE_NOTICE):
        problems.add(path, "first line does not start with %r" % SAMPLE_NOTICE)
    for number, line in enumerate(lines, 1):
        if not line.strip():
            problems.add("%s:%d" % (path, number), "empty hint")


def check_folder(problems, folder, reading, expected):
    base = os.path.join(HERE, folder)
    wanted = {name % reading if "%d" in name else name for name in EXPECTED_FILES}
    present = set(os.listdir(base)) if os.path.isdir(base) else set()
    for name in sorted(wanted - present):
        problems.add(base, "missing %s" % name)
    for name in sorted(present - wanted):
        problems.add(base, "unexpected file %s" % name)
    if wanted - present:
        return {}

    check_idioms(problems, os.path.join(base, "Idioms_Def.xml"))
    check_hints(problems, os.path.join(base, "QHints.txt"))
    readers_path = os.path.join(base, "Readers%d.xml" % reading)
    records = check_readers(problems, readers_path)
    nodes = check_graph(problems, os.path.join(base, "Reader_Graph_%de.qpd" % reading), expected)

    used = {person for _, _, _, person in nodes if person is not None}
    for person in sorted(used - set(records)):
        problems.add(readers_path, "no Reader with ID 1/%d for a node of the graph" % person)
    for person in sorted(set(records) - used - {AUTHOR_NUMBER}):
        problems.add(readers_path, "Reader 1/%d is not in the graph" % person)
    if AUTHOR_NUMBER not in records:
        problems.add(readers_path, "no Reader 1/%d for the source label" % AUTHOR_NUMBER)
    return records


def main():
    problems = Problems()
    seen = {}
    for folder, (reading, reading_name, recitations) in sorted(ARCHIVES.items()):
        records = check_folder(problems, folder, reading, (reading_name, recitations))
        for number, record in records.items():
            if number in seen and seen[number][1] != record:
                problems.add(folder, "Reader 1/%d differs from the one in %s" % (number, seen[number][0]))
            seen.setdefault(number, (folder, record))
    if problems.items:
        for item in problems.items:
            print(item)
        print("%d problem(s) found" % len(problems.items))
        return 1
    print("content files are consistent (%d persons in %d archives)" % (len(seen), len(ARCHIVES)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
