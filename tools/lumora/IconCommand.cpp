// `lumora icon --size N -o FILE.png|FILE.svg`: the program's emblem as a
// square icon of N pixels, as a PNG picture or an SVG drawing; the desktop
// icons of an installation are made with it.

#include "CommandLine.h"

#include "app/Emblem.h"
#include "foundation/Error.h"
#include "foundation/Utils.h"

#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

namespace lumora::cli {

namespace {

// Draws the emblem onto a transparent, premultiplied ARGB image and saves it as PNG. The parts the
// emblem does not paint stay transparent.
void writePng(const QString &output, int size)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        DrawEmblem(painter, size);
    }
    // The PNG format is set explicitly, so the file is written as PNG whatever the extension's
    // case.
    QImageWriter writer(output, "png");
    if (!writer.write(picture))
        throw Error(QStringLiteral("%1: cannot write the picture (%2)").arg(output, writer.errorString()));
}

// The size and the view box are both size by size, so one drawing unit is one pixel.
void writeSvg(const QString &output, int size)
{
    QSvgGenerator generator;
    generator.setFileName(output);
    generator.setSize(QSize(size, size));
    generator.setViewBox(QRect(0, 0, size, size));
    generator.setTitle(QStringLiteral("Lumora Viewer"));
    QPainter painter;
    // begin fails when the generator cannot open the file, and end can fail on writing. Both cases
    // are reported as an Error.
    if (!painter.begin(&generator))
        throw Error(QStringLiteral("%1: cannot write the drawing").arg(output));
    DrawEmblem(painter, size);
    if (!painter.end())
        throw Error(QStringLiteral("%1: cannot write the drawing").arg(output));
}

int icon(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the program's emblem as a square icon of SIZE pixels, as a PNG picture or an SVG\n"
        "drawing (by the extension of FILE)."));
    parser.addOption({QStringLiteral("size"), QStringLiteral("Side of the icon in pixels, 8..1024 (default 256)."),
                      QStringLiteral("SIZE")});
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("Icon file to write."),
                      QStringLiteral("FILE")});
    if (const auto code = parseArguments(parser, arguments))
        return *code;

    if (!parser.isSet(QStringLiteral("output")))
        throw UsageError{QStringLiteral("icon: give -o FILE")};
    const QString output = parser.value(QStringLiteral("output"));
    // Without --size the icon is 256 pixels. A size outside 8..1024 is refused by intOption.
    const int size = parser.isSet(QStringLiteral("size")) ? intOption(parser, QStringLiteral("size"), 8, 1024) : 256;
    // The extension is lower-cased, so "ICON.PNG" and "icon.Svg" are accepted.
    const QString extension = SplitFileName(output).extension.toLower();
    if (extension == QLatin1String(".png"))
        writePng(output, size);
    else if (extension == QLatin1String(".svg"))
        writeSvg(output, size);
    else
        throw UsageError{QStringLiteral("icon: %1: the extension must be .png or .svg").arg(output)};
    // The output path is printed only after the file has been written.
    printLine(output);
    return 0;
}

} // namespace

LUMORA_COMMAND("icon", "draw the program's emblem as a PNG or SVG icon", icon, true);

} // namespace lumora::cli
