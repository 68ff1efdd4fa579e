#pragma once
// TPageSession: what the viewer and the command-line tool hold to show the
// pages of a way: the open way archive, the layout records, the theme and
// display options in force, and the page view. StartPageSession is the one
// start-up sequence both of them run.
//
// Ownership: the session owns all of it; the view refers to the session's
// archive and layouts, so a session is neither copied nor moved.
//
// The layout record is read from the first archive that opens, then kept for
// the whole run: a start whose archive could not be opened still gets its
// layout, with the theme and options applied, from the next way that opens.
//
// Errors: OpenWay and StartPageSession throw lumora::Error naming the archive
// when it is missing or unreadable and when its layout item is; OpenWay then
// leaves the archive open before as it was.

#include "render/PageView.h"

#include "app/DisplayOptions.h"
#include "catalogue/ReadingSelection.h"
#include "document/Archive.h"
#include "document/CanvasFont.h"
#include "document/LayoutFile.h"
#include "document/PrintedPages.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>

namespace lumora {

class TPageSession {
public:
    TPageSession();
    TPageSession(const TPageSession &) = delete;
    TPageSession &operator=(const TPageSession &) = delete;

    LayoutState Layouts;
    TPageView View{Layouts};

    // Applied to the layout record when it is read; the owner keeps them in
    // step with what it changes later.
    int Theme = 0;
    uint32_t SettingsBits = DefaultSettingsBits;

    // Writes Theme's colours and SettingsBits' options into the layout record.
    void ApplyViewOptions();

    // Where the way archives are (with a trailing "/") and their password.
    void SetDataFolder(const QString &dataFolder);
    const QString &DataFolder() const { return View.DataFolder; }
    void SetPassword(const QString &password) { m_archive.setPassword(password); }

    // The open way's archive; no archive is named while none is open.
    const TArchive &Archive() const { return m_archive; }

    // The way whose archive is open, 0 while none is.
    int OpenWay() const { return m_openWay; }
    bool LayoutLoaded() const { return m_layoutLoaded; }
    // Whether the data folder holds the archive of the way.
    bool WayInstalled(int way) const;

    // Makes the archive of the way the open one (nothing happens when it is
    // already) and reads the layout record from it if none was read yet. On
    // failure the archive that was open stays open.
    void OpenWay(int way);

    // Where the printed pages of the open way are: read from its archive at
    // the first request for that way, then kept. Throws what ReadPrintedPages
    // throws, and lumora::Error while no way is open.
    const TPrintedPages &PrintedPages();

private:
    void loadLayout();

    TArchive m_archive;
    QString m_openArchiveName; // full name of the open archive; empty while none is

    int m_openWay = 0;
    bool m_layoutLoaded = false;
    std::map<int, TPrintedPages> m_printedPages; // by way
};

// What a start needs; the defaults are those of the command-line tool.
struct TSessionStart {
    QString DataFolder;  // with its trailing "/"
    QString FontsFolder; // the program's font files
    QString Password;    // of the archive items
    int Way = DefaultWay;
    // Tried when Way's archive cannot be opened: that error then goes to
    // Report and the start goes on. 0: the error is thrown.
    int FallbackWay = 0;
    // When set, no archive is opened while the default way's archive is
    // missing (the viewer's start-up check refuses every opening then).
    bool NeedsDefaultArchive = false;
    int Theme = 0;
    uint32_t SettingsBits = DefaultSettingsBits;
    QSize ScreenPixels{1920, 1080}; // device pixels
    qreal DevicePixelRatio = 1.0;
    int ScreenDpiX = CanvasDpi;
    // Told each of the program's fonts that is not installed; may be empty.
    std::function<void(const QString &family)> FontMissing;
    // Problems that do not stop the start, and the view's messages; may be empty.
    std::function<void(const QString &message)> Report;
};

// The start-up sequence: registers the program's fonts and their
// substitutions, runs the start-up check (StartupCheck.h) and returns its
// flags, sets the screen, and opens the way's archive with its layout record,
// theme and display options. Throws what OpenWay throws (for Way, or for
// FallbackWay when it is tried), and lumora::Error for a screen out of range.
int StartPageSession(TPageSession &session, const TSessionStart &start);

} // namespace lumora
