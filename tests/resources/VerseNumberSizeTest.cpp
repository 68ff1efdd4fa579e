// Verse numbers must be legible on a 1920 x 1080 screen: a page laid out with
// the composed data's layout (the page font at its size, the marker size ratio
// of the program) is drawn by the page renderer and composed into the screen
// image as the viewer shows it; the ink of each number inside its ornament is
// measured in that image. The ornament and the page are painted in the page
// colour, the number alone in a colour of its own.

#include "foundation/CodePage.h"
#include "compose/LayoutDesign.h"
#include "compose/PageGeometry.h"
#include "compose/SuraComposer.h"
#include "document/Book.h"
#include "document/CanvasFont.h"
#include "document/FontRegistry.h"
#include "document/FontTable.h"
#include "document/GlyphCache.h"
#include "document/PageDecorations.h"
#include "document/PageMetafile.h"
#include "document/PageRenderer.h"
#include "document/ScreenComposer.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace lumora {
namespace {

const QString FontsFolder = QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts");
const QSize Screen(1920, 1080);
constexpr int Legible = 11; // pixels, the least height of a verse number's digits

struct Measured {
    int height = 0; // rows holding ink of the number
    int width = 0;
};

class VerseNumberSizeTest : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() { RegisterFontFolder(FontsFolder); }

    // Draws the numbers, one per line of a page, and measures each on the screen.
    std::vector<Measured> Draw(const std::vector<int> &numbers) const
    {
        const TPageGeometry geometry = MeasurePageGeometry();
        TLayoutParams layout = DesignLayout(geometry);
        layout.UseWesternDigits = GetParam();
        layout.ShowDecoFrame = 0;
        layout.PageColor = layout.MarkerColor = layout.MarkerTextColor = layout.TextColor = Rgb(255, 255, 255);
        layout.VerseNumberColor = Rgb(255, 0, 0);

        TBook book(layout);
        auto owned = std::make_unique<TPage>(&book, uint16_t(1), uint16_t(2));
        TPage &page = *owned;
        book.AddPage(std::move(owned));
        book.ApplyLayoutColors(layout);
        page.Lines.resize(numbers.size());
        const QFontMetricsF digits(CanvasFont(QString::fromLatin1(ComposedFontName), MarkerSize(layout.FontSize)));
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            TWordParams record{};
            record.ColorIndex = -6;
            record.VerseNumber = uint16_t(numbers[i]);
            record.VerseNumberText.set(VerseNumberText(numbers[i]));
            const auto width = [](double w) { return uint16_t(std::lround(w)) & 0xFF; };
            record.NumberWidths = uint16_t(width(digits.horizontalAdvance(AnsiToWide(VerseNumberText(numbers[i])))) |
                                           width(digits.horizontalAdvance(QString::number(numbers[i]))) << 8);
            record.X = layout.PageWidth / 2;
            record.Y = int32_t(i) * layout.LinePitch;
            record.Width = layout.MarkerWidth;
            record.Height = layout.MarkerHeight;
            TLine &line = page.Lines[i];
            line.Text = layout.VerseEndText.text();
            line.Words.push_back({line.Text, std::make_unique<TWordParams>(record)});
        }

        TPageMetafile metafile(QSize(layout.PageWidth, layout.PageHeight));
        TPageDecorations decorations;
        TGlyphCache glyphs;
        DrawPageTo(page, metafile, 0, 0, TRenderContext{decorations, glyphs});
        const TDisplaySize display = DisplaySize(PageHeightPercentFor(Screen), Screen, layout);
        const QSize size(display.Width, display.Height);
        const QPoint origin = PageOriginFor(Screen, size);
        QImage screen = MakeScreenImage(Screen);
        ComposeScreen(screen, Qt::white, origin, size, nullptr, {}, metafile);

        std::vector<Measured> result;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const int baseline = layout.Ascent + int(i) * layout.LinePitch;
            const int top = origin.y() + int((baseline - layout.LineAbove) / display.ViewScale);
            const int bottom = origin.y() + int((baseline + layout.LineBelow) / display.ViewScale);
            int first = -1, last = -1, left = Screen.width(), right = -1;
            for (int y = std::max(top, 0); y < std::min(bottom, Screen.height()); ++y) {
                for (int x = origin.x(); x < origin.x() + size.width(); ++x) {
                    const QColor c = screen.pixelColor(x, y);
                    if (c.red() - c.green() < 16) // the white page, or too little ink to see
                        continue;
                    first = first < 0 ? y : first;
                    last = y;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            result.push_back(first < 0 ? Measured{} : Measured{last - first + 1, right - left + 1});
        }
        return result;
    }
};

TEST_P(VerseNumberSizeTest, DigitsAreLegibleOnA1080LineScreen)
{
    const std::vector<int> numbers{1, 99, 286};
    const std::vector<Measured> measured = Draw(numbers);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_GE(measured[i].height, Legible) << "verse " << numbers[i] << " is " << measured[i].height << " pixels high";
        EXPECT_GT(measured[i].width, 0) << "verse " << numbers[i];
    }
}

INSTANTIATE_TEST_SUITE_P(ArabicIndicAndWestern, VerseNumberSizeTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Western" : "ArabicIndic"; });

} // namespace
} // namespace lumora
