// A process killed while it writes comments loses nothing it committed, and
// the store opens again and takes new comments.

#include "bookmarks/SearchModule.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace lumora;

namespace {

TEST(CommentStoreCrash, AKilledWriterLosesNoCommittedComment)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Comments.sqlite"));
    QSet<qlonglong> committed;
    // Killed at a different moment each round: after 5, 40 and 150 saves,
    // and once right after the start (tables being made).
    for (const int saves : {5, 40, 150, 0}) {
        QProcess writer;
        writer.start(QStringLiteral(COMMENT_WRITER), {path});
        ASSERT_TRUE(writer.waitForStarted()) << writer.errorString().toStdString();
        QByteArray out;
        int lines = 0;
        while (lines < saves && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(5000);
            out += writer.readAllStandardOutput();
            lines = int(out.count('\n'));
        }
        if (saves == 0)
            QThread::msleep(20);
        writer.kill(); // SIGKILL: no clean-up of any kind
        writer.waitForFinished();
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << writer.readAllStandardError().toStdString();
        out += writer.readAllStandardOutput();
        for (const QByteArray &line : out.split('\n'))
            if (!line.isEmpty())
                committed.insert(line.toLongLong());

        TSearchModule store(SQLiteLocation(path));
        QSet<qlonglong> found;
        for (const TBookmarkRow &row : store.QueryBookmarks())
            found.insert(row.ID);
        for (const qlonglong id : committed)
            EXPECT_TRUE(found.contains(id)) << "comment " << id << " was committed and is lost";
    }
    EXPECT_GE(committed.size(), 195);
    TSearchModule store(SQLiteLocation(path));
    TQuranBookmark record;
    record.VerseText = QStringLiteral("1");
    EXPECT_GT(store.SaveComment(record, 1 << 17 | 1 << 8 | 1, 1, 0), 0);
}

} // namespace
