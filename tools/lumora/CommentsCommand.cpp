// `lumora comments SUBCOMMAND [--db FILE | --pg CONNECTION] [options]`: the
// comment store of the viewer from the command line, on the same statements.
//   add --sura S --verse V --rank R --word-id W --word TEXT [--author A]
//       [--subject S] [--flag N] [--group N] --content TEXT   prints the new ID
//   list [--sura S] [--author A] [--subject S]               JSON rows
//   set-subject ID SUBJECT
//   delete ID
//   export -o FILE.txt [--sura S] [--author A] [--subject S]
// Without --db or --pg the user's store is used (the one the viewer records).

#include "CommandLine.h"
#include "bookmarks/SearchModule.h"
#include "catalogue/SuraCatalogue.h"
#include "foundation/Error.h"
#include "foundation/VerseKey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <limits>

namespace lumora::cli {
namespace {

const QStringList Subcommands = {QStringLiteral("add"), QStringLiteral("list"), QStringLiteral("set-subject"),
                                 QStringLiteral("delete"), QStringLiteral("export")};

// The options each subcommand takes, besides --db and --pg.
const QSet<QString> &optionsOf(const QString &subcommand)
{
    static const QHash<QString, QSet<QString>> options = {
        {QStringLiteral("add"),
         {"sura", "verse", "rank", "word-id", "word", "author", "subject", "flag", "group", "content"}},
        {QStringLiteral("list"), {"sura", "author", "subject"}},
        {QStringLiteral("set-subject"), {}},
        {QStringLiteral("delete"), {}},
        {QStringLiteral("export"), {"o", "sura", "author", "subject"}},
    };
    return options.find(subcommand).value();
}

TStoreLocation storeOf(const QCommandLineParser &parser)
{
    if (parser.isSet(QStringLiteral("db")) && parser.isSet(QStringLiteral("pg")))
        throw UsageError{QStringLiteral("give either --db or --pg, not both")};
    if (parser.isSet(QStringLiteral("db")))
        return SQLiteLocation(parser.value(QStringLiteral("db")));
    if (parser.isSet(QStringLiteral("pg"))) {
        try {
            TStoreLocation location = ParseServerConnection(parser.value(QStringLiteral("pg")));
            if (location.Password.isEmpty())
                location.Password = qEnvironmentVariable("PGPASSWORD");
            return location;
        } catch (const Error &error) {
            throw UsageError{QStringLiteral("--pg: ") + error.message()};
        }
    }
    return ReadStoreLocation();
}

QString requiredText(const QCommandLineParser &parser, const QString &name)
{
    if (!parser.isSet(name))
        throw UsageError{QStringLiteral("add needs --%1").arg(name)};
    return parser.value(name);
}

int requiredInt(const QCommandLineParser &parser, const QString &name, int low, int high)
{
    requiredText(parser, name);
    return intOption(parser, name, low, high);
}

int64_t idArgument(const QString &text)
{
    bool ok = false;
    const qlonglong id = text.toLongLong(&ok);
    if (!ok || id < 1)
        throw UsageError{QStringLiteral("ID must be a positive integer, not \"%1\"").arg(text)};
    return id;
}

TBookmarkFilter filterOf(const QCommandLineParser &parser)
{
    TBookmarkFilter filter;
    if (parser.isSet(QStringLiteral("sura")))
        filter.Sura = intOption(parser, QStringLiteral("sura"), 1, SuraCount);
    filter.Author = parser.value(QStringLiteral("author"));
    filter.Subject = parser.value(QStringLiteral("subject"));
    return filter;
}

// The most verses a sura has under any verse-count school.
int mostVerses(int sura)
{
    int most = 0;
    for (int school = 1; school <= 7; ++school)
        most = std::max(most, SuraVerseCount(sura, school));
    return most;
}

QString json(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// One row as a JSON object, its keys in the order of the table's columns.
QString jsonRow(const TBookmarkRow &row)
{
    return QStringLiteral("{\"ID\":%1,\"Ref\":%2,\"ID_Word\":%3,\"Author\":%4,\"Subject\":%5,\"Content\":%6,"
                          "\"DateTime\":%7,\"Flag\":%8,\"N_Soura\":%9,\"N_Aya\":%10,\"Section\":%11,\"WordT3\":%12,"
                          "\"NameAr\":%13}")
        .arg(row.ID)
        .arg(row.Ref)
        .arg(row.ID_Word)
        .arg(json(row.Author), json(row.Subject), json(row.Content), json(row.DateTime.toString(Qt::ISODate)))
        .arg(row.Flag)
        .arg(row.N_Soura)
        .arg(row.N_Aya)
        .arg(row.Section)
        .arg(json(row.WordT3), json(row.NameAr));
}

struct AddRequest {
    TQuranBookmark record;
    int32_t ref = 0;
    int32_t wordId = 0;
};

AddRequest addRequest(const QCommandLineParser &parser)
{
    const int sura = requiredInt(parser, QStringLiteral("sura"), 1, SuraCount);
    const int verse = requiredInt(parser, QStringLiteral("verse"), 1, mostVerses(sura));
    const int rank = requiredInt(parser, QStringLiteral("rank"), 1, 255);
    AddRequest request;
    request.wordId = requiredInt(parser, QStringLiteral("word-id"), 1, std::numeric_limits<int32_t>::max());
    TQuranBookmark &record = request.record;
    record.WordText = requiredText(parser, QStringLiteral("word"));
    record.Content = requiredText(parser, QStringLiteral("content"));
    record.Author = parser.value(QStringLiteral("author")).trimmed();
    if (record.Author.isEmpty())
        record.Author = DefaultAuthorName;
    record.Subject = parser.value(QStringLiteral("subject"));
    if (parser.isSet(QStringLiteral("flag")))
        record.Flag = intOption(parser, QStringLiteral("flag"), std::numeric_limits<int16_t>::min(),
                                std::numeric_limits<int16_t>::max());
    if (parser.isSet(QStringLiteral("group")))
        record.Group = intOption(parser, QStringLiteral("group"), std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max());
    record.DateTime = QDateTime::currentDateTime();
    record.VerseText = QString::number(verse);
    record.PositionText = QString::number(rank);
    request.ref = int32_t(MakeVerseKey(uint32_t(sura), uint32_t(verse), uint32_t(rank)));
    return request;
}

int list(const QCommandLineParser &parser, TSearchModule &store)
{
    const std::vector<TBookmarkRow> rows = FilterBookmarks(store.QueryBookmarks(), filterOf(parser));
    QStringList lines;
    for (const TBookmarkRow &row : rows)
        lines << jsonRow(row);
    printLine(rows.empty() ? QStringLiteral("[]") : QStringLiteral("[\n") + lines.join(QStringLiteral(",\n"))
                                                        + QStringLiteral("\n]"));
    return 0;
}

TBookmarkRow existing(TSearchModule &store, int64_t id)
{
    const std::optional<TBookmarkRow> row = store.FindBookmark(id);
    if (!row)
        throw Error(QStringLiteral("%1: no comment has the ID %2").arg(store.Location().Name()).arg(id));
    return *row;
}

int exportText(const QCommandLineParser &parser, TSearchModule &store)
{
    const QString path = parser.value(QStringLiteral("o"));
    if (path.isEmpty())
        throw UsageError{QStringLiteral("export needs -o FILE.txt")};
    const std::vector<TBookmarkRow> rows = FilterBookmarks(store.QueryBookmarks(), filterOf(parser));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(BookmarksText(rows)) < 0 || !file.commit())
        throw Error(QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString()));
    printLine(QStringLiteral("%1 comments written to %2").arg(rows.size()).arg(path));
    return 0;
}

int runComments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Works on the comment store of the viewer.\n"
        "  add --sura S --verse V --rank R --word-id W --word TEXT --content TEXT [--author A] [--subject S]\n"
        "      [--flag N] [--group N]: adds a comment on a word and prints its ID\n"
        "  list [--sura S] [--author A] [--subject S]: prints the comments as JSON rows\n"
        "  set-subject ID SUBJECT: gives comment ID a new subject\n"
        "  delete ID: deletes comment ID\n"
        "  export -o FILE.txt [--sura S] [--author A] [--subject S]: writes the list as text (UTF-8)"));
    parser.addPositionalArgument(QStringLiteral("subcommand"), Subcommands.join(QStringLiteral(", ")));
    parser.addOption({QStringLiteral("db"), QStringLiteral("A SQLite store file (default: the user's store)."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("pg"),
                      QStringLiteral("A PostgreSQL store: \"host=.. port=.. dbname=.. user=..\" (password from "
                                     "PGPASSWORD or ~/.pgpass)."),
                      QStringLiteral("CONNECTION")});
    for (const char *name : {"sura", "verse", "rank", "word-id", "flag", "group"})
        parser.addOption({QString::fromLatin1(name), QStringLiteral("A number."), QStringLiteral("N")});
    for (const char *name : {"word", "author", "subject", "content"})
        parser.addOption({QString::fromLatin1(name), QStringLiteral("A text."), QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("o"), QStringLiteral("The text file export writes."), QStringLiteral("FILE")});
    if (const auto code = parseArguments(parser, arguments))
        return *code;

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty() || !Subcommands.contains(positional.front()))
        throw UsageError{QStringLiteral("comments needs a subcommand: %1").arg(Subcommands.join(QStringLiteral(", ")))};
    const QString subcommand = positional.front();
    for (const QString &name : parser.optionNames()) {
        if (name != QLatin1String("db") && name != QLatin1String("pg") && !optionsOf(subcommand).contains(name))
            throw UsageError{QStringLiteral("comments %1 takes no option -%2%3")
                                 .arg(subcommand, name.size() > 1 ? QStringLiteral("-") : QString(), name)};
    }
    const int wanted = subcommand == QLatin1String("set-subject") ? 3 : subcommand == QLatin1String("delete") ? 2 : 1;
    if (positional.size() != wanted)
        throw UsageError{wanted == 1 ? QStringLiteral("comments %1 takes no other argument").arg(subcommand)
                                     : wanted == 2 ? QStringLiteral("comments delete needs one ID")
                                                   : QStringLiteral("comments set-subject needs an ID and a subject")};
    const int64_t id = wanted > 1 ? idArgument(positional[1]) : 0;
    // Options are checked before the store is opened (and, for a new file, made).
    std::optional<AddRequest> request;
    if (subcommand == QLatin1String("add"))
        request = addRequest(parser);
    if (subcommand == QLatin1String("list") || subcommand == QLatin1String("export"))
        filterOf(parser);

    TSearchModule store(storeOf(parser));
    if (request) {
        printLine(QString::number(store.SaveComment(request->record, request->ref, request->wordId, 0)));
        return 0;
    }
    if (subcommand == QLatin1String("list"))
        return list(parser, store);
    if (subcommand == QLatin1String("export"))
        return exportText(parser, store);
    const TBookmarkRow row = existing(store, id);
    if (subcommand == QLatin1String("delete"))
        store.SuppBookmark(row.Ref, row.ID);
    else
        store.UpdateSubject(row.Ref, row.ID, positional[2]);
    return 0;
}

} // namespace

LUMORA_COMMAND("comments", "Add, list, change, delete and export comments of the comment store", runComments);

} // namespace lumora::cli
