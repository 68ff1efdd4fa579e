/*
 * Converts store locations to and from text. It names a location for error messages, gives the
 * default file, parses a "key=value" server connection into fields, and reads and writes the
 * location as values under CommentsKeyPath. ReadStoreLocation falls back to the default SQLite
 * file, and WriteStoreLocation records the engine and path, plus the server fields only for a
 * server. RegisterCommentStore chains the two.
 */
#include "bookmarks/StoreLocation.h"

#include "foundation/Error.h"

#include <QStandardPaths>
#include <QStringList>

namespace lumora {

namespace {

const QString EngineValue = QStringLiteral("Engine");
const QString PathValue = QStringLiteral("Path");
const QString HostValue = QStringLiteral("Host");
const QString PortValue = QStringLiteral("Port");
const QString DatabaseValue = QStringLiteral("Database");
const QString UserValue = QStringLiteral("User");
const QString SQLiteName = QStringLiteral("SQLite");
const QString PostgreSQLName = QStringLiteral("PostgreSQL");

// Splits "key=value key='quoted value'" into pairs; throws on a missing "="
// or an unclosed quote.
QList<std::pair<QString, QString>> connectionPairs(const QString &text)
{
    QList<std::pair<QString, QString>> pairs;
    int i = 0;
    const int n = int(text.size());
    while (i < n) {
        while (i < n && text[i].isSpace())
            ++i;
        if (i >= n)
            break;
        // The key is everything up to the next "=", wherever it is. So "a b=c" gives the key "a
        // b", which is rejected after its value has been read.
        const int equals = int(text.indexOf(QLatin1Char('='), i));
        if (equals < 0)
            throw Error(QStringLiteral("server connection \"%1\": \"%2\" has no \"=\"").arg(text, text.mid(i)));
        const QString key = text.mid(i, equals - i).trimmed();
        i = equals + 1;
        QString value;
        if (i < n && text[i] == QLatin1Char('\'')) {
            ++i;
            while (i < n && text[i] != QLatin1Char('\'')) {
                if (text[i] == QLatin1Char('\\') && i + 1 < n)
                    ++i;
                value += text[i++];
            }
            if (i >= n)
                throw Error(QStringLiteral("server connection \"%1\": a quote is not closed").arg(text));
            ++i;
        } else {
            // An unquoted value runs to the next blank and may be empty. For example, "host=db
            // dbname='my comments'" gives (host, db) and (dbname, my comments).
            while (i < n && !text[i].isSpace())
                value += text[i++];
        }
        if (key.isEmpty() || key.contains(QLatin1Char(' ')))
            throw Error(QStringLiteral("server connection \"%1\": empty or bad key before \"=\"").arg(text));
        pairs.append({key, value});
    }
    return pairs;
}

} // namespace

QString TStoreLocation::Name() const
{
    if (Engine == StoreEngine::SQLite)
        return Path;
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(User, Host).arg(Port).arg(Database);
}

TStoreLocation SQLiteLocation(const QString &path)
{
    // The other fields keep their defaults: the SQLite engine and port 5432.
    TStoreLocation location;
    location.Path = path;
    return location;
}

QString DefaultCommentsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Marvotell/LumoraViewer/Comments.sqlite");
}

TStoreLocation ParseServerConnection(const QString &text)
{
    TStoreLocation location;
    location.Engine = StoreEngine::PostgreSQL;
    // Host defaults to localhost. A repeated key, or both host and hostaddr, leaves the last
    // value.
    location.Host = QStringLiteral("localhost");
    QStringList options;
    for (const auto &[key, value] : connectionPairs(text)) {
        if (key == QLatin1String("host") || key == QLatin1String("hostaddr")) {
            location.Host = value;
        } else if (key == QLatin1String("port")) {
            bool ok = false;
            location.Port = value.toInt(&ok);
            if (!ok || location.Port < 1 || location.Port > 65535)
                throw Error(QStringLiteral("server connection \"%1\": port \"%2\" is not 1..65535").arg(text, value));
        } else if (key == QLatin1String("dbname")) {
            location.Database = value;
        } else if (key == QLatin1String("user")) {
            location.User = value;
        } else if (key == QLatin1String("password")) {
            location.Password = value;
        } else {
            // Keys that are not read above are passed on unchanged. For example, "sslmode=require
            // connect_timeout=5" becomes "sslmode=require;connect_timeout=5".
            options << key + QLatin1Char('=') + value;
        }
    }
    if (location.Database.isEmpty())
        throw Error(QStringLiteral("server connection \"%1\": dbname is missing").arg(text));
    location.Options = options.join(QLatin1Char(';'));
    return location;
}

TStoreLocation ReadStoreLocation(const QString &settingsFile)
{
    TStoreLocation location;
    location.Path = DefaultCommentsFile();
    const SettingsStore store(settingsFile);
    try {
        const QString engine = store.readString(CommentsKeyPath, EngineValue).value_or(SQLiteName);
        // Any recorded engine other than PostgreSQL (in any letter case) means SQLite.
        if (engine.compare(PostgreSQLName, Qt::CaseInsensitive) == 0) {
            location.Engine = StoreEngine::PostgreSQL;
            location.Host = store.readString(CommentsKeyPath, HostValue).value_or(QStringLiteral("localhost"));
            location.Port = store.readInteger(CommentsKeyPath, PortValue).value_or(5432);
            location.Database = store.readString(CommentsKeyPath, DatabaseValue).value_or(QString());
            location.User = store.readString(CommentsKeyPath, UserValue).value_or(QString());
        }
        // The path is read for both engines, so a server location still carries the recorded file.
        const QString path = store.readString(CommentsKeyPath, PathValue).value_or(QString());
        if (!path.isEmpty())
            location.Path = path;
    } catch (const Error &) {
        // A value of another type: the default store is used.
        return SQLiteLocation(DefaultCommentsFile());
    }
    return location;
}

bool WriteStoreLocation(const TStoreLocation &location, const QString &settingsFile)
{
    SettingsStore store(settingsFile);
    if (!store.isOpen())
        return false;
    const bool server = location.Engine == StoreEngine::PostgreSQL;
    store.writeString(CommentsKeyPath, EngineValue, server ? PostgreSQLName : SQLiteName);
    store.writeString(CommentsKeyPath, PathValue, location.Path);
    // For a SQLite location the server values are not written.
    if (server) {
        store.writeString(CommentsKeyPath, HostValue, location.Host);
        store.writeInteger(CommentsKeyPath, PortValue, location.Port);
        store.writeString(CommentsKeyPath, DatabaseValue, location.Database);
        store.writeString(CommentsKeyPath, UserValue, location.User);
    }
    return store.save();
}

bool RegisterCommentStore(const QString &settingsFile)
{
    // Reading and then writing back replaces a missing or unreadable setting with the default
    // file.
    return WriteStoreLocation(ReadStoreLocation(settingsFile), settingsFile);
}

} // namespace lumora
