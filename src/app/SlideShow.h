#pragma once
// TSlideFrm, the main window: a borderless window over the whole screen that
// shows either the start screen (the logo and the Hijri date) or one page of
// the current sura, with the command menu, the keyboard, the mouse wheel and
// the mouse on the page, and the two hover pads in the top-right (screen
// saver) and bottom-right (clock hint) corners.
//
// A view over its TViewer (Viewer.h), which holds the state and the logic of
// the commands: the window asks the user what a command needs (the Open Sura,
// number input and hizb dialogs, the save dialog), calls the viewer and shows
// what the viewer signals. The other windows (comments, predication, audio)
// connect to the viewer's signals and to the requests below.
//
// Ownership: the window owns its viewer, its controls, timers and menu. The
// long-lived dialogs (Open Sura, hizb, number input) belong to the process
// entry and are handed in with SetDialogs; they must outlive the window.
//
// Every command runs inside RunCommand: an error it meets is shown in one
// message box, in the user's language, naming the command by its menu caption
// and saying what went wrong (which names the file), and the program goes on.
// Nothing escapes to the event loop. A command the viewer refuses while an
// operation is under way (Save As writing the pages, a sura being opened)
// beeps; one that asks the user first is refused before it asks. Save As shows
// its progress in a window with Cancel, the main window staying usable meanwhile.

#include "app/KeyMap.h"
#include "app/PagePrint.h"
#include "app/Viewer.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QProgressBar;
class QProgressDialog;

namespace lumora {

class TCornerPads;
class TInputDlg;
class TScreenSaverInhibitor;
class TSelectDlg;
class TSouraOpenDlg;
class THintFrm;
class TViewerMenu;

class TSlideFrm : public QWidget {
    Q_OBJECT
public:
    // A set-up without a screen size takes the window's screen.
    explicit TSlideFrm(TViewerSetUp setUp = ProgramSetUp(), QWidget *parent = nullptr);
    ~TSlideFrm() override;

    // The dialogs created after the main window; not owned.
    void SetDialogs(TSouraOpenDlg *souraOpen, TSelectDlg *select, TInputDlg *input);

    TViewer &Viewer() { return *m_viewer; }
    TViewerMenu &Menu() { return *m_menu; }
    // The picture shown by MainViewer (the composed screen, or none).
    const QImage &ShownScreen() const { return m_shown; }
    // The word window, made with the main window (SlideShowReference.cpp).
    THintFrm &WordWindow() { return *m_hintFrm; }

    // Runs body; when it throws, `failure` is shown in a message box with what
    // went wrong in place of its lowest place marker ("%1" for a text of one).
    // Returns false when it failed.
    bool RunReporting(const QString &failure, const std::function<void()> &body);
    // RunReporting with "<caption> failed:\n<what went wrong>" in the user's
    // language; with no caption, what went wrong alone.
    bool RunCommand(const QString &caption, const std::function<void()> &body);
    void RunScreenSaver();

    // The logo picture, drawn (hover: while the mouse is over it).
    static QPixmap LogoPicture(bool hover);

signals:
    // Requests for the windows the process entry connects.
    void PredicationWindowRequested();
    void BookmarkListRequested();
    void PlayRequested();
    void AudioConfigRequested();
    void MuteRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class ViewerWidget;
    class BarAdapter;

    void createControls();
    void connectViewer();
    void runCommand(const KeyCommand &command);
    // runCommand inside RunCommand, under the caption of the command's item.
    void run(const KeyCommand &command);
    // The commands that ask the user first.
    void open();
    void goToPage();
    void goToVerse();
    void goToHizb();
    void goToMushafPage();
    void saveAs();
    // Printing (SlideShowPrint.cpp): the print dialog, then the job on the
    // thread pool; the preview of the sura's pages.
    void print();
    void printPreview();
    void endPrint(const QString &error);
    void properties();
    void about();
    void escape();
    void readingPredication();
    // Beeps and returns true while the viewer has an operation under way.
    bool refusedWhileBusy();
    bool openingRefused();
    // A progress window with a Cancel button, shown at once.
    QProgressDialog *makeJobProgress(const QString &name, const QAction *command);
    // "<command> failed:" and the error, in a message box.
    void showCommandFailure(const QAction *command, const QString &error);
    void showExportProgress(int pagesDone, int pageCount);
    void endExport(const QString &error);
    // The reference windows (SlideShowReference.cpp): the word window made
    // and tied to the viewer, the legend and the pause signs shown.
    void createWordWindow();
    void showWordWindow(const THit &hit, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void legend();
    void tuning();
    void showCentredMenu();
    void commentOnWord(QPointF at);
    void showStartupProblems();
    void applyLanguage(int language);
    void updateHijriDate();
    void placeControls();

    std::unique_ptr<TViewer> m_viewer;
    TViewerMenu *m_menu = nullptr;
    QImage m_shown;

    // Controls, under the designer's names as object names.
    QWidget *m_mainViewer = nullptr;
    QLabel *m_logo = nullptr;
    QPointF m_menuPoint; // where the menu was last opened, for its word commands
    QLabel *m_hijriDateLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QProgressDialog *m_exportProgress = nullptr; // while Save As writes the pages
    std::unique_ptr<TPrintJob> m_printJob;       // the pages being printed
    QProgressDialog *m_printProgress = nullptr;  // while they are
    TCornerPads *m_pads = nullptr;
    std::unique_ptr<BarAdapter> m_bar;
    TScreenSaverInhibitor *m_inhibitor = nullptr;
    THintFrm *m_hintFrm = nullptr;

    TSouraOpenDlg *m_souraOpen = nullptr;
    TSelectDlg *m_select = nullptr;
    TInputDlg *m_input = nullptr;
    bool m_saverRunning = false;
    int m_startSeconds = 0;
    bool m_shownOnce = false;
};

} // namespace lumora
