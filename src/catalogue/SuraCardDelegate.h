#pragma once
// Draws the cards of the Open Sura grid from the dialog's card list: the rank of
// the card in the current order, the place adjective and the verse count on a
// button-face band, the sura name centred below in the page font, and grid
// lines along the bottom and right edges.
// Reads the list it is given (not owned, must outlive the delegate); owned by
// its parent object. Never throws.

#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>

namespace lumora {

class SuraListModel;

class SuraCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SuraCardDelegate(const SuraListModel &list, QObject *parent = nullptr);

    // Every card has this size: one grid cell.
    void SetCellSize(const QSize &size) { m_cellSize = size; }
    QSize CellSize() const { return m_cellSize; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The font family and point size of the sura names.
    static const char *const NameFontFamily;
    static constexpr int NameFontSize = 22;

private:
    // How far the ink of the sura names reaches above and below the baseline.
    struct InkSpan {
        int above = 0;
        int below = 0;
    };
    InkSpan nameInkSpan(const QFont &font) const;

    const SuraListModel &m_list;
    QSize m_cellSize;
    mutable QHash<QString, InkSpan> m_inkSpans; // by font key
};

} // namespace lumora
