#include "compose/VerseText.h"

#include "foundation/Error.h"
#include "compose/MarkCodes.h"
#include "compose/WordForms.h"

#include <QStringList>

#include <algorithm>

namespace lumora {

namespace {

bool isSeparator(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == u'\t' || c == u'\n' || c == u'\r';
}

QStringList tokensOf(const QString &text)
{
    QStringList tokens;
    QString current;
    for (const QChar c : text) {
        if (isSeparator(c)) {
            if (!current.isEmpty())
                tokens << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        tokens << current;
    return tokens;
}

// The value of a token of Arabic-Indic digits, or -1.
int arabicIndicNumber(const QString &token)
{
    if (token.isEmpty() || token.size() > 4)
        return -1;
    int value = 0;
    for (const QChar c : token) {
        if (c.unicode() < 0x0660 || c.unicode() > 0x0669)
            return -1;
        value = value * 10 + (c.unicode() - 0x0660);
    }
    return value;
}

// A token of marks alone, without a letter to carry them.
bool isLoneMark(const QString &token)
{
    return std::all_of(token.begin(), token.end(), IsMark);
}

} // namespace

TVerseText SplitVerseText(const QString &text, const QString &where)
{
    QStringList tokens = tokensOf(text);
    TVerseText verse;
    if (tokens.isEmpty() || (verse.Number = arabicIndicNumber(tokens.last())) < 0)
        throw Error(QStringLiteral("%1: the text does not end with its verse number").arg(where));
    tokens.removeLast();

    bool quarterMark = false;
    for (const QString &token : tokens) {
        if (token == QString(QChar(char16_t(RubElHizb)))) {
            quarterMark = true;
            continue;
        }
        if (isLoneMark(token)) {
            if (verse.Words.empty() || quarterMark)
                throw Error(QStringLiteral("%1: the lone mark \"%2\" (%3) has no word before it to join")
                                .arg(where, token, CodePointsOf(token)));
            verse.Words.back().Text += token;
            verse.Words.back().LoneMark += token;
            continue;
        }
        verse.Words.push_back({token, quarterMark, QString()});
        quarterMark = false;
    }
    if (quarterMark)
        throw Error(QStringLiteral("%1: the quarter-of-hizb symbol is not followed by a word").arg(where));
    if (verse.Words.empty())
        throw Error(QStringLiteral("%1: the verse has no words").arg(where));
    return verse;
}

QString CodePointsOf(const QString &text)
{
    QStringList points;
    for (const QChar c : text)
        points << QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return points.join(QLatin1Char(' '));
}

} // namespace lumora
