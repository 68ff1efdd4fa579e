#pragma once
// TThreadFonts: the fonts of the thread that plays a page metafile. A shaped
// text keeps the raw fonts of the thread that shaped it (the interface
// thread), and a raw font, with its glyph cache, belongs to the thread that
// made it. A worker that plays a metafile recorded elsewhere draws each glyph
// run in the same font (family, style, pixel size) made again in its own
// thread; the glyph indexes stay valid, since the font file is the same.
//
// Lifecycle: made, used and dropped in one thread (one per page a worker
// composes); it keeps each font it made for the runs that follow. Nothing
// throws; a font that cannot be made again leaves the run as it was shaped.

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QString>

namespace lumora {

class TThreadFonts {
public:
    // The run with its font made in the calling thread.
    QGlyphRun InThisThread(const QGlyphRun &run);

private:
    struct Key {
        QString Family;
        QString StyleName;
        qreal PixelSize;
        int Weight;
        int Style;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.Family, key.StyleName, key.PixelSize, key.Weight, key.Style);
    }

    QRawFont fontFor(const QRawFont &shaped);

    QHash<Key, QRawFont> m_fonts;
};

} // namespace lumora
