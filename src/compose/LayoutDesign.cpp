#include "compose/LayoutDesign.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace lumora {

namespace {

constexpr TColor Ink = Rgb(20, 20, 20);

// Rule colours 0..21 (the one of index 17 is read by nothing).
constexpr std::array<TColor, 22> RuleColorTable{
    Rgb(200, 0, 0),    Rgb(0, 100, 200),  Rgb(160, 80, 0),   Rgb(120, 0, 160),  Rgb(150, 0, 110),
    Rgb(30, 90, 200),  Rgb(0, 130, 130),  Rgb(140, 100, 0),  Rgb(200, 90, 0),   Rgb(90, 60, 160),
    Rgb(0, 140, 60),   Rgb(170, 0, 70),   Rgb(0, 80, 130),   Rgb(110, 110, 0),  Rgb(210, 60, 60),
    Rgb(210, 30, 40),  Rgb(60, 120, 20),  Rgb(128, 128, 128), Rgb(100, 40, 140), Rgb(0, 110, 170),
    Rgb(120, 70, 40),  Rgb(0, 150, 70),
};

uint16_t toUnsigned16(int value)
{
    return uint16_t(std::clamp(value, 0, 65535));
}

} // namespace

const char *ComposedFontNameFor(TScriptStyle style)
{
    return style == TScriptStyle::Maghribi ? MaghribiFontName : ComposedFontName;
}

TLayoutParams DesignLayout(const TPageGeometry &geometry, const char *fontName)
{
    const TDecorationColors decoration;
    TLayoutParams layout{};

    layout.TitleColor = Rgb(60, 36, 10);
    layout.BasmalaColor = Ink;
    layout.BasmalaGlyphs.set(QByteArray(1, ComposedBasmalaGlyph));
    layout.OrnamentalBasmala = 1;

    layout.ShowDecoFrame = 1;
    layout.ShowPunctuation = 1;
    layout.ShowPoints = 1;
    layout.ShowPauseSigns = 1;
    layout.ShowTajweedRules = 1;
    layout.VerseMarkerMode = 2;

    layout.MarkerHeight = geometry.MarkerHeight;
    layout.MarkerWidth = geometry.MarkerWidth;
    layout.MarkerColor = decoration.GoldLight;
    layout.MarkerTextColor = Rgb(150, 100, 30);
    layout.MarkerColor1 = Rgb(214, 150, 140);
    layout.MarkerColor2 = Rgb(170, 206, 170);
    layout.MarkerColor4 = Rgb(150, 0, 110);
    layout.MarkerColor8 = Rgb(190, 90, 20);
    layout.HighlightColor = Rgb(255, 236, 150);

    layout.TextColor = Ink;
    layout.PageColor = decoration.Paper;
    layout.VerseNumberColor = Ink;
    layout.SpecialWordsColor = Rgb(0, 90, 160);
    layout.PlainTextColor = Ink;
    layout.SignColor2 = Ink;
    layout.SignColor1 = Ink;
    layout.SignColor0 = Rgb(150, 40, 40);
    layout.SignColor21 = Ink;
    layout.SignColorAlt = Rgb(0, 128, 64);
    layout.VerseHighlightColor = Rgb(250, 235, 180);
    std::copy(RuleColorTable.begin(), RuleColorTable.end(), layout.RuleColors);

    layout.FrameChars[0] = ' ';
    for (int i = 1; i <= 8; ++i)
        layout.FrameChars[i] = uint8_t('a' + i - 1);
    layout.FrameColor = decoration.Frame;

    layout.VerseEndText.set(QByteArray(1, ComposedVerseEndText));
    layout.FontName.set(QByteArray(fontName));
    layout.WordSeparator = ComposedWordSeparator;

    layout.FontSize = toUnsigned16(geometry.FontSize);
    layout.LeftGuide = toUnsigned16(geometry.LeftGuide);
    layout.LineAbove = toUnsigned16(geometry.LineAbove);
    layout.Ascent = toUnsigned16(geometry.Ascent);
    layout.RightGuide = toUnsigned16(geometry.RightGuide());
    layout.LinePitch = toUnsigned16(geometry.LinePitch);
    layout.LinesPerPage = 15;
    layout.LineBelow = toUnsigned16(geometry.LineBelow);
    layout.PageWidth = geometry.PageWidth;
    layout.PageHeight = geometry.PageHeight;
    layout.SpaceWidth = toUnsigned16(geometry.NormalGap);
    layout.MinMarkerWidth = toUnsigned16(geometry.MarkerWidth);
    return layout;
}

} // namespace lumora
