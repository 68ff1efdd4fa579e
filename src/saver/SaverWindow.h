#pragma once
// TSaverFrm, the screen saver window: a borderless, slightly translucent window
// over the whole screen on which a TFlowerSaver draws one petal per tick of
// Timer1. The petals are painted into a picture of the screen that the window
// keeps, so every petal drawn stays until the window closes.
//
// Lifecycle: the main window creates it for one showing and calls Run(), which
// shows it modally and returns when the saver ends; the window deletes itself
// on closing, so the caller must not touch it after Run(). Any key, or a mouse
// movement to a point other than the top-left corner, closes it. After a
// complete flower the next tick comes 2 seconds later; the window keeps
// answering keys and the mouse meanwhile. Owns its drawing and its timer.
// Nothing here throws.

#include "saver/FlowerSaver.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QTimer;

namespace lumora {

class TSaverFrm : public QDialog {
    Q_OBJECT
public:
    static constexpr int TickMs = 200;
    static constexpr int Alpha = 240;   // opacity out of 255
    static const QColor Background;

    // Creates the drawing for the size of the owner's screen (or of `screen`
    // when given) and moves the mouse cursor to the screen's top-left corner.
    // `random` feeds the drawing; none gives a freshly seeded source.
    explicit TSaverFrm(QWidget *owner = nullptr, QSize screen = {}, SaverRandom random = {});
    ~TSaverFrm() override;

    // Hides the mouse cursor over the window, starts the timer and shows the
    // window modally; returns when it has closed (the window is gone by then).
    void Run();

    // One tick: draws the next step of the drawing onto the picture and plans
    // the next tick (TickMs later, or the pause plus TickMs after a flower).
    void Timer1Timer();

    QTimer *Timer1;

    // The picture of the screen with every petal drawn so far.
    const QImage &Canvas() const { return m_canvas; }
    const TBaseSaver &Saver() const { return *m_saver; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void done(int result) override;

private:
    void DrawStep(const TSaverStep &step);

    std::unique_ptr<TBaseSaver> m_saver;
    QImage m_canvas;
    bool m_running = false;  // between Run() and closing
};

} // namespace lumora
