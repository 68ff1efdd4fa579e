// Seeds of fuzz_hint_list: the hints of the sample data in code page 1256, as
// the sample-data builder stores them, and a small hand-written list.

#include "FuzzSeeds.h"

#include "foundation/CodePage.h"

namespace {

lumora::fuzz::Seeds hintListSeeds()
{
    const QByteArray sample = lumora::fuzz::SampleSource(QStringLiteral("content/way26/QHints.txt"));
    return {
        {QStringLiteral("sample"), lumora::WideToAnsi(QString::fromUtf8(sample))},
        {QStringLiteral("small"), QByteArray("first\r\n \t\r\nsecond\rthird\n\n")},
    };
}

} // namespace

LUMORA_FUZZ_SEEDS("fuzz_hint_list", hintListSeeds);
