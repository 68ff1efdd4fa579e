#include "controls/ShapeEx.h"

#include "foundation/CodePage.h"

#include <QPainter>

namespace lumora {

TShapeEx::TShapeEx(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void TShapeEx::SetShapeKind(Kind kind)
{
    m_kind = kind;
    update();
}

void TShapeEx::SetColor(const QColor &color)
{
    m_color = color;
    update();
}

void TShapeEx::SetPenColor(const QColor &color)
{
    m_pen = color;
    update();
}

void TShapeEx::SetCaption(const QByteArray &caption)
{
    m_caption = caption;
    update();
}

void TShapeEx::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_pen);
    painter.setBrush(m_color);
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    switch (m_kind) {
    case Kind::Rectangle:
        painter.drawRect(outline);
        break;
    case Kind::RoundRect:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(outline, 4, 4);
        break;
    case Kind::Ellipse:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(outline);
        break;
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, AnsiToWide(m_caption));
}

void TShapeEx::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    emit MouseEntered(this);
}

void TShapeEx::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit MouseLeft(this);
}

} // namespace lumora
