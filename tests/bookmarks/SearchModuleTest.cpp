/*
 * Runs the comment store through both engines, SQLite and PostgreSQL, with the same cases. Saving
 * inserts or updates a word's comment, and the list and filter boxes come back in fixed orders
 * with their counts. Subjects keep every character, delete and empty remove rows, and comments
 * outlive a connection. A second suite writes damaged SQLite files and checks that opening them
 * fails with the file's name while leaving the bytes untouched.
 */
#include "StoreFixture.h"

#include "catalogue/SuraCatalogue.h"
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "foundation/VerseKey.h"

#include <QFile>

using namespace lumora;
using lumora::test::StoreTest;

namespace {

// Packs sura, verse and word position into the key the store files comments under.
constexpr int32_t ref(int sura, int verse, int position)
{
    return int32_t(MakeVerseKey(uint32_t(sura), uint32_t(verse), uint32_t(position)));
}

// Verse and position are set as text fields. The default word is the one the list test reads back
// as WordT3.
TQuranBookmark comment(const QString &author, const QString &subject, const QString &content, const QDateTime &date,
                       int verse = 5, const QString &word = QStringLiteral("ٱلۡكِتَٰبُ"))
{
    TQuranBookmark record;
    record.Author = author;
    record.Subject = subject;
    record.Content = content;
    record.DateTime = date;
    record.VerseText = QString::number(verse);
    record.PositionText = QStringLiteral("2");
    record.WordText = word;
    return record;
}

QDateTime at(int day, int hour = 10)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0, 0));
}

TEST_P(StoreTest, ANewStoreHasBothTablesAndTheSuraNames)
{
    // A fresh store lists nothing, and each comment's row carries its sura's name converted with
    // AnsiToWide.
    auto store = open();
    EXPECT_TRUE(store->QueryBookmarks().empty());
    // Every sura's name joins the list: one comment per sura names its sura.
    for (int sura : {1, 2, 9, 114}) {
        store->SaveComment(comment(QStringLiteral("a"), {}, {}, at(1)), ref(sura, 1, 1), sura, 0);
    }
    const auto rows = store->QueryBookmarks();
    ASSERT_EQ(rows.size(), 4u);
    for (const TBookmarkRow &row : rows)
        EXPECT_EQ(row.NameAr, AnsiToWide(SuraName(row.N_Soura))) << row.N_Soura;
}

TEST_P(StoreTest, FirstCommentOnAWordInsertsAndTheSecondSaveUpdatesIt)
{
    auto store = open();
    const int32_t key = ref(2, 255, 7);
    EXPECT_TRUE(store->QBookmarkRef(key).empty());

    TQuranBookmark record = comment(QStringLiteral("Zayd"), QStringLiteral("tafsir"), QStringLiteral("first"), at(2), 255);
    // An ID of 0 inserts and returns the new row's ID. The row takes its sura and verse from the
    // key and stores the word ID given.
    const int64_t id = store->SaveComment(record, key, 4321, 0);
    auto rows = store->QBookmarkRef(key);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ID, id);
    EXPECT_EQ(rows[0].N_Soura, 2);
    EXPECT_EQ(rows[0].N_Aya, 255);
    EXPECT_EQ(rows[0].ID_Word, 4321);
    EXPECT_EQ(rows[0].Content, QStringLiteral("first"));

    record.Content = QStringLiteral("second thoughts");
    record.Flag = 3;
    record.Group = 70000;
    // Passing the row's own ID with the same key updates in place and returns that ID. A group of
    // 70000, beyond 16 bits, comes back intact as Section.
    EXPECT_EQ(store->SaveComment(record, key, 4321, id), id);
    rows = store->QBookmarkRef(key);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Content, QStringLiteral("second thoughts"));
    EXPECT_EQ(rows[0].Flag, 3);
    EXPECT_EQ(rows[0].Section, 70000);
    EXPECT_EQ(rows[0].DateTime, at(2));

    // An ID of another word is not touched: the save inserts for this word.
    const int64_t other = store->SaveComment(record, ref(3, 1, 1), 1, id);
    EXPECT_NE(other, id);
    EXPECT_EQ(store->QBookmarkRef(key).size(), 1u);
    EXPECT_EQ(store->QBookmarkRef(ref(3, 1, 1)).size(), 1u);
}

TEST_P(StoreTest, TheWordsCommentsComeOldestFirstEvenAfterAnUpdate)
{
    auto store = open();
    const int32_t key = ref(18, 10, 3);
    const int64_t first = store->SaveComment(comment("a", "s", "1", at(1)), key, 9, 0);
    const int64_t second = store->SaveComment(comment("a", "s", "2", at(2)), key, 9, 0);
    // The update carries day 3, later than the second comment's day 2, yet the first comment still
    // leads. So this per-word list does not follow the date given to the update.
    store->SaveComment(comment("a", "s", "1 again", at(3)), key, 9, first);
    const auto rows = store->QBookmarkRef(key);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ID, first);
    EXPECT_EQ(rows[1].ID, second);
}

TEST_P(StoreTest, TheListComesInDateAuthorAndLocationOrderWithItsColumns)
{
    auto store = open();
    // Three comments share day 2. The two by the same author are then ordered by location, sura 2
    // before sura 3, and the day 3 comment comes last.
    store->SaveComment(comment("Umar", "s", "c3", at(3)), ref(2, 5, 1), 11, 0);
    store->SaveComment(comment("Bakr", "s", "c2", at(2)), ref(2, 9, 1), 12, 0);
    store->SaveComment(comment("Ali", "s", "c1", at(2)), ref(3, 1, 1), 13, 0);
    store->SaveComment(comment("Ali", "s", "c0", at(2)), ref(2, 1, 1), 14, 0);
    const auto rows = store->QueryBookmarks();
    ASSERT_EQ(rows.size(), 4u);
    const QStringList order = {rows[0].Content, rows[1].Content, rows[2].Content, rows[3].Content};
    EXPECT_EQ(order, QStringList({"c0", "c1", "c2", "c3"}));
    EXPECT_EQ(rows[0].WordT3, QStringLiteral("ٱلۡكِتَٰبُ"));
    EXPECT_EQ(rows[0].ID_Word, 14);
    EXPECT_EQ(rows[0].Ref, ref(2, 1, 1));
}

TEST_P(StoreTest, FilterBoxesListSurasAuthorsAndSubjectsWithTheirCounts)
{
    auto store = open();
    const struct {
        int sura;
        const char *author;
        const char *subject;
    } comments[] = {
        {2, "Zayd", "fiqh"}, {2, "Amr", "fiqh"}, {3, "Zayd", "lugha"}, {2, "Zayd", "fiqh"}, {112, "Amr", "adab"},
    };
    int day = 0;
    for (const auto &c : comments) {
        // Each comment gets its own day, word position and word ID, so no save updates an earlier
        // one.
        ++day;
        store->SaveComment(comment(c.author, c.subject, "x", at(day)), ref(c.sura, 1, day), day, 0);
    }

    // Suras are listed by number with their names, one entry per commented sura: 2, 3 and 112.
    const auto suras = store->QBookSoura();
    ASSERT_EQ(suras.size(), 3u);
    EXPECT_EQ(suras[0].Value, 2);
    EXPECT_EQ(suras[2].Value, 112);
    EXPECT_EQ(suras[2].Text, AnsiToWide(SuraName(112)));

    // Authors are listed alphabetically, with Value holding each author's comment count: two and
    // three.
    const auto authors = store->QBookAuthor();
    ASSERT_EQ(authors.size(), 2u);
    EXPECT_EQ(authors[0].Text, QStringLiteral("Amr"));
    EXPECT_EQ(authors[0].Value, 2);
    EXPECT_EQ(authors[1].Value, 3);

    // Ordered by name, the subjects put adab first. Ordered by occurrence, the subject used three
    // times leads, carrying that count.
    const auto byName = store->QBookSubject(false);
    ASSERT_EQ(byName.size(), 3u);
    EXPECT_EQ(byName[0].Text, QStringLiteral("adab"));
    const auto byOcc = store->QBookSubject(true);
    ASSERT_EQ(byOcc.size(), 3u);
    EXPECT_EQ(byOcc[0].Text, QStringLiteral("fiqh"));
    EXPECT_EQ(byOcc[0].Value, 3);

    TBookmarkFilter filter;
    filter.Author = QStringLiteral("Zayd");
    filter.Subject = QStringLiteral("fiqh");
    // Author and subject together match the first and fourth comments. Adding sura 3 excludes
    // both, since the sura 3 comment has another subject.
    EXPECT_EQ(FilterBookmarks(store->QueryBookmarks(), filter).size(), 2u);
    filter.Sura = 3;
    EXPECT_TRUE(FilterBookmarks(store->QueryBookmarks(), filter).empty());
}

TEST_P(StoreTest, ASubjectIsStoredExactlyAsWritten)
{
    // Quotes, SQL text, backslashes, printf specifiers, Arabic text and a null string must each
    // come back character for character.
    const QString subjects[] = {
        QStringLiteral("it's"),
        QStringLiteral("'; DROP TABLE Bookmark; --"),
        QStringLiteral("a''b ' \" \\ %s %d"),
        QStringLiteral("ما لا يُقال: \"شرح\" 'الآية'"),
        QString(),
    };
    auto store = open();
    const int32_t key = ref(2, 3, 4);
    const int64_t id = store->SaveComment(comment("a", "before", "x", at(1)), key, 1, 0);
    for (const QString &subject : subjects) {
        EXPECT_TRUE(store->UpdateSubject(key, id, subject));
        const auto rows = store->QueryBookmarks();
        ASSERT_EQ(rows.size(), 1u) << subject.toStdString();
        EXPECT_EQ(rows[0].Subject, subject);
        // With a single row the subject box has one entry, and it must equal the stored subject.
        EXPECT_EQ(store->QBookSubject(false)[0].Text, subject);
    }
    // Another word's key with this ID changes nothing.
    EXPECT_FALSE(store->UpdateSubject(ref(2, 3, 5), id, QStringLiteral("other")));
}

TEST_P(StoreTest, DeleteTakesOneCommentOfItsWordAndEmptyTakesThemAll)
{
    auto store = open();
    const int32_t key = ref(36, 1, 1);
    const int64_t a = store->SaveComment(comment("a", "s", "1", at(1)), key, 1, 0);
    const int64_t b = store->SaveComment(comment("a", "s", "2", at(2)), key, 1, 0);
    store->SaveComment(comment("a", "s", "3", at(3)), ref(36, 2, 1), 2, 0);

    EXPECT_FALSE(store->SuppBookmark(ref(36, 2, 1), a)); // the ID belongs to another word
    EXPECT_TRUE(store->SuppBookmark(key, a));
    // A second delete of the same ID finds nothing and returns false.
    EXPECT_FALSE(store->SuppBookmark(key, a));
    const auto left = store->QBookmarkRef(key);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].ID, b);
    EXPECT_EQ(store->QueryBookmarks().size(), 2u);

    // Emptying removes every comment, yet the store stays usable for new saves.
    store->EmptyBookmarks();
    EXPECT_TRUE(store->QueryBookmarks().empty());
    // The sura names stay for the next comments.
    store->SaveComment(comment("a", "s", "4", at(4)), key, 1, 0);
    EXPECT_EQ(store->QueryBookmarks().size(), 1u);
}

TEST_P(StoreTest, CommentsOutliveTheConnectionAndFindByIdChecksTheWord)
{
    // The first store is destroyed at the end of this block, so the second one reads the comment
    // through a new connection.
    int64_t id = 0;
    const QString content = QStringLiteral("سطر أول\nسطر ثان");
    {
        auto store = open();
        id = store->SaveComment(comment("a", "s", content, at(5)), ref(1, 1, 1), 1, 0);
    }
    auto store = open();
    // Finding needs both the ID and the word key. The same ID under the next position gives no
    // result, and so does an unknown ID.
    const auto found = store->FindBookmark(id, ref(1, 1, 1));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Content, content);
    EXPECT_FALSE(store->FindBookmark(id, ref(1, 1, 2)));
    EXPECT_FALSE(store->FindBookmark(id + 100));
}

// Each StoreTest case runs once per engine, with EngineName giving the name suffixes. The
// PostgreSQL runs skip when no server is available.
INSTANTIATE_TEST_SUITE_P(Engines, StoreTest, ::testing::Values(StoreEngine::SQLite, StoreEngine::PostgreSQL),
                         lumora::test::EngineName);

// --- SQLite files that are not sound databases --------------------------------

class DamagedFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("Comments.sqlite")); }
    // Writes the bytes as the whole store file, creating it if absent.
    void put(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Returns the file's bytes, or an empty array if it cannot be opened.
    QByteArray bytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(DamagedFileTest, IsRefusedWithItsNameAndLeftAsItWas)
{
    // A valid store with rows, then its second page overwritten.
    {
        TSearchModule store(SQLiteLocation(path()));
        // Fifty comments of 400 characters make the file longer than three 4096-byte pages. The
        // next assert checks this before bytes 4096 to 12287 are overwritten.
        for (int i = 0; i < 50; ++i)
            store.SaveComment(comment("a", "s", QString(400, QLatin1Char('x')), at(1)), ref(2, 1, i + 1), i, 0);
    }
    QByteArray broken = bytes();
    ASSERT_GT(broken.size(), 3 * 4096);
    for (int i = 4096; i < 3 * 4096; ++i)
        broken[i] = char(0xA5);

    // The three cases are a plain text file, a file holding only the SQLite header string followed
    // by 100 bytes of 0xFF, and the real store with its middle damaged.
    const QByteArray cases[] = {
        QByteArray("Author;Subject\nZayd;fiqh\n"),
        QByteArray("SQLite format 3").append('\0').append(QByteArray(100, '\xFF')),
        broken,
    };
    for (const QByteArray &content : cases) {
        put(content);
        try {
            TSearchModule store(SQLiteLocation(path()));
            ADD_FAILURE() << "a damaged file was opened";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(path())) << error.what();
        }
        // The file's bytes must be identical after the failed open.
        EXPECT_EQ(bytes(), content);
    }
}

} // namespace
