#pragma once
// TNodeLocations: the boxes of the last graph drawn, in drawing order, each
// with the node it shows. The paths control finds the node under the mouse
// with it; exports and copies cut the picture to the lowest box. Rectangles
// are in output pixels; a point is inside when left <= x < right and
// top <= y < bottom. Node pointers belong to the tree and stay valid until
// the tree is reloaded; clear the list before that. Nothing here throws
// except At() for an index out of range (lumora::Error).

#include <QByteArray>
#include <QPoint>
#include <QRect>

#include <vector>

namespace lumora {

class TPathNode;

struct TNodeData {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    TPathNode *Node = nullptr;
    int Layer = 0;         // 0 for every box of a graph drawn alone
    QByteArray Identifier; // "1/" and the node's number (code page 1256); empty without a number

    QRect Rect() const { return QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)); }
    bool Contains(QPoint point) const
    {
        return point.x() >= Left && point.x() < Right && point.y() >= Top && point.y() < Bottom;
    }
};

class TNodeLocations {
public:
    void Clear() { m_records.clear(); }
    void Append(TNodeData record) { m_records.push_back(std::move(record)); }

    int Count() const { return int(m_records.size()); }
    const TNodeData &At(int index) const;
    // The first record of the node / whose box contains the point; none when there is no such record.
    const TNodeData *OfNode(const TPathNode *node) const;
    const TNodeData *AtPoint(QPoint point) const;

    const std::vector<TNodeData> &Records() const { return m_records; }

private:
    std::vector<TNodeData> m_records;
};

} // namespace lumora
