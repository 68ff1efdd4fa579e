// Marks of the bundled texts tied to known words: each mark stays on the
// letter that carries it however long a justified line draws the word, a
// madda written over a dagger alif stands on it, a mark below that the font
// sets beside its letter goes under it, and no two signs of a word touch.

#include "BundledWords.h"
#include "compose/Kashida.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lumora {
namespace {

using namespace bundled;

struct WordCase {
    const char *file;
    TScriptStyle style;
    int sura, verse;
    const char *letters; // of the word, without marks
};

// Most tatweels the composer puts into one word.
constexpr int LongestElongation = 8;

// The word as the source writes it, and each of its elongated forms.
struct Forms {
    std::string where;
    std::vector<std::pair<int, TShapedWord>> shaped; // tatweels, word
};

Forms FormsOf(const WordCase &c, TWordShaper &shaper)
{
    Forms forms;
    forms.where = std::string(c.file) + " " + std::to_string(c.sura) + ":" + std::to_string(c.verse) + " " + c.letters;
    const QString word = SourceWord(QString::fromLatin1(c.file), c.sura, c.verse, QString::fromUtf8(c.letters));
    if (word.isEmpty())
        return forms;
    forms.shaped.emplace_back(0, shaper.Shape(word, false));
    if (const std::optional<TKashidaSite> site = KashidaSiteOf(word))
        for (int n = 1; n <= LongestElongation; ++n)
            forms.shaped.emplace_back(n, shaper.Shape(Elongate(word, *site, n), false));
    return forms;
}

// The ink of a sign, layout units from the start of the word's text and from
// the baseline, y upward.
struct Ink {
    double left, right, bottom, top;
    double centre() const { return (left + right) / 2; }
};

Ink InkOf(const TSignItem &item)
{
    const Setting &setting = Setting::Get();
    const TSignGlyphMetrics &glyph = setting.signs.Codes[item.SignCode];
    const double unit = setting.geometry.SignPixelSize / double(SignFontUnitsPerEm);
    const double originY = setting.geometry.Ascent - item.DY;
    return {item.DX + glyph.XMin * unit, item.DX + glyph.XMax * unit, originY + glyph.YMin * unit, originY + glyph.YMax * unit};
}

const TSignItem *SignOf(const TShapedWord &word, int code)
{
    for (const TSignItem &item : word.Signs)
        if (item.SignCode == code)
            return &item;
    return nullptr;
}

// The Warsh text numbers the verses of sura 2 one lower here.
const WordCase ElongatedWords[] = {
    {"hafs.csv", TScriptStyle::Mashriqi, 2, 31, "هؤلاء"},
    {"hafs.csv", TScriptStyle::Mashriqi, 2, 34, "للملئكة"},
    {"hafs.csv", TScriptStyle::Mashriqi, 2, 262, "منا"},
    {"hafs.csv", TScriptStyle::Mashriqi, 2, 165, "حبا"},
    {"hafs.csv", TScriptStyle::Mashriqi, 18, 17, "وليا"},
    {"hafs.csv", TScriptStyle::Mashriqi, 36, 33, "حبا"},
    {"warsh.csv", TScriptStyle::Maghribi, 2, 80, "بلى"},
    {"warsh.csv", TScriptStyle::Maghribi, 2, 84, "الدنيا"},
    {"warsh.csv", TScriptStyle::Maghribi, 7, 203, "اجتبيتها"},
    {"warsh.csv", TScriptStyle::Maghribi, 2, 234, "متعا"},
    {"doori.csv", TScriptStyle::Mashriqi, 2, 84, "الدنيا"},
};

TEST(MarkPlacementTest, EveryMarkStaysOnItsLetterHoweverLongTheWordIsDrawn)
{
    for (const WordCase &c : ElongatedWords) {
        const Forms forms = FormsOf(c, *Shaper(c.style));
        ASSERT_GT(forms.shaped.size(), 1u) << forms.where << ": not found, or it cannot be elongated";
        for (const auto &[tatweels, word] : forms.shaped) {
            ASSERT_EQ(word.SignOffsets.size(), word.Signs.size()) << forms.where;
            for (std::size_t k = 0; k < word.Signs.size(); ++k)
                EXPECT_LE(word.SignOffsets[k].value_or(0), MarkOffLetterTolerance)
                    << forms.where << " with " << tatweels << " tatweels: sign code " << int(word.Signs[k].SignCode);
        }
    }
}

TEST(MarkPlacementTest, AMarkBelowThatTheFontSetsBesideItsLetterIsCentredUnderIt)
{
    // The imala diamond of Warsh, under the lam of «بَل۪ىٰ», the yeh of
    // «اِ۬لدُّنْي۪ا» and the first alef of «اَ۪جْتَبَيْتَهَا».
    constexpr int ImalaDiamond = 72;
    for (const WordCase &c : {ElongatedWords[6], ElongatedWords[7], ElongatedWords[8]}) {
        const Forms forms = FormsOf(c, *Shaper(c.style));
        ASSERT_FALSE(forms.shaped.empty()) << forms.where;
        for (const auto &[tatweels, word] : forms.shaped) {
            bool found = false;
            for (std::size_t k = 0; k < word.Signs.size(); ++k)
                if (word.Signs[k].SignCode == ImalaDiamond) {
                    found = true;
                    EXPECT_LE(word.SignOffsets[k].value_or(0), 0.5) << forms.where << " with " << tatweels << " tatweels";
                }
            EXPECT_TRUE(found) << forms.where;
        }
    }
}

TEST(MarkPlacementTest, AMaddaWrittenOverADaggerAlifStandsOnIt)
{
    constexpr int DaggerAlif = 17, Madda = 9;
    const WordCase words[] = {
        {"hafs.csv", TScriptStyle::Mashriqi, 2, 31, "هؤلاء"},
        {"hafs.csv", TScriptStyle::Mashriqi, 2, 33, "يادم"}, // the madda's letter is followed by a seat
        {"hafs.csv", TScriptStyle::Mashriqi, 2, 34, "للملئكة"},
    };
    for (const WordCase &c : words) {
        const Forms forms = FormsOf(c, *Shaper(c.style));
        ASSERT_FALSE(forms.shaped.empty()) << forms.where;
        for (const auto &[tatweels, word] : forms.shaped) {
            const TSignItem *alif = SignOf(word, DaggerAlif);
            const TSignItem *madda = SignOf(word, Madda);
            ASSERT_TRUE(alif && madda) << forms.where;
            EXPECT_NEAR(InkOf(*madda).centre(), InkOf(*alif).centre(), 1.0) << forms.where << " with " << tatweels << " tatweels";
            EXPECT_GT(InkOf(*madda).bottom, InkOf(*alif).top) << forms.where << " with " << tatweels << " tatweels";
        }
    }
}

TEST(MarkPlacementTest, NoTwoSignsOfAWordTouch)
{
    // A whole layout unit apart on one side at least: the two maddas of «الٓمٓ»
    // side by side, the pause sign of Warsh's «أَلَٓمِّٓۖ» over its madda.
    constexpr double Room = 1.0 - 1e-6;
    const WordCase words[] = {
        {"hafs.csv", TScriptStyle::Mashriqi, 2, 1, "الم"},
        {"warsh.csv", TScriptStyle::Maghribi, 2, 1, "ألم"},
        {"doori.csv", TScriptStyle::Mashriqi, 2, 1, "الم"},
        {"hafs.csv", TScriptStyle::Mashriqi, 2, 31, "هؤلاء"},
    };
    for (const WordCase &c : words) {
        const Forms forms = FormsOf(c, *Shaper(c.style));
        ASSERT_FALSE(forms.shaped.empty()) << forms.where;
        for (const auto &[tatweels, word] : forms.shaped)
            for (std::size_t j = 0; j < word.Signs.size(); ++j)
                for (std::size_t k = 0; k < j; ++k) {
                    const Ink a = InkOf(word.Signs[k]), b = InkOf(word.Signs[j]);
                    const double apartX = std::max(a.left, b.left) - std::min(a.right, b.right);
                    const double apartY = std::max(a.bottom, b.bottom) - std::min(a.top, b.top);
                    EXPECT_TRUE(apartX >= Room || apartY >= Room)
                        << forms.where << " with " << tatweels << " tatweels: sign codes " << int(word.Signs[k].SignCode)
                        << " and " << int(word.Signs[j].SignCode) << " are " << std::max(apartX, apartY) << " apart";
                }
    }
}

} // namespace
} // namespace lumora
