// Reads arbitrary bytes as the hint list and hands every hint out once round
// the cycle. No hint may be blank, and the cycle must come back to the first.

#include "predication/HintList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    lumora::THintCycle cycle;
    cycle.Hints = lumora::ReadHintList(bytes);
    for (const QByteArray &hint : cycle.Hints)
        if (hint.trimmed().isEmpty())
            __builtin_trap();
    if (cycle.Hints.isEmpty()) {
        if (!cycle.Next().isEmpty() || cycle.Index != -1)
            __builtin_trap();
        return 0;
    }
    const QByteArray first = cycle.Next();
    for (qsizetype i = 1; i < cycle.Hints.size(); ++i)
        (void)cycle.Next();
    if (cycle.Next() != first)
        __builtin_trap();
    return 0;
}
