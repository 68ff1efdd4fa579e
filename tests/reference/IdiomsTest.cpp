/*
 * Checks the idioms glossary. Parsing chooses definitions by item order, errors name the document,
 * and written items parse back. XmlBlocksCounter swaps libxml2's allocator for counting wrappers
 * while it lives, so a test can prove that every block allocated in its scope was freed. The last
 * test reads the sample glossaries and matches each item's title to the legend row name at the
 * same position.
 */
#include "reference/Idioms.h"

#include "foundation/CodePage.h"
#include "foundation/Error.h"
#include "reference/LegendRows.h"

#include <QFile>

#include <gtest/gtest.h>
#include <libxml/xmlmemory.h>

#include <cstdlib>
#include <cstring>

namespace lumora::test {
namespace {

// The blocks libxml2 has allocated and not yet freed, counted while an object
// of this class lives (libxml2 allocates through replaceable functions).
class XmlBlocksCounter {
public:
    XmlBlocksCounter()
    {
        // Saves libxml2's current allocator functions and resets the shared count before
        // installing the counting ones, so only blocks allocated from now on count.
        xmlMemGet(&m_free, &m_malloc, &m_realloc, &m_strdup);
        s_live = 0;
        xmlMemSetup(countingFree, countingMalloc, countingRealloc, countingStrdup);
    }
    ~XmlBlocksCounter() { xmlMemSetup(m_free, m_malloc, m_realloc, m_strdup); }
    // Copying is deleted because a copy's destructor would restore the allocator a second time.
    XmlBlocksCounter(const XmlBlocksCounter &) = delete;
    XmlBlocksCounter &operator=(const XmlBlocksCounter &) = delete;

    long live() const { return s_live; }

private:
    static void *countingMalloc(size_t size)
    {
        void *block = std::malloc(size);
        s_live += block ? 1 : 0;
        return block;
    }
    static void *countingRealloc(void *block, size_t size)
    {
        // The count changes only when realloc creates a block from null. Resizing or moving an
        // existing block still leaves one live block.
        void *moved = std::realloc(block, size);
        s_live += !block && moved ? 1 : 0;
        return moved;
    }
    static void countingFree(void *block)
    {
        // A null pointer frees nothing, so only non-null blocks lower the count.
        s_live -= block ? 1 : 0;
        std::free(block);
    }
    static char *countingStrdup(const char *text)
    {
        char *copy = strdup(text);
        s_live += copy ? 1 : 0;
        return copy;
    }

    // Static because libxml2 calls plain functions with no object to reach. Inline lets the
    // definition sit in the class.
    static inline long s_live = 0;
    xmlFreeFunc m_free = nullptr;
    xmlMallocFunc m_malloc = nullptr;
    xmlReallocFunc m_realloc = nullptr;
    xmlStrdupFunc m_strdup = nullptr;
};

QByteArray document(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<idioms>" + items + "</idioms>";
}

TEST(Idioms, PositionsNotNumbersChooseTheDefinition)
{
    // The num attributes run backwards: only the order of the items counts.
    const auto idioms = TIdiomsDocument::Parse(
        document("<idiom num=\"3\"><title>A</title><def>first</def></idiom>"
                 "<!-- a comment between items -->\n"
                 "<idiom num=\"2\"><title>B</title><def>second</def></idiom>"
                 "<idiom num=\"1\"><title>C</title><def>ثالث</def></idiom>"),
        QStringLiteral("test.xml"));
    // Definition and Item take zero-based positions. Position 0 is the item with num 3, and the
    // comment between items takes no position.
    ASSERT_EQ(idioms->Count(), 3);
    EXPECT_EQ(idioms->Definition(0), QStringLiteral("first"));
    EXPECT_EQ(idioms->Definition(2), QStringLiteral("ثالث"));
    EXPECT_EQ(idioms->Item(0).Num(), 3);
    EXPECT_EQ(idioms->Item(1).Title(), QStringLiteral("B"));
}

TEST(Idioms, KeepsTheParagraphsOfADefinition)
{
    const auto idioms = TIdiomsDocument::Parse(document("<idiom num=\"1\"><def>one\n\ntwo &amp; three</def></idiom>"),
                                               QStringLiteral("test.xml"));
    // The escaped ampersand reads back decoded, and the blank line between the two paragraphs is
    // kept.
    EXPECT_EQ(idioms->Definition(0), QStringLiteral("one\n\ntwo & three"));
}

TEST(Idioms, FaultsNameTheDocument)
{
    const struct {
        QByteArray bytes;
        int position;
        const char *says;
    } cases[] = {
        {"<idioms><idiom>", 0, "not a well-formed XML document"},
        {"<glossary/>", 0, "root element is not \"idioms\""},
        {document("<idiom num=\"1\"><title>t</title></idiom>"), 0, "has no \"def\""},
        {document("<idiom num=\"1\"><def>d</def></idiom>"), 1, "no idiom at position 1"},
        {document("<idiom num=\"1\"><def>d</def></idiom>"), -1, "no idiom at position -1"},
    };
    // Each case fails either in Parse or in Definition, so reaching ADD_FAILURE means nothing
    // threw. Positions 1 and -1 both lie outside a one-item document.
    for (const auto &c : cases) {
        try {
            const auto idioms = TIdiomsDocument::Parse(c.bytes, QStringLiteral("LumoraL_26.vlm: Idioms_Def.xml"));
            idioms->Definition(c.position);
            ADD_FAILURE() << c.says;
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("LumoraL_26.vlm: Idioms_Def.xml"))) << error.what();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.what();
        }
    }
}

// Inserting at a position outside the items throws and leaves nothing
// allocated behind (found by the sanitizer run: a new item leaked).
TEST(Idioms, AnInsertOutOfRangeLeavesNoNodeBehind)
{
    // Built before the document, so the count covers every libxml2 block the inner scope
    // allocates. A count of zero after the scope means the refused inserts left nothing behind.
    const XmlBlocksCounter blocks;
    {
        TIdiomsDocument idioms;
        idioms.Add();
        // Neither 5 nor -1 is accepted with one item, and the count stays at 1.
        EXPECT_THROW(idioms.Insert(5), Error);
        EXPECT_THROW(idioms.Insert(-1), Error);
        EXPECT_EQ(idioms.Count(), 1);
    }
    EXPECT_EQ(blocks.live(), 0);
}

TEST(Idioms, ANumThatIsNotANumberIsAnError)
{
    // Parsing accepts a num that is not a number. The error comes only when Num reads it.
    const auto idioms = TIdiomsDocument::Parse(document("<idiom num=\"x\"><def>d</def></idiom>"), QStringLiteral("t.xml"));
    EXPECT_THROW(idioms->Item(0).Num(), Error);
}

TEST(Idioms, AddedAndInsertedItemsReadBackAfterWriting)
{
    TIdiomsDocument idioms;
    TIdiomItem last = idioms.Add();
    last.SetNum(2);
    last.SetDef(QStringLiteral("b < c"));
    // Inserted before the appended item, so the written order is num 1, then num 2.
    TIdiomItem first = idioms.Insert(0);
    first.SetNum(1);
    first.SetTitle(QStringLiteral("عنوان"));
    first.SetDef(QStringLiteral("a"));
    first.SetDef(QStringLiteral("a & a")); // replaces, does not add a second "def"

    // The round trip through ToXml shows that "<" and "&" in definitions are escaped on writing
    // and that the Arabic title survives.
    const auto read = TIdiomsDocument::Parse(idioms.ToXml(), QStringLiteral("t.xml"));
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ(read->Item(0).Num(), 1);
    EXPECT_EQ(read->Item(0).Title(), QStringLiteral("عنوان"));
    EXPECT_EQ(read->Definition(0), QStringLiteral("a & a"));
    EXPECT_EQ(read->Definition(1), QStringLiteral("b < c"));
    EXPECT_THROW(idioms.Insert(5), Error);
}

// The glossaries packed into the sample archives explain the 24 legend rows.
TEST(Idioms, SampleGlossariesHoldOneDefinitionPerLegendRow)
{
    // Each sample glossary must hold exactly 24 items. The item at position p must have a
    // non-blank definition and a title equal to the name of legend row p + 1.
    for (const char *way : {"way26", "way3"}) {
        QFile file(QStringLiteral(LUMORA_SOURCE_DIR "/data/sources/content/%1/Idioms_Def.xml").arg(QLatin1String(way)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << way;
        const auto idioms = TIdiomsDocument::Parse(file.readAll(), file.fileName());
        ASSERT_EQ(idioms->Count(), 24) << way;
        for (int position = 0; position < 24; ++position) {
            EXPECT_FALSE(idioms->Definition(position).trimmed().isEmpty()) << way << " " << position;
            EXPECT_EQ(idioms->Item(position).Title(), AnsiToWide(LegendRowName(position + 1))) << way << " " << position;
        }
    }
}

} // namespace
} // namespace lumora::test
