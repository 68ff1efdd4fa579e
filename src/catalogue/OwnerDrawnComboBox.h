#pragma once
// A drop-down list whose items, and the chosen item shown in the closed box, can
// be drawn by an item delegate of the owner's choice (the owner-drawn lists of
// the dialogs). Without a painter it is a plain drop-down list.
// The painter delegate is not owned; it must outlive its use by the box (give it
// the box or the dialog as parent). Never throws.

#include <QComboBox>
#include <QPointer>

class QAbstractItemDelegate;

namespace lumora {

class OwnerDrawnComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit OwnerDrawnComboBox(QWidget *parent = nullptr);

    // Draws the items and the closed box with `painter`; nullptr goes back to
    // the plain drop-down list.
    void SetItemPainter(QAbstractItemDelegate *painter);
    bool OwnerDrawn() const { return !m_painter.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QAbstractItemDelegate> m_plainDelegate;
    QPointer<QAbstractItemDelegate> m_painter;
};

} // namespace lumora
