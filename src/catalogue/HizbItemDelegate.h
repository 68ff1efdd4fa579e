#pragma once
// Draws the items of the hizb list: the hizb number in orange at the right, the
// sura name of the hizb's start just left of it, the verse in parentheses at the
// left, a light-yellow background for the hizb chosen last, and a line under
// every second item so the list shows the thirty parts as pairs.
// Reads the list model it is given (not owned, must outlive the delegate);
// owned by its parent object. Never throws.

#include <QStyledItemDelegate>

namespace lumora {

class HizbListModel;

class HizbItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    HizbItemDelegate(const HizbListModel &list, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Pixels between the texts and the item's sides, and between name and number.
    static constexpr int TextInset = 8;

private:
    const HizbListModel &m_list;
};

} // namespace lumora
