#pragma once
// Colour themes of the page: theme 0 ("Standard") is the colours of the layout
// parameters as loaded; themes 1..6 come from a constant table of six rows of
// colours A, B, C, D (and a fifth value the program does not use). A theme
// writes six colour fields of the working layout from its row: PageColor,
// MarkerColor, TextColor, MarkerTextColor, SignColor1 and FrameColor.
//
// The loaded layout's other colours are made for its own page; on a theme's
// page they could vanish (black verse numbers on a black page). So themes 1..6
// also derive every other colour the page draws with (basmala, signs, rule
// colours, verse number, ornaments, highlights; not the title, drawn on the
// title decoration, which no theme changes) from its loaded value:
// the nearest shade of the same hue that contrasts with what it is drawn on
// (ColorContrast.h). Theme 0 puts all of them back as loaded.
//
// System colours (top byte 0xFF) of the table are stored in the layout as they
// are and resolved to red, green and blue only when drawing; the derived
// colours are computed from resolved colours.
//
// Pure functions over constant tables; nothing throws.

#include "document/ColorLightness.h"
#include "document/LayoutParams.h"

#include <array>
#include <cstdint>

namespace lumora {

struct TThemeItem {
    const char *Item;    // menu item name
    const char *Caption; // design caption (the shown text comes from the string table)
    int Tag;             // menu item tag = theme index
    int AltDigit;        // Alt+digit shortcut
};

struct TThemeColours {
    TColor A; // page background and, lightened, verse-end ornament
    TColor B; // text and verse-end marker text
    TColor C; // signs of class 1
    TColor D; // frame glyphs
    uint32_t Fifth; // not used
};

constexpr int ThemeCount = 7;         // 0 Standard, 1..6 from the table
constexpr int MarkerLightnessStep = -20; // lightness delta of the marker colour (lighter by 20)

// The seven theme items in menu order (tag = position).
const std::array<TThemeItem, ThemeCount> &ThemeItems();

// The colours of themes 1..6 (row i is theme i + 1).
const std::array<TThemeColours, ThemeCount - 1> &ThemeColourTable();

// Writes the theme colours of layout for the theme: theme 0 copies them from
// defaultLayout; themes 1..6 set PageColor = A, MarkerColor = A lightened by
// 20, TextColor = MarkerTextColor = B, SignColor1 = C, FrameColor = D, and
// derive the other colours from defaultLayout's. A theme outside 0..6 changes
// nothing and returns false.
bool ApplyThemeColours(TLayoutParams &layout, const TLayoutParams &defaultLayout, int theme,
                       const SystemColorResolver &resolver = ClassicSystemColor);

// Whether selecting the theme at index changes anything while currentTheme is
// in force: not for an index outside 0..6 nor for the theme already in force.
bool ThemeSelectionChanges(int index, int currentTheme);

} // namespace lumora
