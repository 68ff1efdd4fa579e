#pragma once
// How the characters of a Mushaf source text are drawn. The page text is held
// in code page 1256, which has the Arabic letters, the three short vowels,
// the three tanween, shadda and sukun; every other mark of the Uthmani script
// is drawn as a glyph of the sign font (a sign item of the word) at the place
// where the page font shapes it. This table says which sign code draws which
// mark, and which codes are pause signs.
//
// The Maghribi Mushaf writes its pause sign (a small sad) with the character
// that the Mashriqi Mushaf uses for "continuing preferred" (U+06D6), so the
// table depends on the script style of the source.
//
// Pure functions; nothing throws.

#include <optional>

namespace lumora {

enum class TScriptStyle {
    Mashriqi, // the Mushaf of Madina in the Hafs transmission and its like
    Maghribi, // the Mushaf of the Maghrib (Warsh, Qalun)
};

// Alef wasla is drawn as a plain alef (kept in the text) with the wasla as a sign.
constexpr char32_t AlefWasla = 0x0671;
constexpr char32_t PlainAlef = 0x0627;
constexpr int WaslaSignCode = 39;

// Symbols that stand between words rather than on a letter.
constexpr char32_t RubElHizb = 0x06DE; // start of a quarter of a hizb
constexpr char32_t SajdahSign = 0x06E9; // place of prostration
constexpr int RubElHizbSignCode = 77;
constexpr int SajdahSignCode = 78;
// A segment of the line drawn over the word that carries the sajdah sign; it
// is always drawn, in the colour of the sign drawn before it.
constexpr int OverlineSignCode = 3;

// The sign code that draws a character code page 1256 cannot hold, or nothing
// when the character has no sign (it is then not drawable).
std::optional<int> SignCodeOfMark(char32_t mark, TScriptStyle style);

// True for the sign codes of the pause signs (drawn only as the word's PauseCode).
bool IsPauseSignCode(int code);

// True when code page 1256 holds the character (it round-trips through it).
bool FitsCodePage1256(char32_t character);

} // namespace lumora
