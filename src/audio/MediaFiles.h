#pragma once
// The audio files of the recitation: the three audio formats, the number a
// file name carries, and the list of the files of a media folder in which the
// file of a sura is looked up.
//
// A sura's file is the first file, in the order of the sorted list, whose
// number is the sura's: a missing sura, a doubled one or a file without a
// number (extra.mp3) never hides the files of the other suras.
//
// Nothing here throws: a folder that cannot be read gives an empty list.

#include "catalogue/SuraCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

namespace lumora {

constexpr int MediaFormatCount = 3;


// "mp3", "wma", "wav" for the formats 0, 1, 2; a format outside 0..2 counts as 0.
QString MediaExtension(int format);
// The item of the format box: "MPEG Audio Layer III (.mp3)", ...
QString MediaFormatItem(int format);

// The sample line of the configuration dialog for the format (code page 1256):
// "ex: 001.mp3  |  1-<Arabic name of sura 1>.mp3  |  Fatiha-1.mp3".
QByteArray MediaSampleLine(int format);

// The number of a file name (without folder): the digits of the name up to its
// last "." and up to the first "." before that, read as one decimal number;
// 0 when there is none, and 0 too when they do not fit in 32 bits (such a name
// is never the file of a sura). 001.mp3 → 1, Fatiha-1.mp3 → 1, Sura2-3.mp3 → 23.
int MediaFileNumber(const QString &name);

// folder + name, with a "/" between them unless the folder is empty or already
// ends in a separator ("/" or "\").
QString JoinMediaPath(const QString &folder, const QString &name);

struct TMediaFile {
    QString Name;
    int Number = 0;
};

class TMediaFileList {
public:
    // Scans folder (without subfolders) for the files "*.<extension>" of the
    // format, case-insensitively, skipping hidden files; numbers them and sorts
    // them by number, names of one number in name order.
    void Build(const QString &folder, int format);
    bool Built() const { return m_built; }
    const QString &Folder() const { return m_folder; }
    int Format() const { return m_format; }
    const std::vector<TMediaFile> &Files() const { return m_files; }

    // The full path of the file of sura n (1..114), or empty when the list
    // holds none.
    QString FileOfSura(int n) const;
    // The suras 1..114 that have no file in the list, ascending.
    QList<int> SurasWithoutFile() const;

private:
    QString m_folder;
    int m_format = 0;
    bool m_built = false;
    std::vector<TMediaFile> m_files;
};

// Ranges of sura numbers for a short display: [1, 3, 4, 5, 9] → "1, 3-5, 9".
QString SuraRangesText(const QList<int> &suras);

} // namespace lumora
