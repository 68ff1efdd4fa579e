#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "catalogue/ReadingSelection.h"
#include "catalogue/SuraCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace lumora;

namespace {

std::vector<int> numbersOf(const std::vector<TSouraInfo> &list)
{
    std::vector<int> numbers;
    for (const TSouraInfo &info : list)
        numbers.push_back(info.number);
    return numbers;
}

std::vector<TSouraInfo> sortedList(int mode, int school = StandardSchool)
{
    std::vector<TSouraInfo> list = BuildSouraList(school);
    SortSouraList(list, mode);
    return list;
}

int positionOf(const std::vector<TSouraInfo> &list, int sura)
{
    const auto it = std::find_if(list.begin(), list.end(), [sura](const auto &info) { return info.number == sura; });
    return int(it - list.begin());
}

} // namespace

TEST(SuraCatalogue, VerseCountTotalsPerSchool)
{
    const int totals[] = {6220, 6217, 6214, 6236, 6204, 6226, 6232};
    for (int school = 1; school <= SchoolCount; ++school) {
        int total = 0;
        for (int sura = 1; sura <= SuraCount; ++sura)
            total += SuraVerseCount(sura, school);
        EXPECT_EQ(total, totals[school - 1]) << "school " << school;
    }
}

TEST(SuraCatalogue, CountsOfSomeSuras)
{
    struct Case {
        int sura;
        int counts[7];
    };
    const Case cases[] = {
        {1, {7, 7, 7, 7, 7, 7, 7}},                 // the same under every school
        {2, {285, 285, 285, 286, 287, 285, 285}},
        {20, {134, 134, 134, 135, 132, 140, 138}},
        {114, {7, 6, 6, 6, 6, 7, 7}},
    };
    for (const Case &c : cases)
        for (int school = 1; school <= SchoolCount; ++school)
            EXPECT_EQ(SuraVerseCount(c.sura, school), c.counts[school - 1]) << "sura " << c.sura << " school " << school;
    for (int sura = 1; sura <= SuraCount; ++sura)
        EXPECT_EQ(StandardVerseCount(sura), SuraVerseCount(sura, 4)) << "sura " << sura;
}

TEST(SuraCatalogue, RevelationOrderIsAPermutation)
{
    std::vector<int> orders;
    for (int sura = 1; sura <= SuraCount; ++sura)
        orders.push_back(SuraRevelationOrder(sura));
    std::sort(orders.begin(), orders.end());
    for (int i = 0; i < SuraCount; ++i)
        ASSERT_EQ(orders[i], i + 1);
}

TEST(SuraCatalogue, Places)
{
    const std::vector<int> madinan = {2,  3,  4,  5,  8,  9,  13, 22, 24, 33, 47, 48, 49, 55, 57,
                                      58, 59, 60, 61, 62, 63, 64, 65, 66, 76, 98, 99, 100, 110};
    ASSERT_EQ(madinan.size(), 29u);
    for (int sura = 1; sura <= SuraCount; ++sura) {
        const bool isMadinan = std::count(madinan.begin(), madinan.end(), sura) == 1;
        EXPECT_EQ(SuraPlace(sura), isMadinan ? MadinanPlace : MakkanPlace) << "sura " << sura;
    }
    EXPECT_EQ(PlaceAdjective(1), Cp1256("مكية"));
    EXPECT_EQ(PlaceAdjective(2), Cp1256("مدنية"));
    EXPECT_EQ(PlaceName(1), Cp1256("مكة"));
    EXPECT_EQ(PlaceName(2), Cp1256("المدينة"));
}

TEST(SuraCatalogue, NamesAreCodePage1256)
{
    EXPECT_EQ(SuraName(1), Cp1256("الفاتحة"));
    EXPECT_EQ(SuraName(3), Cp1256("آل عمران"));
    EXPECT_EQ(SuraName(114), Cp1256("الناس"));
    // Exactly the 95 names with the article lose it in the name sort, and always from their start.
    const QByteArray article = Cp1256("ال");
    int withArticle = 0;
    for (int sura = 1; sura <= SuraCount; ++sura) {
        const QByteArray &name = SuraName(sura);
        EXPECT_FALSE(AnsiToWide(name).contains(QChar(0xFFFD))) << "sura " << sura;
        if (name.contains(article)) {
            ++withArticle;
            EXPECT_TRUE(name.startsWith(article)) << "sura " << sura;
            EXPECT_EQ(article + SouraSortName(name), name) << "sura " << sura;
        } else {
            EXPECT_EQ(SouraSortName(name), name) << "sura " << sura;
        }
    }
    EXPECT_EQ(withArticle, 95);
}

TEST(SuraCatalogue, EntryCarriesTheCountOfItsSchool)
{
    const TSouraInfo info = MakeSouraInfo(2, 3);
    EXPECT_EQ(info.numberText, "2");
    EXPECT_EQ(info.verseCountText, "285");
    EXPECT_EQ(info.name, SuraName(2));
    EXPECT_EQ(info.placeAdjective, Cp1256("مدنية"));
    EXPECT_EQ(info.orderText, "87");
    EXPECT_EQ(info.number, 2);
    EXPECT_EQ(info.place, 2);
    EXPECT_EQ(info.verseCount, 285);
    EXPECT_EQ(info.order, 87);
    EXPECT_EQ(MakeSouraInfo(2, 4).verseCountText, "286");

    const std::vector<TSouraInfo> list = BuildSouraList(5);
    ASSERT_EQ(list.size(), size_t(SuraCount));
    for (int sura = 1; sura <= SuraCount; ++sura) {
        EXPECT_EQ(list[sura - 1].number, sura);
        EXPECT_EQ(list[sura - 1].verseCount, SuraVerseCount(sura, 5));
    }
}

TEST(SuraCatalogue, LookupsOutOfRangeAreErrors)
{
    EXPECT_THROW(SuraName(0), Error);
    EXPECT_THROW(SuraName(115), Error);
    EXPECT_THROW(SuraVerseCount(1, 0), Error);
    EXPECT_THROW(SuraVerseCount(1, 8), Error);
    EXPECT_THROW(PlaceAdjective(0), Error);
    EXPECT_THROW(PlaceName(3), Error);
    EXPECT_THROW(MakeSouraInfo(115, 4), Error);
}

TEST(SouraSort, EveryModeGivesAnOrderedPermutation)
{
    for (int mode = 0; mode < SouraSortModeCount; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        const std::vector<TSouraInfo> list = sortedList(mode);
        std::vector<int> numbers = numbersOf(list);
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, numbersOf(BuildSouraList(StandardSchool)));
        for (size_t i = 1; i < list.size(); ++i)
            EXPECT_LE(CompareSoura(list[i - 1], list[i], mode), 0) << "at " << i;
    }
}

TEST(SouraSort, FirstAndLastCards)
{
    struct Case {
        int mode;
        int first;
        int last;
    };
    const Case cases[] = {
        {SortByNumber, 1, 114},
        {SortByPlace, 96, 110},
        {SortByVerseCount, 2, 110}, // 103, 108 and 110 have three verses: Mushaf order among them
        {SortByOrder, 96, 110},
    };
    for (const Case &c : cases) {
        const std::vector<TSouraInfo> list = sortedList(c.mode);
        EXPECT_EQ(list.front().number, c.first) << "mode " << c.mode;
        EXPECT_EQ(list.back().number, c.last) << "mode " << c.mode;
    }
}

TEST(SouraSort, PlaceSortPutsMakkanBeforeMadinanByRevelationOrder)
{
    const std::vector<TSouraInfo> list = sortedList(SortByPlace);
    const int firstMadinan = positionOf(list, 100);
    ASSERT_EQ(firstMadinan, 114 - 29);
    EXPECT_EQ(list[firstMadinan - 1].number, 83); // last Makkan, revelation order 86
    EXPECT_EQ(list[firstMadinan - 1].order, 86);
    EXPECT_EQ(list[firstMadinan].order, 14);      // sura 100 is Madinan in the catalogue
}

TEST(SouraSort, NameSortIgnoresTheLeadingArticle)
{
    const TSouraInfo baqara = MakeSouraInfo(2, 4); // "البقرة" compares as "بقرة"
    const TSouraInfo imran = MakeSouraInfo(3, 4);  // "آل عمران" has no article and compares whole
    EXPECT_LT(CompareSouraByName(imran, baqara), 0);
    EXPECT_GT(CompareSouraByName(baqara, imran), 0);
    EXPECT_EQ(CompareSouraByName(baqara, baqara), 0);
    // "ق" is a prefix of "قريش" and of "القدر" without its article: the shorter sorts first.
    EXPECT_LT(CompareSouraByName(MakeSouraInfo(50, 4), MakeSouraInfo(97, 4)), 0);
    // Bytes compare unsigned: "محمد" (0xE3...) after "آل عمران" (0xC2...).
    EXPECT_GT(CompareSouraByName(MakeSouraInfo(47, 4), imran), 0);

    const std::vector<TSouraInfo> list = sortedList(SortByName);
    EXPECT_LT(positionOf(list, 3), positionOf(list, 2));
    EXPECT_EQ(list.front().number, 3); // 0xC2 is the smallest first letter
}

TEST(SouraSort, VerseCountSortFollowsTheSchoolOfTheList)
{
    const std::vector<TSouraInfo> kufi = sortedList(SortByVerseCount, 4);
    const std::vector<TSouraInfo> madani2 = sortedList(SortByVerseCount, 3);
    EXPECT_EQ(kufi.front().number, 2);
    EXPECT_EQ(kufi.front().verseCountText, "286");
    EXPECT_EQ(madani2.front().number, 2);
    EXPECT_EQ(madani2.front().verseCountText, "285");
}

TEST(SouraSort, EqualCountsKeepMushafOrderWhateverTheOrderBefore)
{
    std::vector<TSouraInfo> fromNames = sortedList(SortByName);
    SortSouraList(fromNames, SortByVerseCount);
    const std::vector<TSouraInfo> fromNumbers = sortedList(SortByVerseCount);
    EXPECT_EQ(numbersOf(fromNames), numbersOf(fromNumbers));
    for (size_t i = 1; i < fromNumbers.size(); ++i) {
        if (fromNumbers[i - 1].verseCount == fromNumbers[i].verseCount) {
            EXPECT_LT(fromNumbers[i - 1].number, fromNumbers[i].number);
        }
    }
}

TEST(SouraSort, UnknownModeIsAnError)
{
    std::vector<TSouraInfo> list = BuildSouraList(4);
    EXPECT_THROW(SortSouraList(list, -1), Error);
    EXPECT_THROW(SortSouraList(list, 5), Error);
    EXPECT_THROW(CompareSoura(list[0], list[1], 5), Error);
}
