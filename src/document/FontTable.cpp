#include "document/FontTable.h"

#include "foundation/CodePage.h"

#include <cmath>

namespace lumora {

int RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is to nearest, ties to even.
    return int(std::nearbyint(value));
}

QString PageFontName(const TLayoutParams &layout)
{
    return AnsiToWide(layout.FontName.text());
}

int MarkerSize(int fontSize)
{
    return RoundHalfEven(fontSize * MarkerSizeRatio);
}

int SignSize(int fontSize)
{
    return RoundHalfEven(fontSize * SignSizeRatio);
}

int OrnamentalBasmalaSize(int currentSize)
{
    return RoundHalfEven(currentSize * OrnamentalBasmalaRatio);
}

const QStringList &RequiredFonts()
{
    static const QStringList fonts = {
        NaskhC3FontName,
        SignFontName,
        FrameFontName,
        OrnamentalBasmalaFontName,
    };
    return fonts;
}

} // namespace lumora
