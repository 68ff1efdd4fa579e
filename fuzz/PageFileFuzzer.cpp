// Feeds arbitrary bytes to the sura page-file reader. A file that reads must
// survive the trip through the writer: describing the book and writing it
// gives bytes that read back to the same description. A file that does not
// read must leave a book whose pages can still be counted, shown and cleared.

#include "foundation/Error.h"
#include "document/Book.h"
#include "document/PageFileJson.h"
#include "document/PageFileReader.h"
#include "document/PageFileWriter.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Reading {
    lumora::TLayoutParams layout{};
    lumora::TPageParserBase parser;
    lumora::TBook book{layout};
    lumora::TSuraInfo info{};

    Reading()
    {
        layout.WordSeparator = ' ';
        layout.VerseEndText.set("*");
    }

    bool read(const QByteArray &bytes)
    {
        lumora::TQDataFile reader(parser, book, layout, 0, nullptr, QStringLiteral("fuzz"));
        try {
            reader.ReadSura(bytes, 0);
        } catch (const lumora::Error &) {
            return false;
        }
        info = reader.SuraInfo();
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Reading first;
    const bool complete = first.read(bytes);
    const QJsonObject json = lumora::PageFileToJson(first.book, first.info);
    (void)json;
    if (complete) {
        const QByteArray written = lumora::WritePageFile(lumora::DescribeBook(first.book, first.info));
        Reading second;
        if (!second.read(written))
            __builtin_trap();
        if (lumora::WritePageFile(lumora::DescribeBook(second.book, second.info)) != written)
            __builtin_trap();
    }
    first.book.Clear(false);
    first.book.WordCount(0);
    first.book.Clear(true);
    return 0;
}
