/*
 * Checks the bookmark row helpers that need no store: matching a row against the filter boxes,
 * sorting by each title column, writing rows as UTF-8 text, and converting the editor's text
 * fields into a record. Each test builds its rows with the local helper and runs a table of cases
 * through one function.
 */
#include "bookmarks/BookmarkRecord.h"

#include "foundation/Error.h"

#include <gtest/gtest.h>

using namespace lumora;

namespace {

// Builds a row with the fields the filter and sort read. Ref packs the sura from bit 17 up, with 1
// in bits 8 up and 1 in the low bits, so sura 2 gives 262144 + 256 + 1 = 262401.
TBookmarkRow row(int64_t id, int sura, const QString &author, const QString &subject, int day = 1, int flag = 0,
                 int section = 0)
{
    TBookmarkRow r;
    r.ID = id;
    r.N_Soura = sura;
    r.Ref = sura << 17 | 1 << 8 | 1;
    r.Author = author;
    r.Subject = subject;
    r.DateTime = QDateTime(QDate(2026, 1, day), QTime(9, 30));
    r.Flag = flag;
    r.Section = section;
    return r;
}

TEST(BookmarkFilter, EveryNonEmptyPartMustMatch)
{
    const TBookmarkRow r = row(1, 2, QStringLiteral("Zayd"), QStringLiteral("it's"));
    // A zero sura and empty texts mean no condition, so only the first case is inactive. The
    // author is compared exactly. The subject is not a prefix match: the shortened subject fails.
    const struct {
        TBookmarkFilter filter;
        bool matches;
        bool active;
    } cases[] = {
        {{0, {}, {}}, true, false},
        {{2, {}, {}}, true, true},
        {{3, {}, {}}, false, true},
        {{0, QStringLiteral("Zayd"), {}}, true, true},
        {{0, QStringLiteral("zayd"), {}}, false, true}, // exact, as the box lists it
        {{0, {}, QStringLiteral("it's")}, true, true},
        {{2, QStringLiteral("Zayd"), QStringLiteral("it")}, false, true},
        {{2, QStringLiteral("Zayd"), QStringLiteral("it's")}, true, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(BookmarkMatches(r, c.filter), c.matches)
            << c.filter.Sura << " " << c.filter.Author.toStdString() << " " << c.filter.Subject.toStdString();
        EXPECT_EQ(c.filter.Active(), c.active);
    }
}

TEST(BookmarkSort, EachTitleItemSortsByItsColumnAndKeepsTheDateOrderAmongEquals)
{
    // The rows are chosen so that every column ties on two of them. For Soura, the two sura 2 rows
    // come out as ID 2 (day 1) before ID 3 (day 3), because the date decides among equals.
    const std::vector<TBookmarkRow> rows = {
        row(1, 3, "b", "y", 4, 2, 9), row(2, 2, "a", "z", 1, 1, 9), row(3, 2, "b", "x", 3, 2, 1), row(4, 9, "a", "y", 2, 0, 5),
    };
    const struct {
        BookmarkSort order;
        std::vector<int64_t> ids;
    } cases[] = {
        {BookmarkSort::Date, {2, 4, 3, 1}},   {BookmarkSort::Soura, {2, 3, 1, 4}},  {BookmarkSort::Author, {2, 4, 3, 1}},
        {BookmarkSort::Subject, {3, 4, 1, 2}}, {BookmarkSort::Flag, {4, 2, 3, 1}}, {BookmarkSort::Section, {3, 4, 2, 1}},
    };
    for (const auto &c : cases) {
        // Each case sorts its own copy, so the orders never build on one another.
        std::vector<TBookmarkRow> sorted = rows;
        SortBookmarks(sorted, c.order);
        std::vector<int64_t> ids;
        for (const auto &r : sorted)
            ids.push_back(r.ID);
        EXPECT_EQ(ids, c.ids) << int(c.order);
    }
}

TEST(BookmarkText, OneBlockPerCommentInUtf8)
{
    TBookmarkRow first = row(7, 2, QStringLiteral("زيد"), QStringLiteral("it's"));
    first.NameAr = QStringLiteral("البقرة");
    first.WordT3 = QStringLiteral("ٱلۡكِتَٰبُ");
    first.N_Aya = 2;
    first.Content = QStringLiteral("line one\nline two");
    TBookmarkRow second = row(9, 1, QStringLiteral("a"), {});
    second.Content = QStringLiteral("end\n");
    // Blocks are numbered by their place in the list, not by ID, so rows 7 and 9 print as 1 and 2.
    // They are joined by one blank line, and a trailing newline in a content is not doubled, so
    // the split yields exactly two parts.
    const QString text = QString::fromUtf8(BookmarksText({first, second}));
    EXPECT_EQ(text.split(QStringLiteral("\n\n")).size(), 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("N° 1\nSura: 2 البقرة\nVerse: 2\nPosition: 1\nWord: ٱلۡكِتَٰبُ\n"
                                               "Author: زيد\nSubject: it's\nDate: 2026-01-01T09:30:00\nFlag: 0\n"
                                               "Group: 0\nline one\nline two\n\nN° 2\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Group: 0\nend\n")));
    // An empty list gives no bytes at all.
    EXPECT_TRUE(BookmarksText({}).isEmpty());
}

TEST(EditorFields, ConvertOrStopTheSaveNamingTheField)
{
    TQuranBookmark record;
    record.Author = QStringLiteral("kept");
    // The cases show that the date takes a space or T between day and time, and a day missing from
    // the month fails. The flag is held to the signed 16-bit range, so -32768 passes and 32768
    // fails. The group must be a whole number.
    const struct {
        TEditorFields fields;
        const char *error; // empty: converts
    } cases[] = {
        {{"  ", "s", "c", "2026-02-03 04:05:06", "1", "2"}, ""},
        {{"a", "s", "c", "2026-02-03T04:05:06", "-32768", "2147483647"}, ""},
        {{"a", "s", "c", "3 Feb 2026", "1", "2"}, "Date"},
        {{"a", "s", "c", "2026-02-30 04:05:06", "1", "2"}, "Date"},
        {{"a", "s", "c", "2026-02-03 04:05:06", "x", "2"}, "Flag"},
        {{"a", "s", "c", "2026-02-03 04:05:06", "32768", "2"}, "Flag"},
        {{"a", "s", "c", "2026-02-03 04:05:06", "1", "2.5"}, "Group"},
    };
    for (const auto &c : cases) {
        // A failing parse must leave the target record as it was, which is checked through its
        // Author.
        TQuranBookmark copy = record;
        if (*c.error) {
            try {
                ParseEditorFields(c.fields, copy);
                ADD_FAILURE() << "converted: " << c.fields.Date.toStdString();
            } catch (const Error &error) {
                // The message must start with the name of the failing field.
                EXPECT_TRUE(error.message().startsWith(QLatin1String(c.error))) << error.what();
            }
            EXPECT_EQ(copy.Author, QStringLiteral("kept"));
        } else {
            ParseEditorFields(c.fields, copy);
            EXPECT_EQ(copy.DateTime, QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
        }
    }
    TQuranBookmark empty;
    // An author made only of white space is replaced by DefaultAuthorName. EditorDateText writes
    // the date back in the space-separated form that the parse accepts.
    ParseEditorFields({" \t", "", "", "2026-02-03 04:05:06", "0", "0"}, empty);
    EXPECT_EQ(empty.Author, DefaultAuthorName);
    EXPECT_EQ(EditorDateText(empty.DateTime), QStringLiteral("2026-02-03 04:05:06"));
}

} // namespace
