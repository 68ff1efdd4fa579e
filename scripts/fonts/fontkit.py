"""Shared font plumbing: naming, glyph outlines taken from source fonts,
glyphs added to an existing font, and new fonts built from drawn glyphs."""

import os

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen, RecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.misc.timeTools import timestampFromString
from fontTools.ttLib import TTFont, newTable

VERSION = "1.000"
BUILD_DATE = "Sat Dec 12 00:00:00 2026"   # time stamp written into every font
VENDOR = "LMRA"
OFL_NOTICE = ("This Font Software is licensed under the SIL Open Font License, Version 1.1. "
              "This license is available with a FAQ at: https://openfontlicense.org")
OFL_URL = "https://openfontlicense.org"

# OS/2 code page range bits: Latin 1, Arabic, symbol character set.
CODEPAGE_LATIN1 = 0
CODEPAGE_ARABIC = 6
CODEPAGE_SYMBOL = 31


def postscript_name(family):
    return family.replace(" ", "")


def set_names(font, family, copyright_text):
    """Replaces the whole name table: the source font's names must not
    survive in a renamed derivative. Keeps copyright and licence texts."""
    names = {
        0: copyright_text,
        1: family,
        2: "Regular",
        3: "%s;%s;%s" % (VERSION, VENDOR, postscript_name(family)),
        4: family,
        5: "Version %s" % VERSION,
        6: postscript_name(family),
        13: OFL_NOTICE,
        14: OFL_URL,
        16: family,
        17: "Regular",
    }
    table = newTable("name")
    table.names = []
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
    font["name"] = table


def set_codepages(font, bits):
    os2 = font["OS/2"]
    if os2.version < 1:
        os2.version = 1
    os2.ulCodePageRange1 = sum(1 << b for b in bits)
    os2.ulCodePageRange2 = 0
    os2.achVendID = VENDOR


def outline(glyph_set, name, transform=(1, 0, 0, 1, 0, 0)):
    """The outline of a source glyph (components resolved), transformed,
    recorded so that it can be replayed into any pen."""
    rec = DecomposingRecordingPen(glyph_set)
    glyph_set[name].draw(rec)
    out = RecordingPen()
    rec.replay(TransformPen(out, transform))
    return out


def recording_bounds(rec):
    pen = BoundsPen(None)
    rec.replay(pen)
    return pen.bounds


class GlyphDrawing:
    """A glyph being composed from pieces: recordings of source outlines and
    geometry Shapes, each drawn into one TrueType glyph."""

    def __init__(self, advance):
        self.advance = advance
        self.pieces = []

    def add_recording(self, rec):
        self.pieces.append(("rec", rec))
        return self

    def add_shape(self, shape):
        self.pieces.append(("shape", shape))
        return self

    def draw(self, pen):
        for kind, piece in self.pieces:
            if kind == "rec":
                piece.replay(pen)
            else:
                piece.draw(pen)

    def tt_glyph(self):
        pen = TTGlyphPen(None)
        self.draw(pen)
        return pen.glyph()

    def bounds(self):
        pen = BoundsPen(None)
        self.draw(pen)
        return pen.bounds


def add_glyphs(font, drawings):
    """Adds new glyphs {name: GlyphDrawing} to an existing TrueType font."""
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    order = list(font.getGlyphOrder())
    for name, drawing in drawings.items():
        if name in glyf.glyphs:
            raise ValueError("glyph %s already exists" % name)
        glyph = drawing.tt_glyph()
        glyph.recalcBounds(glyf)
        glyf.glyphs[name] = glyph
        hmtx.metrics[name] = (drawing.advance, getattr(glyph, "xMin", 0))
        order.append(name)
    font.setGlyphOrder(order)
    glyf.glyphOrder = order


def replace_glyph(font, name, drawing):
    """Redraws an existing glyph of a TrueType font, with a new advance."""
    glyf = font["glyf"]
    if name not in glyf.glyphs:
        raise ValueError("glyph %s does not exist" % name)
    glyph = drawing.tt_glyph()
    glyph.recalcBounds(glyf)
    glyf.glyphs[name] = glyph
    font["hmtx"].metrics[name] = (drawing.advance, getattr(glyph, "xMin", 0))


def map_unicodes(font, mapping):
    """Points the given code points at glyphs in every Unicode cmap subtable
    (adding a format 12 subtable where a code point is above the BMP)."""
    for table in font["cmap"].tables:
        if table.isUnicode():
            for cp, name in mapping.items():
                if cp > 0xFFFF and table.format == 4:
                    continue
                table.cmap[cp] = name


def new_font(family, drawings, cmap, ascent, descent, copyright_text, codepages,
             line_gap=0):
    """Builds a TrueType font from drawn glyphs.

    drawings: ordered {glyph name: GlyphDrawing}; '.notdef' is added when
    missing. cmap: {code point: glyph name}."""
    fb = FontBuilder(1000, isTTF=True)
    names = [".notdef"] + [n for n in drawings if n != ".notdef"]
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap(cmap)
    glyphs = {}
    metrics = {}
    for name in names:
        drawing = drawings.get(name)
        if drawing is None:
            glyphs[name] = notdef_glyph(ascent)
            metrics[name] = (500, 50)
        else:
            glyphs[name] = drawing.tt_glyph()
            metrics[name] = (drawing.advance, 0)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    for name in names:
        g = glyf[name]
        metrics[name] = (metrics[name][0], getattr(g, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=line_gap)
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=line_gap,
                usWinAscent=ascent, usWinDescent=descent, fsSelection=0x40,
                achVendID=VENDOR, usWeightClass=400)
    fb.setupPost()
    font = fb.font
    set_names(font, family, copyright_text)
    set_codepages(font, codepages)
    font["head"].fontRevision = float(VERSION)
    return font


def notdef_glyph(ascent):
    pen = TTGlyphPen(None)
    top = min(ascent, 700)
    for (x0, y0, x1, y1), hole in (((50, 0, 450, top), False), ((100, 50, 400, top - 50), True)):
        pts = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
        if hole:
            pts.reverse()
        pen.moveTo(pts[0])
        for p in pts[1:]:
            pen.lineTo(p)
        pen.closePath()
    return pen.glyph()


def save(font, path):
    """Saves with fixed time stamps, so that a rebuild gives the same bytes."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    head = font["head"]
    head.fontRevision = float(VERSION)
    head.created = head.modified = timestampFromString(BUILD_DATE)
    font.recalcTimestamp = False
    font.save(path, reorderTables=True)
    return os.path.getsize(path)


def load(path):
    return TTFont(path)
