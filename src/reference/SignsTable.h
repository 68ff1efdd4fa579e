#pragma once
// The pause signs and marks window's tables and its hover rule:
//  - 33 definitions (code page 1256), numbered 1..33, and the default text;
//  - 26 sign tiles: the sign code each draws, its font size and its place;
//  - 7 ornaments (numbers 27..33): verse-end and section marks built from
//    glyphs of the page font in the layout's marker colours;
//  - TSignsHover: which text the text area shows as the mouse moves over
//    tiles, ornaments and the bare window, and which tile is framed.
// Pure data and logic; lookups throw lumora::Error for a number outside its table.

#include "document/LayoutParams.h"

#include <QByteArray>
#include <QPoint>

#include <array>
#include <optional>

namespace lumora {

constexpr int SignDefinitionCount = 33;
constexpr int SignTileCount = 26;
constexpr int OrnamentCount = 7;
constexpr int FirstOrnament = 27;

// Definition 1..33, code page 1256.
QByteArray SignDefinition(int n);
// "علامات الوقف و اصطلاحات الضبط", code page 1256.
QByteArray SignsDefaultText();

struct TSignTile {
    int Code = 0;      // sign code of the sign font
    int FontSize = 51; // pixels
    QPoint At;         // left, top in the window
};
// Tile 1..26.
TSignTile SignTile(int n);

// Which of the layout's marker colours an ornament part takes.
struct TOrnament {
    int BodyX = 0;
    TColor BodyColor = 0;
    bool Overlay = false; // the "<" glyph in MarkerColor8
    char NumberGlyph = 0;
    int NumberX = 0;
};
// Ornament 27..33, its colours from the layout.
TOrnament Ornament(int n, const TLayoutParams &layout);

// The text area and the framed tile as the mouse moves.
class TSignsHover {
public:
    // The text area shows this definition, or the default text when none.
    std::optional<int> Definition() const { return m_definition; }
    // The tile framed in the highlight colour, or none.
    std::optional<int> HighlightedTile() const { return m_highlighted; }
    std::optional<int> CurrentTile() const { return m_current; }

    void EnterTile(int n);
    void LeaveTile(int n);
    void EnterOrnament(int n);
    // The mouse over the window itself, outside tiles and ornaments.
    void MoveOverWindow();
    // Showing the window: no current tile, the default text.
    void Reset();

private:
    std::optional<int> m_definition;
    std::optional<int> m_highlighted;
    std::optional<int> m_current;
};

} // namespace lumora
