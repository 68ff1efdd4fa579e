#pragma once
// The hint list ("QHints.txt"): 8-bit text in code page 1256, one hint per
// line in display order, shown one at a time behind its running number.
// Empty lines are skipped (they make no hint). Nothing here throws.

#include <QByteArray>
#include <QByteArrayList>

namespace lumora {

QByteArrayList ReadHintList(const QByteArray &bytes);

// Hands the hints out in turn. Index starts at -1; each Next moves it on,
// wrapping to 0 after the last hint, and returns "[<index + 1>]: " and the
// hint. An empty list gives an empty text and leaves the index alone.
class THintCycle {
public:
    QByteArrayList Hints;
    int Index = -1;

    QByteArray Next();
};

} // namespace lumora
