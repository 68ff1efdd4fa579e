#pragma once
// Printing the pages of a sura: one Mushaf page per sheet, centred on the
// printable area and as large as it allows, replayed from its display list at
// the printer's resolution (text as text, lines as lines) on white paper.
//
// TPrintJob prints recorded pages on the thread pool, page after page, with
// progress and Cancel, so that the window goes on while a long job runs; it
// owns the printer and the operation the viewer holds for it, and drops both
// when it finishes. PrintPages is the same drawing for the caller's thread
// (the print preview draws its pages with it).
//
// Errors: a printer that cannot be started, or a page it refuses, ends the
// job with a message naming the printer; nothing throws out of the job.

#include "app/Viewer.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPrinter>

#include <atomic>
#include <functional>
#include <memory>

namespace lumora {

class TThreadFonts;

// The colour sheets are printed on.
inline const QColor PaperColor = Qt::white;

// Prints the pages, calling pageDone after each with the number printed;
// when cancelled returns true, the print run is aborted and nothing printed. Throws lumora::Error naming the printer
// when it cannot be started or refuses a page.
void PrintPages(QPrinter &printer, const std::vector<TPageScreen> &pages, TThreadFonts *fonts = nullptr,
                const std::function<void(int pagesDone)> &pageDone = {},
                const std::function<bool()> &cancelled = {});

class TPrintJob : public QObject {
    Q_OBJECT
public:
    // Starts printing the job's pages on the printer.
    TPrintJob(std::unique_ptr<QPrinter> printer, TPageJob job, QObject *parent = nullptr);
    // Waits for the page being printed; the pages after it are not printed.
    ~TPrintJob() override;

    int PageCount() const { return int(m_job.Pages.size()); }
    // The pages not yet printed are dropped; Finished follows.
    void Cancel() { m_cancelled = true; }

signals:
    void Progressed(int pagesDone);
    // error: empty when every page was printed or the job was cancelled.
    void Finished(const QString &error);

private:
    QString run();

    std::unique_ptr<QPrinter> m_printer;
    TPageJob m_job;
    std::atomic<bool> m_cancelled = false;
    QFuture<QString> m_future;
    QFutureWatcher<QString> m_watcher;
};

} // namespace lumora
