// The underline of a word gives way to the ink that reaches down to it. These
// tests draw with the program's own fonts (the sign font's marks below the
// line), registered once for this test program.

#include "RenderFixture.h"

#include "document/CanvasFont.h"
#include "document/FontRegistry.h"
#include "document/FontTable.h"
#include "document/SignGlyph.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

class ProgramFonts : public ::testing::Environment {
public:
    void SetUp() override { RegisterFontFolder(QStringLiteral(LUMORA_FONT_DIR)); }
};

const auto *const Fonts = ::testing::AddGlobalTestEnvironment(new ProgramFonts);

TEST(Underline, BreaksWhereAMarkBelowTheLineReachesIt)
{
    // The imala diamond under a recitation word runs down through the
    // underline: the line gives way to it and goes on past it.
    RenderFixture fixture;
    fixture.layout.ShowRecitationWords = 1;
    fixture.layout.ShowPunctuation = 1;
    constexpr int ImalaDiamond = 72;
    TWordParams word = WordAt(200, 1, 40);
    word.Flags = 0x10;
    word.SignList = fixture.Signs({{ImalaDiamond, 0, 0, 14, 55}});
    fixture.Add(1, "alpha", word);

    const DrawLog device = fixture.Draw();
    const auto glyphs = device.Texts([](const DrawCall &call) { return call.family == SignFontName; });
    ASSERT_EQ(glyphs.size(), 1u);
    const QFontMetricsF metrics(CanvasFont(SignFontName, SignSize(fixture.layout.FontSize)));
    const QRectF ink = metrics.boundingRect(QString(QChar(SignGlyphCodePoint(ImalaDiamond)))).translated(glyphs[0].position);
    const double underline = 50 + 50 + 7; // Y + LinePitch + LineBelow / 2
    ASSERT_LT(ink.top(), underline);
    ASSERT_GT(ink.bottom(), underline);

    const auto lines = device.OfKind(DrawCall::Line);
    ASSERT_EQ(lines.size(), 2u);
    const double gapLeft = std::min(lines[0].line.x2(), lines[1].line.x2());
    const double gapRight = std::max(lines[0].line.x1(), lines[1].line.x1());
    // The gap is where the diamond crosses the line, a little wider.
    EXPECT_LT(gapLeft, ink.center().x() - 2);
    EXPECT_GT(gapRight, ink.center().x() + 2);
    EXPECT_GE(gapLeft, ink.left() - 3);
    EXPECT_LE(gapRight, ink.right() + 3);
    EXPECT_EQ(std::min(lines[0].line.x1(), lines[1].line.x1()), 200 - 5);
    EXPECT_EQ(std::max(lines[0].line.x2(), lines[1].line.x2()), 200 + 5 + 40);
}

TEST(Underline, RunsWholeUnderAWordWhoseInkStaysAboveIt)
{
    RenderFixture fixture;
    fixture.layout.ShowRecitationWords = 1;
    fixture.layout.ShowPunctuation = 1;
    TWordParams word = WordAt(200, 1, 40);
    word.Flags = 0x10;
    word.SignList = fixture.Signs({{72, 0, 0, 14, 30}}); // the diamond just under the baseline
    fixture.Add(1, "alpha", word);

    const auto lines = fixture.Draw().OfKind(DrawCall::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, QLineF(195, 50 + 50 + 7, 245, 50 + 50 + 7));
}

} // namespace
} // namespace lumora::test
