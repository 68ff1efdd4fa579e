/*
 * Keeps the comments in a SQL store, either a SQLite file or a PostgreSQL server, and runs every
 * statement the list, the filter boxes and the editor need. The constructor opens a connection
 * under a name of its own, creates the tables and index when absent, and fills the sura table
 * once. If any of that throws, it closes and removes the connection again. Every failure goes
 * through fail, which throws Error prefixed with the store's name and the step. Each write runs in
 * inTransaction, so a thrown error rolls the whole write back. Rows come back as TBookmarkRow and
 * TFilterItem values.
 */
#include "bookmarks/SearchModule.h"

#include "catalogue/SuraCatalogue.h"
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "foundation/VerseKey.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

namespace lumora {

namespace {

// The statements of the store, as the list, the filter boxes and the editor
// run them.
const QString QueryBookmarksText = QStringLiteral(
    "SELECT Bookmark.ID, Bookmark.Author, Bookmark.ID_Word, Bookmark.Ref, Bookmark.Subject, Bookmark.DateTime, "
    "Bookmark.Content, Bookmark.Flag, Bookmark.N_Soura, Bookmark.N_Aya, Bookmark.WordT3, Bookmark.Section, "
    "Souratable.NameAr FROM Bookmark INNER JOIN Souratable ON (Bookmark.N_Soura = Souratable.SoraNo) "
    "ORDER BY Bookmark.DateTime, Bookmark.Author, Bookmark.Ref");
// DISTINCT over the sura number and its name gives one item per sura that has at least one
// comment.
const QString QBookSouraText = QStringLiteral(
    "SELECT DISTINCT Bookmark.N_Soura, Souratable.NameAr AS SouraName FROM Bookmark INNER JOIN Souratable ON "
    "(Bookmark.N_Soura = Souratable.SoraNo)");
// Gives one item per distinct author with its count of comments; Count(Author) does not count NULL
// authors.
const QString QBookAuthorText =
    QStringLiteral("SELECT Count(Author) AS Occ, Author FROM Bookmark Group by (Author) ORDER BY Author");
// This statement has no ORDER BY of its own; QBookSubject appends SubjectByNameText or
// SubjectByOccText.
const QString QBookSubjectText = QStringLiteral("SELECT Count(Subject) AS Occ, Subject FROM Bookmark Group By Subject");
const QString SubjectByNameText = QStringLiteral("ORDER BY Subject");
const QString SubjectByOccText = QStringLiteral("ORDER BY Occ DESC");
const QString QBookmarkRefText = QStringLiteral(
    "SELECT ID, Ref, ID_Word, Author, Subject, DateTime, Content, Flag, N_Soura, N_Aya, Section FROM Bookmark "
    "WHERE Ref = ?");
// Both the location key and the ID must match, so an ID given with another word's key deletes
// nothing; the subject update below keeps the same rule.
const QString QSuppBookmarkText = QStringLiteral("DELETE FROM Bookmark WHERE Ref = ? AND ID = ?");
const QString QEmptyBookmarksText = QStringLiteral("DELETE FROM Bookmark");
const QString QBookUpdateSubText = QStringLiteral("UPDATE Bookmark SET Subject = ? WHERE (Ref = ?) AND (ID = ?)");

// The editor's own statements: one row by its ID, the insert and the update.
const QString FindBookmarkText = QBookmarkRefText.left(QBookmarkRefText.indexOf(QLatin1String("WHERE")))
    + QStringLiteral("WHERE ID = ?");
// ID is left out so the engine's identity column assigns it; SaveComment reads it back with
// lastInsertId.
const QString InsertBookmarkText = QStringLiteral(
    "INSERT INTO Bookmark (Ref, ID_Word, Author, Subject, Content, DateTime, Flag, N_Soura, N_Aya, Section, WordT3) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// Only the editable fields change; the location, word, sura, verse and word text stay as inserted,
// and ID and Ref together pick the row.
const QString UpdateBookmarkText = QStringLiteral(
    "UPDATE Bookmark SET Author = ?, Subject = ?, Content = ?, DateTime = ?, Flag = ?, Section = ? "
    "WHERE ID = ? AND Ref = ?");

// The tables; the identity column is the one thing the engines spell differently.
QString bookmarkTableText(const QString &identity)
{
    // Example: with SQLiteIdentity the first column reads ID INTEGER PRIMARY KEY AUTOINCREMENT,
    // with ServerIdentity ID SERIAL PRIMARY KEY. IF NOT EXISTS lets this run at every opening.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS Bookmark (ID %1, Ref INTEGER, ID_Word INTEGER, "
                          "Author VARCHAR(255), Subject VARCHAR(255), Content TEXT, DateTime TIMESTAMP, "
                          "Flag SMALLINT, N_Soura SMALLINT, N_Aya SMALLINT, Section INTEGER, WordT3 VARCHAR(255), "
                          "Soura VARCHAR(255))")
        .arg(identity);
}
const QString SQLiteIdentity = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
const QString ServerIdentity = QStringLiteral("SERIAL PRIMARY KEY");
// This index serves QBookmarkRef's WHERE Ref = ?.
const QString BookmarkRefIndexText = QStringLiteral("CREATE INDEX IF NOT EXISTS BookmarkRef ON Bookmark (Ref)");
const QString SuraTableText =
    QStringLiteral("CREATE TABLE IF NOT EXISTS Souratable (SoraNo SMALLINT PRIMARY KEY, NameAr VARCHAR(15))");
// A count above zero tells fillSuraTable that Souratable is already filled.
const QString SuraCountText = QStringLiteral("SELECT Count(SoraNo) FROM Souratable");
const QString SuraInsertText = QStringLiteral("INSERT INTO Souratable (SoraNo, NameAr) VALUES (?, ?)");

// These are the 16 bytes a SQLite 3 database file begins with; the explicit length keeps the final
// zero byte in the array.
const QByteArray SQLiteHeader("SQLite format 3\0", 16);

QString nextConnectionName()
{
    // The counter is shared by all instances and atomic, so stores opened at the same time, even
    // on different threads, do not share a name; Qt keys connections by name. fetchAndAdd returns
    // the old value, so the first name ends in 1.
    static QAtomicInteger<int> counter;
    return QStringLiteral("lumora-comments-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// Whole seconds: what the list shows and both engines keep alike.
QDateTime storedDateTime(const QDateTime &value)
{
    // An invalid date is stored as the current time. Milliseconds are subtracted: 12:00:05.750
    // becomes 12:00:05.000.
    QDateTime date = value.isValid() ? value : QDateTime::currentDateTime();
    return date.addMSecs(-date.time().msec());
}

QDateTime dateValue(const QVariant &value)
{
    // A text value, as a SQLite TIMESTAMP column may return, is parsed as ISO 8601 with
    // milliseconds first, then without. Any other type is converted by QVariant.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
        return date.isValid() ? date : QDateTime::fromString(text, Qt::ISODate);
    }
    return value.toDateTime();
}

// A row of the comments-of-a-word statement (and of FindBookmarkText).
TBookmarkRow wordRow(const QSqlQuery &q)
{
    // Column positions follow QBookmarkRefText's select list; WordT3 and NameAr are not selected
    // there and stay empty.
    TBookmarkRow row;
    row.ID = q.value(0).toLongLong();
    row.Ref = q.value(1).toInt();
    row.ID_Word = q.value(2).toInt();
    row.Author = q.value(3).toString();
    row.Subject = q.value(4).toString();
    row.DateTime = dateValue(q.value(5));
    row.Content = q.value(6).toString();
    row.Flag = q.value(7).toInt();
    row.N_Soura = q.value(8).toInt();
    row.N_Aya = q.value(9).toInt();
    row.Section = q.value(10).toInt();
    return row;
}

} // namespace

template <typename Body>
auto TSearchModule::inTransaction(const QString &what, Body body)
{
    // A failed begin throws before body runs, so nothing is written outside a transaction.
    if (!m_db.transaction())
        fail(what, m_db.lastError().text());
    try {
        // body must return a value, since auto result cannot hold void; the callers that have
        // nothing to return give true.
        auto result = body();
        if (!m_db.commit())
            fail(what, m_db.lastError().text());
        return result;
    } catch (...) {
        // This is reached both by a throw from body and by a failed commit, since fail throws
        // inside the try; the error is rethrown after the rollback.
        m_db.rollback();
        throw;
    }
}

TSearchModule::TSearchModule(const TStoreLocation &location)
    : m_location(location), m_connectionName(nextConnectionName())
{
    try {
        if (m_location.Engine == StoreEngine::SQLite)
            openSQLite();
        else
            openServer();
        // The tables are created before fillSuraTable, which counts the rows of Souratable.
        createTables();
        fillSuraTable();
    } catch (...) {
        m_db.close();
        // The handle is dropped before removeDatabase, since Qt warns when a QSqlDatabase still
        // refers to the connection being removed.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        // The caller sees the original error, and no half-opened connection stays registered under
        // this name.
        throw;
    }
}

TSearchModule::~TSearchModule()
{
    // This is the same teardown as the constructor's failure path.
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void TSearchModule::fail(const QString &what, const QString &reason) const
{
    // Example: fail("opening", " busy ") throws the location's Name(), then ": opening: busy",
    // with the reason trimmed.
    throw Error(QStringLiteral("%1: %2: %3").arg(m_location.Name(), what, reason.trimmed()));
}

void TSearchModule::openSQLite()
{
    const QString &path = m_location.Path;
    // This is thrown directly, without fail's location prefix.
    if (path.isEmpty())
        throw Error(QStringLiteral("comment store: no database file given"));
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        fail(QStringLiteral("opening"), QStringLiteral("the SQLite driver of Qt Sql (QSQLITE) is not installed"));
    const QFileInfo info(path);
    if (info.exists()) {
        // Only a SQLite file is opened: anything else is left untouched.
        QFile file(path);
        // A folder at the path, or a file that cannot be opened for reading, is refused here.
        if (!info.isFile() || !file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("opening"), QStringLiteral("the file cannot be read"));
        const QByteArray header = file.read(SQLiteHeader.size());
        // A zero-byte file passes, since SQLite treats an empty file as a new database. Any other
        // file, including one shorter than 16 bytes, must start with the header.
        if (info.size() > 0 && header != SQLiteHeader)
            fail(QStringLiteral("opening"), QStringLiteral("not a SQLite database; the file is left as it is"));
    } else if (!QDir().mkpath(info.absolutePath())) {
        fail(QStringLiteral("creating"), QStringLiteral("cannot make the folder %1").arg(info.absolutePath()));
    }

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    // The connection waits up to 5000 ms for another connection's lock before a statement fails as
    // busy.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!m_db.open())
        fail(QStringLiteral("opening"), m_db.lastError().text());

    QSqlQuery check(m_db);
    // quick_check returns the single row "ok" for a sound file; otherwise its first row, which
    // describes the damage, goes into the error.
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next())
        fail(QStringLiteral("checking"), check.lastError().text() + QStringLiteral("; the file is left as it is"));
    if (check.value(0).toString() != QLatin1String("ok"))
        fail(QStringLiteral("checking"),
             QStringLiteral("the database is damaged (%1); the file is left as it is").arg(check.value(0).toString()));
    check.finish();
    // The write-ahead log keeps every committed transaction through a crash;
    // full syncs keep it through a power cut too.
    for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=ON"}) {
        QSqlQuery query(m_db);
        if (!query.exec(QString::fromLatin1(pragma)))
            fail(QString::fromLatin1(pragma), query.lastError().text());
    }
}

void TSearchModule::openServer()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        fail(QStringLiteral("connecting"),
             QStringLiteral("the PostgreSQL driver of Qt Sql (QPSQL) is not installed"));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    m_db.setHostName(m_location.Host);
    m_db.setPort(m_location.Port);
    m_db.setDatabaseName(m_location.Database);
    m_db.setUserName(m_location.User);
    // With an empty password none is set on the connection.
    if (!m_location.Password.isEmpty())
        m_db.setPassword(m_location.Password);
    // A server that does not answer is given up quickly: the user is waiting.
    QString options = QStringLiteral("connect_timeout=2");
    // Options from the location follow the timeout, separated by ';', as Qt's connect options are.
    if (!m_location.Options.isEmpty())
        options += QLatin1Char(';') + m_location.Options;
    m_db.setConnectOptions(options);
    if (!m_db.open())
        fail(QStringLiteral("connecting"), m_db.lastError().text());
    // The server's notices ("already exists, skipping") are not for the user.
    execute(QStringLiteral("SET client_min_messages TO WARNING"), QStringLiteral("connecting"));
}

void TSearchModule::createTables()
{
    const QString identity = m_location.Engine == StoreEngine::SQLite ? SQLiteIdentity : ServerIdentity;
    inTransaction(QStringLiteral("creating the tables"), [&] {
        for (const QString &statement : {bookmarkTableText(identity), BookmarkRefIndexText, SuraTableText})
            execute(statement, QStringLiteral("creating the tables"));
        return true;
    });
}

void TSearchModule::fillSuraTable()
{
    QSqlQuery count = execute(SuraCountText, QStringLiteral("reading Souratable"));
    // The table is filled when the count query gives no row or a count of 0.
    if (count.next() && count.value(0).toInt() > 0)
        return;
    // Releases the count statement before the transaction starts.
    count.finish();
    inTransaction(QStringLiteral("filling Souratable"), [&] {
        QSqlQuery insert = prepare(SuraInsertText);
        // There is one insert per sura, 1 to SuraCount, each name converted with AnsiToWide. A
        // failure rolls back every insert, so a later opening finds the table empty and tries
        // again.
        for (int sura = 1; sura <= SuraCount; ++sura) {
            insert.bindValue(0, sura);
            insert.bindValue(1, AnsiToWide(SuraName(sura)));
            run(insert, QStringLiteral("filling Souratable"));
        }
        return true;
    });
}

QSqlQuery TSearchModule::prepare(const QString &statement)
{
    QSqlQuery query(m_db);
    // Forward-only: rows are read once, in order, so the driver need not cache them; execute does
    // the same.
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        fail(QStringLiteral("preparing \"%1\"").arg(statement), query.lastError().text());
    return query;
}

QSqlQuery TSearchModule::execute(const QString &statement, const QString &what)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(statement))
        fail(what, query.lastError().text());
    return query;
}

void TSearchModule::run(QSqlQuery &query, const QString &what)
{
    if (!query.exec())
        fail(what, query.lastError().text());
}

std::vector<TBookmarkRow> TSearchModule::QueryBookmarks()
{
    // Column positions follow QueryBookmarksText, whose order differs from wordRow's (Author
    // second, WordT3 before Section). The inner join drops rows whose N_Soura has no row in
    // Souratable.
    QSqlQuery q = execute(QueryBookmarksText, QStringLiteral("reading the list"));
    std::vector<TBookmarkRow> rows;
    while (q.next()) {
        TBookmarkRow row;
        row.ID = q.value(0).toLongLong();
        row.Author = q.value(1).toString();
        row.ID_Word = q.value(2).toInt();
        row.Ref = q.value(3).toInt();
        row.Subject = q.value(4).toString();
        row.DateTime = dateValue(q.value(5));
        row.Content = q.value(6).toString();
        row.Flag = q.value(7).toInt();
        row.N_Soura = q.value(8).toInt();
        row.N_Aya = q.value(9).toInt();
        row.WordT3 = q.value(10).toString();
        row.Section = q.value(11).toInt();
        row.NameAr = q.value(12).toString();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TFilterItem> TSearchModule::QBookSoura()
{
    QSqlQuery q = execute(QBookSouraText, QStringLiteral("reading the suras"));
    std::vector<TFilterItem> items;
    while (q.next())
        items.push_back({q.value(1).toString(), q.value(0).toInt()});
    // DISTINCT gives no order; the box lists the suras in Mushaf order.
    std::sort(items.begin(), items.end(), [](const auto &a, const auto &b) { return a.Value < b.Value; });
    return items;
}

std::vector<TFilterItem> TSearchModule::QBookAuthor()
{
    QSqlQuery q = execute(QBookAuthorText, QStringLiteral("reading the authors"));
    std::vector<TFilterItem> items;
    while (q.next())
        items.push_back({q.value(1).toString(), q.value(0).toInt()});
    return items;
}

std::vector<TFilterItem> TSearchModule::QBookSubject(bool byOccurrence)
{
    // Example: with byOccurrence true the statement ends "Group By Subject ORDER BY Occ DESC", so
    // the most used subject comes first; equal counts come in whatever order the engine gives.
    QSqlQuery q = execute(QBookSubjectText + QLatin1Char(' ') + (byOccurrence ? SubjectByOccText : SubjectByNameText),
                          QStringLiteral("reading the subjects"));
    std::vector<TFilterItem> items;
    while (q.next())
        items.push_back({q.value(1).toString(), q.value(0).toInt()});
    return items;
}

std::vector<TBookmarkRow> TSearchModule::QBookmarkRef(int32_t ref)
{
    QSqlQuery q = prepare(QBookmarkRefText);
    q.bindValue(0, ref);
    run(q, QStringLiteral("reading the comments of a word"));
    std::vector<TBookmarkRow> rows;
    while (q.next())
        rows.push_back(wordRow(q));
    // The statement names no order; a server may return updated rows last.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.ID < b.ID; });
    return rows;
}

std::optional<TBookmarkRow> TSearchModule::FindBookmark(int64_t id, std::optional<int32_t> ref)
{
    QSqlQuery q = prepare(FindBookmarkText);
    // FindBookmarkText is QBookmarkRefText cut before WHERE with "WHERE ID = ?" appended, so
    // wordRow reads it with the same column positions.
    q.bindValue(0, qlonglong(id));
    run(q, QStringLiteral("reading comment %1").arg(id));
    if (!q.next())
        return std::nullopt;
    TBookmarkRow row = wordRow(q);
    // A row at another location counts as absent, so a caller holding an ID with the wrong key
    // gets nullopt.
    if (ref && row.Ref != *ref)
        return std::nullopt;
    return row;
}

int64_t TSearchModule::SaveComment(const TQuranBookmark &record, int32_t ref, int32_t wordId, int64_t id)
{
    const QString what = QStringLiteral("saving the comment");
    return inTransaction(what, [&]() -> int64_t {
        // Updates only when id names a row at this ref. An id of 0, or an ID that is gone or
        // belongs to another word, inserts a new row and returns its new ID. The lookup runs
        // inside the same transaction.
        if (id != 0 && FindBookmark(id, ref)) {
            QSqlQuery q = prepare(UpdateBookmarkText);
            q.bindValue(0, record.Author);
            q.bindValue(1, record.Subject);
            q.bindValue(2, record.Content);
            q.bindValue(3, storedDateTime(record.DateTime));
            q.bindValue(4, record.Flag);
            q.bindValue(5, record.Group);
            q.bindValue(6, qlonglong(id));
            q.bindValue(7, ref);
            run(q, what);
            return id;
        }
        QSqlQuery q = prepare(InsertBookmarkText);
        q.bindValue(0, ref);
        q.bindValue(1, wordId);
        q.bindValue(2, record.Author);
        q.bindValue(3, record.Subject);
        q.bindValue(4, record.Content);
        q.bindValue(5, storedDateTime(record.DateTime));
        q.bindValue(6, record.Flag);
        // N_Soura comes from the key through SuraOfKey and N_Aya from VerseText; text that is not
        // a number gives 0 by QString::toInt.
        q.bindValue(7, int(SuraOfKey(uint32_t(ref))));
        q.bindValue(8, record.VerseText.trimmed().toInt());
        q.bindValue(9, record.Group);
        q.bindValue(10, record.WordText);
        run(q, what);
        const QVariant newId = q.lastInsertId();
        // Without the ID the editor could not update this comment later, so fail throws and the
        // insert is rolled back.
        if (!newId.isValid())
            fail(what, QStringLiteral("the store did not give the new row's ID"));
        return newId.toLongLong();
    });
}

bool TSearchModule::SuppBookmark(int32_t ref, int64_t id)
{
    const QString what = QStringLiteral("deleting comment %1").arg(id);
    return inTransaction(what, [&] {
        QSqlQuery q = prepare(QSuppBookmarkText);
        q.bindValue(0, ref);
        q.bindValue(1, qlonglong(id));
        run(q, what);
        // Returns false when no row had both this ref and this ID; deleting a missing comment is
        // not an error.
        return q.numRowsAffected() > 0;
    });
}

void TSearchModule::EmptyBookmarks()
{
    const QString what = QStringLiteral("deleting every comment");
    inTransaction(what, [&] {
        // Only Bookmark is emptied; Souratable keeps its rows.
        execute(QEmptyBookmarksText, what);
        return true;
    });
}

bool TSearchModule::UpdateSubject(int32_t ref, int64_t id, const QString &subject)
{
    const QString what = QStringLiteral("changing the subject of comment %1").arg(id);
    return inTransaction(what, [&] {
        QSqlQuery q = prepare(QBookUpdateSubText);
        q.bindValue(0, subject);
        q.bindValue(1, ref);
        q.bindValue(2, qlonglong(id));
        run(q, what);
        // As with SuppBookmark, the result is false when no row matched both keys.
        return q.numRowsAffected() > 0;
    });
}

} // namespace lumora
