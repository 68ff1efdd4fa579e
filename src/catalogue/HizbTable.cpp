#include "catalogue/HizbTable.h"

#include "foundation/Error.h"
#include "catalogue/ReadingSelection.h"
#include "catalogue/SuraCatalogue.h"

#include <QString>

#include <array>

namespace lumora {
namespace {

struct HizbRow {
    HizbPosition first;  // every reading but reading 1
    HizbPosition second; // reading 1
};

// Row h - 1 is hizb h: 1:1 for hizb 1, then the last verse of the hizb before.
constexpr std::array<HizbRow, HizbCount> HizbRows = {{
    {{1, 1}, {1, 1}}, // 1
    {{2, 74}, {2, 74}}, // 2
    {{2, 141}, {2, 140}}, // 3
    {{2, 202}, {2, 200}}, // 4
    {{2, 252}, {2, 250}}, // 5
    {{3, 14}, {3, 14}}, // 6
    {{3, 92}, {3, 90}}, // 7
    {{3, 170}, {3, 170}}, // 8
    {{4, 23}, {4, 23}}, // 9
    {{4, 87}, {4, 85}}, // 10
    {{4, 147}, {4, 146}}, // 11
    {{5, 26}, {5, 24}}, // 12
    {{5, 81}, {5, 83}}, // 13
    {{6, 35}, {6, 36}}, // 14
    {{6, 110}, {6, 111}}, // 15
    {{6, 165}, {7, 3}}, // 16
    {{7, 87}, {7, 86}}, // 17
    {{7, 170}, {7, 170}}, // 18
    {{8, 40}, {8, 40}}, // 19
    {{9, 33}, {9, 33}}, // 20
    {{9, 92}, {9, 93}}, // 21
    {{10, 25}, {10, 25}}, // 22
    {{11, 5}, {11, 5}}, // 23
    {{11, 83}, {11, 82}}, // 24
    {{12, 52}, {12, 52}}, // 25
    {{13, 18}, {13, 20}}, // 26
    {{14, 52}, {14, 54}}, // 27
    {{16, 50}, {16, 50}}, // 28
    {{16, 128}, {16, 128}}, // 29
    {{17, 98}, {17, 98}}, // 30
    {{18, 74}, {18, 73}}, // 31
    {{19, 98}, {19, 99}}, // 32
    {{20, 135}, {20, 134}}, // 33
    {{21, 112}, {21, 111}}, // 34
    {{22, 78}, {22, 76}}, // 35
    {{24, 20}, {24, 20}}, // 36
    {{25, 20}, {25, 20}}, // 37
    {{26, 110}, {26, 110}}, // 38
    {{27, 55}, {27, 57}}, // 39
    {{28, 50}, {28, 50}}, // 40
    {{29, 45}, {29, 45}}, // 41
    {{31, 21}, {31, 20}}, // 42
    {{33, 30}, {33, 30}}, // 43
    {{34, 23}, {34, 23}}, // 44
    {{36, 27}, {36, 26}}, // 45
    {{37, 144}, {37, 144}}, // 46
    {{39, 31}, {39, 30}}, // 47
    {{40, 40}, {40, 40}}, // 48
    {{41, 46}, {41, 45}}, // 49
    {{43, 23}, {43, 22}}, // 50
    {{45, 37}, {45, 36}}, // 51
    {{48, 17}, {48, 17}}, // 52
    {{51, 30}, {51, 30}}, // 53
    {{54, 55}, {54, 55}}, // 54
    {{57, 29}, {57, 28}}, // 55
    {{61, 14}, {61, 14}}, // 56
    {{66, 12}, {66, 12}}, // 57
    {{71, 28}, {71, 30}}, // 58
    {{77, 50}, {77, 50}}, // 59
    {{86, 17}, {86, 17}}, // 60
}};

// The reading whose books number verses as the second column does, and its school.
constexpr int SecondColumnReading = 1;
constexpr int SecondColumnSchool = 3;

const HizbRow &hizbRow(int hizb)
{
    if (hizb < 1 || hizb > HizbCount)
        throw Error(QStringLiteral("hizb %1 is outside 1..%2").arg(hizb).arg(HizbCount));
    return HizbRows[hizb - 1];
}

} // namespace

HizbPosition HizbRowPosition(int hizb, HizbColumn column)
{
    const HizbRow &row = hizbRow(hizb);
    return column == HizbColumn::Second ? row.second : row.first;
}

HizbPosition HizbFirstVerse(int hizb, HizbColumn column)
{
    const HizbPosition row = HizbRowPosition(hizb, column);
    if (hizb == 1)
        return row;
    const int school = column == HizbColumn::Second ? SecondColumnSchool : StandardSchool;
    if (row.verse == SuraVerseCount(row.sura, school) && row.sura < SuraCount)
        return {row.sura + 1, 1};
    return {row.sura, row.verse + 1};
}

HizbColumn HizbColumnOfReading(int reading)
{
    return reading == SecondColumnReading ? HizbColumn::Second : HizbColumn::First;
}

HizbPosition HizbTarget(int hizb, int reading)
{
    return HizbFirstVerse(hizb, HizbColumnOfReading(reading));
}

HizbColumn HizbColumnForSchool(int school, HizbColumn current)
{
    if (school == SecondColumnSchool)
        return HizbColumn::Second;
    if (school == StandardSchool)
        return HizbColumn::First;
    return current;
}

} // namespace lumora
