#pragma once
// The rows of the comment store and what is done with them apart from any
// database: the comment record exchanged with the main window
// (TQuranBookmark), a row of the list (TBookmarkRow), the filter of the list
// and its test, the sort orders of the list's title menu and the plain-text
// form of the list that Save As writes. Pure values and functions; nothing
// here throws except ParseEditorFields (conversion errors).

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

namespace lumora {

// Given to a comment saved with an empty author.
inline const QString DefaultAuthorName = QStringLiteral("القارئ");

// The comment of a word as the editor shows it. The texts are Unicode here
// (the store keeps Unicode text); the main window converts the word text and
// the sura name from code page 1256 when it fills the record.
struct TQuranBookmark {
    QDateTime DateTime;
    QString Author;
    QString Content;
    QString Subject;
    QString SuraName;
    QString VerseText;    // the verse number, decimal
    QString PositionText; // the word's position in its verse, decimal
    QString WordText;
    int32_t Flag = 0;
    int32_t Group = 0;
};

// One row of the list statement (the Bookmark columns and the sura's name).
struct TBookmarkRow {
    int64_t ID = 0;
    int32_t Ref = 0;
    int32_t ID_Word = 0;
    QString Author;
    QString Subject;
    QString Content;
    QDateTime DateTime;
    int32_t Flag = 0;
    int32_t N_Soura = 0;
    int32_t N_Aya = 0;
    int32_t Section = 0;
    QString WordT3;
    QString NameAr;
};

// The list's filter: sura 0, an empty author and an empty subject match all.
struct TBookmarkFilter {
    int Sura = 0;
    QString Author;
    QString Subject;

    bool Active() const { return Sura != 0 || !Author.isEmpty() || !Subject.isEmpty(); }
};

// Every non-empty part of the filter must match: N_Soura, Author and Subject
// compared exactly.
bool BookmarkMatches(const TBookmarkRow &row, const TBookmarkFilter &filter);
std::vector<TBookmarkRow> FilterBookmarks(const std::vector<TBookmarkRow> &rows, const TBookmarkFilter &filter);

// The sort items of the list's title menu. Date is the list statement's own
// order (date, author, location); the others sort by their column and keep
// that order among equal values.
enum class BookmarkSort { Date, Soura, Author, Subject, Flag, Section };
void SortBookmarks(std::vector<TBookmarkRow> &rows, BookmarkSort order);

// The list as Save As writes it: UTF-8 text, one block per comment (its
// number, location, word, author, subject, date, flag and group, then the
// comment itself), blocks separated by an empty line.
QByteArray BookmarksText(const std::vector<TBookmarkRow> &rows);

// The editor's text fields read back into the record: the author trimmed (an
// empty one becomes DefaultAuthorName), the date parsed (ISO 8601, or the
// date form the editor shows), flag and group as integers. Throws
// lumora::Error naming the field when one does not convert; record is then
// left as it was.
struct TEditorFields {
    QString Author;
    QString Subject;
    QString Content;
    QString Date;
    QString Flag;
    QString Group;
};
void ParseEditorFields(const TEditorFields &fields, TQuranBookmark &record);

// The date text the editor shows for a record's date.
QString EditorDateText(const QDateTime &dateTime);

} // namespace lumora
