// The Reopen list: at most seven entries, newest on top, the oldest kept at
// the bottom, no repeat of the top entry, and its captions.

#include "app/RecentList.h"

#include "foundation/CodePage.h"
#include "catalogue/SuraCatalogue.h"
#include "catalogue/SuraListModel.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

QList<uint32_t> tags(std::initializer_list<std::pair<int, int>> positions)
{
    QList<uint32_t> result;
    for (const auto &[sura, page] : positions)
        result.append(TRecentList::TagOf(sura, page));
    return result;
}

TEST(RecentList, TagPacksSuraInTheLowByteAndPageAbove)
{
    EXPECT_EQ(TRecentList::TagOf(2, 3), 2u + 3u * 256u);
    EXPECT_EQ(TRecentList::SuraOfTag(TRecentList::TagOf(114, 40)), 114);
    EXPECT_EQ(TRecentList::PageOfTag(TRecentList::TagOf(114, 40)), 40);
    EXPECT_FALSE(TRecentList::Reopenable(TRecentList::TagOf(0, 1)));
    EXPECT_FALSE(TRecentList::Reopenable(TRecentList::TagOf(115, 1)));
    EXPECT_TRUE(TRecentList::Reopenable(TRecentList::TagOf(1, 1)));
}

TEST(RecentList, ZeroSuraAndPageCountAsOne)
{
    TRecentList list;
    EXPECT_TRUE(list.Add(0, 0));
    EXPECT_EQ(list.Tags(), tags({{1, 1}}));
}

TEST(RecentList, SameTopEntryIsNotRepeatedAndThePageLeftReplacesItsSurasEntry)
{
    TRecentList list;
    list.Add(2, 5);
    EXPECT_FALSE(list.Add(2, 5));
    list.Add(3, 1);
    EXPECT_TRUE(list.Add(2, 9));
    EXPECT_EQ(list.Tags(), tags({{2, 9}, {3, 1}}));
    // The same sura in another way is another entry.
    EXPECT_TRUE(list.Add(2, 4, 3));
    EXPECT_EQ(list.Tags(), QList<uint32_t>({TRecentList::TagOf(2, 4, 3)}) + tags({{2, 9}, {3, 1}}));
}

TEST(RecentList, TheWayStandsInTheTopByte)
{
    const uint32_t tag = TRecentList::TagOf(114, 40, 46);
    EXPECT_EQ(tag, 114u + 40u * 256u + 46u * 16777216u);
    EXPECT_EQ(TRecentList::SuraOfTag(tag), 114);
    EXPECT_EQ(TRecentList::PageOfTag(tag), 40);
    EXPECT_EQ(TRecentList::WayOfTag(tag), 46);
    EXPECT_EQ(TRecentList::WayOfTag(TRecentList::TagOf(2, 5)), 0);
}

TEST(RecentList, EightAddsKeepSevenAndTheFirstStaysAtTheBottom)
{
    TRecentList list;
    for (int sura = 1; sura <= 8; ++sura)
        list.Add(sura, 1);
    EXPECT_EQ(list.Tags(), tags({{8, 1}, {7, 1}, {6, 1}, {5, 1}, {4, 1}, {3, 1}, {1, 1}}));
    list.Add(9, 1);
    EXPECT_EQ(list.Tags(), tags({{9, 1}, {8, 1}, {7, 1}, {6, 1}, {5, 1}, {4, 1}, {1, 1}}));
}

TEST(RecentList, AnIndexFollowsItsEntryThroughAnAdd)
{
    // A full list (suras 7 down to 1, the newest on top) and an index into it.
    const struct {
        int index;    // before the add
        int followed; // after it: the same entry, or -1 when it went
    } cases[] = {{0, 1}, {4, 5}, {5, -1}, {6, 6}, {-1, -1}};
    for (const auto &c : cases) {
        TRecentList list;
        for (int sura = 1; sura <= 7; ++sura)
            list.Add(sura, 1);
        const uint32_t entry = c.index >= 0 ? list.Tags()[c.index] : 0;
        int index = c.index;
        ASSERT_TRUE(list.Add(20, 1, 0, &index));
        EXPECT_EQ(index, c.followed) << "index " << c.index;
        if (c.followed >= 0) {
            EXPECT_EQ(list.Tags()[c.followed], entry);
        }
    }
    // An add that inserts nothing moves nothing.
    TRecentList list;
    list.Add(3, 1);
    int index = 0;
    EXPECT_FALSE(list.Add(3, 1, 0, &index));
    EXPECT_EQ(index, 0);
}

TEST(RecentList, RemoveAtIgnoresIndexesOutsideTheList)
{
    TRecentList list;
    list.Add(1, 1);
    list.Add(2, 1);
    list.RemoveAt(5);
    list.RemoveAt(-1);
    EXPECT_EQ(list.Count(), 2);
    list.RemoveAt(0);
    EXPECT_EQ(list.Tags(), tags({{1, 1}}));
}

TEST(RecentList, CaptionIsSuraNameTabSuraDotPage)
{
    EXPECT_EQ(TRecentList::Caption(TRecentList::TagOf(2, 14)), AnsiToWide(SuraName(2)) + QStringLiteral("\t2.14"));
    EXPECT_EQ(TRecentList::Caption(TRecentList::TagOf(0, 3)), QStringLiteral("\t0.3"));
    // With its way, the entry shows its reading.
    EXPECT_EQ(TRecentList::Caption(TRecentList::TagOf(2, 14, 26)), AnsiToWide(SuraName(2)) + QStringLiteral(" - ")
                                                                     + AnsiToWide(RecitationChoiceOfWay(26).caption)
                                                                     + QStringLiteral("\t2.14"));
}

} // namespace
} // namespace lumora
