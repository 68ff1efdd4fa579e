#include "app/PagePrint.h"

#include "document/ThreadFonts.h"
#include "foundation/Error.h"
#include "render/PagePaper.h"

#include <QMetaObject>
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace lumora {

namespace {

QString printerName(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName();
    return printer.printerName().isEmpty() ? QStringLiteral("the printer") : printer.printerName();
}

} // namespace

void PrintPages(QPrinter &printer, const std::vector<TPageScreen> &pages, TThreadFonts *fonts,
                const std::function<void(int pagesDone)> &pageDone, const std::function<bool()> &cancelled)
{
    if (pages.empty())
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QStringLiteral("%1: cannot start printing").arg(printerName(printer)));
    // The painter's origin is the top-left corner of the printable area.
    const QRectF sheet(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (cancelled && cancelled()) {
            // Nothing of a cancelled job reaches the printer.
            printer.abort();
            return;
        }
        if (i > 0 && !printer.newPage())
            throw Error(QStringLiteral("%1: cannot start sheet %2").arg(printerName(printer)).arg(i + 1));
        DrawPageOnPaper(painter, pages[i], PageRectOnPaper(PageExtent(pages[i]).size(), sheet), PaperColor, fonts);
        if (pageDone)
            pageDone(int(i + 1));
    }
    if (!painter.end())
        throw Error(QStringLiteral("%1: cannot finish printing").arg(printerName(printer)));
}

TPrintJob::TPrintJob(std::unique_ptr<QPrinter> printer, TPageJob job, QObject *parent)
    : QObject(parent), m_printer(std::move(printer)), m_job(std::move(job))
{
    connect(&m_watcher, &QFutureWatcher<QString>::finished, this, [this] { emit Finished(m_future.result()); });
    m_future = QtConcurrent::run(QThreadPool::globalInstance(), [this] { return run(); });
    m_watcher.setFuture(m_future);
}

TPrintJob::~TPrintJob()
{
    m_cancelled = true;
    m_watcher.disconnect(this);
    m_future.waitForFinished();
}

QString TPrintJob::run()
{
    try {
        TThreadFonts fonts;
        PrintPages(
            *m_printer, m_job.Pages, &fonts,
            [this](int done) {
                QMetaObject::invokeMethod(this, [this, done] { emit Progressed(done); }, Qt::QueuedConnection);
            },
            [this] { return m_cancelled.load(); });
        return QString();
    } catch (const Error &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    }
}

} // namespace lumora
