#pragma once
// The interface string table: every caption, prompt and message of the program
// in English, French and Arabic, looked up by a numeric id.
//
// The texts live in three UTF-8 table files compiled in as resources (one per
// language, resources/strings/). The first lookup parses them once into an
// in-memory table that lives until the process ends; lookups after that only
// read it and are safe from any thread.
//
// A text of base id b in language L (0 English, 1 French, 2 Arabic) has the id
// b + 10000 * L; callers add the language offset themselves (TextId helps).
//
// The built-in tables are part of the program: a broken one is a programming
// error, caught by the unit tests, and stops the program with a fatal message
// at the first lookup. ParseStringTable throws lumora::Error naming the file and
// the line of the fault.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace lumora {

// Distance between the blocks of two successive languages.
constexpr int LanguageIdOffset = 10000;
// Longest text the table holds, in UTF-16 units.
constexpr int MaxTextLength = 1023;

// The id of base id `baseId` in the block of `language` (0..2).
constexpr int TextId(int baseId, int language)
{
    return baseId + LanguageIdOffset * language;
}

// The text of `id`; empty when the table has no such id.
QString LoadText(int id);

// LoadText converted to code page 1256, for texts shown through 8-bit interfaces.
// Characters the code page cannot hold are dropped.
QByteArray LoadAnsiText(int id);

// Resource paths of the built-in table files, English, French, Arabic.
QStringList StringTableFiles();

// Adds the entries of one table file to `table`.
// Format: UTF-8; one entry per line, the decimal id (1..65535), one TAB and the
// text, taken as it is up to the end of the line. In the text "\r", "\n", "\t"
// and "\\" stand for carriage return, line feed, tab and backslash. Empty lines
// and lines starting with '#' are skipped; a line may end in "\r\n".
// Throws Error ("<fileName>: line <n>: <what>") on a line without a TAB, an id
// that is not a number in range, an id already in `table`, an empty text, a text
// longer than MaxTextLength, an unknown escape, a raw control character or bytes
// that are not UTF-8. On error `table` keeps the entries of the lines before.
void ParseStringTable(const QByteArray &content, const QString &fileName, QHash<int, QString> &table);

} // namespace lumora
