#include "foundation/StringTable.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"

#include <QFile>
#include <QStringDecoder>

namespace lumora {
namespace {

constexpr int MaxId = 65535;

[[noreturn]] void failLine(const QString &fileName, int lineNumber, const QString &what)
{
    throw Error(QStringLiteral("%1: line %2: %3").arg(fileName).arg(lineNumber).arg(what));
}

int parseId(const QByteArray &field, const QString &fileName, int lineNumber)
{
    bool digitsOnly = !field.isEmpty() && field.size() <= 5;
    for (char c : field)
        digitsOnly = digitsOnly && c >= '0' && c <= '9';
    const int id = digitsOnly ? field.toInt() : 0;
    if (id < 1 || id > MaxId)
        failLine(fileName, lineNumber, QStringLiteral("id \"%1\" is not a number from 1 to %2")
                                           .arg(QString::fromUtf8(field)).arg(MaxId));
    return id;
}

QString decodeUtf8(const QByteArray &bytes, const QString &fileName, int lineNumber)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        failLine(fileName, lineNumber, QStringLiteral("text is not valid UTF-8"));
    return text;
}

QString unescape(const QString &raw, const QString &fileName, int lineNumber)
{
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c.unicode() < 0x20)
            failLine(fileName, lineNumber, QStringLiteral("raw control character U+%1 in the text; write it as an escape")
                                               .arg(c.unicode(), 4, 16, QLatin1Char('0')));
        if (c != QLatin1Char('\\')) {
            text += c;
            continue;
        }
        const QChar next = i + 1 < raw.size() ? raw[i + 1] : QChar();
        switch (next.unicode()) {
        case 'r': text += QLatin1Char('\r'); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 't': text += QLatin1Char('\t'); break;
        case '\\': text += QLatin1Char('\\'); break;
        default:
            failLine(fileName, lineNumber, QStringLiteral("unknown escape at column %1").arg(i + 1));
        }
        ++i;
    }
    return text;
}

QHash<int, QString> loadBuiltInTables()
{
    QHash<int, QString> table;
    for (const QString &path : StringTableFiles()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("String table resource %s is missing from the program", qPrintable(path));
        try {
            ParseStringTable(file.readAll(), path, table);
        } catch (const Error &error) {
            qFatal("Built-in string table is broken: %s", error.what());
        }
    }
    return table;
}

const QHash<int, QString> &builtInTexts()
{
    static const QHash<int, QString> texts = loadBuiltInTables();
    return texts;
}

} // namespace

QString LoadText(int id)
{
    return builtInTexts().value(id);
}

QByteArray LoadAnsiText(int id)
{
    return WideToAnsi(LoadText(id));
}

QStringList StringTableFiles()
{
    return {QStringLiteral(":/strings/en.txt"), QStringLiteral(":/strings/fr.txt"),
            QStringLiteral(":/strings/ar.txt")};
}

void ParseStringTable(const QByteArray &content, const QString &fileName, QHash<int, QString> &table)
{
    const QList<QByteArray> lines = content.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index) + 1;
        QByteArray line = lines[index];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;

        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            failLine(fileName, lineNumber, QStringLiteral("no TAB between id and text"));
        const int id = parseId(line.left(tab), fileName, lineNumber);
        if (table.contains(id))
            failLine(fileName, lineNumber, QStringLiteral("id %1 is defined twice").arg(id));

        const QString text = unescape(decodeUtf8(line.mid(tab + 1), fileName, lineNumber), fileName, lineNumber);
        if (text.isEmpty())
            failLine(fileName, lineNumber, QStringLiteral("id %1 has an empty text").arg(id));
        if (text.size() > MaxTextLength)
            failLine(fileName, lineNumber, QStringLiteral("text of id %1 is longer than %2 characters")
                                               .arg(id).arg(MaxTextLength));
        table.insert(id, text);
    }
}

} // namespace lumora
