#pragma once
// The other suras of a printed page. A printed Mushaf page may hold the end of
// one sura and the start of the next, or several short suras; the page file of
// each sura holds only its own lines of that page, in their printed places.
// These are the parts of the neighbouring suras on the printed page of a page
// of the open sura, each read from its own page file in the same way archive,
// so that the page can be drawn whole.
//
// Ownership: a TNeighbourPage owns its book and the layout record the book
// draws with; TNeighbourPages owns what it has read, by printed page, until
// Clear. The references it hands out stay valid until then.
//
// Errors: ReadNeighbourPages throws what the archive and the page-file reader
// throw for a neighbour's page file that is there but cannot be read
// (lumora::Error, naming the archive and the item); TNeighbourPages reports
// it instead, as the open sura's page is whole without it. A page file the
// archive does not hold is no error: the search ends there.

#include "document/Book.h"
#include "document/LayoutParams.h"
#include "document/WordParams.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumora {

class TArchive;

// A neighbouring sura's part of a printed page.
struct TNeighbourPage {
    int Sura = 0;
    int PageIndex = 0;                     // of the part, in Book
    TSuraInfo SuraInfo{};                  // of the sura's page file
    std::unique_ptr<TLayoutParams> Layout; // what Book and its pages draw with
    std::unique_ptr<TBook> Book;

    TPage &Page() const { return *Book->PageAt(PageIndex); }

    // Takes the open sura's layout (theme, display options, measured sizes)
    // with this sura's own values of its page file (ApplySuraInfo), the
    // palette made from it and the font sizes of its pages.
    void FollowLayout(const TLayoutParams &openLayout);
};

// The printed page a page stands on: the MushafPage of its first word record;
// none when it has no record with a page number.
std::optional<int> PrintedPageOf(const TPage &page);

// The neighbours of page pageIndex of the open sura `sura` (its book, read
// with `layout`), in sura order: going back from the sura's first page, each
// earlier sura whose last page is on the same printed page, further back only
// while the one found begins on that page; going forward from the sura's last
// page, each later sura whose first page is on it, further only while the one
// found ends on it. A sura whose page file the archive does not hold ends the
// search on its side. None for a page in the middle of its sura, or without a
// printed page number.
std::vector<TNeighbourPage> ReadNeighbourPages(const TArchive &archive, const TLayoutParams &layout, int sura,
                                               const TBook &book, int pageIndex);

// The neighbours of the pages of one open sura, read once per printed page.
class TNeighbourPages {
public:
    // ReadNeighbourPages for that page, read at its printed page's first
    // request. When that fails, the error's message goes to report (which may
    // be empty) and the printed page keeps no neighbours, so that it is not
    // read, nor reported, again.
    std::vector<TNeighbourPage> &Of(const TArchive &archive, const TLayoutParams &layout, int sura, const TBook &book,
                                    int pageIndex, const std::function<void(const QString &message)> &report);
    // Drops all; done when another sura is opened.
    void Clear() { m_byPrintedPage.clear(); }

private:
    // By printed page; 0 holds the none of the pages without a printed page.
    std::map<int, std::vector<TNeighbourPage>> m_byPrintedPage;
};

} // namespace lumora
