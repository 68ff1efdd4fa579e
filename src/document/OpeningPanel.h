#pragma once
// The ornamented panel of the two opening pages of the printed Mushaf
// (Al-Fatiha and the start of Al-Baqara), which the print sets as one
// narrower block of lines in a decorated panel under the sura's title.
//
// The panel hangs under the title band: its ground runs from the bottom of
// the band (TitleTop + HeaderBandHeight of the book) to a little below the
// box of the last line, and a little wider than the lines on either side; it
// is a whole number of tile pitches wide and high, so that the band of frame
// tiles that borders its sides and its foot closes on itself. Pages of page
// files written before the opening pages were set as a block get the panel
// around the lines they have.
//
// Pure function in layout units over the page and the layout; nothing throws.

#include "document/LayoutParams.h"
#include "document/Page.h"

#include <QRect>

#include <optional>

namespace lumora {

// The printed pages that stand in the panel: 1 and 2.
constexpr int OpeningPanelPages = 2;
// Side of a tile of the panel's band, in layout units, and the size of the
// frame font (points) that draws a tile of that side. The tiles are laid one
// unit closer than their side, so that each overlaps the next and no seam
// opens between them where the screen rounds their places to its pixels.
constexpr int PanelTile = 20;
constexpr int PanelTileFontSize = 15;
constexpr int PanelPitch = PanelTile - 1;
// Room between the lines' boxes and the band, on the sides and at the foot.
constexpr int PanelPadding = 12;

struct TOpeningPanel {
    QRect Ground;        // inside the band, layout units
    int TilesAcross = 0; // Ground.width() / PanelPitch
    int TilesDown = 0;   // Ground.height() / PanelPitch
};

// The panel of a page of a book that opens its sura on printed page 1 or 2
// and has lines with word records under its title; nothing for any other page.
std::optional<TOpeningPanel> OpeningPanelOf(const TPage &page, const TLayoutParams &layout);

} // namespace lumora
