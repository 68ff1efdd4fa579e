/*
 * Helpers over comment rows that need no store: the list filter, the six sort orders, the
 * plain-text export, and the reading of the editor's fields back into a record. Filtering copies
 * the matching rows and sorting works in place. Only the editor's reading throws, through two
 * local parsers that raise Error naming the field.
 */
#include "bookmarks/BookmarkRecord.h"

#include "foundation/Error.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace lumora {

namespace {

// EditorDateText shows this format and parseDate tries it first, so a date the editor showed reads
// back unchanged.
const QString EditorDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Example: "  12 " gives 12; "40000" for Flag fails, since Flag's bounds are -32768 to 32767;
// "1.5" and an empty field fail too. The bounds are inclusive, and the callers' bounds lie within
// int32_t, so the cast keeps the value.
int32_t parseInteger(const QString &text, const QString &field, int64_t low, int64_t high)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < low || value > high)
        throw Error(QStringLiteral("%1: \"%2\" is not an integer from %3 to %4").arg(field, text).arg(low).arg(high));
    return int32_t(value);
}

// Three forms are tried in turn: the editor's own, ISO 8601 with milliseconds, then plain ISO
// 8601. The error quotes the text as typed, untrimmed.
QDateTime parseDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    QDateTime value = QDateTime::fromString(trimmed, EditorDateFormat);
    if (!value.isValid())
        value = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!value.isValid())
        value = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!value.isValid())
        throw Error(QStringLiteral("Date: \"%1\" is not a date (write it as %2)").arg(text, EditorDateFormat));
    return value;
}

} // namespace

bool BookmarkMatches(const TBookmarkRow &row, const TBookmarkFilter &filter)
{
    // Example: the filter {Sura 2, empty author, Subject "x"} keeps rows of sura 2 whose subject
    // is exactly "x", whatever their author.
    return (filter.Sura == 0 || row.N_Soura == filter.Sura) && (filter.Author.isEmpty() || row.Author == filter.Author)
        && (filter.Subject.isEmpty() || row.Subject == filter.Subject);
}

std::vector<TBookmarkRow> FilterBookmarks(const std::vector<TBookmarkRow> &rows, const TBookmarkFilter &filter)
{
    std::vector<TBookmarkRow> kept;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept),
                 [&](const TBookmarkRow &row) { return BookmarkMatches(row, filter); });
    return kept;
}

void SortBookmarks(std::vector<TBookmarkRow> &rows, BookmarkSort order)
{
    // These are the same keys as the list statement's ORDER BY.
    const auto byDate = [](const TBookmarkRow &a, const TBookmarkRow &b) {
        if (a.DateTime != b.DateTime)
            return a.DateTime < b.DateTime;
        if (a.Author != b.Author)
            return a.Author < b.Author;
        return a.Ref < b.Ref;
    };
    // Rows are sorted by date first and then stably by the chosen column, so rows with equal
    // column values stay in date order.
    std::stable_sort(rows.begin(), rows.end(), byDate);
    switch (order) {
    case BookmarkSort::Date:
        return;
    case BookmarkSort::Soura:
        // Soura compares the full location key, so rows within one sura also fall in key order.
        std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.Ref < b.Ref; });
        return;
    case BookmarkSort::Author:
        std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.Author < b.Author; });
        return;
    case BookmarkSort::Subject:
        std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.Subject < b.Subject; });
        return;
    case BookmarkSort::Flag:
        std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.Flag < b.Flag; });
        return;
    case BookmarkSort::Section:
        std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.Section < b.Section; });
        return;
    }
}

QByteArray BookmarksText(const std::vector<TBookmarkRow> &rows)
{
    QStringList blocks;
    int number = 0;
    for (const TBookmarkRow &row : rows) {
        QString block;
        // Blocks are numbered from 1, in the order the rows are given.
        block += QStringLiteral("N° %1\n").arg(++number);
        block += QStringLiteral("Sura: %1 %2\n").arg(row.N_Soura).arg(row.NameAr);
        block += QStringLiteral("Verse: %1\n").arg(row.N_Aya);
        block += QStringLiteral("Position: %1\n").arg(row.Ref & 0xFF);
        block += QStringLiteral("Word: %1\n").arg(row.WordT3);
        block += QStringLiteral("Author: %1\n").arg(row.Author);
        block += QStringLiteral("Subject: %1\n").arg(row.Subject);
        block += QStringLiteral("Date: %1\n").arg(row.DateTime.toString(Qt::ISODate));
        block += QStringLiteral("Flag: %1\n").arg(row.Flag);
        block += QStringLiteral("Group: %1\n").arg(row.Section);
        block += row.Content;
        // Every block ends in a newline, so joining with another newline leaves one empty line
        // between blocks: blocks "a" and "b" give "a", newline, empty line, "b", newline.
        if (!block.endsWith(QLatin1Char('\n')))
            block += QLatin1Char('\n');
        blocks << block;
    }
    return blocks.join(QLatin1Char('\n')).toUtf8();
}

void ParseEditorFields(const TEditorFields &fields, TQuranBookmark &record)
{
    // All three conversions run before record is touched, so a throw from any of them leaves
    // record as it was.
    const QDateTime date = parseDate(fields.Date);
    const int32_t flag = parseInteger(fields.Flag, QStringLiteral("Flag"), std::numeric_limits<int16_t>::min(),
                                      std::numeric_limits<int16_t>::max());
    const int32_t group = parseInteger(fields.Group, QStringLiteral("Group"), std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max());
    const QString author = fields.Author.trimmed();
    // Only the author is trimmed; subject and content are kept as typed.
    record.Author = author.isEmpty() ? DefaultAuthorName : author;
    record.Subject = fields.Subject;
    record.Content = fields.Content;
    record.DateTime = date;
    record.Flag = flag;
    record.Group = group;
}

QString EditorDateText(const QDateTime &dateTime)
{
    return dateTime.toString(EditorDateFormat);
}

} // namespace lumora
