#pragma once
// TLabelAr, a label for Arabic text: its caption is 8-bit text in code page
// 1256, shown as a wide string laid out right to left by Qt's text layout,
// with the label's own alignment and word wrapping. Measuring uses the same
// layout, so a label sized by TextHeight holds its text exactly. A disabled
// label is drawn twice: one pixel down and right in the light colour, then in
// place in the dark colour.
//
// Owned by its parent widget. Nothing here throws.

#include <QByteArray>
#include <QWidget>

namespace lumora {

class TLabelAr : public QWidget {
    Q_OBJECT
public:
    explicit TLabelAr(QWidget *parent = nullptr);

    const QByteArray &Caption() const { return m_caption; }
    void SetCaption(const QByteArray &caption);

    // Horizontal alignment of the lines (Qt::AlignLeft, AlignRight or
    // AlignHCenter, taken as absolute: right is right). Default: right.
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment);

    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wrap);

    // Draws the label's background in its palette's window colour when set.
    void SetOpaque(bool opaque);

    // Height the caption needs when laid out in `width` pixels (word-wrapped
    // when the label wraps) with the label's font; an empty caption measures
    // as one blank.
    int TextHeight(int width) const;
    // Width and height of the caption on one line, the longest line when it
    // holds line breaks.
    QSize TextSize() const;

    // The caption as laid out and measured: wide text with "\n" for line breaks.
    static QString LayoutText(const QByteArray &caption);
    // Height of `text` laid out right to left in `width` pixels with `font`.
    static int MeasureHeight(const QString &text, const QFont &font, int width, bool wrap);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawText(QPainter &painter, const QRect &rect, const QColor &color) const;

    QByteArray m_caption;
    Qt::Alignment m_alignment = Qt::AlignRight;
    bool m_wordWrap = false;
    bool m_opaque = false;
};

} // namespace lumora
