#pragma once
// TPdfDocument: the pages of a sura written as one PDF document, one Mushaf
// page per PDF page. Each page is replayed from its display list (PagePaper.h):
// its text is text, in the program's fonts embedded as subsets; its frame and
// rules are vectors. A PDF page has the size of the page's whole extent
// (frame and footer included) on a screen of 96 dots per inch, and the page's
// own colour. The document title (sura and
// transmission) goes into the document's information.
//
// The file is written in place only by Commit: a document dropped before
// (cancelled, or after an error) leaves an existing file of that name as it was.
//
// Lifecycle: made for one file, pages added in order, then committed; used on
// one thread (any thread: it draws in the fonts of the thread given).
// Errors: lumora::Error naming the file.

#include "render/PageView.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

#include <memory>

namespace lumora {

class TThreadFonts;

// The title of a sura's document: the sura's name and the transmission of
// the way, e.g. "سورة البقرة - رواية ورش عن نافع".
QString SuraDocumentTitle(int sura, int way);

class TPdfDocument {
public:
    // Throws when the file cannot be opened for writing.
    TPdfDocument(const QString &fileName, const QString &title);
    TPdfDocument(const TPdfDocument &) = delete;
    TPdfDocument &operator=(const TPdfDocument &) = delete;
    ~TPdfDocument();

    // Adds the page as the next PDF page; fonts as for DrawPageOnPaper.
    void AddPage(const TPageScreen &page, TThreadFonts *fonts = nullptr);
    // Ends the document and puts the file in place. Throws when it cannot.
    void Commit();

private:
    QString m_fileName;
    QSaveFile m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    int m_pages = 0;
};

} // namespace lumora
