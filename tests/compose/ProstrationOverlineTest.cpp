// The word of prostration: the printed Mushaf draws a line over the word that
// carries the sajdah sign ۩ (7:206 «يَسۡجُدُونَۤ۩»). The composer puts a row
// of overline segments over the word's text, after the sajdah item so that they
// are drawn in its colour, clear of every mark of the word.

#include "compose/DataComposer.h"
#include "compose/LayoutDesign.h"
#include "compose/MarkCodes.h"
#include "compose/MushafSource.h"
#include "compose/PageGeometry.h"
#include "compose/SignMetrics.h"
#include "compose/VerseText.h"
#include "compose/WordShaper.h"
#include "document/CanvasFont.h"
#include "document/FontRegistry.h"

#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace lumora {
namespace {

const QString FontsFolder = QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts");
const QString Sources = QStringLiteral(LUMORA_SOURCE_DIR "/data/sources");

// The word of the verse that carries the sajdah sign.
QString SajdahWord(const QString &file, int sura, int verse)
{
    const TMushafSource source = ReadMushafSource(Sources + QLatin1Char('/') + file);
    for (const TSourceVerse &v : source.Verses)
        if (v.Sura == sura && v.Verse == verse)
            for (const TVerseWord &word : SplitVerseText(v.Text, source.Where(v)).Words)
                if (word.Text.contains(QChar(char16_t(SajdahSign))))
                    return word.Text;
    return {};
}

class ProstrationOverlineTest : public ::testing::TestWithParam<TScriptStyle> {
protected:
    static void SetUpTestSuite()
    {
        RegisterFontFolder(FontsFolder);
        geometry = MeasurePageGeometry();
        signs = LoadSignMetrics(FontsFolder + QLatin1Char('/') + SignTableFileName);
    }

    TShapedWord Shape(const QString &word) const
    {
        TWordShaperSettings settings;
        settings.PageFontFile = FontsFolder + QLatin1Char('/') +
                                (GetParam() == TScriptStyle::Maghribi ? MaghribiPageFontFileName : PageFontFileName);
        settings.PageFont = CanvasFont(QString::fromLatin1(ComposedFontNameFor(GetParam())), geometry.FontSize);
        settings.SignPixelSize = geometry.SignPixelSize;
        settings.Ascent = geometry.Ascent;
        settings.Style = GetParam();
        return TWordShaper(settings, signs).Shape(word, false);
    }

    // Ink box of an item, layout units from the text's start and the line top (y downward).
    static QRectF Ink(const TSignItem &item)
    {
        const TSignGlyphMetrics &glyph = signs.Codes[item.SignCode];
        const double scale = double(geometry.SignPixelSize) / SignFontUnitsPerEm;
        return QRectF(QPointF(item.DX + glyph.XMin * scale, item.DY - glyph.YMax * scale),
                      QPointF(item.DX + glyph.XMax * scale, item.DY - glyph.YMin * scale));
    }

    static inline TPageGeometry geometry;
    static inline TSignMetrics signs;
};

TEST_P(ProstrationOverlineTest, ARowOfSegmentsCoversTheWordAfterItsSajdahSign)
{
    const QString file = GetParam() == TScriptStyle::Maghribi ? QStringLiteral("warsh.csv") : QStringLiteral("hafs.csv");
    const QString word = SajdahWord(file, 7, 206);
    ASSERT_FALSE(word.isEmpty()) << "7:206 has no word with the sajdah sign";
    const TShapedWord shaped = Shape(word);

    const auto sajdah = std::find_if(shaped.Signs.begin(), shaped.Signs.end(),
                                     [](const TSignItem &i) { return i.SignCode == SajdahSignCode; });
    ASSERT_NE(sajdah, shaped.Signs.end());
    std::vector<QRectF> segments;
    for (auto it = shaped.Signs.begin(); it != shaped.Signs.end(); ++it) {
        if (it->SignCode != OverlineSignCode)
            continue;
        EXPECT_GT(it, sajdah) << "a segment before the sajdah sign would not take its colour";
        segments.push_back(Ink(*it));
    }
    ASSERT_FALSE(segments.empty());

    // One straight line from the start of the text to its end, without gaps.
    std::sort(segments.begin(), segments.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    EXPECT_NEAR(segments.front().left(), 0, 1.0);
    EXPECT_NEAR(segments.back().right(), shaped.TextWidth, 1.0);
    for (std::size_t i = 1; i < segments.size(); ++i) {
        EXPECT_LE(segments[i].left(), segments[i - 1].right() + 0.01) << "gap before segment " << i;
        EXPECT_DOUBLE_EQ(segments[i].top(), segments[0].top());
    }

    // Above every mark of the word, within the line's box; a pause sign (the
    // Warsh text has one on this word) stands on the line.
    for (const TSignItem &item : shaped.Signs) {
        if (item.SignCode == OverlineSignCode || item.SignCode == SajdahSignCode)
            continue;
        if (IsPauseSignCode(item.SignCode))
            EXPECT_LE(Ink(item).bottom(), segments[0].top()) << "pause sign " << int(item.SignCode);
        else
            EXPECT_LE(segments[0].bottom(), Ink(item).top()) << "sign " << int(item.SignCode);
    }
    EXPECT_GE(segments[0].top(), geometry.Ascent - geometry.LineAbove);
}

TEST_P(ProstrationOverlineTest, OtherWordsHaveNone)
{
    const TShapedWord shaped = Shape(QString::fromUtf8("يَسۡجُدُونَ"));
    EXPECT_TRUE(std::none_of(shaped.Signs.begin(), shaped.Signs.end(),
                             [](const TSignItem &i) { return i.SignCode == OverlineSignCode; }));
}

INSTANTIATE_TEST_SUITE_P(BothStyles, ProstrationOverlineTest,
                         ::testing::Values(TScriptStyle::Mashriqi, TScriptStyle::Maghribi));

} // namespace
} // namespace lumora
