"""The yeh barree (U+06D2), the final yeh of the Maghribi Mushaf texts, for
a naskh face that lacks it.

The letter joins on its right only, so it has two forms: alone (after a
letter that does not join, as in «ٱلذِے») and final (as in «فِے»). Both
outlines come from the companion naskh face that has them (Amiri Regular
beside Amiri Quran: same design, same em). The final form is reached
through the face's own 'fina' lookups, like the alef maksura's.

Marks attach to the new glyphs as they attach to the alef maksura, moved
over the yeh barree's head: its head stands at the left of the isolated
form, its bowl just left of the join in the final form. A hamza above
(U+0654 after U+06D2, as in «يَسْتَهْزِۓُ» of 2:14 and «وَيُنشِۓُ» of 13:13 of the
Warsh text) sits on the letter itself, not at the height of the vowels: a
lookup of its own, applied after the others, puts it there.
"""

import fontkit
import layout_tables

ISOL = "uni06D2"
FINA = "uni06D2.fina"
SOURCE_GLYPHS = {ISOL: "aYaaBari.isol", FINA: "aYaaBari.fina"}
# The alef maksura's forms, whose mark anchors the new glyphs take over.
LIKE = {ISOL: "uni0649", FINA: "uni0649.fina"}

# x of the marks above and below each form (font units): the head of the
# isolated form, the bowl of the final form.
MARK_X = {ISOL: 293, FINA: 300}
# Anchors at or above this height are the common height of the vowels above
# the letters; they stay. Anchors between the baseline and it sit on the
# letter and follow its top.
VOWEL_HEIGHT = 700
# Gap between the top of the letter and the bottom of a hamza on it.
HAMZA_GAP = 80
HAMZA = "uni0654"


def _ink_top(glyph_set, name):
    return fontkit.recording_bounds(fontkit.outline(glyph_set, name))[3]


def add_yeh_barree(font, companion_path):
    """Adds U+06D2 with its final form to `font` (a naskh face from the same
    design as the companion font at companion_path)."""
    companion = fontkit.load(companion_path)
    companion_glyphs = companion.getGlyphSet()
    drawings = {}
    for name, source in SOURCE_GLYPHS.items():
        advance = companion["hmtx"][source][0]
        drawings[name] = fontkit.GlyphDrawing(advance).add_recording(fontkit.outline(companion_glyphs, source))
    fontkit.add_glyphs(font, drawings)
    fontkit.map_unicodes(font, {0x06D2: ISOL})
    layout_tables.add_joining_form(font, "fina", LIKE[ISOL], ISOL, FINA)
    layout_tables.set_base_class(font, list(SOURCE_GLYPHS))

    glyph_set = font.getGlyphSet()
    hamza_bases = {}
    for name, like in LIKE.items():
        lift = _ink_top(glyph_set, name) - _ink_top(glyph_set, like)

        def place(marks, x, y, name=name, lift=lift):
            if 0 <= y < VOWEL_HEIGHT:
                y += lift
            return MARK_X[name], y

        layout_tables.copy_mark_anchors(font, like, name, place)
        hamza_bases[name] = (MARK_X[name], _ink_top(glyph_set, name) + HAMZA_GAP)
    # The hamza's ink bottom goes HAMZA_GAP above the letter's top.
    hamza_mark = _mark_anchor(font, HAMZA)
    hamza_bottom = fontkit.recording_bounds(fontkit.outline(glyph_set, HAMZA))[1]
    bases = {name: (x, y + (hamza_mark[1] - hamza_bottom)) for name, (x, y) in hamza_bases.items()}
    layout_tables.append_mark_lookup(font, {HAMZA: hamza_mark}, bases)


def _mark_anchor(font, mark):
    """The anchor of a mark glyph in the first mark-to-base subtable that has it."""
    for kind, sub in layout_tables.subtables(font, "GPOS"):
        if kind == 4 and mark in sub.MarkCoverage.glyphs:
            anchor = sub.MarkArray.MarkRecord[sub.MarkCoverage.glyphs.index(mark)].MarkAnchor
            return anchor.XCoordinate, anchor.YCoordinate
    raise ValueError("no mark lookup places %s" % mark)
