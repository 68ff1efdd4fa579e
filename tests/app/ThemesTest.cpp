#include "app/Themes.h"

#include "document/ColorContrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace lumora {
namespace {

constexpr TColor WindowBackground = 0xFF000005u;
constexpr TColor WindowText = 0xFF000008u;
constexpr TColor TooltipBackground = 0xFF000018u;

// A loaded layout with distinct colours everywhere.
TLayoutParams LoadedLayout()
{
    TLayoutParams layout;
    auto *bytes = reinterpret_cast<uint8_t *>(&layout);
    for (size_t i = 0; i < sizeof layout; ++i)
        bytes[i] = uint8_t(i * 7 + 3);
    return layout;
}

struct ThemeFields {
    TColor page, marker, text, markerText, sign1, frame;
};

ThemeFields FieldsOf(const TLayoutParams &layout)
{
    return {layout.PageColor, layout.MarkerColor, layout.TextColor, layout.MarkerTextColor, layout.SignColor1,
            layout.FrameColor};
}

void ExpectFields(const TLayoutParams &layout, const ThemeFields &expected)
{
    EXPECT_EQ(layout.PageColor, expected.page);
    EXPECT_EQ(layout.MarkerColor, expected.marker);
    EXPECT_EQ(layout.TextColor, expected.text);
    EXPECT_EQ(layout.MarkerTextColor, expected.markerText);
    EXPECT_EQ(layout.SignColor1, expected.sign1);
    EXPECT_EQ(layout.FrameColor, expected.frame);
}

// The colours a theme derives besides its six table fields.
constexpr TColor TLayoutParams::*DerivedFields[] = {
    &TLayoutParams::BasmalaColor,  &TLayoutParams::SpecialWordsColor, &TLayoutParams::PlainTextColor,
    &TLayoutParams::SignColor2,    &TLayoutParams::SignColor0,        &TLayoutParams::SignColor21,
    &TLayoutParams::SignColorAlt,  &TLayoutParams::VerseNumberColor,  &TLayoutParams::MarkerColor1,
    &TLayoutParams::MarkerColor2,  &TLayoutParams::MarkerColor4,      &TLayoutParams::MarkerColor8,
    &TLayoutParams::HighlightColor, &TLayoutParams::VerseHighlightColor,
};

// Every byte outside the colour fields a theme writes is the same in both
// layouts (the title colour, drawn on the title decoration, among them).
void ExpectOnlyThemeFieldsDiffer(TLayoutParams a, TLayoutParams b)
{
    for (TLayoutParams *layout : {&a, &b}) {
        layout->PageColor = layout->MarkerColor = layout->TextColor = 0;
        layout->MarkerTextColor = layout->SignColor1 = layout->FrameColor = 0;
        for (TColor TLayoutParams::*field : DerivedFields)
            layout->*field = 0;
        std::fill(std::begin(layout->RuleColors), std::end(layout->RuleColors), 0);
    }
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST(Themes, UniverseIsDarkWithLightText)
{
    const TLayoutParams loaded = LoadedLayout();
    TLayoutParams layout = loaded;
    ASSERT_TRUE(ApplyThemeColours(layout, loaded, 1));
    ExpectFields(layout, {RgbColor(0, 0, 0), RgbColor(21, 21, 21), WindowBackground, WindowBackground,
                          RgbColor(255, 255, 0), RgbColor(254, 204, 33)});
    ExpectOnlyThemeFieldsDiffer(layout, loaded);
}

TEST(Themes, EachThemeWritesItsRow)
{
    const TLayoutParams loaded = LoadedLayout();
    const struct {
        int theme;
        TColor a, b, c, d;
    } rows[] = {
        {2, TooltipBackground, WindowText, RgbColor(0, 0, 255), RgbColor(254, 204, 33)},
        {3, RgbColor(189, 216, 244), WindowText, RgbColor(0, 0, 255), RgbColor(77, 156, 204)},
        {4, RgbColor(192, 220, 192), WindowText, RgbColor(0, 0, 255), RgbColor(89, 145, 106)},
        {5, RgbColor(255, 234, 225), WindowText, RgbColor(0, 0, 255), RgbColor(255, 136, 136)},
        {6, RgbColor(220, 205, 186), WindowText, RgbColor(0, 0, 255), RgbColor(172, 125, 83)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.theme);
        TLayoutParams layout = loaded;
        ASSERT_TRUE(ApplyThemeColours(layout, loaded, row.theme));
        // System colours stay as stored values; only the marker shade is resolved.
        ExpectFields(layout, {row.a, AdjustLightness(row.a, -20), row.b, row.b, row.c, row.d});
        EXPECT_FALSE(IsSystemColor(layout.MarkerColor));
        ExpectOnlyThemeFieldsDiffer(layout, loaded);
    }
}

TEST(Themes, MarkerShadeUsesTheGivenResolver)
{
    const TLayoutParams loaded = LoadedLayout();
    TLayoutParams layout = loaded;
    const SystemColorResolver dark = [](int) { return RgbColor(40, 40, 40); };
    ASSERT_TRUE(ApplyThemeColours(layout, loaded, 2, dark));
    EXPECT_EQ(layout.PageColor, TooltipBackground);
    EXPECT_EQ(layout.MarkerColor, AdjustLightness(RgbColor(40, 40, 40), -20));
}

TEST(Themes, StandardRestoresTheLoadedColoursExactly)
{
    const TLayoutParams loaded = LoadedLayout();
    for (int theme = 1; theme < ThemeCount; ++theme) {
        SCOPED_TRACE(theme);
        TLayoutParams layout = loaded;
        ASSERT_TRUE(ApplyThemeColours(layout, loaded, theme));
        layout.ShowPoints = 0; // a display option changed meanwhile stays changed
        ASSERT_TRUE(ApplyThemeColours(layout, loaded, 0));
        ExpectFields(layout, FieldsOf(loaded));
        EXPECT_EQ(layout.ShowPoints, 0);
        layout.ShowPoints = loaded.ShowPoints;
        EXPECT_EQ(std::memcmp(&layout, &loaded, sizeof layout), 0);
    }
}

// A loaded layout made for a light page, as the data of a way has it: ink
// text, pale ornaments and highlights, rule colours of middle lightness.
TLayoutParams LightPageLayout()
{
    TLayoutParams layout = LoadedLayout();
    const TColor ink = RgbColor(20, 20, 20);
    layout.PageColor = RgbColor(253, 249, 236);
    layout.TextColor = layout.MarkerTextColor = ink;
    layout.BasmalaColor = layout.PlainTextColor = layout.VerseNumberColor = ink;
    layout.SignColor1 = layout.SignColor2 = layout.SignColor21 = ink;
    layout.SignColor0 = RgbColor(150, 40, 40);
    layout.SignColorAlt = RgbColor(0, 128, 64);
    layout.SpecialWordsColor = RgbColor(0, 90, 160);
    layout.MarkerColor = RgbColor(236, 214, 150);
    layout.MarkerColor1 = RgbColor(214, 150, 140);
    layout.MarkerColor2 = RgbColor(170, 206, 170);
    layout.MarkerColor4 = RgbColor(150, 0, 110);
    layout.MarkerColor8 = RgbColor(190, 90, 20);
    layout.HighlightColor = RgbColor(255, 236, 150);
    layout.VerseHighlightColor = RgbColor(250, 235, 180);
    for (int i = 0; i < 22; ++i)
        layout.RuleColors[i] = i % 2 ? RgbColor(200, 10 * i, 0) : RgbColor(0, 150, 10 * i);
    return layout;
}

TEST(Themes, DerivedColoursContrastWithWhatTheyAreDrawnOn)
{
    const struct {
        const char *name;
        TLayoutParams loaded;
    } layouts[] = {{"light page", LightPageLayout()}, {"any colours", LoadedLayout()}};
    for (const auto &source : layouts) {
        for (int theme = 1; theme < ThemeCount; ++theme) {
            SCOPED_TRACE(testing::Message() << source.name << ", theme " << theme);
            TLayoutParams l = source.loaded;
            ASSERT_TRUE(ApplyThemeColours(l, source.loaded, theme));
            const auto expectContrast = [](TColor colour, TColor background, double least, const char *what) {
                EXPECT_GE(ContrastRatio(colour, background), least) << what;
            };
            for (const auto &[field, what] :
                 {std::pair{&TLayoutParams::BasmalaColor, "basmala"}, {&TLayoutParams::SpecialWordsColor, "special words"},
                  {&TLayoutParams::PlainTextColor, "plain text"}, {&TLayoutParams::SignColor0, "pause signs"},
                  {&TLayoutParams::SignColor2, "punctuation"}, {&TLayoutParams::SignColor21, "sign 21"},
                  {&TLayoutParams::SignColorAlt, "alternate signs"}})
                expectContrast(l.*field, l.PageColor, TextContrast, what);
            for (TColor rule : l.RuleColors)
                expectContrast(rule, l.PageColor, TextContrast, "rule colour");
            expectContrast(l.VerseNumberColor, l.MarkerColor, TextContrast, "verse number on the ornament");
            for (TColor disc : {l.MarkerColor1, l.MarkerColor2, l.MarkerColor4, l.MarkerColor8})
                expectContrast(l.VerseNumberColor, disc, TextContrast, "verse number on a flagged ornament");
            expectContrast(l.TextColor, l.HighlightColor, TextContrast, "text on the word highlight");
            // The text on the band is kept readable by the page drawing: on some
            // pages no band both stands out and keeps black text at 4.5:1.
            expectContrast(l.VerseHighlightColor, l.PageColor, BandContrast, "verse highlight on the page");
        }
    }
}

TEST(Themes, DerivedColoursKeepTheirHue)
{
    const TLayoutParams loaded = LightPageLayout();
    for (int theme = 1; theme < ThemeCount; ++theme) {
        SCOPED_TRACE(theme);
        TLayoutParams layout = loaded;
        ASSERT_TRUE(ApplyThemeColours(layout, loaded, theme));
        for (int i = 0; i < 22; ++i) {
            const HlsColor before = RgbToHls(loaded.RuleColors[i]);
            const HlsColor after = RgbToHls(layout.RuleColors[i]);
            if (after.Lightness == 0 || after.Lightness == HlsMax)
                continue; // black and white have no hue left
            const int turn = std::abs(before.Hue - after.Hue);
            EXPECT_LE(std::min(turn, HlsMax - turn), 3) << "rule colour " << i;
        }
    }
}

TEST(Themes, InkTakesTheThemeTextColourAndReadableColoursStay)
{
    const TLayoutParams loaded = LightPageLayout();
    TLayoutParams layout = loaded;
    ASSERT_TRUE(ApplyThemeColours(layout, loaded, 1));
    // The loaded ink (the loaded text colour) becomes the theme's text colour, system colour and all.
    EXPECT_EQ(layout.BasmalaColor, WindowBackground);
    EXPECT_EQ(layout.VerseNumberColor, WindowBackground);
    EXPECT_EQ(layout.SignColor2, WindowBackground);
    EXPECT_EQ(layout.TitleColor, loaded.TitleColor); // drawn on the title decoration
    // A highlighted verse is no longer white on pale yellow: the band darkens.
    EXPECT_GE(ContrastRatio(layout.TextColor, layout.VerseHighlightColor), TextContrast);
    EXPECT_GE(ContrastRatio(layout.VerseHighlightColor, layout.PageColor), BandContrast);
    // Rose: a light page where a dark enough loaded colour needs no change.
    layout = loaded;
    layout.RuleColors[3] = RgbColor(0, 0, 128);
    TLayoutParams rose = layout;
    ASSERT_TRUE(ApplyThemeColours(rose, layout, 5));
    EXPECT_EQ(rose.RuleColors[3], RgbColor(0, 0, 128));
    EXPECT_EQ(rose.SpecialWordsColor, loaded.SpecialWordsColor);
}

TEST(Themes, ThemeOutsideTheMenuChangesNothing)
{
    const TLayoutParams loaded = LoadedLayout();
    TLayoutParams layout = loaded;
    ASSERT_TRUE(ApplyThemeColours(layout, loaded, 4));
    const TLayoutParams before = layout;
    for (int theme : {-1, 7, 255}) {
        EXPECT_FALSE(ApplyThemeColours(layout, loaded, theme)) << theme;
        EXPECT_EQ(std::memcmp(&layout, &before, sizeof layout), 0) << theme;
    }
}

TEST(Themes, SelectingTheThemeInForceOrAnUnknownOneDoesNothing)
{
    const struct {
        int index;
        int current;
        bool changes;
    } cases[] = {
        {0, 0, false}, // Alt+1 while Standard is in force
        {3, 3, false}, {7, 0, false}, {-1, 0, false}, {0, 3, true}, {6, 0, true}, {1, 7, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ThemeSelectionChanges(c.index, c.current), c.changes) << c.index << " while " << c.current;
}

TEST(Themes, MenuItemsInOrder)
{
    const char *names[] = {"Standard1", "Universe", "Sun", "Sky", "Garden", "Rose", "Earth"};
    for (int i = 0; i < ThemeCount; ++i) {
        EXPECT_STREQ(ThemeItems()[i].Item, names[i]);
        EXPECT_EQ(ThemeItems()[i].Tag, i);
        EXPECT_EQ(ThemeItems()[i].AltDigit, i + 1);
    }
}

} // namespace
} // namespace lumora
