#include "controls/LineFrame.h"

#include <QPainter>

namespace lumora {

const QColor TLineFrame::BackgroundColor(0, 255, 0);

TLineFrame::TLineFrame(const QColor &lineColor)
    : tileBitmap_(TileWidth, TileHeight, QImage::Format_RGB32)
{
    tileBitmap_.fill(BackgroundColor);
    for (int x = 0; x < TileWidth; ++x)
        tileBitmap_.setPixelColor(x, 0, lineColor);
    lineBitmap_ = tileBitmap_.copy();
}

void TLineFrame::Build(int width)
{
    if (width <= 0) {
        lineBitmap_ = QImage();
        return;
    }
    QImage line(width, TileHeight, QImage::Format_RGB32);
    if (line.isNull()) { // too large to allocate
        lineBitmap_ = QImage();
        return;
    }
    line.fill(BackgroundColor);
    QPainter painter(&line);
    for (int x = 0; x < width; x += DashStep)
        painter.drawImage(x, 0, tileBitmap_);
    painter.end();
    lineBitmap_ = line;
}

} // namespace lumora
