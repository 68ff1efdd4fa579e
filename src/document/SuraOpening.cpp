#include "document/SuraOpening.h"

#include "foundation/Error.h"
#include "document/BookSetUp.h"
#include "document/PageFileReader.h"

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

    opened.SuraInfo = ReadSuraFromArchive(context.Archive, sura, way, context.PageParser, *opened.Book, context.Layout,
                                          context.ReaderOption, context.Progress);
    opened.WordCount = uint32_t(opened.Book->WordCount(0));

    const int count = opened.Book->Count();
    opened.PageIndex = restorePageIndex >= count ? count - 1 : restorePageIndex;
    if (count == 0)
        throw Error(QStringLiteral("%1: the page file holds no pages").arg(SuraItemName(sura)));
    opened.Page = opened.Book->PageAt(opened.PageIndex);
}

} // namespace lumora
