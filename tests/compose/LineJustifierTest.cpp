// Justifying a line: the gaps up to the loose gap, then a few elongations in
// moderate runs at the best sites, the gaps the rest.

#include "compose/LineJustifier.h"

#include <gtest/gtest.h>

#include <numeric>

namespace lumora {
namespace {

// Read in order by the cases below: 10 is the natural gap, 3 the narrowest gap before a line
// overflows, 12 the loose gap filled before any tatweel, 16 the wide gap, and 40 the widest a
// justified line may take; two words of at most 106 leave 188 on a line of 400, so that line stays
// natural.
const TJustifySpacing Spacing{10, 3, 12, 16, 40};

// A word of the given width that takes up to `max` tatweels of 6 units.
TJustifyEntry word(double width, int max = 8, int rank = 3, double firstGain = 6)
{
    // Fields in order: width, most tatweels, site rank (1 is best), what the first tatweel adds,
    // and 6 for each further one.
    return {width, max, rank, firstGain, 6};
}

TJustifyEntry marker()
{
    // Width 30 and no tatweels allowed, so only the gaps around a marker can widen.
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
        {"slack the loose gap takes stays in the gaps",
         {word(100), word(100), word(100)}, 324, TLineSetting::Justified, {0, 0, 0}, 12},
        {"beyond it the best site takes a run, to the nearest tatweel",
         {word(100), word(100, 8, 1), word(100)}, 340, TLineSetting::Justified, {0, 3, 0}, 11},
        {"a longer slack opens a second site rather than a longer run",
         {word(100), word(100), word(100)}, 356, TLineSetting::Justified, {3, 2, 0}, 13},
        {"among equal sites the wider word is elongated",
         {word(80), word(120)}, 230, TLineSetting::Justified, {0, 3}, 12},
        {"a marker is never elongated",
         {marker(), word(100), word(100)}, 274, TLineSetting::Justified, {0, 3, 0}, 13},
        {"no run is longer than its word is wide; the gaps open",
         {word(10), word(10)}, 50, TLineSetting::Justified, {1, 1}, 18},
        {"a looser line elongates more words before it runs longer, back to the wide gap",
         {word(100), word(100), word(100), word(100), word(100)}, 660, TLineSetting::Justified, {4, 4, 4, 4, 0}, 16},
        {"with every site taken and the gaps wide, the run grows to the longest",
         {word(100), marker()}, 180, TLineSetting::Justified, {6, 0}, 14},
        {"a line the widest gap cannot fill takes the longest elongations its words allow",
         {word(100), marker()}, 210, TLineSetting::Justified, {8, 0}, 32},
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
        // Each case is traced by hand: at 340 the rank-1 word takes 3 tatweels, adding 6 + 2 × 6 =
        // 18, which leaves 40 − 18 = 22 over two gaps, a gap of 11.
        const TJustifiedLine line = JustifyLine(c.entries, c.width, Spacing);
        EXPECT_EQ(line.Setting, c.setting);
        EXPECT_EQ(line.Tatweels, c.tatweels);
        // The gap is the leftover slack divided among the gaps, so it is compared within a
        // tolerance.
        EXPECT_NEAR(line.Gap, c.gap, 0.01);
    }
}

TEST(LineJustifierTest, AJustifiedLineFillsItsWidth)
{
    const std::vector<TJustifyEntry> entries{word(80), word(64, 8, 1), marker(), word(120, 8, 2, 9), word(47)};
    // The entries total 341 and four natural gaps add 40, so 39 units of slack remain for tatweels
    // and wider gaps.
    const double width = 420;
    const TJustifiedLine line = JustifyLine(entries, width, Spacing);
    ASSERT_EQ(line.Setting, TLineSetting::Justified);
    // Rebuilds the line's width from the result: one gap fewer than entries, and each entry its
    // width plus FirstGain for its first tatweel and NextGain for each further one.
    double total = (entries.size() - 1) * line.Gap;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const int n = line.Tatweels[k];
        total += entries[k].Width + (n > 0 ? entries[k].FirstGain + (n - 1) * entries[k].NextGain : 0);
    }
    // A justified line must match its width exactly, up to rounding.
    EXPECT_NEAR(total, width, 1e-9);
    EXPECT_GE(line.Gap, Spacing.NormalGap);
    EXPECT_LE(line.Gap, Spacing.WideGap) << "the gaps stay near the normal gap";
    // Two elongations in moderate runs, at the two best sites (ranks 1 and 2).
    EXPECT_EQ(line.Tatweels[0], 0);
    // Index 1 is the rank-1 word and index 3 the rank-2 word; index 2 is the marker.
    EXPECT_GT(line.Tatweels[1], 0);
    EXPECT_GT(line.Tatweels[3], 0);
    EXPECT_EQ(line.Tatweels[4], 0);
    for (const int n : line.Tatweels)
        EXPECT_LE(n, PreferredRun);
}

} // namespace
} // namespace lumora
