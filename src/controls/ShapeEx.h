#pragma once
// TShapeEx, a shape control: a rectangle, rounded rectangle or ellipse filled
// with its colour and outlined with its pen colour, with an 8-bit caption
// (code page 1256) drawn as a wide string on one line, centred both ways, over
// a clear background in the control's font. Entering and leaving it with the
// mouse raises MouseEntered and MouseLeft with the shape itself.
//
// Owned by its parent widget. Nothing here throws.

#include <QByteArray>
#include <QColor>
#include <QWidget>

namespace lumora {

class TShapeEx : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundRect, Ellipse };

    explicit TShapeEx(QWidget *parent = nullptr);

    Kind ShapeKind() const { return m_kind; }
    void SetShapeKind(Kind kind);
    QColor Color() const { return m_color; }
    void SetColor(const QColor &color);
    QColor PenColor() const { return m_pen; }
    void SetPenColor(const QColor &color);
    const QByteArray &Caption() const { return m_caption; }
    void SetCaption(const QByteArray &caption);
    // A number the owner gives the shape to tell it from its siblings.
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

signals:
    void MouseEntered(lumora::TShapeEx *shape);
    void MouseLeft(lumora::TShapeEx *shape);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Kind m_kind = Kind::Rectangle;
    QColor m_color = Qt::white;
    QColor m_pen = Qt::black;
    QByteArray m_caption;
    int m_tag = 0;
};

} // namespace lumora
