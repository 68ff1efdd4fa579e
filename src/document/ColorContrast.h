#pragma once
// Colour contrast: the relative luminance and contrast ratio of the Web
// Content Accessibility Guidelines (WCAG 2), and the shade of a colour that is
// readable on a background. A shade moves the colour's lightness on the 0..240
// scale of ColorLightness.h, keeping its hue and saturation, so a red stays a
// red (darker or lighter) and a grey stays a grey.
//
// The themes use it to derive the colours their table does not give, and the
// page drawing to keep every text and mark readable on what it is drawn on.
//
// Pure functions; nothing throws.

#include "document/ColorLightness.h"

#include <initializer_list>

namespace lumora {

// Least contrast ratios: text and marks against what they are drawn on, and a
// highlight band against the page around it.
constexpr double TextContrast = 4.5;
constexpr double BandContrast = 3.0;

// Relative luminance 0..1 of a colour value (a system colour is resolved first).
double RelativeLuminance(TColor color, const SystemColorResolver &resolver = ClassicSystemColor);

// Contrast ratio 1..21 of two colour values, (lighter + 0.05) / (darker + 0.05).
double ContrastRatio(TColor a, TColor b, const SystemColorResolver &resolver = ClassicSystemColor);

// A colour that another must contrast with, and the least ratio.
struct ContrastNeed {
    TColor Other;
    double Ratio;
};

// The colour itself (unchanged, even a system colour) when it meets every need;
// otherwise the plain shade nearest in lightness that meets them all. When no
// shade meets them all, the nearest shade that meets the first need (black or
// white always meets a single need of at most 4.5).
TColor ContrastingShade(TColor color, std::initializer_list<ContrastNeed> needs,
                        const SystemColorResolver &resolver = ClassicSystemColor);

// The shade of color readable on background (TextContrast).
TColor ReadableShade(TColor color, TColor background, const SystemColorResolver &resolver = ClassicSystemColor);

} // namespace lumora
