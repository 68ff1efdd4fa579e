#include "foundation/Progress.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumora;

namespace {

// A bar of a given width that records what the control does to it.
class FakeBar : public ProgressBar {
public:
    explicit FakeBar(int width) : width(width) {}

    int widthInPixels() const override { return width; }
    void setMaximum(int value) override { maximum = value; }
    void setPosition(int value) override { positions.push_back(value); }
    void setVisible(bool value) override { visible = value; }

    int width;
    int maximum = -100;
    std::vector<int> positions;
    bool visible = false;
};

} // namespace

TEST(TProgressControl, StartShowsTheBarAndSetsTheDivisor)
{
    FakeBar bar(100);
    TProgressControl progress(&bar);
    progress.Start(1000);
    EXPECT_EQ(progress.divisor(), 10);
    EXPECT_EQ(bar.maximum, 999);
    EXPECT_EQ(bar.positions, std::vector<int>{0});
    EXPECT_TRUE(bar.visible);
    EXPECT_TRUE(progress.startTime().isValid());
}

TEST(TProgressControl, DivisorIsAtLeastOneAndAnEmptyTotalCountsAsOne)
{
    const struct {
        int width, total, divisor, maximum;
    } cases[] = {
        {100, 50, 1, 49},
        {100, 250, 2, 249},
        {100, 0, 1, 0},
        {0, 10, 10, 9}, // a bar without width: no division by zero
    };
    for (const auto &c : cases) {
        FakeBar bar(c.width);
        TProgressControl progress(&bar);
        progress.Start(c.total);
        EXPECT_EQ(progress.divisor(), c.divisor) << c.total << " on " << c.width;
        EXPECT_EQ(bar.maximum, c.maximum) << c.total << " on " << c.width;
    }
}

TEST(TProgressControl, StepToZeroCountsAndMovesOnlyOnMultiples)
{
    FakeBar bar(100);
    TProgressControl progress(&bar);
    progress.Start(300); // divisor 3
    for (int i = 0; i < 7; ++i)
        progress.StepTo(0);
    EXPECT_EQ(progress.counter(), 7);
    EXPECT_EQ(bar.positions, (std::vector<int>{0, 2, 5}));
}

TEST(TProgressControl, StepToAnIndexLeavesTheCounter)
{
    FakeBar bar(100);
    TProgressControl progress(&bar);
    progress.Start(300);
    progress.StepTo(4);
    progress.StepTo(9);
    EXPECT_EQ(progress.counter(), 0);
    EXPECT_EQ(bar.positions, (std::vector<int>{0, 8}));
    progress.StepTo(0); // the counter goes on from its own count
    EXPECT_EQ(progress.counter(), 1);
}

TEST(TProgressControl, StartAgainResetsTheCounter)
{
    FakeBar bar(100);
    TProgressControl progress(&bar);
    progress.Start(100);
    progress.StepTo(0);
    progress.StepTo(0);
    progress.Start(100);
    EXPECT_EQ(progress.counter(), 0);
}

TEST(TProgressControl, FinishHidesTheBar)
{
    FakeBar bar(100);
    TProgressControl progress(&bar);
    progress.Start(10);
    progress.Finish();
    EXPECT_FALSE(bar.visible);
    EXPECT_TRUE(progress.endTime().isValid());
}

TEST(TProgressControl, WithoutABarItOnlyCounts)
{
    TProgressControl progress;
    progress.Start(10);
    progress.StepTo(0);
    progress.StepTo(5);
    progress.Finish();
    EXPECT_EQ(progress.counter(), 1);
}
