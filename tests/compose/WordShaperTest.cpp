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

#include <gtest/gtest.h>

#include <algorithm>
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
