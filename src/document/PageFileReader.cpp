#include "document/PageFileReader.h"

#include "foundation/Error.h"
#include "foundation/Progress.h"
#include "document/Archive.h"
#include "document/ByteReader.h"

#include <QFileInfo>

#include <cstring>
#include <utility>

namespace lumora {

namespace {

// Smallest sizes of the entries a count announces, to refuse a count the rest
// of the data cannot hold before anything is allocated for it.
constexpr qint64 MinDictionaryEntrySize = 1; // length byte
constexpr qint64 MinSignListSize = 1 + 4;    // key length byte, item count
constexpr qint64 MinLineSize = 4;            // word count
constexpr qint64 MinWordEntrySize = 2 + 1;   // word code, marker

constexpr qint64 PageCountOffset = offsetof(TSuraInfo, PageCount);
constexpr qint64 WordCodeCountOffset = offsetof(TSuraInfo, WordCodeCount);
constexpr qint64 SignListCountOffset = offsetof(TSuraInfo, SignListCount);

// The entry marker of a word entry followed by its word record.
constexpr uint8_t RecordFollows = 1;

// Ends the reading the same way whether it succeeds or fails: the dictionary
// is emptied and the progress bar finished.
class ReadingEnd {
public:
    ReadingEnd(TPageParserBase &parser, TProgressControl *progress) : m_parser(parser), m_progress(progress) {}
    ~ReadingEnd()
    {
        m_parser.ClearDictionary();
        if (m_progress)
            m_progress->Finish();
    }

private:
    TPageParserBase &m_parser;
    TProgressControl *m_progress;
};

} // namespace

QString SuraItemName(int sura)
{
    return QStringLiteral("Lumora/Soura_%1.pqf").arg(sura);
}

TSuraInfo ReadSuraFromArchive(const TArchive &archive, int sura, int way, TPageParserBase &parser, TBook &book,
                              TLayoutParams &layout, uint8_t option, TProgressControl *progress)
{
    const QString item = SuraItemName(sura);
    const QByteArray bytes = archive.ExtractItem(item);
    const QString archiveName = QFileInfo(archive.fileName()).fileName();
    TQDataFile reader(parser, book, layout, option, progress,
                      archiveName.isEmpty() ? item : archiveName + QStringLiteral(": ") + item);
    reader.ReadSura(bytes, way);
    return reader.SuraInfo();
}

TQDataFile::TQDataFile(TPageParserBase &parser, TBook &book, TLayoutParams &layout, uint8_t option,
                       TProgressControl *progress, QString itemName)
    : m_parser(parser), m_book(book), m_layout(layout), m_option(option), m_progress(progress),
      m_itemName(std::move(itemName))
{
}

void TQDataFile::ReadSura(const QByteArray &bytes, int way)
{
    // The file names its own way; the caller's choice is not needed to read it.
    (void)way;
    (void)m_option;
    ByteReader in(bytes, m_itemName);
    readSuraInfo(in);
    if (m_progress)
        m_progress->Start(m_suraInfo.PageCount);
    const ReadingEnd end(m_parser, m_progress);
    readTitleRecords(in);
    readDictionary(in);
    readSignLists(in);
    readPages(in);
}

void ApplySuraInfo(TLayoutParams &layout, const TSuraInfo &info)
{
    layout.SuraNumber = info.SuraNumber;
    layout.TitleWidth = info.TitleWidth;
    layout.BasmalaWidth = info.BasmalaWidth;
    layout.BasmalaOffsetY = info.BasmalaOffsetY;
}

void TQDataFile::readSuraInfo(ByteReader &in)
{
    m_suraInfo = in.read<TSuraInfo>("the sura information record");
    ApplySuraInfo(m_layout, m_suraInfo);
    m_book.SetReading(m_suraInfo.Reading);
    m_book.Recitation = m_suraInfo.Recitation;
    m_book.Way = m_suraInfo.Way;
    m_book.TitleTop = m_suraInfo.TitleTop;
    m_book.TitleBottom = m_suraInfo.TitleBottom;
    m_book.MarkerGlyphDX = m_suraInfo.MarkerGlyphDX;
    m_book.MarkerGlyphDY = m_suraInfo.MarkerGlyphDY;
    m_book.Precomposed = true;
}

TSignList TQDataFile::readSignListBody(ByteReader &in, const char *countName, const char *itemName)
{
    const qint64 countOffset = in.offset();
    const int32_t count = in.i32(countName);
    in.checkCount(count, SignItemSize, countOffset, countName);
    TSignList list(static_cast<std::size_t>(count));
    if (count > 0)
        std::memcpy(static_cast<void *>(list.data()), in.take(qint64(count) * SignItemSize, itemName),
                    std::size_t(count) * SignItemSize);
    return list;
}

void TQDataFile::readTitleRecords(ByteReader &in)
{
    for (int slot = 0; slot < TitleSlotCount; ++slot) {
        auto record = std::make_unique<TWordParams>(in.read<TWordFileRecord>("a title record"));
        // The last eight bytes of a title record carry nothing.
        record->SignListSlot = 0;
        record->Info = 0;
        std::unique_ptr<TSignList> signs;
        if (slot < TitleSlotsWithSigns)
            signs = std::make_unique<TSignList>(readSignListBody(in, "the sign count of a title record",
                                                                 "the sign items of a title record"));
        m_book.SetTitleRecord(TTitleSlot(slot), std::move(record), std::move(signs));
    }
}

void TQDataFile::readDictionary(ByteReader &in)
{
    const int32_t count = m_suraInfo.WordCodeCount;
    in.checkCount(count, MinDictionaryEntrySize, WordCodeCountOffset, "word code count");
    m_parser.Dictionary.clear();
    m_parser.Dictionary.reserve(std::size_t(count));
    for (int32_t i = 0; i < count; ++i)
        m_parser.Dictionary.push_back(in.shortString("a dictionary entry"));
}

void TQDataFile::readSignLists(ByteReader &in)
{
    const int32_t count = m_suraInfo.SignListCount;
    in.checkCount(count, MinSignListSize, SignListCountOffset, "sign list count");
    for (int32_t i = 0; i < count; ++i) {
        const QByteArray key = in.shortString("the key of a sign list");
        m_book.AddSignList(key, readSignListBody(in, "the sign count of a sign list", "the sign items of a sign list"));
    }
}

void TQDataFile::readPages(ByteReader &in)
{
    // Pages are read one at a time and each takes at least 20 bytes, so a large
    // count simply runs into the end of the data; the pages read before stay in
    // the book.
    const int32_t count = m_suraInfo.PageCount;
    if (count < 0)
        throw Error(in.errorAt(PageCountOffset, QStringLiteral("page count %1 is negative").arg(count)));
    for (int32_t i = 0; i < count; ++i) {
        readPage(in, i);
        if (m_progress)
            m_progress->StepTo(0);
    }
}

void TQDataFile::readPage(ByteReader &in, int pageIndex)
{
    const int32_t firstWordNumber = in.i32("the first word number of a page");
    const int32_t secondInt = in.i32("a page record");
    const qint64 firstVerseOffset = in.offset();
    const int32_t firstVerse = in.i32("the first verse of a page");
    const qint64 lastVerseOffset = in.offset();
    const int32_t lastVerse = in.i32("the last verse of a page");

    const qint64 lineCountOffset = in.offset();
    const int32_t lineCount = in.i32("the line count of a page");
    in.checkCount(lineCount, MinLineSize, lineCountOffset, "line count");
    std::vector<TLine> lines;
    lines.reserve(std::size_t(lineCount));
    for (int32_t l = 0; l < lineCount; ++l) {
        const qint64 wordCountOffset = in.offset();
        const int32_t wordCount = in.i32("the word count of a line");
        in.checkCount(wordCount, MinWordEntrySize, wordCountOffset, "word count");
        TLine line;
        line.Words.reserve(std::size_t(wordCount));
        for (int32_t w = 0; w < wordCount; ++w)
            readWordEntry(in, line.Words, line.Text);
        lines.push_back(std::move(line));
    }

    const auto checkVerse = [&](const char *name, int32_t value, qint64 offset) {
        if (value < 0 || value > 65535)
            throw Error(in.errorAt(offset, QStringLiteral("%1 %2 of page %3 outside 0..65535")
                                               .arg(QString::fromUtf8(name)).arg(value).arg(pageIndex + 1)));
    };
    checkVerse("FirstVerse", firstVerse, firstVerseOffset);
    checkVerse("LastVerse", lastVerse, lastVerseOffset);

    auto page = std::make_unique<TPage>(&m_book, uint16_t(firstVerse), uint16_t(lastVerse));
    page->FirstWordNumber = firstWordNumber;
    page->SecondInt = secondInt;
    page->Lines = std::move(lines);
    page->Precomposed = true;
    m_book.AddPage(std::move(page));
}

void TQDataFile::readWordEntry(ByteReader &in, TWordList &words, QByteArray &lineText)
{
    const qint64 codeOffset = in.offset();
    const uint16_t code = in.u16("a word code");
    if (code >= m_parser.Dictionary.size())
        throw Error(in.errorAt(codeOffset, QStringLiteral("word code %1 beyond the dictionary (%2 entries)")
                                               .arg(code).arg(m_parser.Dictionary.size())));
    const QByteArray text = m_parser.Dictionary[code].left(MaxWordTextLength);

    TWordEntry entry{text, nullptr};
    if (in.u8("a word entry marker") == RecordFollows) {
        auto params = std::make_unique<TWordParams>(in.read<TWordFileRecord>("a word record"));
        params->SignListSlot = 0;
        params->SignList = m_book.FindSignListOfWord(params->WordId);
        params->Info12 = int32_t(params->Info >> 20);
        entry.Params = std::move(params);
    }
    words.push_back(std::move(entry));

    if (lineText.isEmpty()) {
        lineText = text;
    } else {
        lineText += m_layout.WordSeparator;
        lineText += text;
    }
}

} // namespace lumora
