/*
 * Paints each hizb row from the texts the model gives. It fills the background, then draws the
 * number at the right, the sura name left of it, and the verse at the left, with a separator under
 * every second row.
 */
#include "catalogue/HizbItemDelegate.h"

#include "foundation/CodePage.h"
#include "catalogue/HizbListModel.h"
#include "catalogue/HizbTable.h"

#include <QFontMetrics>
#include <QPainter>

namespace lumora {

namespace {

const QColor NumberColor(255, 128, 64);

constexpr int CentredRight = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr int CentredLeft = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

} // namespace

HizbItemDelegate::HizbItemDelegate(const HizbListModel &list, QObject *parent)
    : QStyledItemDelegate(parent), m_list(list)
{
}

void HizbItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int item = index.row();
    // Rows outside 0..HizbCount-1 are not painted at all, not even their background.
    if (item < 0 || item >= HizbCount)
        return;
    const HizbItemTexts texts = m_list.ItemTexts(item);
    const QRect rect = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;
    const QColor textColor = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);

    QBrush background = palette.brush(selected ? QPalette::Highlight : QPalette::Base);
    // The mark of the last chosen hizb shows only when the row is not selected; the selection
    // highlight takes priority.
    if (!selected && item == m_list.LastChosen())
        background = palette.brush(QPalette::ToolTipBase);

    // The painter is saved and restored so that the fonts and pens set below do not carry over to
    // the view's next paint.
    painter->save();
    painter->fillRect(rect, background);

    // The number, a point smaller than the list's font, 8 pixels from the right.
    QFont numberFont = option.font;
    // A font sized in pixels reports a point size of -1, so it keeps its size instead of getting a
    // negative one.
    if (numberFont.pointSizeF() > 1)
        numberFont.setPointSizeF(numberFont.pointSizeF() - 1);
    painter->setFont(numberFont);
    painter->setPen(selected ? textColor : NumberColor);
    const QRect numberArea = rect.adjusted(0, 0, -TextInset, 0);
    painter->drawText(numberArea, CentredRight, texts.number);
    // The width is measured with the smaller number font, which is how the number is drawn. For a
    // 20-pixel number, the name's right edge ends 8+20+8 = 36 pixels left of the row's right edge.
    const int numberWidth = QFontMetrics(numberFont).horizontalAdvance(texts.number);

    // The sura name, its right edge 8 pixels left of the number.
    painter->setFont(option.font);
    painter->setPen(textColor);
    const QRect nameArea = numberArea.adjusted(0, 0, -(numberWidth + TextInset), 0);
    // The sura name comes from the model as code-page bytes and is converted to text here.
    painter->drawText(nameArea, CentredRight, AnsiToWide(texts.suraName));

    // The verse, 8 pixels from the left.
    painter->setPen(selected ? textColor : palette.color(QPalette::Dark));
    painter->drawText(rect.adjusted(TextInset, 0, 0, 0), CentredLeft, texts.verse);

    // Zero-based rows 1, 3, 5 and so on (the second, fourth and later items) get a line along
    // their bottom pixel row.
    if ((item + 1) % 2 == 0) {
        painter->setPen(palette.color(QPalette::Button));
        painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    }
    painter->restore();
}

QSize HizbItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const QFontMetrics metrics(option.font);
    // Every row gets the same size: five widths of "(000)" wide, and the font height plus 4 pixels
    // high.
    return {metrics.horizontalAdvance(QStringLiteral("(000)")) * 5, metrics.height() + 4};
}

} // namespace lumora
