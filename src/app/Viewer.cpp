/*
 * Runs the viewer's commands over one page session. The constructor reads the stored position and
 * view settings, starts the session, picks the selection in force, rebuilds the recent list from
 * the settings store and loads the glossary, collecting every problem for the window. Each command
 * that changes the book or the page first takes a guard from beginCommand, which signals
 * CommandRefused while another operation holds one. Commands that open a sura go through openAt or
 * openAtPage to openSura, then do their own recent-list and selection steps and draw the page
 * last. Close writes the position, the recent entries and the view settings back and reports the
 * first write that failed.
 */
#include "app/Viewer.h"

#include "app/DisplayOptions.h"
#include "app/Navigation.h"
#include "app/StartupCheck.h"
#include "app/Themes.h"
#include "catalogue/SuraListModel.h"
#include "document/Book.h"
#include "document/DataFolder.h"
#include "document/NeighbourPages.h"
#include "document/WordPicture.h"
#include "foundation/Error.h"
#include "foundation/HijriDate.h"
#include "foundation/StringTable.h"
#include "render/PageExport.h"
#include "render/PdfDocument.h"

#include <QDate>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace lumora {

namespace {

// Messages with what went wrong (naming the file) in place of "%1".
constexpr int SettingsNotSavedText = 5211; // "The settings could not be saved:\n%1"
constexpr int ArchiveFailedText = 5213;    // "Opening the data archive failed:\n%1"
constexpr int GlossaryFailedText = 5214;   // "Reading the idioms glossary failed:\n%1"

} // namespace

// ScreenPixels, DevicePixelRatio and ScreenDpiX keep their member defaults (empty size, 1.0,
// CanvasDpi).
TViewerSetUp ProgramSetUp()
{
    TViewerSetUp setUp;
    setUp.DataFolder = DataFolder();
    setUp.FontsFolder = ProgramFontsFolder();
    setUp.SettingsFile = SettingsStore::defaultFilePath();
    return setUp;
}

TViewer::TViewer(const TViewerSetUp &setUp, QObject *parent) : QObject(parent), m_settingsFile(setUp.SettingsFile)
{
    TPageView &view = m_session.View;
    // Display is hooked before start runs, so any screen the view shows from then on reaches the
    // window as PageShown.
    view.Display = [this](const QImage &screen) { emit PageShown(screen); };
    start(setUp);
}

TViewer::~TViewer() = default;

void TViewer::start(const TViewerSetUp &setUp)
{
    // A settings file problem is only collected; start goes on with whatever the store yields.
    if (const QString problem = SettingsFileProblem(m_settingsFile); !problem.isEmpty())
        m_startupProblems.append(problem);
    TRegData position;
    ReadRecentPosition(position, m_settingsFile);
    m_media = position.media;
    // Read values are not used directly: language and theme pass through LanguageOrDefault and
    // ThemeOrDefault first.
    int32_t language = 0, theme = 0, bits = int32_t(DefaultSettingsBits);
    ReadViewSettings(language, theme, bits, m_settingsFile);
    m_language = LanguageOrDefault(language);
    m_theme = uint32_t(ThemeOrDefault(theme));
    m_settingsBits = uint32_t(bits);
    m_optionChecks = InitialOptionChecks(m_settingsBits);

    TSessionStart start;
    start.DataFolder = setUp.DataFolder;
    start.FontsFolder = setUp.FontsFolder;
    start.Password = ArchivePassword(m_settingsFile);
    start.Way = position.way;
    start.FallbackWay = DefaultWay;
    start.NeedsDefaultArchive = true;
    start.Theme = int(m_theme);
    start.SettingsBits = m_settingsBits;
    start.ScreenPixels = setUp.ScreenPixels;
    start.DevicePixelRatio = setUp.DevicePixelRatio;
    start.ScreenDpiX = setUp.ScreenDpiX;
    // The same reporter serves the session's callback and the catch below, so both kinds of start
    // failure read as archive failures; when StartPageSession throws, m_startupFlags keeps its 0.
    const auto report = [this](const QString &message) {
        m_startupProblems.append(LoadText(TextId(ArchiveFailedText, m_language)).arg(message));
    };
    start.Report = report;
    try {
        m_startupFlags = StartPageSession(m_session, start);
    } catch (const Error &error) {
        report(error.message());
    }
    // Later messages of the view go to the window.
    m_session.View.ReportMessage = [this](const QString &message) { emit Message(message); };

    // The reading in force is the stored one, unless its way could not be
    // opened and the default way stands in for it.
    const bool storedWayOpen = m_session.OpenWay() == 0 || m_session.OpenWay() == position.way;
    // Example: stored way 3 with the session on way 3, or with no archive open (0), keeps the
    // stored reading; the session on the fallback way 1 puts the defaults in force instead.
    m_selection = storedWayOpen ? StoredRecitInfo(position.reading, position.recitation, position.way)
                                : StoredRecitInfo(DefaultReading, DefaultRecitation, DefaultWay);

    // The stored position tops the Reopen list; a first run has none.
    m_recent.Clear();
    const QList<uint32_t> others = ReadRecentEntries(m_settingsFile);
    // Add puts its entry on top, so the stored entries are added last to first to keep their
    // stored order.
    for (auto tag = others.crbegin(); tag != others.crend(); ++tag)
        m_recent.Add(TRecentList::SuraOfTag(*tag), TRecentList::PageOfTag(*tag), TRecentList::WayOfTag(*tag));
    if (RecentPositionStored(m_settingsFile)) {
        // The tag uses the way in force, which is the default way when the stored one could not be
        // opened.
        m_storedPosition = TRecentList::TagOf(position.sura, position.page, m_selection.way);
        m_recent.Add(position.sura, position.page, m_selection.way);
    }
    // Only the numbers are set, nothing is opened; Open of this same sura then keeps the stored
    // page. position.page counts from 1, PageIndex from 0.
    m_session.Layouts.Layout.SuraNumber = position.sura;
    m_session.View.Sura.PageIndex = position.page - 1;
    m_lastHizb = 1;
    updateHijriDate();
    // Glossary failures at start join the start-up problems; later loads report through Message.
    loadIdioms([this](const QString &message) { m_startupProblems.append(message); });
}

void TViewer::loadIdioms(const std::function<void(const QString &)> &report)
{
    const int way = m_session.OpenWay();
    // The way is recorded before loading, so a glossary that failed is not tried again until the
    // way changes; way 0 (no archive) leaves no glossary.
    if (way == m_idiomsWay)
        return;
    m_idioms.reset();
    m_idiomsWay = way;
    if (way == 0)
        return;
    try {
        m_idioms = TIdiomsDocument::Load(m_session.Archive());
    } catch (const Error &error) {
        report(LoadText(TextId(GlossaryFailedText, m_language)).arg(error.message()));
    }
}

QStringList TViewer::TakeStartupProblems()
{
    // Leaves an empty list behind, so each problem is handed out once.
    return std::exchange(m_startupProblems, {});
}

void TViewer::AddStartupProblem(const QString &problem)
{
    m_startupProblems.append(problem);
}

bool TViewer::OptionChecked(int tag) const
{
    // Linear search by tag; an unknown tag reads as unchecked.
    for (std::size_t i = 0; i < DisplayOptions().size(); ++i)
        if (DisplayOptions()[i].Tag == tag)
            return m_optionChecks[i];
    return false;
}

int TViewer::PageCount() const
{
    // No book gives 0 pages, which HasPages and the commands test.
    return m_session.View.Sura.Book ? m_session.View.Sura.Book->Count() : 0;
}

// --- View mode and page commands ------------------------------------------------

void TViewer::setViewMode(bool pageView)
{
    // Leaving the page view always signals; entering signals only when it was off, and marks that
    // a page was shown in this run, which Close and addRecentPosition rely on.
    if (!pageView) {
        m_pageView = false;
        emit ViewModeChanged(false);
    } else if (!m_pageView) {
        m_pageView = true;
        m_pageShownThisRun = true;
        emit ViewModeChanged(true);
    }
}

void TViewer::enablePageCommands(bool enabled)
{
    m_pageCommandsEnabled = enabled;
    emit PageCommandsChanged(enabled);
}

void TViewer::ShowStartScreen()
{
    setViewMode(false);
    enablePageCommands(false);
}

// --- Opening suras ---------------------------------------------------------------

std::optional<TOperationGuard> TViewer::beginCommand(Operation operation)
{
    // The guard is handed back to the caller; the operation lasts as long as the caller keeps it.
    std::optional<TOperationGuard> guard = m_operations.Begin(operation);
    if (!guard)
        emit CommandRefused();
    return guard;
}

void TViewer::openSura(int way, int sura, int restorePageIndex)
{
    // Without the default way's archive or the program's fonts no sura opens,
    // whichever command asks.
    if (OpenRefused(m_startupFlags))
        throw Error(LoadText(OpenWarningTextId(m_startupFlags)));
    const int previousWay = m_session.OpenWay();
    try {
        m_session.OpenWay(way);
        m_session.View.OpenSura(sura, way, restorePageIndex, &m_progress);
        // The new book gets the commented locations held here, so their marks survive every open.
        m_session.View.Sura.Book->CommentedRefs = m_commentedRefs;
    } catch (...) {
        // The sura shown stays, and with it the archive it came from.
        if (previousWay != 0 && previousWay != way) {
            try {
                m_session.OpenWay(previousWay);
            } catch (const Error &) {
                // The first error is the one to report.
            }
        }
        throw;
    }
    // Runs only after a successful open; the glossary follows the way now open.
    loadIdioms([this](const QString &message) { emit Message(message); });
}

void TViewer::openAtPage(int sura, const TRecitInfo &chosen, int pageIndex, const std::function<void()> &steps)
{
    openSura(chosen.way, sura, pageIndex);
    // The command's steps come after the open succeeded, so the recent list and the selection
    // change only when the sura did open.
    if (steps)
        steps();
    setViewMode(true);
    enablePageCommands(true);
    emit SuraOpened(sura);
}

void TViewer::drawShownPage()
{
    m_session.View.ShowPage(true);
}

void TViewer::redrawShownPage()
{
    // Redraws only when a page is on view; on the start screen the change waits for the next
    // drawing.
    if (m_pageView && m_session.View.Sura.Page)
        drawShownPage();
}

void TViewer::addRecentPosition(int sura, int pageIndex, int *follow)
{
    // Before any page of this run, the position left is the stored one; a
    // first run has none to add.
    if (!m_pageShownThisRun && m_storedPosition == 0)
        return;
    // pageIndex counts from 0, the list's pages from 1; follow carries ReopenRecent's index of the
    // entry being reopened into Add.
    if (m_recent.Add(sura, pageIndex + 1, m_selection.way, follow))
        emit RecentChanged();
}

void TViewer::SetMedia(const TMediaData &media)
{
    // Kept in memory even when the store cannot be written.
    m_media = media;
    QString problem;
    if (!WriteMediaSettings(m_media, m_settingsFile, &problem))
        emit Message(LoadText(TextId(SettingsNotSavedText, m_language)).arg(problem));
}

void TViewer::Open(int sura, const TRecitInfo &chosen)
{
    const auto operation = beginCommand(Operation::Open);
    if (!operation)
        return;
    // Example: sura 2 on page 5, then sura 2 in another reading opens at index 4; sura 3 opens at
    // index 0.
    const int pageIndex = sura == CurrentSura() ? PageIndex() : 0;
    openAt(sura, chosen, pageIndex);
}

void TViewer::openAt(int sura, const TRecitInfo &chosen, int pageIndex)
{
    // Taken before opening, since openSura changes CurrentSura and PageIndex; this is the position
    // left that goes into the recent list.
    const int s0 = CurrentSura();
    const int p0 = PageIndex();
    m_restorePageIndex = pageIndex;
    // Playback is asked to stop before the open, even when the open then fails.
    emit StopPlaybackRequested();
    openAtPage(sura, chosen, m_restorePageIndex, [&] {
        addRecentPosition(s0, p0);
        m_selection = chosen;
        emit ReadingOpened(m_selection);
    });
    // Drawn after the open is complete, so a drawing failure leaves the sura open in the page
    // view.
    drawShownPage();
}

void TViewer::ReopenRecent(int index)
{
    if (index < 0 || index >= m_recent.Count())
        return;
    const uint32_t tag = m_recent.Tags()[index];
    // Entries that are not reopenable are skipped before any guard is taken, so nothing is
    // refused.
    if (!TRecentList::Reopenable(tag))
        return;
    const auto operation = beginCommand(Operation::Open);
    if (!operation)
        return;
    const int s0 = CurrentSura();
    const int p0 = PageIndex();
    // The entry reopens in the way it was read in; an entry that does not say
    // opens in the reading in force.
    const int recordedWay = TRecentList::WayOfTag(tag);
    // Example: a recorded way of 0, or one above WayCount, opens in the way of the selection in
    // force.
    const int way = recordedWay >= 1 && recordedWay <= WayCount ? recordedWay : m_selection.way;
    // Another way takes its stored recitation choice; the same way keeps the selection as it
    // stands.
    const TRecitInfo chosen = way != m_selection.way ? UnpackRecitInfo(RecitationChoiceOfWay(way).packed) : m_selection;
    openAtPage(TRecentList::SuraOfTag(tag), chosen, 0, [&] {
        addRecentPosition(s0, p0, &index);
        // The reopened entry leaves the list, unless it is the only one or the index no longer
        // points at it.
        if (m_recent.Count() > 1 && index >= 0) {
            m_recent.RemoveAt(index);
            emit RecentChanged();
        }
        m_selection = chosen;
        emit ReadingOpened(m_selection);
    });
    // A page beyond the sura's end shows the first page rather than none.
    const int page = TRecentList::PageOfTag(tag);
    // Example: a tag with page 12 in a sura of 9 pages shows page 1. The guard of this command
    // still covers the drawing.
    showPageNumber(PageCount() >= page ? page : 1);
}

// --- Turning pages ---------------------------------------------------------------

void TViewer::TurnPage(PageTurn turn)
{
    TPageView &view = m_session.View;
    // Tested before taking a guard, so a turn during a drawing returns quietly without
    // CommandRefused.
    if (view.PageBusy || !HasPages())
        return;
    const auto operation = beginCommand(Operation::Draw);
    if (!operation)
        return;
    const int count = PageCount();
    int index = 0;
    switch (turn) {
    case PageTurn::First:
        index = 0;
        break;
    case PageTurn::Last:
        index = count - 1;
        break;
    case PageTurn::Next:
        index = NextPageIndex(PageIndex(), count);
        break;
    case PageTurn::Prior:
        index = PriorPageIndex(PageIndex(), count);
        break;
    }
    // Set before the drawing so that further turns and wheel steps are ignored meanwhile.
    view.PageBusy = true;
    view.SelectPage(index);
    drawShownPage();
}

void TViewer::WheelTurn(int delta)
{
    if (!m_pageView || PageBusy())
        return;
    // No index means no page to move to; the command returns before taking a guard.
    const std::optional<int> index = WheelPageIndex(delta, PageIndex(), PageCount());
    if (!index)
        return;
    const auto operation = beginCommand(Operation::Draw);
    if (!operation)
        return;
    m_session.View.PageBusy = true;
    m_session.View.SelectPage(*index);
    drawShownPage();
}

void TViewer::ShowPageNumber(int n)
{
    // The guard lives for the call of showPageNumber only.
    if (const auto operation = beginCommand(Operation::Draw))
        showPageNumber(n);
}

// Takes no guard; callers that already hold one (ReopenRecent, GoToPage, GoToMushafPage) call this
// directly.
void TViewer::showPageNumber(int n)
{
    if (!HasPages())
        return;
    m_session.View.SelectPage(PageNumberIndex(n, PageCount()));
    drawShownPage();
}

void TViewer::ShowVerse(int verse, bool preferNext)
{
    if (const auto operation = beginCommand(Operation::Draw))
        showVerse(verse, preferNext);
}

void TViewer::showVerse(int verse, bool preferNext)
{
    if (!HasPages())
        return;
    // One range of verses per page, in page order, for VersePageIndex to search.
    std::vector<TVerseRange> ranges;
    for (int i = 0; i < PageCount(); ++i) {
        const TPage *page = m_session.View.Sura.Book->PageAt(i);
        ranges.push_back({page->FirstVerse, page->LastVerse});
    }
    const std::optional<int> index = VersePageIndex(ranges, verse, preferNext);
    if (!index)
        return;
    m_session.View.SelectPage(*index);
    TPage *page = m_session.View.Sura.Page;
    page->HighlightVerse = verse;
    // What the drawing made of the highlight stays in the picture.
    const auto clearHighlight = qScopeGuard([page] { page->HighlightVerse = -1; });
    drawShownPage();
}

// --- Go to ---------------------------------------------------------------------

int TViewer::FirstVerseOfShownPage() const
{
    const TPage *page = m_session.View.Sura.Page;
    // FirstVerse counts from 0; example: FirstVerse 7 gives verse 8; without a page, 1.
    return page ? page->FirstVerse + 1 : 1;
}

int TViewer::VerseCount() const
{
    // The last page reaches the last verse (counted from 0).
    return HasPages() ? m_session.View.Sura.Book->PageAt(PageCount() - 1)->LastVerse + 1 : 0;
}

int TViewer::HizbSchool() const
{
    return SchoolOfReading(m_selection.reading);
}

void TViewer::GoToPage(int page)
{
    const auto operation = beginCommand(Operation::Draw);
    if (!operation)
        return;
    showPageNumber(page);
}

void TViewer::GoToVerse(int verse)
{
    const auto operation = beginCommand(Operation::Draw);
    if (!operation)
        return;
    showVerse(verse, false);
}

void TViewer::GoToHizb(int hizb)
{
    const auto operation = beginCommand(Operation::Open);
    if (!operation)
        return;
    // Example: hizb 0 or 61 is taken as hizb 1; the number kept is the one LastHizb reports.
    m_lastHizb = hizb >= 1 && hizb <= 60 ? hizb : 1;
    // Before any sura is open the reading in force decides the numbering.
    const TBook *book = m_session.View.Sura.Book.get();
    // An open book's reading numbers the hizbs; before one, the selection in force does.
    const TGoToTarget target = HizbGoToTarget(m_lastHizb, book ? book->Reading : m_selection.reading);
    // Reopens when the hizb lies in another sura, or the start screen is on, or there are no
    // pages; otherwise only the page moves.
    if (target.Sura != CurrentSura() || !m_pageView || !HasPages())
        openAtPage(target.Sura, m_selection, 0, {});
    // The hizb begins where its first verse begins: the first page showing it.
    showVerse(target.Verse, false);
}

int TViewer::ShownMushafPage() const
{
    const TPage *page = m_session.View.Sura.Page;
    return page ? PrintedPageOf(*page).value_or(1) : 1;
}

void TViewer::GoToMushafPage(int printedPage)
{
    const auto operation = beginCommand(Operation::Open);
    if (!operation)
        return;
    // Checked here too, so no page moves even within the open sura while opening is refused.
    if (OpenRefused(m_startupFlags))
        throw Error(LoadText(OpenWarningTextId(m_startupFlags)));
    // Without pages no sura counts as open, and Find gets 0.
    const int openSura = HasPages() ? CurrentSura() : 0;
    const std::optional<TSuraPage> target = m_session.PrintedPages().Find(printedPage, openSura);
    if (!target)
        throw Error(QStringLiteral("No sura of the archive %1 stands on the printed page %2")
                        .arg(m_session.Archive().fileName())
                        .arg(printedPage));
    if (target->Sura != openSura) {
        // Page counts from 1, the index from 0.
        openAtPage(target->Sura, m_selection, target->Page - 1, {});
    } else {
        // The sura is open behind the start screen: its pages come back.
        setViewMode(true);
        enablePageCommands(true);
    }
    showPageNumber(target->Page);
}

void TViewer::GoToBookmark(uint32_t locationKey)
{
    // An unusable key returns before a guard is taken.
    const std::optional<TGoToTarget> target = BookmarkGoToTarget(locationKey);
    if (!target)
        return;
    const auto operation = beginCommand(Operation::Open);
    if (!operation)
        return;
    if (target->Sura != CurrentSura() || !HasPages()) {
        openAtPage(target->Sura, m_selection, 0, {});
    } else {
        // The sura is open behind the start screen: its pages come back.
        setViewMode(true);
        enablePageCommands(true);
    }
    TBook &book = *m_session.View.Sura.Book;
    // The boxed word stays set on the book after drawing, unlike the verse highlight that
    // showVerse clears.
    book.HighlightRef = locationKey;
    showVerse(target->Verse, false);
}

void TViewer::SetCommentedWords(std::unordered_set<uint32_t> refs)
{
    // Kept here so that books opened later get them too.
    m_commentedRefs = std::move(refs);
    if (TBook *book = m_session.View.Sura.Book.get())
        book->CommentedRefs = m_commentedRefs;
    redrawShownPage();
}

// --- Themes, display options, language --------------------------------------

void TViewer::SelectTheme(int index)
{
    if (!ThemeSelectionChanges(index, int(m_theme)))
        return;
    TLayoutParams &layout = m_session.Layouts.Layout;
    // The result is not needed: ThemeSelectionChanges has already ruled out an index outside 0..6.
    ApplyThemeColours(layout, m_session.Layouts.DefaultLayout, index);
    m_theme = uint32_t(index);
    m_session.Theme = index;
    // An open book takes the new colours at once; one opened later reads them from the layout.
    if (m_session.View.Sura.Book)
        m_session.View.Sura.Book->ApplyLayoutColors(layout);
    emit ThemeChanged(index);
    // Decorations are prepared after the colours changed and before the page is drawn again.
    m_session.View.PrepareDecorations();
    redrawShownPage();
}

void TViewer::SetOption(int tag, bool on)
{
    const auto &options = DisplayOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].Tag != tag)
            continue;
        m_optionChecks[i] = on;
        SetOptionFlag(m_session.Layouts.Layout, tag, on);
        // The bits are read back from the whole layout rather than flipped one at a time; an
        // unknown tag changes nothing.
        m_settingsBits = SettingsBitsFromLayout(m_session.Layouts.Layout);
        m_session.SettingsBits = m_settingsBits;
        emit OptionsChanged();
        redrawShownPage();
        return;
    }
}

void TViewer::ToggleSetting(int tag)
{
    SetOption(tag, !OptionChecked(tag));
}

void TViewer::SetLanguage(int language)
{
    m_language = LanguageOrDefault(language);
    updateHijriDate();
    emit LanguageChanged(m_language);
}

void TViewer::updateHijriDate()
{
    try {
        // A date that cannot be formatted leaves empty text rather than a stale one.
        m_hijriDateText = FormatHijriDate(m_language, QDate::currentDate());
    } catch (const Error &) {
        m_hijriDateText.clear();
    }
}

// --- Mouse, export, close ------------------------------------------------------

void TViewer::PressAt(QPointF screen, Qt::MouseButton button, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers)
{
    // Only a press of the left button is handled.
    if (button != Qt::LeftButton)
        return;
    if (const std::optional<THit> hit = wordAt(screen)) {
        emit WordClicked(*hit, buttons, modifiers);
        // Exactly Alt: Alt with Shift, or with a second button held, does not ask for the comment
        // editor.
        if (buttons == Qt::LeftButton && modifiers == Qt::AltModifier)
            emit CommentRequested(*hit);
        // A word hit never falls through to the neighbour test.
        return;
    }
    // A word of another sura on the same printed page opens that sura there.
    if (!m_pageView)
        return;
    const std::optional<TNeighbourHit> neighbour = m_session.View.NeighbourHitAt(screen);
    if (!neighbour)
        return;
    if (const auto operation = beginCommand(Operation::Open))
        openAt(neighbour->Sura, m_selection, neighbour->PageIndex);
}

bool TViewer::RequestCommentAt(QPointF screen)
{
    const std::optional<THit> hit = wordAt(screen);
    if (!hit)
        return false;
    emit CommentRequested(*hit);
    return true;
}

std::optional<THit> TViewer::wordAt(QPointF screen) const
{
    if (!m_pageView || !m_session.View.Sura.Page)
        return std::nullopt;
    std::optional<THit> hit = m_session.View.HitTestAt(screen);
    // The verse-end glyph counts as no word.
    if (!hit || hit->Text == m_session.Layouts.Layout.VerseEndText.text())
        return std::nullopt;
    return hit;
}

QImage TViewer::WordPicture(const THit &hit, const QColor &card, int textPixels, QSize room)
{
    TPageView &view = m_session.View;
    if (!view.Sura.Page)
        return {};
    TRenderContext context{view.Decorations, view.Glyphs, view.Resolver};
    // The word lies on the card, not on the page: its shades are chosen to
    // read on the card's colour (light text of a dark theme would vanish on it).
    context.Backdrop = [backdrop = RgbColor(card.red(), card.green(), card.blue())](const QRect &) {
        return std::optional<TColor>(backdrop);
    };
    return PageWordPicture(*view.Sura.Page, hit.Line, hit.Word, context, textPixels, room);
}

void TViewer::SaveAllPages(const QString &fileName)
{
    if (!HasPages())
        return;
    auto operation = beginCommand(Operation::Export);
    if (!operation)
        return;
    TExportOptions options;
    options.DocumentTitle = SuraDocumentTitle(CurrentSura(), m_selection.way);
    // The pages are recorded here on this thread; the export works only on that copy.
    m_export = std::make_unique<TPageExport>(RecordAllPages(m_session.View), fileName, options);
    // The guard moves into the member and holds the operation until endExport.
    m_exportOperation = std::move(operation);
    connect(m_export.get(), &TPageExport::Progressed, this,
            [this, pageCount = m_export->PageCount()](int done) { emit ExportProgressed(done, pageCount); });
    connect(m_export.get(), &TPageExport::Finished, this, &TViewer::endExport);
}

std::optional<TPageJob> TViewer::BeginPrintJob(int first, int last)
{
    if (!HasPages())
        return std::nullopt;
    auto operation = beginCommand(Operation::Print);
    if (!operation)
        return std::nullopt;
    // HasPages ensures PageCount is at least 1 for clamp. Example: 12 pages, first 0 and last 99
    // give 1..12; first 5 and last 3 give 5..5.
    first = std::clamp(first, 1, PageCount());
    last = std::clamp(last, first, PageCount());
    // The guard moves into the job, so the refusal lasts as long as the job keeps it.
    return TPageJob{RecordPages(m_session.View, first, last), first, std::move(*operation)};
}

void TViewer::CancelExport()
{
    if (m_export)
        m_export->Cancel();
}

void TViewer::endExport()
{
    // Deleted once its signal has returned.
    TPageExport *finished = m_export.release();
    finished->deleteLater();
    // The operation ends before ExportFinished, so its receivers may start new commands.
    m_exportOperation.reset();
    emit ExportFinished(finished->Written(), finished->FirstError());
}

void TViewer::Close()
{
    // Pages of the export not yet begun are dropped before the settings are written.
    CancelExport();
    // Each write says why it failed; the first reason is the one the user reads.
    QString problem;
    QString why;
    const auto keepFirst = [&problem, &why] {
        if (problem.isEmpty())
            problem = why;
    };
    // Without a page shown in this run the stored position stays as it was and keeps the top of
    // the list.
    uint32_t stored = m_storedPosition;
    if (m_pageShownThisRun) {
        TRegData position;
        position.reading = m_selection.reading;
        position.recitation = m_selection.recitation;
        position.way = m_selection.way;
        // The page is stored from 1, the index counts from 0.
        position.sura = uint8_t(CurrentSura());
        position.page = PageIndex() + 1;
        position.media = m_media;
        if (!WriteRecentPosition(position, m_settingsFile, &why))
            keepFirst();
        stored = TRecentList::TagOf(position.sura, position.page, position.way);
    }
    // The stored position tops the list at the next start; the others follow it.
    QList<uint32_t> others = m_recent.Tags();
    // The position is written apart, so its tag is taken out of the entries to avoid a duplicate
    // at the next start.
    others.removeAll(stored);
    if (!WriteRecentEntries(others, m_settingsFile, &why))
        keepFirst();
    // The view settings are written whether or not the earlier writes failed.
    if (!WriteViewSettings(m_language, int32_t(m_theme), int32_t(m_settingsBits), m_settingsFile, &why))
        keepFirst();
    if (!problem.isEmpty())
        emit Message(LoadText(TextId(SettingsNotSavedText, m_language)).arg(problem));
    // Closing follows even when some store could not be written.
    emit Closing();
}

} // namespace lumora
