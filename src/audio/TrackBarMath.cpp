/*
 * Maps between pixels on the seek bar and milliseconds, with 0 returned for an empty track or an
 * empty length.
 */
#include "audio/TrackBarMath.h"

#include <algorithm>
#include <cmath>

namespace lumora {

int64_t TrackPosition(int thumbLeft, int thumbWidth, int trackLeft, int trackWidth, int64_t maximum)
{
    if (trackWidth <= 0)
        return 0;
    const double centre = thumbLeft + thumbWidth / 2.0 - trackLeft;
    // For example, thumbLeft 2, thumbWidth 17, trackLeft 10, width 265 and maximum 60000 give a
    // centre of 0.5 and 113 ms.
    return int64_t(std::nearbyint(centre * double(maximum) / trackWidth));
}

int GaugeWidth(int64_t c, int64_t s, int trackWidth)
{
    if (s <= 0 || trackWidth <= 0)
        return 0;
    // Under the default rounding mode, 30000 of 60000 on 265 pixels gives 132.5, which rounds to
    // 132.
    const double width = std::nearbyint(double(c) / double(s) * trackWidth);
    return int(std::clamp(width, 0.0, double(trackWidth)));
}

} // namespace lumora
