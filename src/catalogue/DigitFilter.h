#pragma once
// The rules of the number field of the input dialog, apart from the widget:
// which typed characters the field takes, and the answer the dialog hands back.
// Nothing here throws.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace lumora {

enum class TypedCharAction {
    Keep,    // the field takes the character (a digit, or backspace)
    Confirm, // Enter: the character is dropped and the dialog confirms
    Discard, // anything else is dropped
};

// Backspace and the digits 0..9 are kept, Enter (carriage return) confirms,
// every other character is discarded.
TypedCharAction FilterTypedChar(QChar c);

// The text with every character but 0..9 removed, for text that reaches the
// field without being typed (pasted or dropped).
QString DigitsOnly(const QString &text);

// The answer of the field on OK, in code page 1256: its text, or "1" when the
// text is empty or only blanks.
QByteArray InputAnswer(const QString &fieldText);

// Whether the answer of the field is a number from low to high.
bool AnswerInRange(const QString &fieldText, int low, int high);

} // namespace lumora
