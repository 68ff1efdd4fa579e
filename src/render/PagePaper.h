#pragma once
// A recorded page drawn onto paper: a PDF page or a printer's sheet. The page
// is replayed from its display list, scaled to the rectangle it is given in
// the device's own units, so that text stays text and lines stay lines at the
// device's resolution; only the title decoration is a picture. What goes onto
// the paper is the page's whole extent: the text block with what the screen
// shows around it (the decorated frame, the footer).
// Nothing throws.

#include "render/PageView.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace lumora {

class TThreadFonts;

// The box of everything the page draws, in screen pixels from the page's
// top-left corner (it reaches beyond the page's display size where the frame
// and the footer lie).
QRectF PageExtent(const TPageScreen &page);

// The rectangle of a page extent of that size on a sheet: as large as fits,
// centred.
QRectF PageRectOnPaper(QSizeF extent, const QRectF &sheet);

// Draws the page's extent onto target: filled with background, the page's
// title decorations, then its display list, everything scaled alike; in the
// fonts of the calling thread when it is not the one that recorded the page.
void DrawPageOnPaper(QPainter &painter, const TPageScreen &page, const QRectF &target, const QColor &background,
                     TThreadFonts *fonts = nullptr);

} // namespace lumora
