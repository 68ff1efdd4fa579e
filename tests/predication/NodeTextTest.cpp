// The node-text grammar "ordinal. name: kind-number" as the graph, the copy
// commands and the text outline read it, the kind letters, and the hint list.

#include "foundation/CodePage.h"
#include "predication/HintList.h"
#include "predication/NodeText.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(NodeText, GraphReadingOfTheText)
{
    struct Case {
        const char *text; // UTF-8, converted to code page 1256
        const char *name;
        int kind;
        bool hasNumber;
        const char *identifier;
    };
    // The name runs from after the ordinal's last ". " to the colon, or to the end when there is
    // no colon; a final dot is dropped. A leading "و " is dropped, but "وحفص" is kept whole. The
    // first letter after the colon, blanks skipped, picks the kind. A dash gives HasNumber and the
    // Identifier "1/" plus the untrimmed rest, so "ق- 42 " becomes "1/ 42 ".
    const Case cases[] = {
        {"3. عاصم: ك-12", "عاصم", 6, true, "1/12"},
        {"1. شعبة: ر-3132", "شعبة", 3, true, "1/3132"},
        {"no colon: whole rest is the name", "no colon", 0, false, ""},
        {"2. عاصم", "عاصم", 0, false, ""},
        {"2. عاصم الكوفي", "عاصم الكوفي", 0, false, ""},
        {"4. و حفص: ط-7", "حفص", 4, true, "1/7"},
        {"4. وحفص: ط-7", "وحفص", 4, true, "1/7"},
        {"5. حفص: ش", "حفص", 5, false, ""},
        {"5. حفص: -9", "حفص", 0, true, "1/9"},
        {"5. حفص: x-9", "حفص", 0, true, "1/9"},
        {"5. حفص:   قراءة  -9", "حفص", 2, true, "1/9"},
        {"6. حفص: و-1", "حفص", 14, true, "1/1"},
        {"7. حفص: ص-1", "حفص", 1, true, "1/1"},
        {"1.2.3. deep ordinal: ق-4", "deep ordinal", 2, true, "1/4"},
        {"ending dot.", "ending dot", 0, false, ""},
        {"1. name: ق- 42 ", "name", 2, true, "1/ 42 "},
        {"", "", 0, false, ""},
    };
    for (const Case &c : cases) {
        const TNodeText parts = ParseNodeText(Cp1256(c.text));
        EXPECT_EQ(parts.Name, Cp1256(c.name)) << c.text;
        EXPECT_EQ(parts.KindIndex, c.kind) << c.text;
        EXPECT_EQ(parts.HasNumber, c.hasNumber) << c.text;
        EXPECT_EQ(parts.Identifier, Cp1256(c.identifier)) << c.text;
    }
}

// The fourteen letters map in array order to palette indexes 1 through 14, each looked up by the
// first byte of its code-page form. Other letters, ASCII, a blank, a dash and NUL all give 0.
TEST(NodeText, EveryKindLetterSelectsItsPaletteIndex)
{
    const char *letters[] = {"ص", "ق", "ر", "ط", "ش", "ك", "ع", "ج", "م", "ت", "س", "خ", "ل", "و"};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(KindIndexOf(Cp1256(letters[i])[0]), i + 1) << letters[i];
    for (const char *other : {"ا", "ب", "a", " ", "-"})
        EXPECT_EQ(KindIndexOf(Cp1256(other)[0]), 0) << other;
    EXPECT_EQ(KindIndexOf(char(0)), 0);
}

// The copy reading differs from the graph reading. The kind text is everything between the colon
// and a dash, or the whole rest when there is no dash, and the number is trimmed, so "ق- 3131 "
// gives "3131". A leading waw and a final dot are dropped.
TEST(NodeText, CopyReadingOfTheText)
{
    struct Case {
        const char *text;
        const char *name;
        const char *kind;
        const char *number;
    };
    const Case cases[] = {
        {"1. عاصم: ق-3131", "عاصم", "ق", "3131"},
        {"1. عاصم: قراءة عامة", "عاصم", "قراءة عامة", ""},
        {"1. عاصم: ق- 3131 ", "عاصم", "ق", "3131"},
        {"1. عاصم", "عاصم", "", ""},
        {"1. و حفص: ر-2", "حفص", "ر", "2"},
        {"1. عاصم.", "عاصم", "", ""},
    };
    for (const Case &c : cases) {
        const TNodeCopyParts parts = ParseNodeForCopy(Cp1256(c.text));
        EXPECT_EQ(parts.Name, Cp1256(c.name)) << c.text;
        EXPECT_EQ(parts.KindText, Cp1256(c.kind)) << c.text;
        EXPECT_EQ(parts.Number, Cp1256(c.number)) << c.text;
    }
}

// OutlineName drops only the ordinal and everything from the colon on; unlike the parsers above,
// it keeps a leading "و ".
TEST(NodeText, OutlineNameKeepsWawAndCutsAtTheColon)
{
    EXPECT_EQ(OutlineName(Cp1256("1. عاصم: ق-3131")), Cp1256("عاصم"));
    EXPECT_EQ(OutlineName(Cp1256("2. و حفص: ر-1")), Cp1256("و حفص"));
    EXPECT_EQ(OutlineName(Cp1256("3. كتاب التيسير")), Cp1256("كتاب التيسير"));
    EXPECT_EQ(OutlineName("no ordinal"), "no ordinal");
}

// ReadHintList skips empty lines. Each Next() advances to the following hint and prefixes "[n]: ",
// with n counting from 1, and wraps back to the first after the last.
TEST(HintList, LinesInOrderAndNumberedInTurn)
{
    THintCycle hints;
    hints.Hints = ReadHintList(Cp1256("أول\r\nثان\r\n\r\nثالث"));
    ASSERT_EQ(hints.Hints.size(), 3);
    EXPECT_EQ(hints.Next(), "[1]: " + Cp1256("أول"));
    EXPECT_EQ(hints.Next(), "[2]: " + Cp1256("ثان"));
    EXPECT_EQ(hints.Next(), "[3]: " + Cp1256("ثالث"));
    EXPECT_EQ(hints.Next(), "[1]: " + Cp1256("أول"));
}

// With no hints, Next() returns an empty array and Index stays at -1.
TEST(HintList, AnEmptyListGivesAnEmptyHint)
{
    THintCycle hints;
    hints.Hints = ReadHintList("");
    EXPECT_TRUE(hints.Hints.isEmpty());
    EXPECT_EQ(hints.Next(), QByteArray());
    EXPECT_EQ(hints.Index, -1);
}

} // namespace
} // namespace lumora
