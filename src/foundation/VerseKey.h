#pragma once
// Verse location keys: sura × 131072 + verse × 256 + n, that is the sura in bits
// 17..24, the verse in bits 8..16 (0..511) and n (a word's position in its verse)
// in bits 0..7.

#include <cstdint>

namespace lumora {

constexpr uint32_t MakeVerseKey(uint32_t sura, uint32_t verse, uint32_t n)
{
    return sura * 131072u + verse * 256u + n;
}

constexpr uint32_t SuraOfKey(uint32_t key)
{
    return key >> 17 & 0xFFu;
}

constexpr uint32_t VerseOfKey(uint32_t key)
{
    return key >> 8 & 0x1FFu;
}

} // namespace lumora
