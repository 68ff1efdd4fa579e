// Shaping words of the sources into page-file words: the text kept in code
// page 1256, the marks drawn as signs where the page font shapes them, the
// room of spacing marks, and the rule colours and mark codes behind them.

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "compose/LayoutDesign.h"
#include "compose/MarkCodes.h"
#include "compose/PageGeometry.h"
#include "compose/SignMetrics.h"
#include "compose/WordRules.h"
#include "compose/WordShaper.h"
#include "document/CanvasFont.h"
#include "document/FontRegistry.h"
#include "document/FontTable.h"
#include "document/SignGlyph.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace lumora {
namespace {

const QString FontsFolder = QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts");

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

class WordShaperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterFontFolder(FontsFolder);
        geometry = MeasurePageGeometry();
        signs = LoadSignMetrics(FontsFolder + QStringLiteral("/signs.tsv"));
    }

    static std::unique_ptr<TWordShaper> shaper(TScriptStyle style = TScriptStyle::Mashriqi)
    {
        TWordShaperSettings settings;
        settings.PageFontFile = FontsFolder + QStringLiteral("/VLMNaskhSpecialQuranC3.ttf");
        settings.PageFont = CanvasFont(QString::fromLatin1(ComposedFontName), geometry.FontSize);
        settings.SignPixelSize = geometry.SignPixelSize;
        settings.Ascent = geometry.Ascent;
        settings.LineAbove = geometry.LineAbove;
        settings.Style = style;
        return std::make_unique<TWordShaper>(settings, signs);
    }

    static std::vector<int> codes(const TShapedWord &word)
    {
        std::vector<int> result;
        for (const TSignItem &item : word.Signs)
            result.push_back(item.SignCode);
        return result;
    }

    static const TSignItem *sign(const TShapedWord &word, int code)
    {
        const auto found = std::find_if(word.Signs.begin(), word.Signs.end(), [&](const TSignItem &i) { return i.SignCode == code; });
        return found == word.Signs.end() ? nullptr : &*found;
    }

    // Layout units per unit of the sign font.
    static double signUnit() { return geometry.SignPixelSize / double(SignFontUnitsPerEm); }

    // Horizontal centre of a sign's ink, from the start of the word's text.
    static double inkCentre(const TSignItem &item)
    {
        const TSignGlyphMetrics &glyph = signs.Codes[item.SignCode];
        return item.DX + (glyph.XMin + glyph.XMax) / 2.0 * signUnit();
    }

    // Height of a sign's ink bottom above the baseline.
    static double inkBottom(const TSignItem &item)
    {
        return geometry.Ascent - item.DY + signs.Codes[item.SignCode].YMin * signUnit();
    }

    // The word drawn as the page draws it, enlarged: the text in one picture
    // and each sign in one of its own. Returns how many pixels two of these
    // pictures both ink, that is where a sign touches the text or another sign.
    static int pixelsInkedTwice(const TShapedWord &word)
    {
        constexpr int Zoom = 4;
        const QSize size((word.Width + 40) * Zoom, (geometry.LinePitch + 40) * Zoom);
        const double left = 20 + word.XShift, top = 20;
        const auto picture = [&](const std::function<void(QPainter &)> &draw) {
            QImage image(size, QImage::Format_Alpha8);
            image.fill(0);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(Zoom, Zoom);
            draw(painter);
            return image;
        };
        std::vector<QImage> pictures;
        pictures.push_back(picture([&](QPainter &p) {
            p.setFont(CanvasFont(QString::fromLatin1(ComposedFontName), geometry.FontSize));
            p.drawText(QPointF(left, top + geometry.Ascent), AnsiToWide(word.Text));
        }));
        for (const TSignItem &item : word.Signs)
            pictures.push_back(picture([&](QPainter &p) {
                p.setFont(CanvasFont(SignFontName, SignSize(geometry.FontSize)));
                p.drawText(QPointF(left + item.DX, top + item.DY), QString(QChar(SignGlyphCodePoint(item.SignCode))));
            }));
        int twice = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                int inked = 0;
                for (const QImage &image : pictures)
                    inked += image.constScanLine(y)[x] > 128 ? 1 : 0;
                twice += inked > 1 ? 1 : 0;
            }
        return twice;
    }

    static inline TPageGeometry geometry;
    static inline TSignMetrics signs;
};

TEST_F(WordShaperTest, AlefWaslaBecomesAlefWithTheWaslaAboveIt)
{
    const TShapedWord word = shaper()->Shape(text("ٱللَّهِ"), false);
    EXPECT_EQ(word.Text, Cp1256("اللَّهِ"));
    EXPECT_EQ(codes(word), std::vector<int>{WaslaSignCode});
    EXPECT_LT(word.Signs[0].DY, geometry.Ascent) << "drawn above the baseline";
    EXPECT_EQ(word.XShift, 0);
    EXPECT_GE(word.Width, int(word.TextWidth));
}

TEST_F(WordShaperTest, MarksOutsideTheCodePageBecomeSignsAboveOrBelow)
{
    QString word = text("رَيۡبَۛ");
    const TShapedWord pause = shaper()->Shape(word, false);
    EXPECT_EQ(pause.Text, Cp1256("رَيبَ"));
    EXPECT_EQ(codes(pause), (std::vector<int>{18, 41}));
    EXPECT_EQ(pause.PauseCode, 41u);

    // A staggered kasratan hangs below the line.
    const TShapedWord below = shaper()->Shape(text("رَحِيم") + QChar(0x0656), false);
    ASSERT_NE(sign(below, 44), nullptr);
    EXPECT_GT(sign(below, 44)->DY, geometry.Ascent);
}

TEST_F(WordShaperTest, MarksOnATatweelStandOnItClearOfEachOther)
{
    // Words whose marks sit on a tatweel, with the signs of those marks, in
    // the mark order of the source text (hamza before the vowel).
    const struct {
        const char *word;
        std::vector<int> seatSigns;
        bool hamza; // the first of them is a hamza resting on the seat, under a vowel of the text
    } cases[] = {
        {"يَٰٓـَٔادَمُ", {10}, true}, // 2:33
        {"\u064A\u064E\u0670\u0653\u0640\u064E\u0654\u0627\u062F\u064E\u0645\u064F", {10}, true}, // the same, vowel first
        {"أَنۢبِـُٔونِي", {10}, true}, // 2:31
        {"ٱلنَّبِيِّـۧنَ", {36}, false}, // 2:61, small yeh
        {"ٱلۡـَٰٔنَ", {10, 17}, true}, // 2:71, hamza and small alef
        {"نُـۨجِي", {60}, false}, // 21:88, small noon
        {"أَفۡـِٔدَةٗ", {10}, true}, // 14:37, kasra below
    };
    auto words = shaper();
    const double tatweel = QFontMetricsF(CanvasFont(QString::fromLatin1(ComposedFontName), geometry.FontSize))
                               .horizontalAdvance(QString(QChar(0x0640)));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        const TShapedWord &word = words->Shape(text(c.word), false);
        const QString drawn = AnsiToWide(word.Text);
        const int seatStart = int(drawn.indexOf(QChar(0x0640)));
        ASSERT_GE(seatStart, 0) << "the tatweel stays in the text";
        EXPECT_FALSE(word.Text.contains('\xA0')) << "no space between joined letters";
        int seatLength = 0;
        while (seatStart + seatLength < drawn.size() && drawn[seatStart + seatLength] == QChar(0x0640))
            ++seatLength;
        EXPECT_GE(seatLength * tatweel, 0.5 * geometry.FontPixelSize * 0.6) << "the seat is as wide as its mark";

        // The seat, right to left: it starts where the letters before it end.
        const QFontMetricsF metrics(CanvasFont(QString::fromLatin1(ComposedFontName), geometry.FontSize));
        const double seatRight = word.TextWidth - metrics.horizontalAdvance(drawn, seatStart);
        const double seatLeft = seatRight - seatLength * tatweel;
        for (const int code : c.seatSigns) {
            const TSignItem *item = sign(word, code);
            ASSERT_NE(item, nullptr) << "sign " << code;
            EXPECT_GE(inkCentre(*item), seatLeft - 1) << "sign " << code << " over the seat";
            EXPECT_LE(inkCentre(*item), seatRight + 1) << "sign " << code << " over the seat";
        }
        if (c.hamza) {
            EXPECT_LT(inkBottom(*sign(word, c.seatSigns[0])), 0.25 * geometry.FontPixelSize) << "the hamza rests on the seat";
        }
        EXPECT_EQ(pixelsInkedTwice(word), 0) << "a sign touches the text or another sign";
    }
}

TEST_F(WordShaperTest, PauseSignsStayCloseAboveTheirWord)
{
    // The font draws pause signs far above the line; they come down onto the
    // word's end, clear of its marks, within the line box.
    auto words = shaper();
    for (const char *source : {"ٱللَّهَۚ", "أَخۡرَجُوكُمۡۚ", "عَلِيمٞۚ", "فِيهِۛ", "ٱلۡقَتۡلِۚ", "قِصَاصٞۚ", "يُؤۡمِنُونَ"}) {
        SCOPED_TRACE(source);
        const TShapedWord &word = words->Shape(text(source), false);
        for (const TSignItem &item : word.Signs) {
            if (!IsPauseSignCode(item.SignCode))
                continue;
            const double top = geometry.Ascent - item.DY + signs.Codes[item.SignCode].YMax * signUnit();
            EXPECT_LE(top, geometry.LineAbove) << "the sign reaches into the line above";
            EXPECT_LE(inkCentre(item), word.TextWidth) << "over the word's end, not its start";
        }
        EXPECT_EQ(pixelsInkedTwice(word), 0);
    }
}

TEST_F(WordShaperTest, TheMaghribiPauseSignIsTheSmallSad)
{
    EXPECT_EQ(shaper(TScriptStyle::Maghribi)->Shape(text("فِيهِۖ"), false).PauseCode, 56u);
    EXPECT_EQ(shaper(TScriptStyle::Mashriqi)->Shape(text("فِيهِۖ"), false).PauseCode, 50u);
}

TEST_F(WordShaperTest, SpacingMarksKeepTheirRoom)
{
    auto words = shaper();
    // At the end of the word (its left): the box grows and the text moves right.
    const TShapedWord end = words->Shape(text("لَهُۥ"), false);
    EXPECT_EQ(end.Text, Cp1256("لَهُ"));
    EXPECT_GT(end.XShift, 0);
    EXPECT_GE(end.Width, end.XShift + int(end.TextWidth));
    ASSERT_NE(sign(end, 69), nullptr);
    EXPECT_LT(sign(end, 69)->DX, 0) << "left of the text";

    // Inside the word: a no-break space holds its place.
    const TShapedWord inside = words->Shape(text("دَاوُۥدَ"), false);
    EXPECT_EQ(inside.Text, Cp1256("دَاوُ") + '\xA0' + Cp1256("دَ"));
    EXPECT_EQ(inside.XShift, 0);

    // The sajdah sign after the word, and the quarter mark before a verse's first word.
    const TShapedWord sajdah = words->Shape(text("يَسۡجُدُونَۤ۩"), false);
    ASSERT_NE(sign(sajdah, SajdahSignCode), nullptr);
    EXPECT_GT(sajdah.XShift, 0);
    const TShapedWord plain = words->Shape(text("إِنَّ"), false);
    const TShapedWord quarter = words->Shape(text("إِنَّ"), true);
    ASSERT_FALSE(quarter.Signs.empty());
    EXPECT_EQ(quarter.Signs[0].SignCode, RubElHizbSignCode);
    EXPECT_GE(quarter.Signs[0].DX, int(quarter.TextWidth));
    EXPECT_GT(quarter.Width, plain.Width);
}

TEST_F(WordShaperTest, ACharacterThatCannotBeDrawnIsAnError)
{
    try {
        shaper()->Shape(text("قُلۡ") + QChar(0x0600), false);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("U+0600"))) << error.message().toStdString();
    }
}

TEST(WordRulesTest, ColoursWordsWhoseRuleTheTextShows)
{
    const struct {
        const char *word;
        int color;
    } cases[] = {
        {"ٱلنَّاسِ", NasalisationColorIndex},     // doubled noon
        {"ثُمَّ", NasalisationColorIndex},        // doubled meem
        {"سَوَآءٌ", ProlongationColorIndex},      // maddah
        {"لَهُۥ", ConnectedPronounColorIndex},    // ha of the pronoun with small waw
        {"فِيهِۦ", ConnectedPronounColorIndex},   // with small yeh
        {"لَهُۥٓ", ProlongationColorIndex},       // both: the prolongation wins
        {"يَسۡجُدُونَۤ۩", ProstrationColorIndex},  // the sajdah sign
        {"قُلۡ", PlainTextColorIndex},
        {"دَاوُۥدَ", PlainTextColorIndex},        // small waw after a waw: not a pronoun
    };
    for (const auto &c : cases)
        EXPECT_EQ(RuleColorIndex(text(c.word)), c.color) << c.word;
}

TEST(MarkCodesTest, CodesOfMarksAndPauseSigns)
{
    EXPECT_EQ(SignCodeOfMark(0x06D6, TScriptStyle::Mashriqi), 50);
    EXPECT_EQ(SignCodeOfMark(0x06D6, TScriptStyle::Maghribi), 56);
    EXPECT_EQ(SignCodeOfMark(0x06E1, TScriptStyle::Maghribi), 18);
    EXPECT_FALSE(SignCodeOfMark(0x0627, TScriptStyle::Mashriqi).has_value());
    for (const int code : {41, 49, 50, 52, 54, 55, 56})
        EXPECT_TRUE(IsPauseSignCode(code)) << code;
    for (const int code : {18, 39, 59, 77})
        EXPECT_FALSE(IsPauseSignCode(code)) << code;
    EXPECT_TRUE(FitsCodePage1256(0x06D2));
    EXPECT_TRUE(FitsCodePage1256(0x064B));
    EXPECT_FALSE(FitsCodePage1256(0x065E));
    EXPECT_FALSE(FitsCodePage1256(0x0671));
}

} // namespace
} // namespace lumora
