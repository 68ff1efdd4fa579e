#pragma once
// TViewer: the state of the main window and the logic of its commands, apart
// from any widget. It holds the page session (the open way archive, the layout
// records, the book and the page shown), the reading selection, the recent
// list, the language, theme and display options, and the
// view mode. The main window (SlideShow.h) asks the user what a command needs
// (a sura, a page number, a hizb), calls the command here and shows what the
// signals tell it; the other windows connect to the same signals.
//
// Lifecycle: the main window makes one at its creation, which runs the
// start-up sequence (PageSession.h) with the stored settings; Close stores the
// reading position and the settings. A QObject for its signals; it needs the
// application object (Qt Core) and Qt Gui for the screen image, no widget.
//
// Errors: commands throw lumora::Error (archive, page file, drawing). Opening
// a sura is all or nothing: when it fails, the sura, the page, the archive,
// the selection and the recent list stay as they were. A drawing that fails
// leaves the sura opened, in the page view with the page commands on, and the
// previous screen on view.
//
// One operation at a time (OperationState.h): while a sura is opened, a page
// drawn or the pages exported, the commands that would change the open book,
// the way or the page are refused (CommandRefused), never run inside it. The
// export runs on the thread pool from its own copy of the pages.

#include "app/OperationState.h"
#include "app/RecentList.h"
#include "app/Settings.h"
#include "catalogue/ReadingSelection.h"
#include "document/HitTest.h"
#include "foundation/Progress.h"
#include "reference/Idioms.h"
#include "render/PageSession.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace lumora {

class TPageExport;

// Pages of the open sura recorded for a job that runs apart from the viewer
// (printing and its preview), and the operation it is: the viewer refuses the
// commands that would change the open book until the job drops it.
struct TPageJob {
    std::vector<TPageScreen> Pages;
    int FirstPageNumber = 1;
    TOperationGuard Operation;
};

// Where the viewer finds what it reads, and the screen it composes for.
struct TViewerSetUp {
    QString DataFolder;   // with its trailing "/"
    QString FontsFolder;  // the program's font files
    QString SettingsFile; // the settings store
    QSize ScreenPixels;   // device pixels
    qreal DevicePixelRatio = 1.0;
    int ScreenDpiX = CanvasDpi;
};

// The folders beside the program and the user's settings store; the screen is
// left for the window to fill in.
TViewerSetUp ProgramSetUp();

// The four page turns of the menu and the keys.
enum class PageTurn { First, Last, Next, Prior };

class TViewer : public QObject {
    Q_OBJECT
public:
    explicit TViewer(const TViewerSetUp &setUp, QObject *parent = nullptr);
    ~TViewer() override;

    // What went wrong during the start (an archive that could not be opened),
    // to be shown once the window is up; empty afterwards.
    QStringList TakeStartupProblems();
    // A problem of a window made at start, shown with the viewer's own.
    void AddStartupProblem(const QString &problem);

    // --- State -----------------------------------------------------------
    bool PageView() const { return m_pageView; }
    bool PageShownThisRun() const { return m_pageShownThisRun; }
    bool PageCommandsEnabled() const { return m_pageCommandsEnabled; }
    int Language() const { return m_language; }
    uint32_t Theme() const { return m_theme; }
    uint32_t SettingsBits() const { return m_settingsBits; }
    const TRecitInfo &Selection() const { return m_selection; }
    int StartupFlags() const { return m_startupFlags; }
    int LastHizb() const { return m_lastHizb; }
    int RestorePageIndex() const { return m_restorePageIndex; }
    const TMediaData &Media() const { return m_media; }
    const QByteArray &HijriDateText() const { return m_hijriDateText; }
    const TRecentList &Recent() const { return m_recent; }
    // Whether the menu item of the display option with that tag is checked.
    bool OptionChecked(int tag) const;

    int CurrentSura() const { return m_session.Layouts.Layout.SuraNumber; }
    int PageIndex() const { return m_session.View.Sura.PageIndex; }
    int PageCount() const;
    bool HasPages() const { return PageCount() > 0; }
    bool PageBusy() const { return m_session.View.PageBusy; }
    // The operation under way; while there is one, the commands that would
    // change the open book, the way or the page are refused.
    Operation OperationUnderWay() const { return m_operations.Current(); }
    bool Busy() const { return m_operations.Busy(); }
    const TOpenedSura &Sura() const { return m_session.View.Sura; }
    const TPageSession &Session() const { return m_session; }
    const TPageView &View() const { return m_session.View; }
    // The word of the hit as the page shown draws it (its marks and colours),
    // textPixels high, on a card of colour `card`; null without a page.
    QImage WordPicture(const THit &hit, const QColor &card, int textPixels, QSize room);
    TProgressControl &Progress() { return m_progress; }
    // Whether the data folder holds the archive of the way.
    bool WayInstalled(int way) const { return m_session.WayInstalled(way); }
    // The idioms glossary of the open way's archive, loaded at the start and
    // whenever the way changes; null when the archive or its glossary is missing.
    const TIdiomsDocument *Idioms() const { return m_idioms.get(); }

    // --- Commands --------------------------------------------------------
    // Opens sura `sura` in the chosen selection (after the Open Sura dialog):
    // the same sura in another reading keeps its page. The position left goes
    // on top of the recent list.
    void Open(int sura, const TRecitInfo &chosen);
    // Reopens the recent entry at index; the position left takes its place on top.
    void ReopenRecent(int index);

    // Ignored while a page is being drawn or without pages.
    void TurnPage(PageTurn turn);
    // The wheel: the next page for a step down, the prior one for a step up,
    // never past either end; only in the page view.
    void WheelTurn(int delta);
    // Page n (from 1); a number outside the sura shows the first page.
    void ShowPageNumber(int n);
    // The page of verse v (from 1), drawn with the verse highlighted.
    void ShowVerse(int verse, bool preferNext);

    // The number Go to Verse starts with: the first verse of the page shown.
    int FirstVerseOfShownPage() const;
    // The verses of the open sura as its reading counts them, the last one
    // Go to Verse takes; 0 without pages.
    int VerseCount() const;
    // The verse-count school Go to Hizb lists its hizbs for.
    int HizbSchool() const;
    void GoToPage(int page);
    void GoToVerse(int verse);
    // Hizb 1..60 (another number counts as 1), opening its sura when needed.
    void GoToHizb(int hizb);
    // The printed Mushaf page of the page shown; 1 without one.
    int ShownMushafPage() const;
    // Printed page 1..604 in the open transmission: the open sura's page
    // when the printed page is one of its own, otherwise the sura that starts
    // on it (or, when none does, the first sura on it) is opened at that page.
    // Throws lumora::Error when no sura of the way stands on it.
    void GoToMushafPage(int printedPage);
    // The page of the word at a location key, with that word (and only that
    // one: the same text elsewhere is another word) boxed.
    void GoToBookmark(uint32_t locationKey);
    // The location keys of the words that carry comments: marked on every
    // page like a bookmark; the page shown is drawn again.
    void SetCommentedWords(std::unordered_set<uint32_t> refs);

    void SelectTheme(int index);
    void SetOption(int tag, bool on);
    void ToggleSetting(int tag);
    void SetLanguage(int language);

    // Stops the recitation (the media stop key).
    void StopPlayback() { emit StopPlaybackRequested(); }
    // Starts loading a recording as the operation under way, until the guard
    // ends: the commands that would change the book wait for it. Refused
    // (CommandRefused) while another operation is under way.
    std::optional<TOperationGuard> BeginAudioLoad() { return beginCommand(Operation::AudioLoad); }
    // The audio settings in force, stored at once (the Config command); a
    // store that cannot be written is reported through Message.
    void SetMedia(const TMediaData &media);
    // Esc in the page view: back to the start screen, page commands off.
    void ShowStartScreen();
    // A mouse press at a screen position (the logical pixels of the mouse):
    // the word of the open sura under a left press, unless it is a verse end,
    // is signalled, and Alt+left press asks for the comment editor on it too;
    // a word of a neighbouring sura drawn on the same printed page opens that
    // sura at that page, as Open does.
    void PressAt(QPointF screen, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    // Asks for the comment editor on the word at a screen position; false
    // when no word (a verse end is none) lies there.
    bool RequestCommentAt(QPointF screen);

    // Starts saving every page of the sura as pictures or as a PDF document
    // titled with the sura and the transmission (PageExport.h): the
    // pages are recorded here, then written on the thread pool while the
    // viewer goes on; ExportProgressed and ExportFinished follow. The export
    // is the operation under way until it finishes.
    void SaveAllPages(const QString &fileName);
    // The pages of the export not yet begun are not written; ExportFinished follows.
    void CancelExport();

    // Records pages first..last (from 1, lowered to the sura's pages) for a
    // print job. Nothing without pages, or while another operation is under
    // way (CommandRefused is signalled).
    std::optional<TPageJob> BeginPrintJob(int first, int last);

    // Stores the reading position (when a page was shown in this run), the
    // recent list and the view settings, then signals Closing. A store that
    // cannot be written is reported through Message first.
    void Close();

signals:
    void PageShown(const QImage &screen);
    void ViewModeChanged(bool pageView);
    void PageCommandsChanged(bool enabled);
    void RecentChanged();
    void SuraOpened(int sura);
    // A sura was opened in this reading: after every open, whether the
    // reading changed or not, so that a window whose load of the reading
    // failed before can load it now.
    void ReadingOpened(const lumora::TRecitInfo &selection);
    void WordClicked(const lumora::THit &hit, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void CommentRequested(const lumora::THit &hit);
    void LanguageChanged(int language);
    void ThemeChanged(int theme);
    void OptionsChanged();
    // A message for the user, in the interface language (a decoration picture
    // that cannot be read, settings that could not be saved).
    void Message(const QString &text);
    // Opening a sura stops the recitation.
    void StopPlaybackRequested();
    // A command came while another operation was under way, and did nothing.
    void CommandRefused();
    void ExportProgressed(int pagesDone, int pageCount);
    // The files written in page order, and the first write error (empty when none).
    void ExportFinished(const QStringList &written, const QString &error);
    void Closing();

private:
    void start(const TViewerSetUp &setUp);
    void setViewMode(bool pageView);
    void enablePageCommands(bool enabled);
    // Starts a command of that operation; signals CommandRefused and gives
    // nothing while another operation is under way.
    std::optional<TOperationGuard> beginCommand(Operation operation);
    // Opens the way's archive and the sura, all or nothing. Refused (Error
    // with the start-up warning) while the start-up check refuses Open: every
    // command that opens a sura obeys it.
    void openSura(int way, int sura, int restorePageIndex);
    // Open's steps at the page chosen by the caller, the page then drawn.
    void openAt(int sura, const TRecitInfo &chosen, int pageIndex);
    // How every command that opens a sura ends: the sura opened in the way of
    // `chosen` at page pageIndex (all or nothing), then the command's own
    // steps (the recent list, the selection), the page view, the page
    // commands and SuraOpened. The caller then draws the page it shows, so a
    // drawing that fails leaves all but the picture done.
    void openAtPage(int sura, const TRecitInfo &chosen, int pageIndex, const std::function<void()> &steps);
    void showPageNumber(int n);
    void showVerse(int verse, bool preferNext);
    void endExport();
    void drawShownPage();
    void redrawShownPage();
    void addRecentPosition(int sura, int pageIndex, int *follow = nullptr);
    void updateHijriDate();
    // The word at a screen position of the page on view; none over a verse end.
    std::optional<THit> wordAt(QPointF screen) const;
    // Loads the glossary of the open way when it is not the one loaded; a
    // failure is reported through `report` and leaves no glossary.
    void loadIdioms(const std::function<void(const QString &)> &report);

    TPageSession m_session;
    TOperationState m_operations;
    TProgressControl m_progress;
    QString m_settingsFile;
    QStringList m_startupProblems;

    bool m_pageShownThisRun = false;
    bool m_pageView = false;
    bool m_pageCommandsEnabled = false;
    uint32_t m_storedPosition = 0; // tag of the stored reading position, 0 when none
    int m_language = 0;
    uint32_t m_settingsBits = DefaultSettingsBits;
    uint32_t m_theme = 0;
    std::array<bool, DisplayOptionCount> m_optionChecks{};
    QByteArray m_hijriDateText;
    TRecitInfo m_selection;
    int m_startupFlags = 0;
    int m_lastHizb = 1;
    int m_restorePageIndex = 0;
    TMediaData m_media;
    TRecentList m_recent;
    std::unordered_set<uint32_t> m_commentedRefs;
    std::unique_ptr<TIdiomsDocument> m_idioms;
    int m_idiomsWay = 0; // way whose glossary is loaded
    std::unique_ptr<TPageExport> m_export;             // the export under way
    std::optional<TOperationGuard> m_exportOperation;  // held until it finishes
};

} // namespace lumora
