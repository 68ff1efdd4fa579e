#include "compose/WordForms.h"

namespace lumora {

bool IsMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

bool IsLetter(QChar c)
{
    return c.isLetter() && !IsMark(c);
}

bool IsKeptMarkAbove(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x064B || u == 0x064C || u == 0x064E || u == 0x064F || u == 0x0651 || u == 0x0652;
}

bool IsKeptMarkBelow(QChar c)
{
    return c.unicode() == 0x064D || c.unicode() == 0x0650;
}

bool IsModifierMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x0654 || u == 0x0655 || u == 0x0658 || u == 0x06DC || u == 0x06E3 || u == 0x06E7 || u == 0x06E8
           || u == 0x08D3 || u == 0x08F3;
}

TInkBox InkOf(const TShapedGlyph &glyph)
{
    return {glyph.Left, glyph.Right, glyph.Bottom, glyph.Top};
}

int TWordForms::BaseOf(int index) const
{
    for (int j = index - 1; j >= 0; --j)
        if (!IsMark(Word[j]))
            return j;
    return -1;
}

int TWordForms::NextAfter(int index) const
{
    int next = index + 1;
    while (next < Word.size() && IsMark(Word[next]))
        ++next;
    return next;
}

double TWordForms::ShiftOf(int index) const
{
    const TShapedGlyph *before = GlyphOf(Full, index);
    const TShapedGlyph *after = GlyphOf(Drawn, Chars[std::size_t(index)].ReducedIndex);
    return before && after ? after->Pen - before->Pen : 0.0;
}

bool TWordForms::KeptMarkOutside(int index, int base, bool above) const
{
    const bool modifier = IsModifierMark(Word[index]);
    for (int j = modifier ? base + 1 : index + 1; j < Word.size() && (j <= base || IsMark(Word[j])); ++j)
        if (j != index && (above ? IsKeptMarkAbove(Word[j]) : IsKeptMarkBelow(Word[j])))
            return true;
    return false;
}

bool TWordForms::KeptMarkInside(int index, int base, bool above) const
{
    if (IsModifierMark(Word[index]))
        return false;
    for (int j = base + 1; j < index; ++j)
        if (above ? IsKeptMarkAbove(Word[j]) : IsKeptMarkBelow(Word[j]))
            return true;
    return false;
}

} // namespace lumora
