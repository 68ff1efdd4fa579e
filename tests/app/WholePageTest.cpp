// A printed page shared by several suras is drawn whole: printed page 604
// holds suras 112, 113 and 114, each composed into its own page file. Whichever
// of them is open, the others' words, titles and title decorations are drawn
// in their places (read through the recording device), a press on one of
// their words opens that sura at that page, and the footer stays the open
// sura's.

#include "ViewerFixture.h"

#include "document/RecordingDevice.h"

#include "app/Settings.h"
#include "catalogue/SuraCatalogue.h"
#include "document/Archive.h"
#include "document/DataFolder.h"
#include "document/FontTable.h"
#include "document/OpeningPanel.h"
#include "document/PageFileReader.h"
#include "foundation/CodePage.h"

#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

namespace lumora::test {
namespace {

// This way number is used for the reading selection, the archive read by readSura and the damaged
// sura, so the viewer and the reference reads come from the same archive.
constexpr int Hafs = 26;

TRecitInfo hafs()
{
    return StoredRecitInfo(5, 10, Hafs);
}

// A sura's page file read on its own, as the reference of what its page holds.
struct SuraFile {
    TLayoutParams Layout;
    std::unique_ptr<TBook> Book;
    TSuraInfo Info{};
};

// Opens the way's archive with the password from the folder's settings file and reads one sura
// into a new book. The caller passes the viewer's own layout, so the reference words land where
// the viewer places them.
std::unique_ptr<SuraFile> readSura(const ViewerFolder &folder, const TLayoutParams &layout, int sura)
{
    TArchive archive(ArchivePassword(folder.SettingsFile()));
    archive.setFileName(WayArchiveName(Hafs, folder.DataFolder()));
    auto file = std::make_unique<SuraFile>();
    file->Layout = layout;
    file->Book = std::make_unique<TBook>(file->Layout);
    TPageParserBase parser;
    file->Info = ReadSuraFromArchive(archive, sura, Hafs, parser, *file->Book, file->Layout);
    return file;
}

// The words (not verse ends) of a page, each with the baseline it is drawn on.
struct PlacedWord {
    QString Text;
    double Baseline = 0;
    QPointF Middle; // of its box, in layout units
};

std::vector<PlacedWord> wordsOf(const TPage &page, const TLayoutParams &layout)
{
    std::vector<PlacedWord> words;
    for (std::size_t line = 0; line < page.Lines.size(); ++line)
        for (const TWordEntry &entry : page.Lines[line].Words) {
            if (!entry.Params || entry.Params->WordId == 0)
                continue;
            const TWordParams &r = *entry.Params;
            const double baseline = layout.Ascent + double(line) * layout.LinePitch;
            words.push_back({AnsiToWide(entry.Text), baseline, QPointF(r.X + r.Width / 2.0, baseline - 5)});
        }
    return words;
}

// Replays the metafile the viewer recorded for its page through a painter on a recording device,
// so each draw call of that page ends up in the returned log.
DrawLog recordShownPage(TViewer &viewer)
{
    DrawLog log;
    RecordingDevice device(log);
    QPainter painter(&device);
    viewer.View().RecordedPage.Metafile.Play(painter);
    return log;
}

// A word counts as drawn when some text call has exactly its text and a y within half a unit of
// its baseline; the x position is not checked.
bool drawnOnBaseline(const DrawLog &log, const PlacedWord &word)
{
    return !log.Texts([&](const DrawCall &call) {
                   return call.text == word.Text && std::abs(call.position.y() - word.Baseline) < 0.5;
               }).empty();
}

// Divides by the view scale and adds the page origin: with scale 2 and origin (100, 50), the
// layout point (400, 200) lands at (300, 150).
QPointF onScreen(const TPageView &view, QPointF inLayout)
{
    return QPointF(view.PageOrigin) + inLayout / view.ViewScale;
}

// Open is the sura the viewer opens; Neighbours are the other suras whose page files share its
// printed page.
struct SharedPageCase {
    int Open;
    std::vector<int> Neighbours;
};

// Names a case in gtest's failure output by its open sura alone.
void PrintTo(const SharedPageCase &shared, std::ostream *out)
{
    *out << "sura " << shared.Open << " open";
}

class WholePage : public ::testing::TestWithParam<SharedPageCase> {};

// The open sura's own title top seeds the list; each neighbour's is added below, so the header
// offsets recorded for the page must match the title tops of every sura sharing it.
TEST_P(WholePage, TheNeighbouringSurasAreDrawnInTheirPlacesAndTheFooterStaysTheOpenOnes)
{
    const SharedPageCase &shared = GetParam();
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    viewer.Open(shared.Open, hafs());
    const TLayoutParams &layout = viewer.Session().Layouts.Layout;
    const DrawLog log = recordShownPage(viewer);

    std::vector<int> titleTops{viewer.Sura().Book->TitleTop};
    for (const int sura : shared.Neighbours) {
        SCOPED_TRACE(sura);
        const auto neighbour = readSura(folder, layout, sura);
        // The neighbour's first page is taken as its part of the shared printed page.
        const std::vector<PlacedWord> words = wordsOf(*neighbour->Book->PageAt(0), neighbour->Layout);
        ASSERT_FALSE(words.empty());
        for (const PlacedWord &word : words)
            EXPECT_TRUE(drawnOnBaseline(log, word)) << word.Text.toStdString();
        // A neighbour's name is drawn once, as its title, and its numbered footer label never.
        EXPECT_EQ(log.Texts(AnsiToWide(SuraName(sura))).size(), 1u);
        EXPECT_TRUE(log.Texts(QStringLiteral("%1. ").arg(sura)).empty());
        titleTops.push_back(neighbour->Book->TitleTop);
    }
    // The open sura's name: its title and the footer.
    EXPECT_EQ(log.Texts(AnsiToWide(SuraName(shared.Open))).size(), 2u);
    EXPECT_EQ(log.Texts(QStringLiteral("%1. ").arg(shared.Open)).size(), 1u);

    // Both sides are sorted so the comparison does not depend on the order in which the titles
    // were drawn.
    std::vector<int> headers = viewer.View().RecordedPage.HeaderOffsetsY;
    std::sort(headers.begin(), headers.end());
    std::sort(titleTops.begin(), titleTops.end());
    EXPECT_EQ(headers, titleTops);
}

TEST_P(WholePage, APressOnANeighbourWordOpensThatSuraAtThatPage)
{
    const SharedPageCase &shared = GetParam();
    // Each target gets a fresh folder and viewer, because the press opens the target and leaves
    // the viewer on it.
    for (const int target : shared.Neighbours) {
        SCOPED_TRACE(target);
        ViewerFolder folder;
        TViewer viewer(folder.SetUp(QSize(1280, 1024)));
        viewer.Open(shared.Open, hafs());
        const auto neighbour = readSura(folder, viewer.Session().Layouts.Layout, target);
        const PlacedWord word = wordsOf(*neighbour->Book->PageAt(0), neighbour->Layout).front();
        QSignalSpy clicked(&viewer, &TViewer::WordClicked);
        QSignalSpy opened(&viewer, &TViewer::SuraOpened);

        // The first word of the neighbour is pressed at its middle, mapped to the screen.
        viewer.PressAt(onScreen(viewer.View(), word.Middle), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // A press on a neighbour's word opens that sura instead of reporting a word click.
        EXPECT_TRUE(clicked.isEmpty());
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0][0].toInt(), target);
        EXPECT_EQ(viewer.CurrentSura(), target);
        EXPECT_EQ(viewer.PageIndex(), 0);
        // The sura that was left is placed first in the recent list.
        EXPECT_EQ(viewer.Recent().Tags().front(), TRecentList::TagOf(shared.Open, 1, 26));

        // Now open, the word is the sura's own.
        viewer.PressAt(onScreen(viewer.View(), word.Middle), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The same point now hits the open sura's own word, so the click is reported with that
        // word's text.
        ASSERT_EQ(clicked.size(), 1);
        EXPECT_EQ(AnsiToWide(clicked[0][0].value<THit>().Text), word.Text);
    }
}

// Each sura of printed page 604 is opened in turn, with the other two as neighbours; the case
// names read like Sura114Open.
INSTANTIATE_TEST_SUITE_P(PrintedPage604, WholePage,
                         ::testing::Values(SharedPageCase{114, {112, 113}}, SharedPageCase{113, {112, 114}},
                                           SharedPageCase{112, {113, 114}}),
                         [](const auto &info) { return "Sura" + std::to_string(info.param.Open) + "Open"; });

TEST(WholePageAlone, APageNoOtherSuraSharesDrawsItsOwnSuraOnly)
{
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    viewer.Open(1, hafs()); // page 1 is sura 1's alone; sura 2 opens page 2
    const DrawLog log = recordShownPage(viewer);
    EXPECT_TRUE(log.Texts(AnsiToWide(SuraName(2))).empty());
    // With no neighbour on the page, the only header offset is the sura's own title.
    EXPECT_EQ(viewer.View().RecordedPage.HeaderOffsetsY.size(), 1u);
    EXPECT_FALSE(viewer.View().NeighbourHitAt(QPointF(960, 540)));
}

TEST(WholePageAlone, PrintedPagesOneAndTwoStandInTheOpeningPanel)
{
    // Its ground, tinted, under the lines, and its band of frame tiles; the
    // page after them has neither.
    ViewerFolder folder;
    TViewer viewer(folder.SetUp());
    const auto panelTiles = [](const DrawLog &log) {
        return log.Texts([](const DrawCall &call) { return call.family == FrameFontName && call.pixelSize == PanelTile; });
    };
    for (const int sura : {1, 2}) {
        SCOPED_TRACE(sura);
        viewer.Open(sura, hafs());
        const std::optional<TOpeningPanel> panel = OpeningPanelOf(*viewer.Sura().Page, viewer.Session().Layouts.Layout);
        ASSERT_TRUE(panel);
        const DrawLog log = recordShownPage(viewer);
        // The expected tile count is 2 * TilesDown + TilesAcross + 2: TilesDown 10 and TilesAcross
        // 6 give 28 tiles.
        EXPECT_EQ(panelTiles(log).size(), std::size_t(2 * panel->TilesDown + panel->TilesAcross + 2));
        const auto fills = log.OfKind(DrawCall::Fill);
        // The panel's ground must be filled with exactly its rectangle.
        EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [&](const DrawCall &call) { return call.rect == QRectF(panel->Ground); }));
    }
    viewer.TurnPage(PageTurn::Next); // printed page 3
    // The next page has no panel, so no tile in the frame font at the panel size is drawn.
    EXPECT_FALSE(OpeningPanelOf(*viewer.Sura().Page, viewer.Session().Layouts.Layout));
    EXPECT_TRUE(panelTiles(recordShownPage(viewer)).empty());
}

TEST(WholePageAlone, ANeighbourThatCannotBeReadIsReportedOnceAndThePageStillShows)
{
    ViewerFolder folder;
    // Sura 113 is damaged before the viewer is set up, so opening 114 meets it as an unreadable
    // neighbour.
    folder.DamageSura(Hafs, 113);
    TViewer viewer(folder.SetUp());
    QSignalSpy messages(&viewer, &TViewer::Message);
    viewer.Open(114, hafs());
    // The failure is reported in a single message that names sura 113.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0][0].toString().contains(SuraItemName(113)));

    const DrawLog log = recordShownPage(viewer);
    // Sura 114 still shows its name twice, as title and footer, and all its own words on their
    // baselines.
    EXPECT_EQ(log.Texts(AnsiToWide(SuraName(114))).size(), 2u);
    for (const PlacedWord &word : wordsOf(*viewer.Sura().Page, viewer.Session().Layouts.Layout))
        EXPECT_TRUE(drawnOnBaseline(log, word));

    // Turning back to the first page does not bring the message again.
    viewer.TurnPage(PageTurn::First);
    EXPECT_EQ(messages.size(), 1);
}

} // namespace
} // namespace lumora::test
