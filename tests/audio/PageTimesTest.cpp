// Page start times shared out by the text on each page, and the time texts.

#include "audio/PageTimes.h"

#include <gtest/gtest.h>

using namespace lumora;

TEST(PageStartTimes, DurationSharedByTextWeight)
{
    // Ten pages weighing 3000 characters over 600,000 ms: 200 ms per character.
    const std::vector<int> weights = {120, 300, 310, 290, 330, 300, 280, 350, 320, 400};
    const std::vector<int32_t> starts = PageStartTimes(weights, 600000);
    ASSERT_EQ(starts.size(), weights.size());
    EXPECT_EQ(starts[0], 0);
    EXPECT_EQ(starts[1], 200 * 120);
    int32_t expected = 0;
    for (size_t k = 0; k < weights.size(); ++k) {
        EXPECT_EQ(starts[k], expected) << "page " << k + 1;
        expected += 200 * weights[k];
    }
}

TEST(PageStartTimes, StartsAreWholeMilliseconds)
{
    // 1000 ms over 3 characters: 333.3 ms each; the starts drop the fraction.
    const std::vector<int32_t> starts = PageStartTimes({1, 1, 1}, 1000);
    EXPECT_EQ(starts, (std::vector<int32_t>{0, 333, 666}));
}

// A sura of 48 pages weighing 60,107 characters, as long as Al-Baqara. The
// time of one character is a fraction of a millisecond in short recordings
// and 119.8 ms in a two-hour one: each page must still take its share of the
// recording, and the last page must end with it.
TEST(PageStartTimes, EachPageTakesItsShareOfShortAndLongRecordings)
{
    std::vector<int> weights(48, 1266);
    weights[0] = 60107 - 47 * 1266;
    const int64_t total = 60107;
    for (const int64_t duration : {60000, 70000, 96000, 120000, 7200000}) {
        const std::vector<int32_t> starts = PageStartTimes(weights, duration);
        ASSERT_EQ(starts.size(), weights.size()) << duration;
        EXPECT_EQ(starts[0], 0) << duration;
        for (size_t k = 0; k + 1 < starts.size(); ++k) {
            const double share = double(duration) * weights[k] / double(total);
            EXPECT_NEAR(starts[k + 1] - starts[k], share, 1.0) << duration << " ms, page " << k + 1;
        }
        const double lastShare = double(duration) * weights.back() / double(total);
        EXPECT_NEAR(double(duration - starts.back()), lastShare, 1.0) << duration;
    }
}

TEST(PageStartTimes, NoTimesWithoutTextOrPages)
{
    EXPECT_TRUE(PageStartTimes({0, 0, 0}, 600000).empty());
    EXPECT_TRUE(PageStartTimes({}, 600000).empty());
}

TEST(PageStartTimes, LongRecordingDoesNotOverflow)
{
    // Three hours over a long sura: positions stay exact past 32-bit products.
    const std::vector<int> weights(48, 2500);
    const std::vector<int32_t> starts = PageStartTimes(weights, 3 * 3600 * 1000);
    ASSERT_EQ(starts.size(), 48u);
    EXPECT_EQ(starts[47], int32_t(int64_t(3 * 3600 * 1000) / (48 * 2500) * 2500 * 47));
}

TEST(MediaTimeText, MinutesUnderAnHourHoursFromOne)
{
    EXPECT_EQ(MediaTimeText(205000), QByteArray("03:25"));
    EXPECT_EQ(MediaTimeText(205999), QByteArray("03:25"));
    EXPECT_EQ(MediaTimeText(3805000), QByteArray("1:03:25"));
    EXPECT_EQ(MediaTimeText(0), QByteArray("00:00"));
    EXPECT_EQ(MediaTimePairText(5000, 65000), QByteArray("00:05 / 01:05"));
}
