/*
 * Builds the entry names of a reading's files, maps a way to its reading, and fills a TReadingData
 * from one archive. LoadReading sets the password on the archive and then reads the readers
 * document, the graph file and the hint list in that order, each replacing its own part of the
 * data.
 */
#include "predication/ReadingData.h"

#include "catalogue/ReadingSelection.h"
#include "document/Archive.h"
#include "predication/GraphFile.h"

namespace lumora {

QString ReadersEntryName(int reading)
{
    return QStringLiteral("Readers%1.xml").arg(reading);
}

QString GraphEntryName(int reading)
{
    return QStringLiteral("Reader_Graph_%1e.qpd").arg(reading);
}

QString HintsEntryName()
{
    return QStringLiteral("QHints.txt");
}

QString DefaultPathsPassword()
{
    return QStringLiteral("lmsanadixo.k5.pack");
}

QString MainArchivePassword()
{
    return QStringLiteral("lmvisual.k5.pack");
}

int ReadingOfWay(int way)
{
    // Two transmitters per reader: recitations 2r - 1 and 2r belong to reading r.
    const int recitation = RecitationOfWay(way);
    // Worked example: recitations 5 and 6 give (5 + 1) / 2 = 3 and (6 + 1) / 2 = 3, so both map to
    // reading 3, while recitation 0 stays 0.
    return recitation == 0 ? 0 : (recitation + 1) / 2;
}

void LoadReading(const QString &archivePath, int reading, const QString &password, TReadingData &data)
{
    // Closed when the entries are read or a step fails.
    TArchive archive;
    archive.setPassword(password);
    archive.setFileName(archivePath);

    const QString readersEntry = ReadersEntryName(reading);
    data.Readers = LoadReadersDocument(archive.ExtractItem(readersEntry), readersEntry);

    const QString graphEntry = GraphEntryName(reading);
    ReadGraphFile(archive.ExtractItem(graphEntry), graphEntry, data.Tree);

    data.Hints.Hints = ReadHintList(archive.ExtractItem(HintsEntryName()));
}

} // namespace lumora
