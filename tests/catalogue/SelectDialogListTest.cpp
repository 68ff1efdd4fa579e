#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "catalogue/HizbListModel.h"

#include <gtest/gtest.h>

using namespace lumora;

TEST(SelectDialogList, SchoolChoosesThePositionsShown)
{
    struct Step {
        int school;
        HizbColumn column;
    };
    // Only schools 3 and 4 switch; any other keeps what was shown.
    const Step steps[] = {
        {1, HizbColumn::First}, {3, HizbColumn::Second}, {5, HizbColumn::Second}, {7, HizbColumn::Second},
        {4, HizbColumn::First}, {2, HizbColumn::First},  {3, HizbColumn::Second}, {0, HizbColumn::Second},
    };
    HizbListModel list;
    EXPECT_EQ(list.Column(), HizbColumn::First);
    EXPECT_EQ(list.School(), 4);
    for (const Step &step : steps) {
        list.SetSchool(step.school);
        EXPECT_EQ(list.Column(), step.column) << "school " << step.school;
    }
}

TEST(SelectDialogList, ItemTextsFollowTheShownPositions)
{
    struct Case {
        int school;
        int item;
        const char *number;
        const char *suraName;
        const char *verse;
    };
    const Case cases[] = {
        // Each item shows the first verse of its hizb.
        {4, 0, "  1", "الفاتحة", "(1)"},
        {4, 2, "  3", "البقرة", "(142)"},
        {3, 2, "  3", "البقرة", "(141)"},
        {4, 4, "  5", "البقرة", "(253)"},
        {4, 15, " 16", "الأعراف", "(1)"}, // after the last verse of sura 6
        {3, 15, " 16", "الأعراف", "(4)"},
        {4, 59, " 60", "الأعلى", "(1)"},
    };
    for (const Case &c : cases) {
        HizbListModel list;
        list.SetSchool(c.school);
        const HizbItemTexts texts = list.ItemTexts(c.item);
        EXPECT_EQ(texts.number, QString::fromLatin1(c.number)) << "item " << c.item;
        EXPECT_EQ(texts.suraName, Cp1256(c.suraName)) << "item " << c.item;
        EXPECT_EQ(texts.verse, QString::fromLatin1(c.verse)) << "item " << c.item;
    }
    HizbListModel list;
    EXPECT_THROW(list.ItemTexts(60), Error);
    EXPECT_THROW(list.ItemTexts(-1), Error);
}

TEST(SelectDialogList, ChoiceIsRememberedForTheNextShowing)
{
    HizbListModel list;
    EXPECT_EQ(list.LastChosen(), 0);
    EXPECT_EQ(list.Choose(15), 16);
    EXPECT_EQ(list.LastChosen(), 15);
    EXPECT_EQ(list.Choose(60), 0);
    EXPECT_EQ(list.Choose(-1), 0);
    EXPECT_EQ(list.LastChosen(), 15);
}
