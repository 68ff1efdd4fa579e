#pragma once
// TCHQLabel: a sign tile, a small white square with a one-pixel frame that
// draws one glyph of the sign font by its sign code, the glyph's ink centred in
// the tile. The frame takes the button-shadow colour, or the highlight colour
// while the owner marks the tile. Entering and leaving the tile with the mouse
// are signalled with the tile's number; moves over it stop at the tile, so its
// parent sees only the moves over its bare surface.
//
// Owned by its parent widget. SetCode throws lumora::Error for a sign code
// outside 0..80.

#include <QWidget>

namespace lumora {

class TCHQLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int TileSide = 36;
    static const QColor HighlightFrameColor; // red 255, green 143, blue 62

    explicit TCHQLabel(QWidget *parent = nullptr);

    int Code() const { return m_code; }
    void SetCode(int code);
    // Pixel size of the sign font (51 unless set).
    int FontPixelSize() const { return m_fontPixelSize; }
    void SetFontPixelSize(int pixels);
    // The tile's number, carried in the signals.
    int Number() const { return m_number; }
    void SetNumber(int number) { m_number = number; }

    bool Highlighted() const { return m_highlighted; }
    void SetHighlighted(bool highlighted);
    QColor FrameColor() const;

signals:
    void Entered(int number);
    void Left(int number);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_code = 0;
    int m_fontPixelSize = 51;
    int m_number = 0;
    bool m_highlighted = false;
};

} // namespace lumora
