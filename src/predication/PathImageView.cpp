/*
 * Shows the graph picture in a scroll area by drawing only the part under the viewport. The scroll
 * bar ranges follow the picture size less the viewport size and are reset on SetPicture and on
 * resize; scrolling only schedules a repaint. Each paint calls drawVisibleArea, which redraws into
 * m_shown only when the visible rectangle or the picture's generation changed, and then blits that
 * bitmap shifted by the scroll position.
 */
#include "predication/PathImageView.h"

#include "predication/GraphPicture.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace lumora {

TPathImageView::TPathImageView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(true);
    // Mouse tracking lets move events reach the viewport with no button held, where the paths
    // control watches them.
    viewport()->setMouseTracking(true);
}

void TPathImageView::SetPicture(const TGraphPicture *picture)
{
    m_picture = picture;
    // Emptying the shown area forces the next paint to redraw even if the area and generation
    // match the old picture's.
    m_shownArea = QRect();
    updateRanges();
    viewport()->update();
}

QSize TPathImageView::PictureSize() const
{
    return m_picture ? m_picture->Size() : QSize();
}

QPoint TPathImageView::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void TPathImageView::ScrollTo(QPoint position)
{
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void TPathImageView::ScrollBy(int dx, int dy)
{
    ScrollTo(ScrollPosition() + QPoint(dx, dy));
}

void TPathImageView::updateRanges()
{
    const QSize area = viewport()->size();
    const QSize picture = PictureSize();
    // Example: a 1200-pixel-wide picture in a 400-pixel viewport scrolls from 0 to 800; a narrower
    // picture gets range 0 and cannot scroll.
    horizontalScrollBar()->setRange(0, qMax(0, picture.width() - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setRange(0, qMax(0, picture.height() - area.height()));
    verticalScrollBar()->setPageStep(area.height());
}

void TPathImageView::drawVisibleArea()
{
    const QRect visible = m_picture ? QRect(ScrollPosition(), viewport()->size()).intersected(m_picture->Rect()) : QRect();
    if (visible.isEmpty()) {
        m_shownArea = QRect();
        return;
    }
    if (visible == m_shownArea && m_picture->Generation() == m_shownGeneration)
        return;
    // Cleared first so that a failed draw leaves no stale area for paintEvent to show.
    m_shownArea = QRect();
    try {
        m_picture->DrawArea(m_shown, visible);
    } catch (const std::exception &) {
        // No memory for the viewport's bitmap: the view stays blank.
        return;
    }
    m_shownArea = visible;
    m_shownGeneration = m_picture->Generation();
}

void TPathImageView::paintEvent(QPaintEvent *)
{
    drawVisibleArea();
    if (m_shownArea.isEmpty())
        return;
    QPainter painter(viewport());
    // The shown area is in picture coordinates; subtracting the scroll position puts it in
    // viewport coordinates.
    painter.drawImage(m_shownArea.topLeft() - ScrollPosition(), m_shown.Bitmap);
}

void TPathImageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateRanges();
}

void TPathImageView::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // Each event moves one step whatever its size; a negative delta scrolls down.
    if (delta != 0)
        ScrollBy(0, delta < 0 ? WheelStep : -WheelStep);
    event->accept();
}

void TPathImageView::scrollContentsBy(int, int)
{
    viewport()->update();
}

} // namespace lumora
