#pragma once
// The Hijri date shown under the logo of the start screen, in the interface
// language. The calendar is ICU's Umm al-Qura calendar with the Arabic (Saudi
// Arabia) patterns, the calendar of the Windows locale 1025; the program only
// picks the parts and names. Texts are 8-bit strings in code page 1256.
// FormatHijriDate throws lumora::Error when the calendar service fails or its
// numeric date cannot be read back.

#include <QByteArray>
#include <QDate>

namespace lumora {

// Windows locale identifier of Arabic (Saudi Arabia), whose calendar is the Hijri one.
constexpr int HijriLocaleId = 1025;

// The day names by day of the week (1 Monday .. 7 Sunday) and the month names of
// the Hijri year (1..12), in English (language 0) and French (language 1).
// Arabic (language 2) takes its names from the calendar service.
extern const char *const DayNames[7][2];
extern const char *const HijriMonthNames[12][2];

// The Hijri date of `hijriDay` (today when left out) in `language` (0 English,
// 1 French, 2 Arabic):
//   Arabic: the long form "ddd dd MMMM yyyy" of the calendar service, e.g. "السبت 01 رمضان 1446";
//   English and French: "<day name of date's weekday> <two-digit day> <month name> <year>",
//   e.g. "Saturday 01 Ramadan 1446".
// Only the day of the week is taken from `date`; callers pass today for both.
// Throws lumora::Error for a language outside 0..2, an invalid date or a
// failing calendar service.
QByteArray FormatHijriDate(int language, const QDate &date, const QDate &hijriDay = QDate::currentDate());

} // namespace lumora
