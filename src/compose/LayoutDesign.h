#pragma once
// The layout record of the composed data: page size, font, line pitch and
// boxes, guides, the colours of theme 0 (a printed Mushaf: near-black text on
// cream paper, a green frame, gold verse-end ornaments) and the 22 rule
// colours, the frame glyphs, the verse-end text and the word separator.
//
// Pure functions; nothing throws.

#include "compose/MarkCodes.h"
#include "compose/PageGeometry.h"
#include "document/LayoutParams.h"

#include <QString>

namespace lumora {

// The page font and the verse-end text of the composed data. The Maghribi ways
// (Warsh, Qalun) are printed with fa dotted below and qaf with one dot above:
// their page font is a variant of the other with those dots and the same
// glyph widths and metrics, so pages measure the same in both.
inline const char *const ComposedFontName = "VLM Naskh Special Quran C3";
inline const char *const MaghribiFontName = "VLM Naskh Special Quran M";
const char *ComposedFontNameFor(TScriptStyle style);
constexpr char ComposedVerseEndText = '+';
constexpr char ComposedWordSeparator = ' ';
// The basmala of the ornamental font without its cartouche, which would reach
// into the title band or the next line.
constexpr char ComposedBasmalaGlyph = 'B';
// The words that glyph draws: the basmala as the Mushaf of Madina in the Hafs
// transmission writes it, with the alef wasla and the Mashriqi sukun. A way
// that writes its basmala otherwise draws its own words instead.
inline const QString OrnamentBasmalaText =
    QStringLiteral(u"\u0628\u0650\u0633\u06E1\u0645\u0650 \u0671\u0644\u0644\u0651\u064E\u0647\u0650 "
                   u"\u0671\u0644\u0631\u0651\u064E\u062D\u06E1\u0645\u064E\u0670\u0646\u0650 "
                   u"\u0671\u0644\u0631\u0651\u064E\u062D\u0650\u064A\u0645\u0650");

constexpr TColor Rgb(int red, int green, int blue)
{
    return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}

// Colours of the title decoration, drawn to go with the layout's colours.
struct TDecorationColors {
    TColor Paper = Rgb(253, 249, 236);   // the page
    TColor Band = Rgb(244, 234, 204);    // inside the cartouche
    TColor Frame = Rgb(22, 96, 80);      // green of the frame
    TColor Gold = Rgb(196, 158, 72);     // gold rules and medallions
    TColor GoldLight = Rgb(236, 214, 150);
};

// The layout record for the geometry. Measured fields still 0 in the geometry
// (Ascent, the marker box) are left 0; the book set-up fills them.
TLayoutParams DesignLayout(const TPageGeometry &geometry, const char *fontName = ComposedFontName);

} // namespace lumora
