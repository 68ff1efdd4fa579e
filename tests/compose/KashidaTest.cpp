// Where a word may be elongated, and the elongated word.

#include "compose/Kashida.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(KashidaTest, SitesFollowTheRules)
{
    // The word, and the word with one tatweel at its site ("" when it has none).
    const struct {
        const char *word;
        const char *elongated;
        int rank;
    } cases[] = {
        {"ٱلسَّمَٰوَٰتِ", "ٱلسَّـمَٰوَٰتِ", 1},   // after seen first
        {"ٱلۡكِتَٰبُ", "ٱلۡكِتَٰـبُ", 2},          // before a final beh, after the marks of the teh
        {"عَلَيۡهِمۡ", "عَلَيۡهِـمۡ", 2},          // before a final meem
        {"قَالَ", "قَـالَ", 3},                    // the only join: qaf to alef
        {"يَعۡلَمُونَ", "يَعۡلَمُـونَ", 3},         // not before the final noon: before the waw, nearest the end
        {"ٱللَّهِ", "", 0},                        // the name of God
        {"لِلَّهِ", "", 0},
        {"لَا", "", 0},                            // lam-alef
        {"فِي", "", 0},                            // before a final yeh
        {"مِن", "", 0},                            // before a final noon
        {"كَانَ", "", 0},                          // kaf before alef; alef joins nothing after it
        {"إِنَّ", "", 0},                          // alef does not join the noon
        {"يَٰٓـَٔادَمُ", "", 0},                     // beside the tatweel the text has, and no other join
        {"ءَادَمَ", "", 0},                        // hamza, alef and dal join nothing after them
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        const std::optional<TKashidaSite> site = KashidaSiteOf(text(c.word));
        if (*c.elongated == '\0') {
            EXPECT_FALSE(site.has_value());
            continue;
        }
        ASSERT_TRUE(site.has_value());
        EXPECT_EQ(site->Rank, c.rank);
        EXPECT_EQ(Elongate(text(c.word), *site, 1), text(c.elongated));
    }
}

TEST(KashidaTest, ElongationPutsTheTatweelsTogether)
{
    const QString word = text("قَالَ");
    const TKashidaSite site = *KashidaSiteOf(word);
    EXPECT_EQ(Elongate(word, site, 3), text("قَـــالَ"));
    EXPECT_EQ(Elongate(word, site, 0), word);
}

} // namespace
} // namespace lumora
