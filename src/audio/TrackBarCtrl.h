#pragma once
// TMediaTrackBarCtrl, the seek bar of the start screen: a track, the gauge
// filled from its left edge up to the position, and a round thumb whose centre
// marks it. Pressing, dragging and releasing tell the main window through
// three signals.
//
// Owned by its parent window. Nothing here throws.

#include <QWidget>

#include <cstdint>

namespace lumora {

class TMediaTrackBarCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int TrackLeft = 10;
    static constexpr int TrackTop = 5;
    static constexpr int TrackWidth = 265;
    static constexpr int TrackHeight = 6;
    static constexpr int ThumbSize = 17;

    explicit TMediaTrackBarCtrl(QWidget *parent = nullptr);

    void SetMaximum(int64_t maximum) { m_maximum = maximum; }
    int64_t Maximum() const { return m_maximum; }
    // The gauge and thumb at position c of s milliseconds.
    void SetPosition(int64_t c, int64_t s);
    int GaugeWidth() const { return m_gauge; }
    int ThumbLeft() const { return m_thumbLeft; }

signals:
    // Pressed on the thumb or the track: the position under the thumb's centre.
    void SeekPressed(qint64 ms);
    // The thumb dragged.
    void SeekDragged(qint64 ms);
    // Released: the thumb's centre from the track's left, and the track's width.
    void SeekReleased(int x, int width);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void moveThumbCentreTo(int x);
    int64_t positionUnderThumb() const;

    int64_t m_maximum = 0;
    int m_gauge = 0;
    int m_thumbLeft = TrackLeft - ThumbSize / 2;
    bool m_dragging = false;
    int m_dragStartX = 0;
    int m_dragStartThumb = 0;
};

} // namespace lumora
