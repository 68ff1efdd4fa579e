#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "catalogue/ReadingNames.h"
#include "catalogue/SuraListModel.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace lumora;

namespace {

TRecitInfo selectionOf(int reading, int recitation, int way)
{
    TRecitInfo info;
    info.reading = uint8_t(reading);
    info.recitation = uint8_t(recitation);
    info.way = uint8_t(way);
    NormalizeRecitInfo(info);
    return info;
}

const TRecitInfo NafiWarsh = selectionOf(1, 2, 3);     // school 3
const TRecitInfo AsimHafs = selectionOf(5, 10, 26);    // school 4

// The verse count the card of `sura` shows.
QString verseLabelOf(const SuraListModel &list, int sura)
{
    for (const TSouraInfo &info : list.Entries()) {
        if (info.number == sura)
            return SuraListModel::CardVerseLabel(info);
    }
    return {};
}

int rowOf(const SuraListModel &list, int sura)
{
    for (size_t row = 0; row < list.Entries().size(); ++row) {
        if (list.Entries()[row].number == sura)
            return int(row);
    }
    return -1;
}

} // namespace

TEST(SouraDialogList, RecitationChoicesCarryTheirTriplesAndCaptions)
{
    const std::vector<TRecitationChoice> choices = BuiltInRecitationChoices();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].packed, 197121u);
    EXPECT_EQ(choices[1].packed, 1706501u);
    EXPECT_EQ(choices[0].caption, Cp1256("نافع > ورش > ") + WayNameOf(3));
    EXPECT_EQ(choices[1].caption, Cp1256("عاصم > حفص > ") + WayNameOf(26));
}

TEST(SouraDialogList, ListIsBuiltOnFirstPrepareForTheSchoolOfTheReading)
{
    SuraListModel list;
    EXPECT_FALSE(list.Built());
    EXPECT_EQ(list.SelectedSura(), 0);

    list.Prepare(2, AsimHafs);
    EXPECT_TRUE(list.Built());
    EXPECT_EQ(list.School(), 4);
    EXPECT_EQ(list.Entries().size(), size_t(SuraCount));
    EXPECT_EQ(list.SelectedSura(), 2);
    EXPECT_EQ(verseLabelOf(list, 2), QStringLiteral("[286]"));

    list.Prepare(2, NafiWarsh);
    EXPECT_EQ(list.School(), 3);
    EXPECT_EQ(verseLabelOf(list, 2), QStringLiteral("[285]"));
}

TEST(SouraDialogList, ListIsKeptWhileTheSchoolStaysTheSame)
{
    SuraListModel list;
    list.Prepare(2, AsimHafs);
    list.SelectRow(40);
    // Reading 6 has the same school as reading 5: no rebuild, so the row stays selected.
    list.Prepare(0, selectionOf(6, 11, 28));
    EXPECT_EQ(list.SelectedRow(), 40);
    // Another school rebuilds, which drops the selection.
    list.Prepare(0, NafiWarsh);
    EXPECT_EQ(list.SelectedRow(), -1);
}

TEST(SouraDialogList, SuraOutsideTheCatalogueLeavesTheSelection)
{
    struct Case {
        int before; // selected before, 0 none
        int sura;   // handed to Prepare
        int after;  // selected after
    };
    const Case cases[] = {
        {36, 0, 36}, {36, 115, 36}, {36, -1, 36}, {36, 1, 1}, {36, 114, 114}, {0, 0, 0}, {0, 115, 0},
    };
    for (const Case &c : cases) {
        SuraListModel list;
        list.Prepare(c.before, AsimHafs);
        list.Prepare(c.sura, AsimHafs);
        EXPECT_EQ(list.SelectedSura(), c.after) << "before " << c.before << ", sura " << c.sura;
    }
}

TEST(SouraDialogList, ConfirmWithoutSelectedCardAnswersSuraOne)
{
    SuraListModel list;
    list.Prepare(0, AsimHafs);
    int sura = 77;
    TRecitInfo selection = NafiWarsh;
    list.Confirm(sura, selection);
    EXPECT_EQ(sura, 1);
    EXPECT_EQ(PackRecitInfo(selection), 1706501u);
    EXPECT_EQ(selection.readerName, AsimHafs.readerName);

    list.SelectSura(18);
    list.Confirm(sura, selection);
    EXPECT_EQ(sura, 18);
}

TEST(SouraDialogList, RecitationIsChosenByTheWayOfTheSelection)
{
    SuraListModel list;
    EXPECT_EQ(list.RecitationIndex(), 0);
    list.Prepare(1, AsimHafs);
    EXPECT_EQ(list.RecitationIndex(), 1);
    list.Prepare(1, NafiWarsh);
    EXPECT_EQ(list.RecitationIndex(), 0);

    // Way 5 is neither choice: the box keeps item 0 and OK answers its triple.
    list.Prepare(1, selectionOf(1, 2, 5));
    EXPECT_EQ(list.RecitationIndex(), 0);
    int sura = 1;
    TRecitInfo selection = selectionOf(1, 2, 5);
    list.Confirm(sura, selection);
    EXPECT_EQ(PackRecitInfo(selection), 197121u);
}

TEST(SouraDialogList, SortsPutTheExpectedCardsFirstAndLast)
{
    struct Case {
        int mode;
        int first;
        int last;
    };
    const Case cases[] = {
        {SortByNumber, 1, 114},
        {SortByVerseCount, 2, 110}, // 103, 108 and 110 have 3 verses; ties keep Mushaf order
        {SortByPlace, 96, 110},
        {SortByOrder, 96, 110},
    };
    SuraListModel list;
    list.Prepare(0, AsimHafs);
    for (const Case &c : cases) {
        list.SetSortMode(c.mode);
        EXPECT_EQ(list.SortMode(), c.mode);
        EXPECT_EQ(list.Entries().front().number, c.first) << "mode " << c.mode;
        EXPECT_EQ(list.Entries().back().number, c.last) << "mode " << c.mode;
    }
}

TEST(SouraDialogList, PlaceSortEndsMakkanCardsWithSura83AndStartsMadinanWith100)
{
    SuraListModel list;
    list.Prepare(0, AsimHafs);
    list.SetSortMode(SortByPlace);
    const int firstMadinan = rowOf(list, 100);
    ASSERT_GT(firstMadinan, 0);
    EXPECT_EQ(list.Entries()[size_t(firstMadinan - 1)].number, 83);
    EXPECT_EQ(list.Entries()[size_t(firstMadinan - 1)].place, MakkanPlace);
    EXPECT_EQ(list.Entries()[size_t(firstMadinan)].place, MadinanPlace);
}

TEST(SouraDialogList, RankLabelCountsRowsNotSuras)
{
    SuraListModel list;
    list.Prepare(0, AsimHafs);
    list.SetSortMode(SortByVerseCount);
    EXPECT_EQ(list.Entries().front().number, 2);
    EXPECT_EQ(SuraListModel::CardRankLabel(0), QStringLiteral("1. "));
    EXPECT_EQ(SuraListModel::CardRankLabel(113), QStringLiteral("114. "));
    EXPECT_EQ(verseLabelOf(list, 2), QStringLiteral("[286]"));
}

TEST(SouraDialogList, SortingSelectsTheSameSuraAgain)
{
    SuraListModel list;
    list.Prepare(36, AsimHafs);
    for (int mode : {SortByName, SortByPlace, SortByVerseCount, SortByOrder, SortByNumber}) {
        list.SetSortMode(mode);
        EXPECT_EQ(list.SelectedSura(), 36) << "mode " << mode;
        EXPECT_EQ(list.SelectedRow(), rowOf(list, 36)) << "mode " << mode;
    }
    list.SelectRow(-1);
    list.SetSortMode(SortByName);
    EXPECT_EQ(list.SelectedRow(), -1);
}

TEST(SouraDialogList, SortModeOutsideTheBoxIsRefused)
{
    SuraListModel list;
    list.Prepare(0, AsimHafs);
    EXPECT_THROW(list.SetSortMode(5), Error);
    EXPECT_THROW(list.SetSortMode(-1), Error);
    EXPECT_EQ(list.SortMode(), SortByNumber);
}

TEST(SouraDialogList, RecitationOfAnotherSchoolRebuildsKeepingTheRow)
{
    SuraListModel list;
    list.Prepare(2, AsimHafs);
    list.SetSortMode(SortByVerseCount);
    const int row = list.SelectedRow();
    ASSERT_EQ(row, 0);

    // Reading 1 counts by school 3: sura 2 has 285 verses, and the first row
    // stays selected whatever card the new order puts there.
    EXPECT_TRUE(list.ChooseRecitation(0));
    EXPECT_EQ(list.School(), 3);
    EXPECT_EQ(list.SortMode(), SortByVerseCount);
    EXPECT_EQ(list.SelectedRow(), row);
    EXPECT_EQ(verseLabelOf(list, 2), QStringLiteral("[285]"));

    // The same school again changes nothing.
    EXPECT_FALSE(list.ChooseRecitation(0));
    EXPECT_TRUE(list.ChooseRecitation(1));
    EXPECT_EQ(list.School(), 4);
    EXPECT_FALSE(list.ChooseRecitation(7));
    EXPECT_EQ(list.RecitationIndex(), 1);
}

TEST(SouraDialogList, CancelledRecitationChangeIsUndoneByTheNextShowing)
{
    SuraListModel list;
    list.Prepare(2, AsimHafs);
    list.ChooseRecitation(0); // the user switches, then cancels
    EXPECT_EQ(verseLabelOf(list, 2), QStringLiteral("[285]"));

    list.Prepare(2, AsimHafs);
    EXPECT_EQ(list.School(), 4);
    EXPECT_EQ(list.RecitationIndex(), 1);
    EXPECT_EQ(verseLabelOf(list, 2), QStringLiteral("[286]"));
    EXPECT_EQ(list.SelectedSura(), 2);
}

TEST(SouraDialogList, GridColumnsAreTheWidthOverTheColumnWidth)
{
    struct Case {
        int listWidth;
        int columnWidth;
        int columns;
    };
    const Case cases[] = {
        {540, 108, 5}, {647, 108, 5}, {648, 108, 6}, {1080, 108, 10}, {100, 108, 1}, {500, 0, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SuraListModel::GridColumnCount(c.listWidth, c.columnWidth), c.columns)
            << c.listWidth << " / " << c.columnWidth;
}

namespace {

// The ways of the recitation box, in box order.
std::vector<int> offeredWays(const SuraListModel &list)
{
    std::vector<int> ways;
    for (const TRecitationChoice &choice : list.RecitationChoices())
        ways.push_back(int(UnpackRecitInfo(choice.packed).way));
    return ways;
}

} // namespace

TEST(SouraDialogList, OffersEveryInstalledWayBuiltInOnesFirstThenInWayOrder)
{
    struct Case {
        const char *name;
        std::vector<int> installed;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {"the eight sample ways", {26, 23, 11, 9, 7, 5, 3, 1}, {3, 26, 1, 5, 7, 9, 11, 23}},
        {"Hafs and al-Duri", {9, 26}, {26, 9}},
        {"only al-Susi", {11}, {11}},
        {"a way no sample has", {46, 3}, {3, 46}},
        {"nothing installed", {}, {3, 26}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SuraListModel list;
        list.OfferInstalled([&](int way) { return std::find(c.installed.begin(), c.installed.end(), way) != c.installed.end(); });
        EXPECT_EQ(offeredWays(list), c.offered);
    }
}

TEST(SouraDialogList, ChoiceOfAWayCarriesItsReadingRecitationAndCaption)
{
    struct Case {
        int way, reading, recitation;
        const char *caption; // reader > transmitter > , then the way's name
    };
    const Case cases[] = {
        {1, 1, 1, "نافع > قالون > "},
        {5, 2, 3, "ابن كثير > البزي > "},
        {7, 2, 4, "ابن كثير > قنبل > "},
        {9, 3, 5, "أبو عمرو > الدوري > "},
        {11, 3, 6, "أبو عمرو > السوسي > "},
        {23, 5, 9, "عاصم > شعبة > "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.way);
        const TRecitationChoice choice = RecitationChoiceOfWay(c.way);
        const TRecitInfo info = UnpackRecitInfo(choice.packed);
        EXPECT_EQ(info.reading, c.reading);
        EXPECT_EQ(info.recitation, c.recitation);
        EXPECT_EQ(info.way, c.way);
        EXPECT_EQ(choice.caption, Cp1256(c.caption) + WayNameOf(c.way));
    }
}

TEST(SouraDialogList, ChoosingAnInstalledWaySwitchesToItsReadingsSchool)
{
    SuraListModel list;
    list.OfferInstalled([](int way) { return way == 3 || way == 26 || way == 9 || way == 5; });
    list.Prepare(2, AsimHafs);
    ASSERT_EQ(offeredWays(list), (std::vector<int>{3, 26, 5, 9}));

    // Al-Duri (reading 3) counts by school 5: Al-Baqara has 287 verses there.
    EXPECT_TRUE(list.ChooseRecitation(3));
    EXPECT_EQ(list.School(), 5);
    EXPECT_EQ(verseLabelOf(list, 2), QStringLiteral("[287]"));
    // Al-Bazzi (reading 2) counts by school 1.
    EXPECT_TRUE(list.ChooseRecitation(2));
    EXPECT_EQ(list.School(), 1);
    EXPECT_EQ(verseLabelOf(list, 2), QStringLiteral("[285]"));

    int sura = 0;
    TRecitInfo selection = AsimHafs;
    list.Confirm(sura, selection);
    EXPECT_EQ(selection.reading, 2);
    EXPECT_EQ(selection.recitation, 3);
    EXPECT_EQ(selection.way, 5);

    // Opened again on al-Bazzi's selection, the box shows al-Bazzi.
    list.Prepare(2, selection);
    EXPECT_EQ(list.RecitationIndex(), 2);
}
