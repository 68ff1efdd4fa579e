#pragma once
// The words that set a transmission apart from the others, and the name of God.
//
// Every word of every transmission is reduced to a comparable form that keeps
// what the reading says and drops what only the conventions of its printed
// Mushaf write differently (ComparableWordForm). The transmissions are then
// aligned sura by sura: the words of the whole sura, in verse order, are
// compared with the shortest edit script, so that two transmissions whose
// verse numbering differs still line up by their text. A word that falls
// outside the common part with at least one other transmission is written
// differently there: its record gets the recitation-word flag (bit 4), which
// the "Recitation Words" display option underlines. Words that are the name of
// God get the special-word flag (bit 0), which "Special Words" colours.
//
// Plain functions over the sources already read. FindDifferingWords throws
// lumora::Error naming the verse whose text cannot be split into words.

#include "compose/MushafSource.h"

#include <QString>

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace lumora {

struct TPageFileContent;

// Flag bits of a word record.
constexpr uint8_t WordFlagSpecial = 0x01;
constexpr uint8_t WordFlagRecitation = 0x10;

// The word as compared with the other transmissions. Kept: the letters (the
// hamza on a waw or yeh seat, and the waw, yeh and alef a reading may put for
// it), the vowels, tanween, the shadda inside a word, the madd sign, the small
// letters (silah of the pronouns, dagger alef) and the dots of tasheel and
// imala. Dropped or made one: pause signs, the hizb, sajdah and verse-end
// symbols, tatweel and joiners, sukun (a letter without a vowel is written
// with it in one Mushaf and bare in another), the zeros of silent letters, the
// small meem of iqlab, open and closed tanween, the forms of yeh (yeh, alef
// maksura, yeh barree), alef wasla with the vowel and dot some Mushafs put on
// it, the alef written before or after fathatan, the shadda that marks the
// assimilation of the word before on a word's first letter, and the shadda
// and fatha of a lam doubled after the article or the preposition lam (الذين،
// لله). Alef with hamza above or below counts as alef everywhere: the Maghribi
// Mushafs write the hamza of an alef seat apart, as a dot.
QString ComparableWordForm(const QString &word);

// The name of God with the particles that join it: الله، والله، بالله، فالله،
// تالله، وتالله، أبالله، ءالله، لله، ولله، فلله، اللهم (compared by letters,
// the marks and the shape of the alef left out). اللهو and اللهب are not.
bool IsNameOfGod(const QString &word);

// For each source, the location keys (sura, verse, position of the word in
// its verse from 1) of the words that some other source writes differently.
std::vector<std::unordered_set<uint32_t>> FindDifferingWords(const std::vector<const TMushafSource *> &sources);

// Sets the recitation-word flag on the words of `content` whose key is in
// `differing` and the special-word flag on the name of God. Verse ends and
// titles are left as they are.
void MarkRecitationWords(TPageFileContent &content, const std::unordered_set<uint32_t> &differing);

} // namespace lumora
