#pragma once
// Times of day as text: the clock hint shown on the bottom-right corner of the
// screen (time of day and time since the program was shown) and the short time
// of the audio position labels. Times are written in the program's long time
// format "H:mm:ss" (hours without a leading zero, no morning/afternoon suffix).
// Texts are 8-bit strings (code page 1256). Nothing here throws.

#include <QByteArray>
#include <QTime>

namespace lumora {

constexpr int SecondsPerDay = 24 * 3600;

// hours × 3600 + minutes × 60 + seconds; milliseconds are dropped. An invalid time gives 0.
int SecondsOfDay(const QTime &time);

// A count of seconds in the long time format "H:mm:ss"; the hours are not
// wrapped at 24 and a negative count reads as 0.
QByteArray LongTimeText(int seconds);
QByteArray LongTimeText(const QTime &time);

// The long time without an hour part of "0" or "00", so that positions under an
// hour show as minutes:seconds: 0:03:25 → "03:25", 1:03:25 stays "1:03:25".
QByteArray FormatMediaTime(int seconds);
QByteArray FormatMediaTime(const QTime &time);

// Seconds from `startSeconds` (a SecondsOfDay value) to `now`. A clock that went
// past midnight since the start would give a negative count; it is taken round
// the 24 hours instead (23:59:00 to 00:01:00 is 120 seconds).
int ElapsedSecondsOfDay(const QTime &now, int startSeconds);

// What the clock hint shows: the time of day and the elapsed time behind two
// labels, one per line, plus the Hijri date text that the hint carries along.
struct ClockHintContent {
    QTime currentTime;
    QTime elapsedTime;
    QByteArray firstLabel;
    QByteArray secondLabel;
    QByteArray hijriDateText;

    // "<first label><current time>\r\n<second label><elapsed time>".
    QByteArray text() const;
};

// The hint at `now` for a program shown at `startSeconds`: labels "•  " and "›  ".
ClockHintContent MakeClockHint(const QTime &now, int startSeconds, const QByteArray &hijriDateText);

} // namespace lumora
