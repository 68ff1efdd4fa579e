#pragma once
// Conversion between 8-bit text in a Windows code page (by default 1256, Arabic)
// and wide strings. Arabic data texts (sura names, reader names, dates, texts of
// data files) are kept as 8-bit strings and converted only for display.
// Conversions are done by ICU converters; they never throw.

#include <QByteArray>
#include <QString>

namespace lumora {

constexpr int ArabicCodePage = 1256;

// The 8-bit text in the given code page as a wide string; empty gives empty.
// Bytes the code page does not define become U+FFFD.
QString AnsiToWide(const QByteArray &text, int codePage = ArabicCodePage);

// The wide text in the given code page. Characters the code page cannot hold are
// dropped (no replacement character is written).
QByteArray WideToAnsi(const QString &text, int codePage = ArabicCodePage);

// Convenience for literals written in UTF-8 in the sources: the same text in code page 1256.
QByteArray Cp1256(const char *utf8);

} // namespace lumora
