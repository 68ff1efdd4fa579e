/*
 * Checks the fixed tables behind the 24 legend rows: the rule colour each swatch takes, hint
 * widths, which entries recolour the title, the top-to-bottom order, the names and where a hint
 * box stands. Row 0 and row 25 throw Error.
 */
#include "reference/LegendRows.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

// A layout whose rule colour i is the value 1000 + i, so a swatch tells which one it took.
TLayoutParams numberedColours()
{
    // Value-initialised, so every field other than the 22 rule colours is zero.
    TLayoutParams layout{};
    for (int i = 0; i < 22; ++i)
        layout.RuleColors[i] = TColor(1000 + i);
    return layout;
}

TEST(LegendRows, SwatchesTakeTheirRuleColours)
{
    // row -> rule colour (-1: none)
    const int expected[24] = {9, 10, 16, 5, 13, 5, 15, 14, 14, 2, 8, 19, 14, 6, 6, 11, 12, 7, 1, 18, -1, 4, 20, 21};
    // Row 21 takes no colour. Rows 8, 9 and 13 all take colour 14, and rows 4 and 6 both take
    // colour 5.
    const TLayoutParams layout = numberedColours();
    for (int row = 1; row <= 24; ++row) {
        const std::optional<TColor> colour = LegendRowColor(row, layout);
        if (expected[row - 1] < 0)
            EXPECT_FALSE(colour.has_value()) << row;
        else
            EXPECT_EQ(colour, std::optional<TColor>(TColor(1000 + expected[row - 1]))) << row;
    }
}

TEST(LegendRows, SharedChaptersShareAColourWhateverTheTheme)
{
    TLayoutParams layout = numberedColours();
    // Colours 5 and 14 get unrelated values, so the rows that share them must match by sharing an
    // index, not by a numeric coincidence.
    layout.RuleColors[5] = 0x123456;
    layout.RuleColors[14] = 0x00FF00;
    EXPECT_EQ(LegendRowColor(4, layout), LegendRowColor(6, layout));
    EXPECT_EQ(LegendRowColor(8, layout), LegendRowColor(9, layout));
    EXPECT_EQ(LegendRowColor(9, layout), LegendRowColor(13, layout));
    EXPECT_EQ(LegendRowColor(4, layout), std::optional<TColor>(0x123456));
    EXPECT_NE(LegendRowColor(4, layout), LegendRowColor(8, layout));
}

TEST(LegendRows, HintWidthsByRow)
{
    const struct {
        int row;
        int width;
    } cases[] = {{5, 410}, {12, 410}, {14, 365}, {16, 365}, {15, 300}, {1, 350}, {13, 350}, {21, 350}, {24, 350}};
    for (const auto &c : cases)
        EXPECT_EQ(LegendHintWidth(c.row), c.width) << c.row;
}

TEST(LegendRows, WhichEntriesRecolourTheTitle)
{
    const struct {
        int row;
        bool swatch;
        bool recolours;
    } cases[] = {
        {1, false, true}, {1, true, true},   {21, false, false}, {21, true, false}, {22, false, true},
        {22, true, false}, {23, false, true}, {23, true, false}, {24, true, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LegendRowRecolorsTitle(c.row, c.swatch), c.recolours) << c.row << (c.swatch ? " swatch" : " name");
}

TEST(LegendRows, RowsStandInTheirOrderFromTheTop)
{
    const std::array<int, 24> order = LegendRowOrder();
    const std::array<int, 24> expected{1, 24, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    // Row 24 stands second, right after row 1. The rest follow in number order.
    EXPECT_EQ(order, expected);
}

TEST(LegendRows, NamesAreCodePageTexts)
{
    EXPECT_EQ(AnsiToWide(LegendRowName(1)), QStringLiteral("باب الإدغام: الكبير"));
    // Two spaces after the first word of row 15.
    EXPECT_EQ(AnsiToWide(LegendRowName(15)), QStringLiteral("باب إمالة  هاء التأنيث و ما قبلها في الوقف"));
    EXPECT_THROW(LegendRowName(0), Error);
    EXPECT_THROW(LegendHintWidth(25), Error);
}

TEST(LegendRows, HintStandsBelowTheMouseWithItsMargins)
{
    const QRect text(0, 0, 300, 45); // a definition wrapped into three lines grows downward
    // For a 300 by 45 text at mouse (500, 200), the top-left is (496, 215), which is 4 left of and
    // 15 below the mouse. The bottom-right is (803, 263). QRect's right and bottom are inclusive,
    // hence 299 and 44 plus the margins 4 and 2 + 17.
    EXPECT_EQ(LegendHintRect(text, QPoint(500, 200)), QRect(QPoint(496, 215), QPoint(500 + 299 + 4, 200 + 44 + 2 + 17)));
}

} // namespace
} // namespace lumora::test
