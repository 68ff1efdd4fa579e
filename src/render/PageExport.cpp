#include "render/PageExport.h"

#include "render/PageView.h"
#include "foundation/Error.h"
#include "foundation/Progress.h"
#include "foundation/Utils.h"

#include <QImageWriter>

namespace lumora {

namespace {

// Puts the page shown back, and finishes the progress, however the export ends.
class ExportRestore {
public:
    ExportRestore(TPageView &view, TProgressControl *progress)
        : m_view(view), m_progress(progress), m_page(view.Sura.Page), m_pageIndex(view.Sura.PageIndex)
    {
    }
    ~ExportRestore()
    {
        if (m_progress)
            m_progress->Finish();
        m_view.Sura.Page = m_page;
        m_view.Sura.PageIndex = m_pageIndex;
    }
    ExportRestore(const ExportRestore &) = delete;
    ExportRestore &operator=(const ExportRestore &) = delete;

private:
    TPageView &m_view;
    TProgressControl *m_progress;
    TPage *m_page;
    int m_pageIndex;
};

} // namespace

QByteArray PictureFormatFor(const QString &extension)
{
    const QString lower = extension.toLower();
    if (lower == QLatin1String(".png"))
        return QByteArrayLiteral("PNG");
    if (lower == QLatin1String(".jpg"))
        return QByteArrayLiteral("JPG");
    if (lower == QLatin1String(".bmp"))
        return QByteArrayLiteral("BMP");
    return QByteArray();
}

QString ExportedPageName(const QString &fileName, int pageNumber)
{
    const FileNameParts parts = SplitFileName(fileName);
    return QStringLiteral("%1_%2%3").arg(parts.baseName).arg(pageNumber).arg(parts.extension);
}

QStringList SaveAllPages(TPageView &view, const QString &fileName, TProgressControl *progress)
{
    QStringList written;
    if (!view.Sura.Book)
        return written;
    ExportRestore restore(view, progress);
    const QByteArray format = PictureFormatFor(SplitFileName(fileName).extension);
    const int count = view.Sura.Book->Count();
    if (progress)
        progress->Start(count);
    for (int i = 0; i < count; ++i) {
        view.SelectPage(i);
        view.ShowPage(false);
        const QString name = ExportedPageName(fileName, i + 1);
        if (!format.isEmpty()) {
            QImageWriter writer(name, format);
            if (!writer.write(view.ScreenBitmap))
                throw Error(QStringLiteral("%1: cannot write the picture (%2)").arg(name, writer.errorString()));
            written.append(name);
        }
        if (progress)
            progress->StepTo(i);
    }
    return written;
}

} // namespace lumora
