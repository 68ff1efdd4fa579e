#include "document/UnderlinePieces.h"

#include <QPainterPath>
#include <QRawFont>

#include <algorithm>

namespace lumora {

namespace {

// The stretches of x where the glyphs' ink comes within `gap` of the line.
std::vector<TLinePiece> inkAcross(double y, const std::vector<TInkText> &texts, double gap)
{
    const QRectF band(QPointF(-1e9, y - gap), QPointF(1e9, y + gap));
    QPainterPath bandPath;
    bandPath.addRect(band);
    std::vector<TLinePiece> crossings;
    for (const TInkText &ink : texts) {
        if (!ink.Text || !ink.Text->Ink.translated(ink.Origin).intersects(band))
            continue;
        for (const QGlyphRun &run : ink.Text->Runs) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
                const QPainterPath outline = font.pathForGlyph(glyphs[i]).translated(ink.Origin + positions[i]);
                if (!outline.boundingRect().intersects(band))
                    continue;
                const QPainterPath across = outline.intersected(bandPath);
                if (!across.isEmpty()) {
                    const QRectF box = across.boundingRect();
                    crossings.push_back({box.left() - gap, box.right() + gap});
                }
            }
        }
    }
    std::sort(crossings.begin(), crossings.end(), [](const TLinePiece &a, const TLinePiece &b) { return a.Left < b.Left; });
    return crossings;
}

} // namespace

std::vector<TLinePiece> UnderlinePieces(double left, double right, double y, const std::vector<TInkText> &texts, double gap)
{
    std::vector<TLinePiece> pieces;
    double from = left;
    for (const TLinePiece &ink : inkAcross(y, texts, gap)) {
        if (ink.Left > from)
            pieces.push_back({from, std::min(ink.Left, right)});
        from = std::max(from, ink.Right);
        if (from >= right)
            break;
    }
    if (from < right)
        pieces.push_back({from, right});
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](const TLinePiece &p) { return p.Right <= p.Left; }), pieces.end());
    return pieces;
}

} // namespace lumora
