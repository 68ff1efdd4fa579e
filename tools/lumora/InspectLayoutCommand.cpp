// `lumora inspect layout FILE [--password P]`: the layout record of a raw
// layout file, or of the layout item of a way archive, as JSON.

#include "Inspect.h"

#include "app/Settings.h"
#include "foundation/Error.h"
#include "document/Archive.h"
#include "document/LayoutFile.h"

#include <QFile>

namespace lumora::cli {

static TLayoutParams readLayout(const QString &fileName, const QString &password)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: cannot open (%2)").arg(fileName, file.errorString()));
    if (LooksLikeZip(file.peek(4))) {
        file.close();
        TArchive archive(password);
        archive.setFileName(fileName);
        return LayoutFromBytes(archive.ExtractItem(LayoutItemName), fileName + QStringLiteral(": ") + LayoutItemName);
    }
    // Only the record's bytes are needed; a longer file is not read further.
    return LayoutFromBytes(file.read(LayoutRecordSize), fileName);
}

static int inspectLayout(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows a layout record as JSON, from a raw record file or from the layout item of an archive."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A layout record file or a way archive."));
    parser.addOption({QStringLiteral("password"), QStringLiteral("Password of the archive items (default: the archive password setting)."),
                      QStringLiteral("P")});
    if (const auto code = parseArguments(parser, arguments))
        return *code;
    if (parser.positionalArguments().size() != 1)
        throw UsageError{QStringLiteral("inspect layout: give exactly one FILE")};

    const QString password = parser.isSet(QStringLiteral("password")) ? parser.value(QStringLiteral("password"))
                                                                        : ArchivePassword();
    const TLayoutParams layout = readLayout(parser.positionalArguments().constFirst(), password);
    printJson(QJsonDocument(LayoutToJson(layout)));
    return 0;
}

LUMORA_INSPECT("layout", "a layout record (raw file or the layout item of an archive)", inspectLayout);

} // namespace lumora::cli
