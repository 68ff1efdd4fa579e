#include "compose/WordInfo.h"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

constexpr uint32_t bit(int n)
{
    return 1u << n;
}

constexpr uint32_t ruleClass(uint32_t c)
{
    return c << 28;
}

// Words of the Hafs text, each showing the rules its marks call for.
TEST(WordInfo, RuleBitsOfKnownWords)
{
    const struct {
        const char *place;
        const char *word;
        uint32_t bits;
    } cases[] = {
        // The words as the source writes them (code points spelled out: an
        // editor may compose alef and maddah into one character).
        {"2:2 (no rule)", "\u0630\u064E\u0670\u0644\u0650\u0643\u064E", 0},
        {"2:4 (maddah)", "\u0628\u0650\u0645\u064E\u0627\u0653", bit(20) | ruleClass(2)},
        {"2:22 (ha of the pronoun and small yeh)", "\u0628\u0650\u0647\u0650\u06E6", bit(10) | ruleClass(3)},
        {"2:17 (ha of the pronoun and small waw)", "\u062D\u064E\u0648\u06E1\u0644\u064E\u0647\u064F\u06E5", bit(10) | ruleClass(3)},
        {"2:6 (doubled noon)", "\u0625\u0650\u0646\u0651\u064E", bit(26) | ruleClass(4)},
        {"2:30 (maddah and doubled noon: two rules, prolongation colours it)", "\u0625\u0650\u0646\u0651\u0650\u064A\u0653",
         bit(20) | bit(26) | ruleClass(2)},
        {"7:206 (place of prostration)", "\u064A\u064E\u0633\u06E1\u062C\u064F\u062F\u064F\u0648\u0646\u064E\u06E4\u06E9", bit(9) | ruleClass(1)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RuleBitsOf(QString::fromUtf8(c.word)), c.bits) << c.place;
}

TEST(WordInfo, OccurrencesCountLettersWithoutMarks)
{
    TMushafSource source;
    source.FileName = QStringLiteral("small.csv");
    const char *texts[] = {
        "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ\u00A0١",
        "قُلۡ هُوَ ٱللَّهُ أَحَدٌ\u00A0٢",
        "ٱللَّهُ ٱلصَّمَدُ\u00A0٣",
    };
    int verse = 0;
    for (const char *text : texts) {
        TSourceVerse row;
        row.Sura = 1;
        row.Verse = ++verse;
        row.Text = QString::fromUtf8(text);
        source.Verses.push_back(row);
    }
    const TWordOccurrences occurrences(source);
    EXPECT_EQ(occurrences.Count(QString::fromUtf8("ٱللَّهِ")), 3);
    EXPECT_EQ(occurrences.Count(QString::fromUtf8("ٱلرَّحِيمِ")), 1);
    EXPECT_EQ(occurrences.Count(QString::fromUtf8("كِتَٰبٌ")), 0);
    EXPECT_EQ(occurrences.InfoOf(QString::fromUtf8("ٱللَّهُ")), 3u << 20);
}

} // namespace
} // namespace lumora::test
