#pragma once
// Saving every page of the open sura as a picture of the whole screen, as the
// viewer shows it: one file per page, named "<name>_<page><extension>" after
// the chosen name (page numbers from 1, the extension as typed), in the format
// its extension names (".png", ".jpg" or ".bmp", in any case). PNG pictures
// are written with the fast encoding of PngWriter.h. The extension ".pdf"
// writes one PDF document of the pages instead (PdfDocument.h), under the
// name chosen.
//
// The pages are recorded on the thread of the view (its book, glyph cache and
// decorations belong to it); then each page is composed and written on the
// thread pool from its own copy, every core at work (a PDF document is
// written page after page by one worker). The view, its page shown and its
// screen image are not touched by the export.
//
// Errors: recording throws the errors of the page drawing. A file that cannot
// be written ends the export: the pages after it not yet begun are not
// written, those before it are, the files written stay, and the error names
// the file. No exception leaves a worker thread.

#include "render/PageView.h"

#include <QByteArray>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

namespace lumora {

class TProgressControl;

// The writer format of an extension ("PNG", "JPG", "BMP"), compared without
// regard to case; empty for any other extension.
QByteArray PictureFormatFor(const QString &extension);

// Whether an extension (any case) names a PDF document: ".pdf".
bool IsPdfExtension(const QString &extension);

// The file of page pageNumber (from 1) of an export to fileName.
QString ExportedPageName(const QString &fileName, int pageNumber);

// Every page of the view's book, recorded for an export; none without a book.
std::vector<TPageScreen> RecordAllPages(TPageView &view);
// Pages first..last (from 1) of the view's book, recorded for an export.
// Throws lumora::Error when they are not pages of the book.
std::vector<TPageScreen> RecordPages(TPageView &view, int first, int last);

// What an export needs beside its pages.
struct TExportOptions {
    int FirstPageNumber = 1; // the number in the sura of the first page given
    QString DocumentTitle;   // a PDF document's title
};

// Composes a recorded page's screen in the fonts of the calling thread.
QImage ComposePageScreen(const TPageScreen &page);

// What became of one page of an export.
struct TExportedPage {
    QString Name;
    bool Written = false; // false: an unknown format, the export ended before it, or Error
    QString Error;        // why the file could not be written
};

// One export under way: owns the recorded pages and writes them on the global
// thread pool. Lives on the thread that made it, which its signals reach.
class TPageExport : public QObject {
    Q_OBJECT
public:
    TPageExport(std::vector<TPageScreen> pages, const QString &fileName, const TExportOptions &options = {},
                QObject *parent = nullptr);
    // Ends the export: the pages not yet begun are dropped, those under way finish.
    ~TPageExport() override;

    int PageCount() const { return int(m_pages.size()); }
    // The pages not yet begun are not written; Finished follows.
    void Cancel();

    // Waits for every page, stepping progress (when given) as each page, in
    // order, is done. Returns the files written, in page order; throws
    // lumora::Error with the first write error.
    QStringList Wait(TProgressControl *progress = nullptr);

    // Once finished: the files written, in page order, and the first error
    // (empty when none).
    QStringList Written() const;
    QString FirstError() const;

signals:
    void Progressed(int pagesDone);
    void Finished();

private:
    TExportedPage writePage(int index) const;
    // Writes the PDF document, reporting each page to the promise.
    void writeDocument(QPromise<TExportedPage> &promise) const;
    // Throws lumora::Error naming the file.
    void writePicture(const QImage &screen, const QString &name) const;
    // Whether page index is not to be written: the export was cancelled, or a
    // page before it failed.
    bool skips(int index) const;
    void failedAt(int index) const;

    const std::vector<TPageScreen> m_pages;
    const QString m_fileName;
    const TExportOptions m_options;
    const QByteArray m_format;
    const bool m_document;
    std::atomic<bool> m_cancelled = false;
    mutable std::atomic<int> m_firstFailure; // the first page that failed; PageCount() while none
    QFuture<TExportedPage> m_future;
    QFutureWatcher<TExportedPage> m_watcher;
};

// Records every page of the view's book and writes it, waiting for the end.
QStringList SaveAllPages(TPageView &view, const QString &fileName, TProgressControl *progress = nullptr);
// The same for pages first..last (from 1) with the options given.
QStringList SavePages(TPageView &view, int first, int last, const QString &fileName, const TExportOptions &options,
                      TProgressControl *progress = nullptr);

} // namespace lumora
