"""Verse-end ornament glyphs of the page font.

All four share one box: advance ORNAMENT_ADVANCE, centred on (CX, CY), the
centre of the band that the verse-number digits occupy. The page draws them
on top of each other at the same origin, in this order: the body (filled
rosette), the overlay for flagged verse ends, the frame (outline and inner
ring), then the number centred horizontally in the marker box.
"""

import math

import geometry as g

# The ornament is drawn at 0.76 times the text size. It is as large as a
# verse number of three digits needs, the digits legible on a 1080-line
# screen (see naskh.py): about 1.36 em across, about a line of text high.
SCALE = 1.2
ORNAMENT_ADVANCE = round(1200 * SCALE)
CX = ORNAMENT_ADVANCE / 2
CY = 170            # vertical centre of the digit band

LOBES = 12
BODY_R = 540 * SCALE        # mean radius of the rosette
LOBE_DEPTH = 26 * SCALE     # how far the lobes bulge in and out
RIM = 42 * SCALE            # width of the frame's outer outline
INNER_RING_OUT = 460 * SCALE
INNER_RING_IN = 432 * SCALE  # the digits sit inside this radius


def _rosette_radius(t, shrink=0.0):
    return BODY_R - shrink + LOBE_DEPTH * math.cos(LOBES * t)


def body():
    """';' : the filled rosette."""
    return g.Shape([g.polar_loop(CX, CY, _rosette_radius, LOBES * 16)])


def frame():
    """'+' : the rosette's outline, an inner ring, and small lozenges
    between the two, one in each lobe."""
    shape = g.Shape([
        g.polar_loop(CX, CY, _rosette_radius, LOBES * 16),
        g.polar_loop(CX, CY, lambda t: _rosette_radius(t, RIM), LOBES * 16, hole=True),
    ])
    shape.add(g.ring(CX, CY, INNER_RING_OUT, INNER_RING_IN, steps=96))
    # Lobe tips leave the widest space between the outline and the ring.
    mid = (INNER_RING_OUT + BODY_R + LOBE_DEPTH - RIM) / 2
    for i in range(LOBES):
        t = 2 * math.pi * i / LOBES
        x, y = CX + mid * math.cos(t), CY + mid * math.sin(t)
        diamond = g.lozenge(0, 0, 22 * SCALE, 12 * SCALE)
        shape.add(g.Shape([diamond]).transformed(
            g.compose(g.rotation(math.degrees(t)), (1, 0, 0, 1, x, y))))
    return shape


def overlay():
    """'<' : for flagged verse ends, a coloured band under the frame's
    rings and twelve points outside the rosette, between its lobes."""
    shape = g.Shape([
        g.polar_loop(CX, CY, lambda t: _rosette_radius(t, RIM - 2 * SCALE), LOBES * 16),
        g.circle(CX, CY, INNER_RING_IN + 4 * SCALE, hole=True, steps=96),
    ])
    for i in range(LOBES):
        t = 2 * math.pi * (i + 0.5) / LOBES
        base = BODY_R - LOBE_DEPTH + 14 * SCALE
        tip = BODY_R + 62 * SCALE
        half = math.radians(5.5)
        pts = [
            (CX + base * math.cos(t - half), CY + base * math.sin(t - half)),
            (CX + tip * math.cos(t), CY + tip * math.sin(t)),
            (CX + base * math.cos(t + half), CY + base * math.sin(t + half)),
            (CX + (base + 18 * SCALE) * math.cos(t), CY + (base + 18 * SCALE) * math.sin(t)),
        ]
        shape.add(g.polygon(pts))
    return shape


def bullet():
    """'>' : the simple bullet, a round dot in the middle of the marker box."""
    return g.Shape([g.circle(CX, CY, 150 * SCALE, steps=48)])
