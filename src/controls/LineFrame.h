#pragma once
// TLineFrame draws a dashed horizontal line two pixels high: dashes of three
// pixels of the line colour in the top row, one every seven pixels, on a lime
// background that the caller treats as transparent. It owns its tile and line
// images; the line image is replaced by each Build. Nothing here throws.

#include <QColor>
#include <QImage>

namespace lumora {

class TLineFrame {
public:
    static constexpr int TileWidth = 3;
    static constexpr int TileHeight = 2;
    // Distance from one dash to the next: two tile widths plus one pixel.
    static constexpr int DashStep = 2 * TileWidth + 1;
    static const QColor BackgroundColor; // lime: red 0, green 255, blue 0

    // The tile is the 3 × 2 lime image with its top row in `lineColor`; the line
    // image starts as a copy of it.
    explicit TLineFrame(const QColor &lineColor);

    // Makes the line image `width` × 2 pixels wide: lime, with the tile drawn at
    // x = 0, 7, 14, ... (clipped at the right edge). A width of 0 or less gives a null image.
    void Build(int width);

    const QImage &LineBitmap() const { return m_lineBitmap; }
    const QImage &TileBitmap() const { return m_tileBitmap; }

private:
    QImage m_tileBitmap;
    QImage m_lineBitmap;
};

} // namespace lumora
