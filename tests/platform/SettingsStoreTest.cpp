#include "platform/SettingsStore.h"

#include "foundation/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace lumora;

namespace {

const QString Recent = QStringLiteral("Software/Marvotell/Lumora/Viewer/Recent");

class SettingsStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("config/Marvotell/LumoraViewer.conf")); }

    QByteArray fileBytes(const QString &file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void putFile(const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
};

TEST_F(SettingsStoreTest, ValuesKeepTheirTypesAcrossSaves)
{
    QByteArray allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes += char(i);
    const std::vector<std::pair<QString, SettingsValue>> values = {
        {"Zero", int32_t(0)},
        {"Lowest", int32_t(INT32_MIN)},
        {"Highest", int32_t(INT32_MAX)},
        {"Empty", QString()},
        {"Escapes", QStringLiteral("a \"quoted\" back\\slash\nnew line\r\ttab\x01 = [x] # ;")},
        {"Unicode", QStringLiteral(u"/home/\u0633\u0648\u0631\u0629/\U0001F600/")},
        {"LoneSurrogate", QString(QChar(0xD800))},
        {"NoBytes", QByteArray()},
        {"AllBytes", allBytes},
    };
    SettingsStore first(path());
    EXPECT_EQ(first.state(), SettingsStore::State::NoFile);
    for (const auto &[name, value] : values) {
        if (const auto *n = std::get_if<int32_t>(&value))
            first.writeInteger(Recent, name, *n);
        else if (const auto *s = std::get_if<QString>(&value))
            first.writeString(Recent, name, *s);
        else
            first.writeBinary(Recent, name, std::get<QByteArray>(value));
    }
    ASSERT_TRUE(first.save()) << first.problem().toStdString();

    const SettingsStore second(path());
    ASSERT_EQ(second.state(), SettingsStore::State::Loaded) << second.problem().toStdString();
    for (const auto &[name, value] : values)
        EXPECT_EQ(second.value(Recent, name), value) << name.toStdString();
}

TEST_F(SettingsStoreTest, ReadingAnotherTypeIsAnError)
{
    SettingsStore store(path());
    store.writeInteger(Recent, "Number", 7);
    store.writeString(Recent, "Text", "7");
    store.writeBinary(Recent, "Bytes", QByteArray(8, '\0'));

    EXPECT_THROW(store.readInteger(Recent, "Text"), Error);
    EXPECT_THROW(store.readInteger(Recent, "Bytes"), Error);
    EXPECT_THROW(store.readString(Recent, "Number"), Error);
    EXPECT_THROW(store.readBinary(Recent, "Text"), Error);
    EXPECT_EQ(store.readInteger(Recent, "Number"), 7);
    EXPECT_EQ(store.readInteger(Recent, "Missing"), std::nullopt);
    EXPECT_EQ(store.readString("Software/Elsewhere", "Text"), std::nullopt);
}

TEST_F(SettingsStoreTest, WritingAnotherTypeReplacesTheValue)
{
    SettingsStore store(path());
    store.writeString(Recent, "LastPage", "3");
    store.writeInteger(Recent, "LastPage", 3);
    EXPECT_EQ(store.readInteger(Recent, "LastPage"), 3);
}

TEST_F(SettingsStoreTest, KeysAndNamesMatchWithoutCaseAndInEitherSeparator)
{
    SettingsStore store(path());
    store.writeInteger(QStringLiteral("\\Software\\Marvotell\\Lumora\\Viewer\\Recent\\"), "LastSoura", 9);
    store.writeInteger("software/marvotell/lumora/viewer/RECENT", "lastsoura", 10);
    ASSERT_TRUE(store.save());

    const SettingsStore again(path());
    EXPECT_EQ(again.readInteger(Recent, "LastSoura"), 10);
    const QByteArray text = fileBytes(path());
    EXPECT_EQ(text.count("[Software/Marvotell/Lumora/Viewer/Recent]"), 1) << text.constData();
    EXPECT_EQ(text.count("LastSoura = integer:10"), 1) << text.constData();
}

TEST_F(SettingsStoreTest, InvalidNamesAreRefused)
{
    SettingsStore store(path());
    for (const QString &key : {QString(), QStringLiteral("/"), QStringLiteral("A//B"), QStringLiteral("A/[B]"),
                               QStringLiteral("A/ B"), QStringLiteral("A\nB")})
        EXPECT_THROW(store.writeInteger(key, "Name", 1), Error) << key.toStdString();
    for (const QString &name : {QString(), QStringLiteral("a=b"), QStringLiteral("[a"), QStringLiteral("#a"),
                                QStringLiteral(";a"), QStringLiteral(" a"), QStringLiteral("a\tb")})
        EXPECT_THROW(store.writeInteger(Recent, name, 1), Error) << name.toStdString();
}

// Each operation loads the file anew, so values another operation saved in the
// meantime are kept.
TEST_F(SettingsStoreTest, SavingKeepsValuesOthersSaved)
{
    SettingsStore first(path());
    first.writeInteger(Recent, "MediaExt", 2);
    ASSERT_TRUE(first.save());
    SettingsStore third(path());
    third.writeInteger(Recent, "LastPage", 4);
    ASSERT_TRUE(third.save());

    const SettingsStore result(path());
    EXPECT_EQ(result.readInteger(Recent, "MediaExt"), 2);
    EXPECT_EQ(result.readInteger(Recent, "LastPage"), 4);
}

TEST_F(SettingsStoreTest, DamagedFileReadsEmptyAndIsKeptAsideWhenReplaced)
{
    const QByteArray garbage = QByteArray("\x00\xff\xfe garbage [", 13) + QByteArray(100, '\x7f');
    putFile(garbage);

    SettingsStore store(path());
    EXPECT_EQ(store.state(), SettingsStore::State::Damaged);
    EXPECT_TRUE(store.isOpen());
    EXPECT_TRUE(store.problem().contains(path())) << store.problem().toStdString();
    EXPECT_EQ(store.value(Recent, "LastSoura"), std::nullopt);
    EXPECT_EQ(fileBytes(path()), garbage) << "loading must not touch the file";

    store.writeInteger(Recent, "LastSoura", 3);
    ASSERT_TRUE(store.save()) << store.problem().toStdString();
    EXPECT_EQ(fileBytes(store.backupFilePath()), garbage);
    const SettingsStore again(path());
    EXPECT_EQ(again.state(), SettingsStore::State::Loaded);
    EXPECT_EQ(again.readInteger(Recent, "LastSoura"), 3);
}

TEST_F(SettingsStoreTest, OversizedFileCountsAsDamaged)
{
    putFile("[A]\n" + QByteArray(SettingsStore::MaxFileSize, '#'));
    const SettingsStore store(path());
    EXPECT_EQ(store.state(), SettingsStore::State::Damaged);
}

// A file that cannot be read (here a folder in its place) closes the store: it
// must not be replaced by a store that never saw its contents.
TEST_F(SettingsStoreTest, UnreadableFileIsNeitherReadNorReplaced)
{
    ASSERT_TRUE(QDir().mkpath(path()));
    SettingsStore store(path());
    EXPECT_EQ(store.state(), SettingsStore::State::Unreadable);
    EXPECT_FALSE(store.isOpen());
    store.writeInteger(Recent, "LastSoura", 3);
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.problem().isEmpty());
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

// Lowers the largest file this process may write, so that the next write fails
// part way, as on a full disk; restores the limit when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_active = false;
};

TEST_F(SettingsStoreTest, FailedWriteLeavesThePreviousFile)
{
    SettingsStore first(path());
    first.writeInteger(Recent, "LastSoura", 2);
    ASSERT_TRUE(first.save());
    const QByteArray before = fileBytes(path());

    SettingsStore second(path());
    second.writeString(Recent, "MediaPath", QString(4096, QLatin1Char('x')));
    {
        FileSizeLimit limit(before.size() + 16);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(second.save());
    }
    EXPECT_FALSE(second.problem().isEmpty());
    EXPECT_EQ(fileBytes(path()), before);
    EXPECT_EQ(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), QStringList {"LumoraViewer.conf"})
        << "no temporary file may be left behind";
}

TEST_F(SettingsStoreTest, ReadOnlyFolderLeavesThePreviousFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    SettingsStore first(path());
    first.writeInteger(Recent, "LastSoura", 2);
    ASSERT_TRUE(first.save());
    const QByteArray before = fileBytes(path());
    const QString folder = QFileInfo(path()).absolutePath();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);

    SettingsStore second(path());
    second.writeInteger(Recent, "LastSoura", 3);
    EXPECT_FALSE(second.save());
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(fileBytes(path()), before);
}

} // namespace
