// The viewer's state and commands without a widget, on suras composed from the
// bundled sources: the start from the stored settings, opening and reopening,
// page turns and the busy guard, the go-to commands, a press mapped to its
// word, failures that leave the viewer where it was, and what survives a run.

#include "ViewerFixture.h"

#include "app/Navigation.h"
#include "app/Settings.h"
#include "catalogue/ReadingNames.h"
#include "document/Book.h"
#include "document/DataFolder.h"
#include "document/DrawingColor.h"
#include "document/PrintedPages.h"
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "foundation/VerseKey.h"
#include "render/PageExport.h"

#include <QFile>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace lumora::test {
namespace {

TRecitInfo hafs()
{
    return StoredRecitInfo(5, 10, 26);
}

TRecitInfo warsh()
{
    return StoredRecitInfo(1, 2, 3);
}

// Recent entries as (sura, page, way).
QList<uint32_t> tags(std::initializer_list<std::array<int, 3>> positions)
{
    QList<uint32_t> list;
    for (const auto &[sura, page, way] : positions)
        list.append(TRecentList::TagOf(sura, page, way));
    return list;
}

// ------------------------------------------------------------- start

TEST(ViewerStart, TheStoredPositionTopsTheListAndTheStartScreenShows)
{
    ViewerFolder folder;
    folder.StorePosition(3, 2, 5);
    TViewer viewer(folder.SetUp());
    EXPECT_TRUE(viewer.TakeStartupProblems().isEmpty());
    EXPECT_FALSE(viewer.PageView());
    EXPECT_EQ(viewer.Selection().way, 3);
    EXPECT_EQ(viewer.Session().OpenWay(), 3);
    EXPECT_EQ(viewer.CurrentSura(), 2);
    EXPECT_EQ(viewer.PageIndex(), 4);
    EXPECT_EQ(viewer.Recent().Tags(), tags({{2, 5, 3}}));
}

TEST(ViewerStart, AMissingStoredWayIsReportedAndTheDefaultWayStandsIn)
{
    ViewerFolder folder;
    folder.StorePosition(3, 1, 1);
    folder.RemoveArchive(3);
    TViewer viewer(folder.SetUp());
    const QStringList problems = viewer.TakeStartupProblems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("LumoraL_3.vlm"))) << problems[0].toStdString();
    EXPECT_EQ(viewer.Selection().way, 26);
    EXPECT_FALSE(viewer.WayInstalled(3));

    // The layout record came from the default way: the page is drawn in its
    // colours, not on black.
    QSignalSpy shown(&viewer, &TViewer::PageShown);
    viewer.Open(1, hafs());
    ASSERT_EQ(shown.size(), 1);
    const QImage screen = shown[0][0].value<QImage>();
    const QColor page = ToQColor(viewer.Session().Layouts.Layout.PageColor, ClassicSystemColor);
    EXPECT_NE(page, QColor(Qt::black));
    EXPECT_GT(pixelsOf(screen, page), screen.width() * screen.height() / 4);
}

TEST(ViewerStart, AStoredPageBelowOneOpensTheStoredSuraOnItsFirstPage)
{
    for (const int stored : {0, -3, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(stored);
        ViewerFolder folder;
        folder.StorePosition(26, 2, stored);
        TViewer viewer(folder.SetUp());
        EXPECT_EQ(viewer.PageIndex(), 0);
        EXPECT_EQ(viewer.Recent().Tags(), tags({{2, 1, 26}}));
        viewer.Open(2, hafs());
        EXPECT_EQ(viewer.CurrentSura(), 2);
        EXPECT_EQ(viewer.PageIndex(), 0);
    }
}

TEST(ViewerStart, WithoutTheDefaultArchiveNoCommandOpensASura)
{
    ViewerFolder folder;
    folder.StorePosition(3, 1, 1);
    folder.RemoveArchive(26);
    TViewer viewer(folder.SetUp());
    ASSERT_TRUE(viewer.StartupFlags() & 1);
    ASSERT_TRUE(viewer.WayInstalled(3));
    const struct {
        const char *name;
        std::function<void()> command;
    } cases[] = {
        {"Open", [&] { viewer.Open(2, warsh()); }},
        {"Reopen", [&] { viewer.ReopenRecent(0); }},
        {"Go to Hizb", [&] { viewer.GoToHizb(2); }},
        {"Go to Mushaf page", [&] { viewer.GoToMushafPage(2); }},
        {"bookmark", [&] { viewer.GoToBookmark(MakeVerseKey(2, 5, 1)); }},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        try {
            testCase.command();
            ADD_FAILURE() << "the command went on";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("main resources data files"))) << error.what();
        }
        EXPECT_FALSE(viewer.PageView());
        EXPECT_FALSE(viewer.HasPages());
        EXPECT_EQ(viewer.Session().OpenWay(), 0);
    }
}

// ------------------------------------------------------------- open and reopen

TEST(ViewerOpen, OpenShowsTheSuraAndSignalsIt)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    QSignalSpy shown(&viewer, &TViewer::PageShown);
    QSignalSpy opened(&viewer, &TViewer::SuraOpened);
    QSignalSpy reading(&viewer, &TViewer::ReadingOpened);
    viewer.Open(2, hafs());
    EXPECT_TRUE(viewer.PageView());
    EXPECT_TRUE(viewer.PageCommandsEnabled());
    EXPECT_EQ(viewer.CurrentSura(), 2);
    EXPECT_EQ(viewer.PageIndex(), 0);
    EXPECT_GT(viewer.PageCount(), 40);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(opened.size(), 1);
    // Every open tells the reading, also the one in force.
    ASSERT_EQ(reading.size(), 1);
    EXPECT_EQ(reading.last().at(0).value<TRecitInfo>().way, hafs().way);
    // A first run has no position to leave.
    EXPECT_TRUE(viewer.Recent().Tags().isEmpty());

    viewer.Open(2, warsh());
    EXPECT_EQ(reading.size(), 2);
    EXPECT_EQ(viewer.Selection().way, 3);
    EXPECT_EQ(viewer.Sura().SuraInfo.Way, 3);
}

TEST(ViewerOpen, TheSameSuraInAnotherReadingKeepsThePage)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    viewer.Open(2, hafs());
    viewer.ShowPageNumber(3);
    viewer.Open(2, warsh());
    EXPECT_EQ(viewer.PageIndex(), 2);
    EXPECT_EQ(viewer.RestorePageIndex(), 2);
    EXPECT_EQ(viewer.Recent().Tags(), tags({{2, 3, 26}}));
}

TEST(ViewerOpen, ReopenReordersTheList)
{
    ViewerFolder folder;
    folder.StorePosition(26, 2, 5);
    TViewer viewer(folder.SetUp());
    viewer.Open(1, hafs()); // leaves 2.5, already on top
    EXPECT_EQ(viewer.Recent().Tags(), tags({{2, 5, 26}}));
    viewer.Open(2, hafs());
    EXPECT_EQ(viewer.Recent().Tags(), tags({{1, 1, 26}, {2, 5, 26}}));

    viewer.ReopenRecent(1);
    EXPECT_EQ(viewer.CurrentSura(), 2);
    EXPECT_EQ(viewer.PageIndex(), 4);
    // The page left in sura 2 replaces the entry that reopened it.
    EXPECT_EQ(viewer.Recent().Tags(), tags({{2, 1, 26}, {1, 1, 26}}));

    viewer.ShowPageNumber(5);
    viewer.ReopenRecent(1);
    EXPECT_EQ(viewer.CurrentSura(), 1);
    EXPECT_EQ(viewer.Recent().Tags(), tags({{2, 5, 26}}));
}

TEST(ViewerOpen, AFailedOpenLeavesTheViewerWhereItWasAndTheNextOneWorks)
{
    const struct {
        const char *name;
        std::function<void(const ViewerFolder &)> spoil;
    } cases[] = {
        {"archive missing", [](const ViewerFolder &folder) { folder.RemoveArchive(3); }},
        {"page file damaged", [](const ViewerFolder &folder) { folder.DamageSura(3, 1); }},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ViewerFolder folder;
        folder.StorePosition(26, 1, 1);
        TViewer viewer(folder.SetUp());
        viewer.Open(2, hafs());
        viewer.ShowPageNumber(3);
        const TBook *book = viewer.Sura().Book.get();
        const QList<uint32_t> recent = viewer.Recent().Tags();
        testCase.spoil(folder);

        QSignalSpy shown(&viewer, &TViewer::PageShown);
        EXPECT_THROW(viewer.Open(1, warsh()), Error);
        EXPECT_EQ(viewer.Sura().Book.get(), book);
        EXPECT_EQ(viewer.CurrentSura(), 2);
        EXPECT_EQ(viewer.PageIndex(), 2);
        EXPECT_EQ(viewer.Selection().way, 26);
        EXPECT_EQ(viewer.Session().OpenWay(), 26);
        EXPECT_EQ(viewer.Recent().Tags(), recent);
        EXPECT_TRUE(shown.isEmpty());

        viewer.Open(1, hafs());
        EXPECT_EQ(viewer.CurrentSura(), 1);
        EXPECT_EQ(shown.size(), 1);
    }
}

TEST(ViewerOpen, ADrawingThatFailsLeavesTheSuraOpenedInThePageView)
{
    ViewerFolder folder;
    folder.SpoilPageDrawing(26, 2, 0);
    TViewer viewer(folder.SetUp());
    QSignalSpy opened(&viewer, &TViewer::SuraOpened);
    QSignalSpy shown(&viewer, &TViewer::PageShown);
    EXPECT_THROW(viewer.Open(2, hafs()), Error);
    EXPECT_EQ(viewer.CurrentSura(), 2);
    EXPECT_TRUE(viewer.PageView());
    EXPECT_TRUE(viewer.PageCommandsEnabled());
    ASSERT_EQ(opened.size(), 1); // the recitation is prepared for it
    EXPECT_EQ(opened[0][0].toInt(), 2);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(viewer.PageBusy());
    EXPECT_FALSE(viewer.Busy());

    viewer.TurnPage(PageTurn::Next);
    EXPECT_EQ(viewer.PageIndex(), 1);
    EXPECT_EQ(shown.size(), 1);
}

// A progress bar that runs a command whenever the reading of a sura moves it,
// as events run while the bar is repainted would.
class CommandingBar : public ProgressBar {
public:
    explicit CommandingBar(std::function<void()> command) : m_command(std::move(command)) {}
    int widthInPixels() const override { return 100; }
    void setMaximum(int) override {}
    void setPosition(int) override
    {
        if (m_command)
            m_command();
    }
    void setVisible(bool) override {}

private:
    std::function<void()> m_command;
};

TEST(ViewerOpen, ACommandAskedWhileASuraIsReadIsRefused)
{
    const struct {
        const char *name;
        std::function<void(TViewer &)> command;
    } cases[] = {
        {"open", [](TViewer &viewer) { viewer.Open(1, warsh()); }},
        {"go to hizb", [](TViewer &viewer) { viewer.GoToHizb(1); }},
        {"go to mushaf page", [](TViewer &viewer) { viewer.GoToMushafPage(1); }},
        {"reopen", [](TViewer &viewer) { viewer.ReopenRecent(0); }},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ViewerFolder folder;
        folder.StorePosition(3, 1, 1);
        {
            TViewer viewer(folder.SetUp());
            int asked = 0;
            CommandingBar bar([&] {
                ++asked;
                testCase.command(viewer);
            });
            viewer.Progress().setBar(&bar);
            QSignalSpy refused(&viewer, &TViewer::CommandRefused);
            viewer.Open(2, hafs());
            viewer.Progress().setBar(nullptr);

            EXPECT_GT(asked, 0);
            EXPECT_EQ(refused.size(), asked);
            EXPECT_EQ(viewer.CurrentSura(), 2);
            EXPECT_EQ(viewer.Sura().SuraInfo.SuraNumber, 2);
            EXPECT_EQ(viewer.Sura().Book->PageAt(viewer.PageIndex()), viewer.Sura().Page);
            EXPECT_EQ(viewer.Selection().way, 26);
            EXPECT_EQ(viewer.Session().OpenWay(), 26);
            EXPECT_GT(viewer.PageCount(), 40);
            viewer.Close();
        }
        TViewer next(folder.SetUp());
        EXPECT_EQ(next.CurrentSura(), 2);
        EXPECT_EQ(next.Selection().way, 26);
    }
}

// ------------------------------------------------------------- save as

TEST(ViewerSaveAs, CommandsAskedWhileThePagesAreWrittenAreRefused)
{
    ViewerFolder folder;
    folder.StorePosition(26, 1, 1);
    TViewer viewer(folder.SetUp());
    viewer.Open(2, hafs());
    viewer.ShowPageNumber(3);
    const TPage *page = viewer.Sura().Page;
    const QList<uint32_t> recent = viewer.Recent().Tags();
    ASSERT_FALSE(recent.isEmpty());

    const std::function<void()> commands[] = {
        [&] { viewer.Open(1, warsh()); },
        [&] { viewer.GoToHizb(1); },
        [&] { viewer.ReopenRecent(0); },
        [&] { viewer.GoToBookmark(MakeVerseKey(1, 2, 1)); },
        [&] { viewer.TurnPage(PageTurn::Next); },
        [&] { viewer.WheelTurn(-120); },
        [&] { viewer.GoToPage(1); },
        [&] { viewer.GoToVerse(5); },
        [&] { viewer.ShowPageNumber(7); },
        [&] { viewer.SaveAllPages(folder.DataFolder() + QStringLiteral("Again.png")); },
    };
    QSignalSpy refused(&viewer, &TViewer::CommandRefused);
    QSignalSpy finished(&viewer, &TViewer::ExportFinished);
    // Right after the start, and whenever the export reports its progress.
    const auto askAll = [&] {
        for (const auto &command : commands)
            command();
    };
    int progressReports = 0;
    QObject::connect(&viewer, &TViewer::ExportProgressed, &viewer, [&] {
        ++progressReports;
        askAll();
    });
    const QString name = folder.DataFolder() + QStringLiteral("Baqara.png");
    viewer.SaveAllPages(name);
    EXPECT_EQ(viewer.OperationUnderWay(), Operation::Export);
    askAll();
    ASSERT_TRUE(finished.wait(60000));

    EXPECT_GT(progressReports, 0);
    EXPECT_EQ(refused.size(), int(std::size(commands)) * (1 + progressReports));
    EXPECT_FALSE(viewer.Busy());
    EXPECT_EQ(viewer.CurrentSura(), 2);
    EXPECT_EQ(viewer.PageIndex(), 2);
    EXPECT_EQ(viewer.Sura().Page, page);
    EXPECT_EQ(viewer.Sura().Book->PageAt(2), page);
    EXPECT_EQ(viewer.Recent().Tags(), recent);

    const QStringList written = finished[0][0].toStringList();
    EXPECT_TRUE(finished[0][1].toString().isEmpty());
    ASSERT_EQ(written.size(), viewer.PageCount());
    EXPECT_EQ(written[0], ExportedPageName(name, 1));
    // The files hold the pages of the sura shown, as the viewer shows them.
    QSignalSpy shown(&viewer, &TViewer::PageShown);
    for (const int pageNumber : {1, 3}) {
        viewer.ShowPageNumber(pageNumber);
        const QImage screen = shown.takeLast()[0].value<QImage>().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(QImage(written[pageNumber - 1]).convertToFormat(QImage::Format_RGB32), screen) << pageNumber;
    }

    // Once the export is over, commands run again.
    viewer.Open(1, hafs());
    EXPECT_EQ(viewer.CurrentSura(), 1);
}

TEST(ViewerSaveAs, ACancelledExportStopsAndAFailedOneNamesTheFile)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    viewer.Open(2, hafs());
    QSignalSpy finished(&viewer, &TViewer::ExportFinished);

    viewer.SaveAllPages(folder.DataFolder() + QStringLiteral("Baqara.png"));
    viewer.CancelExport();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished[0][1].toString().isEmpty());
    if (QThreadPool::globalInstance()->maxThreadCount() < viewer.PageCount()) {
        EXPECT_LT(finished[0][0].toStringList().size(), viewer.PageCount());
    }
    EXPECT_FALSE(viewer.Busy());

    const QString unwritable = folder.DataFolder() + QStringLiteral("no such folder/Baqara.png");
    viewer.SaveAllPages(unwritable);
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(finished[1][0].toStringList().isEmpty());
    EXPECT_TRUE(finished[1][1].toString().contains(QStringLiteral("no such folder/Baqara_"))) << finished[1][1].toString().toStdString();
    EXPECT_FALSE(viewer.Busy());
}

TEST(ViewerSaveAs, APdfDocumentIsOneFileAndTheExportItsOperation)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    viewer.Open(2, warsh());
    QSignalSpy finished(&viewer, &TViewer::ExportFinished);
    const QString name = folder.DataFolder() + QStringLiteral("Baqara.pdf");
    viewer.SaveAllPages(name);
    EXPECT_EQ(viewer.OperationUnderWay(), Operation::Export);
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(finished[0][0].toStringList(), QStringList{name});
    EXPECT_TRUE(finished[0][1].toString().isEmpty());
    EXPECT_FALSE(viewer.Busy());
    QFile document(name);
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    EXPECT_TRUE(document.read(5) == "%PDF-");
}

// Printing records the pages it prints and holds the viewer's operation
// until the job drops it; the range stays within the sura's pages.
TEST(ViewerPrint, APrintJobHoldsTheOperationAndKeepsToTheSurasPages)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    EXPECT_FALSE(viewer.BeginPrintJob(1, 1)); // no pages yet
    viewer.Open(2, hafs());
    const int count = viewer.PageCount();
    {
        std::optional<TPageJob> job = viewer.BeginPrintJob(2, count + 5);
        ASSERT_TRUE(job);
        EXPECT_EQ(job->FirstPageNumber, 2);
        EXPECT_EQ(int(job->Pages.size()), count - 1);
        EXPECT_EQ(viewer.OperationUnderWay(), Operation::Print);
        QSignalSpy refused(&viewer, &TViewer::CommandRefused);
        viewer.Open(1, hafs());
        EXPECT_FALSE(viewer.BeginPrintJob(1, 1));
        EXPECT_EQ(refused.size(), 2);
        EXPECT_EQ(viewer.CurrentSura(), 2);
    }
    EXPECT_FALSE(viewer.Busy());
    std::optional<TPageJob> shown = viewer.BeginPrintJob(0, 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->FirstPageNumber, 1);
    EXPECT_EQ(shown->Pages.size(), 1u);
}

// ------------------------------------------------------------- page turns

TEST(ViewerPages, TurnsWrapAndTheWheelStopsAtBothEnds)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    viewer.Open(2, hafs());
    const int last = viewer.PageCount() - 1;
    const struct {
        const char *name;
        int from;
        std::function<void()> turn;
        int to;
    } cases[] = {
        {"next on the last page", last, [&] { viewer.TurnPage(PageTurn::Next); }, 0},
        {"prior on the first page", 0, [&] { viewer.TurnPage(PageTurn::Prior); }, last},
        {"first", 7, [&] { viewer.TurnPage(PageTurn::First); }, 0},
        {"last", 7, [&] { viewer.TurnPage(PageTurn::Last); }, last},
        {"wheel down on the last page", last, [&] { viewer.WheelTurn(-120); }, last},
        {"wheel up on the first page", 0, [&] { viewer.WheelTurn(120); }, 0},
        {"wheel down", 3, [&] { viewer.WheelTurn(-120); }, 4},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        viewer.ShowPageNumber(testCase.from + 1);
        testCase.turn();
        EXPECT_EQ(viewer.PageIndex(), testCase.to);
    }
}

TEST(ViewerPages, TurnsAskedWhileAPageIsDrawnAreDropped)
{
    const struct {
        const char *name;
        std::function<void(TViewer &)> turn;
    } cases[] = {
        {"key", [](TViewer &viewer) { viewer.TurnPage(PageTurn::Next); }},
        {"wheel", [](TViewer &viewer) { viewer.WheelTurn(-120); }},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ViewerFolder folder;
        TViewer viewer(folder.SetUp());
        viewer.Open(2, hafs());
        // A handler of the page shown runs while the drawing is under way.
        int asked = 0;
        bool busy = false;
        QObject::connect(&viewer, &TViewer::PageShown, &viewer, [&] {
            ++asked;
            busy = viewer.PageBusy();
            testCase.turn(viewer);
        });
        testCase.turn(viewer);
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(busy);
        EXPECT_EQ(viewer.PageIndex(), 1);
        EXPECT_FALSE(viewer.PageBusy());
        EXPECT_FALSE(viewer.Busy());
    }
}

// ------------------------------------------------------------- go to

TEST(ViewerGoTo, VerseIsShownHighlightedOnItsPage)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    viewer.Open(2, hafs());
    QSignalSpy shown(&viewer, &TViewer::PageShown);
    viewer.GoToVerse(50);
    ASSERT_EQ(shown.size(), 1);
    const TPage &page = *viewer.Sura().Page;
    EXPECT_LE(page.FirstVerse, 49);
    EXPECT_GE(page.LastVerse, 49);
    EXPECT_EQ(page.HighlightVerse, -1);
    const QColor highlight = drawnVerseBand(viewer.Session().Layouts.Layout);
    EXPECT_GT(pixelsOf(shown[0][0].value<QImage>(), highlight), 100);

    // The same page drawn again carries no highlight.
    viewer.ShowPageNumber(viewer.PageIndex() + 1);
    EXPECT_EQ(pixelsOf(shown[1][0].value<QImage>(), highlight), 0);
}

TEST(ViewerGoTo, HizbFromTheStartScreenOpensItsSuraOnItsVerse)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    ASSERT_FALSE(viewer.PageView());
    viewer.GoToHizb(2);
    const TGoToTarget target = HizbGoToTarget(2, 5);
    EXPECT_EQ(viewer.LastHizb(), 2);
    EXPECT_TRUE(viewer.PageView());
    EXPECT_TRUE(viewer.PageCommandsEnabled());
    EXPECT_EQ(viewer.CurrentSura(), target.Sura);
    const TPage &page = *viewer.Sura().Page;
    EXPECT_LE(page.FirstVerse, target.Verse - 1);
    EXPECT_GE(page.LastVerse, target.Verse - 1);
}

TEST(ViewerGoTo, VerseCountIsTheLastVerseGoToVerseReaches)
{
    const struct {
        int sura;
        TRecitInfo selection;
        int verses;
    } cases[] = {{1, hafs(), 7}, {2, hafs(), 286}, {2, warsh(), 285}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.verses);
        ViewerFolder folder;
        TViewer viewer(folder.SetUp());
        EXPECT_EQ(viewer.VerseCount(), 0);
        viewer.Open(c.sura, c.selection);
        EXPECT_EQ(viewer.VerseCount(), c.verses);
        QSignalSpy shown(&viewer, &TViewer::PageShown);
        viewer.GoToVerse(c.verses);
        EXPECT_EQ(shown.size(), 1);
        EXPECT_EQ(viewer.PageIndex(), viewer.PageCount() - 1);
        viewer.GoToVerse(c.verses + 1);
        EXPECT_EQ(shown.size(), 1);
    }
}

TEST(ViewerGoTo, ABookmarkInTheSuraLeftBehindTheStartScreenBringsItsPagesBack)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    viewer.Open(2, hafs());
    const TBook *book = viewer.Sura().Book.get();
    viewer.ShowStartScreen();
    ASSERT_FALSE(viewer.PageCommandsEnabled());
    QSignalSpy modes(&viewer, &TViewer::ViewModeChanged);
    viewer.GoToBookmark(MakeVerseKey(2, 50, 1));
    EXPECT_EQ(viewer.Sura().Book.get(), book);
    EXPECT_TRUE(viewer.PageView());
    EXPECT_TRUE(viewer.PageCommandsEnabled());
    ASSERT_EQ(modes.size(), 1);
    EXPECT_TRUE(modes[0][0].toBool());
    const TPage &page = *viewer.Sura().Page;
    EXPECT_LE(page.FirstVerse, 49);
    EXPECT_GE(page.LastVerse, 49);
    // The page keys work again: the next page is shown.
    const int index = viewer.PageIndex();
    viewer.TurnPage(PageTurn::Next);
    EXPECT_EQ(viewer.PageIndex(), index + 1);
}

// The composed suras 1, 2 (printed pages 2 to 49) and 112 to 114 (all three
// on printed page 604), in both ways.
TEST(ViewerPrintedPages, AreReadFromTheSurasOfTheWay)
{
    const struct {
        int printedPage;
        int openSura;
        std::optional<TSuraPage> expected;
    } cases[] = {
        {1, 0, TSuraPage{1, 1}},     {2, 0, TSuraPage{2, 1}},      {4, 0, TSuraPage{2, 3}},
        {49, 0, TSuraPage{2, 48}},   {50, 0, std::nullopt},        {604, 0, TSuraPage{112, 1}},
        {604, 114, TSuraPage{114, 1}}, {604, 2, TSuraPage{112, 1}},
    };
    ViewerFolder folder;
    for (const int way : {26, 3}) {
        TArchive archive(ArchivePassword(folder.SettingsFile()));
        archive.setFileName(WayArchiveName(way, folder.DataFolder()));
        const TPrintedPages pages = ReadPrintedPages(archive, way);
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << "way " << way << ", printed page " << c.printedPage << ", sura "
                                            << c.openSura << " open");
            EXPECT_EQ(pages.Find(c.printedPage, c.openSura), c.expected);
        }
    }
}

TEST(ViewerGoTo, MushafPageShowsTheSuraStartingThereOrTheOpenOne)
{
    const struct {
        const char *name;
        int openSura; // 0: the start screen
        int printedPage;
        int sura;
        int page;
    } cases[] = {
        {"first page from the start screen", 0, 1, 1, 1},
        {"another sura", 1, 4, 2, 3},
        {"within the open sura", 2, 49, 2, 48},
        {"the first of the suras on the page", 2, 604, 112, 1},
        {"the open sura among those on the page", 113, 604, 113, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ViewerFolder folder;
        TViewer viewer(folder.SetUp());
        if (c.openSura != 0)
            viewer.Open(c.openSura, warsh());
        QSignalSpy shown(&viewer, &TViewer::PageShown);
        viewer.GoToMushafPage(c.printedPage);
        EXPECT_EQ(shown.size(), 1);
        EXPECT_TRUE(viewer.PageView());
        EXPECT_TRUE(viewer.PageCommandsEnabled());
        EXPECT_EQ(viewer.CurrentSura(), c.sura);
        EXPECT_EQ(viewer.PageIndex() + 1, c.page);
        EXPECT_EQ(viewer.ShownMushafPage(), c.printedPage);
        EXPECT_EQ(viewer.Selection().way, c.openSura != 0 ? 3 : 26) << "in the open transmission";
        EXPECT_EQ(viewer.Session().OpenWay(), viewer.Selection().way);
    }
}

TEST(ViewerGoTo, AMushafPageNoSuraStandsOnIsRefusedAndNothingChanges)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    viewer.Open(2, hafs());
    viewer.ShowPageNumber(5);
    for (const int printedPage : {0, 50, 605}) {
        SCOPED_TRACE(printedPage);
        QSignalSpy shown(&viewer, &TViewer::PageShown);
        EXPECT_THROW(viewer.GoToMushafPage(printedPage), Error);
        EXPECT_EQ(shown.size(), 0);
        EXPECT_EQ(viewer.CurrentSura(), 2);
        EXPECT_EQ(viewer.PageIndex(), 4);
        EXPECT_FALSE(viewer.Busy());
    }
}

TEST(ViewerGoTo, AFailingGoToHizbLeavesTheStartScreen)
{
    ViewerFolder folder;
    folder.DamageSura(26, 2);
    TViewer viewer(folder.SetUp());
    EXPECT_THROW(viewer.GoToHizb(2), Error);
    EXPECT_FALSE(viewer.PageView());
}

// ------------------------------------------------------------- the mouse

TEST(ViewerPress, ALeftPressAtScreenCoordinatesLandsOnItsWord)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp(QSize(1280, 1024)));
    viewer.Open(1, hafs());
    QSignalSpy clicked(&viewer, &TViewer::WordClicked);
    const WordOnScreen word = firstVerseWord(viewer.View());
    ASSERT_NE(word.WordId, 0u);

    viewer.PressAt(word.At, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    viewer.PressAt(QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(clicked.isEmpty());

    viewer.PressAt(word.At, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].value<THit>().Record->WordId, word.WordId);
    EXPECT_EQ(clicked[0][2].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
}

TEST(ViewerPress, AltPressAndTheCommentCommandAskForTheCommentOnTheWordThere)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp(QSize(1280, 1024)));
    viewer.Open(1, hafs());
    QSignalSpy asked(&viewer, &TViewer::CommentRequested);
    const WordOnScreen word = firstVerseWord(viewer.View());

    viewer.PressAt(word.At, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(viewer.RequestCommentAt(QPointF(2, 2)));
    EXPECT_TRUE(asked.isEmpty());

    viewer.PressAt(word.At, Qt::LeftButton, Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(viewer.RequestCommentAt(word.At));
    ASSERT_EQ(asked.size(), 2);
    for (const QList<QVariant> &request : asked)
        EXPECT_EQ(request[0].value<THit>().Record->WordId, word.WordId);
}

// ------------------------------------------------------------- bookmarks

// Al-Fatiha writes «ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ» in verses 1 and 3 of one page: words
// of one text (one word key) at two locations.
TEST(ViewerBookmark, TheBookmarkBoxesTheWordAtItsLocationOnly)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    viewer.Open(1, hafs());
    std::vector<const TWordParams *> words;
    for (const TLine &line : viewer.Sura().Page->Lines)
        for (const TWordEntry &entry : line.Words)
            if (entry.Params && entry.Params->WordId != 0)
                words.push_back(entry.Params.get());
    std::vector<const TWordParams *> twins;
    for (std::size_t i = 0; i < words.size() && twins.empty(); ++i)
        for (std::size_t j = i + 1; j < words.size() && twins.empty(); ++j)
            if (words[i]->WordId == words[j]->WordId && words[i]->Ref != words[j]->Ref)
                twins = {words[i], words[j]};
    ASSERT_EQ(twins.size(), 2u) << "the page needs two words of one text";

    viewer.GoToBookmark(uint32_t(twins[1]->Ref));
    const TRectList &boxes = viewer.Sura().Page->BookmarkRects;
    EXPECT_EQ(boxes.size(), 1u);
}

// ------------------------------------------------------------- a run and the next

TEST(ViewerRuns, TheRecentEntriesSurviveTheRunWithTheirWaysAndPages)
{
    ViewerFolder folder;
    folder.StorePosition(26, 1, 1);
    QList<uint32_t> before;
    {
        TViewer viewer(folder.SetUp());
        viewer.Open(2, hafs());
        viewer.ShowPageNumber(4);
        viewer.Open(1, warsh());
        viewer.Open(2, warsh());
        viewer.ShowPageNumber(6);
        before = viewer.Recent().Tags();
        ASSERT_EQ(before, tags({{1, 1, 3}, {2, 4, 26}, {1, 1, 26}}));
        viewer.Close();
    }
    // The position at close (2.6 in Warsh) tops the list, the others follow it.
    TViewer next(folder.SetUp());
    EXPECT_EQ(next.Recent().Tags(), tags({{2, 6, 3}}) + before);
    EXPECT_EQ(next.CurrentSura(), 2);
    EXPECT_EQ(next.PageIndex(), 5);
    EXPECT_EQ(next.Selection().way, 3);
}

TEST(ViewerRuns, AnEntryReopensInItsWayOnThePageLeft)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    viewer.Open(2, hafs());
    viewer.ShowPageNumber(3);
    viewer.Open(1, warsh());
    ASSERT_EQ(viewer.Recent().Tags(), tags({{2, 3, 26}}));
    EXPECT_TRUE(TRecentList::Caption(viewer.Recent().Tags()[0]).contains(AnsiToWide(WayNameOf(26))));

    QSignalSpy reading(&viewer, &TViewer::ReadingOpened);
    viewer.ReopenRecent(0);
    EXPECT_EQ(viewer.CurrentSura(), 2);
    EXPECT_EQ(viewer.PageIndex(), 2);
    EXPECT_EQ(viewer.Selection().way, 26);
    EXPECT_EQ(viewer.Selection().reading, 5);
    EXPECT_EQ(viewer.Sura().SuraInfo.Way, 26);
    EXPECT_EQ(reading.size(), 1);
    // The position left in Warsh takes the entry's place.
    EXPECT_EQ(viewer.Recent().Tags(), tags({{1, 1, 3}}));
}

} // namespace
} // namespace lumora::test
