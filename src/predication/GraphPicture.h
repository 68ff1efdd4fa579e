#pragma once
// TGraphPicture: a graph as a list of drawing steps, kept so that any part of
// it can be drawn again on any canvas. The renderer lays a graph out once into
// a picture; the screen then draws only the part under its viewport, a file
// the whole picture or one strip of it at a time, so that no bitmap ever needs
// to be as large as the graph.
//
// The picture records the canvas calls it receives (it is itself a canvas)
// with the bounds of each step; DrawArea plays the steps that reach into an
// area, moved so that the area's top-left corner is the canvas's origin.
// Nothing here throws; the target canvas may (file canvases).

#include "predication/GraphCanvas.h"

#include <cstdint>
#include <vector>

namespace lumora {

class TGraphPicture : public TGraphCanvas {
public:
    void Begin(QSize size, QColor background) override;
    void Box(const QRect &box, QColor fill, QColor outline) override;
    void DottedBox(const QRect &box, QColor fill, QColor outline) override;
    void Lines(const std::vector<QPoint> &points, QColor colour) override;
    void Text(QPoint topLeft, const QString &text, const QFont &font, QColor colour,
              QColor background = QColor()) override;

    // A text whose advance in the font is known already.
    void MeasuredText(QPoint topLeft, const QString &text, const QFont &font, int width, QColor colour,
                      QColor background = QColor());

    // Forgets the steps: an empty picture of no size.
    void Clear();

    QSize Size() const { return m_size; }
    bool IsEmpty() const { return m_size.isEmpty(); }
    QRect Rect() const { return QRect(QPoint(0, 0), m_size); }
    // Changes with every new picture, so that a viewer knows when to draw again.
    uint64_t Generation() const { return m_generation; }

    // Draws the part of the picture inside `area` on the canvas, as a picture
    // of the area's size whose origin is the area's top-left corner.
    void DrawArea(TGraphCanvas &canvas, const QRect &area) const;

private:
    enum class StepKind { Box, DottedBox, Lines, Text };
    struct Step {
        StepKind Kind;
        QRect Bounds; // every pixel the step may touch
        QRect Box;
        std::vector<QPoint> Points;
        QPoint TopLeft;
        QString Text;
        QFont Font;
        QColor Colour;
        QColor Fill; // box fill or text background
    };


    QSize m_size;
    QColor m_background;
    uint64_t m_generation = 0;
    std::vector<Step> m_steps;
};

} // namespace lumora
