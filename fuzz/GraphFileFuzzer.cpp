// Reads arbitrary bytes as a graph file and walks the tree it gives in tree
// order, reading each node's text as the graph, the copy commands and the
// outline do. Every node must sit one level below its parent at its own index,
// and its text must start with neither a tab nor a space.

#include "foundation/Error.h"
#include "predication/GraphFile.h"
#include "predication/NodeText.h"
#include "predication/PathTree.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    lumora::TPathTree tree;
    try {
        lumora::ReadGraphFile(bytes, QStringLiteral("fuzz.qpd"), tree);
    } catch (const lumora::Error &) {
        // The tree keeps the nodes read before the faulty line: walk them too.
    }
    qsizetype nodes = 0;
    for (lumora::TPathNode *node = tree.FirstRoot(); node; node = node->Next()) {
        ++nodes;
        const lumora::TPathNode *parent = node->Parent();
        const int expectedLevel = parent ? parent->Level() + 1 : 0;
        const lumora::TPathNode *atIndex =
            parent ? parent->Child(node->Index()) : tree.Root(node->Index());
        if (node->Level() != expectedLevel || atIndex != node || node->Text.isEmpty() ||
            node->Text.front() == '\t' || node->Text.front() == ' ')
            __builtin_trap();
        (void)lumora::ParseNodeText(node->Text);
        (void)lumora::ParseNodeForCopy(node->Text);
        (void)lumora::OutlineName(node->Text);
    }
    if (nodes > lumora::SplitTextLines(bytes).size())
        __builtin_trap();
    return 0;
}
