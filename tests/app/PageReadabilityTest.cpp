// Pages composed from the bundled Hafs source (sura 2, pages 1 and 2, a verse
// highlighted) drawn in every theme at 1920x1080 and played into the recording
// device: every text and mark must contrast with what it lies on, the verse
// highlight with the page, and the footer, the bullet numbers and the basmala
// must be large enough to read.

#include "document/RecordingDevice.h"

#include "app/DisplayOptions.h"
#include "foundation/CodePage.h"
#include "render/PageView.h"
#include "app/Themes.h"
#include "compose/DataComposer.h"
#include "document/Archive.h"
#include "document/ColorContrast.h"
#include "document/DataFolder.h"
#include "document/DrawingColor.h"
#include "document/FontRegistry.h"
#include "document/FontTable.h"
#include "document/OpeningPanel.h"
#include "document/SignGlyph.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace lumora::test {
namespace {

const QString Sources = QStringLiteral(LUMORA_SOURCE_DIR "/data/sources");
const QString Fonts = QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts");
const QString Password = QStringLiteral("readability");
constexpr int Way = 26;
constexpr int Sura = 2;
constexpr int MidPageSura = 18; // opens on line 10 of its first page
constexpr int OrnamentSettings = 15;    // the default display options
constexpr int BulletSettings = 15 | 32; // with simple bullets
constexpr double LegiblePixels = 11;    // on a 1080-line screen

double Ratio(QColor a, QColor b)
{
    return ContrastRatio(RgbColor(a.red(), a.green(), a.blue()), RgbColor(b.red(), b.green(), b.blue()));
}

// The colour most pixels of the image show in the rectangle, if it meets the image.
std::optional<QColor> MostCommonColour(const QImage &image, const QRect &rect)
{
    const QRect area = rect.intersected(image.rect());
    if (area.isEmpty())
        return std::nullopt;
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best))
            best = it.key();
    return QColor(best);
}

// Whether a filled area covers a point: its left and top edges do, its right
// and bottom ones belong to what lies beyond.
bool Covers(const QRectF &area, QPointF point)
{
    return point.x() >= area.left() && point.x() < area.right() && point.y() >= area.top() && point.y() < area.bottom();
}

QFont FontOf(const DrawCall &call)
{
    QFont font(call.family);
    font.setPixelSize(call.pixelSize);
    return font;
}

// Ink box of a recorded text, in layout units.
QRectF InkOf(const DrawCall &call)
{
    return QFontMetricsF(FontOf(call)).tightBoundingRect(call.text).translated(call.position);
}

// Sura 2 of way 26 composed once for the test program.
class ComposedSura : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterFontFolder(Fonts);
        InstallFontSubstitutions();
        s_folder = std::make_unique<QTemporaryDir>();
        TComposeOptions options;
        options.SourcesFolder = Sources;
        options.OutputFolder = s_folder->path();
        options.FontsFolder = Fonts;
        options.Password = Password;
        options.Suras = {Sura, MidPageSura};
        options.Ways = {Way};
        ComposeDataFolder(options);
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    // The view of sura 2 at 1920x1080 in a theme, with display options.
    struct View {
        TArchive archive{Password};
        QString openName;
        LayoutState layouts;
        TPageView view{layouts};

        View(int theme, int settings, int sura = Sura)
        {
            const QString dataFolder = s_folder->path() + QStringLiteral("/") + DataFolderName + QStringLiteral("/");
            OpenWayArchive(archive, openName, Way, dataFolder);
            layouts.LoadLayout(archive);
            ApplyThemeColours(layouts.Layout, layouts.DefaultLayout, theme);
            ApplySettingsBits(layouts.Layout, uint32_t(settings));
            view.Archive = &archive;
            view.DataFolder = dataFolder;
            view.SetScreen(QSize(1920, 1080));
            view.OpenSura(sura, Way, 0);
        }

        DrawLog Draw(int pageIndex, int verse)
        {
            view.SelectPage(pageIndex);
            view.Sura.Page->HighlightVerse = verse;
            view.ShowPage(false);
            view.Sura.Page->HighlightVerse = -1;
            DrawLog log;
            RecordingDevice device(log);
            QPainter painter(&device);
            view.RecordedPage.Metafile.Play(painter);
            painter.end();
            return log;
        }

        // What the screen shows under a box of the page where it is not the page:
        // the title decoration of the first page.
        std::optional<QColor> Backdrop(const QRectF &box) const
        {
            if (view.Sura.PageIndex != 0)
                return std::nullopt;
            const double scale = view.ViewScale;
            const double offsetY = std::lround(view.Sura.Book->TitleTop / scale);
            const QRectF pixels(box.left() / scale, box.top() / scale - offsetY, box.width() / scale,
                                box.height() / scale);
            return MostCommonColour(view.HeaderBitmap, pixels.toAlignedRect());
        }
    };

    static std::unique_ptr<QTemporaryDir> s_folder;
};

std::unique_ptr<QTemporaryDir> ComposedSura::s_folder;

class PageReadability : public ComposedSura, public ::testing::WithParamInterface<int> {};

struct PageCase {
    int index;
    int verse; // highlighted
};
const PageCase Pages[] = {{0, 3}, {1, 7}};

TEST_P(PageReadability, EveryTextAndMarkContrastsWithWhatItLiesOn)
{
    const int theme = GetParam();
    for (const int settings : {OrnamentSettings, BulletSettings}) {
        View view(theme, settings);
        const TLayoutParams &layout = view.layouts.Layout;
        const QString pageFont = PageFontName(layout);
        const QString verseEnd = AnsiToWide(layout.VerseEndText.text());
        const QString pageColourSign(QChar(SignGlyphCodePoint(73)));
        const QColor page = ToQColor(layout.PageColor);
        for (const PageCase &pageCase : Pages) {
            SCOPED_TRACE(testing::Message() << "theme " << theme << ", settings " << settings << ", page "
                                            << pageCase.index + 1);
            const DrawLog log = view.Draw(pageCase.index, pageCase.verse);
            // Printed page 2 stands in the opening panel, whose ground is a
            // shade of the page rather than a band that must stand out of it.
            const std::optional<TOpeningPanel> panel = OpeningPanelOf(*view.view.Sura.Page, layout);
            std::vector<DrawCall> fills;
            std::optional<QColor> ornament; // the ornament a verse number is drawn on
            int checked = 0;
            for (const DrawCall &call : log.calls) {
                if (call.kind == DrawCall::Fill) {
                    if (!panel || call.rect != QRectF(panel->Ground)) {
                        EXPECT_GE(Ratio(call.colour, page), BandContrast)
                            << "highlight band " << call.colour.name().toStdString();
                    }
                    fills.push_back(call);
                    continue;
                }
                if (call.kind != DrawCall::Text || call.family == FrameFontName || call.text == pageColourSign)
                    continue;
                if (call.family == pageFont && (call.text == QChar(VerseEndOrnamentGlyph)
                                                || call.text == QChar(VerseEndOverlayGlyph))) {
                    ornament = call.colour;
                    continue;
                }
                if (call.family == pageFont && call.text == QChar(SimpleBulletGlyph))
                    continue; // smaller than the number drawn over it
                QColor background = page;
                QString what = call.text;
                if (ornament && call.text != verseEnd) {
                    background = *ornament;
                    ornament.reset();
                    what = QStringLiteral("verse number ") + call.text;
                } else {
                    const QPointF centre = InkOf(call).center();
                    for (const DrawCall &fill : fills)
                        if (Covers(fill.rect, centre))
                            background = fill.colour;
                    if (background == page)
                        background = view.Backdrop(InkOf(call)).value_or(page);
                }
                ++checked;
                EXPECT_GE(Ratio(call.colour, background), TextContrast)
                    << what.toStdString() << " in " << call.family.toStdString() << ": " << call.colour.name().toStdString()
                    << " on " << background.name().toStdString();
            }
            EXPECT_GT(checked, 50); // words, marks, markers, title and footer
            EXPECT_FALSE(fills.empty()) << "no verse highlighted";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, PageReadability, ::testing::Range(0, ThemeCount),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(ThemeItems()[std::size_t(info.param)].Caption);
                         });

// Sizes at 1920x1080: a font's pixel size on the canvas divided by the view
// scale (layout units per screen pixel) is its size on the screen.
TEST_F(ComposedSura, FooterBulletNumbersAndBasmalaAreLegibleAt1080Lines)
{
    View ornaments(0, OrnamentSettings);
    View bullets(0, BulletSettings);
    const TLayoutParams &layout = ornaments.layouts.Layout;
    const double scale = ornaments.view.ViewScale;
    ASSERT_GT(scale, 1.0); // the page is shown smaller than it is composed

    // The footer: below the page, every text at least 11 pixels, its digits too.
    const DrawLog first = ornaments.Draw(0, -1);
    const auto footer = first.Texts([&](const DrawCall &call) {
        return call.family != FrameFontName && call.position.y() > layout.PageHeight;
    });
    // The page of the sura's pages, the sura number, its name, the printed page.
    ASSERT_EQ(footer.size(), 4u);
    for (const DrawCall &call : footer)
        EXPECT_GE(call.pixelSize / scale, LegiblePixels) << call.text.toStdString();
    for (const DrawCall &digits : {footer[0], footer[3]})
        EXPECT_GE(InkOf(digits).height() / scale, LegiblePixels) << "digits of " << digits.text.toStdString();

    // Bullet numbers: their digits, not only their font, at least 11 pixels high.
    const auto numbers = bullets.Draw(1, -1).Texts([&](const DrawCall &call) {
        return call.family == BulletNumberFontName && call.position.y() < layout.PageHeight;
    });
    ASSERT_FALSE(numbers.empty());
    for (const DrawCall &call : numbers)
        EXPECT_GE(InkOf(call).height() / scale, LegiblePixels) << "verse number " << call.text.toStdString();

    // The basmala: as tall as a text line's box, within the text block and
    // between the title band and the next line, on the opening page (title and
    // lines in the middle of the page) and on a page where the sura opens low.
    View midPage(0, OrnamentSettings, MidPageSura);
    for (View *view : {&ornaments, &midPage}) {
        SCOPED_TRACE(view->view.Sura.Book->PageAt(0)->Lines.size());
        const auto basmala = view->Draw(0, -1).Texts([](const DrawCall &call) { return call.family == OrnamentalBasmalaFontName; });
        ASSERT_EQ(basmala.size(), 1u);
        const QRectF ink = InkOf(basmala[0]);
        const TBook &book = *view->view.Sura.Book;
        double firstLineTop = 0;
        for (const TLine &line : book.PageAt(0)->Lines)
            for (const TWordEntry &entry : line.Words)
                if (firstLineTop == 0 && entry.Params && entry.Params->WordId != 0)
                    firstLineTop = entry.Params->Y + layout.Ascent - layout.LineAbove;
        ASSERT_GT(firstLineTop, 0);
        EXPECT_GE(ink.height(), layout.LineAbove + layout.LineBelow - 2);
        EXPECT_GE(ink.left(), layout.LeftGuide);
        EXPECT_LE(ink.right(), layout.RightGuide);
        EXPECT_GE(ink.top(), book.TitleTop + book.HeaderBandHeight() / 2.0);
        EXPECT_LE(ink.bottom(), firstLineTop);
    }
}

} // namespace
} // namespace lumora::test
