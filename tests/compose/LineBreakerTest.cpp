// Breaking a sura's entries into its printed lines.

#include "foundation/Error.h"
#include "compose/LineBreaker.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

const TLineSpacing Spacing{10, 0};

std::vector<int> breakAt(const std::vector<TLineEntry> &entries, double width = 300)
{
    return BreakLines(entries, Spacing, [=](int) { return width; }, [](int i) { return QStringLiteral("entry %1").arg(i); });
}

TEST(LineBreakerTest, SpreadsAVerseEvenlyOverItsLines)
{
    // A verse from line 0 to line 1: its first word bound to line 0, its marker to line 1.
    const std::vector<TLineEntry> entries{
        {100, 0, 0, true}, {100, 0, 1, true}, {100, 0, 1, true}, {100, 0, 1, true}, {50, 1, 1, false}};
    EXPECT_EQ(breakAt(entries), (std::vector<int>{0, 0, 1, 1, 1}));
}

TEST(LineBreakerTest, AMarkerNeverStartsALine)
{
    // Word 1 alone would suit line 0 best, but the marker cannot stand alone on line 1.
    const std::vector<TLineEntry> entries{{280, 0, 0, true}, {20, 0, 1, true}, {20, 1, 1, false}};
    EXPECT_EQ(breakAt(entries), (std::vector<int>{0, 1, 1}));
}

TEST(LineBreakerTest, BoundVersesMayLeaveTheRestOfAPageEmpty)
{
    // One verse ends on line 7 of a page, the next starts on the first line of the next page.
    const std::vector<TLineEntry> entries{{100, 7, 7, true}, {20, 7, 7, false}, {100, 15, 15, true}, {20, 15, 15, false}};
    EXPECT_EQ(breakAt(entries), (std::vector<int>{7, 7, 15, 15}));
}

TEST(LineBreakerTest, LinesInsideAVerseAreNeverLeftEmpty)
{
    // The second word may stand on lines 2..3 but line 1 would stay empty.
    const std::vector<TLineEntry> entries{{100, 0, 0, true}, {100, 2, 3, true}, {20, 3, 3, false}};
    EXPECT_THROW(breakAt(entries), Error);
}

TEST(LineBreakerTest, WhenALineMustOverflowTheSmallestOverflowWins)
{
    // Three wide words on a verse of two lines: one line must hold two of them,
    // and with the marker the second line would overflow more.
    const std::vector<TLineEntry> entries{{250, 0, 0, true}, {250, 0, 1, true}, {250, 0, 1, true}, {20, 1, 1, false}};
    EXPECT_EQ(breakAt(entries), (std::vector<int>{0, 0, 1, 1}));
}

} // namespace
} // namespace lumora
