#pragma once
// The program's emblem: a green disc in a gold ring holding an eight-pointed
// star and an open book. The About window, the start screen's logo and the
// desktop icons are all drawn from it, so that it is the same picture at
// every size and in every format (pixels or SVG).

#include <QPainter>

namespace lumora {

// Draws the emblem into the square (0, 0, side, side) of the painter, smoothed.
void DrawEmblem(QPainter &painter, qreal side);

} // namespace lumora
