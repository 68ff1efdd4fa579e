// lumora hijri [--date YYYY-MM-DD] [--lang 0|1|2]: the Hijri date of a day (today
// by default) as the start screen shows it, in English (0), French (1) or Arabic (2).

#include "CommandLine.h"
#include "foundation/CodePage.h"
#include "foundation/HijriDate.h"

#include <QDate>

namespace lumora::cli {
namespace {

int runHijri(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the Hijri date of a day as the start screen shows it."));
    parser.addOption({QStringLiteral("date"), QStringLiteral("The day (default: today)."), QStringLiteral("YYYY-MM-DD")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("0 English, 1 French, 2 Arabic (default 0)."),
                      QStringLiteral("language"), QStringLiteral("0")});
    if (const auto code = parseArguments(parser, arguments))
        return *code;

    const int language = intOption(parser, QStringLiteral("lang"), 0, 2);
    QDate day = QDate::currentDate();
    if (parser.isSet(QStringLiteral("date"))) {
        const QString text = parser.value(QStringLiteral("date"));
        day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid())
            throw UsageError{QStringLiteral("--date must be a day written YYYY-MM-DD, not \"%1\"").arg(text)};
    }
    printLine(AnsiToWide(FormatHijriDate(language, day, day)));
    return 0;
}

} // namespace

LUMORA_COMMAND("hijri", "Print the Hijri date of a day in one of the three languages", runHijri);

} // namespace lumora::cli
