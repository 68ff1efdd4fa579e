#include "predication/PainterCanvas.h"

#include <QFontMetrics>

namespace lumora {

void TPainterCanvas::BeginPainting(QPaintDevice *device, QSize size, QColor background)
{
    m_painter = std::make_unique<QPainter>(device);
    m_painter->fillRect(QRect(QPoint(0, 0), size), background);
    m_painter->setBrush(Qt::NoBrush);
}

void TPainterCanvas::Outline(const QRect &box, QColor fill, const QPen &pen)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    m_painter->fillRect(box, fill);
    // A 1-pixel pen along the inner edge: right - 1 and bottom - 1 are the last pixels.
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(box.left(), box.top(), box.width() - 1, box.height() - 1);
}

void TPainterCanvas::Box(const QRect &box, QColor fill, QColor outline)
{
    Outline(box, fill, QPen(outline, 0, Qt::SolidLine));
}

void TPainterCanvas::DottedBox(const QRect &box, QColor fill, QColor outline)
{
    Outline(box, fill, QPen(outline, 0, Qt::DotLine));
}

void TPainterCanvas::Lines(const std::vector<QPoint> &points, QColor colour)
{
    m_painter->setPen(QPen(colour, 0, Qt::SolidLine));
    m_painter->drawPolyline(points.data(), int(points.size()));
}

void TPainterCanvas::Text(QPoint topLeft, const QString &text, const QFont &font, QColor colour, QColor background)
{
    const QFontMetrics metrics(font);
    if (background.isValid())
        m_painter->fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())), background);
    m_painter->setFont(font);
    m_painter->setPen(colour);
    m_painter->drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

void TPainterCanvas::End()
{
    m_painter.reset();
}

void TBitmapCanvas::Begin(QSize size, QColor background)
{
    End();
    if (Bitmap.size() != size)
        Bitmap = QImage(size, QImage::Format_RGB32);
    BeginPainting(&Bitmap, size, background);
}

} // namespace lumora
