#include "catalogue/SuraCatalogue.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "catalogue/ReadingSelection.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace lumora {
namespace {

struct SuraSource {
    const char *name; // UTF-8, converted to code page 1256 once
    int place;
    int order;
    int standardCount;
};

struct DifferingCounts {
    int sura;
    std::array<int, SchoolCount> counts;
};

// Row k - 1 is sura k: name, place (1 Makka, 2 Madina), revelation order, count under school 4.
constexpr std::array<SuraSource, SuraCount> SuraSources = {{
    {"الفاتحة", 1, 5, 7}, // 1
    {"البقرة", 2, 87, 286}, // 2
    {"آل عمران", 2, 89, 200}, // 3
    {"النساء", 2, 92, 176}, // 4
    {"المائدة", 2, 112, 120}, // 5
    {"الأنعام", 1, 55, 165}, // 6
    {"الأعراف", 1, 39, 206}, // 7
    {"الأنفال", 2, 88, 75}, // 8
    {"التوبة", 2, 113, 129}, // 9
    {"يونس", 1, 51, 109}, // 10
    {"هود", 1, 52, 123}, // 11
    {"يوسف", 1, 53, 111}, // 12
    {"الرعد", 2, 96, 43}, // 13
    {"إبراهيم", 1, 72, 52}, // 14
    {"الحجر", 1, 54, 99}, // 15
    {"النحل", 1, 70, 128}, // 16
    {"الإسراء", 1, 50, 111}, // 17
    {"الكهف", 1, 69, 110}, // 18
    {"مريم", 1, 44, 98}, // 19
    {"طه", 1, 45, 135}, // 20
    {"الأنبياء", 1, 73, 112}, // 21
    {"الحج", 2, 103, 78}, // 22
    {"المؤمنون", 1, 74, 118}, // 23
    {"النور", 2, 102, 64}, // 24
    {"الفرقان", 1, 42, 77}, // 25
    {"الشعراء", 1, 47, 227}, // 26
    {"النمل", 1, 48, 93}, // 27
    {"القصص", 1, 49, 88}, // 28
    {"العنكبوت", 1, 85, 69}, // 29
    {"الروم", 1, 84, 60}, // 30
    {"لقمان", 1, 57, 34}, // 31
    {"السجدة", 1, 75, 30}, // 32
    {"الأحزاب", 2, 90, 73}, // 33
    {"سبأ", 1, 58, 54}, // 34
    {"فاطر", 1, 43, 45}, // 35
    {"يس", 1, 41, 83}, // 36
    {"الصافات", 1, 56, 182}, // 37
    {"ص", 1, 38, 88}, // 38
    {"الزمر", 1, 59, 75}, // 39
    {"غافر", 1, 60, 85}, // 40
    {"فصلت", 1, 61, 54}, // 41
    {"الشورى", 1, 62, 53}, // 42
    {"الزخرف", 1, 63, 89}, // 43
    {"الدخان", 1, 64, 59}, // 44
    {"الجاثية", 1, 65, 37}, // 45
    {"الأحقاف", 1, 66, 35}, // 46
    {"محمد", 2, 95, 38}, // 47
    {"الفتح", 2, 111, 29}, // 48
    {"الحجرات", 2, 106, 18}, // 49
    {"ق", 1, 34, 45}, // 50
    {"الذاريات", 1, 67, 60}, // 51
    {"الطور", 1, 76, 49}, // 52
    {"النجم", 1, 23, 62}, // 53
    {"القمر", 1, 37, 55}, // 54
    {"الرحمن", 2, 97, 78}, // 55
    {"الواقعة", 1, 46, 96}, // 56
    {"الحديد", 2, 94, 29}, // 57
    {"المجادلة", 2, 105, 22}, // 58
    {"الحشر", 2, 101, 24}, // 59
    {"الممتحنة", 2, 91, 13}, // 60
    {"الصف", 2, 109, 14}, // 61
    {"الجمعة", 2, 110, 11}, // 62
    {"المنافقون", 2, 104, 11}, // 63
    {"التغابن", 2, 108, 18}, // 64
    {"الطلاق", 2, 99, 12}, // 65
    {"التحريم", 2, 107, 12}, // 66
    {"الملك", 1, 77, 30}, // 67
    {"القلم", 1, 2, 52}, // 68
    {"الحاقة", 1, 78, 52}, // 69
    {"المعارج", 1, 79, 44}, // 70
    {"نوح", 1, 71, 28}, // 71
    {"الجن", 1, 40, 28}, // 72
    {"المزمل", 1, 3, 20}, // 73
    {"المدثر", 1, 4, 56}, // 74
    {"القيامة", 1, 31, 40}, // 75
    {"الإنسان", 2, 98, 31}, // 76
    {"المرسلات", 1, 33, 50}, // 77
    {"النبأ", 1, 80, 40}, // 78
    {"النازعات", 1, 81, 46}, // 79
    {"عبس", 1, 24, 42}, // 80
    {"التكوير", 1, 7, 29}, // 81
    {"الإنفطار", 1, 82, 19}, // 82
    {"المطففين", 1, 86, 36}, // 83
    {"الإنشقاق", 1, 83, 25}, // 84
    {"البروج", 1, 27, 22}, // 85
    {"الطارق", 1, 36, 17}, // 86
    {"الأعلى", 1, 8, 19}, // 87
    {"الغاشية", 1, 68, 26}, // 88
    {"الفجر", 1, 10, 30}, // 89
    {"البلد", 1, 35, 20}, // 90
    {"الشمس", 1, 26, 15}, // 91
    {"الليل", 1, 9, 21}, // 92
    {"الضحى", 1, 11, 11}, // 93
    {"الشرح", 1, 12, 8}, // 94
    {"التين", 1, 28, 8}, // 95
    {"العلق", 1, 1, 19}, // 96
    {"القدر", 1, 25, 5}, // 97
    {"البينة", 2, 100, 8}, // 98
    {"الزلزلة", 2, 93, 8}, // 99
    {"العاديات", 2, 14, 11}, // 100
    {"القارعة", 1, 30, 11}, // 101
    {"التكاثر", 1, 16, 8}, // 102
    {"العصر", 1, 13, 3}, // 103
    {"الهمزة", 1, 32, 9}, // 104
    {"الفيل", 1, 19, 5}, // 105
    {"قريش", 1, 29, 4}, // 106
    {"الماعون", 1, 17, 7}, // 107
    {"الكوثر", 1, 15, 3}, // 108
    {"الكافرون", 1, 18, 6}, // 109
    {"النصر", 2, 114, 3}, // 110
    {"المسد", 1, 6, 5}, // 111
    {"الإخلاص", 1, 22, 4}, // 112
    {"الفلق", 1, 20, 5}, // 113
    {"الناس", 1, 21, 6}, // 114
}};

// The suras whose count differs between schools: sura, then counts of schools 1..7.
// Every other sura has its school 4 count under all seven schools.
constexpr std::array<DifferingCounts, 71> DifferingRows = {{
    {2, {285, 285, 285, 286, 287, 285, 285}},
    {4, {175, 175, 175, 176, 175, 177, 177}},
    {5, {122, 122, 122, 120, 123, 122, 122}},
    {6, {167, 167, 167, 165, 166, 166, 166}},
    {7, {206, 206, 206, 206, 205, 205, 205}},
    {8, {76, 76, 76, 75, 76, 77, 77}},
    {9, {130, 130, 130, 129, 130, 130, 130}},
    {10, {109, 109, 109, 109, 109, 110, 110}},
    {11, {121, 122, 121, 123, 121, 122, 122}},
    {13, {44, 44, 44, 43, 45, 47, 47}},
    {14, {54, 54, 54, 52, 51, 55, 55}},
    {17, {110, 110, 110, 111, 110, 110, 110}},
    {18, {105, 105, 105, 110, 111, 106, 106}},
    {19, {99, 98, 99, 98, 98, 98, 98}},
    {20, {134, 134, 134, 135, 132, 140, 138}},
    {21, {111, 111, 111, 112, 111, 111, 111}},
    {22, {77, 76, 76, 78, 75, 74, 74}},
    {23, {119, 119, 119, 118, 119, 119, 118}},
    {24, {62, 62, 62, 64, 64, 64, 63}},
    {26, {226, 227, 226, 227, 226, 227, 227}},
    {27, {95, 95, 95, 93, 94, 94, 94}},
    {29, {69, 69, 69, 69, 69, 69, 70}},
    {30, {59, 60, 59, 60, 60, 60, 60}},
    {31, {33, 33, 33, 34, 34, 34, 34}},
    {32, {30, 30, 30, 30, 29, 30, 30}},
    {34, {54, 54, 54, 54, 54, 55, 55}},
    {35, {45, 45, 46, 45, 45, 46, 46}},
    {36, {82, 82, 82, 83, 82, 82, 82}},
    {37, {182, 182, 182, 182, 181, 182, 182}},
    {38, {86, 86, 86, 88, 85, 86, 86}},
    {39, {72, 72, 72, 75, 72, 73, 72}},
    {40, {84, 84, 84, 85, 82, 86, 86}},
    {41, {53, 53, 53, 54, 52, 52, 52}},
    {42, {50, 50, 50, 53, 50, 50, 50}},
    {43, {89, 89, 89, 89, 89, 88, 88}},
    {44, {56, 56, 56, 59, 57, 56, 55}},
    {45, {36, 36, 36, 37, 36, 36, 36}},
    {46, {34, 34, 34, 35, 34, 34, 34}},
    {47, {39, 39, 39, 38, 40, 39, 39}},
    {52, {47, 47, 47, 49, 48, 49, 49}},
    {53, {61, 61, 61, 62, 61, 61, 62}},
    {55, {77, 77, 77, 78, 76, 78, 78}},
    {56, {99, 99, 99, 96, 97, 99, 97}},
    {57, {28, 28, 28, 29, 29, 28, 28}},
    {58, {21, 22, 21, 22, 22, 22, 22}},
    {65, {12, 12, 12, 12, 11, 12, 12}},
    {66, {12, 12, 12, 12, 12, 12, 13}},
    {67, {31, 30, 31, 30, 30, 30, 30}},
    {69, {52, 52, 52, 52, 51, 51, 52}},
    {70, {44, 44, 44, 44, 44, 43, 44}},
    {71, {30, 30, 30, 28, 29, 29, 30}},
    {73, {20, 20, 18, 20, 19, 20, 20}},
    {74, {55, 56, 55, 56, 56, 55, 56}},
    {75, {39, 39, 39, 40, 39, 39, 40}},
    {78, {40, 40, 40, 40, 41, 40, 40}},
    {79, {45, 45, 45, 46, 45, 45, 45}},
    {80, {42, 42, 42, 42, 41, 40, 41}},
    {84, {25, 25, 25, 25, 23, 23, 24}},
    {85, {22, 22, 22, 22, 22, 22, 23}},
    {86, {17, 16, 17, 17, 17, 17, 17}},
    {89, {32, 32, 32, 30, 29, 30, 30}},
    {91, {16, 16, 15, 15, 15, 15, 15}},
    {96, {20, 20, 20, 19, 19, 18, 19}},
    {97, {6, 5, 5, 5, 5, 6, 6}},
    {98, {8, 8, 8, 8, 9, 9, 9}},
    {99, {9, 8, 9, 8, 9, 9, 9}},
    {101, {10, 10, 10, 11, 8, 8, 8}},
    {106, {5, 5, 5, 4, 4, 4, 5}},
    {107, {6, 6, 6, 7, 7, 6, 7}},
    {112, {5, 4, 4, 4, 4, 5, 5}},
    {114, {7, 6, 6, 6, 6, 7, 7}},
}};

struct SuraRow {
    QByteArray name;
    int place;
    int order;
    std::array<int, SchoolCount> counts;
};

const std::vector<SuraRow> &suraRows()
{
    static const std::vector<SuraRow> rows = [] {
        std::vector<SuraRow> list;
        list.reserve(SuraCount);
        for (const SuraSource &s : SuraSources) {
            SuraRow row{Cp1256(s.name), s.place, s.order, {}};
            row.counts.fill(s.standardCount);
            list.push_back(row);
        }
        for (const DifferingCounts &d : DifferingRows)
            list[d.sura - 1].counts = d.counts;
        return list;
    }();
    return rows;
}

const SuraRow &suraRow(int sura)
{
    if (sura < 1 || sura > SuraCount)
        throw Error(QStringLiteral("sura %1 is outside 1..%2").arg(sura).arg(SuraCount));
    return suraRows()[sura - 1];
}

void checkPlace(int place)
{
    if (place != MakkanPlace && place != MadinanPlace)
        throw Error(QStringLiteral("place of revelation %1 is neither 1 nor 2").arg(place));
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

const QByteArray &SuraName(int sura)
{
    return suraRow(sura).name;
}

int SuraPlace(int sura)
{
    return suraRow(sura).place;
}

int SuraRevelationOrder(int sura)
{
    return suraRow(sura).order;
}

int SuraVerseCount(int sura, int school)
{
    if (school < 1 || school > SchoolCount)
        throw Error(QStringLiteral("verse-count school %1 is outside 1..%2").arg(school).arg(SchoolCount));
    return suraRow(sura).counts[school - 1];
}

int StandardVerseCount(int sura)
{
    return SuraVerseCount(sura, StandardSchool);
}

const QByteArray &PlaceAdjective(int place)
{
    static const std::array<QByteArray, 2> adjectives = {Cp1256("مكية"), Cp1256("مدنية")};
    checkPlace(place);
    return adjectives[place - 1];
}

const QByteArray &PlaceName(int place)
{
    static const std::array<QByteArray, 2> names = {Cp1256("مكة"), Cp1256("المدينة")};
    checkPlace(place);
    return names[place - 1];
}

TSouraInfo MakeSouraInfo(int sura, int school)
{
    const SuraRow &row = suraRow(sura);
    TSouraInfo info;
    info.number = sura;
    info.place = row.place;
    info.verseCount = SuraVerseCount(sura, school);
    info.order = row.order;
    info.numberText = QByteArray::number(info.number);
    info.verseCountText = QByteArray::number(info.verseCount);
    info.name = row.name;
    info.placeAdjective = PlaceAdjective(row.place);
    info.orderText = QByteArray::number(info.order);
    return info;
}

std::vector<TSouraInfo> BuildSouraList(int school)
{
    std::vector<TSouraInfo> list;
    list.reserve(SuraCount);
    for (int sura = 1; sura <= SuraCount; ++sura)
        list.push_back(MakeSouraInfo(sura, school));
    return list;
}

QByteArray SouraSortName(const QByteArray &name)
{
    static const QByteArray article = Cp1256("ال");
    return name.contains(article) ? name.mid(2) : name;
}

int CompareSouraByNumber(const TSouraInfo &a, const TSouraInfo &b)
{
    return sign(a.number - b.number);
}

int CompareSouraByName(const TSouraInfo &a, const TSouraInfo &b)
{
    // Ordinal comparison of the bytes as unsigned values, a shorter prefix first.
    const QByteArray x = SouraSortName(a.name);
    const QByteArray y = SouraSortName(b.name);
    const int common = int(std::min(x.size(), y.size()));
    const int result = common > 0 ? std::memcmp(x.constData(), y.constData(), size_t(common)) : 0;
    return result != 0 ? sign(result) : sign(int(x.size() - y.size()));
}

int CompareSouraByPlace(const TSouraInfo &a, const TSouraInfo &b)
{
    return a.place != b.place ? sign(a.place - b.place) : sign(a.order - b.order);
}

int CompareSouraByVerseCount(const TSouraInfo &a, const TSouraInfo &b)
{
    return sign(b.verseCount - a.verseCount);
}

int CompareSouraByOrder(const TSouraInfo &a, const TSouraInfo &b)
{
    return sign(a.order - b.order);
}

int CompareSoura(const TSouraInfo &a, const TSouraInfo &b, int mode)
{
    switch (mode) {
    case SortByNumber:
        return CompareSouraByNumber(a, b);
    case SortByName:
        return CompareSouraByName(a, b);
    case SortByPlace:
        return CompareSouraByPlace(a, b);
    case SortByVerseCount:
        return CompareSouraByVerseCount(a, b);
    case SortByOrder:
        return CompareSouraByOrder(a, b);
    }
    throw Error(QStringLiteral("sort mode %1 is outside 0..%2").arg(mode).arg(SouraSortModeCount - 1));
}

void SortSouraList(std::vector<TSouraInfo> &list, int mode)
{
    if (mode < 0 || mode >= SouraSortModeCount)
        throw Error(QStringLiteral("sort mode %1 is outside 0..%2").arg(mode).arg(SouraSortModeCount - 1));
    std::sort(list.begin(), list.end(), [mode](const TSouraInfo &a, const TSouraInfo &b) {
        const int result = CompareSoura(a, b, mode);
        return result != 0 ? result < 0 : a.number < b.number;
    });
}

} // namespace lumora
