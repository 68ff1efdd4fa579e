// `lumora export --data DIR --way W --sura S [--screen WxH] [--theme T]
// [--settings BITS] [--pages A-B] -o NAME.EXT`: the pages of a sura as the
// viewer's Save As writes them, one picture per page named NAME_<page>.EXT, or
// one PDF document NAME.pdf.

#include "PageOptions.h"
#include "TerminalProgress.h"

#include "render/PageExport.h"
#include "render/PdfDocument.h"
#include "foundation/Progress.h"
#include "foundation/Utils.h"

#include <optional>
#include <utility>

namespace lumora::cli {

namespace {

// --pages A-B, or one page A; nothing when not given.
std::optional<std::pair<int, int>> pageRange(const QCommandLineParser &parser)
{
    // When the option is absent there is no range, and the caller writes every page of the sura.
    if (!parser.isSet(QStringLiteral("pages")))
        return std::nullopt;
    const QString text = parser.value(QStringLiteral("pages"));
    // Takes one or two numbers of up to five digits. "12" gives (12, 12) and "3-7" gives (3, 7).
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(\\d{1,5})(?:-(\\d{1,5}))?$")).match(text);
    // When the text does not match, first is 0, and the check below turns that into a UsageError.
    const int first = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int last = match.hasMatch() && match.hasCaptured(2) ? match.captured(2).toInt() : first;
    // This checks only that A >= 1 and B >= A. The pages are not compared with the book here.
    if (first < 1 || last < first)
        throw UsageError{QStringLiteral("--pages must be A-B with 1 <= A <= B, not \"%1\"").arg(text)};
    return std::pair{first, last};
}

// Checks the output name and page range, opens the sura's page session, then saves pages
// first..last with a terminal progress bar.
int exportPages(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes every page of a sura as a picture of the screen, one file per page named\n"
        "NAME_<page>.EXT (pages from 1), in the format the extension names (.png, .jpg or .bmp),\n"
        "or as one PDF document NAME.pdf, one Mushaf page per PDF page, its text in embedded fonts."));
    addPageSessionOptions(parser, true);
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("Name of the pictures or the document."),
                      QStringLiteral("NAME.EXT")});
    parser.addOption({QStringLiteral("pages"), QStringLiteral("Pages of the sura to write, from A to B (default: all)."),
                      QStringLiteral("A-B")});
    if (const auto code = parseArguments(parser, arguments))
        return *code;

    if (!parser.isSet(QStringLiteral("output")))
        throw UsageError{QStringLiteral("export: give -o NAME.EXT")};
    const QString output = parser.value(QStringLiteral("output"));
    const QString extension = SplitFileName(output).extension;
    // The extension must name a picture format or PDF. It is checked before the session is opened,
    // so a bad name fails before any data loads.
    if (PictureFormatFor(extension).isEmpty() && !IsPdfExtension(extension))
        throw UsageError{QStringLiteral("export: %1: the extension must be .png, .jpg, .bmp or .pdf").arg(output)};
    const std::optional<std::pair<int, int>> range = pageRange(parser);

    const auto session = openPageSession(parser, 1, true);
    TPageView &view = session->View;
    const int first = range ? range->first : 1;
    // Without --pages, the pages run from 1 to the book's page count.
    const int last = range ? range->second : view.Sura.Book->Count();
    TExportOptions options;
    // Sura and way are read again, with the same bounds, only to build the document title.
    options.DocumentTitle = SuraDocumentTitle(requiredInt(parser, QStringLiteral("sura"), 1, 114),
                                              requiredInt(parser, QStringLiteral("way"), 1, 46));
    TerminalProgress bar;
    TProgressControl progress(&bar);
    // Each name that SavePages returns is printed on its own line.
    for (const QString &name : SavePages(view, first, last, output, options, &progress))
        printLine(name);
    return 0;
}

} // namespace

LUMORA_COMMAND("export", "write the pages of a sura as pictures or as a PDF document", exportPages, true);

} // namespace lumora::cli
