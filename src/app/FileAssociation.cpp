#include "app/FileAssociation.h"

#include "document/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace lumora {

namespace {

const QString DesktopFileName = QStringLiteral("lumora-viewer.desktop");
const QString MimePackageName = QStringLiteral("lumora-vlm.xml");

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString desktopEntry(const TFileAssociation &a)
{
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=Lumora Viewer\n"
                                   "Comment=%1\n"
                                   "Exec=%2\n"
                                   "MimeType=%3;\n"
                                   "Terminal=false\n"
                                   "Categories=Education;Viewer;\n")
                        .arg(a.Description, DesktopExecLine(a.ProgramPath), a.MimeType);
    if (!a.IconFile.isEmpty() && QFileInfo(a.IconFile).isFile())
        entry += QStringLiteral("Icon=%1\n").arg(QString(a.IconFile).replace(QLatin1Char('\\'), QStringLiteral("\\\\")));
    entry += QStringLiteral("X-Lumora-Program-Id=%1\n").arg(a.ProgramId);
    return entry;
}

QString mimePackage(const TFileAssociation &a)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <glob pattern=\"*%3\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(xmlEscaped(a.MimeType), xmlEscaped(a.Description), xmlEscaped(a.Extension));
}

// Writes content to path unless it holds it already. Empty on success.
QString writeIfChanged(const QString &path, const QByteArray &content)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return QString();
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("%1: cannot create the folder").arg(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return QStringLiteral("%1: cannot write (%2)").arg(path, file.errorString());
    return QString();
}

void startTool(const QString &tool, const QString &folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (!program.isEmpty())
        QProcess::startDetached(program, {folder});
}

} // namespace

TFileAssociation ViewerFileAssociation()
{
    return {QStringLiteral("Lumora.Viewer"), QStringLiteral(".vlm"), QStringLiteral("LMViewer Data File"),
            QStringLiteral("application/x-lumora-viewer-data"), QCoreApplication::applicationFilePath(),
            DataFolder() + QStringLiteral("qvdata.ic")};
}

QString DesktopExecLine(const QString &programPath)
{
    QString quoted;
    for (const QChar c : programPath) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // The entry's own string syntax: a backslash is written doubled; a field code
    // character is written "%%".
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted + QStringLiteral(" %f");
}

TAssociationResult RegisterFileAssociation(const TFileAssociation &association, QString dataHome, bool refreshDatabases)
{
    TAssociationResult result;
    if (dataHome.isEmpty())
        dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty()) {
        result.Problem = QStringLiteral("no data folder for the user");
        return result;
    }
    if (association.ProgramPath.contains(QLatin1Char('\n')) || association.ProgramPath.contains(QLatin1Char('\r'))) {
        result.Problem = QStringLiteral("the program path holds a line break");
        return result;
    }
    const QString applications = dataHome + QStringLiteral("/applications");
    const QString mime = dataHome + QStringLiteral("/mime");
    result.DesktopFile = applications + QLatin1Char('/') + DesktopFileName;
    result.MimePackageFile = mime + QStringLiteral("/packages/") + MimePackageName;
    result.MimeTypeWasNew = !QFileInfo::exists(result.MimePackageFile);

    result.Problem = writeIfChanged(result.MimePackageFile, mimePackage(association).toUtf8());
    if (result.Problem.isEmpty())
        result.Problem = writeIfChanged(result.DesktopFile, desktopEntry(association).toUtf8());
    result.Written = result.Problem.isEmpty();

    if (result.Written && result.MimeTypeWasNew && refreshDatabases) {
        startTool(QStringLiteral("update-mime-database"), mime);
        startTool(QStringLiteral("update-desktop-database"), applications);
    }
    return result;
}

QStringList SystemDataDirectories()
{
    QStringList directories = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    directories.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return directories;
}

bool AssociationInstalled(const QStringList &dataDirectories)
{
    for (const QString &directory : dataDirectories) {
        if (QFileInfo(directory + QStringLiteral("/applications/") + DesktopFileName).isFile()
            && QFileInfo(directory + QStringLiteral("/mime/packages/") + MimePackageName).isFile())
            return true;
    }
    return false;
}

} // namespace lumora
