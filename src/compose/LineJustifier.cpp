#include "compose/LineJustifier.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora {

namespace {

double gainOf(const TJustifyEntry &entry, int tatweels)
{
    return tatweels > 0 ? entry.FirstGain + (tatweels - 1) * entry.NextGain : 0;
}

// The most tatweels the entry takes in a run of at most `run`: no more than
// the word is wide.
int capOf(const TJustifyEntry &entry, int run)
{
    int cap = std::min(run, entry.MaxTatweels);
    while (cap > 1 && gainOf(entry, cap) > entry.Width)
        --cap;
    return cap;
}

// The entries that may be elongated, the best sites first: better rank, then
// the wider word, then the first in reading order.
std::vector<int> sitesInOrder(const std::vector<TJustifyEntry> &entries)
{
    std::vector<int> sites;
    for (int k = 0; k < int(entries.size()); ++k)
        if (entries[std::size_t(k)].MaxTatweels > 0 && entries[std::size_t(k)].FirstGain > 0)
            sites.push_back(k);
    std::stable_sort(sites.begin(), sites.end(), [&](int a, int b) {
        const TJustifyEntry &x = entries[std::size_t(a)], &y = entries[std::size_t(b)];
        if (x.Rank != y.Rank)
            return x.Rank < y.Rank;
        return x.Width > y.Width;
    });
    return sites;
}

// `wanted` width of elongations on the fewest of the first `mostSites` sites
// that take it in runs of at most `run` tatweels, each run as even as the
// others; stops at the tatweel nearest the wanted width, or when the sites
// can take no more.
std::vector<int> elongate(const std::vector<TJustifyEntry> &entries, std::vector<int> sites, double wanted, int run,
                          std::size_t mostSites)
{
    sites.resize(std::min(sites.size(), mostSites));
    std::vector<int> tatweels(entries.size(), 0);
    if (sites.empty() || wanted <= 0)
        return tatweels;
    const double step = entries[std::size_t(sites.front())].NextGain > 0 ? entries[std::size_t(sites.front())].NextGain
                                                                          : entries[std::size_t(sites.front())].FirstGain;
    const int needed = int(std::lround(wanted / step));
    if (needed <= 0)
        return tatweels;
    // Runs of `run` tatweels that give the width (run may be as large as INT_MAX).
    const int runs = needed / run + (needed % run != 0 ? 1 : 0);
    std::size_t used = std::clamp<std::size_t>(std::size_t(runs), 1, sites.size());
    for (;; ++used) {
        // One tatweel at a time to the site with the fewest (the better site
        // among equals), while it brings the width nearer the wanted one.
        std::fill(tatweels.begin(), tatweels.end(), 0);
        double given = 0;
        for (;;) {
            int pick = -1;
            for (std::size_t i = 0; i < used; ++i) {
                const int k = sites[i];
                if (tatweels[std::size_t(k)] >= capOf(entries[std::size_t(k)], run))
                    continue;
                if (pick < 0 || tatweels[std::size_t(k)] < tatweels[std::size_t(pick)])
                    pick = k;
            }
            if (pick < 0)
                break;
            const TJustifyEntry &entry = entries[std::size_t(pick)];
            const int count = tatweels[std::size_t(pick)];
            const double gain = gainOf(entry, count + 1) - gainOf(entry, count);
            if (wanted - given < gain / 2)
                return tatweels;
            ++tatweels[std::size_t(pick)];
            given += gain;
        }
        if (used == sites.size() || wanted - given < step / 2)
            break;
    }
    return tatweels;
}

double elongationOf(const std::vector<TJustifyEntry> &entries, const std::vector<int> &tatweels)
{
    double total = 0;
    for (std::size_t k = 0; k < entries.size(); ++k)
        total += gainOf(entries[k], tatweels[k]);
    return total;
}

} // namespace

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
    const double slack = width - natural;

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

    // The gaps take the slack up to the loose gap; the elongations the rest.
    const std::vector<int> sites = sitesInOrder(entries);
    const double wanted = slack - gaps * (spacing.LooseGap - spacing.NormalGap);
    line.Tatweels = elongate(entries, sites, wanted, PreferredRun, MostElongations);
    const auto gapAfter = [&](const std::vector<int> &tatweels) {
        const double rest = slack - elongationOf(entries, tatweels);
        return gaps > 0 ? spacing.NormalGap + rest / gaps : rest;
    };
    // A looser line: as much more as brings its gaps back to the wide gap, on
    // more words before in longer runs.
    const double toWide = slack - gaps * (spacing.WideGap - spacing.NormalGap);
    if (gapAfter(line.Tatweels) > spacing.WideGap)
        line.Tatweels = elongate(entries, sites, toWide, PreferredRun, sites.size());
    if (gapAfter(line.Tatweels) > spacing.WideGap)
        line.Tatweels = elongate(entries, sites, toWide, LongestRun, sites.size());
    if (gapAfter(line.Tatweels) > spacing.MaxGap)
        line.Tatweels = elongate(entries, sites, toWide, std::numeric_limits<int>::max(), sites.size());

    line.Gap = gaps > 0 ? gapAfter(line.Tatweels) : spacing.NormalGap;
    const bool filled = gapAfter(line.Tatweels) <= spacing.MaxGap;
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
