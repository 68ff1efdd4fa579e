#pragma once
// TQDataFile: reads one sura page file ("Lumora/Soura_<n>.pqf") into a TBook.
// The file is: the 120-byte sura information record; six title records (the
// first two each followed by a sign list); the dictionary of word texts; the
// shared sign lists keyed by decimal WordId; the pages with their lines and
// word entries. Numbers are little-endian, texts code page 1256.
//
// A reader serves one ReadSura() and owns nothing: the page parser, the book,
// the layout and the progress control are the caller's and must outlive it.
// ReadSura writes the layout's fields of ApplySuraInfo (below), fills the
// book (reading, way, recitation, title placement, title records, sign-list
// table, pages) and leaves a copy of the sura information record in
// SuraInfo().
//
// Throws lumora::Error naming the item and the offset when the data ends early,
// a count is negative or larger than the rest of the data could hold, a word
// code lies beyond the dictionary, or a page's FirstVerse or LastVerse is
// outside 0..65535. The book then keeps the pages read so far.

#include "document/Book.h"
#include "document/LayoutParams.h"
#include "document/PageParserBase.h"
#include "document/WordParams.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace lumora {

class ByteReader;
class TArchive;
class TProgressControl;

// The archive item of the page file of sura s: "Lumora/Soura_<s>.pqf".
QString SuraItemName(int sura);

// Writes what the layout takes from a sura information record: SuraNumber,
// TitleWidth, BasmalaWidth and BasmalaOffsetY.
void ApplySuraInfo(TLayoutParams &layout, const TSuraInfo &info);

// Word texts are cut to this many characters.
constexpr int MaxWordTextLength = 32;

class TQDataFile {
public:
    // itemName names the data in error messages, e.g. "Lumora/Soura_2.pqf".
    // option is the reader option of the caller (always 0). progress may be none.
    TQDataFile(TPageParserBase &parser, TBook &book, TLayoutParams &layout, uint8_t option,
               TProgressControl *progress, QString itemName);

    // Reads the whole file into the book. way is the caller's chosen way; the
    // book takes the way the file names.
    void ReadSura(const QByteArray &bytes, int way);

    // The sura information record read last (all zero before).
    const TSuraInfo &SuraInfo() const { return m_suraInfo; }

private:
    void readSuraInfo(ByteReader &in);
    void readTitleRecords(ByteReader &in);
    void readDictionary(ByteReader &in);
    void readSignLists(ByteReader &in);
    void readPages(ByteReader &in);
    void readPage(ByteReader &in, int pageIndex);
    TSignList readSignListBody(ByteReader &in, const char *countName, const char *itemName);
    void readWordEntry(ByteReader &in, TWordList &words, QByteArray &lineText);

    TPageParserBase &m_parser;
    TBook &m_book;
    TLayoutParams &m_layout;
    uint8_t m_option;
    TProgressControl *m_progress;
    QString m_itemName;
    TSuraInfo m_suraInfo{};
};

// Reads the page file of sura `sura` from the archive into the book with a
// TQDataFile whose errors name the archive's file and the item; returns the
// sura information record. Throws the archive's and the reader's errors.
TSuraInfo ReadSuraFromArchive(const TArchive &archive, int sura, int way, TPageParserBase &parser, TBook &book,
                              TLayoutParams &layout, uint8_t option = 0, TProgressControl *progress = nullptr);

} // namespace lumora
