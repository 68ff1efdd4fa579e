#include "document/SignGlyph.h"

#include "foundation/Error.h"

#include <array>

namespace lumora {

namespace {

constexpr char16_t SymbolBase = 0xF000;

// A run of consecutive sign codes drawn by consecutive glyphs.
struct GlyphRun {
    int firstCode;
    int lastCode;
    uint8_t firstGlyph;
};

constexpr GlyphRun GlyphRuns[] = {
    {0, 2, 0x00},   // no glyph: all three draw the character 0
    {3, 4, 0x20},
    {5, 5, 0x34},
    {6, 7, 0x46},
    {8, 9, 0x53},
    {10, 12, 0x56},
    {13, 18, 0x79},
    {19, 19, 0x82},
    {20, 21, 0xA0},
    {22, 31, 0xAA},
    {32, 44, 0xD0},
    {45, 63, 0xE5},
    {64, 67, 0xFC},
    {68, 75, 0x22},
    {76, 79, 0x30},
    {80, 80, 0x35},
};

constexpr std::array<char16_t, MaxSignCode + 1> BuildGlyphTable()
{
    std::array<char16_t, MaxSignCode + 1> table{};
    for (const GlyphRun &run : GlyphRuns) {
        for (int code = run.firstCode; code <= run.lastCode; ++code) {
            // The glyph of the first run (codes 0..2) is 0 for every code.
            const int step = run.firstGlyph == 0 ? 0 : code - run.firstCode;
            table[code] = char16_t(SymbolBase + run.firstGlyph + step);
        }
    }
    return table;
}

constexpr std::array<char16_t, MaxSignCode + 1> GlyphTable = BuildGlyphTable();

static_assert(GlyphTable[18] == SymbolBase + 0x7E);
static_assert(GlyphTable[31] == SymbolBase + 0xB3);
static_assert(GlyphTable[44] == SymbolBase + 0xDC);
static_assert(GlyphTable[63] == SymbolBase + 0xF7);
static_assert(GlyphTable[67] == SymbolBase + 0xFF);
static_assert(GlyphTable[75] == SymbolBase + 0x29);

} // namespace

char16_t SignGlyphCodePoint(int code)
{
    if (code < 0 || code > MaxSignCode)
        throw Error(QStringLiteral("sign code %1 out of range 0..%2").arg(code).arg(MaxSignCode));
    return GlyphTable[code];
}

char SignGlyph(int code)
{
    return char(SignGlyphCodePoint(code) & 0xFF);
}

} // namespace lumora
