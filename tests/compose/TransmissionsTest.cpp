// The eight bundled transmissions composed whole, once per test run by the
// CTest fixture compose.transmissions_data (a test run alone composes its
// own), and read back through the page-file reader the viewer uses.

#include "PlacedWords.h"

#include "foundation/CodePage.h"
#include "foundation/VerseKey.h"
#include "catalogue/SuraCatalogue.h"
#include "compose/DataComposer.h"
#include "compose/LayoutDesign.h"
#include "compose/MushafSource.h"
#include "compose/PageGeometry.h"
#include "compose/RecitationWords.h"
#include "document/Archive.h"
#include "document/Book.h"
#include "document/LayoutFile.h"
#include "document/PageFileReader.h"
#include "document/SignGlyph.h"

#include <QDir>
#include <QFileInfo>
#include <QRawFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace lumora {
namespace {

const QString Sources = QStringLiteral(LUMORA_SOURCE_DIR "/data/sources");
const QString Password = QStringLiteral("test password");

struct SuraRead {
    TLayoutParams layout{};
    TPageParserBase parser;
    std::unique_ptr<TBook> book;
    TSuraInfo info{};
};

class TransmissionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString shared = QStringLiteral(LUMORA_TRANSMISSIONS_DATA);
        const bool composed = std::all_of(SampleWaySources().begin(), SampleWaySources().end(), [&](const TWaySource &way) {
            return QFileInfo::exists(QDir(shared).filePath(QStringLiteral("LumoraL_%1.vlm").arg(way.Way)));
        });
        if (composed) {
            dataFolder = shared;
            return;
        }
        output = std::make_unique<QTemporaryDir>();
        TComposeOptions options;
        options.SourcesFolder = Sources;
        options.OutputFolder = output->path();
        options.FontsFolder = QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts");
        options.Password = Password;
        dataFolder = ComposeDataFolder(options).DataFolder;
    }

    static void TearDownTestSuite() { output.reset(); }

    static std::unique_ptr<SuraRead> read(int way, int sura)
    {
        TArchive archive(Password);
        archive.setFileName(QDir(dataFolder).filePath(QStringLiteral("LumoraL_%1.vlm").arg(way)));
        auto read = std::make_unique<SuraRead>();
        read->layout = LayoutFromBytes(archive.ExtractItem(LayoutItemName), LayoutItemName);
        read->book = std::make_unique<TBook>(read->layout);
        TQDataFile reader(read->parser, *read->book, read->layout, 0, nullptr, SuraItemName(sura));
        reader.ReadSura(archive.ExtractItem(SuraItemName(sura)), way);
        read->info = reader.SuraInfo();
        return read;
    }

    static inline std::unique_ptr<QTemporaryDir> output;
    static inline QString dataFolder;
};

// The printed line (1..15) of line `line` of a page of the printed Mushaf:
// the opening pages 1 and 2 stand three lines down, in the middle of the page.
int printedLine(int mushafPage, int line)
{
    return mushafPage <= 2 ? line + 1 - 3 : line + 1;
}

TEST_F(TransmissionsTest, EveryVerseOfEveryTransmissionStandsOnItsPrintedLines)
{
    for (const TWaySource &way : SampleWaySources()) {
        SCOPED_TRACE(way.FileName.toStdString());
        const TMushafSource source = ReadMushafSource(QDir(Sources).filePath(way.FileName));
        std::map<uint32_t, const TSourceVerse *> verses;
        for (const TSourceVerse &verse : source.Verses)
            verses[MakeVerseKey(uint32_t(verse.Sura), uint32_t(verse.Verse), 0)] = &verse;

        int misplaced = 0;
        const auto expectAt = [&](const PlacedWord &placed, int page, int line, const char *what, int sura) {
            const int atLine = printedLine(placed.record().MushafPage, placed.line);
            if (placed.record().MushafPage == page && atLine == line)
                return;
            if (++misplaced <= 10)
                ADD_FAILURE() << "sura " << sura << " verse " << placed.record().VerseNumber << ": " << what << " on page "
                              << placed.record().MushafPage << " line " << atLine << ", printed on page " << page
                              << " line " << line;
        };
        for (int sura = 1; sura <= SuraCount; ++sura) {
            const auto book = read(way.Way, sura);
            std::vector<int> ends;
            std::map<int, int> printedPageOf; // page of the sura -> printed page
            for (const PlacedWord &placed : wordsOf(*book->book)) {
                const TWordParams &r = placed.record();
                // Every record of a page says the same printed page, and the
                // pages of a sura follow each other as the printed pages do.
                const int first = printedPageOf.emplace(placed.page, r.MushafPage).first->second;
                EXPECT_EQ(r.MushafPage, first) << "sura " << sura << " page " << placed.page + 1;
                if (placed.page > 0 && printedPageOf.count(placed.page - 1) != 0)
                    EXPECT_EQ(first, printedPageOf[placed.page - 1] + 1) << "sura " << sura << " page " << placed.page + 1;
                if (r.VerseNumber == 0)
                    continue; // the basmala of sura 1 where it is not counted
                const TSourceVerse &verse = *verses.at(MakeVerseKey(uint32_t(sura), r.VerseNumber, 0));
                if (r.WordId == 0) {
                    ends.push_back(r.VerseNumber);
                    expectAt(placed, verse.LastPage, verse.LastLine, "ends", sura);
                } else if ((r.Ref & 0xFF) == 1) {
                    expectAt(placed, verse.FirstPage, verse.FirstLine, "starts", sura);
                }
            }
            std::vector<int> expected(std::size_t(PrintedVerseCount(way, sura)));
            for (std::size_t i = 0; i < expected.size(); ++i)
                expected[i] = int(i) + 1;
            EXPECT_EQ(ends, expected) << "verse ends of sura " << sura;
        }
        EXPECT_EQ(misplaced, 0);
    }
}

TEST_F(TransmissionsTest, ALineTooWideForItsGapsIsCondensedIntoTheBlock)
{
    // Printed page 507 line 7 (sura 47) is wider than the block in Hafs even
    // with the narrowest gaps: its words are condensed, no further than stays
    // legible, and the line stands inside the block.
    const auto book = read(26, 47);
    int words = 0;
    for (const PlacedWord &placed : wordsOf(*book->book)) {
        const TWordParams &r = placed.record();
        if (r.MushafPage != 507 || placed.line != 6)
            continue;
        ++words;
        EXPECT_GE(r.X, book->layout.LeftGuide);
        EXPECT_LE(r.X + r.Width, book->layout.RightGuide);
        if (r.WordId != 0) {
            EXPECT_GE(r.TextStretch, MinTextStretch);
            EXPECT_LT(r.TextStretch, 100);
        }
    }
    EXPECT_GT(words, 5);
}

TEST_F(TransmissionsTest, TheOpeningPagesAreOneCentredBlockOfEqualLines)
{
    // Printed pages 1 and 2 set every line, the last of Al-Fatiha too, from
    // one edge of their narrower measure to the other, centred on the page,
    // with no word condensed and no gap shut; a sura's basmala drawn as words
    // stays centred at natural spacing.
    const TPageGeometry geometry;
    for (const TWaySource &way : SampleWaySources())
        for (const int sura : {1, 2}) {
            SCOPED_TRACE(testing::Message() << way.FileName.toStdString() << " sura " << sura);
            const auto book = read(way.Way, sura);
            const TLayoutParams &layout = book->layout;
            const int left = (layout.PageWidth - geometry.OpeningMeasure) / 2;
            const int right = left + geometry.OpeningMeasure;
            const TPage &page = *book->book->PageAt(0);
            int lines = 0;
            for (std::size_t l = 0; l < page.Lines.size(); ++l) {
                std::vector<const TWordParams *> boxes;
                for (const TWordEntry &entry : page.Lines[l].Words)
                    if (entry.Params && !(entry.Params->Flags & OwnBasmalaWordFlag))
                        boxes.push_back(entry.Params.get());
                if (boxes.empty())
                    continue;
                ++lines;
                SCOPED_TRACE(testing::Message() << "line " << l + 1);
                EXPECT_EQ(boxes.front()->MushafPage, sura);
                EXPECT_NEAR(boxes.front()->X + boxes.front()->Width, right, 1) << "starts at the measure's right edge";
                EXPECT_NEAR(boxes.back()->X, left, 1) << "ends at its left edge";
                for (std::size_t k = 0; k < boxes.size(); ++k) {
                    EXPECT_EQ(boxes[k]->TextStretch, 0) << "word " << k + 1 << " as shaped";
                    if (k > 0)
                        EXPECT_GE(boxes[k - 1]->X - (boxes[k]->X + boxes[k]->Width), geometry.MinGap - 1);
                }
            }
            EXPECT_GE(lines, sura == 1 ? 7 : 5);
        }
}

TEST_F(TransmissionsTest, ALoneMarkOfTheSourceIsThePauseSignOfTheWordBeforeIt)
{
    // al-Duri and al-Susi write the pause sign after «اُ۬لسَّبِيلَ» (4:44, word
    // 14) apart from it: it is that word's pause sign, and no empty word stands
    // between it and the next.
    for (const int way : {9, 11}) {
        SCOPED_TRACE(way);
        const auto book = read(way, 4);
        std::map<uint32_t, const PlacedWord> verse;
        for (const PlacedWord &placed : wordsOf(*book->book))
            if (placed.record().VerseNumber == 44 && placed.record().WordId != 0)
                verse.emplace(placed.record().Ref & 0xFF, placed);
        ASSERT_EQ(verse.size(), 23u) << "one record per word of the verse";
        EXPECT_EQ(verse.rbegin()->first, 23u);
        for (const auto &[position, placed] : verse) {
            EXPECT_FALSE(placed.entry->Text.isEmpty()) << "word " << position;
            EXPECT_GT(placed.record().Width, 0) << "word " << position;
        }
        const TWordParams &path = verse.at(14).record();
        EXPECT_EQ(path.PauseCode, 54u);
        const TSignList *signs = book->book->FindSignListOfWord(path.WordId);
        ASSERT_NE(signs, nullptr);
        EXPECT_TRUE(std::any_of(signs->begin(), signs->end(), [](const TSignItem &item) { return item.SignCode == 54; }));
    }
}

TEST_F(TransmissionsTest, EachWayOpensItsSurasWithItsOwnBasmala)
{
    // The ornament writes the basmala as Hafs does; Warsh, Qalun, al-Duri and
    // al-Susi write it with their own wasla (and, in Warsh and Qalun, the
    // round sukun): their suras open with the words of their Al-Fatiha, which
    // elongates them to fill its opening page's measure.
    const struct {
        int way;
        bool ornament;
    } cases[] = {{26, true}, {23, true}, {5, true}, {7, true}, {3, false}, {1, false}, {9, false}, {11, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        // Text without its tatweels and sign codes of each word of its basmala.
        using Drawn = std::pair<QByteArray, std::vector<int>>;
        const auto drawn = [](const TBook &book, const TWordEntry &word) {
            std::vector<int> codes;
            if (const TSignList *signs = book.FindSignListOfWord(word.Params->WordId))
                for (const TSignItem &item : *signs)
                    codes.push_back(item.SignCode);
            return Drawn(QByteArray(word.Text).replace('\xDC', QByteArray()), codes);
        };
        std::vector<Drawn> fatiha;
        const auto first = read(c.way, 1);
        for (const PlacedWord &placed : wordsOf(*first->book))
            if (placed.record().VerseNumber == (c.ornament ? 1 : 0) && placed.record().WordId != 0 && fatiha.size() < 4)
                fatiha.push_back(drawn(*first->book, *placed.entry));
        ASSERT_EQ(fatiha.size(), 4u);
        for (const int sura : {2, 36, 114}) {
            SCOPED_TRACE(sura);
            const auto book = read(c.way, sura);
            const TLine &line = book->book->PageAt(0)->Lines[1];
            ASSERT_EQ(line.Words.size(), 4u);
            for (std::size_t k = 0; k < 4; ++k) {
                const TWordEntry &word = line.Words[k];
                if (c.ornament) {
                    EXPECT_FALSE(word.Params) << "drawn from the ornament";
                    continue;
                }
                ASSERT_TRUE(word.Params) << k;
                EXPECT_TRUE(word.Params->Flags & OwnBasmalaWordFlag) << k;
                EXPECT_EQ(drawn(*book->book, word), fatiha[k]) << k << ": the same text and signs";
            }
        }
    }
}

TEST_F(TransmissionsTest, HeaderNamesTheWayItsRecitationAndItsReadingsSchool)
{
    struct Case {
        int way, recitation, reading, school, baqara; // verses of Al-Baqara in its printed Mushaf
    };
    const Case cases[] = {
        {26, 10, 5, 4, 286}, {3, 2, 1, 3, 285}, {1, 1, 1, 3, 285},  {5, 3, 2, 1, 285},
        {7, 4, 2, 1, 285},   {9, 5, 3, 5, 285}, {11, 6, 3, 5, 285}, {23, 9, 5, 4, 286},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.way);
        const auto book = read(c.way, 2);
        EXPECT_EQ(book->info.Way, c.way);
        EXPECT_EQ(book->info.Recitation, c.recitation);
        EXPECT_EQ(book->info.Reading, c.reading);
        EXPECT_EQ(book->info.SplitMethod, c.school);
        int last = 0;
        for (const PlacedWord &placed : wordsOf(*book->book))
            if (placed.record().WordId == 0)
                last = placed.record().VerseNumber;
        EXPECT_EQ(last, c.baqara);
    }
}

TEST_F(TransmissionsTest, WordsReadDifferentlyAndTheNameOfGodAreFlagged)
{
    struct Case {
        const char *what;
        int way, sura, verse, position;
        uint8_t flags; // of the two bits
    };
    const Case cases[] = {
        {"Hafs مَٰلِكِ, others مَلِكِ", 26, 1, 4, 1, WordFlagRecitation},
        {"al-Bazzi مَلِكِ, Hafs مَٰلِكِ", 5, 1, 4, 1, WordFlagRecitation},
        {"Hafs تَعۡمَلُونَ, Shu'ba يَعۡمَلُونَ", 26, 2, 85, 49, WordFlagRecitation},
        {"Shu'ba يَعۡمَلُونَ", 23, 2, 85, 49, WordFlagRecitation},
        {"Hafs لِلَّهِ", 26, 1, 2, 2, WordFlagSpecial},
        {"Warsh لِلهِ, verse 1 in its count", 3, 1, 1, 2, WordFlagSpecial},
        {"Hafs ٱلۡحَمۡدُ, written alike by all eight", 26, 1, 2, 1, 0},
        {"Qalun ٱلۡحَمۡدُ", 1, 1, 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto book = read(c.way, c.sura);
        const uint32_t key = MakeVerseKey(uint32_t(c.sura), uint32_t(c.verse), uint32_t(c.position));
        const TWordParams *found = nullptr;
        for (const PlacedWord &placed : wordsOf(*book->book))
            if (placed.record().WordId != 0 && placed.record().Ref == key)
                found = &placed.record();
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Flags & (WordFlagRecitation | WordFlagSpecial), c.flags);
    }
}

TEST_F(TransmissionsTest, EveryCharacterOfEveryPageHasAGlyphOfItsFont)
{
    // The words and verse numbers are drawn in the page font the layout names,
    // the marks in the sign font: each character must be a glyph of its own
    // font, the open tanween and the yeh barree of the Maghribi Mushafs included.
    const QString fonts = QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts/");
    const std::map<QByteArray, QString> pageFontFiles{
        {QByteArray(ComposedFontName), fonts + PageFontFileName},
        {QByteArray(MaghribiFontName), fonts + MaghribiPageFontFileName}};
    const QRawFont signFont(fonts + QStringLiteral("VLMNskadf.ttf"), 32);
    ASSERT_TRUE(signFont.isValid());
    const auto drawn = [](QChar c) {
        return !c.isSpace() && c.category() != QChar::Other_Format && c.category() != QChar::Other_Control;
    };

    for (const TWaySource &way : SampleWaySources()) {
        SCOPED_TRACE(way.FileName.toStdString());
        std::map<char16_t, int> missing;
        int yehBarree = 0, openDammatan = 0;
        for (int sura = 1; sura <= SuraCount; ++sura) {
            const auto book = read(way.Way, sura);
            const QRawFont pageFont(pageFontFiles.at(book->layout.FontName.text()), 32);
            ASSERT_TRUE(pageFont.isValid());
            for (const PlacedWord &placed : wordsOf(*book->book)) {
                const TWordParams &r = placed.record();
                QString text = AnsiToWide(r.VerseNumberText.text());
                if (r.WordId != 0)
                    for (const TWordEntry &entry : book->book->PageAt(placed.page)->Lines[std::size_t(placed.line)].Words)
                        if (entry.Params.get() == &placed.record())
                            text += AnsiToWide(entry.Text);
                for (const QChar c : text) {
                    yehBarree += c.unicode() == 0x06D2 ? 1 : 0;
                    if (drawn(c) && !pageFont.supportsCharacter(c))
                        ++missing[c.unicode()];
                }
                if (const TSignList *signs = r.WordId != 0 ? book->book->FindSignListOfWord(r.WordId) : nullptr)
                    for (const TSignItem &item : *signs) {
                        openDammatan += item.SignCode == 34 ? 1 : 0;
                        if (item.SignCode > 2 && !signFont.supportsCharacter(uint(SignGlyphCodePoint(item.SignCode))))
                            ++missing[char16_t(0xF000 + item.SignCode)];
                    }
            }
        }
        for (const auto &[c, count] : missing)
            ADD_FAILURE() << "U+" << std::hex << int(c) << std::dec << " drawn " << count << " times without a glyph";
        EXPECT_GT(openDammatan, 1000);
        if (way.Style == TScriptStyle::Maghribi)
            EXPECT_GT(yehBarree, 2000);
    }
}

} // namespace
} // namespace lumora
