/*
 * Builds the node tree by appending only, so each node's index stays its position among its
 * parent's children or among the roots, which NextSibling relies on. Next walks every root's
 * subtree depth first, and NodeCount counts by that walk.
 */
#include "predication/PathTree.h"

namespace lumora {

TPathNode::TPathNode(TPathTree *tree, TPathNode *parent, int index, QByteArray text)
    : Text(std::move(text)), m_tree(tree), m_parent(parent), m_level(parent ? parent->m_level + 1 : 0), m_index(index)
{
}

TPathNode *TPathNode::NextSibling() const
{
    const auto &siblings = m_parent ? m_parent->m_children : m_tree->m_roots;
    const size_t next = size_t(m_index) + 1;
    return next < siblings.size() ? siblings[next].get() : nullptr;
}

TPathNode *TPathNode::Next() const
{
    if (!m_children.empty())
        return m_children.front().get();
    // Without children, climbs from this node to the first ancestor that has a next sibling; a
    // root's next sibling is the next root, so the walk goes on into later roots. Example: the
    // last leaf under the first root's last child yields the second root.
    for (const TPathNode *node = this; node; node = node->m_parent) {
        if (TPathNode *sibling = node->NextSibling())
            return sibling;
    }
    return nullptr;
}

TPathNode *TPathTree::AddRoot(const QByteArray &text)
{
    m_roots.push_back(std::unique_ptr<TPathNode>(new TPathNode(this, nullptr, int(m_roots.size()), text)));
    return m_roots.back().get();
}

TPathNode *TPathTree::AddChild(TPathNode *parent, const QByteArray &text)
{
    auto &children = parent->m_children;
    // The index is taken before the push, so it equals the new child's position.
    children.push_back(std::unique_ptr<TPathNode>(new TPathNode(this, parent, int(children.size()), text)));
    return children.back().get();
}

TPathNode *TPathTree::NodeAt(const std::vector<int> &childIndexes) const
{
    TPathNode *node = FirstRoot();
    for (const int index : childIndexes) {
        if (!node || index < 0 || index >= node->Count())
            return nullptr;
        node = node->Child(index);
    }
    return node;
}

int TPathTree::NodeCount() const
{
    int count = 0;
    for (const TPathNode *node = FirstRoot(); node; node = node->Next())
        ++count;
    return count;
}

} // namespace lumora
