#pragma once
// TPathImageView, the scrolling view of the paths graph: shows a picture at
// scale 1 from its top-left corner (never centred, no margin), scrolls by a
// delta, reports its scroll position and viewport, and scrolls 10 pixels per
// wheel step. Mouse events reach the viewport in its client coordinates; the
// paths control watches them there.
//
// Owned by its parent widget; holds its own copy of the picture. Nothing here
// throws.

#include <QAbstractScrollArea>
#include <QImage>

namespace lumora {

class TPathImageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int WheelStep = 10;

    explicit TPathImageView(QWidget *parent = nullptr);

    void SetImage(const QImage &image);
    const QImage &Image() const { return m_image; }

    // Current scroll position (picture pixels hidden left and above).
    QPoint ScrollPosition() const;
    // Scrolls to the given position, clamped to the range.
    void ScrollTo(QPoint position);
    // Scrolls by a delta, clamped to the range.
    void ScrollBy(int dx, int dy);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateRanges();

    QImage m_image;
};

} // namespace lumora
