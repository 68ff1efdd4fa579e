#include "document/FramePainter.h"

#include "document/CanvasFont.h"
#include "document/DrawingColor.h"
#include "document/FontTable.h"

#include <QFontMetricsF>

#include <memory>

namespace lumora {

namespace {

// Tiles needed to cover a length: the length / FrameTile rounded up.
int tilesFor(int length)
{
    return length > 0 ? (length + FrameTile - 1) / FrameTile : 0;
}

class StripRecorder {
public:
    StripRecorder(const TLayoutParams &layout, TGlyphCache &glyphs, const SystemColorResolver &resolver)
        : m_layout(layout), m_glyphs(glyphs), m_colour(ToQColor(layout.FrameColor, resolver))
    {
        m_ascent = QFontMetricsF(CanvasFont(FrameFontName, FrameFontSize)).ascent();
    }

    std::shared_ptr<const TPageMetafile> Record(QSize size, const std::vector<std::pair<int, int>> &glyphsAt,
                                                bool vertical) const
    {
        auto strip = std::make_shared<TPageMetafile>(size);
        strip->Creator = QStringLiteral("Marvotell");
        strip->Title = QStringLiteral("Quran Book");
        for (const auto &[offset, glyphIndex] : glyphsAt) {
            const QString glyph(QChar(char16_t(0xF000 + m_layout.FrameChars[glyphIndex])));
            const QPointF top = vertical ? QPointF(0, offset) : QPointF(offset, 0);
            strip->DrawText(top + QPointF(0, m_ascent), m_glyphs.Shape(FrameFontName, FrameFontSize, glyph), m_colour);
        }
        return strip;
    }

private:
    const TLayoutParams &m_layout;
    TGlyphCache &m_glyphs;
    QColor m_colour;
    qreal m_ascent = 0;
};

} // namespace

void PrepareFrame(TBook &book, TLayoutParams &layout, TPageDecorations &decorations, TGlyphCache &glyphs,
                  const SystemColorResolver &resolver)
{
    const StripRecorder recorder(layout, glyphs, resolver);

    const int across = tilesFor(layout.PageWidth);
    book.HStripWidth = FrameTile * across;
    book.HStripHeight = FrameTile;
    std::vector<std::pair<int, int>> top, bottom;
    for (int i = 0; i < across; ++i) {
        top.emplace_back(FrameTile * i, FrameTopMiddle);
        bottom.emplace_back(FrameTile * i, FrameBottomMiddle);
    }
    const QSize horizontal(book.HStripWidth, book.HStripHeight);
    decorations.FrameStrips[std::size_t(TFrameStrip::Top)] = recorder.Record(horizontal, top, false);
    decorations.FrameStrips[std::size_t(TFrameStrip::Bottom)] = recorder.Record(horizontal, bottom, false);

    const int down = tilesFor(layout.PageHeight);
    book.VStripWidth = FrameTile;
    book.VStripHeight = FrameTile * down + 2 * FrameTile;
    std::vector<std::pair<int, int>> left{{0, FrameLeftTopCap}}, right{{0, FrameRightTopCap}};
    for (int i = 1; i <= down; ++i) {
        left.emplace_back(FrameTile * i, FrameLeftMiddle);
        right.emplace_back(FrameTile * i, FrameRightMiddle);
    }
    left.emplace_back(FrameTile * (down + 1), FrameLeftBottomCap);
    right.emplace_back(FrameTile * (down + 1), FrameRightBottomCap);
    const QSize vertical(book.VStripWidth, book.VStripHeight);
    decorations.FrameStrips[std::size_t(TFrameStrip::Left)] = recorder.Record(vertical, left, true);
    decorations.FrameStrips[std::size_t(TFrameStrip::Right)] = recorder.Record(vertical, right, true);

    layout.FrameStripWidth = book.HStripWidth;
    layout.FrameStripHeight = book.VStripHeight;
    book.FrameOverhangX = (book.HStripWidth - layout.PageWidth) / 2;
    book.FrameOverhangY = (book.VStripHeight - layout.PageHeight - 2 * FrameTile) / 2;
}

} // namespace lumora
