// Loading a reading's predication data from the archive of a way: the three
// entries, the password, and what stays replaced when a later step fails.

#include "document/Archive.h"
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "predication/ReadingData.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

const QString Password = QStringLiteral("lmvisual.k5.pack");

// Holds one reader, ID 1/3131, which the load must find.
const QByteArray ReadersXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Readers><Reader><ID>1/3131</ID>"
                              "<Name>عاصم</Name></Reader></Readers>";
// Encoded in code page 1256. One root line has two lines under it, each indented by one tab, which
// the tree holds as three nodes with two children under the first root.
const QByteArray GraphFile = Cp1256("1. عاصم: ق-3131\r\n\t1. شعبة: ر-3132\r\n\t2. حفص: ر-3133\r\n");
// Two CRLF-ended lines, read as two hints.
const QByteArray Hints = Cp1256("تلميح أول\r\nتلميح ثان\r\n");

// Each Write replaces the same archive file inside a temporary folder, so the cases in a loop
// reuse one path. The folder is removed with the fixture.
struct ArchiveFixture {
    QTemporaryDir folder;
    QString Write(const std::vector<std::pair<QString, QByteArray>> &items, const QString &password = Password)
    {
        const QString path = folder.filePath(QStringLiteral("LumoraL_26.vlm"));
        WriteArchive(path, items, password);
        return path;
    }
};

// How many of the process's file descriptors are open on the file.
int OpenDescriptorsOf(const QString &path)
{
    // The path is canonicalised because the descriptor links in /proc/self/fd point at resolved
    // paths, and an unresolved folder name would never match.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    for (const QFileInfo &descriptor : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        count += descriptor.symLinkTarget() == target ? 1 : 0;
    return count;
}

// Loads reading 5 into data and returns the Error message, or an empty string on success. Either
// way, data keeps whatever the loader left in it.
QString LoadError(const QString &path, TReadingData &data, const QString &password = Password)
{
    try {
        LoadReading(path, 5, password, data);
    } catch (const Error &error) {
        return error.message();
    }
    return {};
}

TEST(ReadingData, LoadsTheThreeEntriesOfTheReading)
{
    ArchiveFixture fixture;
    // Readers1.xml also sits in the archive. Reading 5 must pick Readers5.xml.
    const QString path = fixture.Write({{QStringLiteral("Readers5.xml"), ReadersXml},
                                        {QStringLiteral("Reader_Graph_5e.qpd"), GraphFile},
                                        {QStringLiteral("QHints.txt"), Hints},
                                        {QStringLiteral("Readers1.xml"), "not this one"}});
    TReadingData data;
    LoadReading(path, 5, Password, data);
    ASSERT_TRUE(data.Readers);
    EXPECT_EQ(data.Readers->FindReader(QStringLiteral("1/3131"))->Name(), QStringLiteral("عاصم"));
    EXPECT_EQ(data.Tree.NodeCount(), 3);
    EXPECT_EQ(data.Tree.FirstRoot()->Count(), 2);
    EXPECT_EQ(data.Hints.Hints.size(), 2);
    // Even after a successful load, no descriptor of the process may still refer to the archive.
    EXPECT_EQ(OpenDescriptorsOf(path), 0) << "the archive stays open";
}

TEST(ReadingData, FailuresNameTheirEntryAndKeepWhatWasReplaced)
{
    ArchiveFixture fixture;
    const QByteArray deepGraph = "A\r\n\t\tB\r\n";
    struct Case {
        const char *name;
        std::vector<std::pair<QString, QByteArray>> items;
        QString password;
        QString mentions;
        bool readersReplaced;
        bool treeReplaced;
    };
    // The readers stay old until Readers5.xml loads. The tree keeps its old root when the graph
    // entry is missing, but not when the entry exists and is malformed. The hints stay old in
    // every case, since each case fails at or before the hint list.
    const Case cases[] = {
        {"wrong password", {{QStringLiteral("Readers5.xml"), ReadersXml}}, QStringLiteral("other"),
         QStringLiteral("Readers5.xml"), false, false},
        {"no readers document", {{QStringLiteral("Reader_Graph_5e.qpd"), GraphFile}}, Password,
         QStringLiteral("Readers5.xml"), false, false},
        {"malformed readers document", {{QStringLiteral("Readers5.xml"), "<Readers>"}}, Password,
         QStringLiteral("Readers5.xml"), false, false},
        {"no graph file", {{QStringLiteral("Readers5.xml"), ReadersXml}}, Password,
         QStringLiteral("Reader_Graph_5e.qpd"), true, false},
        {"graph line two levels deeper",
         {{QStringLiteral("Readers5.xml"), ReadersXml}, {QStringLiteral("Reader_Graph_5e.qpd"), deepGraph}}, Password,
         QStringLiteral("Reader_Graph_5e.qpd: line 2:"), true, true},
        {"no hint list",
         {{QStringLiteral("Readers5.xml"), ReadersXml}, {QStringLiteral("Reader_Graph_5e.qpd"), GraphFile}}, Password,
         QStringLiteral("QHints.txt"), true, true},
    };
    for (const Case &c : cases) {
        const QString path = fixture.Write(c.items, Password);
        TReadingData data;
        // Seeds an old reader, root and hint so each check can tell whether the failed load
        // overwrote that part.
        data.Readers = LoadReadersDocument("<Readers><Reader><ID>old</ID></Reader></Readers>", QStringLiteral("old.xml"));
        data.Tree.AddRoot("old");
        data.Hints.Hints = {"old hint"};
        const QString message = LoadError(path, data, c.password);
        EXPECT_TRUE(message.contains(c.mentions)) << c.name << ": " << message.toStdString();
        EXPECT_EQ(data.Readers->FindReader(QStringLiteral("old")).has_value(), !c.readersReplaced) << c.name;
        // FirstRoot may be null after the tree was replaced, so it is tested before its text is
        // read.
        EXPECT_EQ(data.Tree.FirstRoot() && data.Tree.FirstRoot()->Text == "old", !c.treeReplaced) << c.name;
        EXPECT_EQ(data.Hints.Hints, QByteArrayList{"old hint"}) << c.name;
        EXPECT_EQ(OpenDescriptorsOf(path), 0) << c.name << ": the archive stays open";
    }
}

TEST(ReadingData, AMissingArchiveIsNamed)
{
    TReadingData data;
    // A missing archive is reported by its file name. Readers stays null as default-constructed.
    const QString message = LoadError(QStringLiteral("/nonexistent/LumoraL_9.vlm"), data);
    EXPECT_TRUE(message.contains(QStringLiteral("LumoraL_9.vlm"))) << message.toStdString();
    EXPECT_FALSE(data.Readers);
}

TEST(ReadingData, EntryNamesAndTheReadingOfAWay)
{
    EXPECT_EQ(ReadersEntryName(5), QStringLiteral("Readers5.xml"));
    // The reading number appears as decimal text in the name, so reading 10 gives
    // Reader_Graph_10e.qpd.
    EXPECT_EQ(GraphEntryName(10), QStringLiteral("Reader_Graph_10e.qpd"));
    const struct {
        int way;
        int reading;
    } ways[] = {{26, 5}, {3, 1}, {1, 1}, {23, 5}, {27, 5}, {46, 10}, {0, 0}, {47, 0}};
    for (const auto &w : ways)
        EXPECT_EQ(ReadingOfWay(w.way), w.reading) << w.way;
}

} // namespace
} // namespace lumora
