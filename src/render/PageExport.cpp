/*
 * Turns recorded page screens into files. The Record functions copy pages on the view's thread.
 * TPageExport then runs either QtConcurrent::mapped of writePage over the page indexes (pictures)
 * or one QtConcurrent::run of writeDocument (PDF). A QFutureWatcher forwards progress and the end
 * to the object's signals. Workers share m_cancelled and m_firstFailure: a failure lowers
 * m_firstFailure atomically, and skips() then turns later pages into unwritten results. Each page
 * index gets one TExportedPage, so Wait can step through results in order, and Written and
 * FirstError scan them once the future is finished. Worker errors are caught and stored as result
 * text; Wait rethrows the first.
 */
#include "render/PageExport.h"

#include "document/ScreenComposer.h"
#include "document/ThreadFonts.h"
#include "foundation/Error.h"
#include "foundation/Progress.h"
#include "foundation/Utils.h"
#include "render/PdfDocument.h"
#include "render/PngWriter.h"

#include <QImageWriter>
#include <QScopeGuard>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <numeric>

namespace lumora {

QByteArray PictureFormatFor(const QString &extension)
{
    const QString lower = extension.toLower();
    // The extension is lowered first, so ".PNG" and ".Png" both give "PNG".
    if (lower == QLatin1String(".png"))
        return QByteArrayLiteral("PNG");
    if (lower == QLatin1String(".jpg"))
        return QByteArrayLiteral("JPG");
    if (lower == QLatin1String(".bmp"))
        return QByteArrayLiteral("BMP");
    // An empty format makes writePage return unwritten pages with no error.
    return QByteArray();
}

bool IsPdfExtension(const QString &extension)
{
    return extension.compare(QLatin1String(".pdf"), Qt::CaseInsensitive) == 0;
}

QString ExportedPageName(const QString &fileName, int pageNumber)
{
    const FileNameParts parts = SplitFileName(fileName);
    // The page number goes between the base name and the extension as SplitFileName returns them,
    // so the extension keeps its typed case.
    return QStringLiteral("%1_%2%3").arg(parts.baseName).arg(pageNumber).arg(parts.extension);
}

std::vector<TPageScreen> RecordAllPages(TPageView &view)
{
    std::vector<TPageScreen> pages;
    const int count = view.Sura.Book ? view.Sura.Book->Count() : 0;
    pages.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        pages.push_back(view.RecordPageScreen(i));
    return pages;
}

std::vector<TPageScreen> RecordPages(TPageView &view, int first, int last)
{
    const int count = view.Sura.Book ? view.Sura.Book->Count() : 0;
    // first and last count from 1 and are converted to indexes below. On a 10-page book, 2..4
    // records indexes 1..3; 0..3, 5..4 and 3..11 all throw.
    if (first < 1 || last < first || last > count)
        throw Error(QStringLiteral("pages %1-%2 are not pages of the sura, which has %3").arg(first).arg(last).arg(count));
    std::vector<TPageScreen> pages;
    pages.reserve(std::size_t(last - first + 1));
    for (int i = first - 1; i < last; ++i)
        pages.push_back(view.RecordPageScreen(i));
    return pages;
}

QImage ComposePageScreen(const TPageScreen &page)
{
    QImage screen = MakeScreenImage(page.DevicePixels, page.DevicePixelRatio);
    // A local TThreadFonts gives each calling worker thread its own fonts for composing.
    TThreadFonts fonts;
    ComposeScreen(screen, page.PageColor, page.Origin, page.Display, page.Header.isNull() ? nullptr : &page.Header,
                  page.HeaderOffsetsY, page.Page, &fonts);
    return screen;
}

// m_firstFailure is initialised from PageCount(), which works because m_pages is declared, and so
// built, before it. Its value then means "no failure", since no index reaches it.
TPageExport::TPageExport(std::vector<TPageScreen> pages, const QString &fileName, const TExportOptions &options,
                         QObject *parent)
    : QObject(parent), m_pages(std::move(pages)), m_fileName(fileName), m_options(options),
      m_format(PictureFormatFor(SplitFileName(fileName).extension)),
      m_document(IsPdfExtension(SplitFileName(fileName).extension)), m_firstFailure(PageCount())
{
    // The signals are connected before setFuture, so no progress or finish report is missed.
    connect(&m_watcher, &QFutureWatcher<TExportedPage>::progressValueChanged, this, &TPageExport::Progressed);
    connect(&m_watcher, &QFutureWatcher<TExportedPage>::finished, this, &TPageExport::Finished);
    if (m_document) {
        // The lambda keeps this, so the destructor must wait for the run before the members go
        // away.
        m_future = QtConcurrent::run(QThreadPool::globalInstance(),
                                     [this](QPromise<TExportedPage> &promise) { writeDocument(promise); });
        m_watcher.setFuture(m_future);
        return;
    }
    std::vector<int> indexes(m_pages.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    // Every page returns a result, skipped or not, so that the results stay
    // in page order and complete.
    m_future = QtConcurrent::mapped(QThreadPool::globalInstance(), std::move(indexes),
                                    [this](int index) { return writePage(index); });
    m_watcher.setFuture(m_future);
}

TPageExport::~TPageExport()
{
    // Cancelling first makes pages not yet begun skip. Disconnecting keeps the watcher from
    // signalling an object being destroyed. The wait keeps workers from reading members after they
    // are gone.
    m_cancelled = true;
    m_watcher.disconnect(this);
    m_future.waitForFinished();
}

void TPageExport::Cancel()
{
    m_cancelled = true;
}

bool TPageExport::skips(int index) const
{
    // Only pages after the first failure skip. If page 3 failed, page 4 is skipped, while page 2,
    // if not yet done, is still written.
    return m_cancelled || m_firstFailure < index;
}

void TPageExport::failedAt(int index) const
{
    int first = m_firstFailure;
    // compare_exchange_weak reloads first on failure, so the loop ends once index is not below the
    // stored value. Failures at 5 and 3, in either order, leave 3.
    while (index < first && !m_firstFailure.compare_exchange_weak(first, index)) {
    }
}

void TPageExport::writePicture(const QImage &screen, const QString &name) const
{
    // PNG goes through WritePngFile's fast encoding. "JPG" and "BMP" go through QImageWriter,
    // whose error string ends up in the thrown message.
    if (m_format == "PNG") {
        WritePngFile(screen, name, {.Fast = true});
        return;
    }
    QImageWriter writer(name, m_format);
    if (!writer.write(screen))
        throw Error(QStringLiteral("%1: cannot write the picture (%2)").arg(name, writer.errorString()));
}

// One result per page, in order, so that waiting and progress go as for
// pictures: the last page's result says whether the document was written; a
// failure is the result of the page it happened at, the pages after it skipped.
void TPageExport::writeDocument(QPromise<TExportedPage> &promise) const
{
    promise.setProgressRange(0, PageCount());
    int index = 0;
    try {
        TThreadFonts fonts;
        TPdfDocument document(m_fileName, m_options.DocumentTitle);
        for (; index < PageCount(); ++index) {
            // A cancel or an earlier failure breaks out here. The loop at the end then gives the
            // remaining pages their unwritten results.
            if (skips(index))
                break;
            document.AddPage(m_pages[std::size_t(index)], &fonts);
            // The document is committed only after its last page is added, and only that page's
            // result is marked Written.
            if (index + 1 == PageCount())
                document.Commit();
            promise.addResult(TExportedPage{m_fileName, index + 1 == PageCount(), QString()}, index);
            promise.setProgressValue(index + 1);
        }
    } catch (const Error &error) {
        // index is the page being added when the error came; it is 0 when the document itself
        // could not be made. That page carries the message, and ++index starts the tail loop after
        // it.
        failedAt(index);
        promise.addResult(TExportedPage{m_fileName, false, error.message()}, index);
        promise.setProgressValue(++index);
    }
    for (; index < PageCount(); ++index) {
        promise.addResult(TExportedPage{m_fileName, false, QString()}, index);
        promise.setProgressValue(index + 1);
    }
}

TExportedPage TPageExport::writePage(int index) const
{
    TExportedPage page;
    // The name is set even for skipped pages, so every result names its file.
    page.Name = ExportedPageName(m_fileName, m_options.FirstPageNumber + index);
    if (skips(index))
        return page;
    const QImage screen = ComposePageScreen(m_pages[std::size_t(index)]);
    if (m_format.isEmpty())
        return page;
    try {
        writePicture(screen, page.Name);
        page.Written = true;
    } catch (const Error &error) {
        page.Error = error.message();
        failedAt(index);
    }
    return page;
}

QStringList TPageExport::Wait(TProgressControl *progress)
{
    if (progress)
        progress->Start(PageCount());
    // The guard finishes the progress even when Wait throws.
    const auto finish = qScopeGuard([progress] {
        if (progress)
            progress->Finish();
    });
    for (int i = 0; i < PageCount(); ++i) {
        // resultAt blocks until page i's result is there, so progress steps in page order even
        // when pages finish out of order.
        m_future.resultAt(i);
        if (progress)
            progress->StepTo(i);
    }
    // After this, isFinished holds, so FirstError and Written below scan the complete results.
    m_future.waitForFinished();
    if (const QString error = FirstError(); !error.isEmpty())
        throw Error(error);
    return Written();
}

QStringList TPageExport::Written() const
{
    QStringList written;
    // Until the future is finished, this returns an empty list rather than part of the results.
    if (!m_future.isFinished())
        return written;
    for (const TExportedPage &page : m_future.results())
        if (page.Written)
            written.append(page.Name);
    return written;
}

QString TPageExport::FirstError() const
{
    if (!m_future.isFinished())
        return QString();
    // Results are in page order, so this is the error of the lowest page that failed, not the
    // earliest in time.
    for (const TExportedPage &page : m_future.results())
        if (!page.Error.isEmpty())
            return page.Error;
    return QString();
}

QStringList SaveAllPages(TPageView &view, const QString &fileName, TProgressControl *progress)
{
    TPageExport pageExport(RecordAllPages(view), fileName);
    return pageExport.Wait(progress);
}

QStringList SavePages(TPageView &view, int first, int last, const QString &fileName, const TExportOptions &options,
                      TProgressControl *progress)
{
    TExportOptions numbered = options;
    // Names carry the sura's page numbers: with first 5, index 0 is written as "<name>_5".
    numbered.FirstPageNumber = first;
    TPageExport pageExport(RecordPages(view, first, last), fileName, numbered);
    return pageExport.Wait(progress);
}

} // namespace lumora
