#pragma once
// The exports of the paths graph, shared by the predication window and the
// command-line tool. The format follows the file name's extension, compared
// without regard to case:
//   .png  the renderer's bitmap cut to the content height, white marked
//         transparent (an RGB image with a tRNS chunk)
//   .bmp  the same picture as a Windows bitmap
//   .emf  an enhanced metafile of the first root's whole tree, drawn anew
//   .svg  an SVG file of the first root's whole tree, drawn anew
//   .txt  the text outline of every root: per node, one tab per level, one
//         more tab and its name, in code page 1256, each line ending CR LF
//   other nothing is written
// Every writer throws lumora::Error naming the file when it cannot be written.

#include <QImage>
#include <QString>

namespace lumora {

class TPathNode;
class TPathTree;
class TPathsRender;

enum class TGraphFormat { None, Png, Bmp, Emf, Svg, Text };

TGraphFormat GraphFormatOf(const QString &fileName);

// Writes the file in the format of its extension. `shown` is the node whose
// graph is on the screen: after a metafile or SVG export the renderer draws
// it again on its bitmap, so that its node locations describe the picture the
// user sees. Returns false, writing nothing, for an unknown extension.
bool ExportGraph(TPathsRender &render, const TPathTree &tree, TPathNode *shown, const QString &fileName);

// The single formats.
void WritePngWithWhiteTransparent(const QImage &image, const QString &fileName);
void WriteBmp(const QImage &image, const QString &fileName);
void WriteGraphMetafile(TPathsRender &render, const TPathTree &tree, const QString &fileName);
void WriteGraphSvg(TPathsRender &render, const TPathTree &tree, const QString &fileName);
void WriteGraphOutline(const TPathTree &tree, const QString &fileName);

// The text outline's bytes.
QByteArray GraphOutline(const TPathTree &tree);

} // namespace lumora
