#pragma once
// TPathTree: the ordered tree of chains of transmission of one reading, as
// read from its graph file. Each node holds its text (8-bit, code page 1256,
// exactly as in the file) and a 32-bit user word that the graph renderer
// fills with the node's layout (TPathsRender). A tree may have several roots;
// the graph shows the first root's tree, the text outline lists all of them.
//
// The tree owns its nodes; a node owns its children. Node pointers stay valid
// until the tree is cleared or destroyed. The tree is neither copyable nor
// movable, so that every node can find its siblings. Nothing here throws.

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

namespace lumora {

class TPathTree;

class TPathNode {
public:
    TPathNode(const TPathNode &) = delete;
    TPathNode &operator=(const TPathNode &) = delete;

    // The node's text in code page 1256, without its leading depth characters.
    QByteArray Text;
    // The renderer's layout word (0 until the node is measured).
    uint32_t Data = 0;

    TPathNode *Parent() const { return m_parent; }
    // Absolute tree level: 0 for a root.
    int Level() const { return m_level; }
    // Position among its siblings (or among the roots), from 0.
    int Index() const { return m_index; }

    int Count() const { return int(m_children.size()); }
    bool HasChildren() const { return !m_children.empty(); }
    TPathNode *Child(int index) const { return m_children[size_t(index)].get(); }
    TPathNode *FirstChild() const { return m_children.empty() ? nullptr : m_children.front().get(); }

    // The sibling after this one (for a root, the next root), or none.
    TPathNode *NextSibling() const;
    // The next node in tree order: depth first, every root with its subtree
    // in turn; none after the last node of the last root's subtree.
    TPathNode *Next() const;

private:
    friend class TPathTree;
    TPathNode(TPathTree *tree, TPathNode *parent, int index, QByteArray text);

    TPathTree *m_tree;
    TPathNode *m_parent;
    int m_level;
    int m_index;
    std::vector<std::unique_ptr<TPathNode>> m_children;
};

class TPathTree {
public:
    TPathTree() = default;
    TPathTree(const TPathTree &) = delete;
    TPathTree &operator=(const TPathTree &) = delete;

    void Clear() { m_roots.clear(); }
    bool IsEmpty() const { return m_roots.empty(); }

    int RootCount() const { return int(m_roots.size()); }
    TPathNode *Root(int index) const { return m_roots[size_t(index)].get(); }
    // The first root, or none when the tree is empty.
    TPathNode *FirstRoot() const { return m_roots.empty() ? nullptr : m_roots.front().get(); }

    // Appends a new root / a new last child of `parent` and returns it.
    TPathNode *AddRoot(const QByteArray &text);
    TPathNode *AddChild(TPathNode *parent, const QByteArray &text);

    // The node reached from the first root by a list of child indexes (empty:
    // the first root); none when an index is out of range or the tree is empty.
    TPathNode *NodeAt(const std::vector<int> &childIndexes) const;

    // Number of nodes of all roots' trees.
    int NodeCount() const;

private:
    friend class TPathNode;
    std::vector<std::unique_ptr<TPathNode>> m_roots;
};

} // namespace lumora
