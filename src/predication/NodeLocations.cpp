/*
 * Lookups over the boxes of the last drawing: At checks its index and throws, while OfNode and
 * AtPoint scan the records in drawing order and return the first match, so where boxes overlap the
 * one drawn first wins.
 */
#include "predication/NodeLocations.h"

#include "foundation/Error.h"

namespace lumora {

const TNodeData &TNodeLocations::At(int index) const
{
    if (index < 0 || index >= Count())
        throw Error(QStringLiteral("node location index %1 is out of range (%2 records)").arg(index).arg(Count()));
    return m_records[size_t(index)];
}

const TNodeData *TNodeLocations::OfNode(const TPathNode *node) const
{
    for (const TNodeData &record : m_records) {
        if (record.Node == node)
            return &record;
    }
    return nullptr;
}

const TNodeData *TNodeLocations::AtPoint(QPoint point) const
{
    for (const TNodeData &record : m_records) {
        if (record.Contains(point))
            return &record;
    }
    return nullptr;
}

} // namespace lumora
