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
    const std::pair<QFont, QString> key(font, text);
    auto laidOut = m_texts.find(key);
    if (laidOut == m_texts.end()) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(QTransform(), font);
        laidOut = m_texts.insert(key, staticText);
    }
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

struct TBitmapCanvas::PixelStore {
    explicit PixelStore(qsizetype bytes) : Data(new uchar[size_t(bytes)]), Size(bytes) {}
    std::unique_ptr<uchar[]> Data;
    qsizetype Size;
};

void TBitmapCanvas::Begin(QSize size, QColor background)
{
    End();
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const qsizetype bytes = bytesPerLine * size.height();
    if (!m_store || m_store->Size < bytes)
        m_store = std::make_shared<PixelStore>(std::max<qsizetype>(bytes, 4));
    // Each image made over the store holds a share of it until the image and its copies are gone.
    auto *share = new std::shared_ptr<PixelStore>(m_store);
    Bitmap = QImage(
        m_store->Data.get(), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
        [](void *info) { delete static_cast<std::shared_ptr<PixelStore> *>(info); }, share);
    BeginPainting(&Bitmap, size, background);
}

} // namespace lumora
