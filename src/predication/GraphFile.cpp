/*
 * Turns the indented text of a graph file into a path tree. SplitTextLines cuts the bytes into
 * lines at any of the three line ends; ReadGraphFile takes each line's leading tabs and spaces as
 * its depth and attaches the rest as a node under the last node seen one level higher.
 */
#include "predication/GraphFile.h"

#include "foundation/Error.h"
#include "predication/PathTree.h"

#include <vector>

namespace lumora {

QByteArrayList SplitTextLines(const QByteArray &bytes)
{
    QByteArrayList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines << bytes.mid(start, i - start);
        // CR LF counts as a single line end, while two CRs make an empty line: "a\r\r" gives "a"
        // and "", and "a\r\nb\n" gives "a" and "b".
        i += (c == '\r' && i + 1 < size && bytes[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // Keeps the text after the last line end; a line end at the very end leaves start equal to
    // size and adds no line.
    if (start < size)
        lines << bytes.mid(start);
    return lines;
}

void ReadGraphFile(const QByteArray &bytes, const QString &entryName, TPathTree &tree)
{
    tree.Clear();
    // The last node seen at each depth: the parent of a line at depth d is
    // the last node at depth d - 1.
    std::vector<TPathNode *> lastAtDepth;
    const QByteArrayList lines = SplitTextLines(bytes);
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QByteArray &line = lines[number];
        qsizetype depth = 0;
        // Tabs and spaces count the same, one level each: "\t x" has depth 2.
        while (depth < line.size() && (line[depth] == '\t' || line[depth] == ' '))
            ++depth;
        // A blank line is skipped without touching lastAtDepth, so it does not change where the
        // next line attaches.
        if (depth == line.size())
            continue;
        // At the first node previousDepth is -1, which allows only depth 0.
        const qsizetype previousDepth = qsizetype(lastAtDepth.size()) - 1;
        if (depth > previousDepth + 1) {
            throw Error(QStringLiteral("%1: line %2: depth %3 is more than one level deeper than the line before (depth %4)")
                            .arg(entryName)
                            .arg(number + 1)
                            .arg(depth)
                            .arg(previousDepth < 0 ? QStringLiteral("none, the first node must be a root")
                                                   : QString::number(previousDepth)));
        }
        const QByteArray text = line.mid(depth);
        TPathNode *node = depth == 0 ? tree.AddRoot(text) : tree.AddChild(lastAtDepth[size_t(depth) - 1], text);
        // Entries deeper than this line are dropped, so a later line cannot attach to a node of a
        // branch that has ended: for depths 0, 1, 2, 1 the vector shrinks to two entries at the
        // last line, and its entry for depth 1 becomes that line's node.
        lastAtDepth.resize(size_t(depth) + 1);
        lastAtDepth[size_t(depth)] = node;
    }
}

} // namespace lumora
