#include "predication/BiographyCard.h"

#include "foundation/CodePage.h"

#include <cstring>

namespace lumora {

QByteArray CardNameFromText(const QByteArray &nodeText)
{
    QByteArray name = nodeText;
    const qsizetype colon = name.indexOf(':');
    if (colon >= 0)
        name.truncate(colon);
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0)
        name = name.mid(dot + 1);
    return name;
}

QByteArray CardNumberFromId(const QByteArray &identifier)
{
    const qsizetype slash = identifier.indexOf('/');
    if (slash < 0)
        return {};
    return identifier.mid(slash + 1);
}

bool CardShowsNumber(const QByteArray &number)
{
    // A text comparison, byte by byte, as the records number their people.
    return std::strcmp(number.constData(), "4000") < 0;
}

QString JoinWritings(const QStringList &books)
{
    QStringList kept;
    for (const QString &book : books) {
        if (!book.isEmpty())
            kept.append(book);
    }
    return kept.join(QStringLiteral("\u060C "));
}

TCardValues MakeCardValues(const QByteArray &nodeText, const QByteArray &identifier,
                           const std::optional<TCardReader> &reader)
{
    TCardValues values;
    values[CardName] = CardNameFromText(nodeText);
    if (!identifier.isEmpty()) {
        const QByteArray number = CardNumberFromId(identifier);
        if (CardShowsNumber(number))
            values[CardNumber] = number;
        if (reader) {
            values[CardName] = WideToAnsi(reader->Name);
            values[CardKunya] = WideToAnsi(reader->Kunya);
            values[CardLocation] = WideToAnsi(reader->Location);
            values[CardDescription] = WideToAnsi(reader->Description);
            values[CardBooks] = WideToAnsi(JoinWritings(reader->Books));
            values[CardBirth] = WideToAnsi(reader->Birth);
            values[CardDeath] = WideToAnsi(reader->Death);
        }
    }
    for (QByteArray &value : values) {
        if (value.isEmpty())
            value = QByteArrayLiteral("-");
    }
    return values;
}

QPoint CardPosition(const QRect &anchor, int windowWidth)
{
    const int left = anchor.left() - windowWidth - 2 < 0 ? anchor.right() + 1 + 2 : anchor.left() - windowWidth - 2;
    return {left, anchor.top()};
}

TCardRows StackCardRows(int firstTop, const std::array<int, CardRowCount> &heights)
{
    TCardRows rows;
    int top = firstTop;
    for (int row = 0; row < CardRowCount; ++row) {
        rows.Tops[size_t(row)] = top;
        top += heights[size_t(row)] + 3;
    }
    rows.ClientHeight = rows.Tops[CardRowCount - 1] + heights[CardRowCount - 1] + 20;
    return rows;
}

int CardTopInWorkArea(int top, int height, int workBottom)
{
    const int bottom = top + height;
    return bottom > workBottom ? top - (bottom - workBottom) : top;
}

} // namespace lumora
