#pragma once
// The arithmetic of the seek bar: the position in milliseconds under the
// thumb's centre, and the gauge's width for a position. Nothing here throws;
// an empty track gives 0.

#include <cstdint>

namespace lumora {

// round((thumbLeft + thumbWidth / 2 − trackLeft) × maximum / trackWidth).
int64_t TrackPosition(int thumbLeft, int thumbWidth, int trackLeft, int trackWidth, int64_t maximum);

// round(c / s × trackWidth), within 0..trackWidth.
int GaugeWidth(int64_t c, int64_t s, int trackWidth);

} // namespace lumora
