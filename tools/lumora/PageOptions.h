#pragma once
// What the page commands of the tool (render, export, hit) share: their
// common options, and a page session started as the viewer starts its own
// (render/PageSession.h), with the sura opened on the requested page.
//
// Header-only: every command file of the tool is its own translation unit.

#include "CommandLine.h"

#include "app/DisplayOptions.h"
#include "app/Settings.h"
#include "app/Themes.h"
#include "document/DataFolder.h"
#include "foundation/Error.h"
#include "render/PageSession.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

#include <memory>

namespace lumora::cli {

inline void addPageSessionOptions(QCommandLineParser &parser, bool withScreen)
{
    parser.addOption({QStringLiteral("data"), QStringLiteral("Data folder holding the way archives (default: the installed DataLM/, beside the program first)."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("way"), QStringLiteral("Way 1..46 whose archive is read."), QStringLiteral("W")});
    parser.addOption({QStringLiteral("sura"), QStringLiteral("Sura 1..114."), QStringLiteral("S")});
    parser.addOption({QStringLiteral("fonts"), QStringLiteral("Folder of the program's font files (default: the installed fonts/, beside the program first)."),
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

// Runs the start-up sequence the viewer runs, with the tool's options for
// data, fonts, password, way, theme, display options and screen, then opens
// the sura on page `page` (from 1, checked against the sura's pages).
inline std::unique_ptr<TPageSession> openPageSession(const QCommandLineParser &parser, int page, bool withScreen)
{
    auto session = std::make_unique<TPageSession>();
    TSessionStart start;
    start.Way = requiredInt(parser, QStringLiteral("way"), 1, 46);
    const int sura = requiredInt(parser, QStringLiteral("sura"), 1, 114);
    if (withScreen) {
        start.ScreenPixels = screenOption(parser);
        start.Theme = intOr(parser, QStringLiteral("theme"), 0, ThemeCount - 1, 0);
        start.SettingsBits = uint32_t(intOr(parser, QStringLiteral("settings"), 0, 63, int(DefaultSettingsBits)));
    }
    start.FontsFolder = folderOption(parser, QStringLiteral("fonts"), ProgramFontsFolder());
    start.DataFolder = folderOption(parser, QStringLiteral("data"), DataFolder());
    start.Password = parser.isSet(QStringLiteral("password")) ? parser.value(QStringLiteral("password")) : ArchivePassword();
    start.FontMissing = [](const QString &family) {
        printError(QStringLiteral("warning: the font \"%1\" is not installed; its texts are drawn in another font (see --fonts)")
                       .arg(family));
    };
    start.Report = [](const QString &message) { printError(message); };
    StartPageSession(*session, start);

    TPageView &view = session->View;
    view.OpenSura(sura, start.Way, page - 1);
    const int count = view.Sura.Book->Count();
    if (page > count)
        throw Error(QStringLiteral("sura %1 has %2 page%3, not %4").arg(sura).arg(count).arg(count == 1 ? "" : "s").arg(page));
    return session;
}

} // namespace lumora::cli
