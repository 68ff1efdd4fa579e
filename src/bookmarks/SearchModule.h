#pragma once
// TSearchModule: the comment store's data module. It opens one connection to
// the store (a SQLite file or a PostgreSQL server, StoreLocation.h), creates
// the two tables when they are missing ("Bookmark" and "Souratable", the
// latter filled from the sura catalogue) and runs the store's statements. The
// read statements are run as the list, the filter boxes and the editor use
// them; every value a user typed is a bound parameter, never part of the
// statement's text.
//
// Lifecycle: one object is one use of the store (the editor, the list, one
// command of the tool): the constructor connects and the destructor closes
// the connection. Every write runs in a transaction: it is all there or not
// there at all. A SQLite store runs in write-ahead-log mode with full syncs,
// so a process killed while writing loses nothing committed and the file
// opens again.
//
// Throws lumora::Error naming the store (the file, or the server) for a
// connection that fails, a file that is not a sound SQLite database (such a
// file is never written to), and a statement that fails.

#include "bookmarks/BookmarkRecord.h"
#include "bookmarks/StoreLocation.h"

#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QSqlQuery;

namespace lumora {

// An item of a filter box: its text and what it carries (the sura number, or
// the number of comments with that author or subject).
struct TFilterItem {
    QString Text;
    int Value = 0;
};

class TSearchModule {
public:
    explicit TSearchModule(const TStoreLocation &location);
    ~TSearchModule();
    TSearchModule(const TSearchModule &) = delete;
    TSearchModule &operator=(const TSearchModule &) = delete;

    const TStoreLocation &Location() const { return m_location; }

    // The list, in the list statement's order (date, author, location).
    std::vector<TBookmarkRow> QueryBookmarks();
    // The suras that have comments: their names, carrying their numbers.
    std::vector<TFilterItem> QBookSoura();
    // The authors by name, carrying their numbers of comments.
    std::vector<TFilterItem> QBookAuthor();
    // The subjects by name, or by number of comments (most first).
    std::vector<TFilterItem> QBookSubject(bool byOccurrence);
    // The comments of the word at location key ref, in the order of the
    // store (oldest first); NameAr and WordT3 are left empty.
    std::vector<TBookmarkRow> QBookmarkRef(int32_t ref);

    // The row with that ID (and that Ref, when given); nothing when there is none.
    std::optional<TBookmarkRow> FindBookmark(int64_t id, std::optional<int32_t> ref = std::nullopt);

    // The editor's save: updates the row `id` when it is a row of the word at
    // ref, else inserts a new row for the word (N_Soura from the location key,
    // N_Aya from the record's verse text). Returns the row's ID.
    int64_t SaveComment(const TQuranBookmark &record, int32_t ref, int32_t wordId, int64_t id);
    // Deletes one comment; false when no row has that Ref and ID.
    bool SuppBookmark(int32_t ref, int64_t id);
    // Deletes every comment.
    void EmptyBookmarks();
    // Gives one comment a new subject (stored as given, quotes and all);
    // false when no row has that Ref and ID.
    bool UpdateSubject(int32_t ref, int64_t id, const QString &subject);

private:
    void openSQLite();
    void openServer();
    void createTables();
    void fillSuraTable();
    // A statement with bound values (prepared), and one without (run as it is).
    QSqlQuery prepare(const QString &statement);
    QSqlQuery execute(const QString &statement, const QString &what);
    void run(QSqlQuery &query, const QString &what);
    // Runs body in a transaction: committed when it returns, rolled back when it throws.
    template <typename Body>
    auto inTransaction(const QString &what, Body body);
    [[noreturn]] void fail(const QString &what, const QString &reason) const;

    TStoreLocation m_location;
    QString m_connectionName;
    QSqlDatabase m_db;
};

} // namespace lumora
