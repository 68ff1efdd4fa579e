#pragma once
// Justifying one line of a page as the printed Mushaf does: most words keep
// their shape, a few are elongated in their natural places, and the gaps stay
// near the normal gap.
//
// The line's slack (the width of the text block less the line's natural
// width, its entries at the normal gap) goes to the gaps as long as they stay
// within the loose gap. What is more goes into elongations, as many tatweels
// as bring the gaps back to the loose gap (to the nearest tatweel), on as few
// words as take them in runs of a moderate length: at most MostElongations
// words, PreferredRun tatweels each and no longer than the word is wide; the
// words with the better kashida sites first, among equals the wider word, then
// the first in reading order. A looser line, whose gaps that leaves wider than
// the wide gap, takes as many tatweels as bring them back to the wide gap: on
// more words first, then in runs up to LongestRun, and only when its gaps
// would still open wider than the widest gap, as far as each word takes
// (MaxTatweels). The gaps take what is left.
//
// A line whose slack the elongations cannot take without opening its gaps
// wider than the widest gap is a line the print leaves short: it is set at
// its natural width (no elongation, normal gaps), and the caller centres it.
// A line that is too wide shrinks its gaps, down to the narrowest gap.
//
// Pure function; nothing throws.

#include <cstddef>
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
    double LooseGap = 0; // the gaps take the slack up to this; elongations the rest
    double WideGap = 0;  // wider gaps let the elongations run longer
    double MaxGap = 0;   // wider gaps leave a line short
};

// Elongations of a justified line and the tatweels of each, and the longest
// run of a looser line.
constexpr std::size_t MostElongations = 3;
constexpr int PreferredRun = 4;
constexpr int LongestRun = 6;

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
