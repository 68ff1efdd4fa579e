#include "foundation/Clock.h"

#include "foundation/CodePage.h"

#include <algorithm>

namespace lumora {

int SecondsOfDay(const QTime &time)
{
    if (!time.isValid())
        return 0;
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

QByteArray LongTimeText(int seconds)
{
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    return QByteArray::number(hours) + ':' + QByteArray::number(minutes).rightJustified(2, '0') + ':'
        + QByteArray::number(seconds % 60).rightJustified(2, '0');
}

QByteArray LongTimeText(const QTime &time)
{
    return LongTimeText(SecondsOfDay(time));
}

QByteArray FormatMediaTime(int seconds)
{
    QByteArray text = LongTimeText(seconds);
    const qsizetype colon = text.indexOf(':');
    if (colon < 0)
        return text;
    const QByteArray hours = text.left(colon);
    if (hours == "0" || hours == "00")
        text.remove(0, colon + 1);
    return text;
}

QByteArray FormatMediaTime(const QTime &time)
{
    return FormatMediaTime(SecondsOfDay(time));
}

int ElapsedSecondsOfDay(const QTime &now, int startSeconds)
{
    const int elapsed = (SecondsOfDay(now) - startSeconds) % SecondsPerDay;
    return elapsed < 0 ? elapsed + SecondsPerDay : elapsed;
}

QByteArray ClockHintContent::text() const
{
    return firstLabel + LongTimeText(currentTime) + "\r\n" + secondLabel + LongTimeText(elapsedTime);
}

ClockHintContent MakeClockHint(const QTime &now, int startSeconds, const QByteArray &hijriDateText)
{
    ClockHintContent hint;
    hint.currentTime = now;
    hint.elapsedTime = QTime(0, 0).addSecs(ElapsedSecondsOfDay(now, startSeconds));
    hint.firstLabel = Cp1256("•  ");
    hint.secondLabel = Cp1256("›  ");
    hint.hijriDateText = hijriDateText;
    return hint;
}

} // namespace lumora
