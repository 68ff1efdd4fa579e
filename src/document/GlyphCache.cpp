#include "document/GlyphCache.h"

#include "foundation/CodePage.h"
#include "document/CanvasFont.h"

#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

namespace lumora {

namespace {

// Wide enough for any line of a page: the text is never wrapped.
constexpr qreal UnboundedLineWidth = 1.0e6;

} // namespace

std::shared_ptr<const TShapedText> ShapeText(const QFont &font, const QString &text)
{
    auto shaped = std::make_shared<TShapedText>();
    shaped->Text = text;
    shaped->Font = font;
    if (text.isEmpty())
        return shaped;

    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(UnboundedLineWidth);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    if (!line.isValid())
        return shaped;

    const qreal baseline = line.ascent();
    for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF &position : positions)
            position.ry() -= baseline;
        run.setPositions(positions);
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            shaped->Ink |= font.boundingRect(glyphs[i]).translated(positions[i]);
        shaped->Runs.push_back(run);
    }
    return shaped;
}

TGlyphCache::TGlyphCache(int capacity) : m_capacity(capacity > 0 ? capacity : 1) {}

std::shared_ptr<const TShapedText> TGlyphCache::Shape(const QString &family, double points, const QString &text)
{
    Key key{family, CanvasPixelSize(points), text};
    const auto found = m_shaped.constFind(key);
    if (found != m_shaped.constEnd())
        return *found;
    if (m_shaped.size() >= m_capacity)
        m_shaped.clear();
    auto shaped = ShapeText(CanvasFont(family, points), text);
    m_shaped.insert(std::move(key), shaped);
    return shaped;
}

QString TGlyphCache::Wide(const QByteArray &ansi)
{
    const auto found = m_wide.constFind(ansi);
    if (found != m_wide.constEnd())
        return *found;
    if (m_wide.size() >= m_capacity)
        m_wide.clear();
    const QString wide = AnsiToWide(ansi);
    m_wide.insert(ansi, wide);
    return wide;
}

void TGlyphCache::Clear()
{
    m_shaped.clear();
    m_wide.clear();
}

} // namespace lumora
