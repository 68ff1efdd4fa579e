/*
 * Maps a recorded page onto a paper rectangle. PageExtent converts the page's bounds from frame
 * units to screen pixels. PageRectOnPaper fits that extent, centred, into a sheet. DrawPageOnPaper
 * sets a painter transform from the extent onto the target, then draws the header images and
 * replays the display list. An empty size gives an empty rectangle or no drawing.
 */
#include "render/PagePaper.h"

#include <QPainter>

namespace lumora {

QRectF PageExtent(const TPageScreen &page)
{
    const QSize frame = page.Page.Frame();
    if (page.Display.isEmpty() || frame.isEmpty())
        return QRectF();
    const QRectF bounds = page.Page.Bounds();
    // Each axis is scaled on its own: frame 1000×1500 on display 500×750 gives 0.5, so bounds
    // (−20, −20, 1040, 1600) become (−10, −10, 520, 800).
    const qreal scaleX = qreal(page.Display.width()) / frame.width();
    const qreal scaleY = qreal(page.Display.height()) / frame.height();
    return QRectF(bounds.x() * scaleX, bounds.y() * scaleY, bounds.width() * scaleX, bounds.height() * scaleY);
}

QRectF PageRectOnPaper(QSizeF extent, const QRectF &sheet)
{
    if (extent.isEmpty() || sheet.isEmpty())
        return QRectF();
    // An extent of 520×800 on a 600×600 sheet scales to 390×600 and is moved 105 right to centre
    // it.
    const QSizeF size = extent.scaled(sheet.size(), Qt::KeepAspectRatio);
    return QRectF(sheet.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void DrawPageOnPaper(QPainter &painter, const TPageScreen &page, const QRectF &target, const QColor &background,
                     TThreadFonts *fonts)
{
    const QRectF extent = PageExtent(page);
    if (extent.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(target, background);
    // From here on in the page's screen pixels, its top-left corner at 0, 0.
    painter.translate(target.topLeft());
    painter.scale(target.width() / extent.width(), target.height() / extent.height());
    painter.translate(-extent.topLeft());
    const QRectF display(QPointF(0, 0), QSizeF(page.Display));
    if (!page.Header.isNull()) {
        painter.save();
        // Clipped to the display, so header copies at their offsets do not spill onto the frame
        // around it.
        painter.setClipRect(display);
        for (const int offsetY : page.HeaderOffsetsY)
            painter.drawImage(QPointF(0, offsetY), page.Header);
        painter.restore();
    }
    // Played after the header, so the page is drawn over its decorations. Restoring undoes the
    // transform, clip and hints set here.
    page.Page.Play(painter, display, fonts);
    painter.restore();
}

} // namespace lumora
