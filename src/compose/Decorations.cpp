#include "compose/Decorations.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace lumora {

namespace {

constexpr int Height = 160;
constexpr int CapWidth = int(Height * TitleCapAspect);
constexpr int CentreWidth = 400;
// The inked rows of the pictures.
constexpr double BandTop = Height * TitleBandInsetShare;
constexpr double BandBottom = BandTop + Height * TitleBandVisibleShare;
constexpr double MedallionRadius = (BandBottom - BandTop) / 2;

QColor colorOf(TColor color)
{
    return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The band between x0 and x1: outer green rules, gold rules, the light inside.
void drawBand(QPainter &painter, double x0, double x1, const TDecorationColors &colors)
{
    const auto rect = [&](double top, double bottom, TColor color) {
        painter.fillRect(QRectF(x0, top, x1 - x0, bottom - top), colorOf(color));
    };
    rect(BandTop, BandBottom, colors.Frame);
    rect(BandTop + 5, BandBottom - 5, colors.Gold);
    rect(BandTop + 8, BandBottom - 8, colors.Band);
    rect(BandTop + 13, BandTop + 14.5, colors.Gold);
    rect(BandBottom - 14.5, BandBottom - 13, colors.Gold);
}

// A medallion centred on the band with a pointed finial towards `outward` (+1 right, -1 left).
void drawMedallion(QPainter &painter, double cx, int outward, const TDecorationColors &colors)
{
    const double cy = Height / 2.0;
    const double r = MedallionRadius;
    QPainterPath finial;
    finial.moveTo(cx + outward * (r - 5), cy - 0.5 * r);
    finial.lineTo(cx + outward * (r + 0.45 * r), cy);
    finial.lineTo(cx + outward * (r - 5), cy + 0.5 * r);
    finial.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorOf(colors.Frame));
    painter.drawPath(finial);

    const auto disk = [&](double radius, TColor color) {
        painter.setBrush(colorOf(color));
        painter.drawEllipse(QPointF(cx, cy), radius, radius);
    };
    disk(r, colors.Frame);
    disk(r - 4, colors.Gold);
    // Twelve lobes around the inner disk.
    painter.setBrush(colorOf(colors.GoldLight));
    for (int i = 0; i < 12; ++i) {
        const double angle = i * std::numbers::pi / 6;
        painter.drawEllipse(QPointF(cx + std::cos(angle) * 0.68 * r, cy + std::sin(angle) * 0.68 * r), 0.15 * r, 0.15 * r);
    }
    disk(0.64 * r, colors.Frame);
    disk(0.6 * r, colors.Band);
}

QImage drawCap(int outward, const TDecorationColors &colors)
{
    QImage image = blank(CapWidth, Height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double centre = CapWidth / 2.0;
    // The band joins the centre piece on the inner side of the cap.
    if (outward > 0)
        drawBand(painter, 0, centre, colors);
    else
        drawBand(painter, centre, CapWidth, colors);
    drawMedallion(painter, centre, outward, colors);
    return image;
}

} // namespace

std::vector<std::pair<QString, QByteArray>> DrawTitleDecoration(const TDecorationColors &colors)
{
    QImage centre = blank(CentreWidth, Height);
    {
        QPainter painter(&centre);
        drawBand(painter, 0, CentreWidth, colors);
    }
    return {{QStringLiteral("RHeader.png"), pngOf(drawCap(+1, colors))},
            {QStringLiteral("LHeader.png"), pngOf(drawCap(-1, colors))},
            {QStringLiteral("CHeader.png"), pngOf(centre)}};
}

QByteArray DrawDataIcon(const TDecorationColors &colors)
{
    constexpr int Size = 64;
    QImage image = blank(Size, Size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorOf(colors.Frame));
    painter.drawRoundedRect(QRectF(2, 2, Size - 4, Size - 4), 10, 10);
    painter.setBrush(colorOf(colors.Paper));
    painter.drawRoundedRect(QRectF(7, 7, Size - 14, Size - 14), 7, 7);
    // An eight-pointed star of two squares.
    painter.setBrush(colorOf(colors.Gold));
    const QPointF c(Size / 2.0, Size / 2.0);
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        painter.translate(c);
        painter.rotate(45.0 * turn);
        painter.drawRect(QRectF(-15, -15, 30, 30));
        painter.restore();
    }
    painter.setBrush(colorOf(colors.Frame));
    painter.drawEllipse(c, 8, 8);
    painter.end();
    return pngOf(image);
}

} // namespace lumora
