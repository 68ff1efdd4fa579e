#pragma once
// The layout word the graph renderer keeps in each node's 32-bit user word:
//   bits 0-9    paths  number of leaves in the node's subtree (a leaf counts 1), at most 1023
//   bit  10     spread 1: children side by side; 0: children stacked as a list
//   bit  11     always 0
//   bits 12-15  kind   palette index 0..14 from the kind letter
//   bits 16-31  width  width in pixels of the slot of the node's subtree, at most 65535
// A node never measured has the word 0. Values beyond a field's range are
// clamped to its largest value when stored.

#include <algorithm>
#include <cstdint>

namespace lumora::layout_word {

constexpr int MaxPaths = 1023;
constexpr int MaxWidth = 65535;

inline int Paths(uint32_t word) { return int(word & 0x3FF); }
inline bool Spread(uint32_t word) { return (word >> 10) & 1; }
inline int Kind(uint32_t word) { return int((word >> 12) & 0xF); }
inline int Width(uint32_t word) { return int(word >> 16); }

inline uint32_t Make(int paths, bool spread, int kind, int width)
{
    return uint32_t(std::clamp(paths, 0, MaxPaths)) | (spread ? 1u << 10 : 0u) | (uint32_t(kind & 0xF) << 12) |
           (uint32_t(std::clamp(width, 0, MaxWidth)) << 16);
}

inline uint32_t WithWidth(uint32_t word, int width)
{
    return (word & 0xFFFF) | (uint32_t(std::clamp(width, 0, MaxWidth)) << 16);
}

} // namespace lumora::layout_word
