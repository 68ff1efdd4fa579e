"""The sign font: one glyph per sign code 0..80.

The program draws sign code c as the character at code point 0xF000 + g(c)
of this font, g being the glyph table below (SIGN_GLYPH). The same glyph is
also mapped at g itself when g is a printable Latin-1 character.

Meanings come from the pause-signs window (its tiles name the code that
illustrates each of its definitions) read together with Unicode's Quranic
annotation marks. Codes the window does not explain either carry a mark the
sample Mushaf texts need and that fits the code's drawing class ("assigned"),
or a neutral small square ("neutral"). The outlines are the source naskh
font's marks, re-placed:

* above:  ink centred on the advance, its bottom on the baseline (y = 0);
* below:  ink centred on the advance, its top on the baseline;
* inline: ink centred on the advance, vertically where the source font puts
          the character on its text baseline.

The advance is the ink width plus SIDE_BEARING on each side.
"""

import fontkit
import geometry as g
import symbols

# Sign code -> 8-bit glyph code g; 0 draws nothing.
def _glyph_table():
    t = [0] * 81
    t[3], t[4] = 0x20, 0x21
    t[5] = 0x34
    t[6], t[7] = 0x46, 0x47
    t[8], t[9] = 0x53, 0x54
    t[10], t[11], t[12] = 0x56, 0x57, 0x58
    for c in range(13, 19):
        t[c] = 0x79 + c - 13
    t[19] = 0x82
    t[20], t[21] = 0xA0, 0xA1
    for c in range(22, 32):
        t[c] = 0xAA + c - 22
    for c in range(32, 45):
        t[c] = 0xD0 + c - 32
    for c in range(45, 64):
        t[c] = 0xE5 + c - 45
    for c in range(64, 68):
        t[c] = 0xFC + c - 64
    for c in range(68, 76):
        t[c] = 0x22 + c - 68
    for c in range(76, 80):
        t[c] = 0x30 + c - 76
    t[80] = 0x35
    return t


SIGN_GLYPH = _glyph_table()

PAUSE = {41, 45, 46, 47, 49, 50, 52, 54, 55, 56}
POINTS = {12, 13, 14, 15, 21, 51, 74, 75, 76}
PUNCTUATION = {9, 10, 11, 17, 18, 19, 32, 33, 34, 35, 36, 37, 39, 40, 42, 44, 48, 53,
               58, 59, 60, 61, 68, 69, 70, 71, 72, 79, 80}


def sign_class(code):
    if code in PAUSE:
        return "0"
    if code in POINTS:
        return "1"
    if code in PUNCTUATION:
        return "2"
    return "other"


# code -> (source, placement, basis, meaning). A source is a code point of the
# naskh font or the name of one of its glyphs.
SIGNS = {
    # Pause signs (definitions 1-6 and 25 of the pause-signs window).
    52: (0x06D8, "above", "window", "pause obligatory (small high meem); definition 1"),
    55: (0x06D9, "above", "window", "pause forbidden (small high lam alef); definition 2"),
    50: (0x06D6, "above", "window", "continuing preferred, pausing allowed (small high sad-lam-alef maksura); definition 3"),
    49: (0x06D7, "above", "window", "pausing preferred (small high qaf-lam-alef maksura); definition 4"),
    54: (0x06DA, "above", "window", "pausing allowed (small high jeem); definition 5"),
    41: (0x06DB, "above", "window", "pause at one of two places, not both (small high three dots); definition 6"),
    56: ("aSad.init", "above", "window", "pause sign of the Maghribi Mushaf (small high sad); definition 25"),
    # Assimilation and concealment, and clear tanween (definitions 7-11).
    35: (0x08F0, "above", "window", "staggered fathatan: assimilation or concealment (U+0657 in the sample texts, as in «مَرَضٗا»); definition 7"),
    19: (0x064B, "above", "window", "stacked fathatan: tanween pronounced clearly; definition 8"),
    33: (0x064C, "above", "window", "stacked dammatan: tanween pronounced clearly; definition 9"),
    44: (0x08F2, "below", "window", "staggered kasratan: assimilation or concealment (U+0656 in the sample texts, as in «كَصَيِّبٖ»); definition 10"),
    34: (0x08F1, "above", "window", "staggered dammatan: assimilation or concealment (U+065E in the sample texts, as in «مَّرَضٞ»); definition 11"),
    # Sukun, zeros, madd and small letters (definitions 12-24).
    18: (0x06E1, "above", "window", "sukun (small high head of khah); definition 12"),
    40: (0x06DF, "above", "window", "letter written, never pronounced (small high rounded zero); definition 13"),
    9: (0x0653, "above", "window", "obligatory long madd (maddah); definition 14"),
    17: (0x0670, "above", "window", "madd letter after fatha (small alef); definition 15"),
    48: (0x06E6, "inline", "window", "madd letter after kasra (small yeh); definition 16"),
    69: (0x06E5, "inline", "window", "madd letter after damma (small waw); definition 17"),
    61: (0x06EB, "above", "window", "ishmam (empty centre high stop); definition 18"),
    42: (0x06E0, "above", "window", "letter pronounced when continuing, not when pausing (small high upright rectangular zero); definition 19"),
    53: (0x06E2, "above", "window", "iqlab: noon sakina or tanween becomes meem (small high meem); definition 20"),
    60: (0x06E8, "above", "window", "the small noon is pronounced (small high noon); definition 21"),
    59: (0x06DC, "above", "window", "seen pronounced for sad, and sakt (small high seen); definitions 22 and 24"),
    76: (0x06EC, "above", "window", "tasheel of the hamza (rounded high stop with filled centre); definition 23"),
    72: (0x06EA, "below", "window", "taqleel or tarqeeq (empty centre low stop); definition 26"),
    # Marks of the sample texts that the window does not explain, placed at
    # codes of a fitting drawing class.
    10: (0x0654, "above", "assigned", "hamza above"),
    11: (0x0655, "below", "assigned", "hamza below"),
    32: (0x06E4, "above", "assigned", "small high madda"),
    36: (0x06E7, "above", "assigned", "small high yeh"),
    37: (0x06ED, "below", "assigned", "iqlab under kasratan (small low meem)"),
    39: ("hamza.wasl", "above", "assigned", "wasla of the alef wasla (U+0671 is alef + this mark)"),
    58: (0x06E3, "below", "assigned", "sad pronounced rather than seen (small low seen)"),
    68: (0x065C, "below", "assigned", "imala (dot below)"),
    77: ("drawn", "inline", "assigned", "start of a quarter hizb (rub el hizb): eight-pointed star with a ring, a line high"),
    78: (0x06E9, "inline", "assigned", "place of prostration (sajdah), a line high"),
    3: ("drawn", "above", "assigned", "overline segment: drawn in a row over the word of prostration, in the colour of the sajdah sign before it"),
}


def _symbol_drawings(glyph_set, cmap):
    """Codes whose glyphs are drawn at a text line's size rather than placed
    as marks (symbols.py)."""
    return {
        3: symbols.overline_segment(),
        77: symbols.hizb_star(),
        78: symbols.sajda(glyph_set, cmap[0x06E9], symbols.text_em_in_sign_units()),
    }


NEUTRAL_MEANING = "not known: neutral small square"

# Marks are drawn at 0.6222 times the text size; scaling the source marks by
# its inverse makes them as large as the text font's own marks, within a cap
# that keeps the largest (the pause signs) inside the 36-pixel tiles of the
# pause-signs window at 51 pixels.
SCALE = 1 / 0.6222222222222222
MAX_MARK = 600
MAX_INLINE = 1100
SIDE_BEARING = 30
ASCENT = 1100
DESCENT = 700

NEUTRAL_SIZE = 200
NEUTRAL_STROKE = 36


def _source_outline(glyph_set, cmap, source):
    name = cmap[source] if isinstance(source, int) else source
    return fontkit.outline(glyph_set, name)


def _placed(glyph_set, cmap, source, placement):
    rec = _source_outline(glyph_set, cmap, source)
    x0, y0, x1, y1 = fontkit.recording_bounds(rec)
    cap = MAX_INLINE if placement == "inline" else MAX_MARK
    s = min(SCALE, cap / (x1 - x0), cap / (y1 - y0))
    width = s * (x1 - x0)
    advance = round(width) + 2 * SIDE_BEARING
    tx = advance / 2 - s * (x0 + x1) / 2
    if placement == "above":
        ty = -s * y0
    elif placement == "below":
        ty = -s * y1
    else:
        ty = 0
    out = fontkit.outline(glyph_set, cmap[source] if isinstance(source, int) else source,
                          (s, 0, 0, s, tx, ty))
    return fontkit.GlyphDrawing(advance).add_recording(out)


def _neutral():
    n, w = NEUTRAL_SIZE, NEUTRAL_STROKE
    x0 = SIDE_BEARING
    shape = g.Shape([g.rect(x0, 0, x0 + n, n), g.rect(x0 + w, w, x0 + n - w, n - w, hole=True)])
    return fontkit.GlyphDrawing(n + 2 * SIDE_BEARING).add_shape(shape)


def glyph_name(code):
    return "sign%02d" % code


def code_points(code):
    """Code points of the font that show sign `code` (none for g = 0)."""
    gc = SIGN_GLYPH[code]
    if gc == 0:
        return []
    cps = [0xF000 + gc]
    if 0x21 <= gc <= 0x7E or 0xA1 <= gc <= 0xFF:
        cps.append(gc)
    return cps


def _drawings(source_path):
    src = fontkit.load(source_path)
    glyph_set = src.getGlyphSet()
    cmap = src.getBestCmap()
    drawings = {"sign.none": fontkit.GlyphDrawing(0)}
    drawn = _symbol_drawings(glyph_set, cmap)
    for code in range(3, 81):
        entry = SIGNS.get(code)
        if code in drawn:
            drawings[glyph_name(code)] = drawn[code]
        elif entry is None:
            drawings[glyph_name(code)] = _neutral()
        else:
            source, placement, _, _ = entry
            drawings[glyph_name(code)] = _placed(glyph_set, cmap, source, placement)
    return drawings


def build_sign_font(source_path, family, copyright_text):
    if len(set(SIGN_GLYPH[3:])) != 78:
        raise AssertionError("sign glyph codes must be distinct")
    drawings = _drawings(source_path)
    cmap = {0xF000: "sign.none", 0x20: "sign.none"}
    for code in range(3, 81):
        for cp in code_points(code):
            cmap[cp] = glyph_name(code)
    return fontkit.new_font(family, drawings, cmap, ASCENT, DESCENT, copyright_text,
                            [fontkit.CODEPAGE_LATIN1, fontkit.CODEPAGE_SYMBOL])


def source_label(source):
    if source is None:
        return "-"
    return "U+%04X" % source if isinstance(source, int) else source


def write_table(path, source_path):
    """signs.tsv: one row per code 0..80 with the glyph's ink box in font
    units (1000 per em) so that sign positions can be computed."""
    drawings = _drawings(source_path)
    rows = ["code\tg\tcode_point\tsource\tclass\tplacement\tbasis\tadvance\txmin\tymin\txmax\tymax\tmeaning"]
    for code in range(81):
        gc = SIGN_GLYPH[code]
        if gc == 0:
            rows.append("%d\t0x00\t-\t-\t%s\tnone\tnone\t0\t0\t0\t0\t0\tdraws nothing" % (code, sign_class(code)))
            continue
        source, placement, basis, meaning = SIGNS.get(code, (None, "above", "neutral", NEUTRAL_MEANING))
        d = drawings[glyph_name(code)]
        x0, y0, x1, y1 = (round(v) for v in d.bounds())
        rows.append("%d\t0x%02X\tU+%04X\t%s\t%s\t%s\t%s\t%d\t%d\t%d\t%d\t%d\t%s" % (
            code, gc, 0xF000 + gc, source_label(source), sign_class(code), placement, basis,
            d.advance, x0, y0, x1, y1, meaning))
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(rows) + "\n")
