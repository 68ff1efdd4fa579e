#include "predication/PathImageView.h"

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
    viewport()->setMouseTracking(true);
}

void TPathImageView::SetImage(const QImage &image)
{
    m_image = image;
    updateRanges();
    viewport()->update();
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
    horizontalScrollBar()->setRange(0, qMax(0, m_image.width() - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setRange(0, qMax(0, m_image.height() - area.height()));
    verticalScrollBar()->setPageStep(area.height());
}

void TPathImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.drawImage(-ScrollPosition(), m_image);
}

void TPathImageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateRanges();
}

void TPathImageView::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0)
        ScrollBy(0, delta < 0 ? WheelStep : -WheelStep);
    event->accept();
}

void TPathImageView::scrollContentsBy(int, int)
{
    viewport()->update();
}

} // namespace lumora
