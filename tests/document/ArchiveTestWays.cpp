// The data folder and the opening of a way's archive.

#include "ArchiveTestSupport.h"

#include "document/Archive.h"
#include "document/DataFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using test::ErrorOf;
using test::ExpectMentions;

TEST(DataFolderTest, NamesFollowTheProgramFolder)
{
    EXPECT_TRUE(ProgramFolder().endsWith(QLatin1Char('/')));
    EXPECT_EQ(DataFolder(), ProgramFolder() + QStringLiteral("DataLM/"));
    EXPECT_EQ(DataFolderOf(QStringLiteral("/opt/lumora/")), QStringLiteral("/opt/lumora/DataLM/"));
    EXPECT_EQ(WayArchiveName(26, QStringLiteral("/d/")), QStringLiteral("/d/LumoraL_26.vlm"));
    EXPECT_EQ(WayArchiveName(7, QStringLiteral("/d/")), QStringLiteral("/d/LumoraL_7.vlm"));
    EXPECT_EQ(WayArchiveName(46), DataFolder() + QStringLiteral("LumoraL_46.vlm"));
}

// Where the program's folders are found: which folders exist in a scratch
// tree, and which one is taken. "bin/" is the program folder; "home/" and
// "system/" are the XDG data directories, in that order.
struct LocateCase {
    const char *label;
    QStringList existing;
    const char *expected;
};

class LocateProgramFolderTest : public ::testing::TestWithParam<LocateCase> {};

TEST_P(LocateProgramFolderTest, TakesTheFirstThatExists)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    for (const QString &folder : GetParam().existing)
        ASSERT_TRUE(QDir().mkpath(root + folder));
    const QString found = LocateProgramFolder(QStringLiteral("DataLM"), root + QStringLiteral("bin/"),
                                              {root + QStringLiteral("home"), root + QStringLiteral("system")});
    EXPECT_EQ(found, root + QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocateProgramFolderTest,
    ::testing::Values(
        LocateCase{"beside_the_program_first",
                   {"bin/DataLM", "share/lumora-viewer/DataLM", "home/lumora-viewer/DataLM"},
                   "bin/DataLM/"},
        LocateCase{"installed_prefix_next", {"share/lumora-viewer/DataLM", "home/lumora-viewer/DataLM"},
                   "share/lumora-viewer/DataLM/"},
        LocateCase{"user_data_before_system_data", {"home/lumora-viewer/DataLM", "system/lumora-viewer/DataLM"},
                   "home/lumora-viewer/DataLM/"},
        LocateCase{"system_data_last", {"system/lumora-viewer/DataLM", "bin/fonts"},
                   "system/lumora-viewer/DataLM/"},
        LocateCase{"a_prefix_without_the_folder_is_passed_over", {"share/lumora-viewer", "home/lumora-viewer/DataLM"},
                   "home/lumora-viewer/DataLM/"},
        LocateCase{"none_names_the_place_beside_the_program", {}, "bin/DataLM/"}),
    [](const auto &info) { return std::string(info.param.label); });

// A data folder holding the archives of ways 26 and 7, each with an item
// telling which way it belongs to.
class OpenWayArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = dir.path() + QLatin1Char('/');
        for (int way : {26, 7})
            WriteArchive(WayArchiveName(way, folder), {{QStringLiteral("way"), QByteArray::number(way)}}, password);
    }

    QByteArray openWay() const { return archive.ExtractItem(QStringLiteral("way")); }

    QTemporaryDir dir;
    QString folder;
    const QString password = QStringLiteral("pw");
    TArchive archive{password};
    QString openArchiveName;
};

TEST_F(OpenWayArchiveTest, OpensOnlyWhenTheWayChanges)
{
    EXPECT_TRUE(OpenWayArchive(archive, openArchiveName, 26, folder));
    EXPECT_EQ(openArchiveName, folder + QStringLiteral("LumoraL_26.vlm"));
    EXPECT_EQ(archive.fileName(), openArchiveName);
    EXPECT_EQ(openWay(), QByteArray("26"));

    EXPECT_FALSE(OpenWayArchive(archive, openArchiveName, 26, folder));
    EXPECT_EQ(openArchiveName, folder + QStringLiteral("LumoraL_26.vlm"));
    EXPECT_EQ(openWay(), QByteArray("26"));

    EXPECT_TRUE(OpenWayArchive(archive, openArchiveName, 7, folder));
    EXPECT_EQ(openArchiveName, folder + QStringLiteral("LumoraL_7.vlm"));
    EXPECT_EQ(archive.fileName(), openArchiveName);
    EXPECT_EQ(openWay(), QByteArray("7"));
}

TEST_F(OpenWayArchiveTest, ComparesNamesExactly)
{
    openArchiveName = (folder + QStringLiteral("LumoraL_26.vlm")).toLower();
    EXPECT_TRUE(OpenWayArchive(archive, openArchiveName, 26, folder));
    EXPECT_EQ(openWay(), QByteArray("26"));
}

TEST_F(OpenWayArchiveTest, MissingArchiveIsAnErrorAndIsTriedAgainNextTime)
{
    ASSERT_TRUE(OpenWayArchive(archive, openArchiveName, 26, folder));

    const QString missing = folder + QStringLiteral("LumoraL_3.vlm");
    ExpectMentions(ErrorOf([&] { OpenWayArchive(archive, openArchiveName, 3, folder); }), {missing});
    // The previous archive was closed and nothing is open now.
    EXPECT_FALSE(archive.isOpen());
    EXPECT_TRUE(openArchiveName.isEmpty());

    // Choosing the same way again tries again (the archive may be there now).
    ExpectMentions(ErrorOf([&] { OpenWayArchive(archive, openArchiveName, 3, folder); }), {missing});
    WriteArchive(missing, {{QStringLiteral("way"), QByteArray("3")}}, password);
    EXPECT_TRUE(OpenWayArchive(archive, openArchiveName, 3, folder));
    EXPECT_EQ(openWay(), QByteArray("3"));
}

} // namespace
} // namespace lumora
