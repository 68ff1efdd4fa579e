#pragma once
// The predication data of one reading, read from the archive of a way: the
// readers document, the tree of chains of transmission and the hint list.
// The paths control owns one TReadingData and reloads it when the reading
// changes; the command-line tool loads one for a single command.
//
// LoadReading replaces the three parts one after the other; when a step
// fails, its error (lumora::Error naming the archive and the entry, and the
// line for a graph file) propagates, the remaining steps are skipped and what
// the earlier steps replaced stays replaced. The archive is open only while
// the entries are read.

#include "predication/HintList.h"
#include "predication/PathTree.h"
#include "predication/ReadersDocument.h"

#include <QString>

namespace lumora {

// Entry names of a reading's files (reading 1..10).
QString ReadersEntryName(int reading);    // "Readers<reading>.xml"
QString GraphEntryName(int reading);      // "Reader_Graph_<reading>e.qpd"
QString HintsEntryName();                 // "QHints.txt"

// The password the paths control uses until it is told another one, and the
// one the predication window gives it before the first load (the main
// archive password, so the entries are read as the rest of the archive).
QString DefaultPathsPassword();           // "lmsanadixo.k5.pack"
QString MainArchivePassword();            // "lmvisual.k5.pack"

// The reading (1..10) a way (1..46) belongs to; 0 for a way outside 1..46.
int ReadingOfWay(int way);

struct TReadingData {
    IXMLReadersType Readers; // none until a document was loaded
    TPathTree Tree;
    THintCycle Hints;
};

// Opens the archive file with the password, replaces data.Readers, data.Tree
// and data.Hints.Hints (the hint index is left alone) from the reading's
// entries, in that order, and closes the archive, also after an error.
void LoadReading(const QString &archivePath, int reading, const QString &password, TReadingData &data);

} // namespace lumora
