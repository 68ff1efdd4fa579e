/*
 * Reads the hint lines and hands them out one at a time, in turn, each behind its running number.
 */
#include "predication/HintList.h"

#include "predication/GraphFile.h"

namespace lumora {

QByteArrayList ReadHintList(const QByteArray &bytes)
{
    QByteArrayList hints;
    for (const QByteArray &line : SplitTextLines(bytes)) {
        // Lines holding only whitespace are skipped, but the lines kept keep their own blanks.
        if (!line.trimmed().isEmpty())
            hints << line;
    }
    return hints;
}

QByteArray THintCycle::Next()
{
    if (Hints.isEmpty())
        return {};
    // With 3 hints, Index goes -1, 0, 1, 2 and back to 0, giving "[1]: ", "[2]: ", "[3]: " and
    // then "[1]: " again.
    Index = Index + 1 >= Hints.size() ? 0 : Index + 1;
    return "[" + QByteArray::number(Index + 1) + "]: " + Hints[Index];
}

} // namespace lumora
