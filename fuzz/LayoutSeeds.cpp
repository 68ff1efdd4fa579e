// Seeds of fuzz_layout: records made with the layout writer.

#include "FuzzSeeds.h"

#include "foundation/CodePage.h"
#include "document/LayoutFile.h"

namespace {

lumora::fuzz::Seeds layoutSeeds()
{
    lumora::TLayoutParams layout{};
    layout.PageWidth = 1200;
    layout.PageHeight = 1900;
    layout.FontSize = 28;
    layout.LinePitch = 110;
    layout.LinesPerPage = 15;
    layout.ShowPoints = 1;
    layout.ShowPauseSigns = 1;
    layout.ShowDecoFrame = 1;
    layout.VerseMarkerMode = 2;
    layout.WordSeparator = ' ';
    layout.FontName.set(lumora::Cp1256("خط المصحف"));
    layout.VerseEndText.set(lumora::Cp1256("۝"));
    layout.BasmalaGlyphs.set(QByteArray("ABCDEFGHIJKLMN"));
    for (int i = 0; i < 22; ++i)
        layout.RuleColors[i] = 0x00102030u * uint32_t(i);
    for (int i = 0; i < 9; ++i)
        layout.FrameChars[i] = uint8_t(0x41 + i);

    const QByteArray record = lumora::LayoutToBytes(layout);
    return {
        {QStringLiteral("zero"), lumora::LayoutToBytes(lumora::TLayoutParams{})},
        {QStringLiteral("sample"), record},
        {QStringLiteral("short"), record.left(300)},
        {QStringLiteral("long"), record + QByteArray(16, '\x7F')},
    };
}

} // namespace

LUMORA_FUZZ_SEEDS("fuzz_layout", layoutSeeds);
