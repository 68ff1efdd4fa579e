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

private:
    void Outline(const QRect &box, QColor fill, const QPen &pen);

    std::unique_ptr<QPainter> m_painter;
    // Texts already laid out, by font and text: the names of a tree come back
    // at every navigation, and laying Arabic text out is most of the drawing.
    QHash<std::pair<QFont, QString>, QStaticText> m_texts;
};

// Draws into a QImage (RGB, 32 bits); Begin gives it the size. The image's
// pixels live in memory the canvas keeps from one picture to the next (it
// only grows), since fresh memory for a wide graph costs far more than the
// drawing. A copy of Bitmap therefore shares those pixels and shows the next
// picture once it is drawn; QImage::copy() keeps a picture of its own. The
// memory stays alive as long as any image uses it.
class TBitmapCanvas : public TPainterCanvas {
public:
    void Begin(QSize size, QColor background) override;

    QImage Bitmap;

private:
    struct PixelStore;
    std::shared_ptr<PixelStore> m_store;
};

} // namespace lumora
