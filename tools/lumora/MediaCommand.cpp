// `lumora media file --folder DIR [--format mp3|wma|wav] SURA`: the path of the
// audio file the viewer plays for the sura, or nothing and exit code 1.
// `lumora media page-times --data DIR --way W --sura S --duration MS`: the start
// time in milliseconds of each page of the sura in a recording of that length,
// one per line, page 1 first.

#include "PageOptions.h"

#include "audio/MediaFiles.h"
#include "audio/PageTimes.h"

#include <cstdio>

namespace lumora::cli {

namespace {

int formatIndex(const QString &name)
{
    for (int format = 0; format < MediaFormatCount; ++format)
        if (MediaExtension(format) == name)
            return format;
    throw UsageError{QStringLiteral("--format must be mp3, wma or wav, not \"%1\"").arg(name)};
}

int mediaFile(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints the path of the audio file the viewer plays for a sura, or nothing (exit code 1) when the\n"
        "folder has none: the first file of the format, by number, whose name carries the sura's number."));
    parser.addPositionalArgument(QStringLiteral("sura"), QStringLiteral("Sura 1..114."));
    parser.addOption({QStringLiteral("folder"), QStringLiteral("Folder of the audio files."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("format"), QStringLiteral("Audio format: mp3 (default), wma or wav."),
                      QStringLiteral("EXT"), QStringLiteral("mp3")});
    if (const auto code = parseArguments(parser, arguments))
        return *code;
    if (!parser.isSet(QStringLiteral("folder")))
        throw UsageError{QStringLiteral("media file: give --folder DIR")};
    const QStringList positional = parser.positionalArguments();
    bool ok = false;
    const int sura = positional.size() == 1 ? positional.front().toInt(&ok) : 0;
    if (!ok || sura < 1 || sura > SuraCount)
        throw UsageError{QStringLiteral("media file needs one sura number from 1 to 114")};

    TMediaFileList list;
    list.Build(parser.value(QStringLiteral("folder")), formatIndex(parser.value(QStringLiteral("format"))));
    const QString file = list.FileOfSura(sura);
    if (file.isEmpty())
        return 1;
    printLine(file);
    return 0;
}

int pageTimes(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints the start time in milliseconds of each page of a sura in a recording of the given\n"
        "duration, page 1 first, shared out by the text on each page; nothing when the sura has no text."));
    addPageSessionOptions(parser, false);
    parser.addOption({QStringLiteral("duration"), QStringLiteral("Duration of the recording in milliseconds."),
                      QStringLiteral("MS")});
    if (const auto code = parseArguments(parser, arguments))
        return *code;
    const int duration = requiredInt(parser, QStringLiteral("duration"), 0, 2147483647);
    const auto session = openPageSession(parser, 1, false);
    for (const int32_t start : PageStartTimes(PageWeights(*session->View.Sura.Book), duration))
        printLine(QString::number(start));
    return 0;
}

QString mediaUsage()
{
    return QStringLiteral(
        "Usage: lumora media KIND [options]\n\nKinds:\n"
        "  file        the audio file the viewer plays for a sura\n"
        "  page-times  the start time of each page of a sura in a recording\n"
        "\nRun \"lumora media KIND --help\" for the options of a kind.\n");
}

int media(const QStringList &arguments)
{
    if (arguments.size() < 2)
        throw UsageError{QStringLiteral("media: missing KIND (file or page-times)")};
    const QString kind = arguments.at(1);
    if (kind == QLatin1String("--help") || kind == QLatin1String("-h")) {
        std::fputs(mediaUsage().toUtf8().constData(), stdout);
        return 0;
    }
    QStringList rest = arguments.mid(2);
    rest.prepend(arguments.at(0) + QLatin1Char(' ') + kind);
    if (kind == QLatin1String("file"))
        return mediaFile(rest);
    if (kind == QLatin1String("page-times"))
        return pageTimes(rest);
    throw UsageError{QStringLiteral("media: unknown kind \"%1\" (file or page-times)").arg(kind)};
}

} // namespace

LUMORA_COMMAND("media", "find a sura's audio file; page start times in a recording", media, true);

} // namespace lumora::cli
