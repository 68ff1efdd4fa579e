#include "catalogue/OwnerDrawnComboBox.h"

#include <QAbstractItemDelegate>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace lumora {

OwnerDrawnComboBox::OwnerDrawnComboBox(QWidget *parent) : QComboBox(parent), m_plainDelegate(itemDelegate()) {}

void OwnerDrawnComboBox::SetItemPainter(QAbstractItemDelegate *painter)
{
    m_painter = painter;
    setItemDelegate(painter ? painter : m_plainDelegate.data());
    update();
}

void OwnerDrawnComboBox::paintEvent(QPaintEvent *event)
{
    if (!m_painter) {
        QComboBox::paintEvent(event);
        return;
    }

    QStylePainter painter(this);
    QStyleOptionComboBox frame;
    initStyleOption(&frame);
    frame.currentText.clear();
    frame.currentIcon = {};
    painter.drawComplexControl(QStyle::CC_ComboBox, frame);

    if (currentIndex() < 0)
        return;
    QStyleOptionViewItem item;
    item.initFrom(this);
    item.rect = style()->subControlRect(QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, this);
    item.font = font();
    // The chosen item shows selected while the box has the focus.
    item.state &= ~QStyle::State_Selected;
    if (hasFocus())
        item.state |= QStyle::State_Selected;
    painter.setClipRect(item.rect);
    m_painter->paint(&painter, item, model()->index(currentIndex(), modelColumn(), rootModelIndex()));
}

} // namespace lumora
