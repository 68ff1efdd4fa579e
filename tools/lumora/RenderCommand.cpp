// `lumora render --data DIR --way W --sura S --page P [--screen WxH] [--theme T]
// [--settings BITS] [--highlight-verse V] -o FILE`: the screen the viewer shows
// for a page, written as a picture in the format its extension names.

#include "PageOptions.h"

#include "render/PageExport.h"
#include "foundation/Utils.h"
#include "document/GlyphCheck.h"

#include <QImageWriter>
#include <QScopeGuard>

namespace lumora::cli {

namespace {

int render(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Composes the screen the viewer shows for a page of a sura and writes it as a picture\n"
        "(.png, .jpg or .bmp, by the extension of FILE)."));
    addPageSessionOptions(parser, true);
    parser.addOption({QStringLiteral("page"), QStringLiteral("Page of the sura, from 1."), QStringLiteral("P")});
    parser.addOption({QStringLiteral("check-glyphs"),
                      QStringLiteral("Count the characters drawn without a glyph of their own font; "
                                     "fail when there is any.")});
    parser.addOption({QStringLiteral("highlight-verse"), QStringLiteral("Verse to highlight, as Go to Verse does."),
                      QStringLiteral("V")});
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("Picture file to write."),
                      QStringLiteral("FILE")});
    if (const auto code = parseArguments(parser, arguments))
        return *code;

    if (!parser.isSet(QStringLiteral("output")))
        throw UsageError{QStringLiteral("render: give -o FILE")};
    const QString output = parser.value(QStringLiteral("output"));
    const QByteArray format = PictureFormatFor(SplitFileName(output).extension);
    if (format.isEmpty())
        throw UsageError{QStringLiteral("render: %1: the extension must be .png, .jpg or .bmp").arg(output)};
    const int page = requiredInt(parser, QStringLiteral("page"), 1, 65535);
    const int verse = intOr(parser, QStringLiteral("highlight-verse"), 1, 65535, -1);

    const auto session = openPageSession(parser, page, true);
    TPageView &view = session->View;
    view.Sura.Page->HighlightVerse = verse;
    {
        const auto clearHighlight = qScopeGuard([&view] { view.Sura.Page->HighlightVerse = -1; });
        view.ShowPage(false);
    }

    if (parser.isSet(QStringLiteral("check-glyphs"))) {
        const TGlyphCheck check = CheckGlyphs(view.RecordedPage.Metafile);
        printLine(QStringLiteral("characters without a glyph: %1").arg(check.Missing));
        if (check.Missing > 0)
            throw Error(QStringLiteral("%1 characters have no glyph in their font: %2")
                            .arg(check.Missing)
                            .arg(check.Examples.mid(0, 10).join(QStringLiteral(", "))));
    }

    QImageWriter writer(output, format);
    if (!writer.write(view.ScreenBitmap))
        throw Error(QStringLiteral("%1: cannot write the picture (%2)").arg(output, writer.errorString()));
    printLine(output);
    return 0;
}

} // namespace

LUMORA_COMMAND("render", "compose the screen of a page and write it as a picture", render, true);

} // namespace lumora::cli
