#pragma once
// A small sura page file described in code, and helpers to read one back, for
// the page-file, book and sura-opening tests.
//
// The sura has two pages. Page 1 opens the sura: the title line, the basmala
// line, then a verse line ending in a verse-end entry. Page 2 holds one line
// whose last word has no record. Words 101 and 102 have sign lists; the table
// holds a second list keyed "101" that lookups must never find.

#include "foundation/CodePage.h"
#include "foundation/Progress.h"
#include "document/Book.h"
#include "document/PageFileReader.h"
#include "document/PageFileWriter.h"

#include <QByteArray>

#include <cstring>
#include <memory>

namespace lumora::test {

// The verse-end text of the test layout.
inline const QByteArray VerseEnd = QByteArray("*");

inline TLayoutParams TestLayout()
{
    TLayoutParams layout{};
    layout.WordSeparator = ' ';
    layout.VerseEndText.set(VerseEnd);
    layout.FontSize = 28;
    layout.PageWidth = 400;
    layout.PageHeight = 600;
    return layout;
}

inline TWordFileRecord WordRecord(uint32_t wordId, int x, uint32_t info = 0)
{
    TWordFileRecord record{};
    record.Flags = 0x11;
    record.XShift = 3;
    record.ColorIndex = -6;
    record.Ref = 2 * 131072 + 1 * 256 + 1;
    record.WordId = wordId;
    record.RuleBits = 0xA0000003;
    record.VerseNumber = 1;
    record.NumberWidths = 0x0C0B;
    record.TemplateBit = 2;
    record.PauseCode = 0;
    record.Height = 40;
    record.Width = 55;
    record.X = x;
    record.Y = 100;
    record.KashidaShift = -2;
    record.MushafPage = 2;
    record.VerseNumberText.set("12");
    record.Info = info;
    return record;
}

inline TPageFileWord Word(const char *utf8, std::optional<TWordFileRecord> record = std::nullopt, uint8_t marker = 0)
{
    return TPageFileWord{Cp1256(utf8), record, marker};
}

inline TPageFileWord VerseEndWord(int x)
{
    return TPageFileWord{VerseEnd, WordRecord(0, x), 0};
}

inline TPageFileContent SmallSura(uint8_t sura = 2)
{
    TPageFileContent content;
    TSuraInfo &info = content.SuraInfo;
    info.SuraNumber = sura;
    info.Reading = 3;
    info.Way = 7;
    info.Recitation = 6;
    info.Version = 0x0201; // 1.2
    info.Date = 40000.5;
    info.SplitMethod = 4;
    info.Designer.set(Cp1256("مصمم"));
    info.Ignored76[2] = 77;
    info.TitleWidth = 310;
    info.BasmalaWidth = 280;
    info.BasmalaOffsetY = -4;
    info.TitleTop = 20;
    info.TitleBottom = 70;
    info.MarkerGlyphDX = 5;
    info.MarkerGlyphDY = 6;

    for (int slot = 0; slot < TitleSlotCount; ++slot)
        content.Titles[std::size_t(slot)] = WordRecord(900 + uint32_t(slot), 10 * (slot + 1));
    content.TitleSigns[0] = {{7, 0, 0, 1, 2}, {8, 0, 1, 3, 4}};
    content.TitleSigns[1] = {{9, 0, 0, 5, 6}};

    content.SignLists.push_back({"101", {{21, 0, 0, -1, -2}, {68, 0, 2, 3, 4}}});
    content.SignLists.push_back({"102", {{77, 0, 0, 0, 9}}});
    content.SignLists.push_back({"101", {{1, 0, 0, 0, 0}}}); // never found: the first "101" is

    TPageFilePage first;
    first.FirstWordNumber = 1;
    first.SecondInt = 42;
    first.FirstVerse = 0;
    first.LastVerse = 1;
    first.Lines.push_back({{Word("سورة", WordRecord(1, 300)), Word("البقرة", WordRecord(2, 200))}});
    first.Lines.push_back({{Word("بسم", WordRecord(3, 300)), Word("الله", WordRecord(4, 250))}});
    first.Lines.push_back({{Word("الم", WordRecord(101, 300, 0xABC12345)), Word("ذلك", WordRecord(102, 250)),
                            Word("الكتاب", WordRecord(101, 200)), VerseEndWord(150)}});
    content.Pages.push_back(first);

    TPageFilePage second;
    second.FirstWordNumber = 3;
    second.FirstVerse = 1;
    second.LastVerse = 2;
    second.Lines.push_back({{Word("لا", WordRecord(555, 300)), Word("ريب", std::nullopt, 0)}});
    content.Pages.push_back(second);
    return content;
}

// The file bytes one page takes.
inline int PageBytes(const TPageFilePage &page)
{
    int size = 5 * 4;
    for (const TPageFileLine &line : page.Lines) {
        size += 4;
        for (const TPageFileWord &word : line.Words)
            size += 3 + (word.Record ? WordRecordSize : 0);
    }
    return size;
}

// Writes a little-endian int into bytes at offset.
inline void PatchInt(QByteArray &bytes, int offset, int32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// A book read from bytes with its reader's results.
struct ReadResult {
    TLayoutParams layout = TestLayout();
    TPageParserBase parser;
    std::unique_ptr<TBook> book = std::make_unique<TBook>(layout);
    TSuraInfo info{};

    // Reads bytes into the book; leaves the reader's error to the caller.
    void read(const QByteArray &bytes, TProgressControl *progress = nullptr)
    {
        TQDataFile reader(parser, *book, layout, 0, progress, QStringLiteral("Lumora/Soura_2.pqf"));
        reader.ReadSura(bytes, 7);
        info = reader.SuraInfo();
    }
};

// A progress bar that records what it was told.
class RecordingBar : public ProgressBar {
public:
    int maximum = -100;
    int steps = 0;
    bool visible = false;
    bool everShown = false;

    int widthInPixels() const override { return 100; }
    void setMaximum(int value) override { maximum = value; }
    void setPosition(int) override { ++steps; }
    void setVisible(bool value) override
    {
        visible = value;
        everShown = everShown || value;
    }
};

} // namespace lumora::test
