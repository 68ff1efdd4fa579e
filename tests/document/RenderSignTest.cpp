// Drawing of the signs of a word: which are skipped under which options and
// templates, which colour each gets, and where its glyph goes.

#include "RenderFixture.h"

#include "document/FontTable.h"
#include "document/SignGlyph.h"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

QString GlyphOf(int code)
{
    return QString(QChar(SignGlyphCodePoint(code)));
}

struct SignOptions {
    bool points = true;
    bool punctuation = true;
    bool pauses = true;
};

struct SignCase {
    const char *name;
    int code;
    uint16_t mask;
    uint32_t pauseCode; // of the word
    SignOptions options;
    bool drawn;
    TColor (*colour)(const TLayoutParams &);
};

TColor signColor0(const TLayoutParams &l) { return l.SignColor0; }
TColor signColor1(const TLayoutParams &l) { return l.SignColor1; }
TColor signColor2(const TLayoutParams &l) { return l.SignColor2; }
TColor signColor21(const TLayoutParams &l) { return l.SignColor21; }
TColor signColorAlt(const TLayoutParams &l) { return l.SignColorAlt; }
TColor pageColor(const TLayoutParams &l) { return l.PageColor; }
TColor markerTextColor(const TLayoutParams &l) { return l.MarkerTextColor; }
TColor markerColor4(const TLayoutParams &l) { return l.MarkerColor4; }
TColor wordColour(const TLayoutParams &l) { return l.TextColor; } // the word is drawn in the text colour
TColor nothing(const TLayoutParams &) { return 0; }

const SignCase SignCases[] = {
    {"pause sign of the word", 45, 0, 45, {}, true, signColor0},
    {"pause sign of another word", 45, 0, 46, {}, false, nothing},
    {"word without pause", 45, 0, 0, {}, false, nothing},
    {"pause signs hidden", 45, 0, 45, {true, true, false}, false, nothing},
    {"pause sign ignores the template", 45, 2, 45, {}, true, signColor0},
    {"point", 13, 0, 0, {}, true, signColor1},
    {"points hidden", 13, 0, 0, {false, true, true}, false, nothing},
    {"point of another template", 13, 2, 0, {}, false, nothing},
    {"point of a template shared with the word", 13, 3, 0, {}, true, signColor1},
    {"point 21 has its own colour", 21, 0, 0, {}, true, signColor21},
    {"point 74 in the alternate colour", 74, 0, 0, {}, true, signColorAlt},
    {"point 75 in the colour of the word", 75, 0, 0, {}, true, wordColour},
    {"punctuation", 9, 0, 0, {}, true, signColor2},
    {"punctuation hidden", 9, 0, 0, {true, false, true}, false, nothing},
    {"punctuation 68 in the alternate colour", 68, 0, 0, {}, true, signColorAlt},
    {"other sign keeps the word colour", 3, 0, 0, {}, true, wordColour},
    {"other sign shown with points hidden", 3, 0, 0, {false, true, true}, true, wordColour},
    {"other sign of another template", 3, 2, 0, {}, false, nothing},
    {"sign 73 in the page colour", 73, 0, 0, {}, true, pageColor},
    {"sign 77 in the marker text colour", 77, 0, 0, {}, true, markerTextColor},
    {"sign 78 in the fourth marker colour", 78, 0, 0, {}, true, markerColor4},
    {"no sign drawn with every sign option off", 3, 0, 0, {false, false, false}, false, nothing},
};

class SignDrawing : public ::testing::TestWithParam<SignCase> {};

TEST_P(SignDrawing, FollowsClassTemplateAndOptions)
{
    const SignCase &c = GetParam();
    RenderFixture fixture;
    fixture.layout.ShowPoints = c.options.points;
    fixture.layout.ShowPunctuation = c.options.punctuation;
    fixture.layout.ShowPauseSigns = c.options.pauses;
    TWordParams word = WordAt(200, 1);
    word.PauseCode = c.pauseCode;
    word.TemplateBit = 1;
    word.SignList = fixture.Signs({{uint8_t(c.code), 0, c.mask, 7, 9}});
    fixture.Add(1, "alpha", word);

    const auto glyphs = fixture.Draw().Texts([](const DrawCall &call) { return call.family == SignFontName; });
    if (!c.drawn) {
        EXPECT_TRUE(glyphs.empty());
        return;
    }
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0].text, GlyphOf(c.code));
    EXPECT_EQ(glyphs[0].colour, Painted(c.colour(fixture.layout)));
}

INSTANTIATE_TEST_SUITE_P(Cases, SignDrawing, ::testing::ValuesIn(SignCases), CaseName<SignCase>);

TEST(SignDrawing, GlyphsGoAboveTheLineTopInTheSignFont)
{
    RenderFixture fixture;
    fixture.layout.ShowPoints = 1;
    fixture.layout.UseKashidaShift = 1;
    TWordParams word = WordAt(200, 2);
    word.XShift = 3;
    word.KashidaShift = 4;
    word.SignList = fixture.Signs({{13, 0, 0, 7, 9}, {14, 0, 0, -5, 20}});
    fixture.Add(2, "alpha", word);

    const auto glyphs = fixture.Draw().Texts([](const DrawCall &call) { return call.family == SignFontName; });
    ASSERT_EQ(glyphs.size(), 2u);
    // (x + XShift + DX, baseline - Ascent + DY), x being X less the kashida shift.
    EXPECT_EQ(glyphs[0].position, QPointF(200 - 4 + 3 + 7, 140 - 40 + 9));
    EXPECT_EQ(glyphs[1].position, QPointF(200 - 4 + 3 - 5, 140 - 40 + 20));
    EXPECT_EQ(glyphs[0].pixelSize, CanvasPixelSize(SignSize(24)));
}

TEST(SignDrawing, OtherSignTakesTheColourOfTheSignBeforeIt)
{
    RenderFixture fixture;
    fixture.layout.ShowPoints = 1;
    TWordParams word = WordAt(200, 0);
    word.SignList = fixture.Signs({{13, 0, 0, 0, 0}, {3, 0, 0, 0, 0}});
    fixture.Add(0, "alpha", word);

    const auto glyphs = fixture.Draw().Texts([](const DrawCall &call) { return call.family == SignFontName; });
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[1].colour, Painted(fixture.layout.SignColor1));
}

TEST(SignDrawing, CodesZeroToTwoDrawTheEmptyGlyph)
{
    RenderFixture fixture;
    fixture.layout.ShowPoints = 1;
    TWordParams word = WordAt(200, 0);
    word.SignList = fixture.Signs({{0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}});
    fixture.Add(0, "alpha", word);

    const auto glyphs = fixture.Draw().Texts([](const DrawCall &call) { return call.family == SignFontName; });
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].text, QString(QChar(0xF000)));
}

// In the printed coloured Mushaf a word coloured by an intonation rule takes
// the colour with all its marks: the punctuation class (madda, sukun, small
// waw and yeh, hamza, small alef, open tanween, wasla...) follows the word;
// pause signs, points and the codes with a colour of their own keep theirs.
struct WordMarkCase {
    const char *name;
    int code;
    bool rules;              // ShowTajweedRules
    int8_t colourIndex;      // of the word
    TColor (*colour)(const TLayoutParams &);
};

TColor ruleColour(const TLayoutParams &l) { return RuleColour(l); }

const WordMarkCase WordMarkCases[] = {
    {"madda of a rule word", 9, true, RuleIndex, ruleColour},
    {"sukun of a rule word", 18, true, RuleIndex, ruleColour},
    {"small waw of a rule word", 69, true, RuleIndex, ruleColour},
    {"open tanween of a rule word", 34, true, RuleIndex, ruleColour},
    {"wasla of a rule word", 39, true, RuleIndex, ruleColour},
    {"madda of a plain word", 9, true, -6, signColor2},
    {"madda when the rules are hidden", 9, false, RuleIndex, signColor2},
    {"punctuation 68 keeps its own colour", 68, true, RuleIndex, signColorAlt},
    {"point of a rule word keeps the point colour", 13, true, RuleIndex, signColor1},
    {"point 21 of a rule word keeps its colour", 21, true, RuleIndex, signColor21},
    {"pause sign of a rule word keeps its colour", 45, true, RuleIndex, signColor0},
};

class WordMarks : public ::testing::TestWithParam<WordMarkCase> {};

TEST_P(WordMarks, PunctuationTakesTheColourOfARuleWord)
{
    const WordMarkCase &c = GetParam();
    RenderFixture fixture;
    fixture.layout.ShowTajweedRules = c.rules;
    fixture.layout.ShowPoints = fixture.layout.ShowPunctuation = fixture.layout.ShowPauseSigns = 1;
    TWordParams word = WordAt(200, 1);
    word.ColorIndex = c.colourIndex;
    word.PauseCode = uint32_t(c.code);
    word.SignList = fixture.Signs({{uint8_t(c.code), 0, 0, 0, 0}});
    fixture.Add(1, "alpha", word);

    const DrawLog device = fixture.Draw();
    const auto glyphs = device.Texts([](const DrawCall &call) { return call.family == SignFontName; });
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0].colour, Painted(c.colour(fixture.layout)));
}

INSTANTIATE_TEST_SUITE_P(Cases, WordMarks, ::testing::ValuesIn(WordMarkCases), CaseName<WordMarkCase>);

} // namespace
} // namespace lumora::test
