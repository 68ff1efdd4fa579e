// The graph layout: sizes, rows, slots, stacked lists, connectors, count
// labels and colours, checked through the geometry the renderer hands to a
// recording canvas and records in its node locations.

#include "RecordingCanvas.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "predication/GraphFile.h"
#include "predication/LayoutWord.h"
#include "predication/PainterCanvas.h"
#include "predication/PathTree.h"
#include "predication/PathsRender.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace lumora {
namespace {

namespace lw = layout_word;
using test::TRecordingCanvas;

// A tree read from graph-file lines written in UTF-8, drawn into a recording canvas.
struct Graph {
    TPathTree tree;
    // The renderer under test. It draws into canvas once SetCanvas has pointed it there, and it
    // keeps NodeLocations, CountLabels and the level counts that the checks read afterwards.
    TPathsRender render;
    // Records each box, text and line the renderer draws, so the checks compare geometry and
    // colours rather than pixels.
    TRecordingCanvas canvas;

    // The lines go through Cp1256 before ReadGraphFile parses them. The canvas is attached only
    // after the tree is filled and before any Draw.
    explicit Graph(const char *lines)
    {
        ReadGraphFile(Cp1256(lines), QStringLiteral("test.qpd"), tree);
        render.SetCanvas(&canvas);
    }
    // Clears the node records first, so that BoxOf finds only boxes from this drawing. An empty
    // path draws the node NodeAt({}) returns.
    QRect Draw(std::vector<int> path = {})
    {
        render.NodeLocations.Clear();
        return render.RenderGraph(tree.NodeAt(path));
    }
    TPathNode *Node(std::vector<int> path) const { return tree.NodeAt(path); }
    // A missing record fails the test through EXPECT_NE but still returns a shared default
    // TNodeData, so the caller's arithmetic runs on zeros instead of a null pointer.
    const TNodeData &BoxOf(std::vector<int> path) const
    {
        const TNodeData *record = render.NodeLocations.OfNode(Node(path));
        EXPECT_NE(record, nullptr);
        static const TNodeData none;
        return record ? *record : none;
    }
    // Integer midpoint of the recorded box: Left 3 and Right 51 give 27.
    int CentreX(std::vector<int> path) const
    {
        const TNodeData &box = BoxOf(path);
        return (box.Left + box.Right) / 2;
    }
    // Width of a name in the renderer's label font, the unit every expected slot and box width
    // below is built from.
    int NameWidth(const char *name) const { return QFontMetrics(render.LabelFont).horizontalAdvance(QString::fromUtf8(name)); }
    int TextHeight() const { return QFontMetrics(render.LabelFont).height(); }
    // Half a box's height as the tests expect it: for a 17-pixel font, 17 / 2 + 3 = 11.
    int HalfHeight() const { return TextHeight() / 2 + 3; }
    QStringList CountTexts() const
    {
        QStringList texts;
        for (const TCountLabel &label : render.CountLabels)
            texts << label.Text;
        return texts;
    }
    // The tests take a dotted box as the frame of a stacked list.
    int DottedBoxes() const
    {
        return int(std::count_if(canvas.boxes.begin(), canvas.boxes.end(), [](const auto &b) { return b.dotted; }));
    }
};

TEST(PathsRender, ALeafDrawnAloneIsOneBoxWithoutCountLabel)
{
    Graph graph("1. عاصم: ش-5\r\n");
    const QRect out = graph.Draw();
    const int tw = graph.NameWidth("عاصم");
    EXPECT_EQ(graph.render.MaxLevel, 0);
    EXPECT_EQ(graph.render.MaxStack, 0);
    // With MaxLevel and MaxStack both 0, the height formula used below reduces to 20 + 30 plus one
    // text height. The width is the leaf's slot, its name plus 14.
    EXPECT_EQ(out, QRect(0, 0, tw + 14, 20 + 30 + graph.TextHeight()));
    EXPECT_EQ(graph.canvas.size, out.size());
    ASSERT_EQ(graph.render.NodeLocations.Count(), 1);
    const TNodeData &box = graph.render.NodeLocations.At(0);
    // The box is centred in its slot. For tw = 40 the slot is 54 wide and the centre is 27, so
    // with 24 either side the box runs from 3 to 51.
    const int centre = (tw + 14) / 2;
    EXPECT_EQ(box.Left, centre - (tw / 2 + 4));
    EXPECT_EQ(box.Right, centre + (tw / 2 + 4));
    // The first row's centre line is y = 30, and the box reaches HalfHeight above and below it.
    EXPECT_EQ(box.Top, 30 - graph.HalfHeight());
    EXPECT_EQ(box.Bottom, 30 + graph.HalfHeight());
    // The ordinal and the number after the dash are joined by a slash. The same 5 picks the
    // palette entry checked for the fill.
    EXPECT_EQ(box.Identifier, "1/5");
    EXPECT_EQ(box.Layer, 0);
    EXPECT_TRUE(graph.render.CountLabels.empty());
    ASSERT_EQ(graph.canvas.boxes.size(), 1u);
    EXPECT_EQ(graph.canvas.boxes[0].fill, graph.render.PaletteColor(5));
    ASSERT_EQ(graph.canvas.texts.size(), 1u);
    EXPECT_EQ(graph.canvas.texts[0].text, QStringLiteral("عاصم"));
    // The text starts half its width left of the centre, which keeps it inside the 4-pixel margin
    // on each side of the box.
    EXPECT_EQ(graph.canvas.texts[0].topLeft.x(), centre - tw / 2);
    EXPECT_EQ(graph.render.LastNode, graph.Node({}));
}

TEST(PathsRender, RowsCountAbsoluteLevelsSoContentHeightCutsTheEmptyRows)
{
    Graph graph("A\r\n\tB\r\n\t\tC\r\n\t\t\tD\r\n\t\t\t\tE\r\n");
    // Drawing from {0, 0} puts the third line's node on the top row, while MaxLevel still counts
    // absolute levels down to the fifth line.
    const QRect out = graph.Draw({0, 0});
    EXPECT_EQ(graph.render.MaxLevel, 4);
    EXPECT_EQ(graph.render.MaxStack, 1);
    // Height adds 60 per absolute level and three half-heights per stacked item. Here that is 240
    // pixels of row steps, though the drawn subtree uses fewer rows.
    EXPECT_EQ(out.height(), graph.HalfHeight() * 3 * 1 + 20 + 60 * 4 + 30 + graph.TextHeight());
    EXPECT_EQ(graph.BoxOf({0, 0}).Top, 30 - graph.HalfHeight());
    EXPECT_EQ(graph.BoxOf({0, 0, 0}).Top, 90 - graph.HalfHeight());
    const int content = graph.render.ContentHeight();
    // ContentHeight ends 30 below the text of the deepest row that has a box, so it drops the
    // unused row steps: at least 120 pixels here.
    EXPECT_EQ(content, graph.BoxOf({0, 0, 0, 0}).Top + graph.TextHeight() + 30);
    EXPECT_GE(out.height() - content, 120);
    // LevelCounts is indexed by absolute level. The level above the drawn node counts nothing.
    EXPECT_EQ(graph.render.LevelCounts[3], 1);
    EXPECT_EQ(graph.render.LevelCounts[4], 1);
    EXPECT_EQ(graph.render.LevelCounts[1], 0);
}

TEST(PathsRender, AWideParentWidensTheSlotOfItsOnlyChildSoItStandsUnder)
{
    Graph graph("1. a very much wider parent name than its child: ق-1\r\n\t1. b: ر-2\r\n\t\t1. c\r\n\t\t2. d\r\n");
    graph.Draw();
    const int own = graph.NameWidth("a very much wider parent name than its child") + 14;
    // The only child's word takes its parent's width, so both share one slot. Their centres and
    // the grandchildren's list then line up under the parent.
    EXPECT_EQ(lw::Width(graph.Node({})->Data), own);
    EXPECT_EQ(lw::Width(graph.Node({0})->Data), own);
    EXPECT_EQ(graph.CentreX({0}), graph.CentreX({}));
    EXPECT_EQ(graph.CentreX({0, 0}), graph.CentreX({}));
    EXPECT_EQ(graph.render.OutputWidth, own);
}

TEST(PathsRender, LeavesOfOneParentFormAStackedList)
{
    struct Case {
        const char *name;
        const char *lines;
        int items;
    };
    const Case cases[] = {
        {"three leaves", "P\r\n\tx\r\n\tlonger name\r\n\ty\r\n", 3},
        {"one leaf", "P\r\n\tlonger name\r\n", 1},
    };
    for (const Case &c : cases) {
        Graph graph(c.lines);
        graph.Draw();
        const int hh = graph.HalfHeight();
        // A parent whose children are all leaves is not spread. Its children form a list.
        EXPECT_FALSE(lw::Spread(graph.Node({})->Data)) << c.name;
        // Only a list of more than one item gets a dotted frame.
        EXPECT_EQ(graph.DottedBoxes(), c.items > 1 ? 1 : 0) << c.name;
        const int widest = graph.NameWidth("longer name") + 14;
        // The list starts one text height plus 20 below the first row's centre. With hh = 11 and a
        // 17-pixel font, firstY is 67 and the item tops are 56, 89 and 122.
        const int firstY = 30 + graph.TextHeight() + 20;
        for (int i = 0; i < c.items; ++i) {
            const TNodeData &item = graph.BoxOf({i});
            EXPECT_EQ(item.Top, firstY + i * 3 * hh - hh) << c.name << " item " << i;
            const int width = item.Right - item.Left;
            // Items of a multi-item list all take the widest slot less 4 on each side: with the
            // widest slot at 80 each item is 2 * (40 - 4) = 72 wide. A lone item keeps its own
            // name/2 + 4 on each side.
            const int expected = c.items > 1 ? 2 * (widest / 2 - 4) : 2 * (graph.NameWidth("longer name") / 2 + 4);
            EXPECT_EQ(width, expected) << c.name << " item " << i;
        }
        // Only the drawn node's own label when it has more than one child; none over list items.
        EXPECT_EQ(graph.CountTexts(), c.items > 1 ? QStringList{QStringLiteral("3 (3)")} : QStringList{}) << c.name;
    }
}

TEST(PathsRender, ListFrameSpansTheWidestItemLessAPixelEachSide)
{
    Graph graph("P\r\n\tx\r\n\tlonger name\r\n");
    graph.Draw();
    const auto frame = std::find_if(graph.canvas.boxes.begin(), graph.canvas.boxes.end(), [](const auto &b) { return b.dotted; });
    ASSERT_NE(frame, graph.canvas.boxes.end());
    const int widest = graph.NameWidth("longer name") + 14;
    const int slotWidth = graph.render.OutputWidth;
    // The list is centred in the output width.
    const int left = (slotWidth - widest) / 2;
    const int hh = graph.HalfHeight();
    // The frame's top is 4 above the first item's box top.
    const int top = 30 + graph.TextHeight() + 20 - hh - 4;
    // QRect takes these corners inclusively, so left + 1 and left + widest - 2 leave one pixel on
    // each side. With left 10 and widest 80 the frame covers x 11 to 88. The height is two items
    // of 3 * hh each.
    EXPECT_EQ(frame->box, QRect(QPoint(left + 1, top), QPoint(left + widest - 2, top + 3 * hh * 2 - 1)));
    EXPECT_EQ(frame->outline, graph.render.Colours.ButtonShadow);
}

TEST(PathsRender, SpreadChildrenStandInSlotsWithConnectorsAndCountLabels)
{
    Graph graph("R\r\n\tA\r\n\t\ta1\r\n\tB\r\n\tC\r\n\t\tc1\r\n\t\tc2\r\n");
    graph.Draw();
    const TPathNode *root = graph.Node({});
    ASSERT_TRUE(lw::Spread(root->Data));
    // Paths counts the leaves below the root: a1, B, c1 and c2 make 4.
    EXPECT_EQ(lw::Paths(root->Data), 4);

    // Slots follow each other without gap; a leaf's slot is its name plus 14.
    const int widthA = lw::Width(graph.Node({0})->Data);
    const int widthB = lw::Width(graph.Node({1})->Data);
    EXPECT_EQ(widthB, graph.NameWidth("B") + 14);
    EXPECT_EQ(graph.CentreX({1}), widthA + widthB / 2);
    EXPECT_EQ(graph.CentreX({2}), widthA + widthB + lw::Width(graph.Node({2})->Data) / 2);

    // Children one row below; each joined by a right-angled connector ending on its box top.
    const int hh = graph.HalfHeight();
    const TNodeData &rootBox = graph.BoxOf({});
    const int rootX = (rootBox.Left + rootBox.Right) / 2;
    for (int j = 0; j < 3; ++j) {
        const TNodeData &child = graph.BoxOf({j});
        // Children sit on the second row, whose centre is y = 90, one step of 60 below the first.
        EXPECT_EQ(child.Top, 90 - hh) << j;
        // The connector drops 20 from the root's box bottom, runs across at that height, then goes
        // down to the child's box top.
        const std::vector<QPoint> expected{{rootX, 30 + hh}, {rootX, 30 + hh + 20}, {graph.CentreX({j}), 30 + hh + 20},
                                           {graph.CentreX({j}), child.Top}};
        EXPECT_NE(std::find(graph.canvas.lines.begin(), graph.canvas.lines.end(), expected), graph.canvas.lines.end())
            << "connector to child " << j;
    }

    // Ordinal and paths over each child, then the drawn node's child count and paths.
    EXPECT_EQ(graph.CountTexts(), (QStringList{QStringLiteral("1 (1)"), QStringLiteral("2 (1)"),
                                               QStringLiteral("3 (2)"), QStringLiteral("3 (4)")}));
    const QFontMetrics count(graph.render.CountFont);
    const TCountLabel &second = graph.render.CountLabels[1];
    // Each child's label is centred over the child and ends 4 above its box top.
    EXPECT_EQ(second.X, graph.CentreX({1}) - count.horizontalAdvance(second.Text) / 2);
    EXPECT_EQ(second.Y, graph.BoxOf({1}).Top - count.height() - 4);
    const TCountLabel &own = graph.render.CountLabels.back();
    // The drawn node's own label is placed from 30 plus two text heights plus 3, not from a box
    // edge.
    EXPECT_EQ(own.Y, 30 + 2 * graph.TextHeight() + 3 - count.height() - 4);
    for (const auto &text : graph.canvas.texts) {
        // Count texts are picked out by the count font's pixel size, and every one must be drawn
        // opaque.
        if (text.pixelSize == graph.render.CountFont.pixelSize()) {
            EXPECT_TRUE(text.opaque) << text.text.toStdString();
        }
    }
}

TEST(PathsRender, TheTallestListReadsTheParentsAsTheLastRenderingLeftThem)
{
    // A's three leaves and, outside A's subtree, B's five children on the same level.
    const char *lines = "R\r\n\tA\r\n\t\ta1\r\n\t\ta2\r\n\t\ta3\r\n\tB\r\n\t\tb1\r\n\t\t\tb11\r\n\t\tb2\r\n\t\tb3\r\n"
                        "\t\tb4\r\n\t\tb5\r\n";
    Graph fresh(lines);
    fresh.Draw({0});
    EXPECT_EQ(fresh.render.MaxLevel, 2);
    EXPECT_EQ(fresh.render.MaxStack, 5); // B was never measured: its word reads as a stacked list

    Graph measured(lines);
    measured.Draw();
    // A full draw from the root first stores B's measurement in B's word. The later draw of A then
    // reads B as spread.
    measured.Draw({0});
    EXPECT_EQ(measured.render.MaxStack, 3); // B now spreads its children
    // A smaller stack gives a lower output.
    EXPECT_LT(measured.render.OutputHeight, fresh.render.OutputHeight);
}

TEST(PathsRender, BoxColoursByKindThenByLevel)
{
    Graph graph("L0\r\n\tL1\r\n\t\tL2\r\n\t\t\tL3\r\n\t\t\t\tL4\r\n\t\t\t\t\tL5\r\n\t\t\t\t\t\tL6\r\n"
                "\t\t\t\t\t\t\tleaf\r\n\t\t\t\t\t\t\tbook: ك\r\n\t\t\t\t\t\t\tway: ط-3\r\n");
    graph.Draw();
    const TPathsRender &render = graph.render;
    // Levels 0 to 6 take their fill by depth, and levels 3 and 4 share one colour. The three
    // leaves at the bottom differ only in what follows their names, and each gets the colour
    // listed.
    const struct {
        std::vector<int> path;
        QColor fill;
    } cases[] = {
        {{}, QColor(192, 220, 192)},
        {{0}, QColor(166, 202, 240)},
        {{0, 0}, QColor(255, 251, 240)},
        {{0, 0, 0}, QColor(255, 255, 0)},
        {{0, 0, 0, 0}, QColor(255, 255, 0)},
        {{0, 0, 0, 0, 0}, render.Colours.InfoBackground},
        {{0, 0, 0, 0, 0, 0}, render.Colours.Window},
        {{0, 0, 0, 0, 0, 0, 0}, QColor(255, 238, 221)},
        {{0, 0, 0, 0, 0, 0, 1}, render.PaletteColor(6)},
        {{0, 0, 0, 0, 0, 0, 2}, render.PaletteColor(4)},
    };
    // Each case finds the solid drawn box by its recorded top-left corner. The path length is the
    // node's level.
    for (const auto &c : cases) {
        const TNodeData &box = graph.BoxOf(c.path);
        const auto drawn = std::find_if(graph.canvas.boxes.begin(), graph.canvas.boxes.end(), [&](const auto &b) {
            return !b.dotted && b.box.left() == box.Left && b.box.top() == box.Top;
        });
        ASSERT_NE(drawn, graph.canvas.boxes.end()) << c.path.size();
        EXPECT_EQ(drawn->fill, c.fill) << "level " << c.path.size();
    }
    // Some palette entries are system colours from Colours, and others are fixed RGB values.
    EXPECT_EQ(render.PaletteColor(0), render.Colours.Window);
    EXPECT_EQ(render.PaletteColor(6), render.Colours.InfoBackground);
    EXPECT_EQ(render.PaletteColor(8), render.Colours.ButtonFace);
    EXPECT_EQ(render.PaletteColor(1), QColor(255, 210, 233));
    EXPECT_EQ(render.PaletteColor(14), QColor(223, 255, 232));
}

TEST(PathsRender, HitTestingTakesLeftAndTopEdgesButNotRightAndBottom)
{
    Graph graph("R\r\n\ta\r\n\tb\r\n");
    graph.Draw();
    const TNodeData &a = graph.BoxOf({0});
    const TNodeLocations &locations = graph.render.NodeLocations;
    // Hit boxes are half-open. Left and Top belong to the box, while a point on its Right or
    // Bottom edge is not this box.
    EXPECT_EQ(locations.AtPoint({a.Left, a.Top})->Node, graph.Node({0}));
    EXPECT_EQ(locations.AtPoint({a.Right - 1, a.Bottom - 1})->Node, graph.Node({0}));
    const TNodeData *right = locations.AtPoint({a.Right, a.Top});
    // Another box, or nothing, may own that point.
    EXPECT_TRUE(!right || right->Node != graph.Node({0}));
    const TNodeData *below = locations.AtPoint({a.Left, a.Bottom});
    EXPECT_TRUE(!below || below->Node != graph.Node({0}));
    EXPECT_EQ(locations.AtPoint({-1, -1}), nullptr);
    EXPECT_EQ(locations.OfNode(graph.Node({1}))->Node, graph.Node({1}));
    // At past the end throws Error rather than returning a default record.
    EXPECT_THROW(locations.At(locations.Count()), Error);
}

TEST(PathsRender, ThePictureDrawsWholeAndItsContentCut)
{
    TPathTree tree;
    ReadGraphFile(Cp1256("A\r\n\tB\r\n\t\tC\r\n\t\t\tD\r\n"), QStringLiteral("t.qpd"), tree);
    TPathsRender render;
    // No canvas is set here. RenderGraph still keeps a picture of the output's size, which
    // DrawArea replays into a bitmap.
    const QRect out = render.RenderGraph(tree.NodeAt({0}));
    ASSERT_EQ(render.Picture().Size(), out.size());
    TBitmapCanvas whole;
    render.DrawArea(whole, render.Picture().Rect());
    ASSERT_EQ(whole.Bitmap.size(), out.size());
    // The top-left pixel is background, filled with Colours.Window.
    EXPECT_EQ(whole.Bitmap.pixelColor(0, 0), render.Colours.Window);
    // ContentRect keeps the full width but cuts the height at ContentHeight.
    const QRect cut = render.ContentRect();
    EXPECT_EQ(cut.width(), out.width());
    EXPECT_EQ(cut.height(), render.ContentHeight());
    EXPECT_LT(cut.height(), out.height());
    // A null node gives an empty rect.
    EXPECT_EQ(render.RenderGraph(nullptr), QRect());

    // Clear empties the picture, the content rect, the node records and LastNode.
    render.Clear();
    EXPECT_TRUE(render.Picture().IsEmpty());
    EXPECT_TRUE(render.ContentRect().isEmpty());
    EXPECT_EQ(render.NodeLocations.Count(), 0);
    EXPECT_EQ(render.LastNode, nullptr);
}

TEST(PathsRender, AnAreaOfThePictureIsDrawnAsThatPartOfTheWhole)
{
    TPathTree tree;
    ReadGraphFile(Cp1256("1. a wide root name: ق-1\r\n\t1. left child\r\n\t\t1. x\r\n\t2. right child\r\n"
                         "\t\t1. y\r\n\t\t2. z\r\n"),
                  QStringLiteral("t.qpd"), tree);
    TPathsRender render;
    render.RenderGraph(tree.FirstRoot());
    TBitmapCanvas whole;
    render.DrawArea(whole, render.Picture().Rect());
    // The leaf's box outline is drawn where its record says.
    const TNodeData &leaf = *render.NodeLocations.OfNode(tree.NodeAt({0, 0}));
    // The outline is WindowText on the box's top-left pixel. Just inside it is the same fill the
    // plain leaf got in the colour test.
    EXPECT_EQ(whole.Bitmap.pixelColor(leaf.Left, leaf.Top), render.Colours.WindowText);
    EXPECT_EQ(whole.Bitmap.pixelColor(leaf.Left + 1, leaf.Top + 1), QColor(255, 238, 221));

    // Areas cutting through boxes, texts, connectors and the list frame give
    // the same pixels as the whole picture there.
    const QSize size = render.Picture().Size();
    const QRect areas[] = {
        QRect(leaf.Left - 3, leaf.Top - 2, 17, 9),
        QRect(size.width() / 2 - 20, 20, 41, 50),
        QRect(size.width() - 60, size.height() - 40, 60, 40),
        QRect(0, 0, size.width(), 7),
    };
    TBitmapCanvas part;
    for (const QRect &area : areas) {
        // One part canvas is reused for every area. The bitmap comparison only holds if DrawArea
        // sizes it to each area in turn.
        render.DrawArea(part, area);
        EXPECT_EQ(part.Bitmap, whole.Bitmap.copy(area)) << area.x() << "," << area.y();
    }
}

} // namespace
} // namespace lumora
