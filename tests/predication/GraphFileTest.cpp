// The graph file: depth by leading tabs or spaces, siblings and ancestors,
// several roots, line ends, and the error for a line more than one level
// deeper than the line before.

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "predication/GraphFile.h"
#include "predication/PathTree.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The tree as one line per node: level, then text ("0 A", "1 B", ...).
QStringList Outline(const TPathTree &tree)
{
    QStringList lines;
    // Next() visits nodes in file order across all roots, so a second root follows the last node
    // of the first subtree. Text is decoded as Latin-1, which is enough for these ASCII fixtures.
    for (const TPathNode *node = tree.FirstRoot(); node; node = node->Next())
        lines << QStringLiteral("%1 %2").arg(node->Level()).arg(QString::fromLatin1(node->Text));
    return lines;
}

// Returns the message of the Error thrown by the load, or an empty string when the load succeeds.
// Every message must start with the file name passed here.
QString ErrorOf(const QByteArray &bytes, TPathTree &tree)
{
    try {
        ReadGraphFile(bytes, QStringLiteral("Reader_Graph_5e.qpd"), tree);
    } catch (const Error &error) {
        return error.message();
    }
    return {};
}

// One load case: the file's bytes and the outline the tree must have afterwards.
struct ShapeCase {
    const char *name;
    QByteArray file;
    QStringList outline;
};

TEST(GraphFile, LinesBecomeNodesByTheirDepth)
{
    // Each leading tab or space adds one level, so "\t C" is level 2. A line may return to any
    // shallower level, such as from 3 back to 1, and a line at level 0 starts a new root. Empty or
    // whitespace-only lines make no node.
    const ShapeCase cases[] = {
        {"tabs: child, sibling, back up two levels",
         "A\r\n\tB\r\n\t\tC\r\n\t\tD\r\n\tE\r\n",
         {"0 A", "1 B", "2 C", "2 D", "1 E"}},
        {"spaces count one level each", "A\r\n B\r\n  C\r\n B2\r\n", {"0 A", "1 B", "2 C", "1 B2"}},
        {"a tab and a space mix", "A\n\tB\n\t C\n", {"0 A", "1 B", "2 C"}},
        {"back from depth 3 to depth 1", "A\n\tB\n\t\tC\n\t\t\tD\n\tE\n", {"0 A", "1 B", "2 C", "3 D", "1 E"}},
        {"a second root after a subtree", "A\n\tB\nR\n\tS\n", {"0 A", "1 B", "0 R", "1 S"}},
        {"bare CR and bare LF end lines too", "A\r\tB\n\tC\r\n", {"0 A", "1 B", "1 C"}},
        {"no line end after the last line", "A\r\n\tB", {"0 A", "1 B"}},
        {"blank lines make no node", "A\r\n\r\n\t\r\n\tB\r\n", {"0 A", "1 B"}},
        {"empty file, empty tree", "", {}},
    };
    for (const ShapeCase &c : cases) {
        TPathTree tree;
        ReadGraphFile(c.file, QStringLiteral("g.qpd"), tree);
        EXPECT_EQ(Outline(tree), c.outline) << c.name;
    }
}

// Loads two roots and checks the links. NodeAt takes child indices starting under the first root:
// {1} is A's second child D and {0,0} is B's child C. An index past the end, or one step below a
// leaf, gives nullptr. NodeCount counts all five nodes across both roots.
TEST(GraphFile, ChildrenAndParentsAreLinked)
{
    TPathTree tree;
    ReadGraphFile("A\n\tB\n\t\tC\n\tD\nR\n", QStringLiteral("g.qpd"), tree);
    ASSERT_EQ(tree.RootCount(), 2);
    const TPathNode *a = tree.FirstRoot();
    ASSERT_EQ(a->Count(), 2);
    EXPECT_EQ(a->Child(0)->Text, "B");
    EXPECT_EQ(a->Child(1)->Text, "D");
    EXPECT_EQ(a->Child(1)->Index(), 1);
    EXPECT_EQ(a->Child(0)->Child(0)->Parent(), a->Child(0));
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(a->NextSibling(), tree.Root(1));
    EXPECT_EQ(tree.NodeCount(), 5);
    EXPECT_EQ(tree.NodeAt({1}), a->Child(1));
    EXPECT_EQ(tree.NodeAt({0, 0})->Text, "C");
    EXPECT_EQ(tree.NodeAt({2}), nullptr);
    EXPECT_EQ(tree.NodeAt({0, 0, 0}), nullptr);
}

// A line more than one level deeper than the line before stops the load. The message starts with
// "file: line N:", where N counts from 1 and includes blank lines. Nodes read before that line
// remain, and the tree's old content does not.
TEST(GraphFile, ALineTwoLevelsDeeperStopsTheLoadNamingEntryAndLine)
{
    struct Case {
        const char *name;
        QByteArray file;
        QString line;
        QStringList kept;
    };
    const Case cases[] = {
        {"two tabs below a root", "A\r\n\t\tB\r\n\tC\r\n", QStringLiteral("line 2:"), {"0 A"}},
        {"three levels below a child", "A\n\tB\n\t\t\t\tC\n", QStringLiteral("line 3:"), {"0 A", "1 B"}},
        {"blank lines still count as lines", "A\n\n\n\t\tB\n", QStringLiteral("line 4:"), {"0 A"}},
        {"a first line that is not a root", "\tA\nB\n", QStringLiteral("line 1:"), {}},
    };
    for (const Case &c : cases) {
        TPathTree tree;
        tree.AddRoot("old"); // replaced by the load, even when it fails
        const QString message = ErrorOf(c.file, tree);
        // A first line at level 1 counts as too deep, because there is no line before it to hang
        // under; the tree is left empty.
        EXPECT_TRUE(message.startsWith(QStringLiteral("Reader_Graph_5e.qpd: ") + c.line)) << c.name << ": " << message.toStdString();
        EXPECT_EQ(Outline(tree), c.kept) << c.name;
    }
}

// Node text is the whole raw line in code-page bytes, ordinal and kind included, and Data starts
// at 0.
TEST(GraphFile, NodeTextsStayCodePageBytes)
{
    TPathTree tree;
    const QByteArray root = Cp1256("1. عاصم: ق-3131");
    ReadGraphFile(root + "\r\n\t" + Cp1256("1. شعبة: ر-3132") + "\r\n", QStringLiteral("g.qpd"), tree);
    ASSERT_EQ(tree.NodeCount(), 2);
    EXPECT_EQ(tree.FirstRoot()->Text, root);
    EXPECT_EQ(tree.FirstRoot()->Data, 0u);
}

// CRLF, a lone CR and a lone LF each end one line. A final line end adds no empty line, so
// "a\r\n\r\n" gives "a" and one empty line, "\n\r" gives two empty lines, and empty input gives
// none.
TEST(TextLines, SplitAtEveryKindOfLineEnd)
{
    EXPECT_EQ(SplitTextLines("a\r\nb\rc\nd"), (QByteArrayList{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitTextLines("a\r\n\r\n"), (QByteArrayList{"a", ""}));
    EXPECT_EQ(SplitTextLines("\n\r"), (QByteArrayList{"", ""}));
    EXPECT_TRUE(SplitTextLines("").isEmpty());
}

} // namespace
} // namespace lumora
