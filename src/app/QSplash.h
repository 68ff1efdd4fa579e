#pragma once
// TSplashFrm, the splash window shown while the long-lived windows are
// created: a drawn picture with the product name, a message line and a progress
// bar of nine steps below it. Each creation handler calls SplashStep with its
// message; once the splash window is closed SplashStep does nothing.
//
// The process entry creates it, closes it after the last window is created
// and forgets it (it deletes itself on closing). Nothing here throws.

#include <QSplashScreen>
#include <QString>

namespace lumora {

class TSplashFrm : public QSplashScreen {
    Q_OBJECT
public:
    static constexpr int PictureWidth = 493;
    static constexpr int PictureHeight = 336;
    static constexpr int StepCount = 9;

    TSplashFrm();
    ~TSplashFrm() override;

    // Lets pending events run, shows the window, advances the bar and shows the text.
    void Step(const QString &text);

    // The splash picture, drawn.
    static QPixmap Picture();

protected:
    void drawContents(QPainter *painter) override;

private:
    int m_position = 0;
    QString m_message;
};

// The splash window while it is up, or none.
TSplashFrm *SplashFrm();

// A step of the splash window if it is up; nothing otherwise.
void SplashStep(const QString &text);

} // namespace lumora
