#pragma once
// What the page commands of the tool (render, export, hit) share: their
// common options and the setting up of a page view as the viewer has it at
// start-up: the program's fonts registered, the way archive of the data folder
// opened, its layout record loaded, the theme colours and the display options
// applied, the screen set, and the sura opened on the requested page.
//
// Header-only: every command file of the tool is its own translation unit.

#include "CommandLine.h"

#include "app/DisplayOptions.h"
#include "render/PageView.h"
#include "app/Settings.h"
#include "app/Themes.h"
#include "foundation/Error.h"
#include "document/Archive.h"
#include "document/DataFolder.h"
#include "document/FontRegistry.h"
#include "document/FontTable.h"
#include "document/LayoutFile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

#include <memory>

namespace lumora::cli {

struct PageSession {
    TArchive Archive;
    QString OpenArchiveName;
    LayoutState Layouts;
    TPageView View{Layouts};
    int Sura = 0;
    int Way = 0;
};

inline void addPageSessionOptions(QCommandLineParser &parser, bool withScreen)
{
    parser.addOption({QStringLiteral("data"), QStringLiteral("Data folder holding the way archives (default: DataLM/ beside the program)."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("way"), QStringLiteral("Way 1..46 whose archive is read."), QStringLiteral("W")});
    parser.addOption({QStringLiteral("sura"), QStringLiteral("Sura 1..114."), QStringLiteral("S")});
    parser.addOption({QStringLiteral("fonts"), QStringLiteral("Folder of the program's font files (default: fonts/ beside the program)."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("password"), QStringLiteral("Password of the archive items (default: the archive password setting)."),
                      QStringLiteral("P")});
    if (withScreen) {
        parser.addOption({QStringLiteral("screen"), QStringLiteral("Screen size in pixels (default 1920x1080)."), QStringLiteral("WxH")});
        parser.addOption({QStringLiteral("theme"), QStringLiteral("Colour theme 0..6 (default 0, Standard)."), QStringLiteral("T")});
        parser.addOption({QStringLiteral("settings"), QStringLiteral("Display option bits 0..63 as the viewer stores them (default 15)."),
                          QStringLiteral("BITS")});
    }
}

inline int requiredInt(const QCommandLineParser &parser, const QString &name, int low, int high)
{
    if (!parser.isSet(name))
        throw UsageError{QStringLiteral("give --%1").arg(name)};
    return intOption(parser, name, low, high);
}

inline int intOr(const QCommandLineParser &parser, const QString &name, int low, int high, int fallback)
{
    return parser.isSet(name) ? intOption(parser, name, low, high) : fallback;
}

inline QSize screenOption(const QCommandLineParser &parser)
{
    if (!parser.isSet(QStringLiteral("screen")))
        return QSize(1920, 1080);
    const QString text = parser.value(QStringLiteral("screen"));
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$")).match(text);
    const QSize size = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxScreenSide || size.height() > MaxScreenSide)
        throw UsageError{QStringLiteral("--screen must be WIDTHxHEIGHT, each from 1 to %1, not \"%2\"").arg(MaxScreenSide).arg(text)};
    return size;
}

inline QString folderOption(const QCommandLineParser &parser, const QString &name, const QString &fallback)
{
    QString folder = parser.isSet(name) ? parser.value(name) : fallback;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Sets the view up and opens the sura on page `page` (from 1, checked against
// the sura's pages).
inline std::unique_ptr<PageSession> openPageSession(const QCommandLineParser &parser, int page, bool withScreen)
{
    auto session = std::make_unique<PageSession>();
    session->Way = requiredInt(parser, QStringLiteral("way"), 1, 46);
    session->Sura = requiredInt(parser, QStringLiteral("sura"), 1, 114);
    const QSize screen = withScreen ? screenOption(parser) : QSize(1920, 1080);
    const int theme = withScreen ? intOr(parser, QStringLiteral("theme"), 0, ThemeCount - 1, 0) : 0;
    const int bits = withScreen ? intOr(parser, QStringLiteral("settings"), 0, 63, int(DefaultSettingsBits))
                                : int(DefaultSettingsBits);

    RegisterFontFolder(folderOption(parser, QStringLiteral("fonts"), ProgramFolder() + QStringLiteral("fonts/")));
    InstallFontSubstitutions();
    for (const QString &family : RequiredFonts())
        if (!FontInstalled(family))
            printError(QStringLiteral("warning: the font \"%1\" is not installed; its texts are drawn in another font (see --fonts)")
                           .arg(family));

    const QString dataFolder = folderOption(parser, QStringLiteral("data"), DataFolder());
    session->Archive.setPassword(parser.isSet(QStringLiteral("password")) ? parser.value(QStringLiteral("password"))
                                                                          : ArchivePassword());
    OpenWayArchive(session->Archive, session->OpenArchiveName, session->Way, dataFolder);
    session->Layouts.LoadLayout(session->Archive);
    TLayoutParams &layout = session->Layouts.Layout;
    ApplyThemeColours(layout, session->Layouts.DefaultLayout, theme);
    ApplySettingsBits(layout, uint32_t(bits));

    TPageView &view = session->View;
    view.Archive = &session->Archive;
    view.DataFolder = dataFolder;
    view.ReportMessage = [](const QString &message) { printError(message); };
    view.SetScreen(screen);
    view.OpenSura(session->Sura, session->Way, page - 1);
    const int count = view.Sura.Book->Count();
    if (page > count)
        throw Error(QStringLiteral("sura %1 has %2 page%3, not %4").arg(session->Sura).arg(count).arg(count == 1 ? "" : "s").arg(page));
    return session;
}

} // namespace lumora::cli
