#pragma once
// Where each printed Mushaf page (1..604) is among the suras of a way: the
// suras standing on it, each with its first page on it. A printed page may
// hold the end of one sura and the start of the next, or several short suras.
// The page files of the suras know the printed page of each of their pages
// (the MushafPage of the word records); the table is read from them once.
//
// A value type; building it from an archive reads every sura's page file, so
// its owner keeps it per way (it is small: one entry per sura on each page).
//
// Errors: ReadPrintedPages throws what the archive and the page-file reader
// throw for a page file that is there but cannot be read (lumora::Error,
// naming the archive and the item); a sura the archive does not hold is
// left out.

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace lumora {

class TArchive;

constexpr int PrintedPageCount = 604;

// A page of a sura: the sura 1..114 and its page, from 1.
struct TSuraPage {
    int Sura = 0;
    int Page = 0;
    bool operator==(const TSuraPage &) const = default;
};

class TPrintedPages {
public:
    TPrintedPages() = default;
    // From the printed page of each page of the suras, by sura number, pages
    // in order; a page without a printed page (0) or outside 1..604 is left out.
    explicit TPrintedPages(const std::map<int, std::vector<int>> &printedPagesBySura);

    // Where printed page n is shown: in sura `openSura` when that sura stands
    // on it; otherwise in the first sura that starts on it, or, when none
    // starts there, the first sura on it; at that sura's first page on it.
    // None for a page outside 1..604 or one no sura stands on.
    std::optional<TSuraPage> Find(int printedPage, int openSura = 0) const;

private:
    // The suras on each printed page in sura order (index 0 unused).
    std::array<std::vector<TSuraPage>, PrintedPageCount + 1> m_suras;
};

// The printed pages of every sura the way archive holds.
TPrintedPages ReadPrintedPages(const TArchive &archive, int way);

} // namespace lumora
