#pragma once
// An underline that gives way to ink: the pieces of a horizontal line that
// stay clear of the letters and marks drawn around it. Where the ink of a
// word (a descender, a mark below the line) comes down to the line or runs
// through it, the line breaks, leaving a gap on either side of that ink, so
// that the underline of a recitation word never crosses what it underlines.
//
// Works in the units of the shaped texts (layout units on the page). Pure
// function; nothing throws.

#include "document/GlyphCache.h"

#include <QPointF>

#include <memory>
#include <vector>

namespace lumora {

// A shaped text and where its baseline starts.
struct TInkText {
    std::shared_ptr<const TShapedText> Text;
    QPointF Origin;
};

struct TLinePiece {
    double Left = 0, Right = 0;
};

// The pieces of the line from `left` to `right` at height `y` (y downward)
// that keep `gap` away from the ink of the texts, left to right.
std::vector<TLinePiece> UnderlinePieces(double left, double right, double y, const std::vector<TInkText> &texts, double gap);

} // namespace lumora
