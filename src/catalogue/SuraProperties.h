#pragma once
// The texts the Properties dialog shows for an open sura: the catalogue facts of
// the sura, the verse-count school, word count and reading selection of its page
// file, and the file's designer, version and date. Computed apart from the
// dialog so that a bad record is refused before anything is shown.
//
// SuraPropertyTexts throws lumora::Error, naming the field and its value, for a
// record whose sura, reading, recitation, way or verse-count school lies outside
// 1..114, 1..10, 1..20, 1..46 or 1..7.

#include "document/WordParams.h"

#include <QLocale>
#include <QString>

namespace lumora {

// One text per box of the dialog, in the order of the form.
struct TSuraPropertyTexts {
    QString Soura;        // catalogue name
    QString NumSoura;     // sura number
    QString Rank;         // revelation order
    QString Site;         // place name: Makka or Madina
    QString AyaCount;     // verse count under the file's verse-count school
    QString SplitMethode; // verse-count school of the file
    QString WordCount;    // word count handed in
    QString Reader;       // full name of the reader
    QString Recit;        // full name of the transmitter
    QString Way;          // way name
    QString Designer;
    QString Version;      // "<low byte>.<high byte>"
    QString Date;         // short date of the locale
};

TSuraPropertyTexts SuraPropertyTexts(const TSuraInfo &info, int wordCount,
                                     const QLocale &locale = QLocale::system());

// A file date, counted in days since 1899-12-30 (the fraction is the time of
// day), in the short date format of `locale`. Values that are not finite or lie
// outside the years 1..9999 give an empty text.
QString FormatFileDate(double days, const QLocale &locale = QLocale::system());

} // namespace lumora
