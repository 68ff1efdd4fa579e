#pragma once
// Where the comment store lives: a SQLite file (the user's own store, by
// default in the user's data folder) or a PostgreSQL server shared by a study
// circle. The location is recorded in the settings store under the "Comments"
// key at every start (the engine and the file path, or the server's host,
// port, database and user); a password is never recorded: the caller asks
// for it or takes it from the environment when the server wants one.
//
// Pure values and settings reads/writes; ParseServerConnection throws
// lumora::Error for a connection text it cannot read.

#include "platform/SettingsStore.h"

#include <QString>

namespace lumora {

inline const QString CommentsKeyPath = QStringLiteral("Software/Marvotell/Lumora/Viewer/Comments");

enum class StoreEngine { SQLite, PostgreSQL };

struct TStoreLocation {
    StoreEngine Engine = StoreEngine::SQLite;
    QString Path;     // SQLite: the database file
    QString Host;     // PostgreSQL: the server
    int Port = 5432;
    QString Database;
    QString User;
    QString Options;  // further connection options, "key=value;key=value"
    QString Password; // held in memory only, never written anywhere

    // How errors name the store: the file, or "postgresql://user@host:port/database".
    QString Name() const;
};

// A SQLite store in that file.
TStoreLocation SQLiteLocation(const QString &path);

// "$XDG_DATA_HOME/Marvotell/LumoraViewer/Comments.sqlite" (the user's data
// folder; ~/.local/share when the variable is not set).
QString DefaultCommentsFile();

// A server given as "host=.. port=.. dbname=.. user=.." (values may be quoted
// with single quotes; password=.. is taken too, but only held in memory;
// other keys become Options).
TStoreLocation ParseServerConnection(const QString &text);

// The location recorded in the settings store; the default SQLite file when
// nothing (or something unreadable) is recorded.
TStoreLocation ReadStoreLocation(const QString &settingsFile = SettingsStore::defaultFilePath());

// Records the location (never its password); false when the settings store
// cannot be written.
bool WriteStoreLocation(const TStoreLocation &location,
                        const QString &settingsFile = SettingsStore::defaultFilePath());

// At every start: records the store in use (the one recorded, else the default
// SQLite file) so that the settings always name it. The result is not needed.
bool RegisterCommentStore(const QString &settingsFile = SettingsStore::defaultFilePath());

} // namespace lumora
