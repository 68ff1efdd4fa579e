#include "document/SignGlyph.h"

#include "foundation/Error.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

struct GlyphCase {
    int code;
    uint8_t glyph;
};

// The first and last code of every run of the glyph table.
constexpr GlyphCase GlyphCases[] = {
    {0, 0x00}, {1, 0x00}, {2, 0x00},
    {3, 0x20}, {4, 0x21},
    {5, 0x34},
    {6, 0x46}, {7, 0x47},
    {8, 0x53}, {9, 0x54},
    {10, 0x56}, {12, 0x58},
    {13, 0x79}, {16, 0x7C}, {18, 0x7E},
    {19, 0x82},
    {20, 0xA0}, {21, 0xA1},
    {22, 0xAA}, {31, 0xB3},
    {32, 0xD0}, {44, 0xDC},
    {45, 0xE5}, {63, 0xF7},
    {64, 0xFC}, {67, 0xFF},
    {68, 0x22}, {75, 0x29},
    {76, 0x30}, {79, 0x33},
    {80, 0x35},
};

TEST(SignGlyph, MapsCodesToSignFontCharacters)
{
    for (const GlyphCase &c : GlyphCases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(uint8_t(SignGlyph(c.code)), c.glyph);
        EXPECT_EQ(SignGlyphCodePoint(c.code), char16_t(0xF000 + c.glyph));
    }
}

TEST(SignGlyph, EveryDrawnCodeHasItsOwnGlyph)
{
    // Codes 3..80 all draw something, and no two draw the same glyph.
    bool used[256] = {};
    for (int code = 3; code <= MaxSignCode; ++code) {
        const uint8_t glyph = uint8_t(SignGlyph(code));
        EXPECT_NE(glyph, 0) << "code " << code;
        EXPECT_FALSE(used[glyph]) << "code " << code << " repeats glyph " << int(glyph);
        used[glyph] = true;
    }
}

TEST(SignGlyph, CodeOutsideTableIsRangeError)
{
    for (int code : {81, 255, -1}) {
        SCOPED_TRACE(code);
        try {
            SignGlyph(code);
            FAIL() << "no error";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QStringLiteral("sign code %1 out of range 0..80").arg(code));
        }
        EXPECT_THROW(SignGlyphCodePoint(code), Error);
    }
}

} // namespace
} // namespace lumora
