#pragma once
// The hizb start table: sixty rows, one per hizb, each with a position (sura,
// verse) in two numberings: the first serves every reading but reading 1, the
// second serves reading 1 (verse-count school 3). Row 1 holds 1:1, where hizb
// 1 begins; every later row holds the last verse of the hizb before it, so the
// hizb begins with the verse after that one, or with verse 1 of the next sura
// when the row's verse is the last of its sura (the printed Mushaf opens those
// verses with the quarter mark U+06DE). Constant data; lookups with a hizb
// outside 1..60 throw lumora::Error.

namespace lumora {

constexpr int HizbCount = 60;

struct HizbPosition {
    int sura = 0;
    int verse = 0;

    friend bool operator==(const HizbPosition &, const HizbPosition &) = default;
};

// Which of the two positions of a row is meant.
enum class HizbColumn {
    First,  // every reading but reading 1
    Second, // reading 1
};

// The position a row holds in a column, as the table has it.
HizbPosition HizbRowPosition(int hizb, HizbColumn column);

// The first verse of the hizb in a column's numbering: 1:1 for hizb 1; else
// the verse after the row's, or verse 1 of the next sura when the row's verse
// is the last of its sura. The last verse is judged by the count of the
// numbering the column is written in: school 3 for the second column, the
// standard count (school 4) for the first. The hizb list shows it.
HizbPosition HizbFirstVerse(int hizb, HizbColumn column);

// The column that serves a reading: the second for reading 1, else the first.
HizbColumn HizbColumnOfReading(int reading);

// Where "go to hizb" lands for a book of the given reading: the hizb's first
// verse in the reading's column.
HizbPosition HizbTarget(int hizb, int reading);

// The column the hizb list shows after it is told a verse-count school: school 3
// gives the second, school 4 the first, any other school keeps the current one.
HizbColumn HizbColumnForSchool(int school, HizbColumn current);

} // namespace lumora
