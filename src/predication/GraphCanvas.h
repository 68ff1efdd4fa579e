#pragma once
// TGraphCanvas: the drawing surface of the paths graph. The renderer lays the
// graph out with Qt's font metrics and tells the canvas only what to draw, in
// output pixels, so one drawing serves the picture the renderer keeps (and,
// through it, the screen's viewport and the bitmap files), the SVG file, the
// EMF file and the tests' recording canvas alike.
//
// Rectangles follow the platform canvas rule the layout was made for: a box
// (left, top, right, bottom) covers the pixels from left to right - 1 and
// from top to bottom - 1, its outline included. Texts are given by the
// top-left corner of their line box; their size is the font metrics' advance
// and height. Implementations may throw lumora::Error from Begin and End
// (file surfaces naming their file).

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace lumora {

class TGraphCanvas {
public:
    virtual ~TGraphCanvas() = default;

    // Starts a picture of the given size, filled with the background colour.
    virtual void Begin(QSize size, QColor background) = 0;
    // A box filled with `fill` and outlined with a solid 1-pixel line in `outline`.
    virtual void Box(const QRect &box, QColor fill, QColor outline) = 0;
    // A box outlined with a dotted 1-pixel line (the frame of a stacked list).
    virtual void DottedBox(const QRect &box, QColor fill, QColor outline) = 0;
    // Solid 1-pixel lines joining the points in turn.
    virtual void Lines(const std::vector<QPoint> &points, QColor colour) = 0;
    // A text with the top-left corner of its line box at `topLeft`; with a
    // valid `background`, the text's box (advance by height) is filled first.
    virtual void Text(QPoint topLeft, const QString &text, const QFont &font, QColor colour,
                      QColor background = QColor()) = 0;
    // Ends the picture.
    virtual void End() {}
};

} // namespace lumora
