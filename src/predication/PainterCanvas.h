#pragma once
// TPainterCanvas: a graph canvas that draws through a QPainter on any paint
// device: the renderer's bitmap (TBitmapCanvas) and the SVG export. A
// subclass makes the device and opens the painter in Begin.

#include "predication/GraphCanvas.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStaticText>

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
    QPainter &Painter() { return *m_painter; }

private:
    void Outline(const QRect &box, QColor fill, const QPen &pen);

    std::unique_ptr<QPainter> m_painter;
    // Texts already laid out, by font and text: the names of a tree come back
    // at every navigation, and laying Arabic text out is most of the drawing.
    QHash<std::pair<QFont, QString>, QStaticText> m_texts;
};

// Draws into a QImage (RGB, 32 bits); Begin gives it the size, keeping the
// image's memory when the size stays the same (a viewport drawn again, the
// strips of a file). A copy of Bitmap keeps the picture it was made from.
class TBitmapCanvas : public TPainterCanvas {
public:
    void Begin(QSize size, QColor background) override;
    // The dots are every third pixel of the outline counted round the box
    // from its top-left corner, so that a part of a picture drawn apart (a
    // viewport, a strip of a file) shows the dots the whole picture has;
    // Qt's dashed lines restart their pattern where the device clips them.
    void DottedBox(const QRect &box, QColor fill, QColor outline) override;
    // Horizontal and vertical segments are filled as 1-pixel rectangles, both
    // ends included: a connector across a wide graph costs its length in
    // pixels set, not Qt's per-pixel stepping of a cosmetic line.
    void Lines(const std::vector<QPoint> &points, QColor colour) override;

    QImage Bitmap;
};

} // namespace lumora
