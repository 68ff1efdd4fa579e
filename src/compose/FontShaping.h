#pragma once
// TFontShaping: shaping Arabic text with HarfBuzz in one font file, right to
// left, keeping each character's own cluster, into glyphs with their pen
// position, advance and ink box in font units. The composer measures words
// and places their marks from these.
//
// Owns its HarfBuzz objects. The constructor throws lumora::Error naming the
// file when it cannot be read or is not a font; shaping does not throw.

#include <QString>

#include <memory>
#include <vector>

namespace lumora {

struct TShapedGlyph {
    int Cluster = 0;     // index of the character it shows (the first, for a ligature)
    double Pen = 0;      // pen position before the glyph, from the left of the text
    double Advance = 0;
    bool HasInk = false;
    double Left = 0, Right = 0, Top = 0, Bottom = 0; // ink box, y upward from the baseline
};

using TShapedGlyphs = std::vector<TShapedGlyph>;

class TFontShaping {
public:
    explicit TFontShaping(const QString &fontFile);
    ~TFontShaping();
    TFontShaping(const TFontShaping &) = delete;
    TFontShaping &operator=(const TFontShaping &) = delete;

    // Glyphs in visual order, left to right.
    TShapedGlyphs Shape(const QString &text) const;
    unsigned UnitsPerEm() const { return m_unitsPerEm; }

private:
    struct HarfBuzz;
    std::unique_ptr<HarfBuzz> m_hb;
    unsigned m_unitsPerEm = 1000;
};

// The glyph that shows character `index`: the one of its own cluster, or the
// ligature it was merged into (the glyph of the nearest cluster before it).
const TShapedGlyph *GlyphOf(const TShapedGlyphs &glyphs, int index);

// The glyph of exactly this character, if it has one of its own.
const TShapedGlyph *OwnGlyph(const TShapedGlyphs &glyphs, int index);

} // namespace lumora
