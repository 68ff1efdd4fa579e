#include "catalogue/ReadingNames.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "catalogue/ReadingSelection.h"

#include <array>
#include <vector>

namespace lumora {
namespace {

// The texts are written here in UTF-8 and converted to code page 1256 once, on
// first use of each table.

struct ReaderSource {
    const char *fullName;
    const char *kunya;
    const char *origin;
    const char *number;
};

// Row k - 1 is reading k. The number is the reader's death year (Hijri), four digits.
constexpr std::array<ReaderSource, ReadingCount> ReaderSources = {{
    {"نافع بن عبد الرحمن بن أبي نعيم", "أبو رويم", "المدني", "0169"},
    {"عبد الله بن كثير الداري", "أبو معبد", "المكي", "0120"},
    {"زبان بن العلاء بن عمار المازني", "أبو عمرو", "البصري", "0154"},
    {"عبد الله بن عامر اليحصبي", "أبو عمران", "الشامي", "0118"},
    {"عاصم بن أبي النجود الأسدي", "أبو بكر", "الكوفي", "0127"},
    {"حمزة بن حبيب الزيات", "أبو عمارة", "الكوفي", "0156"},
    {"علي بن حمزة الكسائي", "أبو الحسن", "الكوفي", "0189"},
    {"يزيد بن القعقاع المخزومي", "أبو جعفر", "المدني", "0130"},
    {"يعقوب بن إسحاق الحضرمي", "أبو محمد", "البصري", "0205"},
    {"خلف بن هشام البزار", "أبو محمد", "البغدادي", "0229"},
}};

// Row k - 1 is reading k: the name the reading is known by.
constexpr std::array<const char *, ReadingCount> ReaderShortNames = {
    "نافع", "ابن كثير", "أبو عمرو", "ابن عامر", "عاصم",
    "حمزة", "الكسائي", "أبو جعفر", "يعقوب", "خلف",
};

struct TransmitterSource {
    const char *fullName;
    const char *shortName;
    const char *kunya;
    const char *origin;
};

// Row k - 1 is recitation k; rows 2r - 1 and 2r transmit from reader r.
constexpr std::array<TransmitterSource, RecitationCount> TransmitterSources = {{
    {"عيسى بن مينا", "قالون", "أبو موسى", "المدني"},
    {"عثمان بن سعيد", "ورش", "أبو سعيد", "المصري"},
    {"أحمد بن محمد بن عبد الله بن أبي بزة", "البزي", "أبو الحسن", "المكي"},
    {"محمد بن عبد الرحمن المخزومي", "قنبل", "أبو عمر", "المكي"},
    {"حفص بن عمر الدوري", "الدوري", "أبو عمر", "البغدادي"},
    {"صالح بن زياد السوسي", "السوسي", "أبو شعيب", "الرقي"},
    {"هشام بن عمار السلمي", "هشام", "أبو الوليد", "الدمشقي"},
    {"عبد الله بن أحمد بن بشير بن ذكوان", "ابن ذكوان", "أبو عمرو", "الدمشقي"},
    {"شعبة بن عياش بن سالم", "شعبة", "أبو بكر", "الكوفي"},
    {"حفص بن سليمان الأسدي", "حفص", "أبو عمر", "الكوفي"},
    {"خلف بن هشام البزار", "خلف", "أبو محمد", "البغدادي"},
    {"خلاد بن خالد الصيرفي", "خلاد", "أبو عيسى", "الكوفي"},
    {"الليث بن خالد", "أبو الحارث", "أبو الحارث", "البغدادي"},
    {"حفص بن عمر الدوري", "الدوري", "أبو عمر", "البغدادي"},
    {"عيسى بن وردان", "ابن وردان", "أبو الحارث", "المدني"},
    {"سليمان بن مسلم بن جماز", "ابن جماز", "أبو الربيع", "المدني"},
    {"محمد بن المتوكل اللؤلؤي", "رويس", "أبو عبد الله", "البصري"},
    {"روح بن عبد المؤمن الهذلي", "روح", "أبو الحسن", "البصري"},
    {"إسحاق بن إبراهيم الوراق", "إسحاق", "أبو يعقوب", "المروزي"},
    {"إدريس بن عبد الكريم الحداد", "إدريس", "أبو الحسن", "البغدادي"},
}};

// Row k - 1 is way k, grouped by recitation as RecitationOfWay maps them.
constexpr std::array<const char *, WayCount> WaySources = {
    "أبو نشيط", "الحلواني",                                  // 1, 2: Qalun
    "الأزرق", "الأصبهاني",                                   // 3, 4: Warsh
    "أبو ربيعة", "ابن الحباب",                               // 5, 6: al-Bazzi
    "ابن مجاهد", "ابن شنبوذ",                                // 7, 8: Qunbul
    "أبو الزعراء", "ابن فرح",                                // 9, 10: al-Duri from Abu 'Amr
    "عبد الله بن الحسين", "ابن حبش", "الشذائي", "الشنبوذي",  // 11..14: al-Susi
    "ابن عبدان", "الجمال", "زيد بن علي", "الشذائي",          // 15..18: Hisham
    "النقاش", "ابن الأخرم", "الرملي", "المطوعي",             // 19..22: Ibn Dhakwan
    "شعيب الصريفيني", "أبو حمدون", "العليمي",                // 23..25: Shu'ba
    "عبيد بن الصباح", "عمرو بن الصباح",                      // 26, 27: Hafs
    "إدريس الحداد",                                          // 28: Khalaf from Hamza
    "ابن شاذان",                                             // 29: Khallad
    "محمد بن يحيى",                                          // 30: Abu al-Harith
    "جعفر النصيبي", "أبو عثمان الضرير",                      // 31, 32: al-Duri from al-Kisa'i
    "الفضل بن شاذان",                                        // 33: Ibn Wardan
    "الهاشمي", "الدوري",                                     // 34, 35: Ibn Jammaz
    "النخاس", "أبو الطيب", "ابن مقسم", "الجوهري",            // 36..39: Ruways
    "المعدل", "حمزة بن علي", "غلام ابن شنبوذ", "ابن حبشان",  // 40..43: Rawh
    "ابن أبي عمر",                                           // 44: Ishaq
    "الشطي", "المطوعي - ابن بويان - القطيعي",                // 45, 46: Idris
};

constexpr std::array<const char *, SchoolCount> SchoolSources = {
    "مكي", "مدني 1", "مدني 2", "كوفي", "بصري", "دمشقي", "حمصي",
};

template <typename Row>
const Row &rowAt(const std::vector<Row> &rows, int number, const char *what)
{
    if (number < 1 || number > int(rows.size()))
        throw Error(QStringLiteral("%1 %2 is outside 1..%3").arg(QLatin1String(what)).arg(number).arg(rows.size()));
    return rows[number - 1];
}

template <size_t N>
std::vector<QByteArray> convertAll(const std::array<const char *, N> &sources)
{
    std::vector<QByteArray> rows;
    rows.reserve(N);
    for (const char *text : sources)
        rows.push_back(Cp1256(text));
    return rows;
}

} // namespace

const ReaderRow &ReaderRowOf(int reading)
{
    static const std::vector<ReaderRow> rows = [] {
        std::vector<ReaderRow> list;
        for (const ReaderSource &s : ReaderSources)
            list.push_back({Cp1256(s.fullName), Cp1256(s.kunya), Cp1256(s.origin), Cp1256(s.number)});
        return list;
    }();
    return rowAt(rows, reading, "reading");
}

const TransmitterRow &TransmitterRowOf(int recitation)
{
    static const std::vector<TransmitterRow> rows = [] {
        std::vector<TransmitterRow> list;
        for (const TransmitterSource &s : TransmitterSources)
            list.push_back({Cp1256(s.fullName), Cp1256(s.shortName), Cp1256(s.kunya), Cp1256(s.origin)});
        return list;
    }();
    return rowAt(rows, recitation, "recitation");
}

const QByteArray &WayNameOf(int way)
{
    static const std::vector<QByteArray> rows = convertAll(WaySources);
    return rowAt(rows, way, "way");
}

const QByteArray &ReaderShortName(int reading)
{
    static const std::vector<QByteArray> rows = convertAll(ReaderShortNames);
    return rowAt(rows, reading, "reading");
}

const QByteArray &SchoolName(int school)
{
    static const std::vector<QByteArray> rows = convertAll(SchoolSources);
    return rowAt(rows, school, "verse-count school");
}

} // namespace lumora
