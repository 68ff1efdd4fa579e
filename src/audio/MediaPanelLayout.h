#pragma once
// Where the time text, the state icon and the seek bar go around the media
// panel, and whether they show: a pure function of the screen, the panel and
// the playback state, so that the decisions are tested without widgets.
//
// With the page frame drawn and a sura shown, the time sits beside the panel
// on its line (the frame leaves no room above it); otherwise it is centred on
// the screen, above the panel when the panel is in.
//
// Nothing here throws.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace lumora {

struct TMediaPanelInput {
    int ScreenWidth = 0;
    QRect Panel;             // the panel's place, in or out of view
    bool PanelShown = false;
    uint8_t PlayState = 2;
    bool PageView = false;   // a sura is shown
    bool DecoFrame = false;  // the page decoration frame option
    QSize TimeLabel;         // the size of the time text
    int TimeTextWidth = 0;   // the width of "duration / duration"
    QSize Hint{17, 17};
    QSize SeekBar{285, 17};
};

struct TMediaPanelPlacement {
    bool TimeLabelVisible = false;
    bool HintVisible = false;
    QPoint TimeLabel;
    QPoint Hint;
    QPoint SeekBar;
    int HintIcon = 3; // 0 playing, 1 paused, 3 stopped
};

TMediaPanelPlacement LayoutMediaPanel(const TMediaPanelInput &input);

// The state icon of a play state: 0 playing, 1 paused, 3 otherwise.
int MediaHintIcon(uint8_t playState);

// The panel's top in view: 2 pixels above the progress bar on the start screen,
// at the bar's top in the page view.
int MediaPanelTop(bool pageView, int progressBarTop, int panelHeight);

} // namespace lumora
