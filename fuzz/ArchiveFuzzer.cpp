// Opens arbitrary bytes as an archive and extracts every item it lists, with
// the password the seed archives use. Any outcome but an error or the content
// is a fault.

#include "foundation/Error.h"
#include "document/Archive.h"

#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The archive reader works on files: one scratch file for the whole run.
    static QTemporaryFile scratch;
    if (!scratch.isOpen() && !scratch.open())
        __builtin_trap();
    scratch.resize(0);
    scratch.seek(0);
    scratch.write(reinterpret_cast<const char *>(data), qint64(size));
    scratch.flush();

    lumora::TArchive archive(QStringLiteral("fuzz.k5.pack"));
    try {
        archive.setFileName(scratch.fileName());
        for (const lumora::ArchiveItemInfo &item : archive.items()) {
            try {
                const QByteArray content = archive.ExtractItem(item.name);
                if (content.size() > lumora::MaxArchiveItemSize)
                    __builtin_trap();
            } catch (const lumora::Error &) {
            }
        }
    } catch (const lumora::Error &) {
    }
    return 0;
}
