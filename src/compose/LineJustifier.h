#pragma once
// Justifying one line of a page as the printed Mushaf does: the line's slack
// (the width of the text block less the line's natural width, its entries at
// the normal gap) goes first into elongations of its words, one tatweel at a
// time to the word that has the fewest so far (among equals the one with the
// better kashida site, then the first in reading order), and what is left
// (less than half a tatweel) into the gaps between words, so that the gaps
// stay near the normal gap. A line that is too wide shrinks its gaps, down to
// the narrowest gap.
//
// A line whose slack the elongations cannot take without opening its gaps
// wider than the widest gap is a line the print leaves short: it is set at
// its natural width (no elongation, normal gaps), and the caller centres it.
//
// Pure function; nothing throws.

#include <vector>

namespace lumora {

struct TJustifyEntry {
    double Width = 0;     // natural width of the entry's box
    int MaxTatweels = 0;  // 0: the entry cannot be elongated
    int Rank = 3;         // of its kashida site (1 best)
    double FirstGain = 0; // width the first tatweel adds (the join may change shape)
    double NextGain = 0;  // width each further tatweel adds
};

struct TJustifySpacing {
    double NormalGap = 0;
    double MinGap = 0;
    double MaxGap = 0;
};

enum class TLineSetting {
    Justified, // fills the width: elongations and gaps
    Natural,   // left at its natural width, to be centred
    Overflow,  // wider than the width even with the narrowest gaps
};

struct TJustifiedLine {
    TLineSetting Setting = TLineSetting::Natural;
    std::vector<int> Tatweels; // per entry
    double Gap = 0;            // between entries, from the widths the gains promise
};

TJustifiedLine JustifyLine(const std::vector<TJustifyEntry> &entries, double width, const TJustifySpacing &spacing);

} // namespace lumora
