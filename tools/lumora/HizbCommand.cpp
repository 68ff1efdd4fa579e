// `lumora hizb N [--reading R]`: where "go to hizb" lands for hizb N in a book of
// reading R (default 5): the hizb's first verse, printed as "SURA VERSE".

#include "CommandLine.h"
#include "catalogue/HizbTable.h"
#include "catalogue/ReadingSelection.h"

namespace lumora::cli {
namespace {

int runHizb(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the sura and verse that \"go to hizb\" lands on: the hizb's first verse."));
    // HizbCount is the upper bound given in the help, and it is checked again below.
    parser.addPositionalArgument(QStringLiteral("hizb"), QStringLiteral("Hizb number, 1 to %1.").arg(HizbCount));
    // A default value is given, so intOption always has a reading to check against
    // 1..ReadingCount.
    parser.addOption({QStringLiteral("reading"),
                      QStringLiteral("Reading of the book, 1 to %1 (default %2).").arg(ReadingCount).arg(DefaultReading),
                      QStringLiteral("R"), QString::number(DefaultReading)});
    if (const auto code = parseArguments(parser, arguments))
        return *code;

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        throw UsageError{QStringLiteral("hizb needs exactly one hizb number")};
    bool ok = false;
    const int hizb = positional.front().toInt(&ok);
    // Text that is not a number fails toInt. With the bounds, 0 and HizbCount + 1 are refused as
    // well.
    if (!ok || hizb < 1 || hizb > HizbCount)
        throw UsageError{QStringLiteral("hizb must be an integer from 1 to %1, not \"%2\"")
                             .arg(HizbCount).arg(positional.front())};
    const int reading = intOption(parser, QStringLiteral("reading"), 1, ReadingCount);

    // HizbTarget gives the hizb's first verse for the reading. It is printed as the sura, a space
    // and the verse.
    const HizbPosition target = HizbTarget(hizb, reading);
    printLine(QStringLiteral("%1 %2").arg(target.sura).arg(target.verse));
    return 0;
}

} // namespace

LUMORA_COMMAND("hizb", "Print the sura and verse that \"go to hizb\" lands on", runHizb);

} // namespace lumora::cli
