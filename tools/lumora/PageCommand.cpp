// `lumora page --data DIR --way W N`: where printed Mushaf page N is shown in
// the way: the sura that starts on it (or the first sura on it) and that
// sura's page, printed as {"sura":S,"page":P,"printedPage":N}.

#include "Inspect.h"
#include "PageOptions.h"

#include "document/PrintedPages.h"

#include <QFileInfo>
#include <QJsonObject>

namespace lumora::cli {

namespace {

int page(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints the sura and its page (from 1) that show printed Mushaf page N in a way, as JSON\n"
        "({\"sura\":..,\"page\":..,\"printedPage\":..}): the sura that starts on it, or the first sura on it."));
    parser.addOption({QStringLiteral("data"), QStringLiteral("Data folder holding the way archives (default: the installed DataLM/, beside the program first)."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("way"), QStringLiteral("Way 1..46 whose archive is read."), QStringLiteral("W")});
    parser.addOption({QStringLiteral("password"), QStringLiteral("Password of the archive items (default: the archive password setting)."),
                      QStringLiteral("P")});
    parser.addPositionalArgument(QStringLiteral("N"), QStringLiteral("Printed page, 1 to %1.").arg(PrintedPageCount));
    if (const auto code = parseArguments(parser, arguments))
        return *code;

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        throw UsageError{QStringLiteral("page needs exactly one printed page number")};
    bool ok = false;
    const int printedPage = positional.front().toInt(&ok);
    if (!ok || printedPage < 1 || printedPage > PrintedPageCount)
        throw UsageError{QStringLiteral("the printed page must be an integer from 1 to %1, not \"%2\"")
                             .arg(PrintedPageCount)
                             .arg(positional.front())};
    const int way = requiredInt(parser, QStringLiteral("way"), 1, 46);

    const QString name = WayArchiveName(way, folderOption(parser, QStringLiteral("data"), DataFolder()));
    if (!QFileInfo(name).isFile())
        throw Error(QStringLiteral("%1: the archive of way %2 is missing").arg(name).arg(way));
    TArchive archive(parser.isSet(QStringLiteral("password")) ? parser.value(QStringLiteral("password")) : ArchivePassword());
    archive.setFileName(name);
    const std::optional<TSuraPage> target = ReadPrintedPages(archive, way).Find(printedPage);
    if (!target)
        throw Error(QStringLiteral("%1: no sura stands on printed page %2").arg(name).arg(printedPage));
    printJson(QJsonDocument(QJsonObject{
        {QStringLiteral("sura"), target->Sura},
        {QStringLiteral("page"), target->Page},
        {QStringLiteral("printedPage"), printedPage},
    }));
    return 0;
}

} // namespace

LUMORA_COMMAND("page", "print the sura and page that show a printed Mushaf page", page);

} // namespace lumora::cli
