#include "compose/CsvTable.h"

#include "foundation/Error.h"

#include <QFile>
#include <QStringDecoder>

namespace lumora {

namespace {

class CsvParser {
public:
    CsvParser(const QString &text, const QString &fileName) : m_text(text), m_fileName(fileName) {}

    std::vector<TCsvRow> rows()
    {
        std::vector<TCsvRow> rows;
        while (m_pos < m_text.size()) {
            TCsvRow row;
            row.LineNumber = m_line;
            row.Fields = readRecord();
            if (!(row.Fields.size() == 1 && row.Fields.constFirst().isEmpty()))
                rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    // Reads fields up to the end of the record (a line break outside quotes).
    QStringList readRecord()
    {
        QStringList fields;
        for (;;) {
            fields << readField();
            if (m_pos >= m_text.size())
                return fields;
            const QChar c = m_text[m_pos];
            if (c == u',') {
                ++m_pos;
                continue;
            }
            skipLineBreak();
            return fields;
        }
    }

    QString readField()
    {
        if (m_pos < m_text.size() && m_text[m_pos] == u'"')
            return readQuotedField();
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != u',' && m_text[m_pos] != u'\n' && m_text[m_pos] != u'\r')
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    QString readQuotedField()
    {
        const int startLine = m_line;
        ++m_pos; // opening quote
        QString field;
        for (;;) {
            if (m_pos >= m_text.size())
                throw Error(QStringLiteral("%1: line %2: quoted field is never closed").arg(m_fileName).arg(startLine));
            const QChar c = m_text[m_pos++];
            if (c == u'"') {
                if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
                    field += u'"';
                    ++m_pos;
                    continue;
                }
                break;
            }
            if (c == u'\n')
                ++m_line;
            field += c;
        }
        // Anything between the closing quote and the separator belongs to the field too.
        while (m_pos < m_text.size() && m_text[m_pos] != u',' && m_text[m_pos] != u'\n' && m_text[m_pos] != u'\r')
            field += m_text[m_pos++];
        return field;
    }

    void skipLineBreak()
    {
        if (m_pos < m_text.size() && m_text[m_pos] == u'\r')
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == u'\n')
            ++m_pos;
        ++m_line;
    }

    const QString &m_text;
    const QString &m_fileName;
    qsizetype m_pos = 0;
    int m_line = 1;
};

} // namespace

int TCsvTable::Column(const QStringList &names) const
{
    for (int i = 0; i < ColumnNames.size(); ++i)
        if (names.contains(ColumnNames[i].trimmed()))
            return i;
    return -1;
}

TCsvTable ParseCsv(const QByteArray &data, const QString &fileName)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data);
    if (decoder.hasError())
        throw Error(QStringLiteral("%1: not UTF-8 text").arg(fileName));

    TCsvTable table;
    table.FileName = fileName;
    std::vector<TCsvRow> rows = CsvParser(text, fileName).rows();
    if (rows.empty())
        return table;
    table.ColumnNames = rows.front().Fields;
    table.Rows.assign(std::make_move_iterator(rows.begin() + 1), std::make_move_iterator(rows.end()));
    return table;
}

TCsvTable ReadCsvFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw Error(QStringLiteral("%1: file not found").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
    return ParseCsv(file.readAll(), path);
}

} // namespace lumora
