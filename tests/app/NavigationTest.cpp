// Page arithmetic of the main window: wrapping, the wheel, typed page numbers,
// the page of a verse, the go-to targets and the centred menu.

#include "app/Navigation.h"

#include "foundation/VerseKey.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(Navigation, NextAndPriorWrapWithinTheSura)
{
    struct Case {
        int index, count, next, prior;
    };
    const Case cases[] = {{0, 3, 1, 2}, {2, 3, 0, 1}, {0, 1, 0, 0}, {1, 3, 2, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(NextPageIndex(c.index, c.count), c.next) << c.index << "/" << c.count;
        EXPECT_EQ(PriorPageIndex(c.index, c.count), c.prior) << c.index << "/" << c.count;
    }
}

TEST(Navigation, WheelStopsAtBothEnds)
{
    EXPECT_EQ(WheelPageIndex(-120, 0, 3), 1);
    EXPECT_EQ(WheelPageIndex(-120, 2, 3), std::nullopt);
    EXPECT_EQ(WheelPageIndex(120, 0, 3), std::nullopt);
    EXPECT_EQ(WheelPageIndex(120, 2, 3), 1);
    EXPECT_EQ(WheelPageIndex(0, 1, 3), std::nullopt);
}

TEST(Navigation, PageNumbersOutsideTheSuraShowTheFirstPage)
{
    const std::pair<int, int> cases[] = {{1, 0}, {3, 2}, {4, 0}, {0, 0}, {-5, 0}, {2147483647, 0}};
    for (const auto &[n, index] : cases)
        EXPECT_EQ(PageNumberIndex(n, 3), index) << n;
}

TEST(Navigation, PageOfAVerse)
{
    // Three pages: verses 1..5, 6..9 (verse 9 runs on), 9..12.
    const std::vector<TVerseRange> pages = {{0, 4}, {5, 8}, {8, 11}};
    struct Case {
        int verse;
        bool preferNext;
        std::optional<int> page;
    };
    const Case cases[] = {
        {1, false, 0}, {5, false, 0}, {6, false, 1}, {9, false, 1}, {9, true, 2},
        {12, false, 2}, {13, false, std::nullopt}, {0, false, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VersePageIndex(pages, c.verse, c.preferNext), c.page) << c.verse << " " << c.preferNext;
}

TEST(Navigation, PreferNextFollowsEveryPageStartingWithTheVerse)
{
    const std::vector<TVerseRange> pages = {{0, 2}, {2, 2}, {2, 5}};
    EXPECT_EQ(VersePageIndex(pages, 3, true), 2);
    EXPECT_EQ(VersePageIndex(pages, 3, false), 0);
}

TEST(Navigation, HizbTargets)
{
    EXPECT_EQ(HizbGoToTarget(1, 5), (TGoToTarget{1, 1}));
    // Outside 1..60 the hizb is taken as 1.
    EXPECT_EQ(HizbGoToTarget(61, 5), HizbGoToTarget(1, 5));
    EXPECT_EQ(HizbGoToTarget(0, 5), HizbGoToTarget(1, 5));
}

TEST(Navigation, BookmarkTargetFromTheLocationKey)
{
    EXPECT_EQ(BookmarkGoToTarget(0), std::nullopt);
    EXPECT_EQ(BookmarkGoToTarget(MakeVerseKey(2, 255, 7)), (TGoToTarget{2, 255}));
    EXPECT_EQ(BookmarkGoToTarget(MakeVerseKey(114, 6, 0)), (TGoToTarget{114, 6}));
}

TEST(Navigation, CentredMenu)
{
    EXPECT_EQ(CentredMenuSize(QSize(200, 500), 0, 0, 0), QSize(232, 500));
    // Without a size from the system: 20 items x round(1.4 x 15 = 21).
    EXPECT_EQ(CentredMenuSize(std::nullopt, 20, 15, 150), QSize(182, 420));
    // 1.4 x 13 = 18.2 -> 18.
    EXPECT_EQ(CentredMenuSize(std::nullopt, 2, 13, 0), QSize(32, 36));
    EXPECT_EQ(CentredMenuPosition(QSize(1920, 1080), QSize(233, 501)), QPoint(843, 289));
    // A menu larger than the screen: halves truncate toward zero.
    EXPECT_EQ(CentredMenuPosition(QSize(100, 100), QSize(103, 103)), QPoint(-1, -1));
}

} // namespace
} // namespace lumora
