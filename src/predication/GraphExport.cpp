#include "predication/GraphExport.h"

#include "foundation/Error.h"
#include "foundation/Utils.h"
#include "predication/EmfCanvas.h"
#include "predication/NodeText.h"
#include "predication/PathTree.h"
#include "predication/PathsRender.h"
#include "predication/SvgCanvas.h"
#include "render/PngWriter.h"

#include <QFile>
#include <QImageWriter>
#include <QSaveFile>


namespace lumora {

namespace {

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
    WritePngFile(image, fileName, {.WhiteTransparent = true});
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
