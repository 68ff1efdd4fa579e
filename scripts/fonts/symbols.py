"""The symbols printed between or over the words at a text line's size: the
quarter-of-hizb sign ۞, the place of prostration ۩, and the overline drawn
over the word of prostration.

Sizes are given in ems of the page text and converted to the units of the
font that draws them: the sign font is drawn at SIGN_SIZE_RATIO times the
text size, so one text em is 1000 / SIGN_SIZE_RATIO of its units.

* ۞: an eight-pointed star of two overlapping square frames, one turned by
  45 degrees, with a ring inside, as tall as the letters of a line and
  centred on the line's visual centre (LINE_CENTRE_EM above the baseline).
* ۩: the source font's sajdah ornament, scaled to the same height. The page
  font carries it at that size too, so that the room a word keeps for it is
  the room the sign font's glyph fills.
* The overline: a bar whose ink fills its advance, so that segments drawn
  one advance apart make one line.
"""

import math

import fontkit
import geometry as g

SIGN_SIZE_RATIO = 0.6222222222222222
LINE_CENTRE_EM = 0.32        # visual centre of a line of text above its baseline
SYMBOL_HEIGHT_EM = 1.0       # ۞ and ۩, from top to bottom
SIDE_BEARING = 30            # sign font units

STAR_STROKE = 0.06           # of the star's height
RING_RADIUS = 0.2            # of the star's height, to the ring's middle
RING_STROKE = 0.045

OVERLINE_LENGTH = 500        # sign font units: one segment
OVERLINE_THICKNESS = 56


def text_em_in_sign_units():
    return 1000 / SIGN_SIZE_RATIO


def _square_frame(cx, cy, half, stroke, degrees):
    outer = g.rect(cx - half, cy - half, cx + half, cy + half)
    inner = g.rect(cx - half + stroke, cy - half + stroke, cx + half - stroke, cy + half - stroke, hole=True)
    turn = g.rotation(degrees, cx, cy)
    return g.Shape([outer, inner]).transformed(turn)


def hizb_star():
    """۞ in sign font units: origin on the baseline, ink centred on the advance."""
    em = text_em_in_sign_units()
    height = SYMBOL_HEIGHT_EM * em
    stroke = STAR_STROKE * height
    # The square turned by 45 degrees reaches the full height with its
    # corners; the upright one is as large.
    half = height / 2 / math.sqrt(2)
    advance = round(height) + 2 * SIDE_BEARING
    cx, cy = advance / 2, LINE_CENTRE_EM * em
    shape = g.Shape()
    shape.add(_square_frame(cx, cy, half, stroke, 0))
    shape.add(_square_frame(cx, cy, half, stroke, 45))
    r = RING_RADIUS * height
    w = RING_STROKE * height
    shape.add(g.ring(cx, cy, r + w / 2, r - w / 2, steps=64))
    return fontkit.GlyphDrawing(advance).add_shape(shape)


def sajda(glyph_set, name, units_per_text_em):
    """The source glyph `name` of ۩ scaled to the symbol height, centred on
    the line's visual centre, in a font whose text em is units_per_text_em
    units (1000 for the page font, text_em_in_sign_units() for the sign font)."""
    rec = fontkit.outline(glyph_set, name)
    x0, y0, x1, y1 = fontkit.recording_bounds(rec)
    s = SYMBOL_HEIGHT_EM * units_per_text_em / (y1 - y0)
    side = SIDE_BEARING * units_per_text_em / text_em_in_sign_units()
    advance = round(s * (x1 - x0) + 2 * side)
    tx = advance / 2 - s * (x0 + x1) / 2
    ty = LINE_CENTRE_EM * units_per_text_em - s * (y0 + y1) / 2
    return fontkit.GlyphDrawing(advance).add_recording(fontkit.outline(glyph_set, name, (s, 0, 0, s, tx, ty)))


def overline_segment():
    """One segment of the overline: its bottom on the baseline."""
    shape = g.Shape([g.rect(0, 0, OVERLINE_LENGTH, OVERLINE_THICKNESS)])
    return fontkit.GlyphDrawing(OVERLINE_LENGTH).add_shape(shape)
