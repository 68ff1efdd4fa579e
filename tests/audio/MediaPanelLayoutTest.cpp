// Where the time text, the state icon and the seek bar go around the media
// panel, for each combination that changes the decision.

#include "audio/MediaPanelLayout.h"
#include "audio/TrackBarMath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumora;

namespace {

// A 1920-pixel screen; the panel (123 × 33) centred, its top at 1006.
TMediaPanelInput input(uint8_t state, bool pageView, bool frame, bool shown)
{
    TMediaPanelInput in;
    in.ScreenWidth = 1920;
    in.Panel = QRect(898, 1006, 123, 33);
    in.PanelShown = shown;
    in.PlayState = state;
    in.PageView = pageView;
    in.DecoFrame = frame;
    in.TimeLabel = QSize(60, 13);
    in.TimeTextWidth = 80;
    return in;
}

} // namespace

TEST(LayoutMediaPanel, HiddenWithoutFileOrStoppedOnStartScreen)
{
    for (const auto &in : {input(3, true, true, false), input(3, false, false, true), input(2, false, false, false)}) {
        const TMediaPanelPlacement p = LayoutMediaPanel(in);
        EXPECT_FALSE(p.TimeLabelVisible);
        EXPECT_FALSE(p.HintVisible);
    }
    EXPECT_TRUE(LayoutMediaPanel(input(2, true, false, false)).TimeLabelVisible);
    EXPECT_TRUE(LayoutMediaPanel(input(0, false, false, false)).TimeLabelVisible);
}

TEST(LayoutMediaPanel, PlacesByFrameAndPanel)
{
    const struct {
        const char *what;
        bool pageView, frame, shown;
        QPoint label, hint, seekBar;
        bool hintVisible;
    } rows[] = {
        // Frame and sura: on the panel's line, beside it when it is in.
        {"frame, panel in", true, true, true, {1025, 1016}, {1002, 1015}, {1109, 1014}, false},
        {"frame, panel out", true, true, false, {930, 1016}, {907, 1015}, {1014, 1014}, true},
        // Otherwise centred, above the panel when it is in.
        {"no frame, panel in", true, false, true, {930, 981}, {907, 980}, {817, 955}, false},
        {"no frame, panel out", true, false, false, {930, 1016}, {907, 1015}, {817, 990}, true},
        {"frame but start screen", false, true, false, {930, 1016}, {907, 1015}, {817, 990}, true},
    };
    for (const auto &row : rows) {
        const TMediaPanelPlacement p = LayoutMediaPanel(input(0, row.pageView, row.frame, row.shown));
        EXPECT_TRUE(p.TimeLabelVisible) << row.what;
        EXPECT_EQ(p.TimeLabel, row.label) << row.what;
        EXPECT_EQ(p.Hint, row.hint) << row.what;
        EXPECT_EQ(p.SeekBar, row.seekBar) << row.what;
        EXPECT_EQ(p.HintVisible, row.hintVisible) << row.what;
    }
}

TEST(LayoutMediaPanel, IconFollowsState)
{
    EXPECT_EQ(LayoutMediaPanel(input(0, true, false, false)).HintIcon, 0);
    EXPECT_EQ(LayoutMediaPanel(input(1, true, false, false)).HintIcon, 1);
    EXPECT_EQ(LayoutMediaPanel(input(2, true, false, false)).HintIcon, 3);
}

TEST(MediaPanelTop, AboveTheBarOnStartScreenOnItInPageView)
{
    EXPECT_EQ(MediaPanelTop(false, 1020, 33), 985);
    EXPECT_EQ(MediaPanelTop(true, 1020, 33), 1020);
}

TEST(TrackBar, PositionUnderThumbCentreAndGauge)
{
    // Track at 10, 265 wide; thumb 17 wide.
    EXPECT_EQ(TrackPosition(10 - 8, 17, 10, 265, 600000), int64_t(std::nearbyint(0.5 * 600000 / 265)));
    EXPECT_EQ(TrackPosition(10 + 265 - 9, 17, 10, 265, 600000), 598868); // 264.5 px of 265
    EXPECT_EQ(TrackPosition(0, 17, 10, 0, 600000), 0);
    EXPECT_EQ(GaugeWidth(300000, 600000, 265), 132); // 132.5 rounds to even
    EXPECT_EQ(GaugeWidth(600000, 600000, 265), 265);
    EXPECT_EQ(GaugeWidth(700000, 600000, 265), 265);
    EXPECT_EQ(GaugeWidth(5, 0, 265), 0);
}
