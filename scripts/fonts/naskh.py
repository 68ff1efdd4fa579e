"""The page font and the footer font: the Quran naskh face, renamed.

The page font also carries the verse-end glyphs (see markers.py), the small
marks drawn inside the ornaments of the pause-signs window, and the digits
of verse numbers:

* VerseNumberText holds Arabic-Indic digits at ten code page 1256 bytes that
  Quranic text never uses (VERSE_DIGIT_BYTES, most significant digit first);
* the digits 0-9 stay Western (drawn when Western digits are chosen) but are
  resized to fit in the ornament like the Arabic-Indic ones.

Both are added as new glyphs, so the source font's layout features (which
refer to glyphs, not to characters) never touch them.
"""

import fontkit
import maghribi
import markers
import symbols
import yeh_barree

# Byte of code page 1256 (and, being Latin-1 letters, its Unicode code point)
# for each Arabic-Indic digit 0..9 in VerseNumberText.
VERSE_DIGIT_BYTES = [0xE0, 0xE2, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF4]

# Verse-number digits, drawn at 0.76 times the text size inside the
# ornament: 610 units high, so that on a 1080-line screen (a page of 1064
# layout units shown 853 pixels high, the marker font at 24 layout units)
# they are 11.7 pixels high. They are narrowed to fit three of them in the
# ornament's inner ring, and spaced by their own ink (proportional digits).
DIGIT_HEIGHT = 610
DIGIT_NARROWING = 0.58       # Arabic-Indic digits: width to the upright scale
WESTERN_NARROWING = 0.60     # Western digits
DIGIT_GAP = 30               # between the inks of two digits
RING_CLEARANCE = 12          # between a number's ink and the inner ring
SMALL_MARK_ADVANCE = 280     # marks inside the ornaments of the pause-signs window

# Small marks drawn at the centre of the ornaments of the pause-signs window,
# each explaining one definition: (character, glyph name, what it shows).
ORNAMENT_MARKS = [
    ('"', "lm.mark.verse", "end of a verse, with its number"),
    ("#", "lm.mark.eighth", "end of an eighth of a hizb"),
    ("$", "lm.mark.quarter", "end of a quarter of a hizb"),
    ("%", "lm.mark.hizb", "end of a hizb"),
    ("&", "lm.mark.sajda", "place of prostration at a verse end"),
    ("'", "lm.mark.sajda.eighth", "place of prostration at the end of an eighth"),
    ("(", "lm.mark.sajda.hizb", "place of prostration at the end of a hizb"),
]

# Code point of the sample texts -> the open tanween it stands for.
OPEN_TANWEEN = {0x0657: 0x08F0, 0x065E: 0x08F1, 0x0656: 0x08F2}

MARKER_GLYPHS = [
    (";", "lm.ornament", "verse-end ornament body"),
    ("+", "lm.ornament.frame", "verse-end ornament frame (VerseEndText)"),
    ("<", "lm.ornament.overlay", "overlay for flagged verse ends"),
    (">", "lm.bullet", "simple bullet"),
]


def _fit(glyph_set, name, box_w, box_h, cx, cy):
    """A source glyph scaled to fit a box and centred on (cx, cy)."""
    rec = fontkit.outline(glyph_set, name)
    x0, y0, x1, y1 = fontkit.recording_bounds(rec)
    s = min(box_w / (x1 - x0), box_h / (y1 - y0))
    tx = cx - s * (x0 + x1) / 2
    ty = cy - s * (y0 + y1) / 2
    return fontkit.outline(glyph_set, name, (s, 0, 0, s, tx, ty))


def _digits(glyph_set, names, narrowing, glyph_prefix):
    """Digits scaled to DIGIT_HEIGHT (the band of all ten), narrowed, on a
    common baseline with the band centred on the ornament's centre."""
    boxes = [fontkit.recording_bounds(fontkit.outline(glyph_set, n)) for n in names]
    y0 = min(b[1] for b in boxes)
    y1 = max(b[3] for b in boxes)
    s = DIGIT_HEIGHT / (y1 - y0)
    sx = s * narrowing
    ty = markers.CY - s * (y0 + y1) / 2
    drawings = {}
    for d, (name, box) in enumerate(zip(names, boxes)):
        advance = round(sx * (box[2] - box[0]) + DIGIT_GAP)
        tx = advance / 2 - sx * (box[0] + box[2]) / 2
        rec = fontkit.outline(glyph_set, name, (sx, 0, 0, s, tx, ty))
        drawings["%s%d" % (glyph_prefix, d)] = fontkit.GlyphDrawing(advance).add_recording(rec)
    return drawings


def _verse_digits(glyph_set, cmap):
    """Arabic-Indic digits of VerseNumberText."""
    return _digits(glyph_set, [cmap[0x0660 + d] for d in range(10)], DIGIT_NARROWING, "lm.digit")


def _western_digits(glyph_set, cmap):
    return _digits(glyph_set, [cmap[0x30 + d] for d in range(10)], WESTERN_NARROWING, "lm.western")


def _check_numbers_fit(drawings):
    """Every number 1..999, centred in the marker box as the page centres it,
    stays inside the ornament's inner ring."""
    for prefix in ("lm.digit", "lm.western"):
        for number in range(1, 1000):
            glyphs = [drawings["%s%s" % (prefix, c)] for c in str(number)]
            width = sum(d.advance for d in glyphs)
            x = (markers.ORNAMENT_ADVANCE - width) / 2
            x0 = y0 = float("inf")
            x1 = y1 = float("-inf")
            for d in glyphs:
                b = d.bounds()
                x0, y0 = min(x0, x + b[0]), min(y0, b[1])
                x1, y1 = max(x1, x + b[2]), max(y1, b[3])
                x += d.advance
            corners = [(x0, y0), (x0, y1), (x1, y0), (x1, y1)]
            reach = max(((cx - markers.CX) ** 2 + (cy - markers.CY) ** 2) ** 0.5 for cx, cy in corners)
            if reach > markers.INNER_RING_IN - RING_CLEARANCE:
                raise ValueError("verse number %d (%s) reaches %.0f units from the ornament's centre; "
                                 "the inner ring is at %.0f" % (number, prefix, reach, markers.INNER_RING_IN))


def _ornament_marks(glyph_set, cmap):
    cx, cy = SMALL_MARK_ADVANCE / 2, markers.CY
    w = SMALL_MARK_ADVANCE - 40
    sajda, tha, hah = cmap[0x06E9], cmap[0x062B], cmap[0x062D]

    def glyph(*recs):
        d = fontkit.GlyphDrawing(SMALL_MARK_ADVANCE)
        for r in recs:
            d.add_recording(r)
        return d

    return {
        "lm.mark.verse": glyph(_fit(glyph_set, cmap[0x0661], w, DIGIT_HEIGHT, cx, cy)),
        "lm.mark.eighth": glyph(_fit(glyph_set, tha, w, 300, cx, cy)),
        "lm.mark.quarter": glyph(_fit(glyph_set, cmap[0x06DE], w, 300, cx, cy)),
        "lm.mark.hizb": glyph(_fit(glyph_set, hah, w, 300, cx, cy)),
        "lm.mark.sajda": glyph(_fit(glyph_set, sajda, w, 440, cx, cy)),
        "lm.mark.sajda.eighth": glyph(_fit(glyph_set, sajda, w, 300, cx, cy - 80),
                                      _fit(glyph_set, tha, 150, 120, cx, cy + 170)),
        "lm.mark.sajda.hizb": glyph(_fit(glyph_set, sajda, w, 300, cx, cy - 80),
                                    _fit(glyph_set, hah, 150, 120, cx, cy + 170)),
    }


def _marker_drawings():
    shapes = {
        "lm.ornament": markers.body(),
        "lm.ornament.frame": markers.frame(),
        "lm.ornament.overlay": markers.overlay(),
        "lm.bullet": markers.bullet(),
    }
    return {name: fontkit.GlyphDrawing(markers.ORNAMENT_ADVANCE).add_shape(shape)
            for name, shape in shapes.items()}


def _character_fixes(cmap):
    """Marks of the sample texts that the source font draws by their Unicode
    names, while the texts mean the open (staggered) tanween: U+0657 is the
    open fathatan («مَرَضٗا»), U+065E the open dammatan («مَّرَضٞ»), U+0656
    the open kasratan («كَصَيِّبٖ»). They take the glyphs of U+08F0..U+08F2,
    so that shaping places them as those marks."""
    return {cp: cmap[tanween] for cp, tanween in OPEN_TANWEEN.items()}


def build_footer_font(source_path, companion_path, family, copyright_text):
    font = fontkit.load(source_path)
    cmap = font.getBestCmap()
    fontkit.map_unicodes(font, _character_fixes(cmap))
    yeh_barree.add_yeh_barree(font, companion_path)
    fontkit.set_names(font, family, copyright_text)
    fontkit.set_codepages(font, [fontkit.CODEPAGE_LATIN1, fontkit.CODEPAGE_ARABIC])
    return font


def build_page_font(source_path, companion_path, family, copyright_text, maghribi_dots=False):
    """The page font; with maghribi_dots, its variant for the Maghribi ways
    (fa and qaf dotted as the Maghrib prints them), otherwise identical:
    same glyphs, advances and metrics, so a page composed in one measures
    the same in the other."""
    font = fontkit.load(source_path)
    cmap = font.getBestCmap()
    glyph_set = font.getGlyphSet()

    drawings = {}
    drawings.update(_marker_drawings())
    drawings.update(_ornament_marks(glyph_set, cmap))
    drawings.update(_verse_digits(glyph_set, cmap))
    drawings.update(_western_digits(glyph_set, cmap))
    _check_numbers_fit(drawings)
    fontkit.add_glyphs(font, drawings)

    mapping = _character_fixes(cmap)
    for ch, name, _ in MARKER_GLYPHS + ORNAMENT_MARKS:
        mapping[ord(ch)] = name
    for d, byte in enumerate(VERSE_DIGIT_BYTES):
        mapping[ord(bytes([byte]).decode("cp1256"))] = "lm.digit%d" % d
    for d in range(10):
        mapping[0x30 + d] = "lm.western%d" % d
    fontkit.map_unicodes(font, mapping)
    # The word keeps room for the sign font's sajdah sign: as wide as it is.
    fontkit.replace_glyph(font, cmap[0x06E9], symbols.sajda(glyph_set, cmap[0x06E9], 1000))
    yeh_barree.add_yeh_barree(font, companion_path)
    if maghribi_dots:
        maghribi.move_dots(font, companion_path)

    fontkit.set_names(font, family, copyright_text)
    fontkit.set_codepages(font, [fontkit.CODEPAGE_LATIN1, fontkit.CODEPAGE_ARABIC])
    return font


def required_code_points():
    """Code points the page font must map (besides the Arabic text)."""
    cps = [ord(ch) for ch, _, _ in MARKER_GLYPHS + ORNAMENT_MARKS]
    cps += [ord(bytes([b]).decode("cp1256")) for b in VERSE_DIGIT_BYTES]
    cps += list(range(0x30, 0x3A))
    cps += [0x06D2] + list(OPEN_TANWEEN)
    return cps
