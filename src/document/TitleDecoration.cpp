#include "document/TitleDecoration.h"

#include "document/ArchiveImage.h"
#include "document/BasePrinter.h"

#include <QHash>
#include <QPainter>

namespace lumora {

TTitleImages LoadTitleImages(const TArchive &archive, const QString &dataFolder,
                             const std::function<void(const QString &message)> &reportFailure)
{
    TTitleImages images;
    images.Right = LoadArchiveImage(archive, DecorationFolder, QStringLiteral("RHeader.png"), dataFolder, reportFailure);
    images.Left = LoadArchiveImage(archive, DecorationFolder, QStringLiteral("LHeader.png"), dataFolder, reportFailure);
    images.Centre = LoadArchiveImage(archive, DecorationFolder, QStringLiteral("CHeader.png"), dataFolder, reportFailure);
    return images;
}

TTitleLayout TitleDecorationLayout(const QImage &rightCap, int width, int band, int millimetre)
{
    TTitleLayout layout;
    const int cap = rightCap.height() > 0
                        ? RoundToInt(static_cast<long double>(band) * rightCap.width() / rightCap.height())
                        : 0;
    const int m = millimetre;
    layout.Size = QSize(width, band + m + 1);
    layout.Left = QRect(m, m, cap, band);
    layout.Right = QRect(width - cap - m, m, cap, band);
    layout.Centre = QRect(m + cap, m, width - 2 * cap + 2, band);
    return layout;
}

bool BuildTitleDecoration(QImage &header, const TTitleImages &images, int width, int band, int millimetre,
                          QColor pageColor, qreal devicePixelRatio)
{
    if (images.Right.isNull())
        return false;
    const TTitleLayout layout = TitleDecorationLayout(images.Right, width, band, millimetre);
    if (layout.Size.width() <= 0 || layout.Size.height() <= 0) {
        header = QImage();
        return true;
    }
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    header = QImage((QSizeF(layout.Size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    header.setDevicePixelRatio(ratio);
    header.fill(pageColor);

    QPainter painter(&header);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto place = [&](const QRect &target, const QImage &image) {
        if (!image.isNull() && target.width() > 0 && target.height() > 0)
            painter.drawImage(target, image);
    };
    place(layout.Left, images.Left);
    place(layout.Right, images.Right);
    place(layout.Centre, images.Centre);
    return true;
}

std::optional<QColor> DominantColour(const QImage &image, const QRect &rect)
{
    const QRect area = rect.intersected(image.rect());
    if (area.isEmpty())
        return std::nullopt;
    const QImage pixels = image.copy(area).convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    QRgb dominant = 0;
    int most = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int count = ++counts[line[x]];
            if (count > most) {
                most = count;
                dominant = line[x];
            }
        }
    }
    return QColor(dominant);
}

} // namespace lumora
