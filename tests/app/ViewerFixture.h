#pragma once
// What the tests of the viewer and of the main window start from: a data
// folder composed from the bundled Mushaf sources (suras 1, 2 and 112 to 114
// of Hafs, way 26, and of Warsh, way 3) once per test program, copied for each test
// into a folder of its own beside a settings file of its own.

#include "app/Viewer.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QTemporaryDir>

namespace lumora::test {

class ViewerFolder {
public:
    // withData: the composed archives are copied in; otherwise the data
    // folder is empty (no archive at all).
    explicit ViewerFolder(bool withData = true);

    // The viewer's set-up: this folder's data and settings, the program's own
    // fonts, a screen of the given size at one device pixel per pixel.
    TViewerSetUp SetUp(QSize screen = QSize(1920, 1080)) const;
    QString SettingsFile() const;
    QString DataFolder() const;
    // Stores a reading position as the one the last run left (the reading
    // follows the way: 1 for Warsh, 5 otherwise).
    void StorePosition(int way, int sura, int page) const;
    // Deletes the archive of a way from the data folder.
    void RemoveArchive(int way) const;
    // Replaces the page file of a sura in the archive of a way by bytes that
    // are no page file.
    void DamageSura(int way, int sura) const;
    // Gives the first word of page pageIndex of a sura a colour outside the
    // palette: the sura opens, and drawing that page fails.
    void SpoilPageDrawing(int way, int sura, int pageIndex) const;

private:
    // The page file of a sura in the archive of a way.
    QByteArray suraBytes(int way, int sura) const;
    void replaceSura(int way, int sura, const QByteArray &bytes) const;

    QTemporaryDir m_folder;
};

// Pixels of exactly one colour in a screen image.
int pixelsOf(const QImage &image, QColor colour);

// The colour the page drawing gives the verse highlight band: the shade of
// the layout's colour that stands out from the page.
QColor drawnVerseBand(const TLayoutParams &layout);

// The first word with a record below the title and basmala lines of the page
// shown, at the middle of its box in screen pixels; WordId 0 when none.
struct WordOnScreen {
    uint32_t WordId = 0;
    QPointF At;
};
WordOnScreen firstVerseWord(const TPageView &view);

} // namespace lumora::test
