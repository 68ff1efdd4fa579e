#pragma once
// The sura title decoration: a band drawn behind the title line of the first
// page of a sura, made of three pictures of the way archive: the left cap, the
// right cap and the centre piece stretched between them, on the page colour.
// Built once per sura opening (and again when the theme changes) at the size
// the page is shown at, in screen pixels.

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace lumora {

class TArchive;

struct TTitleImages {
    QImage Right;  // "RHeader.png"
    QImage Left;   // "LHeader.png"
    QImage Centre; // "CHeader.png"
};

// Folder of the decoration pictures in a way archive.
inline const QString DecorationFolder = QStringLiteral("Deco/");

// Loads the right cap, the left cap and the centre piece, in this order (see
// LoadArchiveImage: a picture that cannot be decoded is looked for in the data
// folder, and reported when it is not there either). Throws lumora::Error from
// the archive when an item is missing.
TTitleImages LoadTitleImages(const TArchive &archive, const QString &dataFolder,
                             const std::function<void(const QString &message)> &reportFailure = {});

// Where the three pictures go in a decoration of that width and band height,
// with a margin of one millimetre in screen pixels.
struct TTitleLayout {
    QSize Size;    // width x (band + millimetre + 1)
    QRect Left;
    QRect Right;
    QRect Centre;
};
TTitleLayout TitleDecorationLayout(const QImage &rightCap, int width, int band, int millimetre);

// Builds the decoration into header: the page colour, then the left cap, the
// right cap and the centre piece, each smoothly scaled into its place. The
// image has width x (band + millimetre + 1) screen pixels, made of that size x
// devicePixelRatio device pixels. Without a right cap nothing happens and
// header keeps what it held; returns whether it was built.
bool BuildTitleDecoration(QImage &header, const TTitleImages &images, int width, int band, int millimetre,
                          QColor pageColor, qreal devicePixelRatio = 1.0);

// The colour most pixels of image show within rect (device pixels), or
// nothing when rect lies outside the image. Text drawn over the decoration is
// made readable on it.
std::optional<QColor> DominantColour(const QImage &image, const QRect &rect);

} // namespace lumora
