/*
 * Builds the Properties dialog's display strings from a sura record without any widget. The
 * record's sura, reading, recitation, way and split method index the catalogue and name tables,
 * giving the sura name, rank, site, verse count and the three reading names. The version, date and
 * word count become text as well, with the date formatted in the given locale. A record with any
 * of those five fields outside its range raises Error, and a day count that cannot be a date
 * becomes empty text.
 */
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "catalogue/ReadingNames.h"
#include "catalogue/SuraProperties.h"

#include <QDate>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace lumora;

namespace {

// Each int is narrowed to uint8_t, so 255 in the refusal cases reaches the checks unchanged. The
// designer name is stored as code page 1256 bytes.
TSuraInfo recordOf(int sura, int reading, int recitation, int way, int split)
{
    TSuraInfo info{};
    info.SuraNumber = uint8_t(sura);
    info.Reading = uint8_t(reading);
    info.Recitation = uint8_t(recitation);
    info.Way = uint8_t(way);
    info.SplitMethod = uint8_t(split);
    info.Version = 3 | (12 << 8);
    info.Date = 45000.75;
    info.Designer.set(Cp1256("مركز لومورا"));
    return info;
}

// A fixed locale keeps the expected date text the same on every machine.
const QLocale UsEnglish(QLocale::English, QLocale::UnitedStates);

} // namespace

TEST(PropDialogTexts, FieldsOfARecord)
{
    const TSuraPropertyTexts texts = SuraPropertyTexts(recordOf(13, 5, 10, 26, 4), 854, UsEnglish);
    EXPECT_EQ(texts.Soura, QString::fromUtf8("الرعد"));
    EXPECT_EQ(texts.NumSoura, QStringLiteral("13"));
    EXPECT_EQ(texts.Rank, QStringLiteral("96"));
    EXPECT_EQ(texts.Site, QString::fromUtf8("المدينة"));
    EXPECT_EQ(texts.AyaCount, QStringLiteral("43"));
    EXPECT_EQ(texts.SplitMethode, QString::fromUtf8("كوفي"));
    EXPECT_EQ(texts.WordCount, QStringLiteral("854"));
    EXPECT_EQ(texts.Reader, AnsiToWide(ReaderRowOf(5).fullName));
    EXPECT_EQ(texts.Recit, AnsiToWide(TransmitterRowOf(10).fullName));
    EXPECT_EQ(texts.Way, AnsiToWide(WayNameOf(26)));
    EXPECT_EQ(texts.Designer, QString::fromUtf8("مركز لومورا"));
    EXPECT_EQ(texts.Version, QStringLiteral("3.12")); // low byte, then high byte
    // 45000.75 days after 30 December 1899 falls on 15 March 2023; the fraction does not move the
    // day.
    EXPECT_EQ(texts.Date, UsEnglish.toString(QDate(2023, 3, 15), QLocale::ShortFormat));
}

TEST(PropDialogTexts, VerseCountIsTheOneOfTheFilesSchool)
{
    struct Case {
        int sura;
        int reading;
        int recitation;
        int way;
        int split;
        const char *count;
        const char *site;
    };
    // For sura 2 the verse count follows the split method stored in the record: split 4 gives 286,
    // split 5 gives 287, and splits 3 and 2 give 285.
    const Case cases[] = {
        {1, 5, 10, 26, 4, "7", "مكة"},
        {2, 5, 10, 26, 4, "286", "المدينة"},
        {2, 1, 2, 3, 3, "285", "المدينة"}, // the count of the school shown beside it
        {2, 8, 15, 1, 2, "285", "المدينة"},
        {2, 5, 10, 26, 5, "287", "المدينة"},
        {114, 2, 3, 5, 1, "7", "مكة"},
    };
    for (const Case &c : cases) {
        // No locale is passed here, and a word count of 0 is accepted.
        const TSuraPropertyTexts texts = SuraPropertyTexts(recordOf(c.sura, c.reading, c.recitation, c.way, c.split), 0);
        EXPECT_EQ(texts.AyaCount, QString::fromLatin1(c.count)) << "sura " << c.sura << ", reading " << c.reading;
        EXPECT_EQ(texts.Site, QString::fromUtf8(c.site)) << "sura " << c.sura;
        // The file's own reading is shown, whatever reading is in force.
        EXPECT_EQ(texts.Reader, AnsiToWide(ReaderRowOf(c.reading).fullName));
    }
}

TEST(PropDialogTexts, OutOfRangeRecordIsRefused)
{
    struct Case {
        int sura, reading, recitation, way, split;
    };
    // Each row puts one field just outside its range: sura 1..114, reading 1..10, recitation
    // 1..20, way 1..46, split 1..7. The last row has every byte at 255.
    const Case cases[] = {
        {0, 5, 10, 26, 4},  {115, 5, 10, 26, 4}, {2, 0, 10, 26, 4}, {2, 11, 10, 26, 4},
        {2, 5, 0, 26, 4},   {2, 5, 21, 26, 4},   {2, 5, 10, 0, 4},  {2, 5, 10, 47, 4},
        {2, 5, 10, 26, 0},  {2, 5, 10, 26, 8},   {2, 255, 255, 255, 255},
    };
    for (const Case &c : cases) {
        EXPECT_THROW(SuraPropertyTexts(recordOf(c.sura, c.reading, c.recitation, c.way, c.split), 0), Error)
            << c.sura << " " << c.reading << " " << c.recitation << " " << c.way << " " << c.split;
    }
    // The edges of each range are accepted.
    EXPECT_NO_THROW(SuraPropertyTexts(recordOf(114, 10, 20, 46, 7), 0));
    EXPECT_NO_THROW(SuraPropertyTexts(recordOf(1, 1, 1, 1, 1), 0));
}

TEST(PropDialogTexts, FileDateCountsDaysFrom1899)
{
    struct Case {
        double days;
        QDate date; // invalid: no text
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Days count from 30 December 1899, and fractions are cut toward zero: -1.25 gives the 29th,
    // not the 28th. Only years 1 to 9999 give text; values outside, NaN and infinities give an
    // empty string.
    const Case cases[] = {
        {0.0, QDate(1899, 12, 30)},       {45000.0, QDate(2023, 3, 15)},  {45000.99, QDate(2023, 3, 15)},
        {-1.25, QDate(1899, 12, 29)},     {-693593.0, QDate(1, 1, 1)},    {2958465.5, QDate(9999, 12, 31)},
        {-693594.0, QDate()},             {2958466.0, QDate()},           {1e300, QDate()},
        {nan, QDate()},                   {infinity, QDate()},            {-infinity, QDate()},
    };
    for (const Case &c : cases) {
        const QString expected = c.date.isValid() ? UsEnglish.toString(c.date, QLocale::ShortFormat) : QString();
        EXPECT_EQ(FormatFileDate(c.days, UsEnglish), expected) << c.days;
    }
}
