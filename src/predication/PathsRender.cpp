/*
 * Lays out the subtree of a node and records its drawing in a picture that can be replayed by
 * area. RenderGraph runs the steps in a fixed order: CountLevels and FindMaxStack gather the depth
 * and the longest stacked column for the height, Measure fills each node's Data word bottom-up,
 * FitWidthOf gives the width, and DrawNode draws top-down. A spreading node sets its children side
 * by side in slots of their measured widths; any other node lists its leaf children in one column
 * under itself. Each drawn box is appended to NodeLocations and each count label to CountLabels.
 */
#include "predication/PathsRender.h"

#include "foundation/CodePage.h"
#include "predication/GraphCanvas.h"
#include "predication/LayoutWord.h"
#include "predication/NodeText.h"
#include "predication/PathTree.h"

#include <QFontMetrics>

#include <algorithm>

namespace lumora {

namespace lw = layout_word;

namespace {

// The slot a node's subtree is drawn in: its left and right edges and the
// centre line of the node's row.
struct Slot {
    int Left;
    int Top;
    int Right;
};

// Colour of a leaf whose kind is 0; the same as PaletteColor(5).
const QColor LeafColour(255, 238, 221);

QFont GraphFont(int pixelSize)
{
    QFont font(GraphFontFamily());
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QString GraphFontFamily()
{
    return QStringLiteral("Noto Sans Arabic");
}

TPathsRender::TPathsRender()
    : LabelFont(GraphFont(11)), CountFont(GraphFont(9))
{
}

TPathsRender::~TPathsRender() = default;

void TPathsRender::SetCanvas(TGraphCanvas *canvas)
{
    m_canvas = canvas;
}

void TPathsRender::Clear()
{
    m_picture.Clear();
    NodeLocations.Clear();
    CountLabels.clear();
    OutputWidth = 0;
    OutputHeight = 0;
    LastNode = nullptr;
    LastRect = QRect();
}

void TPathsRender::DrawArea(TGraphCanvas &canvas, const QRect &area) const
{
    m_picture.DrawArea(canvas, area);
}

QRect TPathsRender::ContentRect() const
{
    if (m_picture.IsEmpty())
        return QRect();
    // The height stops below the lowest box (ContentHeight) but never exceeds the picture's.
    return QRect(0, 0, m_picture.Size().width(), std::min(ContentHeight(), m_picture.Size().height()));
}

QColor TPathsRender::PaletteColor(int index) const
{
    switch (index) {
    case 1: return QColor(255, 210, 233);
    case 2: return QColor(255, 251, 240);
    case 3: return QColor(166, 202, 240);
    case 4: return QColor(192, 220, 192);
    case 5: return QColor(255, 238, 221);
    case 6: return Colours.InfoBackground;
    case 7: return QColor(253, 237, 189);
    case 8: return Colours.ButtonFace;
    case 9: return QColor(204, 204, 230);
    case 10: return QColor(221, 235, 236);
    case 11: return QColor(199, 227, 243);
    case 12: return QColor(217, 238, 176);
    case 13: return QColor(252, 230, 163);
    case 14: return QColor(223, 255, 232);
    default: return Colours.Window;
    }
}

int TPathsRender::ContentHeight() const
{
    int lowestTop = 0;
    for (const TNodeData &record : NodeLocations.Records())
        lowestTop = std::max(lowestTop, record.Top);
    return lowestTop + QFontMetrics(LabelFont).height() + TopMargin;
}

int TPathsRender::NameWidth(const QString &name) const
{
    // The cache holds widths for one font only; changing LabelFont empties it.
    if (LabelFont != m_nameWidthsFont) {
        m_nameWidths.clear();
        m_nameWidthsFont = LabelFont;
    }
    auto width = m_nameWidths.constFind(name);
    if (width == m_nameWidths.constEnd())
        width = m_nameWidths.insert(name, QFontMetrics(LabelFont).horizontalAdvance(name));
    return *width;
}

// --- statistics ---------------------------------------------------------------

void TPathsRender::CountLevels(const TPathNode *node)
{
    LevelCounts.fill(0);
    MaxLevel = 0;
    // Levels are absolute; the walk ends at the first node not deeper than node, which lies past
    // its subtree. Levels at or above LevelLimit show only in MaxLevel, which stays 0 for a leaf.
    for (const TPathNode *below = node->Next(); below && below->Level() > node->Level(); below = below->Next()) {
        if (below->Level() < LevelLimit)
            ++LevelCounts[size_t(below->Level())];
        MaxLevel = std::max(MaxLevel, below->Level());
    }
}

void TPathsRender::FindMaxStack(const TPathNode *node)
{
    // The parents' spread bits are read as the last rendering left them:
    // this runs before the subtree is measured again.
    MaxStack = 0;
    for (const TPathNode *next = node; next; next = next->Next()) {
        const TPathNode *parent = next->Parent();
        // A node at the deepest level whose parent does not spread stands in a column of
        // parent->Count() boxes; MaxStack keeps the longest such column.
        if (next->Level() == MaxLevel && parent && !lw::Spread(parent->Data))
            MaxStack = std::max(MaxStack, parent->Count());
    }
}

// --- measuring --------------------------------------------------------------------

void TPathsRender::Measure(TPathNode *node)
{
    const TNodeText text = ParseNodeText(node->Text);
    const int own = NameWidth(AnsiToWide(text.Name)) + LeafGap;
    // A leaf holds one path, the spread bit set and its own width, the name width plus LeafGap.
    if (!node->HasChildren()) {
        node->Data = lw::Make(1, true, text.KindIndex, own);
        return;
    }
    int paths = 0;
    int width = 0;
    int widestChild = 0;
    bool childHasChildren = false;
    for (int i = 0; i < node->Count(); ++i) {
        TPathNode *child = node->Child(i);
        Measure(child);
        paths += lw::Paths(child->Data);
        width += lw::Width(child->Data);
        widestChild = std::max(widestChild, lw::Width(child->Data));
        childHasChildren = childHasChildren || child->HasChildren();
    }
    // A child has more than one path only if it has children, so a node spreads exactly when some
    // child has children. Example: three leaf children give paths 3, no spread, and the wider of
    // the name and the widest child as width.
    const bool spread = node->Count() < paths || childHasChildren;
    if (width < own) {
        // Widen adds the shortfall to the children's widths so that their slots cover the name.
        Widen(node, own, width);
        width = own;
    }
    if (!spread)
        width = std::max(own, widestChild);
    node->Data = lw::Make(paths, spread, text.KindIndex, width);
}

void TPathsRender::Widen(TPathNode *node, int target, int current)
{
    bool childHasChildren = false;
    for (int i = 0; i < node->Count(); ++i)
        childHasChildren = childHasChildren || node->Child(i)->HasChildren();
    // Leaf-only children are not widened: such a node stacks them, and Measure then sets its width
    // to the wider of name and widest child.
    if (!childHasChildren)
        return;
    // The shortfall is split evenly with the remainder dropped: target 300, current 200 and 3
    // children give 33 each, 299 in all. Each child's own children are then widened with the same
    // target and current.
    const int share = (target - current) / node->Count();
    for (int i = 0; i < node->Count(); ++i) {
        TPathNode *child = node->Child(i);
        child->Data = lw::WithWidth(child->Data, lw::Width(child->Data) + share);
        Widen(child, target, current);
    }
}

int TPathsRender::FitWidthOf(const TPathNode *node) const
{
    // A leaf or a stacking node needs only its own width; a spreading node needs its children's
    // slots side by side.
    if (!node->HasChildren() || !lw::Spread(node->Data))
        return lw::Width(node->Data);
    int sum = 0;
    for (int i = 0; i < node->Count(); ++i) {
        const TPathNode *child = node->Child(i);
        sum += std::max(lw::Width(child->Data), FitWidthOf(child));
    }
    return sum;
}

// --- drawing -------------------------------------------------------------------------

QRect TPathsRender::RenderGraph(TPathNode *node)
{
    // No node: nothing is drawn and the result is empty.
    if (!node)
        return QRect();
    CountLabels.clear();

    CountLevels(node);
    FindMaxStack(node);
    Measure(node);
    FitWidth = FitWidthOf(node);

    m_textHeight = QFontMetrics(LabelFont).height();
    const int halfHeight = m_textHeight / 2 + BoxMarginY;
    OutputWidth = FitWidth;
    // Each stacked box takes 3 * halfHeight, matching DrawNode's column spacing, and each level
    // takes RowStep. Example: a 14-pixel text line with BoxMarginY 3 gives halfHeight 10, so a
    // column of four adds 120 pixels.
    OutputHeight = halfHeight * 3 * MaxStack + ConnectorDrop + RowStep * MaxLevel + TopMargin + m_textHeight;

    m_picture.Begin(QSize(OutputWidth, OutputHeight), Colours.Window);
    LastRect = QRect(0, 0, OutputWidth, OutputHeight);
    CenterX = OutputWidth / 2;
    DrawNode(node, QRect(QPoint(0, TopMargin), QPoint(OutputWidth, OutputHeight + TopMargin)));
    // The root's label, below its box, shows its child count and path count.
    if (node->Count() > 1)
        DrawCountLabel(node->Count(), lw::Paths(node->Data), CenterX, TopMargin + 2 * m_textHeight + 3);
    m_picture.End();
    LastNode = node;
    if (m_canvas)
        m_picture.DrawArea(*m_canvas, m_picture.Rect());
    return LastRect;
}

void TPathsRender::DrawNode(TPathNode *node, const QRect &slotRect)
{
    // slotRect carries left, centre line and right as corner coordinates.
    const Slot slot{slotRect.left(), slotRect.top(), slotRect.right()};
    const Box box = DrawBox(node, slot.Left + lw::Width(node->Data) / 2, slot.Top, -1);
    if (!node->HasChildren())
        return;

    if (lw::Spread(node->Data)) {
        int slotX = slot.Left;
        for (int i = 0; i < node->Count(); ++i) {
            TPathNode *child = node->Child(i);
            const int childWidth = lw::Width(child->Data);
            const int childX = slotX + childWidth / 2;
            // The child's row lies RowStep below; its box height equals this one's because every
            // box uses the same text height.
            const int childTop = slot.Top + RowStep - box.hh;
            const int drop = box.cy + box.hh + ConnectorDrop;
            m_picture.Lines({{box.cx, box.cy + box.hh}, {box.cx, drop}, {childX, drop}, {childX, childTop}},
                            Colours.WindowText);
            DrawNode(child, QRect(QPoint(slotX, slot.Top + RowStep), QPoint(slotX + childWidth, slot.Top + RowStep)));
            slotX += childWidth;
            // Each child is labelled with its position from 1 and its path count, e.g. "2 (5)",
            // above its box.
            DrawCountLabel(i + 1, lw::Paths(child->Data), childX, childTop);
        }
        return;
    }

    // Only leaves reach this point, because a node with any grandchildren spreads, so the children
    // are drawn with DrawBox and never recursed into.
    const int count = node->Count();
    const int listX = slot.Left + (slot.Right - slot.Left) / 2;
    const int firstY = slot.Top + box.th + ConnectorDrop;
    m_picture.Lines({{box.cx, box.cy + box.hh}, {listX, firstY - box.hh}}, Colours.WindowText);
    int widest = 0;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, lw::Width(node->Child(i)->Data));
    // Several children share a dotted frame starting 4 pixels above the first box, 3 * halfHeight
    // per child; every box then takes the half-width widest / 2 - 4 so all fit inside it. A single
    // child keeps its own width.
    if (count > 1) {
        const int left = slot.Left + ((slot.Right - slot.Left) - widest) / 2;
        const int top = firstY - box.hh - 4;
        const int bottom = top + 3 * box.hh * count;
        m_picture.DottedBox(QRect(QPoint(left + 1, top), QPoint(left + widest - 1 - 1, bottom - 1)), Colours.Window,
                            Colours.ButtonShadow);
    }
    for (int i = 0; i < count; ++i)
        DrawBox(node->Child(i), listX, firstY + i * 3 * box.hh, count > 1 ? widest / 2 - 4 : -1);
}

TPathsRender::Box TPathsRender::DrawBox(TPathNode *node, int x, int y, int halfWidthOverride)
{
    const TNodeText text = ParseNodeText(node->Text);
    const QString name = AnsiToWide(text.Name);
    const int tw = NameWidth(name);
    const int th = m_textHeight;
    const int halfWidth = halfWidthOverride >= 0 ? halfWidthOverride : tw / 2 + BoxMarginX;
    const int halfHeight = th / 2 + BoxMarginY;
    TNodeData record;
    record.Left = x - halfWidth;
    record.Top = y - halfHeight;
    record.Right = x + halfWidth;
    record.Bottom = y + halfHeight;
    record.Node = node;
    record.Identifier = text.Identifier;
    // The record's right and bottom edges lie just outside the box; a QRect from two points
    // includes both, hence the -1.
    m_picture.Box(QRect(QPoint(record.Left, record.Top), QPoint(record.Right - 1, record.Bottom - 1)), NodeColor(node),
                  Colours.WindowText);
    // The vertical offset (2 * halfHeight - th) / 2 centres the text line in the box.
    m_picture.MeasuredText(QPoint(x - tw / 2, y - halfHeight + (2 * halfHeight - th) / 2), name, LabelFont, tw,
                           Colours.WindowText);
    NodeLocations.Append(std::move(record));
    return Box{x, y, halfHeight, th};
}

QColor TPathsRender::NodeColor(const TPathNode *node) const
{
    // A kind stored by Measure wins over the colours by shape and level.
    const int kind = lw::Kind(node->Data);
    if (kind != 0)
        return PaletteColor(kind);
    if (!node->HasChildren())
        return LeafColour;
    // Levels are absolute, so the colour follows the node's depth in the whole tree, not in the
    // shown subtree.
    switch (node->Level()) {
    case 0: return QColor(192, 220, 192);
    case 1: return QColor(166, 202, 240);
    case 2: return QColor(255, 251, 240);
    case 3:
    case 4: return QColor(255, 255, 0);
    case 5: return Colours.InfoBackground;
    default: return Colours.Window;
    }
}

void TPathsRender::DrawCountLabel(int first, int second, int x, int y)
{
    const QString text = QStringLiteral("%1 (%2)").arg(first).arg(second);
    const QFontMetrics metrics(CountFont);
    const int width = metrics.horizontalAdvance(text);
    // The label is centred on x and ends 4 pixels above y.
    TCountLabel label{text, x - width / 2, y - metrics.height() - 4};
    m_picture.MeasuredText(QPoint(label.X, label.Y), text, CountFont, width, Colours.WindowText, Colours.Window);
    CountLabels.push_back(std::move(label));
}

} // namespace lumora
