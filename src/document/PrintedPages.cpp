/*
 * Builds and queries a table of the suras standing on each printed page of one way.
 * ReadPrintedPages parses each sura item the archive holds, collects the printed page of every
 * sura page in order, and passes the map to the constructor. The constructor files each sura under
 * every printed page it reaches, together with its first page there. Find then picks one sura per
 * printed page.
 */
#include "document/PrintedPages.h"

#include "document/Archive.h"
#include "document/Book.h"
#include "document/NeighbourPages.h"
#include "document/PageFileReader.h"
#include "document/PageParserBase.h"

#include <algorithm>

namespace lumora {

namespace {

constexpr int FirstSura = 1;
constexpr int LastSura = 114;

} // namespace

TPrintedPages::TPrintedPages(const std::map<int, std::vector<int>> &printedPagesBySura)
{
    for (const auto &[sura, printedPages] : printedPagesBySura) {
        for (int i = 0; i < int(printedPages.size()); ++i) {
            const int printed = printedPages[i];
            if (printed < 1 || printed > PrintedPageCount)
                continue;
            // Suras arrive from the map in ascending order, so each printed page's list stays in
            // sura order.
            std::vector<TSuraPage> &suras = m_suras[printed];
            // Only the sura's first page on the printed page counts.
            if (suras.empty() || suras.back().Sura != sura)
                suras.push_back({sura, i + 1});
        }
    }
}

std::optional<TSuraPage> TPrintedPages::Find(int printedPage, int openSura) const
{
    if (printedPage < 1 || printedPage > PrintedPageCount || m_suras[printedPage].empty())
        return std::nullopt;
    const std::vector<TSuraPage> &suras = m_suras[printedPage];
    const auto open = std::find_if(suras.begin(), suras.end(), [&](const TSuraPage &at) { return at.Sura == openSura; });
    if (open != suras.end())
        return *open;
    // Page 1 marks a sura starting on this printed page; for example, with {(2,49),(3,1)} and no
    // open sura, the result is (3,1).
    const auto starting = std::find_if(suras.begin(), suras.end(), [](const TSuraPage &at) { return at.Page == 1; });
    return starting != suras.end() ? *starting : suras.front();
}

TPrintedPages ReadPrintedPages(const TArchive &archive, int way)
{
    std::map<int, std::vector<int>> printedPagesBySura;
    for (int sura = FirstSura; sura <= LastSura; ++sura) {
        if (!archive.HasItem(SuraItemName(sura)))
            continue;
        // Only the word records are looked at: the layout the reader fills
        // in is not drawn with.
        TLayoutParams layout{};
        TBook book(layout);
        TPageParserBase parser;
        ReadSuraFromArchive(archive, sura, way, parser, book, layout);
        std::vector<int> &printedPages = printedPagesBySura[sura];
        for (int i = 0; i < book.Count(); ++i)
            printedPages.push_back(PrintedPageOf(*book.PageAt(i)).value_or(0));
    }
    return TPrintedPages(printedPagesBySura);
}

} // namespace lumora
