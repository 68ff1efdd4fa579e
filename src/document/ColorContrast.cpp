#include "document/ColorContrast.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace lumora {

namespace {

// One sRGB channel 0..255 as linear light 0..1.
double LinearChannel(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double PlainLuminance(TColor plain)
{
    return 0.2126 * LinearChannel(RedOf(plain)) + 0.7152 * LinearChannel(GreenOf(plain))
           + 0.0722 * LinearChannel(BlueOf(plain));
}

double RatioOfLuminances(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct ResolvedNeed {
    double Luminance;
    double Ratio;
};

bool MeetsAll(double luminance, const std::vector<ResolvedNeed> &needs)
{
    return std::all_of(needs.begin(), needs.end(), [&](const ResolvedNeed &need) {
        return RatioOfLuminances(luminance, need.Luminance) >= need.Ratio;
    });
}

// The shade of hls nearest in lightness that meets every need, or nothing.
// Of two shades equally near, the one with the higher contrast to the first
// need wins.
std::optional<TColor> NearestShade(const HlsColor &hls, const std::vector<ResolvedNeed> &needs)
{
    for (int step = 1; step <= HlsMax; ++step) {
        std::optional<TColor> found;
        double foundRatio = 0;
        for (const int lightness : {hls.Lightness - step, hls.Lightness + step}) {
            if (lightness < 0 || lightness > HlsMax)
                continue;
            const TColor shade = HlsToRgb({hls.Hue, lightness, hls.Saturation});
            const double luminance = PlainLuminance(shade);
            if (!MeetsAll(luminance, needs))
                continue;
            const double ratio = RatioOfLuminances(luminance, needs.front().Luminance);
            if (!found || ratio > foundRatio) {
                found = shade;
                foundRatio = ratio;
            }
        }
        if (found)
            return found;
    }
    return std::nullopt;
}

} // namespace

double RelativeLuminance(TColor color, const SystemColorResolver &resolver)
{
    return PlainLuminance(ResolveColor(color, resolver));
}

double ContrastRatio(TColor a, TColor b, const SystemColorResolver &resolver)
{
    return RatioOfLuminances(RelativeLuminance(a, resolver), RelativeLuminance(b, resolver));
}

TColor ContrastingShade(TColor color, std::initializer_list<ContrastNeed> needs, const SystemColorResolver &resolver)
{
    if (needs.size() == 0)
        return color;
    std::vector<ResolvedNeed> resolved;
    for (const ContrastNeed &need : needs)
        resolved.push_back({RelativeLuminance(need.Other, resolver), need.Ratio});

    const TColor plain = ResolveColor(color, resolver);
    if (MeetsAll(PlainLuminance(plain), resolved))
        return color;
    const HlsColor hls = RgbToHls(plain);
    if (const std::optional<TColor> shade = NearestShade(hls, resolved))
        return *shade;
    resolved.resize(1);
    if (const std::optional<TColor> shade = NearestShade(hls, resolved))
        return *shade;
    return plain;
}

TColor ReadableShade(TColor color, TColor background, const SystemColorResolver &resolver)
{
    return ContrastingShade(color, {{background, TextContrast}}, resolver);
}

} // namespace lumora
