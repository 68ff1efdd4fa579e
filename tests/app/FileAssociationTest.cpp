// Registration of ".vlm" with the desktop under the user's data folder.

#include "app/FileAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TFileAssociation association(const QString &program)
{
    return {QStringLiteral("Lumora.Viewer"), QStringLiteral(".vlm"), QStringLiteral("LMViewer Data File"),
            QStringLiteral("application/x-lumora-viewer-data"), program, QString()};
}

TEST(FileAssociation, ExecLineQuotesTheProgramByTheDesktopEntryRules)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/opt/lumora/bin/lumora-viewer", R"("/opt/lumora/bin/lumora-viewer" %f)"},
        {"/home/a b/viewer", R"("/home/a b/viewer" %f)"},
        {"/x/$HOME/v", R"("/x/\\$HOME/v" %f)"},
        {"/x/`id`/v", R"("/x/\\`id\\`/v" %f)"},
        {"/x/\"q\"/v", R"("/x/\\"q\\"/v" %f)"},
        {"/x/a\\b/v", R"("/x/a\\\\b/v" %f)"},
        {"/x/100%/v", R"("/x/100%%/v" %f)"},
    };
    for (const auto &[path, exec] : cases)
        EXPECT_EQ(DesktopExecLine(QString::fromUtf8(path)), QString::fromUtf8(exec)) << path;
}

TEST(FileAssociation, WritesDesktopEntryAndMimePackage)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const TAssociationResult first = RegisterFileAssociation(association(QStringLiteral("/opt/lv/lumora-viewer")),
                                                             home.path(), false);
    ASSERT_TRUE(first.Written) << first.Problem.toStdString();
    EXPECT_TRUE(first.MimeTypeWasNew);
    EXPECT_EQ(first.DesktopFile, home.path() + QStringLiteral("/applications/lumora-viewer.desktop"));
    EXPECT_EQ(first.MimePackageFile, home.path() + QStringLiteral("/mime/packages/lumora-vlm.xml"));

    const QString entry = readAll(first.DesktopFile);
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/opt/lv/lumora-viewer\" %f\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=application/x-lumora-viewer-data;\n")));
    const QString mime = readAll(first.MimePackageFile);
    EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"application/x-lumora-viewer-data\">")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.vlm\"/>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<comment>LMViewer Data File</comment>")));

    const TAssociationResult second = RegisterFileAssociation(association(QStringLiteral("/opt/lv/lumora-viewer")),
                                                              home.path(), false);
    EXPECT_TRUE(second.Written);
    EXPECT_FALSE(second.MimeTypeWasNew);
}

TEST(FileAssociation, UsesXdgDataHomeByDefault)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const TAssociationResult result = RegisterFileAssociation(association(QStringLiteral("/v")), QString(), false);
    qputenv("XDG_DATA_HOME", saved);
    EXPECT_TRUE(result.Written);
    EXPECT_TRUE(QFileInfo::exists(home.path() + QStringLiteral("/applications/lumora-viewer.desktop")));
}

// An installed package puts both files in a system data folder; with only
// one of them there, or only under another name, the program still writes its own.
TEST(FileAssociation, InstalledOnlyWhenBothFilesAreInASystemFolder)
{
    struct Case {
        const char *label;
        QStringList files;
        bool installed;
    };
    const Case cases[] = {
        {"both", {"applications/lumora-viewer.desktop", "mime/packages/lumora-vlm.xml"}, true},
        {"desktop_entry_only", {"applications/lumora-viewer.desktop"}, false},
        {"mime_package_only", {"mime/packages/lumora-vlm.xml"}, false},
        {"other_names", {"applications/other.desktop", "mime/packages/other.xml"}, false},
        {"none", {}, false},
    };
    for (const Case &c : cases) {
        QTemporaryDir empty;
        QTemporaryDir system;
        for (const QString &file : c.files) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(system.filePath(file)).absolutePath()));
            QFile touched(system.filePath(file));
            ASSERT_TRUE(touched.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(AssociationInstalled({empty.path(), system.path()}), c.installed) << c.label;
    }
}

TEST(FileAssociation, RefusesAProgramPathWithALineBreak)
{
    QTemporaryDir home;
    const TAssociationResult result =
        RegisterFileAssociation(association(QStringLiteral("/v\nExec=/bin/evil")), home.path(), false);
    EXPECT_FALSE(result.Written);
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/applications/lumora-viewer.desktop")));
}

} // namespace
} // namespace lumora
