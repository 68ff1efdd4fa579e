#include "render/PageSession.h"

#include "app/StartupCheck.h"
#include "app/Themes.h"
#include "document/DataFolder.h"
#include "document/FontRegistry.h"
#include "document/FontTable.h"
#include "foundation/Error.h"

#include <QFileInfo>

namespace lumora {

TPageSession::TPageSession()
{
    View.Archive = &m_archive;
}

void TPageSession::SetDataFolder(const QString &dataFolder)
{
    View.DataFolder = dataFolder;
}

bool TPageSession::WayInstalled(int way) const
{
    return QFileInfo(WayArchiveName(way, DataFolder())).isFile();
}

void TPageSession::OpenWay(int way)
{
    const QString name = WayArchiveName(way, DataFolder());
    if (name != m_openArchiveName) {
        // Opened on its own first, so that a way that cannot be opened leaves
        // the open one as it was; once open, it takes the open one's place.
        TArchive opened(m_archive.password());
        opened.setFileName(name);
        m_archive = std::move(opened);
        m_openArchiveName = name;
        m_openWay = way;
    }
    if (!m_layoutLoaded)
        loadLayout();
}

const TPrintedPages &TPageSession::PrintedPages()
{
    if (m_openWay == 0)
        throw Error(QStringLiteral("No way archive is open to find the printed pages in"));
    if (const auto known = m_printedPages.find(m_openWay); known != m_printedPages.end())
        return known->second;
    return m_printedPages.emplace(m_openWay, ReadPrintedPages(m_archive, m_openWay)).first->second;
}

void TPageSession::loadLayout()
{
    // The current sura lives in the record; a record read late keeps it.
    const uint8_t sura = Layouts.Layout.SuraNumber;
    Layouts.LoadLayout(m_archive);
    if (sura != 0)
        Layouts.Layout.SuraNumber = sura;
    m_layoutLoaded = true;
    ApplyViewOptions();
}

void TPageSession::ApplyViewOptions()
{
    ApplyThemeColours(Layouts.Layout, Layouts.DefaultLayout, Theme);
    ApplySettingsBits(Layouts.Layout, SettingsBits);
}

int StartPageSession(TPageSession &session, const TSessionStart &start)
{
    RegisterFontFolder(start.FontsFolder);
    InstallFontSubstitutions();
    if (start.FontMissing)
        for (const QString &family : RequiredFonts())
            if (!FontInstalled(family))
                start.FontMissing(family);
    const int flags = RunStartupCheck(start.DataFolder, [](const QString &family) { return FontInstalled(family); });

    session.SetDataFolder(start.DataFolder);
    session.SetPassword(start.Password);
    session.Theme = start.Theme;
    session.SettingsBits = start.SettingsBits;
    // Also before any record is read: the options then live in the empty one.
    session.ApplyViewOptions();
    session.View.ReportMessage = start.Report;
    session.View.SetScreen(start.ScreenPixels, start.DevicePixelRatio, start.ScreenDpiX);

    if (start.NeedsDefaultArchive && (flags & MissingDefaultArchive))
        return flags;
    try {
        session.OpenWay(start.Way);
    } catch (const Error &error) {
        if (start.FallbackWay == 0 || start.FallbackWay == start.Way)
            throw;
        if (start.Report)
            start.Report(error.message());
        session.OpenWay(start.FallbackWay);
    }
    return flags;
}

} // namespace lumora
