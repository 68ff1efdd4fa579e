#pragma once
// TReadersTreeFrm, the predication window: a borderless window over the whole
// screen holding one paths control (legend bar at the top, graph below) and,
// at the bottom, a bar of rotating hints about the science of readings. It is
// created at start-up and loads the predication data of the stored reading at
// once; the main window shows it modally (F12) and passes on the language and
// every reading the user opens. The process entry calls LoadStartReading
// right after creating it, with the reading the main window starts in. Esc closes it (it only hides), Home shows the
// root of the tree, a click on the hint bar shows the next hint.
//
// Ownership: the window owns its paths control and bar. Closing hides it; it
// lives until the process ends. A load error at creation is handed back to
// the process entry, which shows it over the main window with the other
// start-up problems; the window exists all the same.

#include <QDialog>

class QLabel;

namespace lumora {

class TLabelAr;
class TPathTreeCtrl;

class TReadersTreeFrm : public QDialog {
    Q_OBJECT
public:
    static constexpr int HintBarHeight = 82;

    explicit TReadersTreeFrm(QWidget *parent = nullptr);

    // The start-up load: a reading and way (the ones the main window starts
    // in) from the data folder of `programFolder` (the program's folder unless
    // given), then the first hint. Returns what went wrong, naming the entry,
    // or nothing; no window is shown over the splash. The window goes on with
    // what the load replaced before it.
    QString LoadStartReading(int reading, int way, const QString &programFolder = QString());

    TPathTreeCtrl *PathTreeCtrl() const { return PathTreeCtrl1; }
    TLabelAr *HintLabel() const { return m_hintLabel; }
    QLabel *StatusLabel() const { return m_statusLabel; }

    // The language of the window's texts (0 English, 1 French, 2 Arabic).
    void SetLanguage(int language);
    // Loads the reading of a sura just opened unless it is the one held;
    // told at every Open, so that a reading whose load failed is tried again.
    void SelectReading(int reading, int way);
    // Shows the window maximised and waits until it closes.
    int ShowModal();
    // Shows the next hint in the hint bar.
    void ShowNextHint();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createHintBar();
    void reportError(const QString &what, const std::exception &error);

    TPathTreeCtrl *PathTreeCtrl1 = nullptr;
    QWidget *m_hintBar = nullptr;
    QWidget *m_hintImage = nullptr;
    QWidget *m_shape2 = nullptr;
    TLabelAr *m_hintLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
};

} // namespace lumora
