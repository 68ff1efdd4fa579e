#pragma once
// Small services every part of the program calls: reading a number typed by the
// user, finding a text in a list, splitting a file name, converting millimetres
// to device pixels and waiting while the interface stays alive.
// IntOrZero and MillimetresToPixelsX throw lumora::Error as stated; the others never throw.

#include <QByteArrayList>
#include <QString>
#include <QStringList>

namespace lumora {

// 0 when the text is empty or only blanks, otherwise the text (blanks around it
// allowed) read as a decimal integer with an optional sign. Throws lumora::Error
// naming the text when it is not such a number or does not fit in 32 bits.
int IntOrZero(const QString &text);

// Index of the first item equal to `text` (exact, case-sensitive), or -1.
qsizetype IndexOfText(const QStringList &list, const QString &text);
qsizetype IndexOfText(const QByteArrayList &list, const QByteArray &text);

// The parts of a file name. "/" separates folders; "\" is accepted too, for names
// that come from data written on Windows.
struct FileNameParts {
    QString folder;    // up to and including the last separator; empty without one
    QString baseName;  // the name up to, not including, its last "." (folder included)
    QString extension; // from the last "." on, "." included; empty when the name has no "."
};

// C:\A\b.c.png → C:\A\, C:\A\b.c, .png; /x/y → /x/, /x/y, "". Only a "." after the
// last separator starts an extension.
FileNameParts SplitFileName(const QString &name);

// dpiX × millimetres × 10 / 254, rounded to nearest with halves away from zero.
// Throws lumora::Error when the result does not fit in 32 bits.
int MillimetresToPixelsX(int dpiX, int millimetres);

} // namespace lumora
