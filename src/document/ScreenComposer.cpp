#include "document/ScreenComposer.h"

#include "document/BasePrinter.h"

#include <QPainter>

namespace lumora {

int PageHeightPercentFor(QSize screen)
{
    return screen.width() % 16 == 0 && screen.height() % 9 == 0 ? 79 : 80;
}

TDisplaySize DisplaySize(int pageHeightPercent, QSize screen, const TLayoutParams &layout)
{
    TDisplaySize size;
    size.Height = RoundToInt(static_cast<long double>(pageHeightPercent) * screen.height() / 100);
    if (layout.PageHeight <= 0 || size.Height <= 0)
        return size;
    size.Width = RoundToInt(size.Height * (static_cast<long double>(layout.PageWidth) / layout.PageHeight));
    size.ViewScale = double(layout.PageHeight) / size.Height;
    return size;
}

QPoint PageOriginFor(QSize screen, QSize display)
{
    return QPoint((screen.width() - display.width()) / 2, (screen.height() - display.height()) / 2);
}

QImage MakeScreenImage(QSize devicePixels, qreal devicePixelRatio)
{
    QImage image(devicePixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio > 0 ? devicePixelRatio : 1.0);
    return image;
}

void ComposeScreen(QImage &screen, QColor pageColor, QPoint origin, QSize display, const QImage *header,
                   const std::vector<int> &headerOffsetsY, const TPageMetafile &page, TThreadFonts *fonts)
{
    if (screen.isNull())
        return;
    screen.fill(pageColor);
    QPainter painter(&screen);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (header && !header->isNull())
        for (const int offsetY : headerOffsetsY)
            painter.drawImage(origin + QPoint(0, offsetY), *header);
    if (display.width() > 0 && display.height() > 0)
        page.Play(painter, QRectF(origin, display), fonts);
}

} // namespace lumora
