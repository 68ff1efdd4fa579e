#include "app/Themes.h"

#include "document/ColorContrast.h"

#include <algorithm>
#include <iterator>

namespace lumora {

namespace {

constexpr TColor WindowBackground = SystemColor(5);
constexpr TColor WindowText = SystemColor(8);
constexpr TColor TooltipBackground = SystemColor(24);

const std::array<TThemeItem, ThemeCount> Items = {{
    {"Standard1", "Standard", 0, 1},
    {"Universe", "Universe", 1, 2},
    {"Sun", "Sun", 2, 3},
    {"Sky", "Sky", 3, 4},
    {"Garden", "Garden", 4, 5},
    {"Rose", "Rose", 5, 6},
    {"Earth", "Earth", 6, 7},
}};

const std::array<TThemeColours, ThemeCount - 1> Colours = {{
    {RgbColor(0, 0, 0), WindowBackground, RgbColor(255, 255, 0), RgbColor(254, 204, 33), 0},
    {TooltipBackground, WindowText, RgbColor(0, 0, 255), RgbColor(254, 204, 33), 1},
    {RgbColor(189, 216, 244), WindowText, RgbColor(0, 0, 255), RgbColor(77, 156, 204), 1},
    {RgbColor(192, 220, 192), WindowText, RgbColor(0, 0, 255), RgbColor(89, 145, 106), 2},
    {RgbColor(255, 234, 225), WindowText, RgbColor(0, 0, 255), RgbColor(255, 136, 136), 3},
    {RgbColor(220, 205, 186), WindowText, RgbColor(0, 0, 255), RgbColor(172, 125, 83), 2},
}};

// Text roles drawn on the page, besides TextColor and SignColor1. (The title
// is drawn on the title decoration, which no theme changes: its colour stays.)
constexpr TColor TLayoutParams::*PageTextFields[] = {
    &TLayoutParams::BasmalaColor, &TLayoutParams::SpecialWordsColor, &TLayoutParams::PlainTextColor,
    &TLayoutParams::SignColor2,   &TLayoutParams::SignColor0,        &TLayoutParams::SignColor21,
    &TLayoutParams::SignColorAlt,
};

// Verse-end ornament colours of flagged words: the discs verse numbers sit on.
constexpr TColor TLayoutParams::*MarkerDiscFields[] = {
    &TLayoutParams::MarkerColor1, &TLayoutParams::MarkerColor2, &TLayoutParams::MarkerColor4,
    &TLayoutParams::MarkerColor8,
};

// Every colour a theme writes, back as loaded.
void CopyLoadedColours(TLayoutParams &layout, const TLayoutParams &loaded)
{
    for (TColor TLayoutParams::*field : PageTextFields)
        layout.*field = loaded.*field;
    for (TColor TLayoutParams::*field : MarkerDiscFields)
        layout.*field = loaded.*field;
    std::copy(std::begin(loaded.RuleColors), std::end(loaded.RuleColors), std::begin(layout.RuleColors));
    layout.PageColor = loaded.PageColor;
    layout.MarkerColor = loaded.MarkerColor;
    layout.TextColor = loaded.TextColor;
    layout.MarkerTextColor = loaded.MarkerTextColor;
    layout.SignColor1 = loaded.SignColor1;
    layout.FrameColor = loaded.FrameColor;
    layout.VerseNumberColor = loaded.VerseNumberColor;
    layout.HighlightColor = loaded.HighlightColor;
    layout.VerseHighlightColor = loaded.VerseHighlightColor;
}

// The colours the table does not give, derived from the loaded ones once the
// six theme fields are set. A loaded colour equal to the loaded text colour is
// the page's ink and becomes the theme's text colour; every colour then takes
// the shade nearest to it (same hue) that contrasts with what it is drawn on:
// texts, signs and rule colours with the page, the verse number with the
// ornament, the flagged ornaments and the word highlight with what is drawn
// on them, and the verse highlight band with the page and, where the page
// leaves room for both, with the text (the page drawing keeps the words on
// the band readable in any case).
void DeriveReadableColours(TLayoutParams &layout, const TLayoutParams &loaded, const SystemColorResolver &resolver)
{
    const auto start = [&](TColor colour) { return colour == loaded.TextColor ? layout.TextColor : colour; };
    const TColor page = layout.PageColor;
    for (TColor TLayoutParams::*field : PageTextFields)
        layout.*field = ReadableShade(start(loaded.*field), page, resolver);
    for (std::size_t i = 0; i < std::size(layout.RuleColors); ++i)
        layout.RuleColors[i] = ReadableShade(start(loaded.RuleColors[i]), page, resolver);

    layout.VerseNumberColor = ReadableShade(start(loaded.VerseNumberColor), layout.MarkerColor, resolver);
    for (TColor TLayoutParams::*field : MarkerDiscFields)
        layout.*field = ReadableShade(loaded.*field, layout.VerseNumberColor, resolver);
    layout.HighlightColor = ReadableShade(loaded.HighlightColor, layout.TextColor, resolver);
    layout.VerseHighlightColor = ContrastingShade(
        loaded.VerseHighlightColor, {{page, BandContrast}, {layout.TextColor, TextContrast}}, resolver);
}

} // namespace

const std::array<TThemeItem, ThemeCount> &ThemeItems()
{
    return Items;
}

const std::array<TThemeColours, ThemeCount - 1> &ThemeColourTable()
{
    return Colours;
}

bool ApplyThemeColours(TLayoutParams &layout, const TLayoutParams &defaultLayout, int theme,
                       const SystemColorResolver &resolver)
{
    if (theme < 0 || theme >= ThemeCount)
        return false;

    if (theme == 0) {
        CopyLoadedColours(layout, defaultLayout);
        return true;
    }

    const TThemeColours &colours = Colours[theme - 1];
    layout.PageColor = colours.A;
    layout.MarkerColor = AdjustLightness(colours.A, MarkerLightnessStep, resolver);
    layout.TextColor = colours.B;
    layout.MarkerTextColor = colours.B;
    layout.SignColor1 = colours.C;
    layout.FrameColor = colours.D;
    DeriveReadableColours(layout, defaultLayout, resolver);
    return true;
}

bool ThemeSelectionChanges(int index, int currentTheme)
{
    return index >= 0 && index < ThemeCount && index != currentTheme;
}

} // namespace lumora
