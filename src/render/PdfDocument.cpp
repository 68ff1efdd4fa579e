/*
 * Writes a sura's pages as one PDF through a QSaveFile, so the target file is replaced only when
 * Commit succeeds. The constructor opens the file and sets up the writer. Each AddPage first sets
 * the PDF page size from the page's extent, then begins the painter on the first page or calls
 * newPage after it. Commit ends the painter and then commits the file; a destructor run without
 * Commit only ends the painter.
 */
#include "render/PdfDocument.h"

#include "catalogue/ReadingNames.h"
#include "catalogue/ReadingSelection.h"
#include "catalogue/SuraCatalogue.h"
#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "render/PagePaper.h"

#include <QPageLayout>
#include <QPageSize>

namespace lumora {

namespace {

// The screen resolution a PDF page is sized for.
constexpr qreal ScreenDpi = 96;

QPageLayout pageLayoutFor(QSizeF extent)
{
    // Screen pixels at 96 dpi become points: a page 960 pixels wide gives 720 points.
    const QSizeF points = extent * (72.0 / ScreenDpi);
    // ExactMatch keeps the custom size instead of snapping it to a nearby standard paper size.
    return QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                       QMarginsF());
}

} // namespace

QString SuraDocumentTitle(int sura, int way)
{
    const int recitation = RecitationOfWay(way);
    // Recitations 1 and 2 give reading 1, 3 and 4 give reading 2.
    const int reading = (recitation + 1) / 2;
    return QStringLiteral("سورة %1 - رواية %2 عن %3")
        .arg(AnsiToWide(SuraName(sura)), AnsiToWide(TransmitterRowOf(recitation).shortName),
             AnsiToWide(ReaderShortName(reading)));
}

TPdfDocument::TPdfDocument(const QString &fileName, const QString &title) : m_fileName(fileName), m_file(fileName)
{
    if (!m_file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("%1: cannot write the document (%2)").arg(fileName, m_file.errorString()));
    m_writer = std::make_unique<QPdfWriter>(&m_file);
    m_writer->setTitle(title);
    m_writer->setCreator(QStringLiteral("Lumora Viewer"));
}

TPdfDocument::~TPdfDocument()
{
    // The painter is ended before the writer and the file it draws into are destroyed.
    if (m_painter.isActive())
        m_painter.end();
    // An uncommitted file is dropped with m_file.
}

void TPdfDocument::AddPage(const TPageScreen &page, TThreadFonts *fonts)
{
    // The page size is set before the page is begun: the painter's first
    // page takes the writer's, the others that of newPage.
    const QSizeF extent = PageExtent(page).size();
    m_writer->setPageLayout(pageLayoutFor(extent));
    if (m_pages == 0) {
        if (!m_painter.begin(m_writer.get()))
            throw Error(QStringLiteral("%1: cannot write the document").arg(m_fileName));
    } else if (!m_writer->newPage()) {
        throw Error(QStringLiteral("%1: cannot add page %2 to the document").arg(m_fileName).arg(m_pages + 1));
    }
    // For example, a writer resolution of 1200 dpi gives 12.5 device units per screen pixel.
    const qreal devicePerPixel = m_writer->resolution() / ScreenDpi;
    const QRectF target(QPointF(0, 0), extent * devicePerPixel);
    DrawPageOnPaper(m_painter, page, target, page.PageColor, fonts);
    ++m_pages;
}

void TPdfDocument::Commit()
{
    // An empty document is refused, and the file stays uncommitted.
    if (m_pages == 0)
        throw Error(QStringLiteral("%1: the document has no page").arg(m_fileName));
    // The painter must end, finishing the PDF, before the file is committed.
    m_painter.end();
    if (!m_file.commit())
        throw Error(QStringLiteral("%1: cannot write the document (%2)").arg(m_fileName, m_file.errorString()));
}

} // namespace lumora
