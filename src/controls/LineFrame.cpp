#include "controls/LineFrame.h"

#include <QPainter>

namespace lumora {

const QColor TLineFrame::BackgroundColor(0, 255, 0);

TLineFrame::TLineFrame(const QColor &lineColor)
    : m_tileBitmap(TileWidth, TileHeight, QImage::Format_RGB32)
{
    m_tileBitmap.fill(BackgroundColor);
    for (int x = 0; x < TileWidth; ++x)
        m_tileBitmap.setPixelColor(x, 0, lineColor);
    m_lineBitmap = m_tileBitmap.copy();
}

void TLineFrame::Build(int width)
{
    if (width <= 0) {
        m_lineBitmap = QImage();
        return;
    }
    QImage line(width, TileHeight, QImage::Format_RGB32);
    if (line.isNull()) { // too large to allocate
        m_lineBitmap = QImage();
        return;
    }
    line.fill(BackgroundColor);
    QPainter painter(&line);
    for (int x = 0; x < width; x += DashStep)
        painter.drawImage(x, 0, m_tileBitmap);
    painter.end();
    m_lineBitmap = line;
}

} // namespace lumora
