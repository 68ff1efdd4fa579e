#include "catalogue/SuraCardDelegate.h"

#include "foundation/CodePage.h"
#include "catalogue/SuraListModel.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace lumora {

namespace {

const QColor RankColor(255, 128, 64);
const QColor PlaceColor(0, 128, 0);
const QColor VerseCountColor(128, 128, 128);

constexpr int RankIndent = 4;
constexpr int VerseCountGap = 10;

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// Draws `text` with its top-left corner at (x, top) and returns its width.
int drawTextAt(QPainter &painter, int x, int top, const QString &text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    painter.drawText(QRect(x, top, width + 1, metrics.height()), TextFlags, text);
    return width;
}

} // namespace

const char *const SuraCardDelegate::NameFontFamily = "VLM Naskh Special Quran A";

SuraCardDelegate::SuraCardDelegate(const SuraListModel &list, QObject *parent)
    : QStyledItemDelegate(parent), m_list(list)
{
}

void SuraCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int row = index.row();
    if (row < 0 || row >= int(m_list.Entries().size()))
        return;
    const TSouraInfo &info = m_list.Entries()[size_t(row)];
    const QRect rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;
    const QColor textColor = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);

    painter->save();
    painter->fillRect(rect, palette.brush(selected ? QPalette::Highlight : QPalette::Base));
    painter->setFont(option.font);
    const QFontMetrics metrics = painter->fontMetrics();

    const QString rank = SuraListModel::CardRankLabel(row);
    if (!selected)
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), metrics.height() + 2), palette.button());

    // The band reads from the card's leading edge (the right one when the
    // layout runs right to left): rank, place, then the verse count.
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    int x = rightToLeft ? rect.right() + 1 - RankIndent : rect.left() + RankIndent;
    const auto drawNext = [&](const QString &text, const QColor &colour, int gap) {
        const int width = metrics.horizontalAdvance(text);
        const int left = rightToLeft ? x - gap - width : x + gap;
        painter->setPen(selected ? textColor : colour);
        drawTextAt(*painter, left, rect.top(), text);
        x = rightToLeft ? left : left + width;
    };
    drawNext(rank, RankColor, 0);
    drawNext(AnsiToWide(info.placeAdjective), PlaceColor, 0);
    drawNext(SuraListModel::CardVerseLabel(info), VerseCountColor, VerseCountGap);

    // The name, centred across the card below the band. Its baseline is placed by
    // the ink of the names rather than by the font's ascent, which makes room for
    // stacked marks the names never use: the ink of every name fits between the
    // band and the bottom edge, top-aligned when it cannot.
    const QFont nameFont(QString::fromLatin1(NameFontFamily), NameFontSize);
    painter->setFont(nameFont);
    painter->setPen(textColor);
    const int areaTop = rect.top() + metrics.height();
    const int areaHeight = rect.bottom() + 1 - areaTop;
    const InkSpan ink = nameInkSpan(nameFont);
    const int baseline = areaTop + std::max(0, (areaHeight - ink.above - ink.below) / 2) + ink.above;
    const QString name = AnsiToWide(info.name);
    const int nameWidth = painter->fontMetrics().horizontalAdvance(name);
    painter->setClipRect(QRect(rect.left(), areaTop, rect.width(), areaHeight));
    painter->drawText(QPoint(rect.left() + (rect.width() - nameWidth) / 2, baseline), name);
    painter->restore();

    // Grid lines along the bottom and right edges of the card.
    painter->save();
    painter->setPen(palette.color(QPalette::Button));
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter->restore();
}

SuraCardDelegate::InkSpan SuraCardDelegate::nameInkSpan(const QFont &font) const
{
    const QString key = font.key();
    const auto cached = m_inkSpans.constFind(key);
    if (cached != m_inkSpans.constEnd())
        return *cached;

    const QFontMetrics metrics(font);
    InkSpan span;
    for (int sura = 1; sura <= SuraCount; ++sura) {
        const QRect ink = metrics.tightBoundingRect(AnsiToWide(SuraName(sura)));
        span.above = std::max(span.above, -ink.top());
        span.below = std::max(span.below, ink.bottom() + 1);
    }
    m_inkSpans.insert(key, span);
    return span;
}

QSize SuraCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_cellSize;
}

} // namespace lumora
