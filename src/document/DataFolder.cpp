#include "document/DataFolder.h"

#include "document/Archive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumora {

QString ProgramFolder()
{
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString LocateProgramFolder(const QString &name, const QString &programFolder, const QStringList &dataDirectories)
{
    const QString beside = programFolder + name + QLatin1Char('/');
    QStringList candidates{beside, programFolder + QStringLiteral("../share/lumora-viewer/") + name + QLatin1Char('/')};
    for (const QString &directory : dataDirectories)
        candidates << directory + QStringLiteral("/lumora-viewer/") + name + QLatin1Char('/');
    for (const QString &candidate : candidates) {
        // Cleaned first: "bin/../share" is looked up without "bin" itself.
        const QString folder = QDir::cleanPath(candidate);
        if (QFileInfo(folder).isDir())
            return folder + QLatin1Char('/');
    }
    return beside;
}

QStringList XdgDataDirectories()
{
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
}

QString DataFolderOf(const QString &programFolder)
{
    return LocateProgramFolder(QStringLiteral("DataLM"), programFolder, XdgDataDirectories());
}

QString DataFolder()
{
    return DataFolderOf(ProgramFolder());
}

QString ProgramFontsFolder()
{
    return LocateProgramFolder(QStringLiteral("fonts"), ProgramFolder(), XdgDataDirectories());
}

QString WayArchiveName(int way, const QString &dataFolder)
{
    return dataFolder + QStringLiteral("LumoraL_%1.vlm").arg(way);
}

QString WayArchiveName(int way)
{
    return WayArchiveName(way, DataFolder());
}

bool OpenWayArchive(TArchive &archive, QString &openArchiveName, int way, const QString &dataFolder)
{
    const QString name = WayArchiveName(way, dataFolder);
    if (name == openArchiveName)
        return false;
    archive.setFileName(QString());
    openArchiveName = name;
    try {
        archive.setFileName(name);
    } catch (...) {
        // Nothing is open now; keep the name in step with that.
        openArchiveName.clear();
        throw;
    }
    return true;
}

} // namespace lumora
