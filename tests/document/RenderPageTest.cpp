// Drawing of the rest of a page: verse-end markers in their forms, the title
// line, the basmala, the frame and footer, guide lines, highlights, and the
// errors that stop a drawing.

#include "RenderFixture.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "catalogue/SuraCatalogue.h"
#include "document/ColorContrast.h"
#include "document/FontTable.h"
#include "document/FramePainter.h"
#include "document/OpeningPanel.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <limits>

namespace lumora::test {
namespace {

// ---------------------------------------------------------------- markers

// A verse end of verse 12 at x = 100 on line 1, its number 10 wide in the
// font's digits and 14 in western digits.
TWordParams VerseEnd(uint8_t flags = 0)
{
    TWordParams record = WordAt(100, 1, 30);
    record.WordId = 0;
    record.Flags = flags;
    record.VerseNumber = 12;
    record.VerseNumberText.set("\xE2\xE7");
    // The low byte holds the number's width in the font's digits (10), the high byte its width in
    // western digits (14): 10 | 14 << 8 = 3594.
    record.NumberWidths = uint16_t(10 | (14 << 8));
    return record;
}

// What the record's VerseNumberText is drawn as, once converted from the code page.
const QString Number = AnsiToWide("\xE2\xE7");
const QString BulletNumber = QString::fromUtf8("١٢"); // verse 12 in Arabic-Indic digits

// The texts drawn, but the footer's (the bullet number shares its font).
std::vector<QString> TextsOf(const DrawLog &device)
{
    std::vector<QString> texts;
    // Footer texts are dropped by their family, except the bullet number, which is drawn in the
    // footer's family too and must stay in the list.
    for (const DrawCall &call : device.Texts())
        if (call.family != FooterFontName || call.text == BulletNumber)
            texts.push_back(call.text);
    return texts;
}

struct MarkerFormCase {
    const char *name;
    int mode;
    bool simpleBullet;
    std::vector<QString> texts; // in drawing order
};

// Mode 2 draws three texts in order: the ornament ';', the record's '+' and the number. With
// simple bullets it draws the bullet '>' and then the Arabic-Indic number instead.
const MarkerFormCase MarkerFormCases[] = {
    {"mode 0 draws the verse-end text", 0, false, {"+"}},
    {"mode 0 with simple bullets draws nothing", 0, true, {}},
    {"mode 1 plays the empty marker picture", 1, false, {}},
    {"mode 2 draws ornament, frame text and number", 2, false, {";", "+", Number}},
    {"mode 2 with simple bullets draws bullet and number", 2, true, {">", BulletNumber}},
    {"another mode draws nothing", 3, false, {}},
};

class MarkerForm : public ::testing::TestWithParam<MarkerFormCase> {};

TEST_P(MarkerForm, DependsOnModeAndBullet)
{
    const MarkerFormCase &c = GetParam();
    RenderFixture fixture;
    fixture.layout.VerseMarkerMode = uint8_t(c.mode);
    fixture.layout.SimpleBullet = c.simpleBullet;
    fixture.Add(1, "+", VerseEnd());
    EXPECT_EQ(TextsOf(fixture.Draw()), c.texts);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkerForm, ::testing::ValuesIn(MarkerFormCases), CaseName<MarkerFormCase>);

// ornament gives the expected colour of the single ';' glyph, and overlays the colours of the '<'
// glyphs drawn over it, in drawing order.
struct OrnamentCase {
    uint8_t flags;
    bool showHighlighted;
    TColor (*ornament)(const TLayoutParams &);
    std::vector<TColor (*)(const TLayoutParams &)> overlays;
};

// These are plain functions so the case table can hold them as pointers, and each case reads its
// colours from the fixture's own layout when it runs.
TColor markerColor(const TLayoutParams &l) { return l.MarkerColor; }
TColor markerColor1(const TLayoutParams &l) { return l.MarkerColor1; }
TColor markerColor2(const TLayoutParams &l) { return l.MarkerColor2; }
TColor markerColor4(const TLayoutParams &l) { return l.MarkerColor4; }
TColor markerColor8(const TLayoutParams &l) { return l.MarkerColor8; }
TColor highlightColor(const TLayoutParams &l) { return l.HighlightColor; }

// Worked flags: 0x0C sets bits 2 and 3, so the ornament takes MarkerColor4 and bit 3 adds an
// overlay in MarkerColor8. With the highlight option on, 0x40 turns the ornament to HighlightColor
// with a MarkerColor overlay; 0x41 adds bit 0, which takes the ornament back to MarkerColor1 while
// the overlay stays.
const OrnamentCase OrnamentCases[] = {
    {0x00, false, markerColor, {}},
    {0x01, false, markerColor1, {}},
    {0x02, false, markerColor2, {}},
    {0x04, false, markerColor4, {}},
    {0x08, false, markerColor8, {markerColor8}},
    {0x03, false, markerColor1, {}},               // bit 0 is tested last and wins
    {0x0C, false, markerColor4, {markerColor8}},
    {0x40, false, markerColor, {}},                // highlight flag without the option
    {0x40, true, highlightColor, {markerColor}},
    {0x41, true, markerColor1, {markerColor}},
};

class OrnamentColour : public ::testing::TestWithParam<OrnamentCase> {};

TEST_P(OrnamentColour, FollowsTheFlags)
{
    const OrnamentCase &c = GetParam();
    RenderFixture fixture;
    fixture.layout.ShowHighlightedWords = c.showHighlighted;
    fixture.Add(1, "+", VerseEnd(c.flags));
    const DrawLog device = fixture.Draw();

    const auto ornament = device.Texts(QStringLiteral(";"));
    // Exactly one ornament is drawn for the single verse end, whatever the flags.
    ASSERT_EQ(ornament.size(), 1u);
    EXPECT_EQ(ornament[0].colour, Painted(c.ornament(fixture.layout)));
    const auto overlays = device.Texts(QStringLiteral("<"));
    ASSERT_EQ(overlays.size(), c.overlays.size());
    for (std::size_t i = 0; i < overlays.size(); ++i)
        EXPECT_EQ(overlays[i].colour, Painted(c.overlays[i](fixture.layout)));
}

// No name generator is given, so the cases are named by their index.
INSTANTIATE_TEST_SUITE_P(Cases, OrnamentColour, ::testing::ValuesIn(OrnamentCases));

TEST(MarkerDrawing, OrnamentNumberAndTextArePlacedInTheMarkerBox)
{
    RenderFixture fixture;
    fixture.book->MarkerGlyphDX = 2;
    fixture.book->MarkerGlyphDY = -3;
    fixture.Add(1, "+", VerseEnd());
    const DrawLog device = fixture.Draw();
    // The baseline of 90 moved by the book's glyph offsets (2, -3) gives (102, 87), which the
    // ornament and the frame text share.
    const QPointF glyphAt(100 + 2, 90 - 3);
    EXPECT_EQ(device.Texts(QStringLiteral(";"))[0].position, glyphAt);
    EXPECT_EQ(device.Texts(QStringLiteral("+"))[0].position, glyphAt);
    EXPECT_EQ(device.Texts(QStringLiteral("+"))[0].colour, Painted(fixture.layout.MarkerTextColor));
    EXPECT_EQ(device.Texts(QStringLiteral(";"))[0].pixelSize, CanvasPixelSize(MarkerSize(24)));
    // The number is centred in MarkerWidth by its width in the font's digits.
    const auto number = device.Texts(Number);
    ASSERT_EQ(number.size(), 1u);
    // (30 - 10) / 2 is 10, so x = 110. The number gets the vertical offset of -3 but not the
    // horizontal one of 2.
    EXPECT_EQ(number[0].position, QPointF(100 + (30 - 10) / 2, 90 - 3));
    EXPECT_EQ(number[0].colour, Painted(fixture.layout.VerseNumberColor));
}

TEST(MarkerDrawing, WesternDigitsWriteTheVerseNumberInDecimal)
{
    RenderFixture fixture;
    fixture.layout.UseWesternDigits = 1;
    fixture.Add(1, "+", VerseEnd());
    const auto number = fixture.Draw().Texts(QStringLiteral("12"));
    ASSERT_EQ(number.size(), 1u);
    // With western digits the western width picks the place: (30 - 14) / 2 = 8, so x = 108.
    EXPECT_EQ(number[0].position.x(), 100 + (30 - 14) / 2);
}

TEST(MarkerDrawing, SimpleBulletIsDrawnInTheButtonShadowColour)
{
    RenderFixture fixture;
    fixture.layout.SimpleBullet = 1;
    fixture.Add(1, "+", VerseEnd());
    const auto bullet = fixture.Draw().Texts(QStringLiteral(">"));
    ASSERT_EQ(bullet.size(), 1u);
    // A fixed grey, not a layout colour, so it does not follow the layout's marker colours.
    EXPECT_EQ(bullet[0].colour, QColor(160, 160, 160));
}

// Beside a simple bullet the verse number stands alone: the page font's
// verse-number digits, made for the inside of the ornament, would be a few
// pixels high; it is written in the text-sized digits of the footer's font.
TEST(MarkerDrawing, BulletNumberIsWrittenInTextSizedDigitsCentredInTheMarker)
{
    // Both digit choices must use the footer's family and size, so the same checks run for each.
    for (const bool western : {false, true}) {
        SCOPED_TRACE(western);
        RenderFixture fixture;
        fixture.layout.SimpleBullet = 1;
        fixture.layout.UseWesternDigits = western;
        fixture.book->MarkerGlyphDY = -3;
        fixture.Add(1, "+", VerseEnd());
        const QString digits = western ? QStringLiteral("12") : BulletNumber;
        const DrawLog device = fixture.Draw();
        const auto number = device.Texts(digits);
        const auto bullet = device.Texts(QStringLiteral(">"));
        ASSERT_EQ(number.size(), 1u);
        ASSERT_EQ(bullet.size(), 1u);
        EXPECT_EQ(number[0].family, FooterFontName);
        EXPECT_EQ(number[0].pixelSize, CanvasPixelSize(MarkerSize(24)));
        EXPECT_EQ(number[0].colour, Painted(fixture.layout.VerseNumberColor));
        const QFontMetricsF metrics(CanvasFont(FooterFontName, MarkerSize(24)));
        // The expected x uses the font's fractional advance, so a pixel of rounding is allowed.
        EXPECT_NEAR(number[0].position.x(), 100 + (30 - metrics.horizontalAdvance(digits)) / 2, 1.0);
        EXPECT_EQ(number[0].position.y(), 90 - 3);
        // The bullet stands right of the digits (between the verse and its
        // number), level with their middle, not among them.
        const QRectF numberInk = metrics.tightBoundingRect(digits).translated(number[0].position);
        const QRectF bulletInk = QFontMetricsF(CanvasFont(AnsiToWide(fixture.layout.FontName.text()), MarkerSize(24)))
                                     .tightBoundingRect(QStringLiteral(">"))
                                     .translated(bullet[0].position);
        EXPECT_GT(bulletInk.left(), numberInk.right());
        EXPECT_NEAR(bulletInk.center().y(), numberInk.center().y(), 1.0);
    }
}

// ------------------------------------------------------------- title line

struct TitleFixture : RenderFixture {
    // firstVerse 0 makes the page its sura's first, which is what gives it a title line. All title
    // records share Y = 33, the baseline the numbers are expected on.
    explicit TitleFixture(bool western)
        : RenderFixture(3, 0)
    {
        book->TitleTop = 10;
        book->TitleBottom = 20;
        const auto title = [](int x, const char *digits) {
            auto record = std::make_unique<TWordParams>(WordAt(x, 0));
            record->Y = 33;
            record->VerseNumberText.set(digits);
            return record;
        };
        // The title word and the sura name carry no digits; only the two number slots do.
        book->SetTitleRecord(TTitleSlot::TitleWord, title(300, ""));
        book->SetTitleRecord(TTitleSlot::SuraName, title(200, ""));
        book->SetTitleRecord(TTitleSlot::RightNumber, title(370, "\xE2"));
        book->SetTitleRecord(TTitleSlot::LeftNumber, title(20, "\xE7"));
        if (western) {
            book->SetTitleRecord(TTitleSlot::RightNumberWestern, title(360, "2"));
            auto left = title(25, "3");
            // If this Y were used, the left number would not land at y 33 as the test expects.
            left->Y = 99; // the left number stands on the right one's baseline
            book->SetTitleRecord(TTitleSlot::LeftNumberWestern, std::move(left));
        }
        Add(0, "name", WordAt(200, 0));
    }
};

struct TitleNumbersCase {
    bool westernRecords;
    bool useWesternDigits;
    const char *right;
    const char *left;
    int rightX;
};

class TitleNumbers : public ::testing::TestWithParam<TitleNumbersCase> {};

TEST_P(TitleNumbers, AreTakenFromTheRecordsTheDigitOptionChooses)
{
    const TitleNumbersCase &c = GetParam();
    TitleFixture fixture(c.westernRecords);
    fixture.layout.UseWesternDigits = c.useWesternDigits;
    // Only the title numbers are drawn in VerseNumberColor on this page; the title word and name
    // use TitleColor.
    const auto numbers = fixture.Draw().Texts(
        [&](const DrawCall &call) { return call.colour == Painted(fixture.layout.VerseNumberColor); });
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].text, AnsiToWide(c.right));
    EXPECT_EQ(numbers[1].text, AnsiToWide(c.left));
    EXPECT_EQ(numbers[0].position, QPointF(c.rightX, 33));
    EXPECT_EQ(numbers[1].position.y(), 33);
    EXPECT_EQ(numbers[0].pixelSize, CanvasPixelSize(MarkerSize(24)));
}

// The western digits at x 360 are drawn only when both the option is on and western records exist.
// Without western records the option falls back to the font's digits at x 370.
INSTANTIATE_TEST_SUITE_P(Cases, TitleNumbers,
                         ::testing::Values(TitleNumbersCase{true, false, "\xE2", "\xE7", 370},
                                           TitleNumbersCase{true, true, "2", "3", 360},
                                           TitleNumbersCase{false, true, "\xE2", "\xE7", 370}));

TEST(TitleLine, DrawsTheTitleWordAndTheLineTextInTheTitleColour)
{
    TitleFixture fixture(false);
    const DrawLog device = fixture.Draw();
    // Baseline: TitleTop + (HeaderBandHeight + TitleBottom - TitleTop) / 2,
    // the band being LineAbove + round(LineBelow * 1.5) = 30 + 22.
    const int y = 10 + (52 + 20 - 10) / 2;
    const auto word = device.Texts(QString::fromUtf8("سورة"));
    ASSERT_EQ(word.size(), 1u);
    EXPECT_EQ(word[0].position, QPointF(300, y));
    EXPECT_EQ(word[0].colour, Painted(fixture.layout.TitleColor));
    const auto name = device.Texts(QStringLiteral("name"));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].position, QPointF(200, y));
    EXPECT_EQ(name[0].colour, Painted(fixture.layout.TitleColor));
}

TEST(TitleLine, WithoutTitleRecordsNothingIsDrawnOnTheFirstLine)
{
    RenderFixture fixture(3, 0);
    fixture.Add(0, "name", WordAt(200, 0));
    EXPECT_TRUE(fixture.Draw().Texts(QStringLiteral("name")).empty());
}

// ----------------------------------------------------------------- basmala

TEST(Basmala, IsCentredByItsWidthBelowTheTitleBand)
{
    RenderFixture fixture(3, 0);
    fixture.layout.BasmalaWidth = 180;
    fixture.layout.BasmalaOffsetY = 7;
    fixture.Add(1, "bsm", WordAt(300, 1));
    fixture.Add(1, "allah", WordAt(200, 1));
    // The basmala line is drawn as one text, the line text that Add joined with the layout's
    // WordSeparator.
    const auto basmala = fixture.Draw().Texts(QStringLiteral("bsm allah"));
    ASSERT_EQ(basmala.size(), 1u);
    // y = HeaderBandHeight + round(LineAbove * 0.2) + BasmalaOffsetY.
    EXPECT_EQ(basmala[0].position, QPointF((400 - 180) / 2, 52 + 6 + 7));
    EXPECT_EQ(basmala[0].colour, Painted(fixture.layout.BasmalaColor));
}

TEST(Basmala, OrnamentalFormUsesTheGlyphsOfTheOrnamentalFont)
{
    RenderFixture fixture(3, 0);
    fixture.layout.OrnamentalBasmala = 1;
    fixture.layout.BasmalaGlyphs.set("AB");
    fixture.Add(1, "bsm", WordAt(300, 1));
    const auto basmala = fixture.Draw().Texts(
        [](const DrawCall &call) { return call.family == OrnamentalBasmalaFontName; });
    ASSERT_EQ(basmala.size(), 1u);
    // Each byte of BasmalaGlyphs is drawn at 0xF000 plus its code, so 'A' (0x41) becomes U+F041.
    EXPECT_EQ(basmala[0].text, QString::fromUtf16(u"\uF041\uF042"));
    EXPECT_EQ(basmala[0].pixelSize, CanvasPixelSize(OrnamentalBasmalaSize(24)));
}

TEST(Basmala, AWaysOwnWordsAreDrawnAsWordsWithTheirSignsOnItsBaseline)
{
    // A way that writes the basmala otherwise than the ornament marks its
    // words: they are drawn as words, not as the ornament nor the line text.
    RenderFixture fixture(3, 0);
    fixture.layout.OrnamentalBasmala = 1;
    fixture.layout.BasmalaGlyphs.set("AB");
    fixture.layout.BasmalaOffsetY = 7;
    fixture.layout.ShowPoints = 1;
    TWordParams bsm = WordAt(300, 1);
    bsm.Flags = OwnBasmalaWordFlag;
    bsm.XShift = 2;
    // The sign's last two fields, 5 and 9, offset it from the word's drawn place.
    bsm.SignList = fixture.Signs({{13, 0, 0, 5, 9}});
    fixture.Add(1, "bsm", bsm);
    TWordParams allah = WordAt(200, 1);
    allah.Flags = OwnBasmalaWordFlag;
    fixture.Add(1, "allah", allah);
    const DrawLog device = fixture.Draw();

    EXPECT_TRUE(device.Texts([](const DrawCall &call) { return call.family == OrnamentalBasmalaFontName; }).empty());
    EXPECT_TRUE(device.Texts(QStringLiteral("bsm allah")).empty());
    // The basmala's baseline: HeaderBandHeight + round(LineAbove * 0.2) + BasmalaOffsetY.
    const int baseline = 52 + 6 + 7;
    ASSERT_EQ(device.Texts(QStringLiteral("bsm")).size(), 1u);
    // XShift 2 moves the word from x 300 to 302.
    EXPECT_EQ(device.Texts(QStringLiteral("bsm"))[0].position, QPointF(302, baseline));
    ASSERT_EQ(device.Texts(QStringLiteral("allah")).size(), 1u);
    EXPECT_EQ(device.Texts(QStringLiteral("allah"))[0].position, QPointF(200, baseline));
    const auto signs = device.Texts([](const DrawCall &call) { return call.family == SignFontName; });
    ASSERT_EQ(signs.size(), 1u);
    // x = 302 + 5; y = the word's top (65 - Ascent 40 = 25) + 9 = 34.
    EXPECT_EQ(signs[0].position, QPointF(302 + 5, baseline - 40 + 9));
}

TEST(Basmala, SurasOneAndNineDrawTheSecondLineAsWords)
{
    // For these two suras the second line keeps its grid baseline of 90 and is drawn word by word.
    for (uint8_t sura : {1, 9}) {
        RenderFixture fixture(3, 0);
        fixture.layout.SuraNumber = sura;
        fixture.Add(1, "bsm", WordAt(300, 1));
        fixture.Add(1, "allah", WordAt(200, 1));
        const DrawLog device = fixture.Draw();
        EXPECT_TRUE(device.Texts(QStringLiteral("bsm allah")).empty()) << int(sura);
        ASSERT_EQ(device.Texts(QStringLiteral("allah")).size(), 1u) << int(sura);
        EXPECT_EQ(device.Texts(QStringLiteral("allah"))[0].position, QPointF(200, 90));
    }
}

TEST(Basmala, OnlyThePageThatOpensTheSuraHasTitleAndBasmala)
{
    RenderFixture fixture(3, 4);
    fixture.Add(0, "first", WordAt(300, 0));
    fixture.Add(1, "second", WordAt(300, 1));
    const DrawLog device = fixture.Draw();
    EXPECT_EQ(device.Texts(QStringLiteral("first"))[0].position, QPointF(300, 40));
    EXPECT_EQ(device.Texts(QStringLiteral("second"))[0].position, QPointF(300, 90));
}

// ------------------------------------------------------- frame and footer

TEST(Frame, StripsCoverThePageAndReachPastIt)
{
    RenderFixture fixture;
    // PrepareFrame fills the book's strip sizes and writes the strip's outer size back into the
    // layout.
    PrepareFrame(*fixture.book, fixture.layout, fixture.decorations, fixture.glyphs);
    const TBook &book = *fixture.book;
    // 400 / 36 is 11.1, so 12 tiles make 432. 600 / 36 is 16.7, so 17 tiles make 612, and the two
    // caps add 72 to give 684.
    EXPECT_EQ(book.HStripWidth, 36 * 12); // 400 / 36 rounded up
    EXPECT_EQ(book.HStripHeight, 36);
    EXPECT_EQ(book.VStripWidth, 36);
    EXPECT_EQ(book.VStripHeight, 36 * 17 + 72); // 600 / 36 rounded up, and the caps
    // (432 - 400) / 2 = 16, and (684 - 600 - 72) / 2 = 6.
    EXPECT_EQ(book.FrameOverhangX, (432 - 400) / 2);
    EXPECT_EQ(book.FrameOverhangY, (684 - 600 - 72) / 2);
    EXPECT_EQ(fixture.layout.FrameStripWidth, 432);
    EXPECT_EQ(fixture.layout.FrameStripHeight, 684);
    // The left strip's picture also records creator and title metadata.
    EXPECT_EQ(fixture.decorations.Strip(TFrameStrip::Left)->Creator, QStringLiteral("Marvotell"));
    EXPECT_EQ(fixture.decorations.Strip(TFrameStrip::Left)->Title, QStringLiteral("Quran Book"));
}

TEST(Frame, IsDrawnAroundThePageWhenShown)
{
    RenderFixture fixture;
    PrepareFrame(*fixture.book, fixture.layout, fixture.decorations, fixture.glyphs);
    const auto frameGlyphs = [](const DrawLog &device) {
        return device.Texts([](const DrawCall &call) { return call.family == FrameFontName; });
    };
    // The frame is prepared but drawn only once ShowDecoFrame is set.
    EXPECT_TRUE(frameGlyphs(fixture.Draw()).empty());

    fixture.layout.ShowDecoFrame = 1;
    const auto glyphs = frameGlyphs(fixture.Draw());
    // 12 tiles on each horizontal strip, and 17 middles plus 2 caps on each vertical one: 24 + 38
    // = 62.
    ASSERT_EQ(glyphs.size(), 2 * 12 + 2 * (17 + 2));
    const qreal ascent = QFontMetricsF(CanvasFont(FrameFontName, FrameFontSize)).ascent();
    // a and b are the overhangs PrepareFrame gave in the test above.
    const int a = 16, b = 6;
    const auto glyph = [](char c) { return QString(QChar(char16_t(0xF000 + c))); };
    const auto at = [&](char c) {
        std::vector<QPointF> positions;
        for (const DrawCall &call : glyphs)
            if (call.text == glyph(c))
                positions.push_back(call.position);
        return positions;
    };
    // Left strip at (-a - 36, -b - 36), its caps 'd' and 'e', its middle 'c'.
    EXPECT_EQ(at('d'), std::vector<QPointF>{QPointF(-a - 36, -b - 36 + ascent)});
    // The bottom cap lies 18 tiles below the top one: -6 - 36 + 648 = 606.
    EXPECT_EQ(at('e'), std::vector<QPointF>{QPointF(-a - 36, -b - 36 + 36 * 18 + ascent)});
    EXPECT_EQ(at('c').size(), 17u);
    // Right strip at (HStripWidth - a, -b - 36); top at (-a, -b - 36); bottom at (-a, VStripHeight - b - 72).
    EXPECT_EQ(at('g')[0], QPointF(432 - a, -b - 36 + ascent));
    EXPECT_EQ(at('a')[0], QPointF(-a, -b - 36 + ascent));
    EXPECT_EQ(at('a')[11], QPointF(-a + 36 * 11, -b - 36 + ascent));
    // 684 - 6 - 72 = 606, the same row as the left strip's bottom cap.
    EXPECT_EQ(at('b')[0], QPointF(-a, 684 - b - 72 + ascent));
    EXPECT_EQ(glyphs[0].colour, Painted(fixture.layout.FrameColor));
    // Frame glyphs are one strip thick, 36 pixels.
    EXPECT_EQ(glyphs[0].pixelSize, 36);
}

struct OpeningPanelCase {
    const char *name;
    int printedPage;
    uint16_t firstVerse;
    bool frame;
    bool panel;
};

// The panel appears only on printed pages 1 and 2, only on the page that opens its sura, and only
// with the frame shown.
const OpeningPanelCase OpeningPanelCases[] = {
    {"printed page 1", 1, 0, true, true},
    {"printed page 2", 2, 0, true, true},
    {"printed page 3", 3, 0, true, false},
    {"page 2 not opening its sura", 2, 1, true, false},
    {"without the decorated frame", 1, 0, false, false},
};

class OpeningPanel : public ::testing::TestWithParam<OpeningPanelCase> {};

// Two lines under the title (lines 2 and 3), from x = 100 to 300: the ground
// is 12 tile pitches wide (200 + 2 x 12 rounded up to pitches of 19) centred
// on them, and runs from the title band's bottom (58 + the band's 30 + 22) to
// 6 pitches lower (line 3's box bottom 205, 12 below that, rounded up).
TEST_P(OpeningPanel, BordersTheLinesOfPrintedPagesOneAndTwoUnderTheTitle)
{
    const OpeningPanelCase &c = GetParam();
    RenderFixture fixture(5, c.firstVerse);
    fixture.layout.ShowDecoFrame = c.frame ? 1 : 0;
    fixture.book->TitleTop = 58;
    for (const auto &[x, line] : {std::pair(100, 2), std::pair(260, 3)}) {
        TWordParams record = WordAt(x, line);
        record.MushafPage = int16_t(c.printedPage);
        fixture.Add(line, "word", record);
    }
    const DrawLog log = fixture.Draw();
    // Panel tiles share the frame's family but not its 36-pixel size, so the pixel size keeps the
    // strips apart.
    const auto tiles = log.Texts([](const DrawCall &call) { return call.pixelSize == PanelTile && call.family == FrameFontName; });
    const auto fills = log.OfKind(DrawCall::Fill);
    if (!c.panel) {
        EXPECT_TRUE(tiles.empty());
        EXPECT_TRUE(fills.empty());
        return;
    }
    const TLayoutParams &layout = fixture.layout;
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, QRectF(86, 110, 228, 114));
    EXPECT_NE(fills[0].colour, Painted(layout.PageColor)) << "a ground of its own";

    // Each tile stands on its top's baseline, in whole layout units.
    const qreal ascent = std::lround(QFontMetricsF(CanvasFont(FrameFontName, PanelTileFontSize)).ascent());
    const auto glyph = [&](int index) { return QString(QChar(char16_t(0xF000 + layout.FrameChars[index]))); };
    const auto at = [&](int index) {
        std::vector<QPointF> positions;
        for (const DrawCall &call : tiles)
            if (call.text == glyph(index))
                positions.push_back(call.position - QPointF(0, ascent));
        return positions;
    };
    // 6 tiles down each side, 12 along the bottom and 2 bottom caps: 26.
    ASSERT_EQ(tiles.size(), 2 * 6 + 12 + 2u);
    // The left column stands one pitch left of the ground (86 - 19 = 67), the right one just past
    // it (86 + 228 = 314).
    EXPECT_EQ(at(FrameLeftMiddle).front(), QPointF(67, 110));
    // The last side tile is 5 pitches down: 110 + 95 = 205.
    EXPECT_EQ(at(FrameLeftMiddle).back(), QPointF(67, 205));
    EXPECT_EQ(at(FrameRightMiddle).front(), QPointF(314, 110));
    EXPECT_EQ(at(FrameBottomMiddle).size(), 12u);
    EXPECT_EQ(at(FrameBottomMiddle).front(), QPointF(86, 224));
    // The twelfth bottom tile: 86 + 11 x 19 = 295.
    EXPECT_EQ(at(FrameBottomMiddle).back(), QPointF(295, 224));
    EXPECT_EQ(at(FrameLeftBottomCap), std::vector<QPointF>{QPointF(67, 224)});
    EXPECT_EQ(at(FrameRightBottomCap), std::vector<QPointF>{QPointF(314, 224)});
    EXPECT_TRUE(at(FrameTopMiddle).empty()) << "the title band heads it";
    EXPECT_EQ(tiles.front().colour, Painted(layout.FrameColor));
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningPanel, ::testing::ValuesIn(OpeningPanelCases), CaseName<OpeningPanelCase>);

TEST(Footer, ShowsPageOfPagesSuraNumberAndNameBelowTheFrame)
{
    RenderFixture fixture;
    // A second page in the book makes the count read "1/2".
    fixture.AddPage(1, 9);
    fixture.book->FooterTextHeight = 11;
    PrepareFrame(*fixture.book, fixture.layout, fixture.decorations, fixture.glyphs);
    const auto footer = fixture.Draw().Texts([](const DrawCall &call) { return call.family == FooterFontName; });
    ASSERT_EQ(footer.size(), 3u);
    // At twice the design's 8 points, the design's places spread as much:
    // the baseline twice the footer height below the frame's bottom edge, the
    // texts 0, 2 x 40 and 2 x 70 from its left edge.
    const int a = 16, frameBottom = 684 - 6 - 36, y = frameBottom + 2 * 11, left = -a - 36;
    EXPECT_EQ(footer[0].text, QStringLiteral("1/2"));
    EXPECT_EQ(footer[0].position, QPointF(left, y));
    // The sura number, from the layout's SuraNumber 2.
    EXPECT_EQ(footer[1].text, QStringLiteral("2. "));
    EXPECT_EQ(footer[1].position, QPointF(left + 80, y));
    EXPECT_EQ(footer[2].text, AnsiToWide(SuraName(2)));
    EXPECT_EQ(footer[2].position, QPointF(left + 140, y));
    EXPECT_EQ(footer[0].pixelSize, CanvasPixelSize(16));
    EXPECT_EQ(footer[2].pixelSize, CanvasPixelSize(16));
    EXPECT_EQ(footer[0].colour, Painted(fixture.layout.TextColor));
}

struct FooterPrintedPageCase {
    const char *name;
    bool westernDigits;
    const char *expected; // UTF-8
};

const FooterPrintedPageCase FooterPrintedPageCases[] = {
    {"arabic_indic_digits", false, "\u0664\u0662"},
    {"western_digits", true, "42"},
};

class FooterPrintedPage : public ::testing::TestWithParam<FooterPrintedPageCase> {};

// The printed page of the page's words ends at the frame's right edge, on the
// footer's baseline, in the footer's font and colour and in the digits chosen.
TEST_P(FooterPrintedPage, EndsAtTheFramesRightEdge)
{
    const FooterPrintedPageCase &c = GetParam();
    RenderFixture fixture;
    fixture.layout.UseWesternDigits = c.westernDigits ? 1 : 0;
    TWordParams record = WordAt(100, 1);
    record.MushafPage = 42;
    fixture.Add(1, "word", record);
    fixture.book->FooterTextHeight = 11;
    PrepareFrame(*fixture.book, fixture.layout, fixture.decorations, fixture.glyphs);
    const auto footer = fixture.Draw().Texts([](const DrawCall &call) { return call.family == FooterFontName; });
    // The printed page comes fourth, after the three texts every footer has.
    ASSERT_EQ(footer.size(), 4u);
    const QString expected = QString::fromUtf8(c.expected);
    EXPECT_EQ(footer[3].text, expected);
    const int frameBottom = 684 - 6 - 36, y = frameBottom + 2 * 11;
    // 432 - 16 + 36 = 452.
    const qreal right = qreal(fixture.book->HStripWidth) - 16 + 36;
    // The rounded advance is taken off the right edge, so the text ends there.
    const qreal width = std::lround(QFontMetricsF(CanvasFont(FooterFontName, FooterNumberFontSize)).horizontalAdvance(expected));
    EXPECT_EQ(footer[3].position, QPointF(right - width, y));
    EXPECT_EQ(footer[3].pixelSize, CanvasPixelSize(16));
    EXPECT_EQ(footer[3].colour, Painted(fixture.layout.TextColor));
}

INSTANTIATE_TEST_SUITE_P(Cases, FooterPrintedPage, ::testing::ValuesIn(FooterPrintedPageCases),
                         CaseName<FooterPrintedPageCase>);

TEST(Footer, ShowsNoPrintedPageForAPageWithoutOne)
{
    RenderFixture fixture;
    fixture.Add(1, "word", WordAt(100, 1));
    PrepareFrame(*fixture.book, fixture.layout, fixture.decorations, fixture.glyphs);
    // A page whose words carry no printed page keeps only the three usual texts.
    EXPECT_EQ(fixture.Draw().Texts([](const DrawCall &call) { return call.family == FooterFontName; }).size(), 3u);
}

// ------------------------------------------------------------ guide lines

TEST(GuideLines, FollowTheirOptions)
{
    RenderFixture fixture(2);
    fixture.layout.ShowMarginGuides = 1;
    fixture.layout.ShowLineTops = 1;
    fixture.layout.ShowBaselines = 1;
    const auto lines = fixture.Draw().OfKind(DrawCall::Line);
    // Two margin guides, plus a top line and a baseline for each of the 2 lines.
    ASSERT_EQ(lines.size(), 2u + 2 * 2);
    EXPECT_EQ(lines[0].line, QLineF(20, 0, 20, 600));
    EXPECT_EQ(lines[1].line, QLineF(380, 0, 380, 600));
    EXPECT_EQ(lines[0].colour, QColor(192, 192, 192));
    // Ascent 40, so the line top sits at 40 - 20 = 20.
    EXPECT_EQ(lines[2].line, QLineF(20, 40 - 20, 380, 40 - 20)); // half an ascent above the baseline
    EXPECT_EQ(lines[3].line, QLineF(20, 40, 380, 40));
    EXPECT_EQ(lines[3].colour, QColor(240, 240, 240));
}

// -------------------------------------------------------------- highlights

TEST(Highlights, VerseSpansEachLineAndBookmarkBoxesAreDarker)
{
    RenderFixture fixture(3);
    TWordParams a = WordAt(300, 0, 40), b = WordAt(200, 0, 50), c = WordAt(300, 1, 40), other = WordAt(100, 1, 40);
    a.VerseNumber = b.VerseNumber = c.VerseNumber = 7;
    other.VerseNumber = 8;
    other.Ref = 77;
    fixture.Add(0, "a", a);
    fixture.Add(0, "b", b);
    fixture.Add(1, "c", c);
    fixture.Add(1, "other", other);
    fixture.page->HighlightVerse = 7;
    fixture.book->HighlightRef = 77;

    const auto fills = fixture.Draw().OfKind(DrawCall::Fill);
    ASSERT_EQ(fills.size(), 3u);
    // From the left edge of the last word of the verse to the right end of the first.
    EXPECT_EQ(fills[0].rect, QRectF(QPointF(200, 0 + 50 - 30), QPointF(340, 0 + 50 + 15)));
    EXPECT_EQ(fills[1].rect, QRectF(QPointF(300, 50 + 50 - 30), QPointF(340, 50 + 50 + 15)));
    EXPECT_EQ(fills[0].colour, Painted(fixture.layout.VerseHighlightColor));
    // The bookmark box covers only the word, in the band colour lightened by 20.
    EXPECT_EQ(fills[2].rect, QRectF(QPointF(100, 50 + 50 - 30), QPointF(140, 50 + 50 + 15)));
    EXPECT_EQ(fills[2].colour, Painted(AdjustLightness(fixture.layout.VerseHighlightColor, 20)));
    // The drawing also leaves the box on the page, as left, top, right, bottom.
    EXPECT_EQ(fixture.page->BookmarkRects, (TRectList{{100, 70, 140, 115}}));
}

TEST(Highlights, WordsCarryingCommentsGetTheBookmarkBoxWithoutAnyBookmark)
{
    RenderFixture fixture(2);
    TWordParams a = WordAt(300, 0, 40), b = WordAt(200, 0, 50), c = WordAt(100, 1, 40);
    // Refs are packed by shifting: 2 << 17 | 5 << 8 | 1 is 263425.
    a.Ref = 2 << 17 | 5 << 8 | 1;
    b.Ref = 2 << 17 | 5 << 8 | 2;
    c.Ref = 2 << 17 | 6 << 8 | 1;
    fixture.Add(0, "a", a);
    fixture.Add(0, "b", b);
    fixture.Add(1, "c", c);
    // Only b and c are commented; the third Ref matches no word on this page and draws nothing.
    fixture.book->CommentedRefs = {b.Ref, c.Ref, 3 << 17 | 1 << 8 | 1};

    const auto fills = fixture.Draw().OfKind(DrawCall::Fill);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fixture.page->BookmarkRects, (TRectList{{200, 20, 250, 65}, {100, 70, 140, 115}}));
    EXPECT_EQ(fills[0].colour, Painted(AdjustLightness(fixture.layout.VerseHighlightColor, 20)));
}

TEST(Highlights, NothingIsFilledWithoutAVerseOrBookmark)
{
    RenderFixture fixture;
    fixture.Add(0, "a", WordAt(300, 0));
    // A stale box is cleared by the drawing, not kept.
    fixture.page->BookmarkRects.push_back({1, 2, 3, 4});
    EXPECT_TRUE(fixture.Draw().OfKind(DrawCall::Fill).empty());
    EXPECT_TRUE(fixture.page->BookmarkRects.empty());
}

// ---------------------------------------------------- readable everywhere

// Each colour is drawn as it is where it reads on what lies under it, and in
// the nearest readable shade of its hue where it does not: the band (3:1 to the
// page), words on the band, verse numbers on their ornament, and text on the
// page itself (4.5:1).
struct ReadableCase {
    const char *name;
    void (*setUp)(TLayoutParams &);
    bool changed; // whether the colour drawn differs from the layout's
};

const ReadableCase ReadableCases[] = {
    {"readable colours are drawn as they are", [](TLayoutParams &) {}, false},
    {"a dark band makes the words on it light",
     [](TLayoutParams &l) { l.VerseHighlightColor = Colour(20, 20, 90); }, true},
    {"a pale band is darkened to stand out from the page",
     [](TLayoutParams &l) { l.VerseHighlightColor = Colour(250, 250, 235); }, true},
    {"a dark ornament makes its number light", [](TLayoutParams &l) { l.MarkerColor = Colour(30, 10, 10); }, true},
    {"pale text on a pale page is darkened", [](TLayoutParams &l) { l.TextColor = Colour(245, 240, 200); }, true},
};

class Readable : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(Readable, OnWhatLiesUnder)
{
    const ReadableCase &c = GetParam();
    RenderFixture fixture(3);
    c.setUp(fixture.layout);
    // Each record is as wide as its text, so the band and the words overlap completely.
    TWordParams inVerse = WordAt(220, 0, 120), outside = WordAt(150, 1, 120); // as wide as their texts
    inVerse.VerseNumber = 7;
    fixture.Add(0, "inverse", inVerse);
    fixture.Add(0, "+", VerseEnd());
    fixture.Add(1, "outside", outside);
    fixture.page->HighlightVerse = 7;
    const DrawLog device = fixture.Draw();
    const TLayoutParams &l = fixture.layout;
    // Converts back to TColor so the check uses the same contrast measure the drawing uses.
    const auto ratio = [](QColor a, QColor b) {
        return ContrastRatio(RgbColor(a.red(), a.green(), a.blue()), RgbColor(b.red(), b.green(), b.blue()));
    };

    const auto fills = device.OfKind(DrawCall::Fill);
    ASSERT_EQ(fills.size(), 1u);
    const QColor page = Painted(l.PageColor);
    const QColor band = fills[0].colour;
    EXPECT_GE(ratio(band, page), BandContrast);
    const auto word = device.Texts(QStringLiteral("inverse"));
    const auto other = device.Texts(QStringLiteral("outside"));
    const auto ornament = device.Texts(QStringLiteral(";"));
    const auto number = device.Texts(Number);
    ASSERT_EQ(word.size(), 1u);
    ASSERT_EQ(other.size(), 1u);
    ASSERT_EQ(ornament.size(), 1u);
    ASSERT_EQ(number.size(), 1u);
    EXPECT_GE(ratio(word[0].colour, band), TextContrast);
    EXPECT_GE(ratio(other[0].colour, page), TextContrast);
    // The ornament keeps its layout colour even when it is dark; its number adapts to it instead.
    EXPECT_EQ(ornament[0].colour, Painted(l.MarkerColor)); // the ornament itself is what others lie on
    EXPECT_GE(ratio(number[0].colour, ornament[0].colour), TextContrast);

    const bool drawnAsIs = band == Painted(l.VerseHighlightColor) && word[0].colour == Painted(l.TextColor)
                           && other[0].colour == Painted(l.TextColor)
                           && number[0].colour == Painted(l.VerseNumberColor);
    // Every case must stay readable, and only the set-up cases may change a colour.
    EXPECT_EQ(!drawnAsIs, c.changed);
}

INSTANTIATE_TEST_SUITE_P(Cases, Readable, ::testing::ValuesIn(ReadableCases), CaseName<ReadableCase>);

// ------------------------------------------------------------- glyph cache

TEST(GlyphCache, ShapesATextOncePerFontAndSizeAndStaysBounded)
{
    // A cache holding at most 2 shaped texts.
    TGlyphCache cache(2);
    const auto word = cache.Shape(SignFontName, 15, QStringLiteral("alpha"));
    // The same font, size and text return the same shared entry; a new size gives another.
    EXPECT_EQ(cache.Shape(SignFontName, 15, QStringLiteral("alpha")), word);
    EXPECT_NE(cache.Shape(SignFontName, 18, QStringLiteral("alpha")), word);
    // Size 15 is held as pixel size 20.
    EXPECT_EQ(word->Font.pixelSize(), 20);
    EXPECT_FALSE(word->Runs.empty());
    cache.Shape(SignFontName, 15, QStringLiteral("beta"));
    // A third distinct shape must not grow the cache past its bound.
    EXPECT_LE(cache.ShapedCount(), 2);
    EXPECT_EQ(cache.Wide("\xC7\xE1"), QString::fromUtf8("ال"));
}

// ------------------------------------------------------------------ errors

QString DrawingError(RenderFixture &fixture)
{
    try {
        fixture.Draw();
    } catch (const Error &error) {
        return error.message();
    }
    // An empty message means the drawing succeeded.
    return QString();
}

TEST(DrawingErrors, SignCodeAbove80NamesSuraPageAndWord)
{
    RenderFixture fixture;
    fixture.layout.ShowPoints = 1;
    fixture.Add(2, "first", WordAt(300, 2));
    TWordParams word = WordAt(200, 2);
    // The first sign is accepted and the second, code 81, stops the drawing.
    word.SignList = fixture.Signs({{13, 0, 0, 0, 0}, {81, 0, 0, 0, 0}});
    fixture.Add(2, "bad", word);
    const QString message = DrawingError(fixture);
    EXPECT_EQ(message, QStringLiteral("sura 2, page 1, line 3, word 2 \"bad\": sign code 81 is above 80"));
}

TEST(DrawingErrors, ColourIndexOutsideThePaletteNamesTheWord)
{
    // Each of these indices is expected to be rejected, and the message must give it.
    for (int index : {-11, 28, 127}) {
        RenderFixture fixture;
        TWordParams word = WordAt(200, 0);
        word.ColorIndex = int8_t(index);
        fixture.Add(0, "bad", word);
        const QString message = DrawingError(fixture);
        EXPECT_TRUE(message.startsWith(QStringLiteral("sura 2, page 1, line 1, word 1 \"bad\": colour index %1").arg(index)))
            << message.toStdString();
    }
}

TEST(DrawingErrors, PageKeepsItsModeAfterAFailedDrawing)
{
    RenderFixture fixture;
    TWordParams word = WordAt(200, 0);
    word.ColorIndex = 40;
    fixture.Add(0, "bad", word);
    DrawingError(fixture);
    // Even after the throw, the page is back in its unscaled mode with its origin at 0.
    EXPECT_FALSE(fixture.page->ScaledMode);
    EXPECT_EQ(fixture.page->OriginX, 0);
    EXPECT_EQ(fixture.page->OriginY, 0);
}

TEST(DrawingErrors, RecordsFarOutsideThePageComposeWithoutFault)
{
    RenderFixture fixture;
    fixture.layout.ShowShadedWords = 1;
    fixture.layout.ShowRecitationWords = 1;
    fixture.layout.ShowPoints = 1;
    fixture.layout.UseKashidaShift = 1;
    // Extreme places and widths must compose without overflow faults.
    for (int x : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 2000000000}) {
        TWordParams word = WordAt(x, 0, std::numeric_limits<int>::max());
        word.Y = std::numeric_limits<int>::min();
        word.KashidaShift = -32768;
        word.Flags = 0x12;
        word.SignList = fixture.Signs({{13, 0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}});
        fixture.Add(0, "far", word);
    }
    TPageMetafile metafile(QSize(fixture.layout.PageWidth, fixture.layout.PageHeight));
    DrawPageTo(*fixture.page, metafile, 0, 0,
               TRenderContext{fixture.decorations, fixture.glyphs, ClassicSystemColor, SuraName(fixture.layout.SuraNumber)});
    QImage screen(320, 200, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    // Plays into a small image through a target rectangle, so scaled playback of the extreme
    // records is exercised too.
    metafile.Play(painter, QRectF(10, 10, 200, 300));
    painter.end();
    // 3 words of 4 commands each, plus 3 for the footer: 15.
    EXPECT_EQ(metafile.CommandCount(), 3 * 4 + 3); // per word: shade, underline, text, sign; the footer
}

} // namespace
} // namespace lumora::test
