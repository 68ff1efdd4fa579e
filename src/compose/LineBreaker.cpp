#include "compose/LineBreaker.h"

#include "foundation/Error.h"

#include <algorithm>
#include <limits>

namespace lumora {

namespace {

constexpr double Infinite = std::numeric_limits<double>::infinity();
// A line that cannot fit costs more than any line that can.
constexpr double OverflowCost = 1.0e12;
// Shrinking the gaps looks worse than stretching them by as much.
constexpr double ShrinkWeight = 4.0;

double lineCost(double widths, int count, double target, const TLineSpacing &spacing)
{
    const int gaps = std::max(1, count - 1);
    const double natural = widths + (count - 1) * spacing.NormalGap;
    if (natural <= target) {
        const double stretch = (target - natural) / gaps;
        return stretch * stretch;
    }
    const double narrowest = widths + (count - 1) * spacing.MinGap;
    if (narrowest > target) {
        const double over = narrowest - target;
        return OverflowCost + over * over;
    }
    const double shrink = (natural - target) / gaps;
    return ShrinkWeight * shrink * shrink;
}

// The line of the entry before `next` when `next` starts line `line`: the line
// just above, or, when both are bound to their lines (the end of one verse and
// the start of the next) and lines are left empty between them (a page that
// ends early), the line of the one before.
int lineBefore(const TLineEntry &previous, const TLineEntry &next, int line)
{
    const bool bound = previous.FirstLine == previous.LastLine && next.FirstLine == next.LastLine;
    if (bound && previous.LastLine < line)
        return previous.LastLine;
    return line - 1;
}

} // namespace

std::vector<int> BreakLines(const std::vector<TLineEntry> &entries, const TLineSpacing &spacing,
                            const TLineWidthFunction &lineWidth, const std::function<QString(int entry)> &describe)
{
    const int n = int(entries.size());
    if (n == 0)
        return {};

    // best[b][L - FirstLine(b)]: least cost of entries 0..b with b ending line L;
    // from[b][...]: the first entry of that line.
    std::vector<std::vector<double>> best(static_cast<std::size_t>(n));
    std::vector<std::vector<int>> from(static_cast<std::size_t>(n));
    for (int b = 0; b < n; ++b) {
        const TLineEntry &entry = entries[std::size_t(b)];
        if (entry.LastLine < entry.FirstLine)
            throw Error(QStringLiteral("%1: it has no line to stand on").arg(describe(b)));
        best[std::size_t(b)].assign(std::size_t(entry.LastLine - entry.FirstLine + 1), Infinite);
        from[std::size_t(b)].assign(best[std::size_t(b)].size(), -1);
    }

    for (int b = 0; b < n; ++b) {
        const TLineEntry &last = entries[std::size_t(b)];
        for (int line = last.FirstLine; line <= last.LastLine; ++line) {
            const double target = lineWidth(line);
            double widths = 0;
            double &slot = best[std::size_t(b)][std::size_t(line - last.FirstLine)];
            int &start = from[std::size_t(b)][std::size_t(line - last.FirstLine)];
            for (int a = b; a >= 0; --a) {
                const TLineEntry &first = entries[std::size_t(a)];
                if (line < first.FirstLine || line > first.LastLine)
                    break;
                widths += first.Width;
                if (first.BreakBefore) {
                    double before = 0;
                    if (a > 0) {
                        const TLineEntry &previous = entries[std::size_t(a - 1)];
                        const int previousLine = lineBefore(previous, first, line);
                        before = previousLine >= previous.FirstLine && previousLine <= previous.LastLine
                                     ? best[std::size_t(a - 1)][std::size_t(previousLine - previous.FirstLine)]
                                     : Infinite;
                    }
                    if (before < Infinite) {
                        const double cost = before + lineCost(widths, b - a + 1, target, spacing);
                        if (cost < slot) {
                            slot = cost;
                            start = a;
                        }
                    }
                }
                // No line is wider than three times its width: stop looking back.
                if (widths > 3 * target + 1)
                    break;
            }
        }
    }

    // The last entry ends the last line it may stand on that has a breaking.
    const TLineEntry &final = entries.back();
    int line = -1;
    double cost = Infinite;
    for (int l = final.FirstLine; l <= final.LastLine; ++l) {
        const double c = best.back()[std::size_t(l - final.FirstLine)];
        if (c < cost) {
            cost = c;
            line = l;
        }
    }
    if (line < 0)
        throw Error(QStringLiteral("%1: the words cannot be laid on the lines the source gives").arg(describe(n - 1)));

    std::vector<int> lines(std::size_t(n), -1);
    int b = n - 1;
    while (b >= 0) {
        const int a = from[std::size_t(b)][std::size_t(line - entries[std::size_t(b)].FirstLine)];
        for (int k = a; k <= b; ++k)
            lines[std::size_t(k)] = line;
        b = a - 1;
        if (b >= 0)
            line = lineBefore(entries[std::size_t(b)], entries[std::size_t(a)], line);
    }
    return lines;
}

} // namespace lumora
