// The main window's print commands: Print asks the platform's print dialog for
// the printer and the pages (the page shown by default), then prints them on
// the thread pool with progress and Cancel; Print Preview shows the sura's
// pages as they will print. Both hold the viewer's operation state while their
// pages are in use, so that no command changes the open book meanwhile.

#include "app/SlideShow.h"

#include "app/ViewerMenu.h"
#include "foundation/Error.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>

#include <algorithm>
#include <utility>

namespace lumora {

namespace {

// The pages of the sura the printer was set to print (from 1).
std::pair<int, int> chosenPages(const QPrinter &printer, int shown, int count)
{
    switch (printer.printRange()) {
    case QPrinter::PageRange:
        return {printer.fromPage(), printer.toPage()};
    case QPrinter::CurrentPage:
        return {shown, shown};
    default:
        return {1, count};
    }
}

} // namespace

void TSlideFrm::print()
{
    if (!m_viewer->HasPages() || refusedWhileBusy())
        return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const int shown = m_viewer->PageIndex() + 1;
    printer->setPrintRange(QPrinter::PageRange);
    printer->setFromTo(shown, shown);
    QPrintDialog dialog(printer.get(), this);
    dialog.setMinMax(1, m_viewer->PageCount());
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile
                      | QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCurrentPage);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto [first, last] = chosenPages(*printer, shown, m_viewer->PageCount());
    std::optional<TPageJob> job = m_viewer->BeginPrintJob(first, last);
    if (!job)
        return;
    m_printJob = std::make_unique<TPrintJob>(std::move(printer), std::move(*job));
    m_printProgress = makeJobProgress(QStringLiteral("PrintProgress"), m_menu->Print1);
    m_printProgress->setMaximum(m_printJob->PageCount());
    m_printProgress->setValue(0);
    connect(m_printProgress, &QProgressDialog::canceled, m_printJob.get(), &TPrintJob::Cancel);
    connect(m_printJob.get(), &TPrintJob::Progressed, m_printProgress, &QProgressDialog::setValue);
    connect(m_printJob.get(), &TPrintJob::Finished, this, &TSlideFrm::endPrint);
}

void TSlideFrm::endPrint(const QString &error)
{
    if (m_printProgress) {
        m_printProgress->deleteLater();
        m_printProgress = nullptr;
    }
    // The job ends after its signal has returned; the viewer's operation with it.
    if (m_printJob)
        m_printJob.release()->deleteLater();
    if (!error.isEmpty())
        showCommandFailure(m_menu->Print1, error);
}

void TSlideFrm::printPreview()
{
    if (!m_viewer->HasPages() || refusedWhileBusy())
        return;
    std::optional<TPageJob> job = m_viewer->BeginPrintJob(1, m_viewer->PageCount());
    if (!job)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(m_menu->PrintPreview1->text());
    // The preview asks for the pages whenever the paper changes, and again
    // to print them: drawn here, each time, from the pages recorded once.
    QString problem;
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&job, &problem, this](QPrinter *target) {
        const auto [first, last] = chosenPages(*target, m_viewer->PageIndex() + 1, int(job->Pages.size()));
        const auto begin = job->Pages.begin() + std::clamp(first, 1, int(job->Pages.size())) - 1;
        const auto end = job->Pages.begin() + std::clamp(last, first, int(job->Pages.size()));
        try {
            PrintPages(*target, std::vector<TPageScreen>(begin, end));
        } catch (const Error &error) {
            problem = error.message();
        }
    });
    if (auto *pages = preview.findChild<QPrintPreviewWidget *>()) {
        // Opens on the page shown.
        const int shown = m_viewer->PageIndex() + 1;
        connect(pages, &QPrintPreviewWidget::previewChanged, pages, [pages, shown] { pages->setCurrentPage(shown); },
                Qt::SingleShotConnection);
    }
    preview.exec();
    if (!problem.isEmpty())
        showCommandFailure(m_menu->PrintPreview1, problem);
}

} // namespace lumora
