#include "compose/LineJustifier.h"

#include <algorithm>

namespace lumora {

TJustifiedLine JustifyLine(const std::vector<TJustifyEntry> &entries, double width, const TJustifySpacing &spacing)
{
    TJustifiedLine line;
    const int n = int(entries.size());
    line.Tatweels.assign(std::size_t(n), 0);
    line.Gap = spacing.NormalGap;
    if (n == 0)
        return line;
    const int gaps = n - 1;
    double natural = gaps * spacing.NormalGap;
    for (const TJustifyEntry &entry : entries)
        natural += entry.Width;
    double slack = width - natural;

    if (slack < 0) {
        if (gaps == 0) {
            line.Setting = TLineSetting::Overflow;
            return line;
        }
        line.Gap = spacing.NormalGap + slack / gaps;
        line.Setting = line.Gap >= spacing.MinGap ? TLineSetting::Justified : TLineSetting::Overflow;
        line.Gap = std::max(line.Gap, spacing.MinGap);
        return line;
    }

    // One tatweel at a time, while it takes at least half its width of slack.
    std::vector<bool> open(static_cast<std::size_t>(n), false);
    for (int k = 0; k < n; ++k)
        open[std::size_t(k)] = entries[std::size_t(k)].MaxTatweels > 0;
    for (;;) {
        int pick = -1;
        for (int k = 0; k < n; ++k) {
            if (!open[std::size_t(k)])
                continue;
            if (pick < 0)
                pick = k;
            else if (line.Tatweels[std::size_t(k)] != line.Tatweels[std::size_t(pick)]) {
                if (line.Tatweels[std::size_t(k)] < line.Tatweels[std::size_t(pick)])
                    pick = k;
            } else if (entries[std::size_t(k)].Rank < entries[std::size_t(pick)].Rank) {
                pick = k;
            }
        }
        if (pick < 0)
            break;
        const TJustifyEntry &entry = entries[std::size_t(pick)];
        int &count = line.Tatweels[std::size_t(pick)];
        const double gain = count == 0 ? entry.FirstGain : entry.NextGain;
        if (gain <= 0 || slack < gain / 2) {
            open[std::size_t(pick)] = false;
            continue;
        }
        ++count;
        slack -= gain;
        if (count >= entry.MaxTatweels)
            open[std::size_t(pick)] = false;
    }

    line.Gap = gaps > 0 ? spacing.NormalGap + slack / gaps : spacing.NormalGap;
    const bool filled = gaps > 0 ? line.Gap <= spacing.MaxGap : slack < spacing.MaxGap;
    if (!filled) {
        // Too short to fill: the print leaves such a line at its natural width.
        line.Setting = TLineSetting::Natural;
        line.Tatweels.assign(std::size_t(n), 0);
        line.Gap = spacing.NormalGap;
        return line;
    }
    line.Setting = TLineSetting::Justified;
    return line;
}

} // namespace lumora
