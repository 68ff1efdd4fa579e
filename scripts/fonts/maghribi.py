"""The Maghribi dotting of fa and qaf: fa with one dot below, qaf with one
dot above, as the Mushaf of the Maghrib (Warsh, Qalun) prints them.

The naskh face builds every form of fa and qaf (alone, initial, medial,
final, and the forms of its letter pairs) from a dotless body and a dot
component. Its companion face (same design, same em) has the letters that
carry the Maghribi dots, U+06A2 and U+06A7, built from the same bodies. So
each fa or qaf glyph of the face keeps its name, body and advance, and takes
the dot component of its Maghribi twin (uni0641.init -> uni06A2.init). The
text keeps U+0641 and U+0642 and every joining and pair lookup of the face
acts as before; only the dots move.

With the fa's dot below, a mark below (kasra, kasratan) is moved down to
clear the dot.
"""

from fontTools.ttLib.tables._g_l_y_f import GlyphComponent

import fontkit
import layout_tables

# Letter -> its Maghribi twin, as glyph name prefixes.
TWINS = {"uni0641": "uni06A2", "uni0642": "uni06A7"}
DOT_BELOW = "Dot.b"
# Room between the dot below the fa and the mark under it, font units.
BELOW_GAP = 70


def _twin_name(name):
    for letter, twin in TWINS.items():
        if name == letter or name.startswith(letter + "."):
            return twin + name[len(letter):]
    return None


def _body(glyph):
    return [c.glyphName for c in glyph.components if not c.glyphName.lower().startswith(("dot", "twodots"))]


def move_dots(font, companion_path):
    """Gives every fa and qaf glyph of `font` the dots of its Maghribi twin
    in the companion font."""
    companion = fontkit.load(companion_path)
    glyf = font["glyf"]
    twin_glyf = companion["glyf"]
    hmtx = font["hmtx"]
    changed = []
    for name in font.getGlyphOrder():
        twin = _twin_name(name)
        if twin is None:
            continue
        if twin not in twin_glyf.glyphs:
            raise ValueError("%s has no Maghribi twin %s in %s" % (name, twin, companion_path))
        glyph, twin_glyph = glyf[name], twin_glyf[twin]
        if not glyph.isComposite() or _body(glyph) != _body(twin_glyph):
            raise ValueError("%s and its twin %s are not the same body with dots" % (name, twin))
        glyph.components = [_copy_component(c) for c in twin_glyph.components]
        glyph.recalcBounds(glyf)
        hmtx[name] = (hmtx[name][0], glyph.xMin)
        changed.append(name)
    if not changed:
        raise ValueError("no fa or qaf glyph found")
    _clear_dots_below(font, changed)
    return changed


def _copy_component(component):
    copy = GlyphComponent()
    copy.glyphName = component.glyphName
    copy.x, copy.y = component.x, component.y
    copy.flags = component.flags
    if hasattr(component, "transform"):
        copy.transform = [list(row) for row in component.transform]
    return copy


def _clear_dots_below(font, names):
    glyf = font["glyf"]
    dot_bottom = glyf[DOT_BELOW].yMin
    for name in names:
        dots = [c for c in glyf[name].components if c.glyphName == DOT_BELOW]
        if not dots:
            continue
        lowest = min(c.y for c in dots) + dot_bottom - BELOW_GAP

        def place(marks, x, y, lowest=lowest):
            return x, (min(y, lowest) if y < 0 else y)

        layout_tables.move_mark_anchors(font, name, place)
