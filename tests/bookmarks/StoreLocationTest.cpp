/*
 * Checks how store locations are read from a PostgreSQL connection string and kept in a settings
 * file. Known keys become fields, any other key is kept as Options, unreadable text throws Error,
 * and the password is never written to the settings.
 */
#include "bookmarks/StoreLocation.h"

#include "foundation/Error.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumora;

namespace {

TEST(ServerConnection, ReadsTheKeysAndKeepsTheRestAsOptions)
{
    // A quoted value may hold a space. The option outside the known keys is kept as written.
    const TStoreLocation l = ParseServerConnection(
        QStringLiteral("host=127.0.0.1 port=5544 dbname=circle user='ahmad x' password=s3 options=-csearch_path=a"));
    EXPECT_EQ(l.Engine, StoreEngine::PostgreSQL);
    EXPECT_EQ(l.Host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(l.Port, 5544);
    EXPECT_EQ(l.Database, QStringLiteral("circle"));
    EXPECT_EQ(l.User, QStringLiteral("ahmad x"));
    EXPECT_EQ(l.Password, QStringLiteral("s3"));
    EXPECT_EQ(l.Options, QStringLiteral("options=-csearch_path=a"));
    // Name shows user, host, port and database, leaving out the password.
    EXPECT_EQ(l.Name(), QStringLiteral("postgresql://ahmad x@127.0.0.1:5544/circle"));
}

TEST(ServerConnection, RefusesWhatItCannotRead)
{
    // The refused cases are a zero port, a non-numeric port, no dbname, a key without a value, an
    // unclosed quote and an empty key.
    for (const char *text : {"host=h port=0 dbname=d", "host=h port=x dbname=d", "host=h user=u", "host=h dbname",
                             "dbname='open", "=d dbname=x"}) {
        EXPECT_THROW(ParseServerConnection(QString::fromLatin1(text)), Error) << text;
    }
}

TEST(StoreLocationSettings, RecordsTheServerButNeverItsPassword)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("LumoraViewer.conf"));
    // Without a settings file, the location falls back to SQLite with a default path.
    const TStoreLocation none = ReadStoreLocation(settings);
    EXPECT_EQ(none.Engine, StoreEngine::SQLite);
    EXPECT_TRUE(none.Path.endsWith(QStringLiteral("/Marvotell/LumoraViewer/Comments.sqlite")));

    TStoreLocation server = ParseServerConnection(QStringLiteral("host=db.example port=6000 dbname=c user=u password=TopSecret1"));
    ASSERT_TRUE(WriteStoreLocation(server, settings));
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The written file must not contain the password text.
    EXPECT_FALSE(file.readAll().contains("TopSecret1"));

    const TStoreLocation back = ReadStoreLocation(settings);
    EXPECT_EQ(back.Engine, StoreEngine::PostgreSQL);
    EXPECT_EQ(back.Host, QStringLiteral("db.example"));
    EXPECT_EQ(back.Port, 6000);
    EXPECT_EQ(back.Database, QStringLiteral("c"));
    EXPECT_EQ(back.User, QStringLiteral("u"));
    // A server read back from the settings therefore has no password and needs one supplied.
    EXPECT_TRUE(back.Password.isEmpty());

    // Writing a SQLite location over the server one replaces both the engine and the path.
    ASSERT_TRUE(WriteStoreLocation(SQLiteLocation(dir.filePath(QStringLiteral("mine.sqlite"))), settings));
    EXPECT_EQ(ReadStoreLocation(settings).Path, dir.filePath(QStringLiteral("mine.sqlite")));
    EXPECT_EQ(ReadStoreLocation(settings).Engine, StoreEngine::SQLite);
}

} // namespace
