#include "predication/GraphExport.h"

#include "foundation/Error.h"
#include "foundation/Utils.h"
#include "predication/EmfCanvas.h"
#include "predication/NodeText.h"
#include "predication/PathTree.h"
#include "predication/PathsRender.h"
#include "predication/SvgCanvas.h"

#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace lumora {

namespace {

// Writes 8-bit RGB rows with one transparent colour, white. Plain C inside
// the setjmp frame: no object with a destructor lives across a longjmp.
// Returns false with libpng's message in `message` (at least 201 bytes) on failure.
bool WritePngRows(std::FILE *file, int width, int height, png_bytep *rows, char *message)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, message,
                                              [](png_structp p, png_const_charp text) {
                                                  char *target = static_cast<char *>(png_get_error_ptr(p));
                                                  std::snprintf(target, 200, "%s", text);
                                                  png_longjmp(p, 1);
                                              },
                                              nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color_16 white{};
    white.red = 255;
    white.green = 255;
    white.blue = 255;
    png_set_tRNS(png, info, nullptr, 0, &white);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

void RenderToCanvas(TPathsRender &render, const TPathTree &tree, TGraphCanvas &canvas)
{
    render.NodeLocations.Clear();
    render.SetCanvas(&canvas);
    try {
        render.RenderGraph(tree.FirstRoot());
    } catch (...) {
        render.SetCanvas(nullptr);
        throw;
    }
    render.SetCanvas(nullptr);
}

} // namespace

TGraphFormat GraphFormatOf(const QString &fileName)
{
    const QString extension = SplitFileName(fileName).extension.toLower();
    if (extension == QLatin1String(".png"))
        return TGraphFormat::Png;
    if (extension == QLatin1String(".bmp"))
        return TGraphFormat::Bmp;
    if (extension == QLatin1String(".emf"))
        return TGraphFormat::Emf;
    if (extension == QLatin1String(".svg"))
        return TGraphFormat::Svg;
    if (extension == QLatin1String(".txt"))
        return TGraphFormat::Text;
    return TGraphFormat::None;
}

void WritePngWithWhiteTransparent(const QImage &image, const QString &fileName)
{
    if (image.isNull())
        throw Error(QStringLiteral("%1: there is no picture to write").arg(fileName));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::vector<png_bytep> rows(size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
        rows[size_t(y)] = const_cast<png_bytep>(rgb.constScanLine(y));

    std::FILE *file = std::fopen(QFile::encodeName(fileName).constData(), "wb");
    if (!file)
        throw Error(QStringLiteral("%1: cannot create the file").arg(fileName));
    char message[256] = "libpng failed";
    const bool written = WritePngRows(file, rgb.width(), rgb.height(), rows.data(), message);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        QFile::remove(fileName);
        throw Error(QStringLiteral("%1: cannot write the PNG file (%2)").arg(fileName, QString::fromUtf8(message)));
    }
}

void WriteBmp(const QImage &image, const QString &fileName)
{
    QImageWriter writer(fileName, "bmp");
    if (image.isNull() || !writer.write(image))
        throw Error(QStringLiteral("%1: cannot write the bitmap (%2)").arg(fileName, writer.errorString()));
}

void WriteGraphMetafile(TPathsRender &render, const TPathTree &tree, const QString &fileName)
{
    TEmfCanvas canvas(fileName);
    RenderToCanvas(render, tree, canvas);
}

void WriteGraphSvg(TPathsRender &render, const TPathTree &tree, const QString &fileName)
{
    TSvgCanvas canvas(fileName);
    RenderToCanvas(render, tree, canvas);
}

QByteArray GraphOutline(const TPathTree &tree)
{
    // Node texts are kept in code page 1256 as read, so the names go out unchanged.
    QByteArray text;
    for (const TPathNode *node = tree.FirstRoot(); node; node = node->Next()) {
        text += QByteArray(node->Level() + 1, '\t');
        text += OutlineName(node->Text);
        text += "\r\n";
    }
    return text;
}

void WriteGraphOutline(const TPathTree &tree, const QString &fileName)
{
    const QByteArray text = GraphOutline(tree);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw Error(QStringLiteral("%1: cannot write the text outline (%2)").arg(fileName, file.errorString()));
}

bool ExportGraph(TPathsRender &render, const TPathTree &tree, TPathNode *shown, const QString &fileName)
{
    switch (GraphFormatOf(fileName)) {
    case TGraphFormat::Png:
        WritePngWithWhiteTransparent(render.ContentBitmap(), fileName);
        return true;
    case TGraphFormat::Bmp:
        WriteBmp(render.ContentBitmap(), fileName);
        return true;
    case TGraphFormat::Text:
        WriteGraphOutline(tree, fileName);
        return true;
    case TGraphFormat::Emf:
    case TGraphFormat::Svg: {
        // Draw the shown graph again afterwards, whether the file was written or not.
        const auto redraw = [&] {
            render.NodeLocations.Clear();
            render.RenderGraph(shown);
        };
        try {
            if (GraphFormatOf(fileName) == TGraphFormat::Emf)
                WriteGraphMetafile(render, tree, fileName);
            else
                WriteGraphSvg(render, tree, fileName);
        } catch (...) {
            redraw();
            throw;
        }
        redraw();
        return true;
    }
    case TGraphFormat::None:
        break;
    }
    return false;
}

} // namespace lumora
