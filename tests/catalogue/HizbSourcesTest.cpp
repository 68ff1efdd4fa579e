// The hizb table against the printed Mushaf: the bundled Hafs and Warsh texts
// open the verse that begins a quarter of a hizb (Warsh: an eighth) with the
// mark ۞ (U+06DE). Every hizb but the first must begin on such a verse, in the
// numbering of the column that serves the text's reading, unless it begins a
// sura (the texts put no mark on a sura's first verse).

#include "catalogue/HizbTable.h"
#include "compose/MushafSource.h"

#include <QHash>

#include <gtest/gtest.h>

namespace lumora {
namespace {

constexpr QChar QuarterMark(0x06DE);

struct SourceCase {
    const char *file;
    HizbColumn column;
};

// Hafs is a reading-5 text (the standard numbering, first column); Warsh a
// reading-1 text (school 3, second column).
const SourceCase Sources[] = {{"hafs.csv", HizbColumn::First}, {"warsh.csv", HizbColumn::Second}};

TEST(HizbSources, EveryHizbBeginsOnAVerseTheMushafMarks)
{
    for (const SourceCase &source : Sources) {
        SCOPED_TRACE(source.file);
        const TMushafSource text =
            ReadMushafSource(QStringLiteral(LUMORA_SOURCE_DIR "/data/sources/") + QLatin1String(source.file));
        QHash<QPair<int, int>, const TSourceVerse *> verses;
        for (const TSourceVerse &verse : text.Verses)
            verses.insert({verse.Sura, verse.Verse}, &verse);

        EXPECT_EQ(HizbFirstVerse(1, source.column), (HizbPosition{1, 1}));
        int marked = 0;
        for (int hizb = 2; hizb <= HizbCount; ++hizb) {
            const HizbPosition first = HizbFirstVerse(hizb, source.column);
            const TSourceVerse *verse = verses.value({first.sura, first.verse});
            ASSERT_NE(verse, nullptr) << "hizb " << hizb << ": no verse " << first.sura << ":" << first.verse;
            const bool opensWithMark = verse->Text.trimmed().startsWith(QuarterMark);
            if (first.verse == 1) {
                EXPECT_FALSE(opensWithMark) << "hizb " << hizb;
                continue;
            }
            EXPECT_TRUE(opensWithMark) << "hizb " << hizb << " begins at " << first.sura << ":" << first.verse
                                       << ", which the text does not mark";
            ++marked;
        }
        EXPECT_GT(marked, 40); // most hizbs begin inside a sura
    }
}

} // namespace
} // namespace lumora
