#pragma once
// The exports of the paths graph, shared by the predication window and the
// command-line tool. The format follows the file name's extension, compared
// without regard to case:
//   .png  the renderer's picture cut to the content height, white marked
//         transparent (an RGB image with a tRNS chunk), drawn and written
//         in strips of rows so that any width fits in bounded memory
//   .bmp  the same picture as a Windows bitmap, drawn whole: a picture of
//         more than MaxBitmapPixels is refused
//   .emf  an enhanced metafile of the first root's whole tree, drawn anew
//   .svg  an SVG file of the first root's whole tree, drawn anew
//   .txt  the text outline of every root: per node, one tab per level, one
//         more tab and its name, in code page 1256, each line ending CR LF
//   other nothing is written
// Every writer throws lumora::Error naming the file when it cannot be written,
// and when there is no graph to draw (an empty tree): nothing is written then.

#include <QImage>
#include <QString>

namespace lumora {

class TPathNode;
class TPathTree;
class TPathsRender;

enum class TGraphFormat { None, Png, Bmp, Emf, Svg, Text };

TGraphFormat GraphFormatOf(const QString &fileName);

// Writes the file in the format of its extension. `shown` is the node whose
// graph is on the screen: after a metafile or SVG export the renderer lays
// it out again, so that its picture and node locations are the ones the user
// sees. Returns false, writing nothing, for an unknown extension.
bool ExportGraph(TPathsRender &render, const TPathTree &tree, TPathNode *shown, const QString &fileName);

// The largest picture drawn whole (BMP file, clipboard): 32 megapixels,
// 128 MB of RGB pixels.
constexpr qint64 MaxBitmapPixels = qint64(32) * 1024 * 1024;
// The bytes of RGB pixels a strip of the PNG export holds at most.
constexpr qint64 PngStripBytes = qint64(16) * 1024 * 1024;

// The picture on screen cut to its content height, as one image for a bitmap
// file or the clipboard (`target` names it in the errors). Throws when there
// is no picture or it is larger than MaxBitmapPixels.
QImage GraphBitmap(const TPathsRender &render, const QString &target);

// The single formats.
void WriteGraphPng(const TPathsRender &render, const QString &fileName, qint64 stripBytes = PngStripBytes);
void WriteBmp(const QImage &image, const QString &fileName);
void WriteGraphMetafile(TPathsRender &render, const TPathTree &tree, const QString &fileName);
void WriteGraphSvg(TPathsRender &render, const TPathTree &tree, const QString &fileName);
void WriteGraphOutline(const TPathTree &tree, const QString &fileName);

// The text outline's bytes.
QByteArray GraphOutline(const TPathTree &tree);

} // namespace lumora
