// `lumora export --data DIR --way W --sura S [--screen WxH] [--theme T]
// [--settings BITS] -o NAME.EXT`: every page of a sura as the viewer's Save As
// writes them, one picture per page named NAME_<page>.EXT.

#include "PageOptions.h"
#include "TerminalProgress.h"

#include "render/PageExport.h"
#include "foundation/Progress.h"
#include "foundation/Utils.h"

namespace lumora::cli {

namespace {

int exportPages(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes every page of a sura as a picture of the screen, one file per page named\n"
        "NAME_<page>.EXT (pages from 1), in the format the extension names (.png, .jpg or .bmp)."));
    addPageSessionOptions(parser, true);
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("Name of the pictures."),
                      QStringLiteral("NAME.EXT")});
    if (const auto code = parseArguments(parser, arguments))
        return *code;

    if (!parser.isSet(QStringLiteral("output")))
        throw UsageError{QStringLiteral("export: give -o NAME.EXT")};
    const QString output = parser.value(QStringLiteral("output"));
    if (PictureFormatFor(SplitFileName(output).extension).isEmpty())
        throw UsageError{QStringLiteral("export: %1: the extension must be .png, .jpg or .bmp").arg(output)};

    const auto session = openPageSession(parser, 1, true);
    TerminalProgress bar;
    TProgressControl progress(&bar);
    for (const QString &name : SaveAllPages(session->View, output, &progress))
        printLine(name);
    return 0;
}

} // namespace

LUMORA_COMMAND("export", "write every page of a sura as pictures", exportPages, true);

} // namespace lumora::cli
