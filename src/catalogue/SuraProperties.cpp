#include "catalogue/SuraProperties.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "catalogue/ReadingNames.h"
#include "catalogue/ReadingSelection.h"
#include "catalogue/SuraCatalogue.h"

#include <QDate>

#include <cmath>

namespace lumora {

namespace {

// Days from 1899-12-30 to 0001-01-01 and to 9999-12-31.
constexpr double FirstFileDay = -693593.0;
constexpr double LastFileDay = 2958465.0;

void checkRange(const char *field, int value, int last)
{
    if (value < 1 || value > last)
        throw Error(QStringLiteral("Properties: sura information %1 %2 is outside 1..%3")
                        .arg(QLatin1String(field))
                        .arg(value)
                        .arg(last));
}

} // namespace

QString FormatFileDate(double days, const QLocale &locale)
{
    if (!std::isfinite(days))
        return {};
    // The day is the whole part, toward zero: -1.25 falls on 1899-12-29.
    const double day = std::trunc(days);
    if (day < FirstFileDay || day > LastFileDay)
        return {};
    return locale.toString(QDate(1899, 12, 30).addDays(qint64(day)), QLocale::ShortFormat);
}

TSuraPropertyTexts SuraPropertyTexts(const TSuraInfo &info, int wordCount, const QLocale &locale)
{
    const int sura = info.SuraNumber;
    checkRange("sura", sura, SuraCount);
    checkRange("reading", info.Reading, ReadingCount);
    checkRange("recitation", info.Recitation, RecitationCount);
    checkRange("way", info.Way, WayCount);
    checkRange("verse split", info.SplitMethod, SchoolCount);

    TSuraPropertyTexts texts;
    texts.Soura = AnsiToWide(SuraName(sura));
    texts.NumSoura = QString::number(sura);
    texts.Rank = QString::number(SuraRevelationOrder(sura));
    texts.Site = AnsiToWide(PlaceName(SuraPlace(sura)));
    // Counted as the file's school counts, the one named beside it.
    texts.AyaCount = QString::number(SuraVerseCount(sura, info.SplitMethod));
    texts.SplitMethode = AnsiToWide(SchoolName(info.SplitMethod));
    texts.WordCount = QString::number(wordCount);
    texts.Reader = AnsiToWide(ReaderRowOf(info.Reading).fullName);
    texts.Recit = AnsiToWide(TransmitterRowOf(info.Recitation).fullName);
    texts.Way = AnsiToWide(WayNameOf(info.Way));
    texts.Designer = AnsiToWide(info.Designer.text());
    texts.Version = QStringLiteral("%1.%2").arg(info.VersionMajor()).arg(info.VersionMinor());
    texts.Date = FormatFileDate(info.Date, locale);
    return texts;
}

} // namespace lumora
