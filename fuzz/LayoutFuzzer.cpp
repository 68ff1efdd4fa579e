// Feeds arbitrary bytes to the layout record reader and shows the result as
// JSON, which converts its short strings from code page 1256.

#include "foundation/Error.h"
#include "document/LayoutFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const lumora::TLayoutParams layout = lumora::LayoutFromBytes(bytes, QStringLiteral("fuzz"));
        const QJsonObject json = lumora::LayoutToJson(layout);
        if (lumora::LayoutToBytes(layout) != bytes.left(lumora::LayoutRecordSize))
            __builtin_trap();
        (void)json;
    } catch (const lumora::Error &) {
        // Short input: an error is the expected answer.
    }
    return 0;
}
