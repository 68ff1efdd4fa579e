#pragma once
// What a word record tells the word window beyond its place:
//  - RuleBitsOf: one bit for each intonation rule that the written word shows
//    (WordRules.h), at bit 5 + the index of the rule's colour among the
//    layout's rule colours (place of prostration 4 -> bit 9, connected
//    pronoun 5 -> bit 10, prolongation 15 -> bit 20, nasalised doubling
//    21 -> bit 26), and in the top four bits the class of the rule that gives
//    the word its colour: 1 prostration, 2 prolongation, 3 connected pronoun,
//    4 nasalised doubling, 0 none;
//  - TWordOccurrences: how many times a word occurs in the way's whole Mushaf,
//    its letters compared without their marks, kept in the top 12 bits of
//    Info (so at most 4095), which the reader gives as Info12.
// Nothing here throws, except TWordOccurrences, which throws what
// SplitVerseText throws for a verse that cannot be split.

#include "compose/MushafSource.h"

#include <QHash>
#include <QString>

#include <cstdint>

namespace lumora {

uint32_t RuleBitsOf(const QString &word);

// The word's letters without marks, tatweels or small letters.
QString WordLetters(const QString &word);

constexpr int MaxInfo12 = 4095;

class TWordOccurrences {
public:
    explicit TWordOccurrences(const TMushafSource &source);
    // Occurrences of the word's letters in the source (0 for a word it does not hold).
    int Count(const QString &word) const;
    // The Info field of the word: its occurrences, at most 4095, in the top 12 bits.
    uint32_t InfoOf(const QString &word) const;

private:
    QHash<QString, int> m_counts;
};

} // namespace lumora
