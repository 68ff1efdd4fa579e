#pragma once
// TPathImageView, the scrolling view of the paths graph: shows a picture at
// scale 1 from its top-left corner (never centred, no margin), scrolls by a
// delta, reports its scroll position and viewport, and scrolls 10 pixels per
// wheel step. Mouse events reach the viewport in its client coordinates; the
// paths control watches them there.
//
// The view draws only the part of the picture under its viewport, into a
// bitmap of the viewport's size, so its memory does not grow with the width
// of the graph. The picture belongs to the renderer and must outlive the
// view's use of it; SetPicture tells the view that it changed. Nothing here
// throws out of a paint event: a picture that cannot be drawn leaves the
// viewport blank.

#include "predication/PainterCanvas.h"

#include <QAbstractScrollArea>

#include <cstdint>

namespace lumora {

class TGraphPicture;

class TPathImageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int WheelStep = 10;

    explicit TPathImageView(QWidget *parent = nullptr);

    // The picture to show (none: an empty view); call again after it changed.
    void SetPicture(const TGraphPicture *picture);
    // The size of the picture shown (empty without one).
    QSize PictureSize() const;
    // The bitmap of the part of the picture drawn last, and that part in
    // picture coordinates.
    const QImage &Shown() const { return m_shown.Bitmap; }
    QRect ShownArea() const { return m_shownArea; }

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
    // Draws the part of the picture under the viewport unless it is drawn already.
    void drawVisibleArea();

    const TGraphPicture *m_picture = nullptr;
    TBitmapCanvas m_shown;
    QRect m_shownArea;
    uint64_t m_shownGeneration = 0;
};

} // namespace lumora
