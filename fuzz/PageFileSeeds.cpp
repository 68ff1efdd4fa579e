// Seeds of fuzz_page_file: sura page files made with the writer.

#include "FuzzSeeds.h"

#include "foundation/CodePage.h"
#include "document/PageFileWriter.h"

namespace {

lumora::TWordFileRecord wordRecord(uint32_t wordId, int x)
{
    lumora::TWordFileRecord record{};
    record.ColorIndex = -6;
    record.Ref = 2 * 131072 + 256 + 1;
    record.WordId = wordId;
    record.VerseNumber = 1;
    record.Height = 40;
    record.Width = 50;
    record.X = x;
    record.Y = 100;
    record.VerseNumberText.set("1");
    record.Info = 0x12345678;
    return record;
}

lumora::fuzz::Seeds pageFileSeeds()
{
    using namespace lumora;
    TPageFileContent content;
    content.SuraInfo.SuraNumber = 2;
    content.SuraInfo.Reading = 5;
    content.SuraInfo.Way = 26;
    content.SuraInfo.Recitation = 10;
    content.SuraInfo.Designer.set(Cp1256("مصمم"));
    for (int slot = 0; slot < TitleSlotCount; ++slot)
        content.Titles[std::size_t(slot)] = wordRecord(0, 10 * slot);
    content.TitleSigns[0] = {{7, 0, 0, 1, 2}};
    content.TitleSigns[1] = {{8, 0, 1, 3, 4}, {9, 0, 0, 5, 6}};
    content.SignLists = {{"11", {{21, 0, 0, -1, -2}}}, {"12", {{68, 0, 2, 3, 4}, {77, 0, 0, 0, 0}}}};

    TPageFilePage first;
    first.FirstVerse = 0;
    first.LastVerse = 1;
    first.Lines.push_back({{{Cp1256("سورة"), wordRecord(1, 300)}, {Cp1256("البقرة"), wordRecord(2, 200)}}});
    first.Lines.push_back({{{Cp1256("بسم"), wordRecord(3, 300)}, {Cp1256("الله"), std::nullopt, 2}}});
    first.Lines.push_back({{{Cp1256("الم"), wordRecord(11, 300)}, {Cp1256("ذلك"), wordRecord(12, 250)},
                            {"*", wordRecord(0, 200)}}});
    TPageFilePage second;
    second.FirstWordNumber = 2;
    second.FirstVerse = 1;
    second.LastVerse = 2;
    second.Lines.push_back({{{Cp1256("الكتاب"), wordRecord(11, 300)}, {QByteArray(40, 'x'), std::nullopt, 0}}});
    content.Pages = {first, second};
    const QByteArray sample = WritePageFile(content);

    content.Pages.clear();
    content.SignLists.clear();
    return {
        {QStringLiteral("sample"), sample},
        {QStringLiteral("no-pages"), WritePageFile(content)},
    };
}

} // namespace

LUMORA_FUZZ_SEEDS("fuzz_page_file", pageFileSeeds);
