// One word of a page drawn alone, for the word window: its text and the marks
// drawn as signs around it, and nothing else of the page.

#include "RenderFixture.h"

#include "document/ColorContrast.h"
#include "document/FontTable.h"
#include "document/SignGlyph.h"
#include "document/WordPicture.h"
#include "foundation/Error.h"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

QString GlyphOf(int code)
{
    return QString(QChar(SignGlyphCodePoint(code)));
}

DrawLog DrawWordAlone(RenderFixture &fixture, int line, int word)
{
    TPageMetafile metafile;
    TRenderContext context{fixture.decorations, fixture.glyphs};
    DrawPageWordTo(*fixture.page, line, word, metafile, 0, 0, context);
    DrawLog log;
    RecordingDevice device(log);
    QPainter painter(&device);
    metafile.Play(painter);
    painter.end();
    return log;
}

// A rule word with a sukun (18), a small waw (69), a point (13) and its pause
// sign (45), after a plain word on the same line.
struct WordWithMarks {
    RenderFixture fixture;
    WordWithMarks()
    {
        fixture.layout.ShowTajweedRules = 1;
        fixture.layout.ShowPoints = fixture.layout.ShowPunctuation = fixture.layout.ShowPauseSigns = 1;
        fixture.layout.ShowShadedWords = fixture.layout.ShowHighlightedWords = 1;
        fixture.Add(1, "alpha", WordAt(300, 1));
        TWordParams word = WordAt(200, 1);
        word.ColorIndex = RuleIndex;
        word.PauseCode = 45;
        word.Flags = 0x02 | 0x40; // shaded and highlighted: boxes on the page
        word.SignList = fixture.Signs({{18, 0, 0, 4, 6}, {69, 0, 0, -3, 8}, {13, 0, 0, 0, 70}, {45, 0, 0, 5, -30}});
        fixture.Add(1, "beta", word);
    }
};

TEST(WordAlone, DrawsTheWordAndItsSignsAsThePageDoes)
{
    WordWithMarks marks;
    RenderFixture &fixture = marks.fixture;
    const DrawLog alone = DrawWordAlone(fixture, 1, 1);

    const auto words = alone.Texts([](const DrawCall &call) { return call.family != SignFontName; });
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].text, QStringLiteral("beta"));
    EXPECT_EQ(words[0].colour, Painted(RuleColour(fixture.layout)));

    // Each sign where and in the colour the whole page draws it.
    const auto signs = alone.Texts([](const DrawCall &call) { return call.family == SignFontName; });
    const auto onPage = fixture.Draw().Texts([](const DrawCall &call) { return call.family == SignFontName; });
    const QString expected[] = {GlyphOf(18), GlyphOf(69), GlyphOf(13), GlyphOf(45)};
    ASSERT_EQ(signs.size(), std::size(expected));
    ASSERT_EQ(onPage.size(), std::size(expected));
    for (std::size_t i = 0; i < signs.size(); ++i) {
        EXPECT_EQ(signs[i].text, expected[i]) << i;
        EXPECT_EQ(signs[i].position, onPage[i].position) << i;
        EXPECT_EQ(signs[i].colour, onPage[i].colour) << i;
        EXPECT_EQ(signs[i].pixelSize, onPage[i].pixelSize) << i;
    }
    EXPECT_EQ(words[0].position, fixture.Draw().Texts(QStringLiteral("beta")).at(0).position);

    // No box, underline, footer, frame or other word.
    EXPECT_TRUE(alone.OfKind(DrawCall::Fill).empty());
    EXPECT_TRUE(alone.OfKind(DrawCall::Line).empty());
    EXPECT_TRUE(alone.OfKind(DrawCall::Image).empty());
}

TEST(WordAlone, FailsOnAnEntryThatIsNotThere)
{
    WordWithMarks marks;
    TPageMetafile metafile;
    TRenderContext context{marks.fixture.decorations, marks.fixture.glyphs};
    const std::pair<int, int> missing[] = {{1, 2}, {3, 0}, {-1, 0}, {0, 0}};
    for (const auto &[line, word] : missing)
        EXPECT_THROW(DrawPageWordTo(*marks.fixture.page, line, word, metafile, 0, 0, context), Error)
            << line << "," << word;
}

TEST(WordAlone, TakesTheShadeThatReadsOnTheBackdropItIsShownOn)
{
    // A dark page with light text; the word is shown alone on a light card.
    RenderFixture fixture;
    fixture.layout.TextColor = RgbColor(250, 250, 250);
    fixture.layout.PageColor = RgbColor(0, 0, 0);
    fixture.Add(1, "alpha", WordAt(300, 1));
    const TColor card = RgbColor(255, 255, 225);

    const auto drawnColour = [&fixture](const TRenderContext &context) {
        TPageMetafile metafile;
        DrawPageWordTo(*fixture.page, 1, 0, metafile, 0, 0, context);
        DrawLog log;
        RecordingDevice device(log);
        QPainter painter(&device);
        metafile.Play(painter);
        painter.end();
        const auto texts = log.Texts(QStringLiteral("alpha"));
        return texts.empty() ? QColor() : texts.front().colour;
    };
    TRenderContext onPage{fixture.decorations, fixture.glyphs};
    EXPECT_EQ(drawnColour(onPage), Painted(fixture.layout.TextColor));

    TRenderContext onCard{fixture.decorations, fixture.glyphs};
    onCard.Backdrop = [card](const QRect &) { return std::optional<TColor>(card); };
    const QColor shade = drawnColour(onCard);
    ASSERT_TRUE(shade.isValid());
    EXPECT_GE(ContrastRatio(RgbColor(shade.red(), shade.green(), shade.blue()), card), 3.0);
}

// The ink of the picture's non-transparent pixels.
QRect InkOf(const QImage &picture)
{
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0)
                ink = ink.united(QRect(x, y, 1, 1));
    return ink;
}

TEST(WordPicture, HoldsTheSignsInkAndFitsItsRoom)
{
    WordWithMarks marks;
    RenderFixture &fixture = marks.fixture;
    TRenderContext context{fixture.decorations, fixture.glyphs};
    const QImage withSigns = PageWordPicture(*fixture.page, 1, 1, context, 64, QSize(1000, 400));
    // The same word without its signs.
    fixture.page->Lines[1].Words[1].Params->SignList = nullptr;
    const QImage bare = PageWordPicture(*fixture.page, 1, 1, context, 64, QSize(1000, 400));
    ASSERT_FALSE(withSigns.isNull());
    ASSERT_FALSE(bare.isNull());
    // The point sits well below the word and the pause sign above it: the
    // picture grows by their ink, and its edges are inked.
    EXPECT_GT(withSigns.height(), bare.height());
    const QRect ink = InkOf(withSigns);
    EXPECT_LE(ink.top(), 4);
    EXPECT_GE(ink.bottom(), withSigns.height() - 5);

    // A small room shrinks the picture into it.
    const QImage small = PageWordPicture(*fixture.page, 1, 1, context, 64, QSize(30, 20));
    EXPECT_LE(small.width(), 30);
    EXPECT_LE(small.height(), 20);
    EXPECT_FALSE(InkOf(small).isEmpty());
}

} // namespace
} // namespace lumora::test
