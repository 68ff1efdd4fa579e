// The comments window driven as a user would: the editor's first and second
// comment on a word, the list's filters, caption, subject change, delete and
// Locate. The window is modal, so each flow is run from a timer inside exec().

#include "bookmarks/BookmarkFrm.h"
#include "bookmarks/StoreDialog.h"

#include "foundation/VerseKey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <unordered_set>

using namespace lumora;

namespace {

// Each test gets a fresh temporary folder with a settings file that points the comments window at
// a SQLite store in that same folder, so no two tests share a store.
class BookmarkFrmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings = dir.filePath(QStringLiteral("LumoraViewer.conf"));
        // The location must be in the settings file before the window is built, since the window
        // is given the settings path. If writing fails, the ASSERT ends SetUp and frm stays null.
        ASSERT_TRUE(WriteStoreLocation(SQLiteLocation(dir.filePath(QStringLiteral("Comments.sqlite"))), settings));
        // The window has no parent and is owned here. Members are destroyed in reverse order, so
        // the window goes before the temporary folder holding its store.
        frm = std::make_unique<TBookmarkFrm>(nullptr, settings);
    }

    // Runs `steps` once the window is up (inside its exec()).
    void whenShown(std::function<void()> steps)
    {
        // A zero-delay single shot fires once the event loop runs, which for a modal window is
        // inside its exec(). With frm as the context object, the call is dropped if the window is
        // gone first. Steps capturing locals by reference are fine because the caller's exec()
        // runs them before returning.
        QTimer::singleShot(0, frm.get(), [this, steps = std::move(steps)] {
            steps();
            // OK, Cancel and Locate close the window themselves. Otherwise reject it here so
            // exec() returns and the test cannot hang on a window left open.
            if (frm->isVisible())
                frm->reject();
        });
    }

    // Only the word and the verse vary between records. The verse is stored as its decimal text,
    // and the sura name and position are fixed.
    TQuranBookmark wordRecord(const QString &word, int verse) const
    {
        TQuranBookmark record;
        record.DateTime = QDateTime(QDate(2026, 4, 1), QTime(8, 0));
        record.SuraName = QStringLiteral("البقرة");
        record.VerseText = QString::number(verse);
        record.PositionText = QStringLiteral("1");
        record.WordText = word;
        return record;
    }

    // Writes a comment on a word through the editor.
    bool comment(uint32_t ref, const QString &author, const QString &subject, const QString &content)
    {
        // The verse comes from the key. EditComment below is given ref + 1 as the word id, which
        // Locate later hands back as wordId.
        TQuranBookmark record = wordRecord(QStringLiteral("كلمة"), int(VerseOfKey(ref)));
        whenShown([&] {
            frm->NewButton->click();
            frm->Edit3->setText(author);
            frm->Edit1->setText(subject);
            frm->Memo1->setPlainText(content);
            frm->OkButton->click();
        });
        // True only when OK stored the comment. CancelWritesNothing shows a cancel returns false.
        return frm->EditComment(record, ref, ref + 1);
    }

    // The marks' keys, as the window reads them off its thread.
    std::unordered_set<uint32_t> readRefs()
    {
        // The spy is attached before the call so that a signal sent early is not missed.
        QSignalSpy read(frm.get(), &TBookmarkFrm::CommentedRefsRead);
        frm->ReadCommentedRefs();
        EXPECT_TRUE(read.wait(10000));
        // On a timeout the EXPECT above has already failed, and an empty set is returned rather
        // than reading from an empty spy.
        return read.isEmpty() ? std::unordered_set<uint32_t>{}
                              : read.takeFirst().at(0).value<std::unordered_set<uint32_t>>();
    }

    // Answers the modal windows that open over the comments window, in turn:
    // each handler gets the next one (the store dialog, a message box).
    void answerModals(std::vector<std::function<void(QWidget *)>> handlers)
    {
        // The timer is parented to the window and dies with it. It polls every 20 ms because each
        // modal window opens inside a click() that blocks in that window's own exec().
        auto *timer = new QTimer(frm.get());
        // Copies of the lambda share one queue of handlers and one record of the window last
        // answered across all timeouts.
        auto pending = std::make_shared<std::vector<std::function<void(QWidget *)>>>(std::move(handlers));
        auto answered = std::make_shared<QWidget *>(nullptr);
        QObject::connect(timer, &QTimer::timeout, frm.get(), [this, timer, pending, answered] {
            QWidget *modal = QApplication::activeModalWidget();
            // Skip when no modal is up, when the top modal is the comments window itself, or when
            // it is the window just answered that has not closed yet. Otherwise one window would
            // take two handlers.
            if (!modal || modal == frm.get() || modal == *answered)
                return;
            // More windows than handlers fails the test, and the window is closed so the flow
            // still returns.
            if (pending->empty()) {
                ADD_FAILURE() << "an unexpected window: " << modal->windowTitle().toStdString();
                modal->close();
                return;
            }
            *answered = modal;
            // The handler leaves the queue before it runs, so an ASSERT that returns early from it
            // still moves on to the next window.
            auto handler = std::move(pending->front());
            pending->erase(pending->begin());
            handler(modal);
            // With every handler used the timer stops, and windows opened after that are not
            // answered by it.
            if (pending->empty())
                timer->stop();
        });
        timer->start(20);
    }

    // The store dialog, answered with a SQLite file.
    static std::function<void(QWidget *)> chooseFile(const QString &path)
    {
        return [path](QWidget *modal) {
            auto *dialog = qobject_cast<TStoreDlg *>(modal);
            // A null cast means the wrong window opened. The ASSERT returns only from this lambda,
            // failing the test.
            ASSERT_NE(dialog, nullptr);
            dialog->FileButton->setChecked(true);
            dialog->PathEdit->setText(path);
            dialog->accept();
        };
    }

    // A message box, answered with a button; its text is kept.
    static std::function<void(QWidget *)> answer(QMessageBox::StandardButton button, QString *text)
    {
        // The text pointer is written when the box appears, so it must point to a variable that
        // outlives the flow; the tests pass locals of the enclosing test.
        return [button, text](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            *text = box->text();
            // If the box has no such button, closing it still ends its exec().
            if (QAbstractButton *chosen = box->button(button))
                chosen->click();
            else
                box->close();
        };
    }

    QTemporaryDir dir;
    QString settings;
    std::unique_ptr<TBookmarkFrm> frm;
};

// The first edit on a word inserts a row. The second opens the last comment on that word and
// overwrites it rather than adding a row.
TEST_F(BookmarkFrmTest, FirstAltClickInsertsAndTheSecondOpensAndUpdatesTheLastComment)
{
    const uint32_t ref = MakeVerseKey(2, 5, 1);
    TQuranBookmark record = wordRecord(QStringLiteral("أُوْلَٰٓئِكَ"), 5);
    whenShown([&] {
        // Page 0 is the editor. A word with no comments lists no comment ids, and the title
        // carries no count.
        EXPECT_EQ(frm->Pages->currentIndex(), 0);
        EXPECT_EQ(frm->windowTitle(), QStringLiteral("Bookmarks"));
        EXPECT_EQ(frm->CommentIDBox->count(), 0);
        EXPECT_EQ(frm->WordLabel->text(), QStringLiteral("أُوْلَٰٓئِكَ"));
        EXPECT_EQ(frm->Edit2->text(), QStringLiteral("2026-04-01 08:00:00"));
        // A blank author is saved as DefaultAuthorName, and that name is written back into the
        // record, as checked after EditComment.
        frm->Edit3->setText(QStringLiteral("   "));
        frm->Memo1->setPlainText(QStringLiteral("first"));
        frm->OkButton->click();
    });
    ASSERT_TRUE(frm->EditComment(record, ref, 77));
    EXPECT_EQ(record.Author, DefaultAuthorName);

    TQuranBookmark again = wordRecord(QStringLiteral("أُوْلَٰٓئِكَ"), 5);
    whenShown([&] {
        // On the second open, the id box lists the one stored comment, id 1, with its content and
        // author loaded.
        EXPECT_EQ(frm->CommentIDBox->count(), 1);
        EXPECT_EQ(frm->CommentIDBox->currentText(), QStringLiteral("1"));
        EXPECT_EQ(frm->Memo1->toPlainText(), QStringLiteral("first"));
        EXPECT_EQ(frm->Edit3->text(), DefaultAuthorName);
        frm->Memo1->setPlainText(QStringLiteral("first, revised"));
        frm->OkButton->click();
    });
    ASSERT_TRUE(frm->EditComment(again, ref, 77));

    // Reads the store directly to check that one row holds the revised text, the word id given
    // (77), and the sura and verse of the key.
    auto store = frm->OpenStore(false);
    const auto rows = store->QueryBookmarks();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Content, QStringLiteral("first, revised"));
    EXPECT_EQ(rows[0].ID_Word, 77);
    EXPECT_EQ(rows[0].N_Soura, 2);
    EXPECT_EQ(rows[0].N_Aya, 5);
}

TEST_F(BookmarkFrmTest, CancelWritesNothing)
{
    TQuranBookmark record = wordRecord(QStringLiteral("كلمة"), 1);
    whenShown([&] {
        frm->Memo1->setPlainText(QStringLiteral("not kept"));
        frm->CancelButton->click();
    });
    // A cancel returns false and leaves the store empty.
    EXPECT_FALSE(frm->EditComment(record, MakeVerseKey(1, 1, 1), 1));
    EXPECT_TRUE(frm->OpenStore(false)->QueryBookmarks().empty());
}

TEST_F(BookmarkFrmTest, TheListFiltersCountsChangesSubjectsAndLocates)
{
    // Three comments on three verses in two suras, by two authors under two subjects.
    ASSERT_TRUE(comment(MakeVerseKey(2, 1, 1), QStringLiteral("Zayd"), QStringLiteral("fiqh"), QStringLiteral("a")));
    ASSERT_TRUE(comment(MakeVerseKey(2, 2, 1), QStringLiteral("Amr"), QStringLiteral("fiqh"), QStringLiteral("b")));
    ASSERT_TRUE(comment(MakeVerseKey(3, 7, 2), QStringLiteral("Zayd"), QStringLiteral("lugha"), QStringLiteral("c")));

    uint32_t ref = 0, wordId = 0;
    whenShown([&] {
        // With comments stored, the window opens on page 1, the list, and the title shows the
        // count in brackets.
        EXPECT_EQ(frm->Pages->currentIndex(), 1);
        EXPECT_EQ(frm->windowTitle(), QStringLiteral("Bookmarks [3]"));
        // Each filter box has an "all" entry at index 0 before its values.
        EXPECT_EQ(frm->SouraBox->count(), 3); // all, and the two suras
        EXPECT_EQ(frm->AuthorBox->count(), 3);

        // Filter entries keep their value in Qt::UserRole + 1, so they are found by data, not by
        // shown text.
        frm->AuthorBox->setCurrentIndex(frm->AuthorBox->findData(QStringLiteral("Zayd"), Qt::UserRole + 1));
        EXPECT_EQ(frm->windowTitle(), QStringLiteral("Bookmarks [2]"));
        EXPECT_EQ(frm->Grid->rowCount(), 2);
        EXPECT_EQ(frm->Grid->item(1, 0)->text(), QStringLiteral("2"));
        // The filters combine: author plus sura leaves one row, and its content is shown.
        frm->SouraBox->setCurrentIndex(2); // sura 3
        EXPECT_EQ(frm->windowTitle(), QStringLiteral("Bookmarks [1]"));
        EXPECT_EQ(frm->ContentView->toPlainText(), QStringLiteral("c"));

        // The subject of the current comment, apostrophe and all.
        frm->ChangeSubject(QStringLiteral("it's lugha"));
        // The subject with an apostrophe reads back unchanged, and the subject box gains an entry
        // for it past "all".
        EXPECT_EQ(frm->ShownRows().at(0).Subject, QStringLiteral("it's lugha"));
        EXPECT_GE(frm->SubjectBox->findData(QStringLiteral("it's lugha"), Qt::UserRole + 1), 1);

        // Setting all three filters back to index 0 shows all three rows again.
        frm->SouraBox->setCurrentIndex(0);
        frm->AuthorBox->setCurrentIndex(0);
        frm->SubjectBox->setCurrentIndex(0);
        EXPECT_EQ(frm->windowTitle(), QStringLiteral("Bookmarks [3]"));

        frm->SortBy(BookmarkSort::Author);
        EXPECT_EQ(frm->ShownRows().at(0).Author, QStringLiteral("Amr"));
        frm->Grid->setCurrentCell(0, 0);
        // Once its only row is deleted, an author leaves the author box, taking it from three
        // entries to two.
        frm->DeleteCurrent(false);
        EXPECT_EQ(frm->windowTitle(), QStringLiteral("Bookmarks [2]"));
        EXPECT_EQ(frm->AuthorBox->count(), 2); // Amr is gone from the box

        // After the sort and the delete, row 1 is the comment at 3:7:2. Locate closes the window,
        // and ShowBookmarks hands back that comment's key and word id.
        frm->Grid->setCurrentCell(1, 0);
        frm->SaveListAs(dir.filePath(QStringLiteral("list.txt")));
        frm->LocateButton->click();
    });
    ASSERT_TRUE(frm->ShowBookmarks(ref, wordId));
    EXPECT_EQ(ref, MakeVerseKey(3, 7, 2));
    EXPECT_EQ(wordId, MakeVerseKey(3, 7, 2) + 1);

    QFile text(dir.filePath(QStringLiteral("list.txt")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(QStringLiteral("Subject: it's lugha\n")));

    // The marks left are the two undeleted keys; a set makes the order irrelevant.
    EXPECT_EQ(readRefs(), (std::unordered_set<uint32_t>{MakeVerseKey(2, 1, 1), MakeVerseKey(3, 7, 2)}));
}

// Edit from the list switches to the editor page, and OK returns to the list with the new content
// instead of closing the window.
TEST_F(BookmarkFrmTest, EditFromTheListReturnsToTheList)
{
    ASSERT_TRUE(comment(MakeVerseKey(2, 1, 1), QStringLiteral("Zayd"), QStringLiteral("fiqh"), QStringLiteral("a")));
    uint32_t ref = 0, wordId = 0;
    whenShown([&] {
        frm->Grid->setCurrentCell(0, 0);
        frm->EditCurrent();
        EXPECT_EQ(frm->Pages->currentIndex(), 0);
        EXPECT_EQ(frm->Memo1->toPlainText(), QStringLiteral("a"));
        frm->Memo1->setPlainText(QStringLiteral("a, edited"));
        frm->OkButton->click();
        EXPECT_EQ(frm->Pages->currentIndex(), 1);
        EXPECT_EQ(frm->ContentView->toPlainText(), QStringLiteral("a, edited"));
        // After EmptyAll the count is 0. Locate then has nothing to return, so whenShown rejects
        // the window, ShowBookmarks gives false and ref stays 0.
        frm->EmptyAll(false);
        EXPECT_EQ(frm->windowTitle(), QStringLiteral("Bookmarks [0]"));
        frm->LocateButton->click(); // nothing to locate: the window stays
        EXPECT_TRUE(frm->isVisible());
    });
    EXPECT_FALSE(frm->ShowBookmarks(ref, wordId));
    EXPECT_EQ(ref, 0u);
}

// ------------------------------------------------------------- switching the store

TEST_F(BookmarkFrmTest, AStoreThatCannotBeOpenedLeavesTheOneInUse)
{
    ASSERT_TRUE(comment(MakeVerseKey(2, 1, 1), QStringLiteral("Zayd"), QStringLiteral("fiqh"), QStringLiteral("a")));
    const QString before = ReadStoreLocation(settings).Path;
    const QString textFile = dir.filePath(QStringLiteral("notes.txt"));
    {
        // The inner scope closes the file before the window tries to open it as a store.
        QFile file(textFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database\n");
    }

    QString message;
    uint32_t ref = 0, wordId = 0;
    whenShown([&] {
        // The handlers are queued before the click because the click blocks inside the store
        // dialog's exec().
        answerModals({chooseFile(textFile), answer(QMessageBox::Ok, &message)});
        frm->StoreButton->click();
        // The old store still serves the list and its commands.
        frm->AuthorBox->setCurrentIndex(1);
        EXPECT_EQ(frm->windowTitle(), QStringLiteral("Bookmarks [1]"));
        frm->Grid->setCurrentCell(0, 0);
        frm->LocateButton->click();
    });
    ASSERT_TRUE(frm->ShowBookmarks(ref, wordId));
    EXPECT_EQ(ref, MakeVerseKey(2, 1, 1));
    // The error names the file, the settings keep the old path, and the text file's bytes are not
    // overwritten.
    EXPECT_TRUE(message.contains(textFile)) << message.toStdString();
    EXPECT_EQ(ReadStoreLocation(settings).Path, before);
    QFile text(textFile);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(text.readAll(), QByteArray("not a database\n"));
}

TEST_F(BookmarkFrmTest, AStoreInAMissingFolderIsMadeOnlyWhenTheUserAgrees)
{
    ASSERT_TRUE(comment(MakeVerseKey(2, 1, 1), QStringLiteral("Zayd"), QStringLiteral("fiqh"), QStringLiteral("a")));
    const QString before = ReadStoreLocation(settings).Path;
    // The folder named circle does not exist yet.
    const QString elsewhere = dir.filePath(QStringLiteral("circle/Comments.sqlite"));
    struct Case {
        QMessageBox::StandardButton reply;
        bool switched;
    };
    // One window is used for No and then Yes, so the Yes pass also starts from the old store
    // holding one comment.
    for (const Case &c : {Case{QMessageBox::No, false}, Case{QMessageBox::Yes, true}}) {
        SCOPED_TRACE(c.switched);
        QString question;
        uint32_t ref = 0, wordId = 0;
        whenShown([&] {
            answerModals({chooseFile(elsewhere), answer(c.reply, &question)});
            frm->StoreButton->click();
            // Switching lands on the new, empty store with a count of 0; refusing keeps the count
            // of 1.
            EXPECT_EQ(frm->windowTitle(), c.switched ? QStringLiteral("Bookmarks [0]") : QStringLiteral("Bookmarks [1]"));
        });
        // The result is ignored; the call only runs the flow.
        frm->ShowBookmarks(ref, wordId);
        EXPECT_TRUE(question.contains(QStringLiteral("circle"))) << question.toStdString();
        EXPECT_EQ(QFileInfo::exists(elsewhere), c.switched);
        EXPECT_EQ(ReadStoreLocation(settings).Path, c.switched ? elsewhere : before);
    }
}

// ------------------------------------------------------------- the marks

TEST_F(BookmarkFrmTest, AServerThatDoesNotAnswerIsToldOnceAndHoldsNothing)
{
    // A server that takes the connection and never answers it.
    QTcpServer silent;
    // Listens on a loopback port picked by the system and never answers a connection.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    TStoreLocation server = ParseServerConnection(
        QStringLiteral("host=127.0.0.1 port=%1 dbname=comments user=reader").arg(silent.serverPort()));
    ASSERT_TRUE(WriteStoreLocation(server, settings));

    QSignalSpy problems(frm.get(), &TBookmarkFrm::StoreProblem);
    QSignalSpy read(frm.get(), &TBookmarkFrm::CommentedRefsRead);
    // The call returns before the reading ends, so no problem has arrived yet.
    frm->ReadCommentedRefs();
    // The reading runs elsewhere: nothing has come back yet.
    EXPECT_TRUE(problems.isEmpty());
    ASSERT_TRUE(problems.wait(15000));
    EXPECT_TRUE(problems[0][0].toString().contains(QStringLiteral("127.0.0.1"))) << problems[0][0].toString().toStdString();

    // A second reading after the failure sends no second problem within 5 s, and no keys are ever
    // delivered.
    frm->ReadCommentedRefs();
    EXPECT_FALSE(problems.wait(5000));
    EXPECT_EQ(problems.size(), 1);
    EXPECT_TRUE(read.isEmpty());
}

} // namespace
