#!/usr/bin/env python3
"""Checks the built fonts: each opens, carries its family name in the name
table (IDs 1, 4 and 16) with none of its source's names left, and maps
every code point the program draws with it.

    python3 scripts/fonts/check_fonts.py [font folder]
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import basmala  # noqa: E402
import frame  # noqa: E402
import naskh  # noqa: E402
import signs  # noqa: E402
from fontTools.ttLib import TTFont  # noqa: E402

SOURCE_NAMES = ("Amiri", "Noto", "Google", "ALIF", "GOOG")
NAME_IDS_WITHOUT_SOURCE = (1, 2, 3, 4, 6, 16, 17)


def arabic_text():
    return [0x0627, 0x0644, 0x0644, 0x0647, 0x0628, 0x0633, 0x0645, 0x0631, 0x062D, 0x064A]


def expectations():
    """(file, family, required code points)"""
    sign_cps = [0xF000] + [cp for code in range(3, 81) for cp in signs.code_points(code)]
    frame_cps = [ord(ch) for _, ch, _, _ in frame.TILES] + [0xF000 + ord(ch) for _, ch, _, _ in frame.TILES]
    basmala_cps = [ord(ch) for ch, _, _ in basmala.GLYPHS]
    return [
        ("VLMNaskhSpecialQuranC3.ttf", "VLM Naskh Special Quran C3", naskh.required_code_points() + arabic_text()),
        ("VLMNaskhSpecialQuranM.ttf", "VLM Naskh Special Quran M", naskh.required_code_points() + arabic_text()),
        ("VLMNaskhSpecialQuranA.ttf", "VLM Naskh Special Quran A",
         list(range(0x30, 0x3A)) + [ord("/"), ord(".")] + arabic_text()),
        ("VLMNskadf.ttf", "VLM Nskadf", sign_cps),
        ("VLMAGAArabesqueDesktop.ttf", "VLM AGA Arabesque Desktop", frame_cps),
        ("VLMIslamicArtB.ttf", "VLM Islamic Art B", basmala_cps),
        ("VLMQuranKoufiA.ttf", "VLM Quran Koufi A", arabic_text()),
    ]


def check_font(path, family, code_points):
    problems = []
    font = TTFont(path)
    names = {}
    for rec in font["name"].names:
        names.setdefault(rec.nameID, set()).add(str(rec))
    for name_id in (1, 4, 16):
        if names.get(name_id) != {family}:
            problems.append("name ID %d is %s, not %r" % (name_id, sorted(names.get(name_id, [])), family))
    for name_id in NAME_IDS_WITHOUT_SOURCE:
        for text in names.get(name_id, ()):
            if any(s.lower() in text.lower() for s in SOURCE_NAMES):
                problems.append("name ID %d still names the source: %r" % (name_id, text))
    cmap = font.getBestCmap()
    missing = [cp for cp in code_points if cp not in cmap]
    if missing:
        problems.append("no glyph for " + " ".join("U+%04X" % cp for cp in missing))
    return problems


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = argv[1] if len(argv) > 1 else os.path.join(root, "resources", "fonts")
    failed = 0
    for file_name, family, cps in expectations():
        problems = check_font(os.path.join(folder, file_name), family, cps)
        for p in problems:
            print("%s: %s" % (file_name, p))
        failed += bool(problems)
    print("%d fonts checked, %d with problems" % (len(expectations()), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
