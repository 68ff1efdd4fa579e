// Justifying a line: elongations first, the gaps take the rest.

#include "compose/LineJustifier.h"

#include <gtest/gtest.h>

#include <numeric>

namespace lumora {
namespace {

const TJustifySpacing Spacing{10, 3, 40};

// A word of the given width that takes up to `max` tatweels of 6 units.
TJustifyEntry word(double width, int max = 8, int rank = 3, double firstGain = 6)
{
    return {width, max, rank, firstGain, 6};
}

TJustifyEntry marker()
{
    return {30, 0, 3, 0, 0};
}

TEST(LineJustifierTest, SettingsOfLines)
{
    const struct {
        const char *what;
        std::vector<TJustifyEntry> entries;
        double width;
        TLineSetting setting;
        std::vector<int> tatweels;
        double gap;
    } cases[] = {
        {"the slack goes into tatweels, one word after the other",
         {word(100), word(100), word(100)}, 356, TLineSetting::Justified, {2, 2, 2}, 10},
        {"less than half a tatweel is left to the gaps",
         {word(100), word(100), word(100)}, 324, TLineSetting::Justified, {1, 0, 0}, 9},
        {"the better site takes the first tatweel",
         {word(100), word(100, 8, 1), word(100)}, 326, TLineSetting::Justified, {0, 1, 0}, 10},
        {"a marker is never elongated",
         {word(100), marker(), word(100)}, 274, TLineSetting::Justified, {2, 0, 2}, 10},
        {"a word stops at its most tatweels; the gaps open",
         {word(100, 1), word(100, 1)}, 250, TLineSetting::Justified, {1, 1}, 38},
        {"a join whose first tatweel adds nothing is left alone",
         {word(100, 8, 3, 0), word(100)}, 228, TLineSetting::Justified, {0, 3}, 10},
        {"too short to fill: natural width, no tatweel",
         {word(100, 1), word(100, 1)}, 400, TLineSetting::Natural, {0, 0}, 10},
        {"too wide: the gaps shrink",
         {word(100), word(100), word(100)}, 310, TLineSetting::Justified, {0, 0, 0}, 5},
        {"wider than the narrowest gaps allow",
         {word(100), word(100), word(100)}, 300, TLineSetting::Overflow, {0, 0, 0}, 3},
        {"one word fills its line by itself",
         {word(100)}, 118, TLineSetting::Justified, {3}, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const TJustifiedLine line = JustifyLine(c.entries, c.width, Spacing);
        EXPECT_EQ(line.Setting, c.setting);
        EXPECT_EQ(line.Tatweels, c.tatweels);
        EXPECT_NEAR(line.Gap, c.gap, 0.01);
    }
}

TEST(LineJustifierTest, AJustifiedLineFillsItsWidth)
{
    const std::vector<TJustifyEntry> entries{word(80), word(64, 8, 1), marker(), word(120, 8, 2, 9), word(47)};
    const double width = 420;
    const TJustifiedLine line = JustifyLine(entries, width, Spacing);
    ASSERT_EQ(line.Setting, TLineSetting::Justified);
    double total = (entries.size() - 1) * line.Gap;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int n = line.Tatweels[k];
        total += entries[k].Width + (n > 0 ? entries[k].FirstGain + (n - 1) * entries[k].NextGain : 0);
    }
    EXPECT_NEAR(total, width, 1e-9);
    EXPECT_LE(std::abs(line.Gap - Spacing.NormalGap), 6.0 / 2 / (entries.size() - 1) + 1e-9) << "the gaps stay near the normal gap";
    const int most = *std::max_element(line.Tatweels.begin(), line.Tatweels.end());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].MaxTatweels > 0) {
            EXPECT_GE(line.Tatweels[k], most - 1) << "the elongations are spread over the words";
        }
    }
}

} // namespace
} // namespace lumora
