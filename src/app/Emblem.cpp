#include "app/Emblem.h"

#include <QPainterPath>
#include <QtMath>

namespace lumora {

namespace {

const QColor EmblemGreen(0, 96, 64);
const QColor EmblemGold(201, 162, 39);
const QColor EmblemCream(250, 246, 232);

// The side of the square the emblem is designed in.
constexpr qreal DesignSide = 196;

// The points of an eight-pointed star of outer radius r and inner radius ri.
QPolygonF star(QPointF centre, qreal r, qreal ri)
{
    QPolygonF points;
    for (int i = 0; i < 16; ++i) {
        const qreal angle = qDegreesToRadians(-90.0 + i * 22.5);
        const qreal radius = i % 2 == 0 ? r : ri;
        points << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    return points;
}

} // namespace

void DrawEmblem(QPainter &painter, qreal side)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / DesignSide, side / DesignSide);

    const QPointF centre(98, 98);
    painter.setPen(QPen(EmblemGold, 3));
    painter.setBrush(EmblemGreen);
    painter.drawEllipse(centre, 94, 94);

    painter.setPen(QPen(EmblemGold, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 86, 86);

    // An eight-pointed star inside the ring.
    painter.setPen(QPen(EmblemGold, 2.5));
    painter.setBrush(EmblemCream);
    painter.drawPolygon(star(centre, 78, 60));
    painter.setBrush(EmblemGreen);
    painter.drawPolygon(star(centre, 52, 40));

    // An open book at the heart of the star.
    painter.setPen(QPen(EmblemGold, 2));
    painter.setBrush(EmblemCream);
    QPainterPath left;
    left.moveTo(98, 80);
    left.cubicTo(86, 72, 72, 72, 64, 76);
    left.lineTo(64, 116);
    left.cubicTo(72, 112, 86, 112, 98, 120);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(98, 80);
    right.cubicTo(110, 72, 124, 72, 132, 76);
    right.lineTo(132, 116);
    right.cubicTo(124, 112, 110, 112, 98, 120);
    right.closeSubpath();
    painter.drawPath(left);
    painter.drawPath(right);
    painter.setPen(QPen(EmblemGreen, 1.5));
    for (int line = 0; line < 3; ++line) {
        const qreal y = 88 + line * 8;
        painter.drawLine(QPointF(70, y), QPointF(92, y + 3));
        painter.drawLine(QPointF(104, y + 3), QPointF(126, y));
    }
    painter.restore();
}

} // namespace lumora
