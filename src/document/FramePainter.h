#pragma once
// The decorated frame around a page: four strips of glyphs of the frame font,
// recorded once per book (and again when the theme changes) and played by
// every page drawing around the page rectangle.
//
// PrepareFrame writes the strip sizes into the book (HStripWidth, HStripHeight,
// VStripWidth, VStripHeight, FrameOverhangX, FrameOverhangY) and into the layout
// (FrameStripWidth, FrameStripHeight). Nothing throws: a page size of 0 or less
// gives empty strips.

#include "document/Book.h"
#include "document/ColorLightness.h"
#include "document/GlyphCache.h"
#include "document/LayoutParams.h"
#include "document/PageDecorations.h"

namespace lumora {

// Side of one frame tile, in layout units: the frame font at its size is this
// many pixels high, and its glyphs are placed this far apart.
constexpr int FrameTile = 36;

// FrameChars indexes of the tiles: the top and bottom strips use one middle
// glyph each; the sides a top cap, a middle glyph and a bottom cap.
constexpr int FrameTopMiddle = 1;
constexpr int FrameBottomMiddle = 2;
constexpr int FrameLeftMiddle = 3, FrameLeftTopCap = 4, FrameLeftBottomCap = 5;
constexpr int FrameRightMiddle = 6, FrameRightTopCap = 7, FrameRightBottomCap = 8;

// Records the four strips in the frame font, in FrameColor, each glyph placed
// by the top of its text cell.
void PrepareFrame(TBook &book, TLayoutParams &layout, TPageDecorations &decorations, TGlyphCache &glyphs,
                  const SystemColorResolver &resolver = ClassicSystemColor);

} // namespace lumora
