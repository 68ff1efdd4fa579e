#pragma once
// Composing a data folder from the bundled Mushaf sources: for each way of the
// sample data, an archive "LumoraL_<way>.vlm" in OutputFolder/DataLM/ holding
// the layout record, the page files of the suras, the title decoration, the
// content files of the way (glossary, readers, predication graph, hints) and
// the sources' attribution; beside the archives the icon file "qvdata.ic" and
// the attribution "SOURCE.md".
//
// The sources are checked before anything is written: a missing file, a sura
// whose verse count differs from its printed count (the catalogue's count in
// the school the transmission's Mushaf counts by, PrintedVerseCount), a verse without page or line, a line outside 1..15, verses out
// of order or leaving lines empty. Every archive is composed in memory first;
// only when all of them are complete are they written, each under a temporary
// name that replaces the old archive at the end, so that a failure never leaves
// a half-built archive in place of a good one. The ways are composed in
// parallel, one thread per processor.
//
// A way's archive takes the content files of content/way<W>/, or else those
// of another way of the same reading (the first in way order that has them);
// with none, it is built without them and the report notes it. Every word
// record carries the recitation-word and special-word flags found by
// comparing all the transmissions of the sources folder (RecitationWords.h).
//
// Needs a QGuiApplication (fonts). ComposeDataFolder throws lumora::Error with
// a message naming the file, sura and verse of the problem.

#include "compose/MarkCodes.h"
#include "compose/SuraComposer.h"

#include <QDate>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace lumora {

// One way of the sample data and the source file it is composed from.
struct TWaySource {
    uint8_t Way = 0;
    QString FileName;     // in the sources folder
    TScriptStyle Style = TScriptStyle::Mashriqi;
    QDate Date;           // of the source text's version
    // The verse-count school the printed Mushaf of the transmission counts
    // by, when it is not the school of the way's reading (0: the reading's).
    int PrintedSchool = 0;
    // Suras whose printed count differs from that school's: sura -> count.
    std::map<int, int> PrintedCounts;
};

// The eight transmissions of the sample data: Hafs (way 26) and Warsh (way 3)
// first, then Qalun (1), al-Bazzi (5), Qunbul (7), al-Duri (9), al-Susi (11)
// and Shu'ba (23).
const std::vector<TWaySource> &SampleWaySources();

// The number of verses of `sura` in the printed Mushaf of `way`.
int PrintedVerseCount(const TWaySource &way, int sura);

struct TComposeOptions {
    QString SourcesFolder;
    QString OutputFolder;    // DataLM/ is made in it
    QString FontsFolder;     // the program's fonts and their signs.tsv
    QString Password;        // of the archive items
    std::vector<int> Suras;  // the suras to compose; empty: all 114
    std::vector<int> Ways;   // the ways to compose; empty: every way of SampleWaySources
};

struct TWayReport {
    int Way = 0;
    QString FileName; // of its source
    QString ArchivePath;
    int Suras = 0;
    int WordForms = 0; // distinct word keys
    int RecitationWords = 0; // words another transmission writes differently
    int NamesOfGod = 0;
    TComposeStats Stats;
};

struct TComposeReport {
    QString DataFolder;
    std::vector<TWayReport> Ways;
    // What was left out without failing: a way without content files, a
    // transmission missing from the comparison of the recitation words.
    std::vector<QString> Notes;
};

// Reports each step (a way read, an archive written) through `progress` when given.
TComposeReport ComposeDataFolder(const TComposeOptions &options,
                                 const std::function<void(const QString &)> &progress = {});

// File names of the data folder.
inline const QString DataFolderName = QStringLiteral("DataLM");
inline const QString IconFileName = QStringLiteral("qvdata.ic");
inline const QString SourceNoticeName = QStringLiteral("SOURCE.md");
inline const QString PageFontFileName = QStringLiteral("VLMNaskhSpecialQuranC3.ttf");
inline const QString MaghribiPageFontFileName = QStringLiteral("VLMNaskhSpecialQuranM.ttf");
inline const QString SignTableFileName = QStringLiteral("signs.tsv");

} // namespace lumora
