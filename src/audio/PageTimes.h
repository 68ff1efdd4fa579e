#pragma once
// When each page of a sura starts in its recording. There is no timing file:
// the duration is shared among the pages in proportion to the text on each
// (the page's TextWeight, in characters): each page takes the share of the
// duration that its characters take of the sura's whole weight, and the last
// page ends with the recording.
//
// Nothing here throws.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace lumora {

class TBook;

// The start of each page in milliseconds, page 1 first (0). Empty when there
// are no pages or when all pages weigh 0: such a sura plays without turning pages.
std::vector<int32_t> PageStartTimes(const std::vector<int> &pageWeights, int64_t durationMs);

// The TextWeight of each page of the book, first page first.
std::vector<int> PageWeights(const TBook &book);

// A time in milliseconds as the audio display shows it: minutes:seconds under
// an hour ("03:25"), with the hours from one hour on ("1:03:25").
QByteArray MediaTimeText(int64_t ms);
// Two times as "position / duration".
QByteArray MediaTimePairText(int64_t first, int64_t second);

} // namespace lumora
