#pragma once
// TCornerPads, the two hover pads in the corners of the main window. Resting
// the mouse on the bottom-right pad (TimePad) shows the clock hint beside the
// cursor, refreshed every second (Timer1) until the cursor is off the pad;
// resting on the top-right pad (SaverPad) for two seconds (Timer2) asks for
// the screen saver.
//
// Owned by the main window, which places the pads and hands in what the hint
// shows. Nothing here throws.

#include "foundation/Clock.h"

#include <QObject>
#include <QSize>

#include <functional>

class QLabel;
class QTimer;
class QWidget;

namespace lumora {

class THintWindowTime;

class TCornerPads : public QObject {
    Q_OBJECT
public:
    // content: what the clock hint shows at the moment it is asked.
    TCornerPads(QWidget *window, std::function<ClockHintContent()> content);

    // Puts the pads in the corners of an area of that size, above the window's other controls.
    void Place(QSize area);
    void HideHint();

signals:
    void ScreenSaverWanted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clockPadEvent(QEvent *event);
    void clockTick();
    bool cursorOnClockPad() const;

    std::function<ClockHintContent()> m_content;
    QLabel *m_timePad;
    QLabel *m_saverPad;
    QTimer *m_clockTimer;
    QTimer *m_saverTimer;
    THintWindowTime *m_clockHint;
};

} // namespace lumora
