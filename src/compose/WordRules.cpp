#include "compose/WordRules.h"

namespace lumora {

namespace {

constexpr char16_t Noon = 0x0646, Meem = 0x0645, Heh = 0x0647;
constexpr char16_t Shadda = 0x0651, Damma = 0x064F, Kasra = 0x0650;
constexpr char16_t Maddah = 0x0653, SmallWaw = 0x06E5, SmallYeh = 0x06E6, Sajdah = 0x06E9;

bool isMark(QChar c)
{
    return c.category() == QChar::Mark_NonSpacing;
}

// The marks written on the letter at `index`.
QString marksAfter(const QString &word, qsizetype index)
{
    QString marks;
    for (qsizetype i = index + 1; i < word.size() && isMark(word[i]); ++i)
        marks += word[i];
    return marks;
}

bool hasNasalisedDoubling(const QString &word)
{
    for (qsizetype i = 0; i < word.size(); ++i)
        if ((word[i] == QChar(Noon) || word[i] == QChar(Meem)) && marksAfter(word, i).contains(QChar(Shadda)))
            return true;
    return false;
}

bool hasConnectedPronoun(const QString &word)
{
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        if (word[i] != QChar(Heh) && word[i] != QChar(Meem))
            continue;
        const QString marks = marksAfter(word, i);
        const qsizetype next = i + 1 + marks.size();
        if ((marks.contains(QChar(Damma)) || marks.contains(QChar(Kasra))) && next < word.size()
            && (word[next] == QChar(SmallWaw) || word[next] == QChar(SmallYeh)))
            return true;
    }
    return false;
}

} // namespace

int RuleColorIndex(const QString &word)
{
    if (word.contains(QChar(Sajdah)))
        return ProstrationColorIndex;
    if (word.contains(QChar(Maddah)))
        return ProlongationColorIndex;
    if (hasConnectedPronoun(word))
        return ConnectedPronounColorIndex;
    if (hasNasalisedDoubling(word))
        return NasalisationColorIndex;
    return PlainTextColorIndex;
}

bool WordShowsRule(const QString &word, int colorIndex)
{
    switch (colorIndex) {
    case ProstrationColorIndex:
        return word.contains(QChar(Sajdah));
    case ProlongationColorIndex:
        return word.contains(QChar(Maddah));
    case ConnectedPronounColorIndex:
        return hasConnectedPronoun(word);
    case NasalisationColorIndex:
        return hasNasalisedDoubling(word);
    default:
        return false;
    }
}

} // namespace lumora
