// Reads arbitrary bytes as the settings file. Settings that read must survive
// the trip through the writer: the text written reads back to the same keys,
// values and types, and writing that again gives the same text.

#include "foundation/Error.h"
#include "platform/SettingsFile.h"

#include <cstddef>
#include <cstdint>

namespace {

bool sameContent(const lumora::SettingsContent &a, const lumora::SettingsContent &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].path != b[k].path || a[k].entries.size() != b[k].entries.size())
            return false;
        for (std::size_t e = 0; e < a[k].entries.size(); ++e)
            if (a[k].entries[e].name != b[k].entries[e].name || a[k].entries[e].value != b[k].entries[e].value)
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString fileName = QStringLiteral("fuzz.conf");
    lumora::SettingsContent content;
    try {
        content = lumora::ReadSettingsText(bytes, fileName);
    } catch (const lumora::Error &) {
        return 0;
    }
    const QByteArray written = lumora::WriteSettingsText(content);
    lumora::SettingsContent again;
    try {
        again = lumora::ReadSettingsText(written, fileName);
    } catch (const lumora::Error &) {
        __builtin_trap();
    }
    if (!sameContent(content, again) || lumora::WriteSettingsText(again) != written)
        __builtin_trap();
    for (const lumora::SettingsKey &key : content)
        if (lumora::NormalizeSettingsKeyPath(key.path) != key.path)
            __builtin_trap();
    return 0;
}
