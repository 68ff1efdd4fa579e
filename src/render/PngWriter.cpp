#include "render/PngWriter.h"

#include "foundation/Error.h"

#include <QFile>

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <functional>
#include <cstdio>
#include <vector>

namespace lumora {

namespace {

// The rows of the picture one strip at a time, as 8-bit R, G, B and one unused byte.
struct StripSource {
    const std::function<QImage(int top, int height)> &Strip;
    int Width;
    QImage Current;
    std::vector<png_bytep> Rows;
};

// Makes the strip of `height` rows from `top` the current one; false when it
// cannot be drawn. Called from inside libpng's setjmp frame: everything it
// makes is gone when it returns, and nothing it calls may throw past it.
bool nextStrip(StripSource &source, int top, int height) noexcept
{
    try {
        QImage strip = source.Strip(top, height);
        if (strip.width() != source.Width || strip.height() != height)
            return false;
        source.Current = strip.convertToFormat(QImage::Format_RGBX8888);
        if (source.Current.isNull())
            return false;
        source.Rows.resize(std::size_t(height));
        for (int y = 0; y < height; ++y)
            source.Rows[std::size_t(y)] = const_cast<png_bytep>(source.Current.constScanLine(y));
        return true;
    } catch (...) {
        return false;
    }
}

// Writes the picture's rows, fetched strip by strip. Plain C inside the
// setjmp frame: no object with a destructor lives across a longjmp. Returns
// false with libpng's message in `message` (at least 201 bytes) on failure.
bool writeRows(std::FILE *file, int height, int stripHeight, StripSource &source, TPngWriting writing, char *message)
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
    png_set_IHDR(png, info, png_uint_32(source.Width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (writing.Fast) {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, Z_BEST_SPEED);
    }
    if (writing.WhiteTransparent) {
        png_color_16 white{};
        white.red = 255;
        white.green = 255;
        white.blue = 255;
        png_set_tRNS(png, info, nullptr, 0, &white);
    }
    png_write_info(png, info);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int top = 0; top < height; top += stripHeight) {
        const int rows = height - top < stripHeight ? height - top : stripHeight;
        if (!nextStrip(source, top, rows))
            png_error(png, "cannot draw the picture");
        png_write_rows(png, source.Rows.data(), png_uint_32(rows));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

void WritePngFile(const QImage &image, const QString &fileName, TPngWriting writing)
{
    if (image.isNull())
        throw Error(QStringLiteral("%1: there is no picture to write").arg(fileName));
    WritePngStrips(image.size(), image.height(), [&image](int, int) { return image; }, fileName, writing);
}

void WritePngStrips(QSize size, int stripHeight, const std::function<QImage(int top, int height)> &strip,
                    const QString &fileName, TPngWriting writing)
{
    if (size.isEmpty() || stripHeight < 1)
        throw Error(QStringLiteral("%1: there is no picture to write").arg(fileName));
    std::FILE *file = std::fopen(QFile::encodeName(fileName).constData(), "wb");
    if (!file)
        throw Error(QStringLiteral("%1: cannot create the file").arg(fileName));
    char message[256] = "libpng failed";
    StripSource source{strip, size.width(), {}, {}};
    const bool written = writeRows(file, size.height(), stripHeight, source, writing, message);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        QFile::remove(fileName);
        throw Error(QStringLiteral("%1: cannot write the PNG file (%2)").arg(fileName, QString::fromUtf8(message)));
    }
}

} // namespace lumora
