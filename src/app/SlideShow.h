#pragma once
// TSlideFrm, the main window: a borderless window over the whole screen that
// shows either the start screen (the logo and the Hijri date) or one page of
// the current sura, with the command menu PopupMenu1, the keyboard, the mouse
// wheel and the mouse on the page, and the two hover pads in the top-right
// (screen saver) and bottom-right (clock hint) corners.
//
// Ownership: the window owns the open way archive, the layout records, the
// page view (book, page, screen image), its controls, timers and menus. The
// long-lived dialogs (Open Sura, hizb, number input) belong to the process
// entry and are handed in with SetDialogs; they must outlive the window.
//
// Every command runs inside RunCommand: an error it meets is shown in a message
// box naming the command, and the program goes on. Nothing escapes to the event
// loop. The layout logic (keys, recent list, start-up check, page arithmetic)
// lives in KeyMap, RecentList, StartupCheck and Navigation.

#include "app/KeyMap.h"
#include "render/PageView.h"
#include "app/RecentList.h"
#include "app/Settings.h"
#include "foundation/Progress.h"
#include "catalogue/ReadingSelection.h"
#include "document/Archive.h"
#include "document/HitTest.h"
#include "document/LayoutFile.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;

namespace lumora {

class THintWindowTime;
class TInputDlg;
class TScreenSaverInhibitor;
class TSelectDlg;
class TSouraOpenDlg;

class TSlideFrm : public QWidget {
    Q_OBJECT
public:
    explicit TSlideFrm(QWidget *parent = nullptr);
    ~TSlideFrm() override;

    // The dialogs created after the main window; not owned.
    void SetDialogs(TSouraOpenDlg *souraOpen, TSelectDlg *select, TInputDlg *input);

    // 0 start screen, 1 page view.
    void SetViewMode(int mode);
    // Enables or disables the commands that need a page.
    void EnablePageCommands(bool enabled);
    void RunScreenSaver();

    // Commands.
    void Open();
    void ReopenRecentSura(int index);
    void ShowFirstPage();
    void ShowLastPage();
    void ShowNextPage();
    void ShowPriorPage();
    void ShowPageNumber(int n);
    void ShowVerse(int verse, bool preferNext);
    void GoToPage();
    void GoToVerse();
    void GoToHizb();
    void GoToBookmark(uint32_t locationKey, uint32_t wordKey);
    void SaveAs();
    void Properties();
    void About();
    void Help();
    void ReadingPredication();
    void Comments();
    void SelectTheme(int index);
    void ToggleSetting(int tag);
    void ApplyLanguage(int language);
    void SetMenuCaptions(int language);
    void ShowCentredMenu();
    // Carries out a command of the key table.
    void RunKeyCommand(const KeyCommand &command);

    // Runs body; an error is reported in a message box naming `what`.
    // Returns false when it failed.
    bool RunCommand(const QString &what, const std::function<void()> &body);

    // Seams for the windows that come later: the help message window (left
    // click, or Ctrl + left click when it is unpinned), the comment editor
    // (Alt + left click), the predication window, the bookmark list and the
    // audio player. Empty: nothing happens.
    std::function<void(const THit &hit, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)> WordClicked;
    std::function<void()> ShowPredicationWindow;
    std::function<void()> ShowBookmarkList;
    std::function<void()> StopPlayback;

    // State, under the names the rest of the program knows it by.
    bool PageShownThisRun = false;
    bool SaverRunning = false;
    bool PageView = false;
    int StartSeconds = 0;
    int Language = 0;
    uint32_t SettingsBits = 15;
    QByteArray HijriDateText;
    uint32_t Theme = 0;
    TRecitInfo Selection;
    int StartupFlags = 0;
    int LastHizb = 1;
    int RestorePageIndex = 0;
    uint8_t NavigationMode = 2;
    TMediaData Media;
    QString OpenArchiveName;

    TArchive Archive;
    LayoutState Layouts;
    std::unique_ptr<TPageView> View;
    TRecentList Recent;

    int CurrentSura() const { return Layouts.Layout.SuraNumber; }
    int PageIndex() const;
    int PageCount() const;

    // Controls.
    QWidget *MainViewer;
    QLabel *Image1;
    QLabel *HijriDateLabel;
    QLabel *TimePad;
    QLabel *SaverPad;
    QProgressBar *ProgressBar1;
    QTimer *Timer1;
    QTimer *Timer2;
    THintWindowTime *ClockHint;
    TProgressControl Progress;

    // Menu.
    QMenu *PopupMenu1;
    QAction *Open1, *SaveAs1, *ISNAD1, *Properties1, *Language1, *Settings1, *Themes1, *Tuning1, *Legend1;
    QAction *First1, *Last1, *Next1, *Previous1, *GotoAya1, *GotoPage1, *GotoHizb1, *Comments1, *SoundPlayer;
    QAction *PlayAudio1, *StopAudio1, *ConfigAudio1, *Help1, *About1, *Exit1;
    QAction *Arabic1, *English1, *Francais1;
    QMenu *Reopen1;
    QMenu *LanguageMenu, *SettingsMenu, *ThemesMenu, *SoundMenu;
    QList<QAction *> SettingItems; // in menu order, tag in data()
    QList<QAction *> ThemeItems;   // tag = position

    // The picture shown by MainViewer (the composed screen, or none).
    const QImage &ShownScreen() const { return m_shown; }

    // The logo picture, drawn (hover: while the mouse is over it).
    static QPixmap LogoPicture(bool hover);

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

    void FormCreate();
    void CreateMenu();
    void FillReopenMenu();
    void AddRecentSura(int sura, int page);
    void OpenSuraNumber(int sura, int restorePageIndex);
    void ShowSelectedPage();
    void RedrawShownPage();
    void SettingItemChanged(QAction *item);
    void ChangeTheme(int theme);
    bool PadUnderCursor(const QWidget *pad) const;
    void ShowClockHintAt(const QPoint &screenPoint);
    void PlaceControls();
    void UpdateHijriDate();
    bool HasPages() const;

    QImage m_shown;
    std::unique_ptr<BarAdapter> m_bar;
    TScreenSaverInhibitor *m_inhibitor = nullptr;
    TSouraOpenDlg *m_souraOpen = nullptr;
    TSelectDlg *m_select = nullptr;
    TInputDlg *m_input = nullptr;
    bool m_shownOnce = false;
};

} // namespace lumora
