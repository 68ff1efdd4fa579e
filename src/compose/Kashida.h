#pragma once
// Kashida: where a word of the Mushaf text may be elongated, and the word
// elongated there. An elongation is one or more tatweels (U+0640) inserted
// between two joined letters; the page font draws them as a stretched joining
// stroke, and the marks of the word stay on their letters because the tatweels
// go in after the first letter's marks.
//
// The rules are kept conservative, so that an elongation never changes how a
// letter or a ligature looks:
//   - only between two letters that join each other: the first joins on both
//     sides (dual-joining), the second joins to it (any letter but hamza);
//   - never after the last letter (so never at the word's end) and never
//     beside a tatweel the text already has (a seat that carries marks);
//   - never inside lam-alef (lam before any alef);
//   - never inside the name of God (the lam-lam-ha ligature: no site before
//     the second lam or before the ha of a word that holds "لله");
//   - never before a final yeh or alef maksura (ي ى ئ ے), whose tail comes
//     back under the join, nor before a final noon or qaf, whose bowl rises to
//     meet it;
//   - never after kaf before alef or lam (the font joins them into one stroke).
// One site per word, the first of these ranks that the word has, and within a
// rank the one nearest the end of the word:
//   1. after seen, sheen, sad or dad (the elongation of the Mushaf's hand);
//   2. before a final letter that sits on the line: alef, dal, thal, ra, zay,
//      waw, ta marbuta, ha, meem, ba, ta, tha, kaf, lam, fa;
//   3. any other join the rules allow.
//
// Pure functions; nothing throws.

#include <QString>

#include <optional>

namespace lumora {

constexpr char16_t Tatweel = 0x0640;

struct TKashidaSite {
    int Index = 0; // the tatweels go in before the character at this index
    int Rank = 0;  // 1..3, as above
};

// The site where the word is elongated, or nothing when it cannot be.
std::optional<TKashidaSite> KashidaSiteOf(const QString &word);

// The word with `count` tatweels inserted at the site.
QString Elongate(const QString &word, const TKashidaSite &site, int count);

} // namespace lumora
