#include "document/ColorContrast.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace lumora {
namespace {

TEST(ColorContrast, RatiosOfKnownPairs)
{
    const struct {
        TColor a, b;
        double ratio;
    } cases[] = {
        {RgbColor(0, 0, 0), RgbColor(255, 255, 255), 21.0},
        {RgbColor(255, 255, 255), RgbColor(0, 0, 0), 21.0}, // order does not matter
        {RgbColor(90, 90, 90), RgbColor(90, 90, 90), 1.0},
        {RgbColor(118, 118, 118), RgbColor(255, 255, 255), 4.54}, // the lightest grey readable on white
        {RgbColor(119, 119, 119), RgbColor(255, 255, 255), 4.48},
        {RgbColor(255, 0, 0), RgbColor(0, 0, 0), 5.25},
        {SystemColor(5), RgbColor(0, 0, 0), 21.0}, // window background, resolved to white
    };
    for (const auto &c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
}

TEST(ColorContrast, ReadableColourIsKeptAsItIs)
{
    EXPECT_EQ(ReadableShade(RgbColor(20, 20, 20), RgbColor(253, 249, 236)), RgbColor(20, 20, 20));
    // A system colour that reads stays the system colour.
    EXPECT_EQ(ReadableShade(SystemColor(8), RgbColor(189, 216, 244)), SystemColor(8));
}

TEST(ColorContrast, UnreadableColourTakesTheNearestReadableShadeOfItsHue)
{
    const struct {
        const char *name;
        TColor colour, background;
        bool lighter;
    } cases[] = {
        {"ink on black", RgbColor(20, 20, 20), RgbColor(0, 0, 0), true},
        {"dark red on black", RgbColor(120, 0, 0), RgbColor(0, 0, 0), true},
        {"green on paper", RgbColor(0, 150, 70), RgbColor(253, 249, 236), false},
        {"pale yellow on white", RgbColor(250, 235, 180), RgbColor(255, 255, 255), false},
        {"white on pale yellow", RgbColor(255, 255, 255), RgbColor(250, 235, 180), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TColor shade = ReadableShade(c.colour, c.background);
        EXPECT_GE(ContrastRatio(shade, c.background), TextContrast);
        const HlsColor before = RgbToHls(c.colour);
        const HlsColor after = RgbToHls(shade);
        EXPECT_EQ(after.Lightness > before.Lightness, c.lighter);
        if (before.Saturation > 0 && after.Lightness > 0 && after.Lightness < HlsMax) {
            const int turn = std::abs(after.Hue - before.Hue);
            EXPECT_LE(std::min(turn, HlsMax - turn), 3);
        }
        // The nearest: one lightness step less would not read.
        HlsColor back = after;
        back.Lightness += c.lighter ? -1 : 1;
        back.Saturation = before.Saturation;
        back.Hue = before.Hue;
        EXPECT_LT(ContrastRatio(HlsToRgb(back), c.background), TextContrast);
    }
}

TEST(ColorContrast, ShadeMeetsSeveralNeedsOrTheFirst)
{
    const TColor paper = RgbColor(253, 249, 236);
    const TColor ink = RgbColor(20, 20, 20);
    // A band standing out from the paper that keeps ink readable on it.
    const TColor band = ContrastingShade(RgbColor(250, 235, 180), {{paper, BandContrast}, {ink, TextContrast}});
    EXPECT_GE(ContrastRatio(band, paper), BandContrast);
    EXPECT_GE(ContrastRatio(band, ink), TextContrast);
    // On a black page with white text the band darkens until white reads on it.
    const TColor black = RgbColor(0, 0, 0), white = RgbColor(255, 255, 255);
    const TColor night = ContrastingShade(RgbColor(250, 235, 180), {{black, BandContrast}, {white, TextContrast}});
    EXPECT_GE(ContrastRatio(night, black), BandContrast);
    EXPECT_GE(ContrastRatio(night, white), TextContrast);
    // No shade is 3:1 from a mid grey page and 4.5:1 from the same grey: the first need wins.
    const TColor grey = RgbColor(128, 128, 128);
    const TColor first = ContrastingShade(RgbColor(200, 180, 120), {{grey, BandContrast}, {grey, 10.0}});
    EXPECT_GE(ContrastRatio(first, grey), BandContrast);
    EXPECT_EQ(ContrastingShade(grey, {}), grey);
}

} // namespace
} // namespace lumora
