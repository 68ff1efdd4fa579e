#include "audio/PageTimes.h"

#include "document/Book.h"
#include "document/Page.h"
#include "foundation/Clock.h"

#include <limits>

namespace lumora {

std::vector<int32_t> PageStartTimes(const std::vector<int> &pageWeights, int64_t durationMs)
{
    int64_t total = 0;
    for (const int weight : pageWeights)
        total += weight;
    if (pageWeights.empty() || total <= 0)
        return {};
    // Page k + 1 starts after the time of the characters before it:
    // duration × (weight of pages 1..k) ÷ total. Dividing once per page, not
    // once for the time of a character, keeps the fraction of a millisecond
    // that each character takes, so the last page ends with the recording.
    std::vector<int32_t> starts;
    starts.reserve(pageWeights.size());
    int64_t weightBefore = 0;
    for (const int weight : pageWeights) {
        const int64_t start = durationMs * weightBefore / total;
        starts.push_back(int32_t(std::min<int64_t>(start, std::numeric_limits<int32_t>::max())));
        weightBefore += weight;
    }
    return starts;
}

std::vector<int> PageWeights(const TBook &book)
{
    std::vector<int> weights;
    weights.reserve(size_t(book.Count()));
    for (int i = 0; i < book.Count(); ++i)
        weights.push_back(book.PageAt(i)->TextWeight());
    return weights;
}

QByteArray MediaTimeText(int64_t ms)
{
    const int64_t seconds = ms < 0 ? 0 : ms / 1000;
    return FormatMediaTime(int(std::min<int64_t>(seconds, std::numeric_limits<int>::max())));
}

QByteArray MediaTimePairText(int64_t first, int64_t second)
{
    return MediaTimeText(first) + " / " + MediaTimeText(second);
}

} // namespace lumora
