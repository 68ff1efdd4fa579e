// Drawing of words: the colour a word gets under its flags and the display
// options, its shading, highlight and underlines, and its place.

#include "RenderFixture.h"

#include "document/FontTable.h"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

struct Options {
    bool rules = true;      // ShowTajweedRules
    bool recitation = true; // ShowRecitationWords
    bool special = true;    // ShowSpecialWords
};

enum class Expect { Text, Rule, Special };

struct WordColourCase {
    const char *name;
    int colorIndex;
    uint8_t flags;
    Options options;
    Expect colour;
};

const WordColourCase WordColourCases[] = {
    {"rule colour when rules are shown", RuleIndex, 0, {}, Expect::Rule},
    {"index -6 is the text colour", -6, 0, {}, Expect::Text},
    {"no rules, no special: text colour", RuleIndex, 0, {false, true, false}, Expect::Text},
    {"no rules, special word: special colour", RuleIndex, 0x01, {false, true, true}, Expect::Special},
    {"no rules, special option but plain word", RuleIndex, 0, {false, true, true}, Expect::Text},
    {"special index without the special option", -8, 0, {true, true, false}, Expect::Text},
    {"special index with the special option", -8, 0, {true, true, true}, Expect::Special},
    {"recitation word shows its rule colour", RuleIndex, 0x10, {false, true, false}, Expect::Rule},
    {"recitation flag without the option", RuleIndex, 0x10, {false, false, false}, Expect::Text},
    {"special flag does not override rules", RuleIndex, 0x01, {true, true, true}, Expect::Rule},
};

class WordColour : public ::testing::TestWithParam<WordColourCase> {};

TEST_P(WordColour, FollowsFlagsAndOptions)
{
    const WordColourCase &c = GetParam();
    RenderFixture fixture;
    fixture.layout.ShowTajweedRules = c.options.rules;
    fixture.layout.ShowRecitationWords = c.options.recitation;
    fixture.layout.ShowSpecialWords = c.options.special;
    TWordParams word = WordAt(200, 0);
    word.ColorIndex = int8_t(c.colorIndex);
    word.Flags = c.flags;
    fixture.Add(0, "alpha", word);

    const DrawLog device = fixture.Draw();
    const auto texts = device.Texts(QStringLiteral("alpha"));
    ASSERT_EQ(texts.size(), 1u);
    const TLayoutParams &layout = fixture.layout;
    const TColor expected = c.colour == Expect::Text   ? layout.TextColor
                            : c.colour == Expect::Rule ? RuleColour(layout)
                                                       : layout.SpecialWordsColor;
    EXPECT_EQ(texts[0].colour, Painted(expected));
    EXPECT_EQ(fixture.page->CurrentWordColor, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WordColour, ::testing::ValuesIn(WordColourCases), CaseName<WordColourCase>);

TEST(WordDrawing, TextStandsOnTheLineBaselineAtItsShiftedPlaceInThePageFont)
{
    RenderFixture fixture;
    fixture.layout.UseKashidaShift = 1;
    TWordParams word = WordAt(200, 2);
    word.XShift = 3;
    word.KashidaShift = 5;
    fixture.Add(2, "alpha", word);

    const auto texts = fixture.Draw().Texts(QStringLiteral("alpha"));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].position, QPointF(200 - 5 + 3, 40 + 2 * 50));
    EXPECT_EQ(texts[0].family, QStringLiteral("VLM Naskh Special Quran C3"));
    EXPECT_EQ(texts[0].pixelSize, 32); // 24 points on the 96-dpi canvas
}

TEST(WordDrawing, ACondensedWordAndItsSignsNarrowTowardsItsLeftEdge)
{
    // TextStretch condenses the text and its signs horizontally, around the
    // word's left edge; 0 and 100 (and anything outside 90..99) leave it as shaped.
    const struct {
        uint8_t stretch;
        double scale;
    } cases[] = {{90, 0.90}, {97, 0.97}, {0, 1}, {100, 1}, {80, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.stretch));
        RenderFixture fixture;
        fixture.layout.ShowPoints = 1;
        TWordParams word = WordAt(200, 1);
        word.XShift = 10;
        word.TextStretch = c.stretch;
        word.SignList = fixture.Signs({{13, 0, 0, 30, 9}});
        fixture.Add(1, "alpha", word);

        const DrawLog device = fixture.Draw();
        const auto texts = device.Texts(QStringLiteral("alpha"));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].position.x(), 200 + 10 * c.scale, 1e-9);
        EXPECT_NEAR(texts[0].xScale, c.scale, 1e-9);
        const auto signs = device.Texts([](const DrawCall &call) { return call.family == SignFontName; });
        ASSERT_EQ(signs.size(), 1u);
        EXPECT_NEAR(signs[0].position.x(), 200 + (10 + 30) * c.scale, 1e-9);
        EXPECT_NEAR(signs[0].xScale, c.scale, 1e-9);
    }
}

TEST(WordDrawing, EntryWithoutRecordIsNotDrawn)
{
    RenderFixture fixture;
    fixture.page->Lines[0].Words.push_back({"ghost", nullptr});
    fixture.Add(0, "alpha", WordAt(200, 0));
    const DrawLog device = fixture.Draw();
    EXPECT_TRUE(device.Texts(QStringLiteral("ghost")).empty());
    EXPECT_EQ(device.Texts(QStringLiteral("alpha")).size(), 1u);
}

// Boxes and underlines drawn under a word, by flag and option.
struct WordBoxCase {
    const char *name;
    uint8_t flags;
    Options options;
    bool shadedOption;
    bool highlightOption;
    int fills;          // filled boxes
    TColor (*fillColour)(const TLayoutParams &);
    Qt::PenStyle line;  // Qt::NoPen: no underline
    TColor (*lineColour)(const TLayoutParams &);
};

TColor none(const TLayoutParams &) { return 0; }
TColor shade(const TLayoutParams &) { return Colour(217, 237, 242); }
TColor highlight(const TLayoutParams &layout) { return layout.HighlightColor; }

const WordBoxCase WordBoxCases[] = {
    {"shaded word", 0x02, {}, true, false, 1, shade, Qt::NoPen, none},
    {"shaded flag without the option", 0x02, {}, false, false, 0, none, Qt::NoPen, none},
    {"highlighted word", 0x40, {}, false, true, 1, highlight, Qt::NoPen, none},
    {"highlighted recitation word is underlined only", 0x50, {}, false, true, 0, none, Qt::SolidLine, RuleColour},
    {"recitation word underlined in its colour", 0x10, {false, true, false}, false, false, 0, none, Qt::SolidLine,
     RuleColour},
    {"dotted word without rules", 0x04, {false, false, false}, false, false, 0, none, Qt::DotLine, DottedColour},
    {"dotted flag while rules are shown", 0x04, {true, false, false}, false, false, 0, none, Qt::NoPen, none},
};

class WordBoxes : public ::testing::TestWithParam<WordBoxCase> {};

TEST_P(WordBoxes, FollowFlagsAndOptions)
{
    const WordBoxCase &c = GetParam();
    RenderFixture fixture;
    fixture.layout.ShowTajweedRules = c.options.rules;
    fixture.layout.ShowRecitationWords = c.options.recitation;
    fixture.layout.ShowSpecialWords = c.options.special;
    fixture.layout.ShowShadedWords = c.shadedOption;
    fixture.layout.ShowHighlightedWords = c.highlightOption;
    TWordParams word = WordAt(200, 1);
    word.ColorIndex = RuleIndex;
    word.Flags = c.flags;
    fixture.Add(1, "alpha", word);

    const DrawLog device = fixture.Draw();
    const auto fills = device.OfKind(DrawCall::Fill);
    ASSERT_EQ(int(fills.size()), c.fills);
    if (c.fills) {
        EXPECT_EQ(fills[0].colour, Painted(c.fillColour(fixture.layout)));
    }
    const auto lines = device.OfKind(DrawCall::Line);
    if (c.line == Qt::NoPen) {
        EXPECT_TRUE(lines.empty());
    } else {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].penStyle, c.line);
        EXPECT_EQ(lines[0].colour, Painted(c.lineColour(fixture.layout)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WordBoxes, ::testing::ValuesIn(WordBoxCases), CaseName<WordBoxCase>);

TEST(WordDrawing, BoxesSpanTheWordAndHalfASpaceOnEachSide)
{
    RenderFixture fixture;
    fixture.layout.ShowShadedWords = 1;
    fixture.layout.ShowRecitationWords = 1;
    TWordParams word = WordAt(200, 1, 40);
    word.XShift = 2;
    word.Flags = 0x12; // shaded and recitation word
    fixture.Add(1, "alpha", word);

    const DrawLog device = fixture.Draw();
    // c = X + XShift = 202, g = SpaceWidth / 2 + 1 = 5; the band from
    // Y + LinePitch - LineAbove to Y + LinePitch + LineBelow.
    const auto fills = device.OfKind(DrawCall::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, QRectF(QPointF(197, 50 + 50 - 30), QPointF(202 + 5 + 40 + 1, 50 + 50 + 15)));
    const auto lines = device.OfKind(DrawCall::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, QLineF(197, 50 + 50 + 7, 247, 50 + 50 + 7));
}

TEST(WordDrawing, KashidaShiftWidensTheBoxByAWholeSpace)
{
    RenderFixture fixture;
    fixture.layout.ShowShadedWords = 1;
    fixture.layout.UseKashidaShift = 1;
    TWordParams word = WordAt(200, 0, 40);
    word.KashidaShift = 6;
    word.Flags = 0x02;
    fixture.Add(0, "alpha", word);

    const auto fills = fixture.Draw().OfKind(DrawCall::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect.left(), 200 - 6 - 8);
    EXPECT_EQ(fills[0].rect.right(), 200 - 6 + 8 + 40 + 1);
}

} // namespace
} // namespace lumora::test
