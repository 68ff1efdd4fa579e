#pragma once
// THintWindow, a small tooltip-like window: frameless, drawn over everything,
// never activated and transparent to the mouse (the control under the hint
// keeps receiving the mouse). It shows an 8-bit caption (code page 1256) in the
// system's tooltip font and colours, inside a one-pixel frame.
//
// The owner sizes it with CalcHintRect, moves the rectangle where it wants and
// calls ActivateHint; hide() takes it away. Derived hint windows paint the
// caption their own way in PaintText. Owned by its parent widget or by whoever
// creates it. Nothing here throws.

#include <QByteArray>
#include <QWidget>

namespace lumora {

class THintWindow : public QWidget {
    Q_OBJECT
public:
    // Room around the text: inside the frame, 2 pixels left and top, 4 right
    // and 2 below.
    static constexpr int FrameWidth = 1;
    static constexpr int MarginLeft = 2;
    static constexpr int MarginTop = 2;
    static constexpr int MarginRight = 4;
    static constexpr int MarginBottom = 2;

    explicit THintWindow(QWidget *parent = nullptr);

    // The window's rectangle at (0, 0) for the caption, word-wrapped within
    // `maxWidth` pixels of text; line breaks ("\r\n") in the caption are kept.
    virtual QRect CalcHintRect(int maxWidth, const QByteArray &caption) const;

    // Shows the caption in the rectangle (screen coordinates), kept on the
    // screen that holds most of it, and repaints.
    void ActivateHint(const QRect &rect, const QByteArray &caption);

    const QByteArray &Caption() const { return m_caption; }

    // The background colour (the tooltip background unless set).
    QColor Color() const;
    void SetColor(const QColor &color);

    // The caption as a wide string with its line breaks as "\n".
    static QString DisplayText(const QByteArray &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

    // The area inside the frame.
    QRect ClientRect() const;
    // Draws the caption; the base draws it left-aligned and word-wrapped.
    virtual void PaintText(QPainter &painter);

private:
    QByteArray m_caption;
};

} // namespace lumora
