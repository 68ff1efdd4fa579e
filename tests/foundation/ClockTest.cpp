#include "foundation/Clock.h"

#include <gtest/gtest.h>

using namespace lumora;

TEST(Clock, SecondsOfDayDropsMilliseconds)
{
    EXPECT_EQ(SecondsOfDay(QTime(0, 0)), 0);
    EXPECT_EQ(SecondsOfDay(QTime(1, 2, 3, 999)), 3723);
    EXPECT_EQ(SecondsOfDay(QTime(23, 59, 59, 999)), 86399);
    EXPECT_EQ(SecondsOfDay(QTime()), 0);
}

TEST(Clock, MediaTimeDropsAZeroHourOnly)
{
    const struct {
        int seconds;
        const char *text;
    } cases[] = {
        {0, "00:00"},
        {3 * 60 + 25, "03:25"},
        {59 * 60 + 59, "59:59"},
        {3600, "1:00:00"},
        {3600 + 3 * 60 + 25, "1:03:25"},
        {10 * 3600, "10:00:00"}, // only a whole "0" or "00" hour part goes
        {20 * 3600 + 5, "20:00:05"},
        {25 * 3600, "25:00:00"}, // long media: the hours go on past a day
        {-5, "00:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatMediaTime(c.seconds), QByteArray(c.text)) << c.seconds;
    EXPECT_EQ(FormatMediaTime(QTime(0, 3, 25, 600)), "03:25");
}

TEST(Clock, ElapsedTimeWrapsRoundMidnight)
{
    const int start = SecondsOfDay(QTime(23, 59));
    EXPECT_EQ(ElapsedSecondsOfDay(QTime(23, 59, 30), start), 30);
    EXPECT_EQ(ElapsedSecondsOfDay(QTime(0, 1), start), 120);
    EXPECT_EQ(ElapsedSecondsOfDay(QTime(23, 59), start), 0);
}

TEST(Clock, HintTextHasTwoLabelledLines)
{
    const ClockHintContent hint = MakeClockHint(QTime(14, 5, 9, 700), SecondsOfDay(QTime(13, 0)), "date");
    EXPECT_EQ(hint.firstLabel, QByteArray("\x95  "));  // bullet in code page 1256
    EXPECT_EQ(hint.secondLabel, QByteArray("\x9B  ")); // single right angle quote
    EXPECT_EQ(hint.elapsedTime, QTime(1, 5, 9));
    EXPECT_EQ(hint.hijriDateText, "date");
    EXPECT_EQ(hint.text(), QByteArray("\x95  14:05:09\r\n\x9B  1:05:09"));
}

TEST(Clock, HintAfterMidnightShowsTheTimeSinceTheStart)
{
    const ClockHintContent hint = MakeClockHint(QTime(0, 1), SecondsOfDay(QTime(23, 59)), {});
    EXPECT_EQ(hint.text(), QByteArray("\x95  0:01:00\r\n\x9B  0:02:00"));
}
