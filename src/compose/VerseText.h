#pragma once
// The text of one verse as the Mushaf sources give it, split into what the
// page shows: its words in reading order, the quarter-of-hizb symbol that may
// open it, and the verse number written at its end (Arabic-Indic digits after
// a no-break space). A mark the source writes apart, as a token of its own,
// belongs to the word before it and is joined to that word's end (al-Duri
// 4:44 writes the pause sign of «اُ۬لسَّبِيلَ» so).
//
// SplitVerseText throws lumora::Error (the message names the verse given as
// `where`) when the text has no words, does not end with its number, or has a
// lone mark with no word before it to join.

#include <QString>

#include <vector>

namespace lumora {

struct TVerseWord {
    QString Text;             // the word as written, with all its marks
    bool QuarterMark = false; // the quarter-of-hizb symbol stands before it
    QString LoneMark;         // marks the source wrote apart after the word, now at the end of Text
};

struct TVerseText {
    std::vector<TVerseWord> Words;
    int Number = 0; // the verse number written at the end
};

TVerseText SplitVerseText(const QString &text, const QString &where);

// The code points of a text for a message: "U+0627 U+06DA".
QString CodePointsOf(const QString &text);

} // namespace lumora
