// Composing whole data folders: a few suras from a small source written here,
// one sura from the bundled sources of both ways, and sources with problems.

#include "PlacedWords.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "foundation/VerseKey.h"
#include "catalogue/SuraCatalogue.h"
#include "compose/DataComposer.h"
#include "compose/JustificationFigures.h"
#include "compose/LineJustifier.h"
#include "compose/LayoutDesign.h"
#include "compose/MarkCodes.h"
#include "compose/PageGeometry.h"
#include "compose/SignMetrics.h"
#include "compose/VerseText.h"
#include "document/Archive.h"
#include "document/Book.h"
#include "document/CanvasFont.h"
#include "document/FontTable.h"
#include "document/LayoutFile.h"
#include "document/PageFileReader.h"

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>

namespace lumora {
namespace {

const QString FontsFolder = QStringLiteral(LUMORA_SOURCE_DIR "/resources/fonts");
const QString BundledSources = QStringLiteral(LUMORA_SOURCE_DIR "/data/sources");
const QString Password = QStringLiteral("test password");

// Suras 1, 108 and 112-114 of the Hafs source: page, first and last line, verse, text.
const char *const SubsetCsv = R"(sura_no,page,line_start,line_end,aya_no,aya_text
1,1,2,2,1,"بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ ١"
1,1,3,3,2,"ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ ٢"
1,1,4,4,3,"ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ ٣"
1,1,4,4,4,"مَٰلِكِ يَوۡمِ ٱلدِّينِ ٤"
1,1,5,5,5,"إِيَّاكَ نَعۡبُدُ وَإِيَّاكَ نَسۡتَعِينُ ٥"
1,1,5,6,6,"ٱهۡدِنَا ٱلصِّرَٰطَ ٱلۡمُسۡتَقِيمَ ٦"
1,1,6,8,7,"صِرَٰطَ ٱلَّذِينَ أَنۡعَمۡتَ عَلَيۡهِمۡ غَيۡرِ ٱلۡمَغۡضُوبِ عَلَيۡهِمۡ وَلَا ٱلضَّآلِّينَ ٧"
108,602,14,14,1,"إِنَّآ أَعۡطَيۡنَٰكَ ٱلۡكَوۡثَرَ ١"
108,602,14,14,2,"فَصَلِّ لِرَبِّكَ وَٱنۡحَرۡ ٢"
108,602,15,15,3,"إِنَّ شَانِئَكَ هُوَ ٱلۡأَبۡتَرُ ٣"
112,604,3,3,1,"قُلۡ هُوَ ٱللَّهُ أَحَدٌ ١"
112,604,3,3,2,"ٱللَّهُ ٱلصَّمَدُ ٢"
112,604,3,3,3,"لَمۡ يَلِدۡ وَلَمۡ يُولَدۡ ٣"
112,604,4,4,4,"وَلَمۡ يَكُن لَّهُۥ كُفُوًا أَحَدُۢ ٤"
113,604,7,7,1,"قُلۡ أَعُوذُ بِرَبِّ ٱلۡفَلَقِ ١"
113,604,7,7,2,"مِن شَرِّ مَا خَلَقَ ٢"
113,604,7,8,3,"وَمِن شَرِّ غَاسِقٍ إِذَا وَقَبَ ٣"
113,604,8,8,4,"وَمِن شَرِّ ٱلنَّفَّٰثَٰتِ فِي ٱلۡعُقَدِ ٤"
113,604,9,9,5,"وَمِن شَرِّ حَاسِدٍ إِذَا حَسَدَ ٥"
114,604,12,12,1,"قُلۡ أَعُوذُ بِرَبِّ ٱلنَّاسِ ١"
114,604,12,12,2,"مَلِكِ ٱلنَّاسِ ٢"
114,604,12,13,3,"إِلَٰهِ ٱلنَّاسِ ٣"
114,604,13,13,4,"مِن شَرِّ ٱلۡوَسۡوَاسِ ٱلۡخَنَّاسِ ٤"
114,604,13,14,5,"ٱلَّذِي يُوَسۡوِسُ فِي صُدُورِ ٱلنَّاسِ ٥"
114,604,15,15,6,"مِنَ ٱلۡجِنَّةِ وَٱلنَّاسِ ٦"
)";

struct SuraRead {
    TLayoutParams layout{};
    TPageParserBase parser;
    std::unique_ptr<TBook> book;
    TSuraInfo info{};
};

std::unique_ptr<SuraRead> readSura(const QString &archivePath, int sura, int way)
{
    TArchive archive(Password);
    archive.setFileName(archivePath);
    auto read = std::make_unique<SuraRead>();
    read->layout = LayoutFromBytes(archive.ExtractItem(LayoutItemName), LayoutItemName);
    read->book = std::make_unique<TBook>(read->layout);
    TQDataFile reader(read->parser, *read->book, read->layout, 0, nullptr, SuraItemName(sura));
    reader.ReadSura(archive.ExtractItem(SuraItemName(sura)), way);
    read->info = reader.SuraInfo();
    return read;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

class ComposeSubsetTest : public ::testing::Test {
protected:
    QTemporaryDir sources, output;

    void SetUp() override
    {
        writeFile(sources.filePath(QStringLiteral("hafs.csv")), QByteArray(SubsetCsv));
        writeFile(sources.filePath(QStringLiteral("SOURCE.md")), "Text: the publisher, with attribution.\n");
    }

    TComposeOptions options() const
    {
        TComposeOptions options;
        options.SourcesFolder = sources.path();
        options.OutputFolder = output.path();
        options.FontsFolder = FontsFolder;
        options.Password = Password;
        options.Suras = {1, 108, 112, 113, 114};
        options.Ways = {26};
        return options;
    }

    QString archivePath() const { return output.filePath(QStringLiteral("DataLM/LumoraL_26.vlm")); }

    std::map<int, std::vector<TSourceVerse>> sourceVerses() const
    {
        std::map<int, std::vector<TSourceVerse>> verses;
        for (const TSourceVerse &verse : ReadMushafSource(sources.filePath(QStringLiteral("hafs.csv"))).Verses)
            verses[verse.Sura].push_back(verse);
        return verses;
    }
};

TEST_F(ComposeSubsetTest, WritesTheArchiveIconAndAttribution)
{
    const TComposeReport report = ComposeDataFolder(options());
    ASSERT_EQ(report.Ways.size(), 1u);
    EXPECT_EQ(report.Ways[0].ArchivePath, archivePath());

    TArchive archive(Password);
    archive.setFileName(archivePath());
    QStringList names;
    for (const ArchiveItemInfo &item : archive.items()) {
        names << item.name;
        EXPECT_TRUE(item.encrypted) << item.name.toStdString();
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{"A4L_7L42F.lmp", "Deco/CHeader.png", "Deco/LHeader.png", "Deco/RHeader.png",
                                  "Lumora/Soura_1.pqf", "Lumora/Soura_108.pqf", "Lumora/Soura_112.pqf",
                                  "Lumora/Soura_113.pqf", "Lumora/Soura_114.pqf", "SOURCE.md"}));
    EXPECT_TRUE(fileBytes(output.filePath(QStringLiteral("DataLM/qvdata.ic"))).startsWith("\x89PNG"));
    EXPECT_EQ(fileBytes(output.filePath(QStringLiteral("DataLM/SOURCE.md"))), fileBytes(sources.filePath(QStringLiteral("SOURCE.md"))));

    const TLayoutParams layout = LayoutFromBytes(archive.ExtractItem(LayoutItemName), LayoutItemName);
    EXPECT_EQ(layout.VerseMarkerMode, 2);
    EXPECT_EQ(layout.FontName.text(), QByteArray(ComposedFontName));
    EXPECT_EQ(layout.VerseEndText.text(), QByteArray("+"));
    EXPECT_EQ(layout.WordSeparator, ' ');
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(layout.FrameChars) + 1, 8), QByteArray("abcdefgh"));
    EXPECT_GT(layout.PageHeight, layout.PageWidth);
}

TEST_F(ComposeSubsetTest, PagesAndLinesAreThePrintedOnes)
{
    ComposeDataFolder(options());
    const std::map<int, int> printedPage{{1, 1}, {108, 602}, {112, 604}, {113, 604}, {114, 604}};
    for (const auto &[sura, verses] : sourceVerses()) {
        SCOPED_TRACE(sura);
        const auto read = readSura(archivePath(), sura, 26);
        const TBook &book = *read->book;
        EXPECT_EQ(read->info.SuraNumber, sura);
        EXPECT_EQ(read->info.Reading, 5);
        EXPECT_EQ(read->info.Recitation, 10);
        EXPECT_EQ(read->info.Way, 26);
        EXPECT_EQ(read->info.SplitMethod, 4);
        ASSERT_EQ(book.Count(), 1);
        const TPage &page = *book.PageAt(0);
        EXPECT_EQ(page.FirstVerse, 0);
        EXPECT_EQ(page.LastVerse, verses.size() - 1);
        EXPECT_EQ(page.Lines[0].Text, SuraName(sura)) << "the title line";
        // The first page of the Mushaf holds its title and seven lines (printed
        // lines 1 to 8); set in the middle of the fifteen lines, they all move
        // three lines down. Other pages keep their printed lines.
        const int shift = sura == 1 ? 3 : 0;

        std::vector<int> verseEnds;
        for (const PlacedWord &placed : wordsOf(book)) {
            const TWordParams &r = *placed.entry->Params;
            EXPECT_EQ(r.MushafPage, printedPage.at(sura));
            EXPECT_EQ(SuraOfKey(r.Ref), uint32_t(sura));
            if (r.VerseNumber == 0)
                continue; // the basmala of sura 1 in a transmission that does not count it
            const TSourceVerse &verse = verses[r.VerseNumber - 1];
            if (r.WordId == 0) {
                verseEnds.push_back(r.VerseNumber);
                EXPECT_EQ(placed.entry->Text, QByteArray("+"));
                EXPECT_EQ(placed.line, verse.LastLine - 1 + shift) << "verse " << r.VerseNumber << " ends on its last line";
                EXPECT_EQ(r.VerseNumberText.text().size(), QByteArray::number(r.VerseNumber).size());
                EXPECT_NE(r.NumberWidths & 0xFF, 0);
            } else if ((r.Ref & 0xFF) == 1) {
                EXPECT_EQ(placed.line, verse.FirstLine - 1 + shift) << "verse " << r.VerseNumber << " starts on its first line";
            }
            EXPECT_GE(r.X, 0);
            EXPECT_LE(r.X + r.Width, read->layout.PageWidth);
        }
        // Each line runs right to left, box after box, without overlapping.
        for (const TLine &line : page.Lines) {
            const TWordParams *previous = nullptr;
            for (const TWordEntry &entry : line.Words) {
                if (!entry.Params)
                    continue;
                if (previous) {
                    EXPECT_LE(entry.Params->X + entry.Params->Width, previous->X) << line.Text.toStdString();
                }
                previous = entry.Params.get();
            }
        }
        std::vector<int> expected(verses.size());
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(verseEnds, expected);
    }
}

TEST_F(ComposeSubsetTest, TitleAndBasmalaStandOnTheirPrintedLines)
{
    ComposeDataFolder(options());
    // Title line of each sura (the basmala on the next, sura 1 counting it as its
    // first verse); the first page of the Mushaf moves its lines three down.
    const std::map<int, int> titleLine{{1, 4}, {108, 12}, {112, 1}, {113, 5}, {114, 10}};
    for (const auto &[sura, line] : titleLine) {
        SCOPED_TRACE(sura);
        const auto read = readSura(archivePath(), sura, 26);
        const TBook &book = *read->book;
        const TLayoutParams &layout = read->layout;
        const auto baseline = [&](int printed) { return layout.Ascent + (printed - 1) * layout.LinePitch; };
        const int titleY = book.TitleTop + (book.HeaderBandHeight() + book.TitleBottom - book.TitleTop) / 2;
        EXPECT_NEAR(titleY, baseline(line), layout.LinePitch / 4);
        ASSERT_NE(book.TitleWordRecord(), nullptr);
        ASSERT_NE(book.SuraNameRecord(), nullptr);
        EXPECT_GT(book.TitleWordRecord()->X, book.SuraNameRecord()->X) << "the word before the name, right to left";
        EXPECT_EQ(book.RightNumberWesternRecord()->VerseNumberText.text(), QByteArray::number(sura));
        const TPage &page = *book.PageAt(0);
        if (sura == 1) {
            ASSERT_GE(page.Lines.size(), 5u);
            EXPECT_TRUE(page.Lines[1].Words.empty());
            EXPECT_TRUE(page.Lines[4].Words.front().Params) << "sura 1: its first verse follows the title";
            continue;
        }
        const int basmalaY = book.HeaderBandHeight() + int(std::lround(layout.LineAbove * 0.2)) + layout.BasmalaOffsetY;
        EXPECT_NEAR(basmalaY, baseline(line + 1), layout.LinePitch / 4);
        ASSERT_EQ(page.Lines[1].Words.size(), 4u);
        for (const TWordEntry &word : page.Lines[1].Words)
            EXPECT_FALSE(word.Params) << "the basmala line has no records";
        for (int empty = 2; empty <= line; ++empty)
            EXPECT_TRUE(page.Lines[std::size_t(empty)].Words.empty()) << "line " << empty;
    }
}

TEST_F(ComposeSubsetTest, EveryMarkOutsideTheCodePageBecomesASign)
{
    ComposeDataFolder(options());
    for (const auto &[sura, verses] : sourceVerses()) {
        SCOPED_TRACE(sura);
        const auto read = readSura(archivePath(), sura, 26);
        for (const PlacedWord &placed : wordsOf(*read->book)) {
            const TWordParams &r = *placed.entry->Params;
            if (r.WordId == 0 || r.VerseNumber == 0)
                continue;
            const TVerseText verse = SplitVerseText(verses[r.VerseNumber - 1].Text, QString());
            const QString source = verse.Words[(r.Ref & 0xFF) - 1].Text;
            std::vector<int> expected;
            QString kept;
            for (const QChar c : source) {
                if (c.unicode() == 0x0654 && kept.endsWith(QChar(0x064A)))
                    kept.back() = QChar(0x0626); // yeh and hamza above: the yeh with hamza
                else if (c.unicode() == AlefWasla)
                    kept += QChar(char16_t(PlainAlef));
                else if (FitsCodePage1256(c.unicode()))
                    kept += c;
                if (!FitsCodePage1256(c.unicode()) && !(c.unicode() == 0x0654 && kept.endsWith(QChar(0x0626))))
                    expected.push_back(*SignCodeOfMark(c.unicode(), TScriptStyle::Mashriqi));
            }
            std::vector<int> drawn;
            if (const TSignList *signs = read->book->FindSignListOfWord(r.WordId))
                for (const TSignItem &item : *signs)
                    drawn.push_back(item.SignCode);
            std::sort(expected.begin(), expected.end());
            std::sort(drawn.begin(), drawn.end());
            EXPECT_EQ(drawn, expected) << source.toStdString();
            // The text is the kept characters, with tatweels put in where a
            // justified line elongates the word (never fewer than the source has).
            const QByteArray text = placed.entry->Text;
            QByteArray letters = text, keptLetters = WideToAnsi(kept);
            letters.replace('\xDC', QByteArray());
            keptLetters.replace('\xDC', QByteArray());
            EXPECT_EQ(letters, keptLetters) << source.toStdString();
            EXPECT_GE(text.count('\xDC'), WideToAnsi(kept).count('\xDC')) << source.toStdString();
            EXPECT_FALSE(text.endsWith('\xDC')) << source.toStdString();
        }
    }
}

TEST_F(ComposeSubsetTest, BadSourcesStopBeforeAnythingIsWritten)
{
    const QByteArray good(SubsetCsv);
    const struct {
        const char *problem;
        QByteArray csv;
        const char *message;
    } cases[] = {
        {"missing file", QByteArray(), "hafs.csv: file not found"},
        {"verse count", QByteArray(good).replace(good.mid(good.indexOf("\n112,604,4,4,4,"), good.indexOf("\n113,") - good.indexOf("\n112,604,4,4,4,")), ""),
         "hafs.csv: sura 112 has 3 verses; the catalogue counts 4 in verse-count school 4"},
        {"line 16", QByteArray(good).replace("\n108,602,15,15,3,", "\n108,602,15,16,3,"), "last line \"16\" is not a number in 1..15"},
        {"no page", QByteArray(good).replace("\n113,604,8,8,4,", "\n113,,8,8,4,"), "sura 113 verse 4: no page"},
        {"no line", QByteArray(good).replace("\n114,604,13,13,4,", "\n114,604,,13,4,"), "sura 114 verse 4: no first line"},
        {"order", QByteArray(good).replace("\n113,604,7,7,2,", "\n113,604,9,9,2,"), "sura 113 verse 2: it starts on page 604 line 9, but verse 1 ends on page 604 line 7"},
        {"lone mark first", QByteArray(good).replace("\n114,604,12,12,2,\"", "\n114,604,12,12,2,\"ۚ "),
         "sura 114 verse 2: the lone mark \"ۚ\" (U+06DA) has no word before it to join"},
        {"lone vowel", QByteArray(good).replace("\u00a0٢\"\n114,604,12,13,3,", " َ\u00a0٢\"\n114,604,12,13,3,"),
         "way 26: hafs.csv: line 22: sura 114 verse 2: the lone mark \"َ\" (U+064E) cannot be joined to the word "
         "\"ٱلنَّاسِ\" before it: it is not one pause sign"},
        {"second pause sign", QByteArray(good).replace("\u00a0٢\"\n114,604,12,13,3,", "ۚ ۖ\u00a0٢\"\n114,604,12,13,3,"),
         "way 26: hafs.csv: line 22: sura 114 verse 2: the lone mark \"ۖ\" (U+06D6) cannot be joined to the word "
         "\"ٱلنَّاسِۚ\" before it: the word has a pause sign of its own"},
    };
    QDir().mkpath(output.filePath(QStringLiteral("DataLM")));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.problem);
        writeFile(archivePath(), "a good archive");
        QFile::remove(sources.filePath(QStringLiteral("hafs.csv")));
        if (!c.csv.isEmpty())
            writeFile(sources.filePath(QStringLiteral("hafs.csv")), c.csv);
        try {
            ComposeDataFolder(options());
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.message))) << error.message().toStdString();
        }
        EXPECT_EQ(fileBytes(archivePath()), QByteArray("a good archive"));
        EXPECT_EQ(QDir(output.filePath(QStringLiteral("DataLM"))).entryList(QDir::Files), QStringList{"LumoraL_26.vlm"});
    }
}

TEST_F(ComposeSubsetTest, AWayWithoutContentTakesThatOfAnotherWayOfItsReading)
{
    // Shu'ba (way 23) counts as Hafs does, so the Hafs subset stands for its text.
    writeFile(sources.filePath(QStringLiteral("shouba.csv")), QByteArray(SubsetCsv));
    const struct {
        const char *what;
        std::vector<int> contentWays; // ways with a content folder
        const char *contentOf;        // the way whose file the archive holds, or none
    } cases[] = {
        {"its own folder", {23, 26}, "23"},
        {"Hafs's folder, the same reading", {26}, "26"},
        {"Warsh's folder, another reading", {3}, nullptr},
        {"no folder", {}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(sources.filePath(QStringLiteral("content"))).removeRecursively();
        for (const int way : c.contentWays) {
            const QString folder = sources.filePath(QStringLiteral("content/way%1").arg(way));
            QDir().mkpath(folder);
            writeFile(folder + QStringLiteral("/Idioms_Def.xml"), QByteArray::number(way));
        }
        TComposeOptions o = options();
        o.Suras = {112};
        o.Ways = {23};
        const TComposeReport report = ComposeDataFolder(o);

        TArchive archive(Password);
        archive.setFileName(output.filePath(QStringLiteral("DataLM/LumoraL_23.vlm")));
        bool held = false;
        for (const ArchiveItemInfo &item : archive.items())
            held = held || item.name == QLatin1String("Idioms_Def.xml");
        const bool noted = std::any_of(report.Notes.begin(), report.Notes.end(),
                                       [](const QString &note) { return note.startsWith(QLatin1String("way 23: no content files")); });
        if (c.contentOf) {
            ASSERT_TRUE(held);
            EXPECT_EQ(archive.ExtractItem(QStringLiteral("Idioms_Def.xml")), QByteArray(c.contentOf));
            EXPECT_FALSE(noted);
        } else {
            EXPECT_FALSE(held);
            EXPECT_TRUE(noted);
        }
    }
}

TEST(VerseNumberTextTest, DigitsOfThePageFontMostSignificantFirst)
{
    EXPECT_EQ(VerseNumberText(7), QByteArray("\xEE"));
    EXPECT_EQ(VerseNumberText(286), QByteArray("\xE7\xEF\xEB"));
    EXPECT_EQ(VerseNumberText(10), QByteArray("\xE2\xE0"));
}

TEST(CheckSuraBasmalaTest, TheBasmalaUnderATitleMustBeTheWaysOwn)
{
    const QStringList ornamentWords = OrnamentBasmalaText.split(QLatin1Char(' '));
    const std::vector<QString> hafs(ornamentWords.begin(), ornamentWords.end());
    const std::vector<QString> warsh = {QString::fromUtf8("بِسْمِ"), QString::fromUtf8("اِ۬للَّهِ"),
                                        QString::fromUtf8("اِ۬لرَّحْمَٰنِ"), QString::fromUtf8("اِ۬لرَّحِيمِ")};
    const std::vector<uint32_t> keys = {11, 12, 13, 14};
    const auto ornament = [] {
        TPageFileLine line;
        for (const char *word : {"a", "b", "c", "d"})
            line.Words.push_back({QByteArray(word), std::nullopt, 0});
        return line;
    };
    const auto words = [](std::vector<uint32_t> ids, uint8_t flags) {
        TPageFileLine line;
        for (const uint32_t id : ids) {
            TWordFileRecord record{};
            record.WordId = id;
            record.Flags = flags;
            line.Words.push_back({QByteArray("w"), record, 0});
        }
        return line;
    };
    const struct {
        const char *what;
        TPageFileLine line;
        const std::vector<QString> &basmala;
        bool own;
    } cases[] = {
        {"the ornament for a way that writes it as Hafs does", ornament(), hafs, true},
        {"the ornament for Warsh", ornament(), warsh, false},
        {"Warsh's own words", words(keys, OwnBasmalaWordFlag), warsh, true},
        {"other words", words({11, 12, 13, 15}, OwnBasmalaWordFlag), warsh, false},
        {"a word missing", words({11, 12, 13}, OwnBasmalaWordFlag), warsh, false},
        {"words not marked as the way's basmala", words(keys, 0), warsh, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.own) {
            EXPECT_NO_THROW(CheckSuraBasmala(c.line, c.basmala, keys, QStringLiteral("way 3: sura 2")));
            continue;
        }
        try {
            CheckSuraBasmala(c.line, c.basmala, keys, QStringLiteral("way 3: sura 2"));
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("way 3: sura 2: "))) << error.message().toStdString();
        }
    }
}

// Suras of the bundled sources of both ways, composed once for the tests below.
class ComposeBundledTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        output = std::make_unique<QTemporaryDir>();
        TComposeOptions options;
        options.SourcesFolder = BundledSources;
        options.OutputFolder = output->path();
        options.FontsFolder = FontsFolder;
        options.Password = Password;
        options.Suras = {1, 2, 112, 113, 114};
        options.Ways = {26, 3};
        report = ComposeDataFolder(options);
        signs = LoadSignMetrics(FontsFolder + QStringLiteral("/signs.tsv"));
    }

    static void TearDownTestSuite() { output.reset(); }

    static std::unique_ptr<SuraRead> read(int way, int sura)
    {
        return readSura(output->filePath(QStringLiteral("DataLM/LumoraL_%1.vlm").arg(way)), sura, way);
    }

    static inline std::unique_ptr<QTemporaryDir> output;
    static inline TComposeReport report;
    static inline TSignMetrics signs;
};

TEST_F(ComposeBundledTest, SuraTwoOfBothWaysSpansItsPrintedPages)
{
    ASSERT_EQ(report.Ways.size(), 2u);
    for (const auto &[way, verses] : std::map<int, int>{{26, 286}, {3, 285}}) {
        SCOPED_TRACE(way);
        const auto read = ComposeBundledTest::read(way, 2);
        const TBook &book = *read->book;
        ASSERT_EQ(book.Count(), 48);
        int lastEnd = 0;
        for (const PlacedWord &placed : wordsOf(book)) {
            const TWordParams &r = *placed.entry->Params;
            EXPECT_EQ(r.MushafPage, placed.page + 2);
            if (r.WordId == 0) {
                EXPECT_EQ(r.VerseNumber, lastEnd + 1);
                lastEnd = r.VerseNumber;
            }
        }
        EXPECT_EQ(lastEnd, verses);
        EXPECT_EQ(read->info.Way, way);
    }
}

TEST_F(ComposeBundledTest, PauseSignsStayWithinTheirLine)
{
    // Each pause sign stands over its own word: its ink stays inside the line
    // box above the baseline instead of reaching towards the line above.
    for (const int way : {26, 3}) {
        SCOPED_TRACE(way);
        const auto read = ComposeBundledTest::read(way, 2);
        const TLayoutParams &layout = read->layout;
        const double unit = CanvasPixelSize(SignSize(layout.FontSize)) / double(SignFontUnitsPerEm);
        int pauses = 0;
        for (const PlacedWord &placed : wordsOf(*read->book)) {
            const TWordParams &r = *placed.entry->Params;
            const TSignList *list = r.PauseCode ? read->book->FindSignListOfWord(r.WordId) : nullptr;
            if (!list)
                continue;
            for (const TSignItem &item : *list) {
                if (item.SignCode != r.PauseCode)
                    continue;
                ++pauses;
                const double inkTop = item.DY - signs.Codes[item.SignCode].YMax * unit; // below the line top
                EXPECT_GE(inkTop, layout.Ascent - layout.LineAbove)
                    << "page " << placed.page + 1 << " line " << placed.line + 1 << ": " << placed.entry->Text.toStdString();
            }
        }
        EXPECT_GT(pauses, 300);
    }
}

// The boxes of the entries of line `line` of a page, right to left.
std::vector<const TWordParams *> boxesOf(const TPage &page, int line)
{
    std::vector<const TWordParams *> boxes;
    for (const TWordEntry &entry : page.Lines[std::size_t(line)].Words)
        if (entry.Params)
            boxes.push_back(entry.Params.get());
    return boxes;
}

TEST_F(ComposeBundledTest, JustifiedLinesFillTheBlockWithEvenGaps)
{
    for (const int way : {26, 3}) {
        SCOPED_TRACE(way);
        const auto read = ComposeBundledTest::read(way, 2);
        const TLayoutParams &layout = read->layout;
        const TBook &book = *read->book;
        double gaps = 0;
        int count = 0, elongated = 0;
        // Page 1 of the sura is an opening page, and its very last line may be short.
        for (int p = 1; p < book.Count(); ++p) {
            const TPage &page = *book.PageAt(p);
            for (int l = 0; l < int(page.Lines.size()); ++l) {
                const std::vector<const TWordParams *> boxes = boxesOf(page, l);
                if (boxes.size() < 2 || (p + 1 == book.Count() && l + 1 == int(page.Lines.size())))
                    continue;
                SCOPED_TRACE(testing::Message() << "page " << p + 1 << " line " << l + 1);
                EXPECT_NEAR(boxes.front()->X + boxes.front()->Width, layout.RightGuide, 1) << "starts at the right edge";
                EXPECT_NEAR(boxes.back()->X, layout.LeftGuide, 1) << "ends at the left edge";
                for (std::size_t k = 1; k < boxes.size(); ++k) {
                    const int gap = boxes[k - 1]->X - (boxes[k]->X + boxes[k]->Width);
                    EXPECT_GE(gap, 2);
                    EXPECT_LE(gap, 41);
                    gaps += gap;
                    ++count;
                }
                for (const TWordEntry &entry : page.Lines[std::size_t(l)].Words) {
                    elongated += entry.Text.contains('\xDC') ? 1 : 0;
                    EXPECT_EQ(entry.Params->KashidaShift, 0);
                }
            }
        }
        EXPECT_GE(gaps / count, layout.SpaceWidth) << "the gaps stay near the normal gap";
        EXPECT_LE(gaps / count, TPageGeometry{}.WideGap) << "the gaps stay near the normal gap";
        EXPECT_GT(elongated, 0) << "the lines are filled by elongations too";
    }
}

TEST_F(ComposeBundledTest, ElongationsAreFewAndOfModerateLength)
{
    // As in the print, a line elongates a few of its words in runs of a
    // moderate length; most words keep their shape.
    for (const TWayReport &way : report.Ways) {
        SCOPED_TRACE(testing::Message() << "way " << int(way.Way));
        const TJustificationTally &tally = way.Stats.Justification;
        EXPECT_LT(tally.ElongatedWords, 0.5 * tally.Words) << DescribeJustification(tally).toStdString();
        EXPECT_LE(Percentile(tally.LinesByElongations, 0.5), 3) << "elongations of a typical line";
        EXPECT_LE(Percentile(tally.LinesByElongations, 0.95), 6);
        EXPECT_LE(tally.LongestRun, LongestRun);
        EXPECT_GE(Percentile(tally.GapsByTenths, 0.5), 10) << "gaps around the normal gap";
        const TPageGeometry geometry;
        EXPECT_LE(Percentile(tally.GapsByTenths, 0.95), 10 * geometry.WideGap / geometry.NormalGap + 1);

        // What the pages hold: no word with a longer run of tatweels.
        const auto read = ComposeBundledTest::read(way.Way, 2);
        for (const PlacedWord &placed : wordsOf(*read->book)) {
            const QByteArray &text = placed.entry->Text;
            int run = 0;
            for (const char c : text) {
                run = c == '\xDC' ? run + 1 : 0;
                EXPECT_LE(run, LongestRun) << "page " << placed.page + 1 << " line " << placed.line + 1;
            }
        }
    }
}

TEST_F(ComposeBundledTest, ShortLinesAreCentredAtNaturalSpacing)
{
    // The last lines of suras 112 and 114, and the line before the last of
    // sura 114 («يُوَسۡوِسُ فِي صُدُورِ ٱلنَّاسِ»), which the print leaves short.
    const struct {
        int sura;
        int fromEnd; // 0: the last line of the sura's last page
    } cases[] = {{112, 0}, {114, 0}, {114, 1}};
    for (const int way : {26, 3})
        for (const auto &c : cases) {
            const int sura = c.sura;
            SCOPED_TRACE(testing::Message() << "way " << way << " sura " << sura << " line " << c.fromEnd << " from the end");
            const auto read = ComposeBundledTest::read(way, sura);
            const TPage &page = *read->book->PageAt(read->book->Count() - 1);
            const int line = int(page.Lines.size()) - 1 - c.fromEnd;
            const std::vector<const TWordParams *> boxes = boxesOf(page, line);
            ASSERT_GE(boxes.size(), 2u);
            for (const TWordEntry &entry : page.Lines[std::size_t(line)].Words)
                EXPECT_FALSE(entry.Text.contains('\xDC')) << "not elongated: " << entry.Text.toStdString();
            for (std::size_t k = 1; k < boxes.size(); ++k)
                EXPECT_NEAR(boxes[k - 1]->X - (boxes[k]->X + boxes[k]->Width), read->layout.SpaceWidth, 1);
            const int right = read->layout.PageWidth - (boxes.front()->X + boxes.front()->Width);
            EXPECT_NEAR(boxes.back()->X, right, 2) << "centred";
            EXPECT_GT(boxes.back()->X, read->layout.LeftGuide + 40) << "short of the block";
        }
}

TEST_F(ComposeBundledTest, OpeningPagesStandInTheMiddleOfThePage)
{
    for (const int way : {26, 3})
        for (const int sura : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "way " << way << " sura " << sura);
            const auto read = ComposeBundledTest::read(way, sura);
            const TPage &page = *read->book->PageAt(0);
            std::vector<int> used;
            for (int l = 1; l < int(page.Lines.size()); ++l)
                if (!page.Lines[std::size_t(l)].Words.empty())
                    used.push_back(l);
            ASSERT_FALSE(used.empty());
            // Sura 2 draws its basmala (line 1) at the header's place, on the
            // line just over its verses.
            std::vector<int> lines = used;
            if (sura == 2)
                lines.erase(lines.begin());
            for (std::size_t k = 0; k < lines.size(); ++k)
                EXPECT_EQ(lines[k], lines.front() + int(k)) << "no line left empty between them";
            const int first = sura == 2 ? lines.front() - 1 : lines.front();
            EXPECT_NEAR((first + lines.back()) / 2.0, 7, 0.5) << "the lines stand on the middle lines";
            for (const int l : used) {
                const std::vector<const TWordParams *> boxes = boxesOf(page, l);
                if (boxes.empty())
                    continue;
                const int right = read->layout.PageWidth - (boxes.front()->X + boxes.front()->Width);
                EXPECT_NEAR(boxes.back()->X, right, 2) << "line " << l + 1 << " centred";
            }
        }
}

TEST_F(ComposeBundledTest, TheBasmalaOverEachSuraIsTheWaysOwn)
{
    // Hafs writes the basmala as the ornament draws it; Warsh writes it with
    // its own wasla and round sukun, as its Al-Fatiha shows it: its suras open
    // with those words, centred at natural spacing on the basmala's baseline.
    const auto hafs = read(26, 2);
    for (const TWordEntry &word : hafs->book->PageAt(0)->Lines[1].Words)
        EXPECT_FALSE(word.Params) << "Hafs: the ornament";

    const auto fatiha = read(3, 1);
    std::vector<std::pair<QByteArray, std::vector<int>>> own; // text and sign codes of each word
    const auto drawn = [](const TBook &book, const TWordEntry &word) {
        std::vector<int> codes;
        if (const TSignList *signs = book.FindSignListOfWord(word.Params->WordId))
            for (const TSignItem &item : *signs)
                codes.push_back(item.SignCode);
        // Al-Fatiha elongates its basmala to fill its opening page's measure.
        return std::pair(QByteArray(word.Text).replace('\xDC', QByteArray()), codes);
    };
    for (const PlacedWord &placed : wordsOf(*fatiha->book))
        if (placed.record().VerseNumber == 0)
            own.push_back(drawn(*fatiha->book, *placed.entry));
    ASSERT_EQ(own.size(), 4u);
    EXPECT_TRUE(std::any_of(own[1].second.begin(), own[1].second.end(), [](int code) { return code == 76; }))
        << "the filled stop over the alef of «اِ۬للَّهِ»";

    for (const int sura : {2, 112, 113, 114}) {
        SCOPED_TRACE(sura);
        const auto read = ComposeBundledTest::read(3, sura);
        const TBook &book = *read->book;
        const TLayoutParams &layout = read->layout;
        const TLine &line = book.PageAt(0)->Lines[1];
        ASSERT_EQ(line.Words.size(), 4u);
        const int baseline = book.HeaderBandHeight() + int(std::lround(layout.LineAbove * 0.2)) + layout.BasmalaOffsetY;
        for (std::size_t k = 0; k < 4; ++k) {
            const TWordEntry &word = line.Words[k];
            ASSERT_TRUE(word.Params) << k;
            EXPECT_TRUE(word.Params->Flags & OwnBasmalaWordFlag) << k;
            EXPECT_EQ(drawn(book, word), own[k]) << k;
            EXPECT_EQ(word.Params->Y, baseline - layout.Ascent) << k;
            if (k > 0) {
                EXPECT_NEAR(line.Words[k - 1].Params->X - (word.Params->X + word.Params->Width), layout.SpaceWidth, 1) << k;
            }
        }
        const int right = line.Words.front().Params->X + line.Words.front().Params->Width;
        const int left = line.Words.back().Params->X;
        EXPECT_NEAR(left, layout.PageWidth - right, 2) << "centred";
        EXPECT_EQ(read->info.BasmalaWidth, right - left);
    }
}

TEST_F(ComposeBundledTest, TitleBandsStayClearOfTheLinesAroundThem)
{
    // The rows of the title pictures that hold ink.
    TArchive archive(Password);
    archive.setFileName(output->filePath(QStringLiteral("DataLM/LumoraL_26.vlm")));
    const QImage centre = QImage::fromData(archive.ExtractItem(QStringLiteral("Deco/CHeader.png")));
    ASSERT_FALSE(centre.isNull());
    int inkTop = centre.height(), inkBottom = -1;
    for (int y = 0; y < centre.height(); ++y)
        for (int x = 0; x < centre.width(); ++x)
            if (qAlpha(centre.pixel(x, y)) > 0) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y + 1);
            }
    // The screen draws the pictures up to a millimetre below TitleTop.
    constexpr double ScreenMargin = 4;
    constexpr double Clearance = 2;

    for (const int way : {26, 3})
        for (const int sura : {1, 2, 112, 113, 114}) {
            SCOPED_TRACE(testing::Message() << "way " << way << " sura " << sura);
            const auto read = ComposeBundledTest::read(way, sura);
            const TBook &book = *read->book;
            const TLayoutParams &layout = read->layout;
            const double band = book.HeaderBandHeight();
            const double top = book.TitleTop + inkTop * band / centre.height();
            const double bottom = book.TitleTop + ScreenMargin + inkBottom * band / centre.height();
            const QFontMetricsF text(CanvasFont(QString::fromLatin1(ComposedFontName), layout.FontSize));
            const double unit = CanvasPixelSize(SignSize(layout.FontSize)) / double(SignFontUnitsPerEm);
            const auto baseline = [&](int line) { return layout.Ascent + line * layout.LinePitch; };

            // What stands under the title: the basmala, drawn at the header's
            // place, or the first line of verses.
            const TPage &page = *book.PageAt(0);
            double below = 1e9;
            const bool ornament = sura != 1 && !page.Lines[1].Words.front().Params;
            if (ornament) {
                const QFontMetricsF basmala(CanvasFont(OrnamentalBasmalaFontName, OrnamentalBasmalaSize(layout.FontSize)));
                const double y = book.HeaderBandHeight() + std::lround(layout.LineAbove * 0.2) + layout.BasmalaOffsetY;
                below = y + basmala.tightBoundingRect(AnsiToWide(layout.BasmalaGlyphs.text())).top();
            } else {
                // The words of the basmala (on their baseline) or of the first verse line.
                int l = 1;
                while (page.Lines[std::size_t(l)].Words.empty())
                    ++l;
                for (const TWordEntry &entry : page.Lines[std::size_t(l)].Words) {
                    if (!entry.Params || entry.Params->WordId == 0)
                        continue;
                    const double top = entry.Params->Y; // the top of its line, baseline - Ascent
                    below = std::min(below, top + layout.Ascent + text.tightBoundingRect(AnsiToWide(entry.Text)).top());
                    if (const TSignList *list = book.FindSignListOfWord(entry.Params->WordId))
                        for (const TSignItem &item : *list)
                            below = std::min(below, top + item.DY - signs.Codes[item.SignCode].YMax * unit);
                }
            }
            EXPECT_LE(bottom + Clearance, below) << "the band touches the line under it";

            // What stands over it: the last line of the sura before, on the same page.
            if (sura == 113 || sura == 114) {
                const auto before = ComposeBundledTest::read(way, sura - 1);
                const TPage &last = *before->book->PageAt(before->book->Count() - 1);
                const int l = int(last.Lines.size()) - 1;
                double above = -1e9;
                for (const TWordEntry &entry : last.Lines[std::size_t(l)].Words) {
                    if (!entry.Params || entry.Params->WordId == 0)
                        continue;
                    above = std::max(above, baseline(l) + text.tightBoundingRect(AnsiToWide(entry.Text)).bottom());
                    if (const TSignList *list = before->book->FindSignListOfWord(entry.Params->WordId))
                        for (const TSignItem &item : *list)
                            above = std::max(above, baseline(l) - layout.Ascent + item.DY - signs.Codes[item.SignCode].YMin * unit);
                }
                EXPECT_GE(top - Clearance, above) << "the band touches the line over it";
            }
        }
}

} // namespace
} // namespace lumora
