/*
 * Tests the helpers that find words read differently between Mushafs. ComparableWordForm must make
 * the spelling conventions of two Mushafs compare equal while keeping real reading differences
 * apart. IsNameOfGod must accept the divine name with its attached particles. FindDifferingWords
 * must align sources by their text and return one set of verse keys per source.
 * MarkRecitationWords must set the two flag bits on composed words. The verse helper builds the
 * source rows that the alignment tests feed to FindDifferingWords.
 */
#include "compose/RecitationWords.h"

#include "foundation/CodePage.h"
#include "foundation/VerseKey.h"
#include "document/PageFileWriter.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Pairs of words as two printed Mushafs write them (taken from the bundled
// sources), and whether the readings differ there.
struct WordPair {
    // Passed to SCOPED_TRACE, so a failing pair is named in the test output.
    const char *what;
    // UTF-8 text of the word in the first Mushaf; it and b are both reduced by ComparableWordForm
    // before comparing.
    const char *a;
    const char *b;
    // Expected result of a != b on the two comparable forms.
    bool differ;
};

// Only inequality of the two forms is checked, so the forms themselves may take any shape as long
// as conventions collapse together and readings stay apart.
TEST(ComparableWordFormTest, ConventionsOfTheMushafsCompareEqualReadingsDiffer)
{
    const WordPair pairs[] = {
        // The same reading, written by the conventions of each Mushaf.
        {"open fathatan before or after the alef (2:10)", "مَرَضٗا", "مَرَضاٗ", false},
        {"alef wasla marked with its vowel and dot (1:2)", "ٱلۡحَمۡدُ", "اِ۬لْحَمْدُ", false},
        {"lam doubled after the article (1:7)", "ٱلَّذِينَ", "اَ۬لذِينَ", false},
        {"lam doubled after the preposition (1:2)", "لِلَّهِ", "لِلهِ", false},
        {"wasla inside the word (2:3)", "بِٱلۡغَيۡبِ", "بِالْغَيْبِ", false},
        {"sukun written or not (2:8)", "مَن", "مَنْ", false},
        {"assimilated tanween marked on the next word (2:10)", "مَّرَضٞ", "مَرَضٞ", false},
        {"hamza of an alef seat written apart (2:10)", "أَلِيمُۢ", "اَلِيمُۢ", false},
        {"pause sign (2:2)", "فِيهِۛ", "فِيهِ", false},
        {"yeh barree of the Maghribi Mushaf", "فِي", "فِے", false},
        // Where the readings differ.
        {"malik and maalik (1:4)", "مَٰلِكِ", "مَلِكِ", true},
        {"silah of the plural meem (1:7)", "عَلَيۡهِمۡ", "عَلَيۡهِمُۥ", true},
        {"hamza eased to waw (2:3)", "يُؤۡمِنُونَ", "يُومِنُونَ", true},
        {"ta or ya (2:85)", "تَعۡمَلُونَ", "يَعۡمَلُونَ", true},
        {"prolonged or not (2:4)", "بِمَآ", "بِمَا", true},
        {"imala marked by a dot (2:29)", "ٱسۡتَوَىٰٓ", "اَ۪سْتَو۪ىٰٓ", true},
        {"vowel dropped before a merged letter (1:3)", "ٱلرَّحِيمِ", "ٱلرَّحِيم", true},
        {"doubled by assimilation inside the word (2:51)", "ٱتَّخَذۡتُمُ", "ٱتَّخَذتُّمُ", true},
        {"sad read as seen (1:6)", "ٱلصِّرَٰطَ", "ٱلصِّۜرَٰطَ", true},
        {"pause without breath (18:1)", "عِوَجَا", "عِوَجَاۜ", true},
    };
    for (const WordPair &pair : pairs) {
        // Attaches the pair's description to every failure in this iteration; otherwise only the
        // line of the EXPECT would be reported.
        SCOPED_TRACE(pair.what);
        const QString a = ComparableWordForm(QString::fromUtf8(pair.a));
        const QString b = ComparableWordForm(QString::fromUtf8(pair.b));
        // Both forms are printed on failure so the characters that differ, or wrongly coincide,
        // can be seen.
        EXPECT_EQ(a != b, pair.differ) << a.toStdString() << " / " << b.toStdString();
    }
}

// The false cases share letters with the name but are other words, so matching on those letters
// alone would fail them.
TEST(IsNameOfGodTest, TheNameWithItsParticlesAndNotItsLookAlikes)
{
    const std::pair<const char *, bool> words[] = {
        {"ٱللَّهِ", true},      {"ٱللَّهُ", true},      {"لِلَّهِ", true},     {"لِلهِ", true},
        {"وَٱللَّهُ", true},    {"بِٱللَّهِ", true},    {"فَٱللَّهُ", true},   {"تَٱللَّهِ", true},
        {"وَتَٱللَّهِ", true},  {"أَبِٱللَّهِ", true},  {"ءَآللَّهُ", true},   {"وَلِلَّهِ", true},
        {"فَلِلَّهِ", true},    {"ٱللَّهُمَّ", true},   {"اَ۬للَّهُ", true},
        {"ٱللَّهۡوِ", false},   {"ٱللَّهَبِ", false},   {"إِلَٰهٞ", false},    {"لَهُۥ", false},
        {"لِلۡهُدَىٰ", false},  {"ظِلَٰلُهُۥ", false},
    };
    for (const auto &[word, name] : words)
        EXPECT_EQ(IsNameOfGod(QString::fromUtf8(word)), name) << word;
}

// Only sura, verse number and text are set; the text ends with its verse number in Arabic-Indic
// digits, as the sources write it.
TSourceVerse verse(int sura, int number, const char *text)
{
    TSourceVerse v;
    v.Sura = sura;
    v.Verse = number;
    v.Text = QString::fromUtf8(text);
    return v;
}

// Source a reads مَٰلِكِ where b reads مَلِكِ, and a has وَإِيَّاكَ, which b lacks. Word positions
// count within each source's own verses: in a the two are verse 1 word 1 and verse 2 word 3, in b
// the first is verse 1 word 1. The extra word has no counterpart in b, so b reports only one key.
TEST(FindDifferingWordsTest, AlignsByTextWhereTheVerseNumberingDiffers)
{
    // The same words, counted as two verses and as three, with one word read
    // differently and one word that only the first source has.
    TMushafSource a;
    a.FileName = QStringLiteral("a.csv");
    a.Verses = {verse(1, 1, "مَٰلِكِ يَوۡمِ ٱلدِّينِ ١"), verse(1, 2, "إِيَّاكَ نَعۡبُدُ وَإِيَّاكَ نَسۡتَعِينُ ٢")};
    TMushafSource b;
    b.FileName = QStringLiteral("b.csv");
    b.Verses = {verse(1, 1, "مَلِكِ ١"), verse(1, 2, "يَوۡمِ ٱلدِّينِ إِيَّاكَ ٢"), verse(1, 3, "نَعۡبُدُ نَسۡتَعِينُ ٣")};

    // The result holds one set per source, in the order the pointers are given.
    const auto differing = FindDifferingWords({&a, &b});
    ASSERT_EQ(differing.size(), 2u);
    const std::unordered_set<uint32_t> inA{MakeVerseKey(1, 1, 1), MakeVerseKey(1, 2, 3)};
    const std::unordered_set<uint32_t> inB{MakeVerseKey(1, 1, 1)};
    EXPECT_EQ(differing[0], inA);
    EXPECT_EQ(differing[1], inB);
}

// b's first verse must align with a's second although their numbers differ by one and they spell
// ٱلۡحَمۡدُ and لِلَّهِ by different conventions, so neither source reports a word.
TEST(FindDifferingWordsTest, TheBasmalaOfAlFatihaCountedOrNotIsTheSameWords)
{
    // One Mushaf counts the basmala as the first verse, the other prints it
    // uncounted and begins its text with the second.
    TMushafSource a;
    a.Verses = {verse(1, 1, "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ ١"), verse(1, 2, "ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ ٢")};
    TMushafSource b;
    b.Verses = {verse(1, 1, "اِ۬لْحَمْدُ لِلهِ رَبِّ اِ۬لْعَٰلَمِينَ ١")};
    const auto differing = FindDifferingWords({&a, &b});
    EXPECT_TRUE(differing[0].empty());
    EXPECT_TRUE(differing[1].empty());
}

// With no sura in common there is nothing to align, and neither side reports the words of the sura
// it alone has.
TEST(FindDifferingWordsTest, ASuraOnlyOneSourceHasDiffersNowhere)
{
    TMushafSource a;
    a.Verses = {verse(112, 1, "قُلۡ هُوَ ٱللَّهُ أَحَدٌ ١")};
    TMushafSource b;
    b.Verses = {verse(113, 1, "قُلۡ أَعُوذُ بِرَبِّ ٱلۡفَلَقِ ١")};
    const auto differing = FindDifferingWords({&a, &b});
    EXPECT_TRUE(differing[0].empty());
    EXPECT_TRUE(differing[1].empty());
}

TEST(MarkRecitationWordsTest, FlagsDifferingWordsAndTheNameOfGodOnly)
{
    // Builds a composed word: text converted with WideToAnsi, plus a record carrying only the
    // verse key and word id, its other fields zeroed by the {} initialiser.
    const auto word = [](const char *text, uint32_t ref, uint32_t wordId) {
        TPageFileWord w;
        w.Text = WideToAnsi(QString::fromUtf8(text));
        TWordFileRecord record{};
        record.Ref = ref;
        record.WordId = wordId;
        w.Record = record;
        return w;
    };
    TPageFileContent content;
    TPageFileLine line;
    line.Words = {word("قُلْ", MakeVerseKey(112, 1, 1), 1), word("هُوَ", MakeVerseKey(112, 1, 2), 2),
                  word("اللَّهُ", MakeVerseKey(112, 1, 3), 3), word("+", MakeVerseKey(112, 1, 0), 0)};
    line.Words[3].Record->Flags = 0x08; // a verse end keeps its own bits
    content.Pages.resize(1);
    content.Pages[0].Lines.push_back(line);

    // The key set holds هُوَ, ٱللَّهُ and the verse end, but not قُلْ.
    MarkRecitationWords(content, {MakeVerseKey(112, 1, 2), MakeVerseKey(112, 1, 3), MakeVerseKey(112, 1, 0)});
    const auto &words = content.Pages[0].Lines[0].Words;
    // قُلْ is neither in the set nor the name, so it stays 0. ٱللَّهُ is both, so it gets both
    // bits. The verse end is listed but keeps only the bits it already had.
    EXPECT_EQ(words[0].Record->Flags, 0);
    EXPECT_EQ(words[1].Record->Flags, WordFlagRecitation);
    EXPECT_EQ(words[2].Record->Flags, WordFlagRecitation | WordFlagSpecial);
    EXPECT_EQ(words[3].Record->Flags, 0x08);
}

} // namespace
} // namespace lumora
