#pragma once
// TPainterCanvas: a graph canvas that draws through a QPainter on any paint
// device: the renderer's bitmap (TBitmapCanvas) and the SVG export. A
// subclass makes the device and opens the painter in Begin.

#include "predication/GraphCanvas.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace lumora {

class TPainterCanvas : public TGraphCanvas {
public:
    void Box(const QRect &box, QColor fill, QColor outline) override;
    void DottedBox(const QRect &box, QColor fill, QColor outline) override;
    void Lines(const std::vector<QPoint> &points, QColor colour) override;
    void Text(QPoint topLeft, const QString &text, const QFont &font, QColor colour, QColor background) override;
    void End() override;

protected:
    // Opens the painter on the device and fills it.
    void BeginPainting(QPaintDevice *device, QSize size, QColor background);

private:
    void Outline(const QRect &box, QColor fill, const QPen &pen);

    std::unique_ptr<QPainter> m_painter;
};

// Draws into a QImage (RGB, 32 bits) that it owns; Begin gives it the size.
class TBitmapCanvas : public TPainterCanvas {
public:
    void Begin(QSize size, QColor background) override;

    QImage Bitmap;
};

} // namespace lumora
