#include "document/WordPicture.h"

#include "document/CanvasFont.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

// Room left around the ink, in pixels, so antialiased edges are not cut.
constexpr int InkMargin = 2;

} // namespace

QImage PageWordPicture(TPage &page, int line, int word, const TRenderContext &context, int textPixels, QSize room)
{
    TPageMetafile drawing;
    DrawPageWordTo(page, line, word, drawing, 0, 0, context);
    const QRectF ink = drawing.TextInk();
    if (ink.isEmpty())
        return QImage();

    // Layout units are canvas pixels: the page text's font is CanvasPixelSize(TextSize) of them.
    double scale = double(textPixels) / std::max(1, CanvasPixelSize(page.TextSize));
    const double fitWidth = double(room.width() - 2 * InkMargin) / ink.width();
    const double fitHeight = double(room.height() - 2 * InkMargin) / ink.height();
    scale = std::max(0.01, std::min({scale, fitWidth, fitHeight}));

    const QSize size(int(std::ceil(ink.width() * scale)) + 2 * InkMargin,
                     int(std::ceil(ink.height() * scale)) + 2 * InkMargin);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(InkMargin, InkMargin);
    painter.scale(scale, scale);
    painter.translate(-ink.topLeft());
    drawing.Play(painter);
    painter.end();
    return picture;
}

} // namespace lumora
