// Parses arbitrary bytes as a readers document and reads every field and
// collection of every reader through the typed wrappers, as the biography
// window does. A reader's text written back through its setter must read back
// unchanged; looking a reader up by its own ID must find a reader with that ID.

#include "foundation/Error.h"
#include "predication/ReadersDocument.h"

#include <cstddef>
#include <cstdint>

namespace {

void readCollection(lumora::TXMLTextCollection &collection)
{
    const int count = collection.Count();
    for (int i = 0; i < count; ++i)
        (void)collection.Item(i);
    try {
        (void)collection.Item(count);
        __builtin_trap();
    } catch (const lumora::Error &) {
    }
    collection.Insert(count, QStringLiteral("<&>"));
    if (collection.Count() != count + 1 || collection.Item(count) != QStringLiteral("<&>"))
        __builtin_trap();
}

void readReader(lumora::TXMLReadersType &readers, lumora::TXMLReaderType reader)
{
    const QString id = reader.ID();
    for (const QString &text : {reader.Name(), reader.Kunya(), reader.Description(), reader.Location(),
                                reader.Birth(), reader.Death(), reader.Def()})
        (void)text;
    const std::optional<lumora::TXMLReaderType> found = readers.FindReader(id);
    if (!found || found->ID() != id || !readers.FindReaderIgnoreCase(id))
        __builtin_trap();

    lumora::TXMLBooksType books = reader.Books();
    lumora::TXMLMastersType masters = reader.Masters();
    lumora::TXMLStudentsType students = reader.Students();
    readCollection(books);
    readCollection(masters);
    readCollection(students);

    const QString def = reader.Def();
    reader.SetDescription(def);
    if (reader.Description() != def)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    lumora::IXMLReadersType readers;
    try {
        readers = lumora::LoadReadersDocument(bytes, QStringLiteral("fuzz.xml"));
    } catch (const lumora::Error &) {
        return 0;
    }
    const int count = readers->Count();
    for (int i = 0; i < count; ++i)
        readReader(*readers, readers->Reader(i));
    readReader(*readers, readers->Insert(count));
    return 0;
}
