#pragma once
// Every word record of a composed book with where it stands: the page of the
// sura (from 0) and its line (from 0).

#include "document/Book.h"

#include <vector>

namespace lumora {

struct PlacedWord {
    int page, line;
    const TWordEntry *entry;
    const TWordParams &record() const { return *entry->Params; }
};

inline std::vector<PlacedWord> wordsOf(const TBook &book)
{
    std::vector<PlacedWord> words;
    for (int p = 0; p < book.Count(); ++p)
        for (std::size_t l = 0; l < book.PageAt(p)->Lines.size(); ++l)
            for (const TWordEntry &entry : book.PageAt(p)->Lines[l].Words)
                if (entry.Params)
                    words.push_back({p, int(l), &entry});
    return words;
}

} // namespace lumora
