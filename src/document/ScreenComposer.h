#pragma once
// Composing the screen: the page metafile played, scaled to a fixed share of
// the screen height, into a screen-sized image filled with the page colour,
// with the title decoration behind each sura that opens on the page.
//
// Sizes and positions are in screen pixels (the logical pixels the mouse
// reports); the image itself may hold more device pixels (a high-density
// screen), which makes the page sharper without moving anything.
// Nothing throws.

#include "document/LayoutParams.h"
#include "document/PageMetafile.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <vector>

namespace lumora {

// Height of the shown page as a percentage of the screen height: 79 when the
// screen width is a multiple of 16 and its height a multiple of 9, else 80.
int PageHeightPercentFor(QSize screen);

// The size of the shown page and the view scale (layout units per screen pixel).
struct TDisplaySize {
    int Width = 0;
    int Height = 0;
    double ViewScale = 0; // 0 when the layout has no page height
};

// height = round(percent x screen height / 100); width = round(height x
// PageWidth / PageHeight); ViewScale = PageHeight / height.
TDisplaySize DisplaySize(int pageHeightPercent, QSize screen, const TLayoutParams &layout);

// The screen position of the page's top-left corner: the page centred, halves
// truncated toward zero.
QPoint PageOriginFor(QSize screen, QSize display);

// A screen image of that many device pixels, painted in screen pixels of that
// device pixel ratio.
QImage MakeScreenImage(QSize devicePixels, qreal devicePixelRatio = 1.0);

// Fills the whole image with the page colour, draws the header (when given)
// at each of headerOffsetsY screen pixels below the origin, and plays the page
// into the rectangle at the origin of the display size; in the fonts of the
// calling thread when it is not the one that recorded the page.
void ComposeScreen(QImage &screen, QColor pageColor, QPoint origin, QSize display, const QImage *header,
                   const std::vector<int> &headerOffsetsY, const TPageMetafile &page, TThreadFonts *fonts = nullptr);

} // namespace lumora
