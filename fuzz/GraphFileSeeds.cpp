// Seeds of fuzz_graph_file: the graph of the sample data in code page 1256,
// as the sample-data builder stores it, and small hand-written trees.

#include "FuzzSeeds.h"

#include "foundation/CodePage.h"

namespace {

lumora::fuzz::Seeds graphFileSeeds()
{
    const QByteArray sample = lumora::fuzz::SampleSource(QStringLiteral("content/way26/Reader_Graph_5e.qpd"));
    return {
        {QStringLiteral("sample"), lumora::WideToAnsi(QString::fromUtf8(sample))},
        {QStringLiteral("small"), lumora::Cp1256("1. عاصم: ق-3131\r\n\t2. حفص: ر-1\r\n\t\t3. عبيد: ط-2\n\t4. شعبة: ر-5\r"
                                                 "   \r\n\t\t\n5. و ابن: م-\n")},
        {QStringLiteral("too-deep"), QByteArray("a\n\tb\n\t\t\tc\n")},
    };
}

} // namespace

LUMORA_FUZZ_SEEDS("fuzz_graph_file", graphFileSeeds);
