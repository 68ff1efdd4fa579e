/*
 * Chooses an export by the file name's extension and drives the renderer for each format. The
 * bitmap formats read the renderer's kept picture through DrawArea into a bitmap canvas, one tile
 * at a time; PNG asks for strips of rows and writes each strip as it is drawn. The vector formats
 * render the first root's graph again straight onto a file canvas, which replaces the renderer's
 * layout, so ExportGraph lays out the shown graph once more afterwards. The text outline walks the
 * tree and draws nothing.
 */
#include "predication/GraphExport.h"

#include "foundation/Error.h"
#include "foundation/Utils.h"
#include "predication/EmfCanvas.h"
#include "predication/NodeText.h"
#include "predication/PainterCanvas.h"
#include "predication/PathTree.h"
#include "predication/PathsRender.h"
#include "predication/SvgCanvas.h"
#include "render/PngWriter.h"

#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <cstring>


namespace lumora {

namespace {

// Only builds the error; the callers throw it.
Error EmptyGraph(const QString &target)
{
    return Error(QStringLiteral("%1: the graph is empty, there is no picture to save").arg(target));
}

// Qt's raster engine draws texts lying beyond 32767 pixels from the origin
// as paths, many times slower: a wide area is drawn in tiles narrower than
// that and copied into place.
constexpr int TileWidth = 8192;

// Each tile is drawn at most TileWidth wide and copied row by row into the result, 4 bytes per
// pixel, so the tile bitmap must hold 4-byte pixels as well. For an area 20000 pixels wide
// starting at x = 0, the tiles start at 0, 8192 and 16384, with widths 8192, 8192 and 3616. Row y
// of each tile becomes row y of the image, whose row 0 is the area's top.
QImage DrawInTiles(const TPathsRender &render, const QRect &area, TBitmapCanvas &tile)
{
    QImage image(area.size(), QImage::Format_RGB32);
    // A QImage of this size is null when the memory for it cannot be allocated.
    if (image.isNull())
        throw Error(QStringLiteral("no memory for a picture of %1 x %2 pixels").arg(area.width()).arg(area.height()));
    for (int x = area.left(); x <= area.right(); x += TileWidth) {
        const QRect part(x, area.top(), std::min(TileWidth, area.right() + 1 - x), area.height());
        render.DrawArea(tile, part);
        for (int y = 0; y < part.height(); ++y)
            std::memcpy(image.scanLine(y) + qsizetype(x - area.left()) * 4, tile.Bitmap.constScanLine(y),
                        size_t(part.width()) * 4);
    }
    return image;
}

// Node locations are cleared so that this render records fresh ones. The canvas is detached on
// both the normal and the exception path, so the renderer is never left holding a canvas that
// lives on the caller's stack.
void RenderToCanvas(TPathsRender &render, const TPathTree &tree, TGraphCanvas &canvas, const QString &fileName)
{
    if (!tree.FirstRoot())
        throw EmptyGraph(fileName);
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
    // The extension keeps its dot and is lowercased, so "Graph.PNG" gives Png.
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

QImage GraphBitmap(const TPathsRender &render, const QString &target)
{
    const QRect content = render.ContentRect();
    if (content.isEmpty())
        throw EmptyGraph(target);
    // The product is taken in 64 bits: 8000 x 5000 is 40,000,000 pixels, above the 33,554,432
    // allowed, and is refused; the message reports the limit as 32 megapixels.
    if (qint64(content.width()) * content.height() > MaxBitmapPixels)
        throw Error(QStringLiteral("%1: the graph is %2 x %3 pixels, too large for one bitmap (at most %4 megapixels); "
                                   "save it as PNG, EMF or SVG")
                        .arg(target)
                        .arg(content.width())
                        .arg(content.height())
                        .arg(MaxBitmapPixels / (1024 * 1024)));
    TBitmapCanvas tile;
    return DrawInTiles(render, content, tile);
}

void WriteGraphPng(const TPathsRender &render, const QString &fileName, qint64 stripBytes)
{
    const QRect content = render.ContentRect();
    if (content.isEmpty())
        throw EmptyGraph(fileName);
    // The rows that fit in stripBytes, kept between 1 and the content height: a content width of
    // 4096 pixels is 16384 bytes a row, so 16 MB gives strips of 1024 rows, and a row wider than
    // stripBytes still gives strips of 1 row.
    const int stripHeight = int(std::clamp<qint64>(stripBytes / (qint64(content.width()) * 4), 1, content.height()));
    TBitmapCanvas canvas;
    // Each strip is drawn across the full content width from row `top` for `height` rows; the same
    // bitmap canvas is reused for every strip.
    WritePngStrips(
        content.size(), stripHeight,
        [&](int top, int height) {
            return DrawInTiles(render, QRect(0, top, content.width(), height), canvas);
        },
        fileName, {.WhiteTransparent = true, .Fast = true});
}

void WriteBmp(const QImage &image, const QString &fileName)
{
    QImageWriter writer(fileName, "bmp");
    if (image.isNull() || !writer.write(image))
        throw Error(QStringLiteral("%1: cannot write the bitmap (%2)").arg(fileName, writer.errorString()));
}

void WriteGraphMetafile(TPathsRender &render, const TPathTree &tree, const QString &fileName)
{
    // When rendering throws, the canvas's destructor closes the metafile and its file before the
    // error leaves this function.
    TEmfCanvas canvas(fileName);
    RenderToCanvas(render, tree, canvas, fileName);
}

void WriteGraphSvg(TPathsRender &render, const TPathTree &tree, const QString &fileName)
{
    TSvgCanvas canvas(fileName);
    RenderToCanvas(render, tree, canvas, fileName);
}

QByteArray GraphOutline(const TPathTree &tree)
{
    // Node texts are kept in code page 1256 as read, so the names go out unchanged.
    QByteArray text;
    // A root is written after one tab and each level adds one more, so a node at level 2 gets
    // three tabs.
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
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw Error(QStringLiteral("%1: cannot write the text outline (%2)").arg(fileName, file.errorString()));
}

bool ExportGraph(TPathsRender &render, const TPathTree &tree, TPathNode *shown, const QString &fileName)
{
    switch (GraphFormatOf(fileName)) {
    case TGraphFormat::Png:
        WriteGraphPng(render, fileName);
        return true;
    case TGraphFormat::Bmp:
        WriteBmp(GraphBitmap(render, fileName), fileName);
        return true;
    case TGraphFormat::Text:
        WriteGraphOutline(tree, fileName);
        return true;
    case TGraphFormat::Emf:
    // Rendering onto the file canvas replaces the renderer's picture and node locations with those
    // of the first root, so the shown graph is laid out again on both paths; the original error is
    // rethrown after that.
    case TGraphFormat::Svg: {
        // Draw the shown graph again afterwards, whether the file was written or not.
        const auto redraw = [&] {
            render.Clear();
            render.RenderGraph(shown);
        };
        try {
            // The format is looked up again because Emf and Svg share this case.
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
        // No known extension: nothing is written and false is returned.
        break;
    }
    return false;
}

} // namespace lumora
