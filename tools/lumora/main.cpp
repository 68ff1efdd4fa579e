// The `lumora` command-line tool: thin commands over the same library calls the
// viewer uses. Usage: lumora COMMAND [options]; lumora --help lists the commands.

#include "CommandLine.h"
#include "foundation/Error.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace lumora::cli;

// Runs one subcommand picked by its first argument from the registry that commands() returns. It
// builds a plain Qt application, or a GUI one when the command needs it. It then passes the
// remaining arguments on, and runCommand turns exceptions into exit codes. The exit code is 0 for
// help, 2 for usage mistakes and 1 for other failures.
static void printUsage()
{
    std::vector<CommandInfo> sorted = commands();
    // Sorting its own vector makes the listing alphabetical whatever order commands() gives.
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
    QString text = QStringLiteral("Usage: lumora COMMAND [options]\n\nCommands:\n");
    // A field width of -12 pads the name on the right to twelve characters, so "info" gets eight
    // spaces before its summary.
    for (const CommandInfo &command : sorted)
        text += QStringLiteral("  %1%2\n").arg(command.name, -12).arg(command.summary);
    text += QStringLiteral("\nRun \"lumora COMMAND --help\" for the options of a command.\n");
    std::fputs(text.toUtf8().constData(), stdout);
}

static int runCommand(const CommandInfo &command, const QStringList &arguments)
{
    try {
        return command.run(arguments);
    } catch (const UsageError &error) {
        printError(error.message);
        return 2;
    } catch (const lumora::Error &error) {
        printError(error.message());
        return 1;
    } catch (const std::exception &error) {
        printError(QString::fromUtf8(error.what()));
        return 1;
    }
}

int main(int argc, char *argv[])
{
    if (argc < 2) {
        printUsage();
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        printUsage();
        return 0;
    }
    const auto &list = commands();
    const auto command = std::find_if(list.begin(), list.end(), [&](const auto &c) { return c.name == name; });
    if (command == list.end()) {
        printError(QStringLiteral("unknown command \"%1\"; run \"lumora --help\" for the list").arg(name));
        return 2;
    }

    std::unique_ptr<QCoreApplication> application;
    if (command->needsGui) {
        // The platform must be set before QGuiApplication is built, and offscreen is used only if
        // the user chose none, so GUI commands run without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }

    QStringList arguments;
    // This entry stands where argv[0] would, so each command receives a full-looking command line.
    arguments << QStringLiteral("lumora ") + name;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const int code = runCommand(*command, arguments);
    // Work left on the thread pool ends before the application does.
    QThreadPool::globalInstance()->waitForDone();
    return code;
}
