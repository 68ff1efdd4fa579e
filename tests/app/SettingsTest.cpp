/*
 * Tests the settings file layer. SettingsStore writes typed values (integer, string or binary)
 * under a key path and saves them to a file. The free functions read the recent position, the
 * media settings, the view settings, the recent entries and the two passwords from that file, and
 * write them back. On reading, each value falls back to its own default when it is missing, of the
 * wrong type or out of range, and the other fields are not affected. The fixture's store helper
 * writes any raw value first, so a test can build files that the write functions would never
 * produce. A file that cannot be opened makes every call return false, and a damaged file is moved
 * aside to ".bad" by the next write.
 */
#include "app/Settings.h"

#include "catalogue/ReadingSelection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace lumora;

namespace {

using StoredValues = std::vector<std::pair<QString, SettingsValue>>;

// 1.25 as a little-endian IEEE double.
const QByteArray Rate125("\x00\x00\x00\x00\x00\x00\xF4\x3F", 8);

// Each test gets its own temporary folder, removed when the test ends, so no file carries over
// between tests. Table-driven tests also remove the file before each row.
class SettingsTest : public ::testing::Test {
protected:
    // The file sits in a subfolder that does not exist at first, so each test starts without a
    // settings file.
    QString path() const { return dir.filePath(QStringLiteral("config/LumoraViewer.conf")); }

    // The variant's alternative chooses the writer. This lets a row store a value of the wrong
    // type under a name, such as LastPage as the string "7", and check that the reader rejects it.
    void store(const QString &key, const StoredValues &values) const
    {
        SettingsStore settings(path());
        for (const auto &[name, value] : values) {
            if (const auto *n = std::get_if<int32_t>(&value))
                settings.writeInteger(key, name, *n);
            else if (const auto *s = std::get_if<QString>(&value))
                settings.writeString(key, name, *s);
            else
                settings.writeBinary(key, name, std::get<QByteArray>(value));
        }
        // ASSERT inside a helper leaves only the helper; the calling test goes on. problem()
        // supplies the reason for a failed save.
        ASSERT_TRUE(settings.save()) << settings.problem().toStdString();
    }

    // Gives an empty array when the file cannot be opened, so a missing ".bad" file makes the
    // comparison fail instead of aborting the test.
    QByteArray fileBytes(const QString &file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// Expected fields after the read. rate and folder default to 1.0 and an empty string, so most rows
// leave them out.
struct PositionCase {
    const char *what;
    StoredValues stored;
    int sura, reading, way, recitation, page, format;
    double rate = 1.0;
    QString folder = {};
};

// Defaults: sura 1, reading 5, way 26 (recitation 10), page 1, format 0, rate 1.0.
const PositionCase PositionCases[] = {
    {"empty store", {}, 1, 5, 26, 10, 1, 0},
    {"sura 0", {{"LastSoura", 0}}, 1, 5, 26, 10, 1, 0},
    {"sura 115", {{"LastSoura", 115}}, 1, 5, 26, 10, 1, 0},
    {"sura 114", {{"LastSoura", 114}}, 114, 5, 26, 10, 1, 0},
    {"way 47", {{"LastRecitWay", 47}}, 1, 5, 26, 10, 1, 0},
    {"recitation follows the way", {{"LastRecitA", 7}, {"LastRecitWay", 3}}, 1, 5, 3, 2, 1, 0},
    {"recitation out of range", {{"LastRecitA", 21}}, 1, 5, 26, 10, 1, 0},
    {"reading 0", {{"LastReader", 0}}, 1, 5, 26, 10, 1, 0},
    {"reading 11", {{"LastReader", 11}}, 1, 5, 26, 10, 1, 0},
    {"reading 10", {{"LastReader", 10}}, 1, 10, 26, 10, 1, 0},
    {"format 3", {{"MediaExt", 3}}, 1, 5, 26, 10, 1, 0},
    {"format 2", {{"MediaExt", 2}}, 1, 5, 26, 10, 1, 2},
    {"page 0 is the first page", {{"LastPage", 0}}, 1, 5, 26, 10, 1, 0},
    {"negative page is the first page", {{"LastPage", -5}}, 1, 5, 26, 10, 1, 0},
    {"lowest integer page is the first page", {{"LastPage", std::numeric_limits<int32_t>::min()}}, 1, 5, 26, 10, 1, 0},
    {"page beyond the Mushaf is its last page", {{"LastPage", std::numeric_limits<int32_t>::max()}}, 1, 5, 26, 10, 604, 0},
    {"page 48 is kept", {{"LastPage", 48}}, 1, 5, 26, 10, 48, 0},
    {"byte field above 255 keeps its default only", {{"LastSoura", 258}, {"LastPage", 7}}, 1, 5, 26, 10, 7, 0},
    {"negative byte field keeps its default", {{"LastRecitWay", -1}, {"LastSoura", 9}}, 9, 5, 26, 10, 1, 0},
    {"format above 255 keeps its default", {{"MediaExt", 257}}, 1, 5, 26, 10, 1, 0},
    {"page stored as a string keeps its default only",
     {{"LastPage", QStringLiteral("7")}, {"LastSoura", 2}}, 2, 5, 26, 10, 1, 0},
    {"sura stored as a string keeps its default only",
     {{"LastSoura", QStringLiteral("2")}, {"LastReader", 3}}, 1, 3, 26, 10, 1, 0},
    {"rate of 4 bytes keeps its default", {{"MediaRate", QByteArray(4, '\0')}}, 1, 5, 26, 10, 1, 0},
    {"rate stored as an integer keeps its default", {{"MediaRate", 2}, {"MediaExt", 1}}, 1, 5, 26, 10, 1, 1},
    {"folder stored as an integer keeps its default", {{"MediaPath", 4}}, 1, 5, 26, 10, 1, 0},
    {"all values",
     {{"LastReader", 3}, {"LastRecitA", 5}, {"LastRecitWay", 6}, {"LastSoura", 18}, {"LastPage", 4},
      {"MediaPath", QStringLiteral("/audio/")}, {"MediaExt", 1}, {"MediaRate", Rate125}},
     18, 3, 6, 3, 4, 1, 1.25, QStringLiteral("/audio/")},
};

// Each row writes only its own values. For example, LastSoura 258 with LastPage 7 reads back as
// sura 1 and page 7: the out-of-range byte field falls back alone. The recitation is not read as
// stored. With LastRecitA 7 and way 3, recitation comes back as 2, so it follows the way.
TEST_F(SettingsTest, ReadRecentPositionValidatesEachFieldOnItsOwn)
{
    for (const PositionCase &c : PositionCases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        store(RecentKeyPath, c.stored);
        TRegData data;
        // Sura starts at 0, outside 1..114, so a passing row proves the reader set the default of
        // 1 itself.
        data.sura = 0;
        ASSERT_TRUE(ReadRecentPosition(data, path()));
        EXPECT_EQ(data.sura, c.sura);
        EXPECT_EQ(data.reading, c.reading);
        EXPECT_EQ(data.way, c.way);
        EXPECT_EQ(data.recitation, c.recitation);
        EXPECT_EQ(data.page, c.page);
        EXPECT_EQ(data.media.format, c.format);
        // Exact comparison of doubles holds because 1.0 and 1.25 are exact in binary.
        EXPECT_EQ(data.media.rate, c.rate);
        EXPECT_EQ(data.media.folder, c.folder);
    }
}

TEST_F(SettingsTest, RecentEntriesKeepTheirWaysAndDropAWayOutOfRange)
{
    // Packed as TRecentList packs its tags: sura in the low byte, page in the next, way in the top
    // byte. This entry is sura 2, page 4, way 3.
    const int32_t warshEntry = 2 + 4 * 256 + 3 * 16777216;
    // Way 60 is out of range. The entry is kept as sura 1, page 7, with its way byte cleared to 0.
    const int32_t wayTooHigh = 1 + 7 * 256 + 60 * 16777216;
    // Recent3 has sura 0 and is dropped entirely. The order of the kept entries stays as stored.
    store(RecentKeyPath, {{"Recent1", warshEntry}, {"Recent2", wayTooHigh}, {"Recent3", 0 + 2 * 256}, {"Recent4", 5 + 256}});
    EXPECT_EQ(ReadRecentEntries(path()), QList<uint32_t>({uint32_t(warshEntry), 1u + 7u * 256u, 5u + 256u}));

    // Writing replaces the whole list, so only the one entry comes back.
    ASSERT_TRUE(WriteRecentEntries({uint32_t(warshEntry)}, path()));
    EXPECT_EQ(ReadRecentEntries(path()), QList<uint32_t>({uint32_t(warshEntry)}));
}

TEST_F(SettingsTest, MissingFileReadsDefaultsAndIsNotCreated)
{
    TRegData data;
    data.sura = 0;
    data.page = 0;
    ASSERT_TRUE(ReadRecentPosition(data, path()));
    EXPECT_EQ(data.sura, 1);
    EXPECT_EQ(data.page, 1);
    // Preset to -1 so the expected values prove the defaults were written: language 0, theme 0 and
    // bits 15.
    int32_t language = -1, theme = -1, bits = -1;
    ASSERT_TRUE(ReadViewSettings(language, theme, bits, path()));
    EXPECT_EQ(language, 0);
    EXPECT_EQ(theme, 0);
    EXPECT_EQ(bits, 15);
    EXPECT_EQ(ArchivePassword(path()), "lmvisual.k5.pack");
    EXPECT_EQ(PathsPassword(path()), "lmsanadixo.k5.pack");
    // Reading defaults must not create the file.
    EXPECT_FALSE(QFileInfo::exists(path()));
}

// Media settings are written first with format 1 and rate 1.25. The position written afterwards
// changes the folder but must leave MediaExt and MediaRate as they were.
TEST_F(SettingsTest, PositionWritesItsValuesInOrderAndLeavesFormatAndRate)
{
    TMediaData media;
    media.folder = QStringLiteral("/old/");
    media.format = 1;
    media.rate = 1.25;
    ASSERT_TRUE(WriteMediaSettings(media, path()));

    TRegData position;
    position.reading = 4;
    position.recitation = 7;
    position.way = 16;
    position.sura = 36;
    position.page = 3;
    // A non-ASCII folder checks that strings keep their characters through the file.
    position.media.folder = QStringLiteral(u"/home/u/\u0635\u0648\u062A/");
    position.media.format = 2;
    position.media.rate = 3.0;
    ASSERT_TRUE(WriteRecentPosition(position, path()));

    const SettingsStore stored(path());
    EXPECT_EQ(stored.readInteger(RecentKeyPath, "LastReader"), 4);
    EXPECT_EQ(stored.readInteger(RecentKeyPath, "LastRecitA"), 7);
    EXPECT_EQ(stored.readInteger(RecentKeyPath, "LastRecitWay"), 16);
    EXPECT_EQ(stored.readInteger(RecentKeyPath, "LastSoura"), 36);
    EXPECT_EQ(stored.readInteger(RecentKeyPath, "LastPage"), 3);
    EXPECT_EQ(stored.readString(RecentKeyPath, "MediaPath"), position.media.folder);
    EXPECT_EQ(stored.readInteger(RecentKeyPath, "MediaExt"), 1) << "the position does not store the format";
    EXPECT_EQ(stored.readBinary(RecentKeyPath, "MediaRate"), Rate125) << "the position does not store the rate";

    // Each name is searched from the previous hit, so a value out of order or missing (index -1)
    // fails the EXPECT_GT.
    const QByteArray text = fileBytes(path());
    qsizetype at = 0;
    for (const char *name : {"LastReader", "LastRecitA", "LastRecitWay", "LastSoura", "LastPage"}) {
        const qsizetype next = text.indexOf(name, at);
        EXPECT_GT(next, at) << name << " out of order in\n" << text.constData();
        at = next;
    }

    TRegData back;
    ASSERT_TRUE(ReadRecentPosition(back, path()));
    EXPECT_EQ(back.reading, 4);
    EXPECT_EQ(back.recitation, 7);
    EXPECT_EQ(back.way, 16);
    EXPECT_EQ(back.sura, 36);
    EXPECT_EQ(back.page, 3);
    EXPECT_EQ(back.media.folder, position.media.folder);
    // Format and rate come from the earlier media write, not from the position.
    EXPECT_EQ(back.media.format, 1);
    EXPECT_EQ(back.media.rate, 1.25);
}

TEST_F(SettingsTest, MediaSettingsComeBackAtTheNextStart)
{
    TMediaData media;
    media.folder = QStringLiteral("/music/");
    media.format = 1;
    media.rate = 1.25;
    ASSERT_TRUE(WriteMediaSettings(media, path()));

    const SettingsStore stored(path());
    EXPECT_EQ(stored.readInteger(RecentKeyPath, "MediaExt"), 1);
    // The rate is stored as binary, not as an integer or a string.
    EXPECT_EQ(stored.readBinary(RecentKeyPath, "MediaRate"), Rate125) << "8-byte little-endian double";

    TRegData data;
    ASSERT_TRUE(ReadRecentPosition(data, path()));
    EXPECT_EQ(data.media.folder, "/music/");
    EXPECT_EQ(data.media.format, 1);
    EXPECT_EQ(data.media.rate, 1.25);
}

TEST_F(SettingsTest, ViewSettingsAreReadAsStored)
{
    struct Case {
        const char *what;
        StoredValues stored;
        int32_t language, theme, bits;
    };
    // Reading does no range check: Language 5 and Theme -1 come back as stored. The ranges are
    // applied by LanguageOrDefault and ThemeOrDefault, tested below. A value of the wrong type or
    // the wrong kind resets only that one field.
    const Case cases[] = {
        {"empty key", {}, 0, 0, 15},
        {"all values", {{"Language", 2}, {"Theme", 6}, {"Settings", 0x2A}}, 2, 6, 0x2A},
        {"out of range kept as read", {{"Language", 5}, {"Theme", -1}}, 5, -1, 15},
        {"wrong type keeps that default only", {{"Language", 1}, {"Theme", QStringLiteral("3")}, {"Settings", 3}}, 1, 0, 3},
        {"bits as binary keep their default", {{"Settings", QByteArray(4, '\1')}}, 0, 0, 15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        store(SettingsKeyPath, c.stored);
        // -9 is not among the expected values, so every field proves it was written.
        int32_t language = -9, theme = -9, bits = -9;
        ASSERT_TRUE(ReadViewSettings(language, theme, bits, path()));
        EXPECT_EQ(language, c.language);
        EXPECT_EQ(theme, c.theme);
        EXPECT_EQ(bits, c.bits);
    }
}

TEST_F(SettingsTest, ViewSettingsRoundTrip)
{
    ASSERT_TRUE(WriteViewSettings(1, 4, 0x7F, path()));
    int32_t language = 0, theme = 0, bits = 0;
    ASSERT_TRUE(ReadViewSettings(language, theme, bits, path()));
    EXPECT_EQ(language, 1);
    EXPECT_EQ(theme, 4);
    EXPECT_EQ(bits, 0x7F);
}

TEST(SettingsRanges, LanguageAndThemeOutsideTheirRangesFallBackToZero)
{
    // Languages 0 to 2 and themes 0 to 6 are kept. Anything else, including the integer extremes,
    // becomes 0.
    const std::pair<int32_t, int32_t> languages[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {INT32_MAX, 0}};
    for (const auto &[stored, used] : languages)
        EXPECT_EQ(LanguageOrDefault(stored), used) << stored;
    const std::pair<int32_t, int32_t> themes[] = {{0, 0}, {6, 6}, {7, 0}, {-1, 0}, {INT32_MIN, 0}};
    for (const auto &[stored, used] : themes)
        EXPECT_EQ(ThemeOrDefault(stored), used) << stored;
}

// A settings file that cannot be read stands for a key that cannot be opened:
// the caller's values stay and nothing is written over the file.
TEST_F(SettingsTest, UnopenableStoreLeavesTheCallersValues)
{
    // A directory made at the file's own path cannot be opened as a file.
    ASSERT_TRUE(QDir().mkpath(path()));
    TRegData data;
    data.sura = 0;
    data.way = 26;
    // On failure the caller's values stay: sura remains 0 and bits remain 0, not the default 15.
    EXPECT_FALSE(ReadRecentPosition(data, path()));
    EXPECT_EQ(data.sura, 0);
    int32_t language = 0, theme = 0, bits = 0;
    EXPECT_FALSE(ReadViewSettings(language, theme, bits, path()));
    EXPECT_EQ(bits, 0);

    EXPECT_FALSE(WriteRecentPosition(TRegData(), path()));
    EXPECT_FALSE(WriteMediaSettings(TMediaData(), path()));
    EXPECT_FALSE(WriteViewSettings(0, 0, 15, path()));
    // Even with no readable file, the archive password still falls back to its built-in value.
    EXPECT_FALSE(SettingsFileProblem(path()).isEmpty());
    EXPECT_EQ(ArchivePassword(path()), "lmvisual.k5.pack");
}

TEST_F(SettingsTest, DamagedFileGivesDefaultsAndIsKeptWhenReplaced)
{
    const QByteArray garbage("LastSoura=\x01\x02\x03 not a settings file", 34);
    // The parent folder is made so the raw bytes can be written directly.
    QDir().mkpath(QFileInfo(path()).absolutePath());
    {
        // The inner scope closes the file, so the bytes are on disk before the settings code reads
        // them.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    // The damage is reported before any read.
    EXPECT_FALSE(SettingsFileProblem(path()).isEmpty());
    TRegData data;
    data.sura = 0;
    // A damaged file reads as defaults and still returns true, unlike a file that cannot be
    // opened.
    ASSERT_TRUE(ReadRecentPosition(data, path()));
    EXPECT_EQ(data.sura, 1);

    // The first write moves the old bytes to path + ".bad" unchanged. After that the problem is
    // gone and the new value reads back.
    ASSERT_TRUE(WriteViewSettings(2, 1, 15, path()));
    EXPECT_EQ(fileBytes(path() + ".bad"), garbage);
    EXPECT_TRUE(SettingsFileProblem(path()).isEmpty());
    int32_t language = 0, theme = 0, bits = 0;
    ASSERT_TRUE(ReadViewSettings(language, theme, bits, path()));
    EXPECT_EQ(language, 2);
}

TEST_F(SettingsTest, PasswordsAreSettingsWithBuiltInDefaults)
{
    struct Case {
        const char *what;
        StoredValues stored;
        const char *archive;
        const char *paths;
    };
    // An empty string or a value of the wrong type falls back to the built-in password. Each name
    // falls back on its own, so a valid PathsPassword is kept beside a bad ArchivePassword.
    const Case cases[] = {
        {"not set", {}, "lmvisual.k5.pack", "lmsanadixo.k5.pack"},
        {"set by the user", {{"ArchivePassword", QStringLiteral("a1")}, {"PathsPassword", QStringLiteral("p2")}}, "a1", "p2"},
        {"empty", {{"ArchivePassword", QString()}}, "lmvisual.k5.pack", "lmsanadixo.k5.pack"},
        {"wrong type", {{"ArchivePassword", 7}, {"PathsPassword", QStringLiteral("p2")}}, "lmvisual.k5.pack", "p2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        store(SettingsKeyPath, c.stored);
        EXPECT_EQ(ArchivePassword(path()), c.archive);
        EXPECT_EQ(PathsPassword(path()), c.paths);
    }
}

} // namespace
