#pragma once
// THintWindowTime, the clock hint shown while the mouse rests on the
// bottom-right corner of the screen: two lines, the time of day behind the
// first label and the time since the program was shown behind the second,
// the times lined up after the wider label. It also carries the Hijri date
// text, which it does not draw.
//
// The main window owns one, refreshes it with ShowClockHint each second and on
// mouse moves over the corner, and hides it when the mouse leaves. Nothing here
// throws.

#include "foundation/Clock.h"
#include "controls/HintWindow.h"

#include <QPoint>

namespace lumora {

class THintWindowTime : public THintWindow {
    Q_OBJECT
public:
    // The hint's top-left corner is this far up and left of the mouse.
    static constexpr int CursorOffset = 32;

    explicit THintWindowTime(QWidget *parent = nullptr);

    const ClockHintContent &Content() const { return m_content; }
    void SetContent(const ClockHintContent &content);

    // Takes the content, sizes the hint for its text and shows it with its
    // top-left corner at `screenPoint` − (32, 32).
    void ShowClockHint(const QPoint &screenPoint, const ClockHintContent &content);

    // The window's rectangle at (0, 0) for the present content: the size of its
    // two-line text, and never narrower than the lined-up times need.
    QRect CalcClockRect() const;

    // Where the times start, from the left of the text: the wider label's width.
    int TimeColumn() const;
    // The distance between the two lines: the height of a line of text ("Hg").
    int LineStep() const;

protected:
    void PaintText(QPainter &painter) override;

private:
    ClockHintContent m_content;
};

} // namespace lumora
