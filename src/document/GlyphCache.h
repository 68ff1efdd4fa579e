#pragma once
// TGlyphCache: texts shaped once and kept as glyph runs, so that a page can be
// recorded and played again without laying its words out each time. The same
// word in the same font and size is shaped once for all pages.
//
// A TShapedText is immutable once made and shared (the page metafiles that use
// it hold it). The cache holds at most its capacity of texts and conversions
// and starts afresh when full, so its memory stays bounded whatever the data.
// Used on the interface thread only. Nothing throws.

#include <QByteArray>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace lumora {

// A text laid out in one font, on one line, left to right as the paragraph
// direction (an Arabic word still reads right to left within it).
struct TShapedText {
    QString Text;
    QFont Font;
    std::vector<QGlyphRun> Runs; // glyph positions relative to the start of the baseline
    QRectF Ink;                  // box of the glyphs' ink, relative to the same point
};

class TGlyphCache {
public:
    explicit TGlyphCache(int capacity = DefaultCapacity);

    static constexpr int DefaultCapacity = 50000;

    // The text shaped in the canvas font of that family and size in points.
    std::shared_ptr<const TShapedText> Shape(const QString &family, double points, const QString &text);

    // The wide form of an 8-bit code page 1256 text, converted once.
    QString Wide(const QByteArray &ansi);

    void Clear();
    int ShapedCount() const { return int(m_shaped.size()); }

private:
    struct Key {
        QString Family;
        int PixelSize;
        QString Text;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.Family, key.PixelSize, key.Text);
    }

    int m_capacity;
    QHash<Key, std::shared_ptr<const TShapedText>> m_shaped;
    QHash<QByteArray, QString> m_wide;
};

// Lays the text out in the font (what the cache does on a miss).
std::shared_ptr<const TShapedText> ShapeText(const QFont &font, const QString &text);

} // namespace lumora
