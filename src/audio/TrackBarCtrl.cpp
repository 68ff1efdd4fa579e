/*
 * Draws the seek bar and turns mouse input on it into positions. SetPosition derives the gauge and
 * the thumb from a position; the mouse handlers move the thumb's centre within the track and
 * report the position under it through the three seek signals. m_gauge and m_thumbLeft stay tied:
 * the thumb's centre always sits m_gauge pixels right of TrackLeft. A drag keeps the offset
 * between the pointer and the thumb that it had at the press.
 */
#include "audio/TrackBarCtrl.h"

#include "audio/TrackBarMath.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lumora {

TMediaTrackBarCtrl::TMediaTrackBarCtrl(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MediaTrackBarCtrl1"));
    setFixedSize(285, 17);
    setCursor(Qt::PointingHandCursor);
}

void TMediaTrackBarCtrl::SetPosition(int64_t c, int64_t s)
{
    m_gauge = lumora::GaugeWidth(c, s, TrackWidth);
    // Puts the thumb's centre on the gauge's right end; for example, a gauge of 0 gives 10 - 17/2
    // = 2.
    m_thumbLeft = TrackLeft + m_gauge - ThumbSize / 2;
    update();
}

void TMediaTrackBarCtrl::moveThumbCentreTo(int x)
{
    // Clamps the centre to the track's ends. For example, x = 300 becomes 275, which gives
    // m_thumbLeft 267 and m_gauge 265.
    const int centre = std::clamp(x, TrackLeft, TrackLeft + TrackWidth);
    m_thumbLeft = centre - ThumbSize / 2;
    m_gauge = centre - TrackLeft;
    update();
}

int64_t TMediaTrackBarCtrl::positionUnderThumb() const
{
    // Scales by m_maximum, so the result stays 0 until SetMaximum is given a length.
    return TrackPosition(m_thumbLeft, ThumbSize, TrackLeft, TrackWidth, m_maximum);
}

void TMediaTrackBarCtrl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect track(TrackLeft, TrackTop, TrackWidth, TrackHeight);
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(track);
    // An empty gauge draws no fill at all, not even a zero-width rectangle.
    if (m_gauge > 0) {
        QLinearGradient gradient(track.topLeft(), track.bottomLeft());
        gradient.setColorAt(0, QColor(0, 84, 227));
        gradient.setColorAt(1, QColor(61, 149, 255));
        painter.fillRect(QRect(TrackLeft, TrackTop, m_gauge, TrackHeight), gradient);
    }
    painter.setPen(QPen(QColor(0, 96, 64), 1.5));
    painter.setBrush(QColor(230, 242, 236));
    // Insets the ellipse by one pixel so that the 1.5-pixel pen stays within the 17-pixel height
    // of the widget.
    painter.drawEllipse(QRectF(m_thumbLeft + 1, 1, ThumbSize - 2, ThumbSize - 2));
}

void TMediaTrackBarCtrl::mousePressEvent(QMouseEvent *event)
{
    const int x = qRound(event->position().x());
    // A press on the thumb leaves it where it is, so grabbing it does not make it jump to the
    // pointer.
    const bool onThumb = x >= m_thumbLeft && x < m_thumbLeft + ThumbSize;
    if (!onThumb)
        moveThumbCentreTo(x);
    m_dragging = true;
    m_dragStartX = x;
    m_dragStartThumb = m_thumbLeft;
    emit SeekPressed(positionUnderThumb());
}

void TMediaTrackBarCtrl::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const int x = qRound(event->position().x());
    // Moves the thumb's left edge by the distance the pointer has moved since the press; adding
    // half the thumb turns that edge into the centre that moveThumbCentreTo expects.
    moveThumbCentreTo(m_dragStartThumb + (x - m_dragStartX) + ThumbSize / 2);
    emit SeekDragged(positionUnderThumb());
}

void TMediaTrackBarCtrl::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // Unlike the other two signals, this one reports pixels, not milliseconds.
    emit SeekReleased(m_thumbLeft + ThumbSize / 2 - TrackLeft, TrackWidth);
}

} // namespace lumora
