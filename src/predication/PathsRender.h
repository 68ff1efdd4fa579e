#pragma once
// TPathsRender: draws the subtree of one node of the paths tree as a
// top-down graph. Every tree level is a row 60 pixels below the one before;
// every node is a box with its name in its kind's colour; parents and children
// are joined by right-angled connectors; a node whose children are all leaves
// shows them as a stacked list under it. Above every child box of a spread
// node, and under the drawn node when it has more than one child, a count
// label gives the ordinal among its siblings (or the child count) and the
// number of paths through it.
//
// RenderGraph measures the subtree into the nodes' layout words
// (LayoutWord.h), sizes the picture, lays it out into Picture() and appends a
// record per box to NodeLocations, in drawing order. No bitmap of the whole
// graph is ever made: the screen draws the part under its viewport
// (DrawArea), the exports the whole picture or strips of it. When a canvas is
// set (SetCanvas: a file, or a test's recording canvas) RenderGraph also
// draws the whole picture on it. The caller clears NodeLocations and chooses
// the canvas before each call. The renderer does not own the tree; the nodes
// in NodeLocations and LastNode belong to it.
//
// Measuring and drawing use Qt's metrics of LabelFont and CountFont, so every
// canvas gets the same geometry. A canvas may throw (file canvases); the
// error propagates, the picture and the boxes of the rendering stay whole.

#include "predication/GraphPicture.h"
#include "predication/NodeLocations.h"

#include <QColor>
#include <QHash>
#include <QFont>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace lumora {

class TGraphCanvas;
class TPathNode;

// The system colours the graph uses (defaults: a light desktop).
struct TGraphColours {
    QColor Window{255, 255, 255};
    QColor WindowText{0, 0, 0};
    QColor InfoBackground{255, 255, 225};
    QColor ButtonFace{240, 240, 240};
    QColor ButtonShadow{160, 160, 160};
};

// A count label as drawn: its text and the top-left corner of its text box.
struct TCountLabel {
    QString Text;
    int X = 0;
    int Y = 0;
};

// The family of the label and count fonts: a sans-serif face with Arabic
// letters that stays legible at small sizes.
QString GraphFontFamily();

class TPathsRender {
public:
    static constexpr int LevelLimit = 21; // levels 0..20 are counted
    static constexpr int TopMargin = 30;
    static constexpr int RowStep = 60;
    static constexpr int ConnectorDrop = RowStep / 3;
    static constexpr int LeafGap = 14;
    static constexpr int BoxMarginX = 4;
    static constexpr int BoxMarginY = 3;

    TPathsRender();
    ~TPathsRender();
    TPathsRender(const TPathsRender &) = delete;
    TPathsRender &operator=(const TPathsRender &) = delete;

    // Statistics and size of the last rendering.
    std::array<int, LevelLimit> LevelCounts{};
    int OutputWidth = 0;
    int OutputHeight = 0;
    int MaxLevel = 0;
    int MaxStack = 0;
    int FitWidth = 0;
    int CenterX = 0;

    TGraphColours Colours;
    QFont LabelFont; // 8 points at 96 dpi (11 pixels)
    QFont CountFont; // 7 points at 96 dpi (9 pixels)

    TNodeLocations NodeLocations;
    std::vector<TCountLabel> CountLabels; // of the last rendering, in drawing order
    TPathNode *LastNode = nullptr;
    QRect LastRect;

    // Lays out the node's subtree into the picture (and draws it on the canvas
    // set); returns the output rectangle (0, 0, width, height). With no node,
    // does nothing and returns an empty rectangle.
    QRect RenderGraph(TPathNode *node);
    // Forgets the last rendering: no picture, no boxes, no last node.
    void Clear();

    // The canvas that also receives the next renderings whole; none: the
    // renderings are only laid out into the picture.
    void SetCanvas(TGraphCanvas *canvas);
    // The picture of the last rendering (empty before the first and after Clear).
    const TGraphPicture &Picture() const { return m_picture; }
    // Draws the part `area` of the picture on the canvas, with the area's
    // top-left corner at the canvas's origin.
    void DrawArea(TGraphCanvas &canvas, const QRect &area) const;
    // The part of the picture above the content height: what copies and
    // bitmap files hold (empty without a picture).
    QRect ContentRect() const;

    // Palette entry 0..14 (index out of range: entry 0).
    QColor PaletteColor(int index) const;
    // The lowest box top, plus the height of "Hg" in the label font, plus the top margin.
    int ContentHeight() const;

    // Measuring (exposed for the tests): the layout words of the subtree, and
    // the fit width of a measured node.
    void Measure(TPathNode *node);
    int FitWidthOf(const TPathNode *node) const;

private:
    struct Box {
        int cx, cy, hh, th;
    };

    void CountLevels(const TPathNode *node);
    void FindMaxStack(const TPathNode *node);
    void Widen(TPathNode *node, int target, int current);
    int NameWidth(const QString &name) const;
    QColor NodeColor(const TPathNode *node) const;
    void DrawNode(TPathNode *node, const QRect &slot);
    Box DrawBox(TPathNode *node, int x, int y, int halfWidthOverride);
    void DrawCountLabel(int first, int second, int x, int y);

    TGraphPicture m_picture;
    TGraphCanvas *m_canvas = nullptr;
    int m_textHeight = 0;
    // Advances of the names in LabelFont, by name: a navigation measures the
    // same names again. Emptied when LabelFont changes.
    mutable QHash<QString, int> m_nameWidths;
    mutable QFont m_nameWidthsFont;
};

} // namespace lumora
