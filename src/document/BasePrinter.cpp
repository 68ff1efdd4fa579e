#include "document/BasePrinter.h"

#include <cmath>
#include <limits>

namespace lumora {

int RoundToInt(long double value)
{
    const long double rounded = std::nearbyint(value); // the default rounding mode: ties to even
    if (!(rounded >= std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (rounded > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(rounded);
}

static int ClampToInt(int64_t value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const int64_t product = int64_t(a) * b;
    int64_t quotient = product / c;
    const int64_t remainder = product % c;
    // Round half away from zero.
    if (2 * (remainder < 0 ? -remainder : remainder) >= (c < 0 ? -int64_t(c) : int64_t(c)))
        quotient += (product < 0) == (c < 0) ? 1 : -1;
    if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min())
        return -1;
    return int(quotient);
}

void TBasePrinter::SetDeviceMetrics(int dpiX, int dpiY, int physicalOffsetX, int physicalOffsetY)
{
    DpiX = dpiX;
    DpiY = dpiY;
    PhysOffsetX = dpiX > 0 ? RoundToInt(static_cast<long double>(physicalOffsetX) / dpiX * 254) : 0;
    PhysOffsetY = dpiY > 0 ? RoundToInt(static_cast<long double>(physicalOffsetY) / dpiY * 254) : 0;
    ScaleY = static_cast<long double>(dpiY) / 254;
    ScaleX = ScaleY;
}

int TBasePrinter::ToDeviceX(int x) const
{
    const int x1 = ClampToInt(int64_t(x) + OriginX);
    if (!ScaledMode)
        return x1;
    const int x2 = MulDiv(x1, 254, ScreenDpiX);
    return RoundToInt((static_cast<long double>(x2) - PhysOffsetX) * ScaleX);
}

int TBasePrinter::ToDeviceY(int y) const
{
    const int y1 = ClampToInt(int64_t(y) + OriginY);
    if (!ScaledMode)
        return y1;
    const int y2 = MulDiv(y1, 254, ScreenDpiY);
    return RoundToInt((static_cast<long double>(y2) - PhysOffsetY) * ScaleY);
}

TRect TBasePrinter::ToDeviceRect(int left, int top, int right, int bottom) const
{
    // Each corner as a point is mapped, in either mode: the origin applies to
    // rectangles as it does to points.
    return {ToDeviceX(left), ToDeviceY(top), ToDeviceX(right), ToDeviceY(bottom)};
}

} // namespace lumora
