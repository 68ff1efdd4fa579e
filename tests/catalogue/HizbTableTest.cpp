#include "foundation/Error.h"
#include "catalogue/HizbTable.h"
#include "catalogue/ReadingSelection.h"
#include "catalogue/SuraCatalogue.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace lumora;

namespace lumora {

// Lets failed checks print positions as SURA:VERSE.
std::ostream &operator<<(std::ostream &out, const HizbPosition &p)
{
    return out << p.sura << ":" << p.verse;
}

} // namespace lumora

TEST(HizbTable, Targets)
{
    struct Case {
        int hizb;
        int reading;
        HizbPosition target;
    };
    const Case cases[] = {
        {1, 5, {1, 1}},
        {5, 5, {2, 253}},  // row (2, 252) ends hizb 4: hizb 5 begins with «تلك الرسل»
        {5, 1, {2, 251}},  // the same verse in reading 1's numbering
        {16, 5, {7, 1}},   // (6, 165): sura 6 has 165 verses
        {16, 1, {7, 4}},   // (7, 3) in reading 1's numbering
        {16, 10, {7, 1}},  // every reading but 1 uses the first position
        {2, 5, {2, 75}},
        {2, 1, {2, 75}},
        {3, 5, {2, 142}},
        {3, 1, {2, 141}},
        {29, 5, {17, 1}},  // (16, 128) in both numberings
        {29, 1, {17, 1}},
        {60, 5, {87, 1}},
        // Rows of reading 1 that end a sura in its own numbering but not in the standard one.
        {27, 1, {15, 1}},  // (14, 54)
        {27, 5, {15, 1}},  // (14, 52)
        {33, 1, {21, 1}},  // (20, 134)
        {58, 1, {72, 1}},  // (71, 30): sura 71 has 28 verses in the standard count
        {58, 5, {72, 1}},  // (71, 28)
    };
    for (const Case &c : cases)
        EXPECT_EQ(HizbTarget(c.hizb, c.reading), c.target) << "hizb " << c.hizb << " reading " << c.reading;
}

TEST(HizbTable, TargetsAdvanceFromHizbToHizb)
{
    for (int reading : {1, 5}) {
        HizbPosition previous{0, 0};
        for (int hizb = 1; hizb <= HizbCount; ++hizb) {
            const HizbPosition target = HizbTarget(hizb, reading);
            EXPECT_TRUE(std::tie(previous.sura, previous.verse) < std::tie(target.sura, target.verse))
                << "hizb " << hizb << " reading " << reading << ": " << previous << " then " << target;
            const int school = reading == 1 ? SchoolOfReading(1) : StandardSchool;
            EXPECT_LE(target.verse, SuraVerseCount(target.sura, school)) << "hizb " << hizb;
            previous = target;
        }
    }
}

TEST(HizbTable, RowsAndFirstVersesByColumn)
{
    EXPECT_EQ(HizbRowPosition(3, HizbColumn::First), (HizbPosition{2, 141}));
    EXPECT_EQ(HizbRowPosition(3, HizbColumn::Second), (HizbPosition{2, 140}));
    EXPECT_EQ(HizbRowPosition(16, HizbColumn::Second), (HizbPosition{7, 3}));
    EXPECT_EQ(HizbFirstVerse(3, HizbColumn::First), (HizbPosition{2, 142}));
    EXPECT_EQ(HizbFirstVerse(16, HizbColumn::First), (HizbPosition{7, 1}));
    EXPECT_EQ(HizbFirstVerse(16, HizbColumn::Second), (HizbPosition{7, 4}));
    EXPECT_EQ(HizbFirstVerse(1, HizbColumn::Second), (HizbPosition{1, 1}));
    EXPECT_EQ(HizbColumnOfReading(1), HizbColumn::Second);
    EXPECT_EQ(HizbColumnOfReading(5), HizbColumn::First);
}

TEST(HizbTable, ColumnForSchool)
{
    const std::tuple<int, HizbColumn, HizbColumn> cases[] = {
        {3, HizbColumn::First, HizbColumn::Second},
        {4, HizbColumn::Second, HizbColumn::First},
        {1, HizbColumn::Second, HizbColumn::Second}, // other schools keep the current column
        {5, HizbColumn::First, HizbColumn::First},
        {7, HizbColumn::Second, HizbColumn::Second},
    };
    for (const auto &[school, current, expected] : cases)
        EXPECT_EQ(HizbColumnForSchool(school, current), expected) << "school " << school;
}

TEST(HizbTable, HizbOutOfRangeIsAnError)
{
    for (int hizb : {0, -1, 61})
        EXPECT_THROW(HizbTarget(hizb, 5), Error) << "hizb " << hizb;
    EXPECT_THROW(HizbRowPosition(61, HizbColumn::Second), Error);
    EXPECT_THROW(HizbFirstVerse(0, HizbColumn::First), Error);
}
