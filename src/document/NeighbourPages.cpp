#include "document/NeighbourPages.h"

#include "foundation/Error.h"
#include "document/Archive.h"
#include "document/PageFileReader.h"
#include "document/PageParserBase.h"

namespace lumora {

namespace {

constexpr int FirstSura = 1;
constexpr int LastSura = 114;

// Sura `sura` read from its page file into a book of its own, or none when
// the archive does not hold the file.
std::optional<TNeighbourPage> readSura(const TArchive &archive, const TLayoutParams &layout, int sura, int way)
{
    if (sura < FirstSura || sura > LastSura || !archive.HasItem(SuraItemName(sura)))
        return std::nullopt;
    TNeighbourPage neighbour;
    neighbour.Sura = sura;
    neighbour.Layout = std::make_unique<TLayoutParams>(layout);
    neighbour.Book = std::make_unique<TBook>(*neighbour.Layout);
    TPageParserBase parser;
    neighbour.SuraInfo = ReadSuraFromArchive(archive, sura, way, parser, *neighbour.Book, *neighbour.Layout);
    return neighbour;
}

// The neighbour's page pageIndex when it stands on the printed page.
std::optional<TNeighbourPage> onPrintedPage(std::optional<TNeighbourPage> neighbour, int pageIndex, int printedPage)
{
    if (!neighbour || pageIndex < 0 || pageIndex >= neighbour->Book->Count())
        return std::nullopt;
    neighbour->PageIndex = pageIndex;
    if (PrintedPageOf(neighbour->Page()) != printedPage)
        return std::nullopt;
    return neighbour;
}

} // namespace

void TNeighbourPage::FollowLayout(const TLayoutParams &openLayout)
{
    *Layout = openLayout;
    ApplySuraInfo(*Layout, SuraInfo);
    Book->ApplyLayoutColors(*Layout);
    for (int i = 0; i < Book->Count(); ++i)
        Book->PageAt(i)->Bind(*Layout);
}

std::optional<int> PrintedPageOf(const TPage &page)
{
    for (const TLine &line : page.Lines)
        for (const TWordEntry &word : line.Words)
            if (word.Params && word.Params->MushafPage > 0)
                return word.Params->MushafPage;
    return std::nullopt;
}

std::vector<TNeighbourPage> ReadNeighbourPages(const TArchive &archive, const TLayoutParams &layout, int sura,
                                               const TBook &book, int pageIndex)
{
    std::vector<TNeighbourPage> neighbours;
    if (pageIndex < 0 || pageIndex >= book.Count())
        return neighbours;
    const std::optional<int> printedPage = PrintedPageOf(*book.PageAt(pageIndex));
    if (!printedPage)
        return neighbours;
    const int way = book.Way;

    // Back: each earlier sura ending on the page, while the last one found begins on it too.
    bool beginsOnPage = pageIndex == 0;
    for (int s = sura - 1; beginsOnPage; --s) {
        std::optional<TNeighbourPage> neighbour = readSura(archive, layout, s, way);
        const int lastPage = neighbour ? neighbour->Book->Count() - 1 : -1;
        neighbour = onPrintedPage(std::move(neighbour), lastPage, *printedPage);
        if (!neighbour)
            break;
        beginsOnPage = neighbour->PageIndex == 0;
        neighbours.insert(neighbours.begin(), std::move(*neighbour));
    }
    // Forward: each later sura beginning on the page, while the last one found ends on it too.
    bool endsOnPage = pageIndex == book.Count() - 1;
    for (int s = sura + 1; endsOnPage; ++s) {
        std::optional<TNeighbourPage> neighbour = onPrintedPage(readSura(archive, layout, s, way), 0, *printedPage);
        if (!neighbour)
            break;
        endsOnPage = neighbour->Book->Count() == 1;
        neighbours.push_back(std::move(*neighbour));
    }
    return neighbours;
}

std::vector<TNeighbourPage> &TNeighbourPages::Of(const TArchive &archive, const TLayoutParams &layout, int sura,
                                                 const TBook &book, int pageIndex,
                                                 const std::function<void(const QString &message)> &report)
{
    const bool onBook = pageIndex >= 0 && pageIndex < book.Count();
    const int printedPage = onBook ? PrintedPageOf(*book.PageAt(pageIndex)).value_or(0) : 0;
    if (const auto known = m_byPrintedPage.find(printedPage); known != m_byPrintedPage.end())
        return known->second;
    std::vector<TNeighbourPage> neighbours;
    if (printedPage != 0) {
        try {
            neighbours = ReadNeighbourPages(archive, layout, sura, book, pageIndex);
        } catch (const Error &error) {
            if (report)
                report(error.message());
        }
    }
    return m_byPrintedPage.emplace(printedPage, std::move(neighbours)).first->second;
}

} // namespace lumora
