/*
 * Works out where the time text, state icon and seek bar go around the media panel, and whether
 * each shows, from plain numbers. Nothing is drawn here, so the callers place the widgets from the
 * returned placement.
 */
#include "audio/MediaPanelLayout.h"

namespace lumora {

int MediaHintIcon(uint8_t playState)
{
    // Maps play state 2 (stopped) to icon 3, the same as no file.
    return playState == 0 ? 0 : playState == 1 ? 1 : 3;
}

int MediaPanelTop(bool pageView, int progressBarTop, int panelHeight)
{
    return pageView ? progressBarTop : progressBarTop - panelHeight - 2;
}

TMediaPanelPlacement LayoutMediaPanel(const TMediaPanelInput &input)
{
    TMediaPanelPlacement placement;
    placement.HintIcon = MediaHintIcon(input.PlayState);
    // With no file, or stopped on the start screen, the defaults are kept: nothing visible and
    // icon 3.
    if (input.PlayState == 3 || (input.PlayState == 2 && !input.PageView))
        return placement;

    const QRect &panel = input.Panel;
    const QSize &label = input.TimeLabel;
    const bool besidePanel = input.DecoFrame && input.PageView;
    // Worked example: screen 800, label 100×20, panel top 500 and height 40 give centredX 350 and
    // onPanelY 510.
    const int centredX = (input.ScreenWidth - label.width()) / 2;
    const int onPanelY = panel.top() + (panel.height() - label.height()) / 2;
    if (besidePanel) {
        placement.TimeLabel.setY(onPanelY);
        placement.TimeLabel.setX(input.PanelShown ? panel.left() + panel.width() + 4 : centredX);
    } else {
        placement.TimeLabel.setX(centredX);
        // With the panel shown, the label sits 12 pixels above it; in the example that is y 500 −
        // 12 − 20 = 468.
        placement.TimeLabel.setY(input.PanelShown ? panel.top() - 12 - label.height() : onPanelY);
    }
    placement.TimeLabelVisible = true;

    // The hint sits 6 pixels left of the label, centred on it plus one pixel; in the example that
    // is (327, 470).
    placement.Hint = QPoint(placement.TimeLabel.x() - 6 - input.Hint.width(),
                           placement.TimeLabel.y() + (label.height() - input.Hint.height()) / 2 + 1);
    placement.HintVisible = !input.PanelShown;

    if (besidePanel)
        placement.SeekBar = QPoint(placement.TimeLabel.x() + input.TimeTextWidth + 4,
                                   placement.TimeLabel.y() + (label.height() - input.SeekBar.height()) / 2);
    else
        placement.SeekBar = QPoint((input.ScreenWidth - input.SeekBar.width()) / 2,
                                   placement.Hint.y() - 8 - input.SeekBar.height());
    return placement;
}

} // namespace lumora
