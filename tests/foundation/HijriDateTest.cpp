#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "foundation/HijriDate.h"

#include <gtest/gtest.h>

using namespace lumora;

namespace {

struct HijriCase {
    QDate day;
    const char *english;
    const char *french;
    const char *arabic; // UTF-8
};

// Days of the Umm al-Qura calendar that are public knowledge (first of Ramadan,
// of Shawwal and of the year, the day of sacrifice), plus days with a one-digit
// Hijri day and a year under 1000.
const HijriCase hijriCases[] = {
    {QDate(2025, 3, 1), "Saturday 01 Ramadan 1446", "Samedi 01 Ramadan 1446", "السبت 01 رمضان 1446"},
    {QDate(2025, 3, 30), "Sunday 01 Shawwal 1446", "Dimanche 01 Chawwal 1446", "الأحد 01 شوال 1446"},
    {QDate(2023, 7, 19), "Wednesday 01 Muharram 1445", "Mercredi 01 Mouharram 1445", "الأربعاء 01 محرم 1445"},
    {QDate(2024, 6, 16), "Sunday 10 Dhu al-hijja 1445", "Dimanche 10 Dhe al-hijja 1445", "الأحد 10 ذو الحجة 1445"},
    {QDate(2024, 5, 18), "Saturday 10 Dhu al-Qa'da 1445", "Samedi 10 Dhe al-Qa'da 1445", "السبت 10 ذو القعدة 1445"},
    {QDate(2024, 1, 5), "Friday 23 Jumada II 1445", "Vendredi 23 Joumada II 1445", "الجمعة 23 جمادى الآخرة 1445"},
    {QDate(2024, 10, 8), "Tuesday 05 Rabi' II 1446", "Mardi 05 Rabi' II 1446", "الثلاثاء 05 ربيع الآخر 1446"},
    {QDate(2026, 12, 12), "Saturday 03 Rajab 1448", "Samedi 03 Rajab 1448", "السبت 03 رجب 1448"},
    {QDate(1500, 1, 1), "Monday 20 Jumada I 905", "Lundi 20 Joumada I 905", "الاثنين 20 جمادى الأولى 0905"},
};

} // namespace

TEST(HijriDate, KnownDaysInAllThreeLanguages)
{
    for (const HijriCase &c : hijriCases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(FormatHijriDate(0, c.day, c.day), QByteArray(c.english));
        EXPECT_EQ(FormatHijriDate(1, c.day, c.day), QByteArray(c.french));
        // Compared as wide text: a letter lost in code page 1256 would show here.
        EXPECT_EQ(AnsiToWide(FormatHijriDate(2, c.day, c.day)), QString::fromUtf8(c.arabic));
    }
}

TEST(HijriDate, ArabicIsCodePage1256WithWesternDigits)
{
    const QByteArray text = FormatHijriDate(2, QDate(2025, 3, 1), QDate(2025, 3, 1));
    EXPECT_EQ(text, Cp1256("السبت 01 رمضان 1446"));
    EXPECT_TRUE(text.endsWith(" 1446"));
}

TEST(HijriDate, OnlyTheWeekdayComesFromTheDateArgument)
{
    const QDate firstOfRamadan(2025, 3, 1); // a Saturday
    EXPECT_EQ(FormatHijriDate(0, QDate(2025, 3, 3), firstOfRamadan), "Monday 01 Ramadan 1446");
    EXPECT_EQ(FormatHijriDate(1, QDate(2030, 1, 6), firstOfRamadan), "Dimanche 01 Ramadan 1446");
    // Arabic is the calendar's own long form of the Hijri day, weekday included.
    EXPECT_EQ(FormatHijriDate(2, QDate(2025, 3, 3), firstOfRamadan), Cp1256("السبت 01 رمضان 1446"));
}

TEST(HijriDate, BadLanguageOrDateThrows)
{
    const QDate day(2025, 3, 1);
    for (int language : {-1, 3, 10002})
        EXPECT_THROW(FormatHijriDate(language, day, day), Error) << language;
    EXPECT_THROW(FormatHijriDate(0, QDate(), day), Error);
    EXPECT_THROW(FormatHijriDate(0, day, QDate()), Error);
}
