#pragma once
// The forms of one word while the shaper works on it: the word as prepared,
// shaped whole and as the page draws it (its code page 1256 text), what
// becomes of each of its characters, and the questions the placing of its
// signs asks about them (which letter a mark sits on, which marks of the text
// stand over or under it).
//
// Plain values and pure functions; nothing throws.

#include "compose/FontShaping.h"
#include "compose/SignRoom.h"

#include <QString>

#include <vector>

namespace lumora {

// What becomes of a character of the word.
enum class TCharRole {
    Kept,         // stays in the drawn text
    Mark,         // drawn as a sign on its letter
    Wasla,        // an alef wasla: a plain alef in the text and the wasla as a sign
    InnerSpacing, // a spacing mark between letters that do not join: a no-break space holds its room
    EdgeSpacing,  // a spacing mark at an end of the word: the word's box keeps its room
};

struct TCharForm {
    TCharRole Role = TCharRole::Kept;
    int ReducedIndex = -1; // index in the drawn text
    int Code = 0;          // sign code of a removed character
};

bool IsMark(QChar c);
bool IsLetter(QChar c);
// The marks code page 1256 keeps: fathatan, dammatan, fatha, damma, shadda and
// sukun above the letter; kasratan and kasra below it.
bool IsKeptMarkAbove(QChar c);
bool IsKeptMarkBelow(QChar c);
// Marks that modify their letter rather than voice it (hamza above and below,
// small high seen, small low seen, small yeh, small noon): they hug the letter,
// under (or over) any vowel written on it, in whatever order the text writes
// them, as the Arabic shaping of the font orders them.
bool IsModifierMark(QChar c);

TInkBox InkOf(const TShapedGlyph &glyph);

struct TWordForms {
    QString Word;        // as prepared
    TShapedGlyphs Full;  // Word shaped
    QString Reduced;     // the drawn text
    TShapedGlyphs Drawn; // Reduced shaped
    std::vector<TCharForm> Chars;
    double DrawnAdvance = 0;

    // The character a mark sits on: the nearest one before it that is not a mark, or -1.
    int BaseOf(int index) const;
    // The first character after `index` that is not a mark.
    int NextAfter(int index) const;
    // Horizontal move of a character kept in the text, from the whole word to the drawn text.
    double ShiftOf(int index) const;
    // A mark of the text on the same letter written after the removed mark at
    // `index` (or anywhere, for a modifying mark): it stands above (or below) it.
    bool KeptMarkOutside(int index, int base, bool above) const;
    // A mark of the text written before it on the same letter (and so under it).
    bool KeptMarkInside(int index, int base, bool above) const;
};

} // namespace lumora
