/*
 * Decides which typed characters the number field keeps, strips pasted text to digits, and turns
 * the field into its code-page answer.
 */
#include "catalogue/DigitFilter.h"

#include "foundation/CodePage.h"

namespace lumora {

namespace {

bool isAsciiDigit(QChar c)
{
    // Only ASCII 0..9 count, not the other Unicode digits that QChar::isDigit accepts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

TypedCharAction FilterTypedChar(QChar c)
{
    if (c == QLatin1Char('\r'))
        return TypedCharAction::Confirm;
    if (c == QLatin1Char('\b') || isAsciiDigit(c))
        return TypedCharAction::Keep;
    return TypedCharAction::Discard;
}

QString DigitsOnly(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (isAsciiDigit(c))
            digits.append(c);
    }
    return digits;
}

QByteArray InputAnswer(const QString &fieldText)
{
    const QByteArray value = WideToAnsi(fieldText);
    if (value.trimmed().isEmpty())
        return QByteArrayLiteral("1");
    return value;
}

bool AnswerInRange(const QString &fieldText, int low, int high)
{
    bool isNumber = false;
    // The digits are the same bytes in the code page and in Latin-1. So an empty field answers "1"
    // and counts as 1: it is in range only when low is 1 or less.
    const int number = QString::fromLatin1(InputAnswer(fieldText)).toInt(&isNumber);
    return isNumber && number >= low && number <= high;
}

} // namespace lumora
