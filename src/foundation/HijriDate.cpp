#include "foundation/HijriDate.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"

#include <unicode/udat.h>

#include <memory>

namespace lumora {

const char *const DayNames[7][2] = {
    {"Monday", "Lundi"},
    {"Tuesday", "Mardi"},
    {"Wednesday", "Mercredi"},
    {"Thursday", "Jeudi"},
    {"Friday", "Vendredi"},
    {"Saturday", "Samedi"},
    {"Sunday", "Dimanche"},
};

const char *const HijriMonthNames[12][2] = {
    {"Muharram", "Mouharram"},
    {"Safar", "Safar"},
    {"Rabi' I", "Rabi' I"},
    {"Rabi' II", "Rabi' II"},
    {"Jumada I", "Joumada I"},
    {"Jumada II", "Joumada II"},
    {"Rajab", "Rajab"},
    {"Sha'ban", "Sha'ban"},
    {"Ramadan", "Ramadan"},
    {"Shawwal", "Chawwal"},
    {"Dhu al-Qa'da", "Dhe al-Qa'da"},
    {"Dhu al-hijja", "Dhe al-hijja"},
};

namespace {

constexpr int ArabicLanguage = 2;

// Arabic (Saudi Arabia) with the Umm al-Qura calendar. Western digits: code page
// 1256 has no Arabic-Indic digits, and the numeric form must read back as numbers.
constexpr const char *HijriLocale = "ar_SA@calendar=islamic-umalqura;numbers=latn";

// The longest text the date is allowed to take, as in the platform's date buffer.
constexpr int DateBufferLength = 64;

struct DateFormatCloser {
    void operator()(UDateFormat *format) const { udat_close(format); }
};

// Noon UTC of the day, formatted in UTC, so the local time zone cannot move the day.
UDate NoonOf(const QDate &day)
{
    constexpr qint64 unixEpochJulianDay = 2440588;
    constexpr double millisecondsPerDay = 86400000.0;
    return static_cast<double>(day.toJulianDay() - unixEpochJulianDay) * millisecondsPerDay
        + millisecondsPerDay / 2;
}

QString FormatWithPicture(const QDate &day, const char16_t *picture)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UDateFormat, DateFormatCloser> format(
        udat_open(UDAT_PATTERN, UDAT_PATTERN, HijriLocale, u"UTC", -1, picture, -1, &status));
    if (U_FAILURE(status))
        throw Error(QStringLiteral("Hijri date: the calendar service failed to open (%1)")
                        .arg(QString::fromLatin1(u_errorName(status))));
    UChar buffer[DateBufferLength];
    const int32_t length = udat_format(format.get(), NoonOf(day), buffer, DateBufferLength, nullptr, &status);
    if (U_FAILURE(status) || length >= DateBufferLength)
        throw Error(QStringLiteral("Hijri date of %1: the calendar service failed (%2)")
                        .arg(day.toString(Qt::ISODate), QString::fromLatin1(u_errorName(status))));
    return QString(reinterpret_cast<const QChar *>(buffer), length);
}

int ReadNumber(const QString &dateText, const QString &part)
{
    bool ok = false;
    const int value = part.toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("Hijri date \"%1\": \"%2\" is not a number").arg(dateText, part));
    return value;
}

struct HijriParts {
    int day = 0;
    int month = 0;
    int year = 0;
};

// Reads "d-M-yyyy": the day before the first "-", the month between the first
// and the last "-", the year after the last "-".
HijriParts ReadNumericDate(const QString &text)
{
    const qsizetype first = text.indexOf(u'-');
    const qsizetype last = text.lastIndexOf(u'-');
    if (first < 0)
        throw Error(QStringLiteral("Hijri date \"%1\" has no \"-\"").arg(text));
    HijriParts parts;
    parts.day = ReadNumber(text, text.left(first));
    parts.month = ReadNumber(text, text.mid(first + 1, last - first - 1));
    parts.year = ReadNumber(text, text.mid(last + 1));
    if (parts.month < 1 || parts.month > 12)
        throw Error(QStringLiteral("Hijri date \"%1\": month %2 is outside 1..12").arg(text).arg(parts.month));
    return parts;
}

} // namespace

QByteArray FormatHijriDate(int language, const QDate &date, const QDate &hijriDay)
{
    if (language < 0 || language > ArabicLanguage)
        throw Error(QStringLiteral("Hijri date: language %1 is outside 0..2").arg(language));
    if (!date.isValid() || !hijriDay.isValid())
        throw Error("Hijri date: the date is not valid");

    const QString longDate = FormatWithPicture(hijriDay, u"EEE dd MMMM yyyy");
    const QString numericDate = FormatWithPicture(hijriDay, u"d-M-yyyy");
    if (language == ArabicLanguage)
        return WideToAnsi(longDate);

    const HijriParts parts = ReadNumericDate(numericDate);
    return QByteArray(DayNames[date.dayOfWeek() - 1][language]) + ' '
        + QByteArray::number(parts.day).rightJustified(2, '0') + ' '
        + HijriMonthNames[parts.month - 1][language] + ' '
        + QByteArray::number(parts.year);
}

} // namespace lumora
