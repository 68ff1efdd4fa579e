// `lumora compose --sources DIR --out DIR [--fonts DIR] [--password P]
// [--suras LIST] [--ways LIST]`: builds the data folder DIR/DataLM/ from the
// bundled Mushaf sources.

#include "CommandLine.h"

#include "app/Settings.h"
#include "document/DataFolder.h"
#include "compose/DataComposer.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace lumora::cli {

namespace {

// "1,108,112-114" -> 1 108 112 113 114, each within [low, high].
std::vector<int> numberList(const QString &text, const QString &option, int low, int high)
{
    // Numbers go in the order they first appear, and a number already present is skipped, so
    // "3,1-3" gives 3 1 2.
    std::vector<int> numbers;
    // Each comma-separated part must be one number of one to three digits, or two such numbers
    // joined by a dash. Spaces around a part are trimmed, but spaces inside it, as in "1 - 3",
    // make it fail.
    const QRegularExpression item(QStringLiteral("^(\\d{1,3})(?:-(\\d{1,3}))?$"));
    for (const QString &part : text.split(u',')) {
        const QRegularExpressionMatch match = item.match(part.trimmed());
        const int first = match.hasMatch() ? match.captured(1).toInt() : -1;
        // Without a second number the range is the single number, so "108" gives first = last =
        // 108.
        const int last = match.hasMatch() && match.hasCaptured(2) ? match.captured(2).toInt() : first;
        // With low 1 and high 114, "0" fails on first < low, "115" fails on last > high and
        // "114-112" fails on last < first. An empty part, from "1,,2" or from an empty option,
        // fails the pattern, so the list returned is never empty.
        if (!match.hasMatch() || first < low || last > high || last < first)
            throw UsageError{QStringLiteral("--%1: \"%2\" is not a number or range within %3..%4").arg(option, part).arg(low).arg(high)};
        for (int n = first; n <= last; ++n)
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                numbers.push_back(n);
    }
    return numbers;
}

// Reads the options into TComposeOptions, runs the composer while it prints each step, then prints
// a summary for each way and any notes.
int compose(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds the data folder DIR/DataLM/ from the bundled Mushaf sources: one archive per way\n"
        "of the sample data (LumoraL_26.vlm from hafs.csv, LumoraL_3.vlm from warsh.csv,\n"
        "LumoraL_1.vlm from qaloon.csv, LumoraL_5.vlm from bazzi.csv, LumoraL_7.vlm from qumbul.csv,\n"
        "LumoraL_9.vlm from doori.csv, LumoraL_11.vlm from soosi.csv, LumoraL_23.vlm from\n"
        "shouba.csv), the icon file and the sources' attribution. The sources are checked first;\n"
        "nothing is written when they have a problem."));
    parser.addOption({QStringLiteral("sources"), QStringLiteral("Folder of the Mushaf sources (data/sources)."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("Folder in which DataLM/ is made."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("fonts"), QStringLiteral("Folder of the program's font files (default: the installed fonts/, beside the program first)."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("password"), QStringLiteral("Password of the archive items (default: the archive password setting)."),
                      QStringLiteral("P")});
    parser.addOption({QStringLiteral("suras"), QStringLiteral("Only these suras, e.g. 1,108,112-114 (default: all)."), QStringLiteral("LIST")});
    parser.addOption({QStringLiteral("ways"), QStringLiteral("Only these ways, e.g. 26 (default: all of the sample data)."), QStringLiteral("LIST")});
    // When parseArguments gives a code, the command ends with that code.
    if (const auto code = parseArguments(parser, arguments))
        return *code;
    // Both folders are required, and nothing else is checked or composed until they are given.
    if (!parser.isSet(QStringLiteral("sources")) || !parser.isSet(QStringLiteral("out")))
        throw UsageError{QStringLiteral("compose: give --sources DIR and --out DIR")};

    TComposeOptions options;
    options.SourcesFolder = parser.value(QStringLiteral("sources"));
    options.OutputFolder = parser.value(QStringLiteral("out"));
    options.FontsFolder = parser.isSet(QStringLiteral("fonts")) ? parser.value(QStringLiteral("fonts"))
                                                                : ProgramFontsFolder();
    options.Password = parser.isSet(QStringLiteral("password")) ? parser.value(QStringLiteral("password")) : ArchivePassword();
    // A bad item throws UsageError before any composing starts. Suras must be in 1..114 and ways
    // in 1..46.
    if (parser.isSet(QStringLiteral("suras")))
        options.Suras = numberList(parser.value(QStringLiteral("suras")), QStringLiteral("suras"), 1, 114);
    if (parser.isSet(QStringLiteral("ways")))
        options.Ways = numberList(parser.value(QStringLiteral("ways")), QStringLiteral("ways"), 1, 46);

    // The time measured covers the composing and the report that follows it.
    QElapsedTimer timer;
    timer.start();
    // The callback prints each step as the composer reports it, so the progress lines come before
    // the summaries.
    const TComposeReport report = ComposeDataFolder(options, [](const QString &step) { printLine(step); });
    for (const TWayReport &way : report.Ways) {
        const TComposeStats &stats = way.Stats;
        // One line per way, in the order of report.Ways, followed by its indented detail lines.
        printLine(QStringLiteral("way %1: %2 suras, %3 pages, %4 lines, %5 words (%6 forms); %7 lines condensed to fit "
                                 "the block (the narrowest to %8%), %9 lines left short, %10 wider than the block")
                      .arg(way.Way).arg(way.Suras).arg(stats.Pages).arg(stats.Lines).arg(stats.Words).arg(way.WordForms)
                      .arg(stats.CondensedLines).arg(stats.NarrowestStretch).arg(stats.ShortLines).arg(stats.OverflowLines));
        printLine(QStringLiteral("  justification: %1").arg(DescribeJustification(stats.Justification)));
        // The list of places is added in parentheses only when MarksOffPlaces has entries.
        // Otherwise the line ends with the count.
        printLine(QStringLiteral("  marks on elongated words: %1, off their letter: %2%3")
                      .arg(stats.ElongatedWordMarks).arg(stats.MarksOffTheirLetter)
                      .arg(stats.MarksOffPlaces.empty() ? QString()
                                                        : QStringLiteral(" (%1)").arg(QStringList(stats.MarksOffPlaces.begin(), stats.MarksOffPlaces.end()).join(QStringLiteral(", ")))));
        printLine(QStringLiteral("  %1 recitation words (written differently by another transmission), %2 names of God")
                      .arg(way.RecitationWords).arg(way.NamesOfGod));
        // Places of lines wider than the block and of short lines are each printed only when there
        // are any.
        if (!stats.OverflowPlaces.empty())
            printLine(QStringLiteral("  wider: %1").arg(QStringList(stats.OverflowPlaces.begin(), stats.OverflowPlaces.end()).join(QStringLiteral(", "))));
        if (!stats.ShortPlaces.empty())
            printLine(QStringLiteral("  short: %1").arg(QStringList(stats.ShortPlaces.begin(), stats.ShortPlaces.end()).join(QStringLiteral(", "))));
    }
    // Notes go to the error stream, but the command still returns 0.
    for (const QString &note : report.Notes)
        printError(note);
    // Milliseconds are divided by 1000 and shown with one decimal, so 12345 ms prints as "12.3 s".
    printLine(QStringLiteral("%1 composed in %2 s").arg(report.DataFolder).arg(timer.elapsed() / 1000.0, 0, 'f', 1));
    return 0;
}

} // namespace

LUMORA_COMMAND("compose", "build the data folder DataLM/ from the bundled Mushaf sources", compose, true);

} // namespace lumora::cli
