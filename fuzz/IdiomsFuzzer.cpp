// Parses arbitrary bytes as the idioms glossary and reads every item as the
// legend does; inserts an item at a position in range and tries one out of
// it. A glossary that parses must parse again from the text it writes, with
// the same number of items.

#include "foundation/Error.h"
#include "reference/Idioms.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = QStringLiteral("fuzz.xml");
    std::unique_ptr<lumora::TIdiomsDocument> glossary;
    try {
        glossary = lumora::TIdiomsDocument::Parse(bytes, name);
    } catch (const lumora::Error &) {
        return 0;
    }
    const int count = glossary->Count();
    for (int position = 0; position < count; ++position) {
        const lumora::TIdiomItem item = glossary->Item(position);
        (void)item.Title();
        try {
            (void)item.Num();
        } catch (const lumora::Error &) {
        }
        try {
            (void)item.Def();
        } catch (const lumora::Error &) {
        }
    }
    // Out of range: an error, and nothing left allocated (the leak check
    // runs after the input).
    try {
        (void)glossary->Item(count);
        __builtin_trap();
    } catch (const lumora::Error &) {
    }
    try {
        glossary->Insert(count + 1);
        __builtin_trap();
    } catch (const lumora::Error &) {
    }

    lumora::TIdiomItem added = glossary->Insert(0);
    added.SetNum(-1);
    added.SetDef(QStringLiteral("<&>"));
    if (added.Num() != -1 || added.Def() != QStringLiteral("<&>"))
        __builtin_trap();
    const std::unique_ptr<lumora::TIdiomsDocument> again = lumora::TIdiomsDocument::Parse(glossary->ToXml(), name);
    if (again->Count() != count + 1)
        __builtin_trap();
    return 0;
}
