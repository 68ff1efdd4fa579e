#pragma once
// The 24 rows of the intonation legend: each row's chapter name (code page
// 1256), the rule colour of the layout record its swatch shows, the width its
// definition hint is wrapped to, and the order in which the rows stand from
// the top. Row k is explained by the idiom at position k - 1 of the glossary.
//
// Pure functions over constant tables; they throw lumora::Error for a row
// outside 1..24.

#include "document/LayoutParams.h"

#include <QByteArray>
#include <QRect>

#include <array>
#include <optional>

namespace lumora {

constexpr int LegendRowCount = 24;
// Row 21 (the particular words of each reading) has no colour of its own.
constexpr int UncolouredLegendRow = 21;

// The chapter name of row 1..24, code page 1256.
QByteArray LegendRowName(int row);

// The index among the layout's 22 rule colours that the row's swatch shows, or
// nothing when it keeps the window's colour.
std::optional<int> LegendRuleColorIndex(int row);

// The swatch colour of the row from a copy of the layout record, or nothing.
std::optional<TColor> LegendRowColor(int row, const TLayoutParams &layout);

// The width in pixels the row's definition is wrapped to.
int LegendHintWidth(int row);

// Whether entering the row's name (swatch = false) or swatch (true) paints the
// title word in the row's colour.
bool LegendRowRecolorsTitle(int row, bool swatch);

// The rows from the top: 1, 24, 2, 3, ..., 23.
std::array<int, LegendRowCount> LegendRowOrder();

// Where the hint of a definition stands: `textRect` is the definition measured
// word-wrapped from (0, 0) in the row's width, `mouse` the mouse on the screen;
// the rectangle moves there, grows by 4 pixels left and right and 2 above and
// below, and goes 17 pixels down.
QRect LegendHintRect(QRect textRect, QPoint mouse);

} // namespace lumora
