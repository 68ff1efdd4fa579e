#pragma once
// The pictures of the composed data, drawn here: the three parts of the sura
// title decoration (a cartouche of green and gold rules between two
// medallions that hold the title line's numbers) and the data folder's icon.
// Each is a PNG file's bytes.
//
// The caps are TitleCapAspect times as wide as high, so that a medallion's
// centre lies half a cap from the decoration's end, where the page files put
// the numbers. The pictures are drawn on a clear ground and their ink takes
// only the middle of their height (TitleBandInsetShare from the top,
// TitleBandVisibleShare of the height), so that the band the page draws them
// in, a little higher than a line, leaves clear room to the lines around it.
// Needs a QGuiApplication. Nothing throws.

#include "compose/LayoutDesign.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace lumora {

// Width over height of the right and left caps.
constexpr double TitleCapAspect = 1.25;
// Where the ink of the pictures lies in their height.
constexpr double TitleBandInsetShare = 30.0 / 160;
constexpr double TitleBandVisibleShare = 100.0 / 160;

// "RHeader.png", "LHeader.png" and "CHeader.png" with their PNG bytes.
std::vector<std::pair<QString, QByteArray>> DrawTitleDecoration(const TDecorationColors &colors);

// A small PNG icon for the data folder.
QByteArray DrawDataIcon(const TDecorationColors &colors);

} // namespace lumora
