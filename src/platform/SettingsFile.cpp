#include "platform/SettingsFile.h"

#include "foundation/Error.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace lumora {
namespace {

const QString IntegerTag = QStringLiteral("integer");
const QString StringTag = QStringLiteral("string");
const QString BinaryTag = QStringLiteral("binary");

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// A control character, or a lone surrogate that UTF-8 cannot hold.
bool hasControl(const QString &text)
{
    for (QChar c : text)
        if (isControl(c))
            return true;
    return !text.isValidUtf16();
}

bool hasOuterSpace(const QString &text)
{
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

// Empty when the normalised key path is sound, otherwise what is wrong with it.
QString keyPathProblem(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("the key path is empty");
    for (const QString &part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty())
            return QStringLiteral("the key path \"%1\" has an empty part").arg(path);
        if (hasControl(part) || part.contains(QLatin1Char('[')) || part.contains(QLatin1Char(']')))
            return QStringLiteral("the key path \"%1\" has a control character, \"[\" or \"]\"").arg(path);
        if (hasOuterSpace(part))
            return QStringLiteral("a part of the key path \"%1\" starts or ends with a space").arg(path);
    }
    return {};
}

QString valueNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("the value name is empty");
    if (hasControl(name) || name.contains(QLatin1Char('=')))
        return QStringLiteral("the value name \"%1\" has a control character or \"=\"").arg(name);
    const QChar first = name.front();
    if (first == QLatin1Char('[') || first == QLatin1Char('#') || first == QLatin1Char(';'))
        return QStringLiteral("the value name \"%1\" starts with \"[\", \"#\" or \";\"").arg(name);
    if (hasOuterSpace(name))
        return QStringLiteral("the value name \"%1\" starts or ends with a space").arg(name);
    return {};
}

QString normalizedKeyPath(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

void appendHex4(QByteArray &out, char16_t code)
{
    out += "\\u" + QByteArray::number(code, 16).rightJustified(4, '0');
}

// A double-quoted string. Quote, backslash and control characters are escaped;
// so is a lone surrogate, which UTF-8 cannot hold.
QByteArray quotedString(const QString &text)
{
    QByteArray out = "\"";
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"'))
            out += "\\\"";
        else if (c == QLatin1Char('\\'))
            out += "\\\\";
        else if (c == QLatin1Char('\n'))
            out += "\\n";
        else if (c == QLatin1Char('\r'))
            out += "\\r";
        else if (c == QLatin1Char('\t'))
            out += "\\t";
        else if (isControl(c))
            appendHex4(out, c.unicode());
        else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += text.mid(i, 2).toUtf8();
            ++i;
        } else if (c.isSurrogate())
            appendHex4(out, c.unicode());
        else
            out += QString(c).toUtf8();
    }
    return out + '"';
}

QByteArray valueText(const SettingsValue &value)
{
    if (const auto *number = std::get_if<int32_t>(&value))
        return IntegerTag.toLatin1() + ':' + QByteArray::number(*number);
    if (const auto *text = std::get_if<QString>(&value))
        return StringTag.toLatin1() + ':' + quotedString(*text);
    return BinaryTag.toLatin1() + ':' + std::get<QByteArray>(value).toHex();
}

// Reads the file's lines, each error naming the line.
class Parser {
public:
    Parser(const QString &fileName) : m_fileName(fileName) {}

    SettingsContent parse(const QByteArray &bytes)
    {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(bytes);
        if (decoder.hasError())
            throw Error(QStringLiteral("%1: the file is not UTF-8 text").arg(m_fileName));
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            m_lineNumber = i + 1;
            parseLine(lines.at(i));
        }
        return std::move(m_content);
    }

private:
    [[noreturn]] void fail(const QString &what) const
    {
        throw Error(QStringLiteral("%1: line %2: %3").arg(m_fileName).arg(m_lineNumber).arg(what));
    }

    void parseLine(QString line)
    {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        for (QChar c : line)
            if (isControl(c) && c != QLatin1Char('\t'))
                fail(QStringLiteral("control character U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1Char(';')))
            return;
        if (trimmed.startsWith(QLatin1Char('[')))
            parseKey(trimmed);
        else
            parseValue(trimmed);
    }

    void parseKey(const QString &line)
    {
        if (!line.endsWith(QLatin1Char(']')))
            fail(QStringLiteral("a key line must end with \"]\""));
        const QString path = normalizedKeyPath(line.mid(1, line.size() - 2));
        if (const QString problem = keyPathProblem(path); !problem.isEmpty())
            fail(problem);
        for (const SettingsKey &key : m_content)
            if (key.path.compare(path, Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("the key \"%1\" appears twice").arg(path));
        m_content.push_back({path, {}});
    }

    void parseValue(const QString &line)
    {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            fail(QStringLiteral("expected \"[key]\" or \"name = type:data\""));
        if (m_content.empty())
            fail(QStringLiteral("a value before the first key"));
        const QString name = line.left(equals).trimmed();
        if (const QString problem = valueNameProblem(name); !problem.isEmpty())
            fail(problem);
        SettingsKey &key = m_content.back();
        for (const SettingsEntry &entry : key.entries)
            if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("the value \"%1\" appears twice in its key").arg(name));
        key.entries.push_back({name, parseData(line.mid(equals + 1).trimmed())});
    }

    SettingsValue parseData(const QString &data)
    {
        const qsizetype colon = data.indexOf(QLatin1Char(':'));
        const QString tag = data.left(colon);
        const QString payload = colon < 0 ? QString() : data.mid(colon + 1);
        if (colon >= 0 && tag == IntegerTag)
            return parseInteger(payload);
        if (colon >= 0 && tag == StringTag)
            return parseString(payload);
        if (colon >= 0 && tag == BinaryTag)
            return parseBinary(payload);
        fail(QStringLiteral("expected \"integer:\", \"string:\" or \"binary:\" after \"=\""));
    }

    int32_t parseInteger(const QString &payload)
    {
        bool ok = false;
        const int number = payload.toInt(&ok, 10);
        if (!ok || payload.isEmpty() || payload.front().isSpace() || payload.back().isSpace())
            fail(QStringLiteral("\"%1\" is not a 32-bit integer").arg(payload));
        return number;
    }

    QByteArray parseBinary(const QString &payload)
    {
        if (payload.size() % 2 != 0)
            fail(QStringLiteral("binary data must have two hexadecimal digits per byte"));
        for (QChar c : payload)
            if (!isHexDigit(c))
                fail(QStringLiteral("binary data may only hold hexadecimal digits"));
        return QByteArray::fromHex(payload.toLatin1());
    }

    QString parseString(const QString &payload)
    {
        if (payload.size() < 2 || !payload.startsWith(QLatin1Char('"')) || !payload.endsWith(QLatin1Char('"')))
            fail(QStringLiteral("a string must be in double quotes"));
        QString text;
        const qsizetype end = payload.size() - 1;
        for (qsizetype i = 1; i < end; ++i) {
            const QChar c = payload.at(i);
            if (c == QLatin1Char('"'))
                fail(QStringLiteral("an unescaped double quote inside a string"));
            if (c != QLatin1Char('\\')) {
                text += c;
                continue;
            }
            if (++i >= end)
                fail(QStringLiteral("a string ends with a lone backslash"));
            switch (payload.at(i).unicode()) {
            case '"': text += QLatin1Char('"'); break;
            case '\\': text += QLatin1Char('\\'); break;
            case 'n': text += QLatin1Char('\n'); break;
            case 'r': text += QLatin1Char('\r'); break;
            case 't': text += QLatin1Char('\t'); break;
            case 'u': {
                const QString digits = payload.mid(i + 1, 4);
                if (digits.size() != 4 || !std::all_of(digits.begin(), digits.end(), isHexDigit))
                    fail(QStringLiteral("\"\\u\" must be followed by four hexadecimal digits"));
                text += QChar(char16_t(digits.toUShort(nullptr, 16)));
                i += 4;
                break;
            }
            default:
                fail(QStringLiteral("unknown escape \"\\%1\" in a string").arg(payload.at(i)));
            }
        }
        return text;
    }

    QString m_fileName;
    qsizetype m_lineNumber = 0;
    SettingsContent m_content;
};

} // namespace

const char *SettingsTypeName(const SettingsValue &value)
{
    if (std::holds_alternative<int32_t>(value))
        return "integer";
    if (std::holds_alternative<QString>(value))
        return "string";
    return "binary";
}

QString NormalizeSettingsKeyPath(const QString &keyPath)
{
    const QString path = normalizedKeyPath(keyPath);
    if (const QString problem = keyPathProblem(path); !problem.isEmpty())
        throw Error(QStringLiteral("settings: ") + problem);
    return path;
}

void CheckSettingsValueName(const QString &name)
{
    if (const QString problem = valueNameProblem(name); !problem.isEmpty())
        throw Error(QStringLiteral("settings: ") + problem);
}

QByteArray WriteSettingsText(const SettingsContent &content)
{
    QByteArray out = "# Lumora Viewer settings. A value is written as "
                     "name = integer:N, string:\"text\" or binary:hexadecimal bytes.\n";
    for (const SettingsKey &key : content) {
        out += "\n[" + key.path.toUtf8() + "]\n";
        for (const SettingsEntry &entry : key.entries)
            out += entry.name.toUtf8() + " = " + valueText(entry.value) + '\n';
    }
    return out;
}

SettingsContent ReadSettingsText(const QByteArray &text, const QString &fileName)
{
    return Parser(fileName).parse(text);
}

} // namespace lumora
