// A process that writes comments into a SQLite store until it is killed:
// each comment in its own transaction, with 20 words of text, and the new
// row's ID printed on stdout once the save has returned (committed).
// Usage: comment_writer FILE

#include "bookmarks/SearchModule.h"
#include "foundation/VerseKey.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: comment_writer FILE\n");
        return 2;
    }
    using namespace lumora;
    TSearchModule store(SQLiteLocation(QString::fromLocal8Bit(argv[1])));
    TQuranBookmark record;
    record.Author = QStringLiteral("writer");
    record.Subject = QStringLiteral("crash");
    record.VerseText = QStringLiteral("7");
    for (int i = 1;; ++i) {
        record.DateTime = QDateTime::currentDateTime();
        record.Content = QStringLiteral("comment %1 ").arg(i).repeated(20);
        const int64_t id = store.SaveComment(record, int32_t(MakeVerseKey(2, 7, uint32_t(i % 200 + 1))), i, 0);
        std::printf("%lld\n", static_cast<long long>(id));
        std::fflush(stdout);
    }
}
