#include "compose/Kashida.h"

#include <vector>

namespace lumora {

namespace {

bool isMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

bool isArabicLetter(QChar c)
{
    return c.unicode() != Tatweel && c.category() == QChar::Letter_Other && c.script() == QChar::Script_Arabic;
}

bool isOneOf(QChar c, const char16_t *letters)
{
    for (; *letters; ++letters)
        if (c.unicode() == *letters)
            return true;
    return false;
}

constexpr char16_t Lam = 0x0644;
constexpr char16_t Heh = 0x0647;
constexpr char16_t Kaf = 0x0643;
const char16_t Alefs[] = u"\u0627\u0623\u0625\u0622\u0671";
const char16_t SeenSad[] = u"\u0633\u0634\u0635\u0636";
const char16_t FinalsOnTheLine[] = u"\u0627\u0623\u0625\u0622\u0671\u062F\u0630\u0631\u0632\u0648\u0624\u0629\u0647\u0645\u0628\u062A\u062B\u0643\u0644\u0641";
const char16_t FinalsRisingToTheJoin[] = u"\u064A\u0649\u0626\u06D2\u0646\u0642";

struct Letter {
    int index;  // in the word
    QChar c;
};

bool holdsNameOfGod(const std::vector<Letter> &letters)
{
    for (std::size_t i = 0; i + 2 < letters.size(); ++i)
        if (letters[i].c == QChar(Lam) && letters[i + 1].c == QChar(Lam) && letters[i + 2].c == QChar(Heh))
            return true;
    return false;
}

} // namespace

std::optional<TKashidaSite> KashidaSiteOf(const QString &word)
{
    // The letters of the word in order; a tatweel breaks the chain of letters
    // that may take an elongation beside it.
    std::vector<Letter> letters;
    std::vector<bool> besideTatweel;
    for (int i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (c.unicode() == Tatweel) {
            if (!besideTatweel.empty())
                besideTatweel.back() = true;
            letters.push_back({i, c});
            besideTatweel.push_back(true);
        } else if (isArabicLetter(c)) {
            letters.push_back({i, c});
            besideTatweel.push_back(false);
        } else if (!isMark(c)) {
            // A spacing sign (small waw or yeh, a symbol) between letters: no join across it.
            letters.push_back({i, QChar(u' ')});
            besideTatweel.push_back(true);
        }
    }
    const bool nameOfGod = holdsNameOfGod(letters);

    std::optional<TKashidaSite> best;
    for (std::size_t k = 0; k + 1 < letters.size(); ++k) {
        const QChar a = letters[k].c, b = letters[k + 1].c;
        if (besideTatweel[k] || besideTatweel[k + 1])
            continue;
        if (a.joiningType() != QChar::Joining_Dual)
            continue;
        if (b.joiningType() != QChar::Joining_Dual && b.joiningType() != QChar::Joining_Right)
            continue;
        if (a == QChar(Lam) && isOneOf(b, Alefs))
            continue;
        if (nameOfGod && a == QChar(Lam) && (b == QChar(Lam) || b == QChar(Heh)))
            continue;
        if (a == QChar(Kaf) && (isOneOf(b, Alefs) || b == QChar(Lam)))
            continue;
        const bool bIsFinal = k + 2 == letters.size();
        if (bIsFinal && isOneOf(b, FinalsRisingToTheJoin))
            continue;

        int rank = 3;
        if (isOneOf(a, SeenSad))
            rank = 1;
        else if (bIsFinal && isOneOf(b, FinalsOnTheLine))
            rank = 2;
        // Later sites replace earlier ones of the same rank: nearest the end wins.
        if (!best || rank <= best->Rank)
            best = TKashidaSite{letters[k + 1].index, rank};
    }
    return best;
}

QString Elongate(const QString &word, const TKashidaSite &site, int count)
{
    if (count <= 0)
        return word;
    QString result = word;
    result.insert(site.Index, QString(count, QChar(Tatweel)));
    return result;
}

} // namespace lumora
