#include "compose/JustificationFigures.h"

#include <algorithm>
#include <cmath>

namespace lumora {

void TJustificationTally::AddLine(const std::vector<int> &wordTatweels, int gaps, double gap, double normalGap)
{
    int elongated = 0;
    for (const int count : wordTatweels) {
        elongated += count > 0 ? 1 : 0;
        LongestRun = std::max(LongestRun, count);
    }
    Words += int(wordTatweels.size());
    ElongatedWords += elongated;
    ++LinesByElongations[elongated];
    if (gaps > 0 && normalGap > 0)
        GapsByTenths[int(std::lround(gap / normalGap * 10))] += gaps;
}

TJustificationTally &TJustificationTally::operator+=(const TJustificationTally &other)
{
    Words += other.Words;
    ElongatedWords += other.ElongatedWords;
    LongestRun = std::max(LongestRun, other.LongestRun);
    for (const auto &[key, count] : other.LinesByElongations)
        LinesByElongations[key] += count;
    for (const auto &[key, count] : other.GapsByTenths)
        GapsByTenths[key] += count;
    return *this;
}

int Percentile(const std::map<int, int> &histogram, double share)
{
    long total = 0;
    for (const auto &entry : histogram)
        total += entry.second;
    long seen = 0;
    for (const auto &[key, count] : histogram) {
        seen += count;
        if (seen >= share * total)
            return key;
    }
    return 0;
}

QString DescribeJustification(const TJustificationTally &tally)
{
    const double share = tally.Words > 0 ? 100.0 * tally.ElongatedWords / tally.Words : 0;
    const auto ratio = [&](double p) { return QString::number(Percentile(tally.GapsByTenths, p) / 10.0, 'f', 1); };
    return QStringLiteral("words elongated %1% of %2; elongations per line median %3, 95th percentile %4; "
                          "longest run %5 tatweels; gaps / normal gap 5th percentile %6, median %7, 95th percentile %8, widest %9")
        .arg(share, 0, 'f', 1).arg(tally.Words)
        .arg(Percentile(tally.LinesByElongations, 0.5)).arg(Percentile(tally.LinesByElongations, 0.95))
        .arg(tally.LongestRun).arg(ratio(0.05), ratio(0.5), ratio(0.95))
        .arg(tally.GapsByTenths.empty() ? 0.0 : tally.GapsByTenths.rbegin()->first / 10.0, 0, 'f', 1);
}

} // namespace lumora
