/*
 * Draws the Arabic caption right-to-left, word-wrapped and pinned to the right edge of an inset
 * area; sizing, showing and the frame come from the base window.
 */
#include "controls/HintWindowAr.h"

#include <QPainter>
#include <QTextOption>

namespace lumora {

THintWindowAr::THintWindowAr(QWidget *parent) : THintWindow(parent)
{
    setLayoutDirection(Qt::RightToLeft);
}

QRect THintWindowAr::TextRect() const
{
    return ClientRect().adjusted(InsetLeft, InsetTop, -InsetRight, 0);
}

void THintWindowAr::PaintText(QPainter &painter)
{
    // Right means right whatever the direction of the text.
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    // The reading order is set on the text itself, apart from the widget's layout direction.
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    painter.drawText(QRectF(TextRect()), DisplayText(Caption()), option);
}

} // namespace lumora
