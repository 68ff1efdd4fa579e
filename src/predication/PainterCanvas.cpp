/*
 * Draws boxes, connectors and texts through one QPainter that BeginPainting opens on a device
 * after filling it with the background and that End releases; every drawing call needs that
 * painter open. TBitmapCanvas supplies a QImage as the device, reallocating it only when the size
 * changes, and replaces the dotted outline and straight connectors with its own pixel-level
 * drawing.
 */
#include "predication/PainterCanvas.h"

#include "foundation/Error.h"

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
    // The key pairs font and text, so the same name in another font is laid out again; prepare()
    // with an identity transform fixes the layout for unscaled drawing.
    const std::pair<QFont, QString> key(font, text);
    auto laidOut = m_texts.find(key);
    if (laidOut == m_texts.end()) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(QTransform(), font);
        laidOut = m_texts.insert(key, staticText);
    }
    // An invalid QColor means no background; otherwise the fill covers the text's advance width
    // and the font's line height from topLeft.
    if (background.isValid()) {
        const QFontMetrics metrics(font);
        m_painter->fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())), background);
    }
    m_painter->setFont(font);
    m_painter->setPen(colour);
    // A static text is placed by the top-left corner of its line box.
    m_painter->drawStaticText(topLeft, *laidOut);
}

void TPainterCanvas::End()
{
    m_painter.reset();
}

void TBitmapCanvas::Begin(QSize size, QColor background)
{
    // The painter must be gone before Bitmap is reassigned, since an open painter may still be
    // painting on that image.
    End();
    if (Bitmap.size() != size) {
        Bitmap = QImage(size, QImage::Format_RGB32);
        // A null image for a non-empty size means the allocation failed; an empty size yields a
        // null image and goes on without error.
        if (Bitmap.isNull() && !size.isEmpty())
            throw Error(QStringLiteral("no memory for a picture of %1 x %2 pixels").arg(size.width()).arg(size.height()));
    }
    BeginPainting(&Bitmap, size, background);
}

void TBitmapCanvas::Lines(const std::vector<QPoint> &points, QColor colour)
{
    for (size_t i = 1; i < points.size(); ++i) {
        const QPoint from = points[i - 1];
        const QPoint to = points[i];
        if (from.x() == to.x() || from.y() == to.y()) {
            // QRect(from, to) takes both points as inclusive corners, so (5,10) to (20,10) fills
            // 16 by 1 pixels; normalized() handles segments running leftward or upward.
            Painter().fillRect(QRect(from, to).normalized(), colour);
        } else {
            Painter().setPen(QPen(colour, 0, Qt::SolidLine));
            Painter().drawLine(from, to);
        }
    }
}

void TBitmapCanvas::DottedBox(const QRect &box, QColor fill, QColor outline)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    Painter().fillRect(box, fill);
    const int left = box.left();
    const int top = box.top();
    // right and bottom are the last pixels inside the box: a 10 by 4 box at the origin gives right
    // 9 and bottom 3.
    const int right = left + box.width() - 1;
    const int bottom = top + box.height() - 1;
    std::vector<QPoint> dots;
    int step = 0;
    const auto dot = [&](int x, int y) {
        // step runs on across all four sides, which visit each edge pixel once, 2 * (9 + 3) = 24
        // for the 10 by 4 box, so steps 0, 3, ..., 21 give 8 dots with no restart at a corner.
        if (step++ % 3 == 0)
            dots.emplace_back(x, y);
    };
    for (int x = left; x < right; ++x)
        dot(x, top);
    for (int y = top; y < bottom; ++y)
        dot(right, y);
    for (int x = right; x > left; --x)
        dot(x, bottom);
    for (int y = bottom; y > top; --y)
        dot(left, y);
    Painter().setPen(QPen(outline, 0, Qt::SolidLine));
    Painter().drawPoints(dots.data(), int(dots.size()));
}

} // namespace lumora
