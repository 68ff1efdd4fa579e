#include "document/SuraOpening.h"

#include "foundation/Error.h"
#include "document/Archive.h"
#include "document/BookSetUp.h"
#include "document/PageFileReader.h"

#include <QFileInfo>

namespace lumora {

void OpenSura(const TSuraOpenContext &context, int sura, int way, int restorePageIndex, TOpenedSura &opened)
{
    context.PageParser.ClearDictionary();
    opened.Page = nullptr;
    if (opened.Book)
        opened.Book->Clear(true);

    opened.Book.reset();
    opened.Book = std::make_unique<TBook>(context.Layout);
    SetUp(*opened.Book, context.Layout);
    if (context.PrepareDecoration)
        context.PrepareDecoration(*opened.Book);

    const QString item = SuraItemName(sura);
    const QByteArray bytes = context.Archive.ExtractItem(item);
    const QString archiveName = QFileInfo(context.Archive.fileName()).fileName();
    TQDataFile reader(context.PageParser, *opened.Book, context.Layout, context.ReaderOption, context.Progress,
                      archiveName.isEmpty() ? item : archiveName + QStringLiteral(": ") + item);
    reader.ReadSura(bytes, way);
    opened.SuraInfo = reader.SuraInfo();
    opened.WordCount = uint32_t(opened.Book->WordCount(0));

    const int count = opened.Book->Count();
    opened.PageIndex = restorePageIndex >= count ? count - 1 : restorePageIndex;
    if (count == 0)
        throw Error(QStringLiteral("%1: the page file holds no pages").arg(item));
    opened.Page = opened.Book->PageAt(opened.PageIndex);
}

} // namespace lumora
