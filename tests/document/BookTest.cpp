// The book and page model: counting words, the palette, sizes, pages and
// clearing; the coordinate arithmetic of pages.

#include "ArchiveTestSupport.h"
#include "PageFileFixture.h"

#include "document/BasePrinter.h"
#include "document/Book.h"
#include "document/Page.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace lumora;
using namespace lumora::test;

namespace {

using LineWords = std::vector<const char *>;

std::unique_ptr<TPage> MakePage(uint16_t firstVerse, const std::vector<LineWords> &lines)
{
    auto page = std::make_unique<TPage>(nullptr, firstVerse, uint16_t(firstVerse + 1));
    for (const LineWords &words : lines) {
        TLine line;
        for (const char *text : words)
            line.Words.push_back({QByteArray(text), std::make_unique<TWordParams>()});
        page->Lines.push_back(std::move(line));
    }
    return page;
}

const LineWords Title = {"aa", "bbb"};
const LineWords Basmala = {"c", "dd"};
const LineWords Verse = {"eeee", "*", "f"};

} // namespace

TEST(Page, WordCountAndTextWeightLeaveOutTitleBasmalaAndVerseEnds)
{
    const struct {
        int sura;
        uint16_t firstVerse;
        std::vector<LineWords> lines;
        int words;
        int weight;
    } cases[] = {
        {2, 0, {Title, Basmala, Verse}, 2, 5},        // title and basmala left out
        {1, 0, {Title, Basmala, Verse}, 4, 8},        // sura 1 and 9: only the title
        {9, 0, {Title, Basmala, Verse}, 4, 8},
        {2, 3, {Title, Basmala, Verse}, 6, 13},       // not the opening page: every line
        {2, 0, {Title, Basmala}, 0, 0},
        {1, 0, {Title}, 0, 0},
        {2, 0, {}, 0, 0},
        {2, 5, {{"*", "*"}}, 0, 0},
    };
    for (const auto &c : cases) {
        TLayoutParams layout = TestLayout();
        layout.SuraNumber = uint8_t(c.sura);
        TBook book(layout);
        book.AddPage(MakePage(c.firstVerse, c.lines));
        EXPECT_EQ(book.PageAt(0)->WordCount(), c.words) << "sura " << c.sura << ", " << c.lines.size() << " lines";
        EXPECT_EQ(book.PageAt(0)->TextWeight(), c.weight) << "sura " << c.sura << ", " << c.lines.size() << " lines";
    }
}

TEST(Book, WordCountAndTextWeightSumThePagesBeforeN)
{
    TLayoutParams layout = TestLayout();
    layout.SuraNumber = 2;
    TBook book(layout);
    book.AddPage(MakePage(0, {Title, Basmala, Verse}));
    book.AddPage(MakePage(1, {Verse, Verse}));
    book.AddPage(MakePage(3, {Basmala}));

    EXPECT_EQ(book.WordCount(0), 2 + 4 + 2);
    EXPECT_EQ(book.WordCount(book.Count()), book.WordCount(0));
    EXPECT_EQ(book.WordCount(1), 2);
    EXPECT_EQ(book.TextWeight(0), 5 + 10 + 3);
    EXPECT_EQ(book.TextWeight(2), 15);
    EXPECT_EQ(ErrorOf([&] { book.WordCount(4); }), QStringLiteral("List index out of bounds (3)"));
}

TEST(Book, AddPageNumbersAndBindsThePage)
{
    TLayoutParams layout = TestLayout();
    layout.FontSize = 45;
    TBook book(layout);
    EXPECT_EQ(book.AddPage(MakePage(0, {})), 0);
    EXPECT_EQ(book.AddPage(MakePage(1, {})), 1);

    const TPage &page = *book.PageAt(1);
    EXPECT_EQ(page.PageNumber, 2);
    EXPECT_EQ(page.OwnerBook, &book);
    EXPECT_EQ(page.Layout, &layout);
    EXPECT_EQ(page.TextSize, 45);
    EXPECT_EQ(page.MarkerSize, 34); // 45 x 0.7608 = 34.24
    EXPECT_EQ(page.SignSize, 28);   // 45 x 0.6222 = 28
    EXPECT_EQ(page.DpiY, 96);
    EXPECT_EQ(page.HighlightVerse, -1);
    EXPECT_FALSE(page.ScaledMode);
    EXPECT_FALSE(page.Precomposed);
}

TEST(Book, FontSizesRoundToNearest)
{
    const struct {
        int fontSize;
        int markerSize;
        int signSize;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 1}, {28, 21, 17}, {30, 23, 19}, {139, 106, 86}, {65535, 49858, 40777}};
    for (const auto &c : cases) {
        EXPECT_EQ(MarkerSizeFor(c.fontSize), c.markerSize) << c.fontSize;
        EXPECT_EQ(SignSizeFor(c.fontSize), c.signSize) << c.fontSize;
    }
}

TEST(Book, PageAtRefusesIndexesOutsideTheBook)
{
    TLayoutParams layout = TestLayout();
    TBook book(layout);
    EXPECT_EQ(ErrorOf([&] { book.PageAt(0); }), QStringLiteral("List index out of bounds (0)"));
    book.AddPage(MakePage(0, {}));
    EXPECT_EQ(ErrorOf([&] { book.PageAt(-1); }), QStringLiteral("List index out of bounds (-1)"));
    EXPECT_EQ(ErrorOf([&] { book.PageAt(1); }), QStringLiteral("List index out of bounds (1)"));
}

TEST(Book, StartsWithItsDefaults)
{
    TLayoutParams layout = TestLayout();
    const TBook book(layout);
    EXPECT_EQ(book.LegendValue, 2147483647);
    EXPECT_EQ(book.Reading, 5);
    EXPECT_EQ(book.Way, 0);
    EXPECT_EQ(book.Recitation, 0);
    EXPECT_FALSE(book.Precomposed);
    EXPECT_EQ(book.TitleWordRecord(), nullptr);
    EXPECT_TRUE(book.SignLists().empty());
}

TEST(Book, HeaderBandHeightRoundsHalfTheLineBelowToEven)
{
    const struct {
        uint16_t lineAbove;
        uint16_t lineBelow;
        int height;
    } cases[] = {{10, 0, 10}, {10, 1, 12}, {10, 2, 13}, {10, 3, 14}, {10, 5, 18}, {0, 7, 10}, {65535, 65535, 65535 + 98302}};
    for (const auto &c : cases) {
        TLayoutParams layout = TestLayout();
        layout.LineAbove = c.lineAbove;
        layout.LineBelow = c.lineBelow;
        EXPECT_EQ(TBook(layout).HeaderBandHeight(), c.height) << c.lineAbove << " " << c.lineBelow;
    }
}

TEST(Book, PaletteTakesItsColoursFromTheLayout)
{
    // Every 32-bit slot of the layout holds its own offset, so each palette
    // entry shows where it came from.
    TLayoutParams layout{};
    for (int offset = 0; offset + 4 <= LayoutRecordSize; offset += 4) {
        const uint32_t value = uint32_t(offset);
        std::memcpy(reinterpret_cast<char *>(&layout) + offset, &value, 4);
    }
    TBook book(layout);
    book.ApplyLayoutColors(layout);

    const std::map<int, uint32_t> expected = {
        {-10, 300}, {-9, 360}, {-8, 312}, {-7, 352}, {-6, 316}, {-5, 376}, {-4, 348}, {-3, 344},
        {-2, 0x0000FF00}, {-1, 424}, {0, 356}, {1, 0}, {2, 428}, {3, 0}, {4, 0}, {5, 404},
        {6, 400}, {7, 392}, {8, 388}, {9, 368}, {10, 404}, {11, 0}, {12, 416}, {13, 396},
        {14, 372}, {15, 420}, {16, 384}, {17, 380}, {18, 400}, {19, 400}, {20, 0}, {21, 376},
        {22, 364}, {23, 364}, {24, 408}, {25, 384}, {26, 404}, {27, 404},
    };
    ASSERT_EQ(expected.size(), std::size_t(PaletteSize));
    for (const auto &[index, colour] : expected)
        EXPECT_EQ(book.PaletteEntry(index), colour) << "index " << index;
    ExpectMentions(ErrorOf([&] { book.PaletteEntry(28); }), {QStringLiteral("colour index 28")});
    ExpectMentions(ErrorOf([&] { book.PaletteEntry(-11); }), {QStringLiteral("colour index -11")});

    // A theme change is taken by applying the layout again.
    layout.TextColor = 0x123456;
    book.ApplyLayoutColors(layout);
    EXPECT_EQ(book.PaletteEntry(-10), 0x123456u);
}

TEST(Book, SignListLookupTakesTheFirstEntryOfAKey)
{
    TLayoutParams layout = TestLayout();
    TBook book(layout);
    const TSignList *first = book.AddSignList("7", {{1, 0, 0, 0, 0}});
    book.AddSignList("8", {});
    const TSignList *second = book.AddSignList("7", {{2, 0, 0, 0, 0}});
    EXPECT_EQ(book.FindSignList("7"), first);
    EXPECT_NE(first, second);
    EXPECT_EQ(book.FindSignList("9"), nullptr);
    EXPECT_EQ(book.FindSignListOfWord(7), first);
    EXPECT_EQ(book.SignListKey(second), QByteArray("7"));

    // Only the plain decimal text of a WordId is a WordId's key.
    const TSignList *padded = book.AddSignList("012", {});
    const TSignList *word = book.AddSignList("abc", {});
    const TSignList *large = book.AddSignList("4294967296", {});
    EXPECT_EQ(book.FindSignListOfWord(12), nullptr);
    EXPECT_EQ(book.FindSignList("012"), padded);
    EXPECT_EQ(book.FindSignList("abc"), word);
    EXPECT_EQ(book.FindSignList("4294967296"), large);
    EXPECT_EQ(book.FindSignListOfWord(0), nullptr);
    const TSignList *maximum = book.AddSignList("4294967295", {});
    EXPECT_EQ(book.FindSignListOfWord(4294967295u), maximum);
}

TEST(Book, ClearDropsTitlesAndSignListsAndOnRequestThePages)
{
    for (const bool freePages : {true, false}) {
        ReadResult result;
        result.read(WritePageFile(SmallSura()));
        TBook &book = *result.book;
        book.Clear(freePages);

        EXPECT_EQ(book.Count(), freePages ? 0 : 2);
        EXPECT_TRUE(book.SignLists().empty());
        EXPECT_EQ(book.FindSignList("101"), nullptr);
        for (int slot = 0; slot < TitleSlotCount; ++slot)
            EXPECT_EQ(book.TitleRecord(TTitleSlot(slot)), nullptr);
        if (!freePages) { // the words that stay point at no dropped list
            EXPECT_EQ(book.PageAt(0)->Lines[2].Words[0].Params->SignList, nullptr);
        }
    }
}

TEST(BasePrinter, PlainModeAddsTheOriginOnly)
{
    TBasePrinter printer;
    printer.SetDeviceMetrics(600, 600, 0, 0);
    printer.OriginX = 5;
    printer.OriginY = -3;
    EXPECT_EQ(printer.ToDeviceX(10), 15);
    EXPECT_EQ(printer.ToDeviceY(10), 7);
    // A rectangle moves with its corners.
    EXPECT_EQ(printer.ToDeviceRect(1, 2, 3, 4), (TRect{6, -1, 8, 1}));
}

TEST(BasePrinter, ScaledModeConvertsScreenPixelsToDevicePixels)
{
    TBasePrinter printer;
    // A 600-dpi device whose printable area starts 100 and 50 pixels in.
    printer.SetDeviceMetrics(300, 600, 100, 50);
    EXPECT_EQ(printer.PhysOffsetX, 85); // 100 / 300 x 254 = 84.67
    EXPECT_EQ(printer.PhysOffsetY, 21); // 50 / 600 x 254 = 21.17
    EXPECT_EQ(printer.ScaleX, printer.ScaleY); // both from the y resolution
    printer.ScaledMode = true;
    printer.ScreenDpiX = 96;
    printer.ScreenDpiY = 96;

    // 96 screen pixels are one inch: 254 tenths of a millimetre.
    EXPECT_EQ(printer.ToDeviceX(96), RoundToInt((254 - 85) * 600.0L / 254));
    EXPECT_EQ(printer.ToDeviceY(96), RoundToInt((254 - 21) * 600.0L / 254));
    EXPECT_EQ(printer.ToDeviceRect(96, 96, 0, 0),
              (TRect{printer.ToDeviceX(96), printer.ToDeviceY(96), printer.ToDeviceX(0), printer.ToDeviceY(0)}));
}

TEST(BasePrinter, MulDivRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(MulDiv(1, 1, 2), 1);
    EXPECT_EQ(MulDiv(-1, 1, 2), -1);
    EXPECT_EQ(MulDiv(5, 254, 96), 13); // 13.23
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(MulDiv(2147483647, 254, 1), -1);
}

TEST(BasePrinter, RoundToIntRoundsTiesToEven)
{
    EXPECT_EQ(RoundToInt(0.5L), 0);
    EXPECT_EQ(RoundToInt(1.5L), 2);
    EXPECT_EQ(RoundToInt(2.5L), 2);
    EXPECT_EQ(RoundToInt(-2.5L), -2);
    EXPECT_EQ(RoundToInt(1e30L), 2147483647);
}
