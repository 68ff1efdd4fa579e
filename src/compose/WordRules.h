#pragma once
// The intonation colour of a word, where the rule is plain from the written
// text alone. The colour index is a palette index of the page (the palette is
// built from the layout's rule colours); -6 draws the word in the text colour.
//
//   - place of prostration (the word carries the sajdah sign): the colour of
//     the chapter "the place of prostration";
//   - prolongation (a maddah over a letter): the chapter "prolongation and
//     shortening";
//   - the connected ha of the pronoun or meem of the plural (ha or meem with
//     damma or kasra followed by a small waw or yeh): the chapter of the ha of
//     the pronoun, which shares its colour with the connected meem;
//   - nasalisation of the doubled noon and meem (noon or meem with shadda):
//     the chapter of minor assimilation.
// The first that applies, in this order, gives the colour.
//
// Pure function; nothing throws.

#include <QString>

namespace lumora {

constexpr int PlainTextColorIndex = -6;
constexpr int ProstrationColorIndex = -9; // from rule colour 4
constexpr int ProlongationColorIndex = 5; // from rule colour 15
constexpr int ConnectedPronounColorIndex = 22; // from rule colour 5
constexpr int NasalisationColorIndex = 2; // from rule colour 21

int RuleColorIndex(const QString &word);

// Whether the rule of that colour index (one of the four above) applies to the
// word, whichever rule gives it its colour.
bool WordShowsRule(const QString &word, int colorIndex);

} // namespace lumora
