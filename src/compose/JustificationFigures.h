#pragma once
// What the justification of a way's lines came to, for the report of the
// composer: the share of words elongated, the elongations of a line, the
// longest run of tatweels in a word, and the gaps of the justified lines
// against the normal gap.
//
// Plain counting; nothing throws.

#include <QString>

#include <map>
#include <vector>

namespace lumora {

struct TJustificationTally {
    int Words = 0;          // words set on the lines counted
    int ElongatedWords = 0; // of them, those that took tatweels
    int LongestRun = 0;     // most tatweels in one word
    std::map<int, int> LinesByElongations; // elongated words in a line -> lines
    std::map<int, int> GapsByTenths;       // gap of a justified line, in tenths of the normal gap -> gaps

    // One line: the tatweels of each of its words (markers left out), and its
    // gap when it is justified (0 gaps when it is not, or has one entry).
    void AddLine(const std::vector<int> &wordTatweels, int gaps, double gap, double normalGap);
    TJustificationTally &operator+=(const TJustificationTally &other);
};

// The smallest key of the histogram at or below which `share` (0..1) of its
// counts fall; 0 for an empty histogram.
int Percentile(const std::map<int, int> &histogram, double share);

// One line of figures, e.g. "words elongated 14.2% of 73012; elongations per
// line median 1, 95th percentile 3; longest run 4 tatweels; gaps / normal gap
// 5th percentile 0.8, median 1.1, 95th percentile 1.5, widest 2.2".
QString DescribeJustification(const TJustificationTally &tally);

} // namespace lumora
