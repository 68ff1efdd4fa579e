#pragma once
// Composing a data folder from the bundled Mushaf sources: for each way of the
// sample data, an archive "LumoraL_<way>.vlm" in OutputFolder/DataLM/ holding
// the layout record, the page files of the suras, the title decoration, the
// content files of the way (glossary, readers, predication graph, hints) and
// the sources' attribution; beside the archives the icon file "qvdata.ic" and
// the attribution "SOURCE.md".
//
// The sources are checked before anything is written: a missing file, a sura
// whose verse count differs from the catalogue's count in the school of the
// way's reading, a verse without page or line, a line outside 1..15, verses out
// of order or leaving lines empty. Every archive is composed in memory first;
// only when all of them are complete are they written, each under a temporary
// name that replaces the old archive at the end, so that a failure never leaves
// a half-built archive in place of a good one.
//
// Needs a QGuiApplication (fonts). ComposeDataFolder throws lumora::Error with
// a message naming the file, sura and verse of the problem.

#include "compose/MarkCodes.h"
#include "compose/SuraComposer.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace lumora {

// One way of the sample data and the source file it is composed from.
struct TWaySource {
    uint8_t Way = 0;
    QString FileName;     // in the sources folder
    TScriptStyle Style = TScriptStyle::Mashriqi;
    QDate Date;           // of the source text's version
};

// Hafs (way 26) and Warsh (way 3).
const std::vector<TWaySource> &SampleWaySources();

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
    QString ArchivePath;
    int Suras = 0;
    int WordForms = 0; // distinct word keys
    TComposeStats Stats;
};

struct TComposeReport {
    QString DataFolder;
    std::vector<TWayReport> Ways;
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
