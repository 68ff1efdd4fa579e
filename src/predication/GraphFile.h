#pragma once
// The graph file of a reading ("Reader_Graph_<reading>e.qpd"): 8-bit text in
// code page 1256, one node per line. A line's depth is the number of tab or
// space characters that begin it (each counts one level); the rest is the
// node's text. Lines end with CR LF, a bare CR or a bare LF. Lines that are
// empty or hold only blanks are skipped (they make no node).
//
// The first node is a root (depth 0). A later line at the same depth is the
// next sibling of the line before, one level deeper its first child, at any
// smaller depth the next sibling of the ancestor at that depth; a further line
// at depth 0 starts another root.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

namespace lumora {

class TPathTree;

// Clears the tree and fills it from the file's bytes. Throws lumora::Error
// naming the entry and the line (from 1) when a line is more than one level
// deeper than the line before it; the tree then holds the nodes of the lines
// before that line.
void ReadGraphFile(const QByteArray &bytes, const QString &entryName, TPathTree &tree);

// The lines of an 8-bit text, split at CR LF, CR or LF; a line end at the very
// end does not start another line. Empty text gives no line.
QByteArrayList SplitTextLines(const QByteArray &bytes);

} // namespace lumora
