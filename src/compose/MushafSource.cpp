#include "compose/MushafSource.h"

#include "foundation/Error.h"
#include "compose/CsvTable.h"

#include <QFileInfo>

namespace lumora {

namespace {

struct Columns {
    int sura, verse, page, firstLine, lastLine, text;
};

Columns findColumns(const TCsvTable &table)
{
    auto find = [&](const QStringList &names) {
        const int column = table.Column(names);
        if (column < 0)
            throw Error(QStringLiteral("%1: no column \"%2\"").arg(table.FileName, names.join(QStringLiteral("\" or \""))));
        return column;
    };
    return {find({QStringLiteral("sura_no"), QStringLiteral("sora"), QStringLiteral("sura")}),
            find({QStringLiteral("aya_no")}),
            find({QStringLiteral("page")}),
            find({QStringLiteral("line_start")}),
            find({QStringLiteral("line_end")}),
            find({QStringLiteral("aya_text")})};
}

class RowReader {
public:
    RowReader(const TCsvRow &row, const QString &fileName) : m_row(row), m_fileName(fileName) {}

    QString field(int column) const { return column < m_row.Fields.size() ? m_row.Fields[column].trimmed() : QString(); }

    int number(int column, const char *what, int low, int high) const
    {
        const QString text = field(column);
        if (text.isEmpty())
            fail(QStringLiteral("no %1").arg(QString::fromUtf8(what)));
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value < low || value > high)
            fail(QStringLiteral("%1 \"%2\" is not a number in %3..%4").arg(QString::fromUtf8(what), text).arg(low).arg(high));
        return value;
    }

    [[noreturn]] void fail(const QString &what) const
    {
        QString where = QStringLiteral("%1: line %2").arg(m_fileName).arg(m_row.LineNumber);
        if (m_sura > 0)
            where += QStringLiteral(": sura %1 verse %2").arg(m_sura).arg(m_verse);
        throw Error(QStringLiteral("%1: %2").arg(where, what));
    }

    void setVerse(int sura, int verse)
    {
        m_sura = sura;
        m_verse = verse;
    }

private:
    const TCsvRow &m_row;
    const QString &m_fileName;
    int m_sura = 0;
    int m_verse = 0;
};

// "85" or "85-86" (a dash or an en dash between the two pages).
void readPages(const RowReader &reader, int column, TSourceVerse &verse)
{
    QString text = reader.field(column);
    text.replace(QChar(0x2013), u'-');
    if (text.isEmpty())
        reader.fail(QStringLiteral("no page"));
    const QStringList parts = text.split(u'-');
    bool okFirst = false, okLast = false;
    verse.FirstPage = parts.first().trimmed().toInt(&okFirst);
    verse.LastPage = parts.size() == 2 ? parts.last().trimmed().toInt(&okLast) : verse.FirstPage;
    if (parts.size() == 1)
        okLast = okFirst;
    if (parts.size() > 2 || !okFirst || !okLast || verse.FirstPage < 1 || verse.LastPage > MushafPageCount
        || verse.LastPage < verse.FirstPage || verse.LastPage > verse.FirstPage + 1)
        reader.fail(QStringLiteral("page \"%1\" is not a page or two following pages in 1..%2").arg(text).arg(MushafPageCount));
}

} // namespace

QString TMushafSource::Where(const TSourceVerse &verse) const
{
    return QStringLiteral("%1: line %2: sura %3 verse %4")
        .arg(QFileInfo(FileName).fileName()).arg(verse.SourceLine).arg(verse.Sura).arg(verse.Verse);
}

TMushafSource ReadMushafSource(const QString &path)
{
    const TCsvTable table = ReadCsvFile(path);
    const Columns columns = findColumns(table);
    const QString fileName = QFileInfo(path).fileName();

    TMushafSource source;
    source.FileName = path;
    source.Verses.reserve(table.Rows.size());
    for (const TCsvRow &row : table.Rows) {
        RowReader reader(row, fileName);
        TSourceVerse verse;
        verse.SourceLine = row.LineNumber;
        verse.Sura = reader.number(columns.sura, "sura", 1, 114);
        verse.Verse = reader.number(columns.verse, "verse", 1, 511);
        reader.setVerse(verse.Sura, verse.Verse);
        readPages(reader, columns.page, verse);
        verse.FirstLine = reader.number(columns.firstLine, "first line", 1, MushafLinesPerPage);
        verse.LastLine = reader.number(columns.lastLine, "last line", 1, MushafLinesPerPage);
        if (verse.LastMushafLine() < verse.FirstMushafLine())
            reader.fail(QStringLiteral("its last line (page %1 line %2) comes before its first (page %3 line %4)")
                            .arg(verse.LastPage).arg(verse.LastLine).arg(verse.FirstPage).arg(verse.FirstLine));
        verse.Text = row.Fields.value(columns.text);
        if (verse.Text.trimmed().isEmpty())
            reader.fail(QStringLiteral("no text"));
        source.Verses.push_back(std::move(verse));
    }
    return source;
}

} // namespace lumora
