#include "compose/WordInfo.h"

#include "compose/VerseText.h"
#include "compose/WordRules.h"

#include <algorithm>
#include <array>

namespace lumora {

namespace {

struct TRuleBit {
    int ColorIndex;   // palette index the composer gives the word
    int RuleColor;    // index among the layout's rule colours
    uint32_t Class;   // the rule class
};

// In the order RuleColorIndex tries them.
constexpr std::array<TRuleBit, 4> RuleBitsTable{{
    {ProstrationColorIndex, 4, 1},
    {ProlongationColorIndex, 15, 2},
    {ConnectedPronounColorIndex, 5, 3},
    {NasalisationColorIndex, 21, 4},
}};

constexpr int FirstRuleBit = 5;
constexpr int ClassShift = 28;
constexpr int InfoShift = 20;

} // namespace

uint32_t RuleBitsOf(const QString &word)
{
    uint32_t bits = 0;
    for (const TRuleBit &rule : RuleBitsTable)
        if (WordShowsRule(word, rule.ColorIndex))
            bits |= 1u << (FirstRuleBit + rule.RuleColor);
    const int colour = RuleColorIndex(word);
    for (const TRuleBit &rule : RuleBitsTable)
        if (rule.ColorIndex == colour)
            bits |= rule.Class << ClassShift;
    return bits;
}

QString WordLetters(const QString &word)
{
    QString letters;
    for (const QChar c : word)
        if (c.category() == QChar::Letter_Other)
            letters += c;
    return letters;
}

TWordOccurrences::TWordOccurrences(const TMushafSource &source)
{
    for (const TSourceVerse &verse : source.Verses)
        for (const TVerseWord &word : SplitVerseText(verse.Text, source.Where(verse)).Words)
            ++m_counts[WordLetters(word.Text)];
}

int TWordOccurrences::Count(const QString &word) const
{
    return m_counts.value(WordLetters(word), 0);
}

uint32_t TWordOccurrences::InfoOf(const QString &word) const
{
    return uint32_t(std::min(Count(word), MaxInfo12)) << InfoShift;
}

} // namespace lumora
