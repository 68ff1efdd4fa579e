// The page view: composing the screen from a sura of a way archive, the
// title decoration, high-density screens, failed drawings, the neighbouring
// suras of a shared printed page and the export of all pages.

#include "document/SyntheticBook.h"

#include "render/PageExport.h"
#include "render/PagePaper.h"
#include "render/PdfDocument.h"
#include "render/PageView.h"
#include "foundation/Error.h"
#include "document/Archive.h"
#include "document/DataFolder.h"
#include "document/DrawingColor.h"
#include "document/LayoutFile.h"
#include "document/PageFileReader.h"
#include "document/PageFileWriter.h"
#include "document/TitleDecoration.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <map>

namespace lumora::test {
namespace {

// How the fixture stores the three title cap pictures: as real pictures, not at all, or as bytes
// that do not decode.
enum class Decorations { InArchive, Missing, Undecodable };

// A data folder with the archive of way 26 (suras 2 and 4; the second page
// of sura 4 has a sign code above 80), opened as the viewer opens it.
struct ViewFixture {
    QTemporaryDir folder;
    // The trailing slash lets file names be appended straight to the folder path.
    QString dataFolder = folder.path() + QStringLiteral("/");
    TArchive archive{SyntheticPassword};
    QString openArchiveName;
    LayoutState layouts;
    // Declared after layouts, which it takes by reference, so layouts is built first.
    TPageView view{layouts};
    // Filled by ReportMessage, in the order the view reports.
    QStringList messages;

    // Writes the way 26 archive, opens it, loads its layout, then wires the view; SetScreen runs
    // last, once the layout it scales against is loaded.
    explicit ViewFixture(Decorations decorations = Decorations::InArchive, QSize screen = QSize(1920, 1080),
                         qreal ratio = 1.0)
    {
        RegisterFonts(QStringLiteral(LUMORA_FONT_DIR));
        const TLayoutParams layout = SyntheticLayout();
        TPageFileContent broken = SyntheticSura(layout, 4, SmallSura);
        // Sign code 81 on page index 1 of sura 4 is what makes the drawing of that page fail in
        // the tests below.
        AddSign(broken, FirstWordIdOf(broken, 1), {81, 0, 0, 0, 0});
        std::vector<std::pair<QString, QByteArray>> items{
            {LayoutItemName, LayoutToBytes(layout)},
            {QStringLiteral("Lumora/Soura_2.pqf"), WritePageFile(SyntheticSura(layout, 2, SmallSura))},
            {QStringLiteral("Lumora/Soura_4.pqf"), WritePageFile(broken)},
        };
        // With Missing, neither branch adds an item, so the archive has no cap pictures at all.
        for (const char *name : {"RHeader.png", "LHeader.png", "CHeader.png"}) {
            if (decorations == Decorations::InArchive)
                items.emplace_back(DecorationFolder + QLatin1String(name), DecorationPicture(QLatin1String(name)));
            if (decorations == Decorations::Undecodable)
                items.emplace_back(DecorationFolder + QLatin1String(name), QByteArray("not a picture"));
        }
        WriteArchive(WayArchiveName(26, dataFolder), items, SyntheticPassword);

        OpenWayArchive(archive, openArchiveName, 26, dataFolder);
        layouts.LoadLayout(archive);
        view.Archive = &archive;
        view.DataFolder = dataFolder;
        // Captures this; the fixture owns the view, so the handler never outlives the list it
        // appends to.
        view.ReportMessage = [this](const QString &message) { messages.append(message); };
        view.SetScreen(screen, ratio);
    }

    // The WordId of the first word of a page whose sign list would be looked up.
    static uint32_t FirstWordIdOf(const TPageFileContent &content, int pageIndex)
    {
        // Takes the first word with a record and a nonzero WordId, searching lines in order; 0 if
        // the page has none.
        for (const TPageFileLine &line : content.Pages[std::size_t(pageIndex)].Lines)
            for (const TPageFileWord &word : line.Words)
                if (word.Record && word.Record->WordId != 0)
                    return word.Record->WordId;
        return 0;
    }

    // Adds an item to the sign list of a word (lookups find the first list of a key).
    static void AddSign(TPageFileContent &content, uint32_t wordId, TSignItem item)
    {
        // Sign lists are keyed by the word id in decimal text.
        const QByteArray key = QByteArray::number(wordId);
        for (TPageFileSignList &list : content.SignLists)
            if (list.Key == key) {
                // Appending to the existing list keeps a single list per key, so the new item is
                // seen by lookups that stop at the first match.
                list.Items.push_back(item);
                return;
            }
        content.SignLists.push_back({key, {item}});
    }

    QColor PixelAt(QPoint screen) const
    {
        const qreal ratio = view.ScreenBitmap.devicePixelRatio();
        // Logical points are scaled by the device pixel ratio and truncated, so on a ratio-2
        // bitmap (5, 5) reads device pixel (10, 10).
        return view.ScreenBitmap.pixelColor(QPoint(int(screen.x() * ratio), int(screen.y() * ratio)));
    }
};

TEST(ScreenGeometry, PageHeightShareDependsOnTheScreenShape)
{
    // Each screen size is checked against its own asserted share, since 1920x1080 and 1366x768
    // have near-equal shapes yet differ.
    EXPECT_EQ(PageHeightPercentFor(QSize(1920, 1080)), 79);
    EXPECT_EQ(PageHeightPercentFor(QSize(1280, 1024)), 80);
    EXPECT_EQ(PageHeightPercentFor(QSize(1366, 768)), 80);
    EXPECT_EQ(PageHeightPercentFor(QSize(1600, 900)), 79);
}

TEST(ScreenGeometry, DisplaySizeAndOriginCentreThePage)
{
    TLayoutParams layout{};
    layout.PageWidth = 600;
    layout.PageHeight = 900;
    const TDisplaySize size = DisplaySize(79, QSize(1920, 1080), layout);
    // 79 percent of 1080 is 853.2, rounded to 853; the width keeps the layout's 600:900 shape, 853
    // x 600 / 900 = 568.7, giving 569.
    EXPECT_EQ(size.Height, 853); // round(853.2)
    EXPECT_EQ(size.Width, 569);  // round(853 x 2 / 3)
    EXPECT_DOUBLE_EQ(size.ViewScale, 900.0 / 853);
    // Centring truncates half pixels: (1920 - 569) / 2 = 675.5 gives 675, and (1080 - 853) / 2 =
    // 113.5 gives 113.
    EXPECT_EQ(PageOriginFor(QSize(1920, 1080), QSize(569, 853)), QPoint(675, 113));
    // A zero page height in the layout gives a scale of 0 rather than an error.
    EXPECT_EQ(DisplaySize(80, QSize(100, 100), TLayoutParams{}).ViewScale, 0);
}

TEST(PageView, ShowPageComposesTheScreenAroundTheCentredPage)
{
    ViewFixture fixture;
    TPageView &view = fixture.view;
    view.OpenSura(2, 26);
    ASSERT_EQ(view.Sura.Book->Count(), 3);
    QImage shown;
    view.Display = [&](const QImage &screen) { shown = screen; };
    // Set beforehand so the test can show that ShowPage clears it.
    view.PageBusy = true;
    view.ShowPage(true);

    EXPECT_FALSE(view.PageBusy);
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(view.ScreenBitmap.size(), QSize(1920, 1080));
    const QSize display = view.DisplaySize();
    EXPECT_EQ(display.height(), 853);
    EXPECT_EQ(view.PageOrigin, QPoint((1920 - display.width()) / 2, (1080 - 853) / 2));
    EXPECT_DOUBLE_EQ(view.ViewScale, double(view.Layout().PageHeight) / 853);
    // (5, 5) lies far outside the centred page and must carry the page colour.
    EXPECT_EQ(fixture.PixelAt(QPoint(5, 5)), ToQColor(view.Layout().PageColor));
    EXPECT_FALSE(view.Layout().ShowBackground);
}

TEST(PageView, TitleDecorationIsBehindTheFirstPageOnly)
{
    ViewFixture fixture;
    TPageView &view = fixture.view;
    view.OpenSura(2, 26);
    ASSERT_FALSE(view.HeaderBitmap.isNull());
    const QSize display = view.DisplaySize();
    EXPECT_EQ(view.HeaderBitmap.width(), display.width());
    // The middle of the left cap, left of the text block.
    const TTitleLayout title = TitleDecorationLayout(QImage(48, 64, QImage::Format_RGB32), display.width(),
                                                     view.HeaderBitmap.height() - 4 - 1, 4);
    const QPoint probe = title.Left.center();

    // On page index 0 the left cap point differs from the page colour; after moving to page index
    // 1 the same point is plain page colour.
    view.ShowPage(false);
    const QColor page = ToQColor(view.Layout().PageColor);
    EXPECT_NE(fixture.PixelAt(view.PageOrigin + probe), page);
    view.SelectPage(1);
    view.ShowPage(false);
    EXPECT_EQ(fixture.PixelAt(view.PageOrigin + probe), page);
}

TEST(PageView, MissingDecorationPictureStopsTheOpeningNamingIt)
{
    ViewFixture fixture(Decorations::Missing);
    try {
        fixture.view.OpenSura(2, 26);
        FAIL() << "expected an error";
    } catch (const Error &error) {
        // The error names the cap picture's path inside the archive, so opening the sura stops at
        // the first missing picture.
        EXPECT_TRUE(error.message().contains(QStringLiteral("Deco/RHeader.png"))) << error.what();
    }
}

TEST(PageView, UndecodableRightCapIsReportedAndLeavesTheHeaderAsItWas)
{
    ViewFixture fixture(Decorations::Undecodable);
    fixture.view.OpenSura(2, 26);
    // Every cap fails to decode and is reported in turn, but none of this throws, and the header
    // stays null.
    EXPECT_TRUE(fixture.view.HeaderBitmap.isNull());
    EXPECT_EQ(fixture.messages, (QStringList{QStringLiteral("Can not read: RHeader.png"),
                                             QStringLiteral("Can not read: LHeader.png"),
                                             QStringLiteral("Can not read: CHeader.png")}));
    fixture.view.ShowPage(false); // the page still draws
    EXPECT_FALSE(fixture.view.RecordedPage.Metafile.IsEmpty());
}

TEST(PageView, HighDensityScreenKeepsScaleAndHitsOfItsScreenPixels)
{
    // Both fixtures have a logical screen of 960x540; the dense one has twice the device pixels.
    ViewFixture plain(Decorations::InArchive, QSize(960, 540));
    ViewFixture dense(Decorations::InArchive, QSize(1920, 1080), 2.0);
    for (ViewFixture *fixture : {&plain, &dense}) {
        fixture->view.OpenSura(2, 26, 1);
        fixture->view.ShowPage(false);
    }
    EXPECT_EQ(dense.view.Screen(), QSize(960, 540));
    EXPECT_EQ(dense.view.ScreenBitmap.size(), QSize(1920, 1080));
    EXPECT_EQ(dense.view.HeaderBitmap.size(), plain.view.HeaderBitmap.size() * 2);
    // Scale and origin are in logical units, so they match the plain screen exactly.
    EXPECT_DOUBLE_EQ(dense.view.ViewScale, plain.view.ViewScale);
    EXPECT_EQ(dense.view.PageOrigin, plain.view.PageOrigin);

    // The middle of the first word of the page, in screen pixels.
    const TWordParams *first = nullptr;
    for (const TWordEntry &entry : dense.view.Sura.Page->Lines[0].Words)
        if (!first && entry.Params && entry.Params->WordId != 0)
            first = entry.Params.get();
    ASSERT_TRUE(first);
    const TWordParams &word = *first;
    const TLayoutParams &layout = dense.view.Layout();
    // The word's horizontal middle, 5 layout units above its baseline, is mapped to logical screen
    // points by dividing by the scale and adding the page origin.
    const QPointF inLayout(word.X + word.Width / 2.0, word.Y + layout.Ascent - 5);
    const QPointF onScreen = QPointF(dense.view.PageOrigin) + inLayout / dense.view.ViewScale;
    const auto hit = dense.view.HitTestAt(onScreen);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Record->WordId, word.WordId);
    // (2, 2) lies outside the page, so no word is hit.
    EXPECT_FALSE(dense.view.HitTestAt(QPointF(2, 2)));
}

TEST(PageView, FailedDrawingClearsPageBusyKeepsTheScreenAndTheNextPageDraws)
{
    ViewFixture fixture;
    TPageView &view = fixture.view;
    view.OpenSura(4, 26);
    view.ShowPage(false);
    // The cache key tells whether ScreenBitmap was replaced, not just redrawn into.
    const qint64 shownKey = view.ScreenBitmap.cacheKey();

    view.SelectPage(1);
    view.PageBusy = true;
    try {
        view.ShowPage(false);
        FAIL() << "expected an error";
    } catch (const Error &error) {
        // Page numbers in the message count from 1, so page index 1 shows as page 2.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("sura 4, page 2, line 1, word "))) << error.what();
        EXPECT_TRUE(error.message().endsWith(QStringLiteral("sign code 81 is above 80"))) << error.what();
    }
    // Even when drawing throws, PageBusy is cleared and the screen from before stays as it was.
    EXPECT_FALSE(view.PageBusy);
    EXPECT_EQ(view.ScreenBitmap.cacheKey(), shownKey);

    view.SelectPage(2);
    view.ShowPage(false);
    // The failure leaves no lasting state: the next page draws and replaces the bitmap.
    EXPECT_NE(view.ScreenBitmap.cacheKey(), shownKey);
}

TEST(PageView, AHandlerOfTheShownPageCannotReplaceItsBook)
{
    ViewFixture fixture;
    TPageView &view = fixture.view;
    view.OpenSura(2, 26, 1);
    const TBook *book = view.Sura.Book.get();
    bool refused = false;
    view.Display = [&](const QImage &) {
        try {
            // Reopening a sura from inside the Display handler must throw, because the page being
            // drawn still belongs to the open book.
            view.OpenSura(2, 26);
        } catch (const Error &) {
            refused = true;
        }
    };
    view.ShowPage(true);
    EXPECT_TRUE(refused);
    EXPECT_EQ(view.Sura.Book.get(), book);
    view.Display = {};
    // Once ShowPage has returned, OpenSura is accepted again.
    view.OpenSura(2, 26); // allowed again once the drawing is over
}

// Suras 1 (one page), 2 and 3 (three pages each) of way 26, with the title
// decoration, on their printed pages: sura 2 on 11 to 13, sura 3 on 13 to 15, and sura 1 on 13 as well,
// which only a search that went on past sura 2 would reach.
struct SharedPageFixture {
    QTemporaryDir folder;
    QString dataFolder = folder.path() + QStringLiteral("/");
    TArchive archive{SyntheticPassword};
    QString openArchiveName;
    LayoutState layouts;
    TPageView view{layouts};
    std::map<int, TPageFileContent> suras;

    SharedPageFixture()
    {
        RegisterFonts(QStringLiteral(LUMORA_FONT_DIR));
        const TLayoutParams layout = SyntheticLayout();
        // Sura 1 is built with its own page set instead of SmallSura and sits wholly on printed
        // page 13.
        suras[1] = onPrintedPages(SyntheticSura(layout, 1, {1, 6}), 13);
        suras[2] = onPrintedPages(SyntheticSura(layout, 2, SmallSura), 11);
        suras[3] = onPrintedPages(SyntheticSura(layout, 3, SmallSura), 13);
        std::vector<std::pair<QString, QByteArray>> items{{LayoutItemName, LayoutToBytes(layout)}};
        for (const auto &[sura, content] : suras)
            items.emplace_back(SuraItemName(sura), WritePageFile(content));
        for (const char *name : {"RHeader.png", "LHeader.png", "CHeader.png"})
            items.emplace_back(DecorationFolder + QLatin1String(name), DecorationPicture(QLatin1String(name)));
        WriteArchive(WayArchiveName(26, dataFolder), items, SyntheticPassword);
        OpenWayArchive(archive, openArchiveName, 26, dataFolder);
        layouts.LoadLayout(archive);
        view.Archive = &archive;
        view.DataFolder = dataFolder;
        view.SetScreen(QSize(1920, 1080));
    }

    // Gives every word record of page index i the printed page firstPage + i, so page indexes 0 to
    // 2 of a three-page sura land on three consecutive pages.
    static TPageFileContent onPrintedPages(TPageFileContent content, int firstPage)
    {
        for (std::size_t page = 0; page < content.Pages.size(); ++page)
            for (TPageFileLine &line : content.Pages[page].Lines)
                for (TPageFileWord &word : line.Words)
                    if (word.Record)
                        word.Record->MushafPage = int16_t(firstPage + int(page));
        return content;
    }

    // The middle of the first word below the title and basmala lines of a
    // page of a sura, on the screen.
    QPointF wordOnScreen(int sura, int pageIndex)
    {
        const auto &lines = suras.at(sura).Pages[std::size_t(pageIndex)].Lines;
        for (std::size_t line = 2; line < lines.size(); ++line)
            for (const TPageFileWord &word : lines[line].Words)
                if (word.Record && word.Record->WordId != 0 && word.Text != view.Layout().VerseEndText.text()) {
                    const TWordFileRecord &r = *word.Record;
                    const QPointF inLayout(r.X + r.Width / 2.0, r.Y + view.Layout().Ascent - 5);
                    return QPointF(view.PageOrigin) + inLayout / view.ViewScale;
                }
        return {};
    }
};

TEST(SharedPrintedPage, TheSuraBeforeIsFoundFromTheFirstPageAndTheSearchStopsAtASuraBegunEarlier)
{
    SharedPageFixture fixture;
    TPageView &view = fixture.view;
    view.OpenSura(3, 26, 0);
    view.ShowPage(false);
    // Sura 3 page index 0 shares printed page 13 with sura 2 page index 2, so a word of that
    // earlier page is hit on the same screen.
    const std::optional<TNeighbourHit> hit = view.NeighbourHitAt(fixture.wordOnScreen(2, 2));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Sura, 2);
    EXPECT_EQ(hit->PageIndex, 2);
    // Sura 3's own title only: sura 1 is not drawn.
    EXPECT_EQ(view.RecordedPage.HeaderOffsetsY, std::vector<int>{view.Sura.Book->TitleTop});
}

TEST(SharedPrintedPage, TheSuraAfterIsFoundFromTheLastPageAndOnlyWhileThatPageIsShown)
{
    SharedPageFixture fixture;
    TPageView &view = fixture.view;
    view.OpenSura(2, 26, 2);
    view.ShowPage(false);
    const QPointF word = fixture.wordOnScreen(3, 0);
    const std::optional<TNeighbourHit> hit = view.NeighbourHitAt(word);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Sura, 3);
    EXPECT_EQ(hit->PageIndex, 0);
    // The one header recorded belongs to sura 3, which begins on this printed page.
    EXPECT_EQ(view.RecordedPage.HeaderOffsetsY.size(), 1u); // sura 3's title

    view.SelectPage(1); // not drawn yet: the screen still shows page 3
    // Selecting another page ends neighbour hits at once, before anything is redrawn.
    EXPECT_FALSE(view.NeighbourHitAt(word));
    view.ShowPage(false);
    EXPECT_FALSE(view.NeighbourHitAt(word));
    // Page index 1 of sura 2 shares no printed page, so nothing from sura 3 is drawn or hit.
    EXPECT_TRUE(view.RecordedPage.HeaderOffsetsY.empty());
}

TEST(PageExport, APageComposedInAWorkerIsTheScreenTheViewShows)
{
    const struct {
        const char *name;
        qreal ratio;
    } cases[] = {{"one device pixel a pixel", 1.0}, {"a dense screen", 2.0}};
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ViewFixture fixture(Decorations::InArchive, QSize(1280, 960), testCase.ratio);
        TPageView &view = fixture.view;
        view.OpenSura(2, 26, 1);
        // The first page has the title decoration behind it.
        for (const int index : {0, 1}) {
            // RecordPageScreen must leave the selected page and the shown bitmap untouched; the
            // two checks below verify both.
            const qint64 screenBefore = view.ScreenBitmap.cacheKey();
            const TPageScreen recorded = view.RecordPageScreen(index);
            EXPECT_EQ(view.Sura.PageIndex, 1);
            EXPECT_EQ(view.ScreenBitmap.cacheKey(), screenBefore);
            // Composed on a worker thread from the recording alone, it must equal pixel for pixel
            // what ShowPage draws, device pixel ratio included.
            const QImage composed = QtConcurrent::run([&recorded] { return ComposePageScreen(recorded); }).result();

            view.SelectPage(index);
            view.ShowPage(false);
            EXPECT_EQ(composed, view.ScreenBitmap) << "page " << index;
            EXPECT_EQ(composed.devicePixelRatio(), testCase.ratio);
            // Goes back to page index 1 so each round starts from the same selection.
            view.SelectPage(1);
        }
    }
}

TEST(PageExport, APrintedPageSharedWithTheNextSuraIsExportedWhole)
{
    SharedPageFixture fixture;
    TPageView &view = fixture.view;
    view.OpenSura(2, 26, 2);
    const TPageScreen recorded = view.RecordPageScreen(2);
    // The exported last page of sura 2 carries the title of sura 3, which shares it.
    EXPECT_EQ(recorded.HeaderOffsetsY.size(), 1u); // sura 3's title
    const QImage composed = QtConcurrent::run([&recorded] { return ComposePageScreen(recorded); }).result();
    view.ShowPage(false);
    EXPECT_EQ(composed, view.ScreenBitmap);
}

TEST(PageExport, WritesEveryPageNamedByItsNumberInTheFormatOfTheExtension)
{
    ViewFixture fixture;
    TPageView &view = fixture.view;
    view.OpenSura(2, 26, 1);
    view.ShowPage(false);
    TPage *shown = view.Sura.Page;
    const qint64 screen = view.ScreenBitmap.cacheKey();

    const QString name = fixture.folder.path() + QStringLiteral("/Out.PNG");
    const QStringList written = SaveAllPages(view, name);
    const QString stem = fixture.folder.path() + QStringLiteral("/Out_");
    // Files are named by the 1-based page number before the extension, keeping the extension's
    // case.
    EXPECT_EQ(written, (QStringList{stem + "1.PNG", stem + "2.PNG", stem + "3.PNG"}));
    for (const QString &file : written) {
        QImageReader reader(file);
        // The upper-case extension still gives PNG files.
        EXPECT_EQ(reader.format(), QByteArray("png"));
        EXPECT_EQ(reader.size(), QSize(1920, 1080));
    }
    EXPECT_EQ(view.Sura.Page, shown);
    EXPECT_EQ(view.Sura.PageIndex, 1);
    // Exporting all pages leaves the view's page, selection and screen as they were.
    EXPECT_EQ(view.ScreenBitmap.cacheKey(), screen);
}

TEST(PageExport, FormatsFollowTheExtensionInAnyCase)
{
    EXPECT_EQ(PictureFormatFor(QStringLiteral(".png")), QByteArray("PNG"));
    // Known extensions map to their upper-case format name in any case; ".jpeg" and an empty
    // suffix give no format.
    EXPECT_EQ(PictureFormatFor(QStringLiteral(".Jpg")), QByteArray("JPG"));
    EXPECT_EQ(PictureFormatFor(QStringLiteral(".BMP")), QByteArray("BMP"));
    EXPECT_TRUE(PictureFormatFor(QStringLiteral(".jpeg")).isEmpty());
    EXPECT_TRUE(PictureFormatFor(QString()).isEmpty());
    // The page number goes before the last extension only, so a dot inside a folder name is left
    // alone.
    EXPECT_EQ(ExportedPageName(QStringLiteral("/out/a.b/Fatiha.png"), 3), QStringLiteral("/out/a.b/Fatiha_3.png"));
}

TEST(PageExport, UnknownExtensionComposesThePagesAndWritesNothing)
{
    ViewFixture fixture;
    fixture.view.OpenSura(2, 26);
    ASSERT_TRUE(fixture.view.RecordedPage.Metafile.IsEmpty());
    // With no format for ".gif", nothing is written and the list of files comes back empty.
    EXPECT_TRUE(SaveAllPages(fixture.view, fixture.folder.path() + QStringLiteral("/Out.gif")).isEmpty());
    // The pages are composed apart from the view, which stays as it was.
    EXPECT_TRUE(fixture.view.RecordedPage.Metafile.IsEmpty());
    EXPECT_EQ(QDir(fixture.folder.path()).entryList({QStringLiteral("Out*")}), QStringList());
    EXPECT_EQ(fixture.view.Sura.Page->PageNumber, 1);
}

TEST(PageExport, WriteErrorStopsTheExportNamingTheFile)
{
    ViewFixture fixture;
    fixture.view.OpenSura(2, 26, 2);
    const QString name = fixture.folder.path() + QStringLiteral("/missing/Out.png");
    try {
        SaveAllPages(fixture.view, name);
        FAIL() << "expected an error";
    } catch (const Error &error) {
        // The first file named, Out_1.png, cannot be created, and the error names it.
        EXPECT_TRUE(error.message().contains(QStringLiteral("missing/Out_1.png"))) << error.what();
    }
    // A failed export leaves the selection where it was: page index 2, page number 3.
    EXPECT_EQ(fixture.view.Sura.PageIndex, 2);
    EXPECT_EQ(fixture.view.Sura.Page->PageNumber, 3);
}

// The PDF document holds text in embedded fonts, not pictures of the screen:
// its only pictures are the title decorations. Qt writes the objects'
// dictionaries uncompressed, so they can be counted in the file itself.
int countIn(const QByteArray &bytes, const char *pattern)
{
    int count = 0;
    for (auto match = QRegularExpression(QString::fromLatin1(pattern)).globalMatch(QString::fromLatin1(bytes));
         match.hasNext(); match.next())
        ++count;
    return count;
}

TEST(PagePaper, APageIsAsLargeAsTheSheetAllowsAndCentred)
{
    const struct {
        const char *name;
        QSize display;
        QRectF sheet;
        // Scaled to fit the sheet and centred: 200x300 on 400x900 scales by 2 to 400x600, and (900
        // - 600) / 2 gives a top of 150.
        QRectF expected;
    } cases[] = {
        {"a tall page on a taller sheet", {200, 300}, {0, 0, 400, 900}, {0, 150, 400, 600}},
        {"a tall page on a wide sheet", {200, 300}, {0, 0, 900, 600}, {250, 0, 400, 600}},
        {"the sheet's own offset", {100, 100}, {10, 20, 100, 200}, {10, 70, 100, 100}},
        {"no page", {0, 0}, {0, 0, 100, 100}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PageRectOnPaper(c.display, c.sheet), c.expected) << c.name;
}

// What a page draws beyond its frame area (the decorated frame, the footer)
// is part of what goes onto paper, scaled as the screen scales it.
TEST(PagePaper, ThePageExtentTakesInWhatIsDrawnAroundTheFrameArea)
{
    TPageScreen page;
    page.Display = QSize(200, 300); // half the layout units
    page.Page.Reset(QSize(400, 600));
    EXPECT_EQ(PageExtent(page), QRectF(0, 0, 200, 300));
    page.Page.FillRect(QRect(-40, -20, 10, 10), Qt::green);
    page.Page.DrawLine(QPoint(100, 640), QPoint(420, 640), Qt::black, Qt::SolidLine, 2);
    // The green square moves the top-left corner to (-20, -10), and the line past the frame's
    // bottom-right grows the extent to 231 by 331.
    EXPECT_EQ(PageExtent(page), QRectF(-20, -10, 231, 331));
    page.Display = QSize();
    // An empty display size gives an empty extent, whatever was drawn.
    EXPECT_TRUE(PageExtent(page).isEmpty());
}

// Printing puts the page on the paper's colour, not the theme's page colour,
// and draws nothing outside the page's rectangle.
TEST(PagePaper, ThePageIsDrawnOnTheColourGivenWithinItsRectangle)
{
    ViewFixture fixture;
    TPageView &view = fixture.view;
    view.OpenSura(2, 26, 1);
    TPageScreen page = view.RecordPageScreen(1);
    page.PageColor = QColor(250, 240, 200);
    const QRectF target = PageRectOnPaper(PageExtent(page).size(), QRectF(0, 0, 400, 400));
    const auto drawnOn = [&](const QColor &paper) {
        QImage sheet(400, 400, QImage::Format_RGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        DrawPageOnPaper(painter, page, target, paper);
        return sheet;
    };
    const QImage white = drawnOn(Qt::white);
    const QImage blue = drawnOn(Qt::blue);
    int paper = 0;
    int ink = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            // A one-pixel margin around the target is allowed for edge pixels; everything further
            // out must stay black.
            const bool inside = target.adjusted(-1, -1, 1, 1).contains(x, y);
            if (!inside) {
                ASSERT_EQ(white.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
                continue;
            }
            // A pixel counts as paper when it takes the paper colour in both drawings, so the
            // theme's page colour does not reach the sheet.
            paper += white.pixelColor(x, y) == QColor(Qt::white) && blue.pixelColor(x, y) == QColor(Qt::blue);
            // Ink is what both drawings share apart from black: text and frame drawn over the
            // paper.
            ink += white.pixelColor(x, y) == blue.pixelColor(x, y) && white.pixelColor(x, y) != QColor(Qt::black);
        }
    }
    EXPECT_GT(paper, 10000) << "the page stands on the paper's colour";
    EXPECT_GT(ink, 500) << "its text and frame are drawn over it";
}

TEST(PdfExport, WritesOneDocumentOfOnePdfPagePerMushafPage)
{
    ViewFixture fixture;
    TPageView &view = fixture.view;
    view.OpenSura(2, 26, 1);
    view.ShowPage(false);
    const qint64 screen = view.ScreenBitmap.cacheKey();
    const QString name = fixture.folder.path() + QStringLiteral("/Baqara.Pdf");

    const QStringList written = SaveAllPages(view, name);
    // A PDF name produces one file holding every page, not one file per page.
    EXPECT_EQ(written, QStringList{name});
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // One PDF page for each of the sura's three pages.
    EXPECT_EQ(countIn(pdf, "/Type\\s*/Page\\b"), 3);
    // An embedded TrueType font file shows that the text is written as text.
    EXPECT_GE(countIn(pdf, "/FontFile2"), 1);
    // The title decoration behind the first page; no page drawn as a picture.
    EXPECT_LE(countIn(pdf, "/Subtype\\s*/Image"), 1);
    // Each PDF page has the proportions of the page on screen, frame and footer included.
    const QSizeF extent = PageExtent(view.RecordPageScreen(0)).size();
    const QRegularExpressionMatch box = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[0 0 ([\\d.]+) ([\\d.]+)\\]"))
                                            .match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    // Only the first MediaBox is checked; its width-to-height ratio must match the page extent
    // within 0.01.
    EXPECT_NEAR(box.captured(1).toDouble() / box.captured(2).toDouble(), extent.width() / extent.height(), 0.01);
    EXPECT_EQ(view.Sura.PageIndex, 1);
    EXPECT_EQ(view.ScreenBitmap.cacheKey(), screen);
}

TEST(PdfExport, TheTitleNamesTheSuraAndTheTransmission)
{
    // Each title joins the sura's name with the transmission of the way; ways 3 and 26 give
    // different transmissions.
    EXPECT_EQ(SuraDocumentTitle(2, 3), QStringLiteral("سورة البقرة - رواية ورش عن نافع"));
    EXPECT_EQ(SuraDocumentTitle(1, 26), QStringLiteral("سورة الفاتحة - رواية حفص عن عاصم"));
}

TEST(PdfExport, AFailedDocumentLeavesTheFileThereAsItWas)
{
    ViewFixture fixture;
    fixture.view.OpenSura(2, 26);
    const QString missing = fixture.folder.path() + QStringLiteral("/missing/Out.pdf");
    try {
        SaveAllPages(fixture.view, missing);
        FAIL() << "expected an error";
    } catch (const Error &error) {
        // The message names the full path of the PDF that could not be written.
        EXPECT_TRUE(error.message().contains(missing)) << error.what();
    }

    // Pages beyond the sura fail before anything is written.
    const QString existing = fixture.folder.path() + QStringLiteral("/Out.pdf");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("before");
    file.close();
    // Pages 2 to 4 go past the sura's three pages, so SavePages throws before the file is opened
    // for writing.
    EXPECT_THROW(SavePages(fixture.view, 2, 4, existing, {}), Error);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("before"));
}

TEST(PageExport, ARangeOfPagesIsNamedByTheirNumbersInTheSura)
{
    ViewFixture fixture;
    fixture.view.OpenSura(2, 26);
    const QString stem = fixture.folder.path() + QStringLiteral("/Out_");
    // Page numbers in the range count from 1, and the files are named by them.
    EXPECT_EQ(SavePages(fixture.view, 2, 3, fixture.folder.path() + QStringLiteral("/Out.png"), {}),
              (QStringList{stem + "2.png", stem + "3.png"}));
    // A first page of 0, a range whose first page is after its last, and a range past the sura's
    // three pages are each refused.
    for (const auto &[first, last] : {std::pair{0, 1}, std::pair{3, 2}, std::pair{1, 4}})
        EXPECT_THROW(RecordPages(fixture.view, first, last), Error) << first << "-" << last;
}

} // namespace
} // namespace lumora::test
