#include "document/ColorContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

bool ShadeMeets(const HlsColor &hls, int lightness, const std::vector<ResolvedNeed> &needs)
{
    return MeetsAll(PlainLuminance(HlsToRgb({hls.Hue, lightness, hls.Saturation})), needs);
}

// The lightness nearest to hls's, one way (step -1 darker, +1 lighter), whose
// shade meets every need, or nothing. Luminance never falls as lightness
// rises, so with one need the shades that meet it one way are all those past
// a threshold: a binary search finds it. With more needs every step is tried.
std::optional<int> NearestLightness(const HlsColor &hls, int step, const std::vector<ResolvedNeed> &needs)
{
    const int end = step < 0 ? 0 : HlsMax;
    if (needs.size() > 1) {
        for (int lightness = hls.Lightness + step; lightness * step <= end * step; lightness += step)
            if (ShadeMeets(hls, lightness, needs))
                return lightness;
        return std::nullopt;
    }
    if (hls.Lightness == end || !ShadeMeets(hls, end, needs))
        return std::nullopt;
    int failing = hls.Lightness; // the colour itself does not meet the need
    int meeting = end;
    while (std::abs(meeting - failing) > 1) {
        const int middle = (meeting + failing) / 2;
        (ShadeMeets(hls, middle, needs) ? meeting : failing) = middle;
    }
    return meeting;
}

// The shade of hls nearest in lightness that meets every need, or nothing.
// Of two shades equally near, the one with the higher contrast to the first
// need wins.
std::optional<TColor> NearestShade(const HlsColor &hls, const std::vector<ResolvedNeed> &needs)
{
    const std::optional<int> darker = NearestLightness(hls, -1, needs);
    const std::optional<int> lighter = NearestLightness(hls, +1, needs);
    if (!darker && !lighter)
        return std::nullopt;
    const auto shade = [&](int lightness) { return HlsToRgb({hls.Hue, lightness, hls.Saturation}); };
    if (!darker)
        return shade(*lighter);
    if (!lighter)
        return shade(*darker);
    const int towardsDark = hls.Lightness - *darker;
    const int towardsLight = *lighter - hls.Lightness;
    if (towardsDark != towardsLight)
        return shade(towardsDark < towardsLight ? *darker : *lighter);
    const double first = needs.front().Luminance;
    const double darkRatio = RatioOfLuminances(PlainLuminance(shade(*darker)), first);
    const double lightRatio = RatioOfLuminances(PlainLuminance(shade(*lighter)), first);
    return shade(darkRatio >= lightRatio ? *darker : *lighter);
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
