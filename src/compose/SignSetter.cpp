#include "compose/SignSetter.h"

#include "compose/Kashida.h"
#include "compose/MarkCodes.h"

#include <algorithm>
#include <limits>

namespace lumora {

namespace {

// Gap between the top of an alef and the wasla drawn on it, in page font units.
constexpr double WaslaGapUnits = 40;
// Room between a mark and the letter or seat it rests on right under a vowel, in page font units.
constexpr double RestingGapUnits = 15;
// A mark raised past its neighbour's may step aside by up to this share of its
// width (at least StepAsideLeastUnits), its centre staying over its letter.
constexpr double StepAsideShare = 0.5;
constexpr double StepAsideLeastUnits = 120;

std::vector<TInkBox> keptMarksOf(const TShapedGlyphs &drawn)
{
    std::vector<TInkBox> boxes;
    for (const TShapedGlyph &glyph : drawn)
        if (glyph.HasInk && glyph.Advance == 0)
            boxes.push_back(InkOf(glyph));
    return boxes;
}

std::vector<TInkBox> lettersOf(const TShapedGlyphs &drawn)
{
    std::vector<TInkBox> boxes;
    for (const TShapedGlyph &glyph : drawn)
        if (glyph.HasInk && glyph.Advance != 0)
            boxes.push_back(InkOf(glyph));
    return boxes;
}

} // namespace

TSignSetter::TSignSetter(const TWordForms &forms, const TSignMetrics &signs, const TFontLevels &levels, double signUnits,
                         double lineAbove)
    : m_forms(forms), m_signs(signs), m_levels(levels), m_signUnits(signUnits), m_lineAbove(lineAbove),
      m_room(keptMarksOf(forms.Drawn), lettersOf(forms.Drawn)), m_placedAt(std::size_t(forms.Word.size()))
{
    RoomRight = forms.DrawnAdvance;
    for (int i = 0; i < forms.Word.size(); ++i) {
        const TCharForm &form = forms.Chars[std::size_t(i)];
        if (form.Role == TCharRole::Kept)
            continue;
        TInkBox box = signBox(form.Code);
        TInkBox seat;
        const bool set = form.Role == TCharRole::Wasla ? setWasla(i, box, seat)
                         : form.Role == TCharRole::InnerSpacing || form.Role == TCharRole::EdgeSpacing ? setSpacing(i, box, seat)
                                                                                                       : setMark(i, box, seat);
        if (!set)
            continue;
        m_placedAt[std::size_t(i)] = box;
        m_room.Add(box);
        Signs.push_back({form.Code, box, seat});
    }
}

TInkBox TSignSetter::signBox(int code) const
{
    const TSignGlyphMetrics &glyph = m_signs.Codes[std::size_t(code)];
    return {0, (glyph.XMax - glyph.XMin) * m_signUnits, 0, (glyph.YMax - glyph.YMin) * m_signUnits};
}

// The seat of a tatweel run ending at `base`: its stroke, from the pen of
// the letter before it (on its right) leftward, as high as a tatweel. The
// font may join the seat with the letter after it into one glyph.
std::optional<TInkBox> TSignSetter::seatOf(const TShapedGlyphs &glyphs, int base, bool inDrawnText) const
{
    const QString &word = m_forms.Word;
    int start = base;
    while (start > 0 && word[start - 1].unicode() == Tatweel)
        --start;
    int before = start - 1;
    while (before >= 0 && (IsMark(word[before]) || m_forms.Chars[std::size_t(before)].ReducedIndex < 0))
        --before;
    if (before < 0)
        return std::nullopt;
    const TShapedGlyph *letter = GlyphOf(glyphs, inDrawnText ? m_forms.Chars[std::size_t(before)].ReducedIndex : before);
    if (!letter)
        return std::nullopt;
    return TInkBox{letter->Pen - (base - start + 1) * m_levels.TatweelAdvance, letter->Pen, m_levels.TatweelBottom, m_levels.TatweelTop};
}

// The wasla of an alef wasla, over the alef.
bool TSignSetter::setWasla(int i, TInkBox &box, TInkBox &seat) const
{
    const TShapedGlyph *alef = GlyphOf(m_forms.Drawn, m_forms.Chars[std::size_t(i)].ReducedIndex);
    if (!alef || !alef->HasInk)
        return false;
    seat = InkOf(*alef);
    box.MoveTo(seat.Centre());
    box.RaiseTo(alef->Top + WaslaGapUnits);
    m_room.Settle(box, true, false);
    return true;
}

// A spacing character keeps the room it had in the whole word.
bool TSignSetter::setSpacing(int i, TInkBox &box, TInkBox &seat)
{
    const TCharForm &form = m_forms.Chars[std::size_t(i)];
    const TShapedGlyph *own = OwnGlyph(m_forms.Full, i);
    if (!own)
        return false;
    double shift = 0;
    if (form.Role == TCharRole::InnerSpacing) {
        if (const TShapedGlyph *space = GlyphOf(m_forms.Drawn, form.ReducedIndex))
            shift = space->Pen - own->Pen + (space->Advance - own->Advance) / 2;
    } else {
        // Beside the nearest character of the text, before it or else after it.
        int base = i - 1;
        while (base >= 0 && m_forms.Chars[std::size_t(base)].ReducedIndex < 0)
            --base;
        if (base < 0)
            for (base = i + 1; base < m_forms.Word.size() && m_forms.Chars[std::size_t(base)].ReducedIndex < 0; ++base) {
            }
        shift = base >= 0 && base < m_forms.Word.size() ? m_forms.ShiftOf(base) : 0.0;
        RoomLeft = std::min(RoomLeft, own->Pen + shift);
        RoomRight = std::max(RoomRight, own->Pen + own->Advance + shift);
    }
    if (!own->HasInk)
        return false;
    box.MoveTo((own->Left + own->Right) / 2 + shift);
    box.RaiseTo((own->Bottom + own->Top) / 2 - (box.Top - box.Bottom) / 2);
    seat = box;
    return true;
}

// The removed mark above that the mark at `i` is written over on the same
// letter (the dagger alif under a madda), when there is one.
std::optional<TInkBox> TSignSetter::stackedOn(int i, int base) const
{
    for (int j = i - 1; j > base; --j) {
        const TCharForm &form = m_forms.Chars[std::size_t(j)];
        if (form.Role == TCharRole::Mark && m_placedAt[std::size_t(j)] && !IsPauseSignCode(form.Code)
            && m_signs.Codes[std::size_t(form.Code)].Placement == TSignPlacement::Above)
            return m_placedAt[std::size_t(j)];
    }
    return std::nullopt;
}

// A mark: on its letter, the seat it sits on, or the spacing sign before it.
bool TSignSetter::setMark(int i, TInkBox &box, TInkBox &seatInk)
{
    const TWordForms &f = m_forms;
    const int base = f.BaseOf(i);
    if (base < 0)
        return false;
    const TCharForm &baseRole = f.Chars[std::size_t(base)];
    const TShapedGlyph *own = OwnGlyph(f.Full, i);
    TInkBox under;
    double shift = 0;
    const std::optional<TInkBox> seat = f.Word[base].unicode() == Tatweel ? seatOf(f.Drawn, base, true) : std::nullopt;
    if (seat) {
        under = *seat;
        const std::optional<TInkBox> seatInWord = seatOf(f.Full, base, false);
        shift = seatInWord ? seat->Right - seatInWord->Right : 0.0;
    } else if (baseRole.ReducedIndex >= 0) {
        const TShapedGlyph *letter = GlyphOf(f.Drawn, baseRole.ReducedIndex);
        if (!letter)
            return false;
        under = letter->HasInk ? InkOf(*letter) : TInkBox{letter->Pen, letter->Pen + letter->Advance, 0, 0};
        shift = f.ShiftOf(base);
    } else if (m_placedAt[std::size_t(base)]) {
        under = *m_placedAt[std::size_t(base)];
        const TShapedGlyph *spacing = OwnGlyph(f.Full, base);
        shift = spacing && spacing->HasInk ? under.Centre() - (spacing->Left + spacing->Right) / 2 : 0.0;
    } else {
        return false;
    }

    seatInk = under;

    const int code = f.Chars[std::size_t(i)].Code;
    const TSignPlacement placement = m_signs.Codes[std::size_t(code)].Placement;
    const bool above = placement == TSignPlacement::Above;
    // A mark on a seat rests on it, centred, unless a mark of the text
    // comes first: then it goes beside or over that one, as the font sets it.
    // The font has no place for some marks on their letter and sets them
    // beside it: a mark below (the imala diamond), or one over a vowel of the
    // text that it sets outside the word (the small meem over the fatha of a
    // final alef). These are centred on their letter.
    const bool keptInside = f.KeptMarkInside(i, base, above);
    const bool onSeat = seat && !keptInside;
    const bool ownInk = own && own->HasInk;
    const double fontCentre = ownInk ? (own->Left + own->Right) / 2 + shift : under.Centre();
    const bool outsideWord = fontCentre < 0 || fontCentre > f.DrawnAdvance;
    const bool besideLetter = (placement == TSignPlacement::Below || (keptInside && outsideWord))
                              && (fontCentre < under.Left || fontCentre > under.Right);
    if (onSeat || besideLetter)
        box.MoveTo(under.Centre());
    else
        box.MoveTo(fontCentre);

    switch (placement) {
    case TSignPlacement::Above: {
        const std::optional<TInkBox> stack = IsPauseSignCode(code) ? std::nullopt : stackedOn(i, base);
        if (stack) {
            box.MoveTo(stack->Centre());
            setAbove(i, box, *stack, true, true, std::numeric_limits<double>::infinity());
        } else {
            setAbove(i, box, under, onSeat || f.KeptMarkOutside(i, base, true), keptInside,
                     ownInk ? own->Bottom : std::numeric_limits<double>::infinity());
        }
        break;
    }
    case TSignPlacement::Below: {
        const bool resting = onSeat || f.KeptMarkOutside(i, base, false);
        const double ceiling = under.Bottom - (resting ? RestingGapUnits : TSignRoom::Gap);
        // As high as the font sets a first mark under a short letter, or
        // right under its letter, unless the font sets it higher still.
        const double font = ownInk ? own->Top : -std::numeric_limits<double>::infinity();
        box.LowerTo(resting ? ceiling : std::max(font, std::min(ceiling, m_levels.MarkLevelBelow)));
        m_room.Settle(box, false, false);
        break;
    }
    case TSignPlacement::Inline:
    case TSignPlacement::None: {
        const double middle = ownInk ? (own->Bottom + own->Top) / 2 : (under.Bottom + under.Top) / 2;
        box.RaiseTo(middle - (box.Top - box.Bottom) / 2);
        break;
    }
    }
    return true;
}

// A mark above its letter: as low as the font sets a first mark over a
// short letter, or right over its letter when it rests under a vowel of the
// text or on a seat, unless the font sets it lower still; then above what it
// touches, a step aside (not for a mark stacked over another of its letter),
// or, for a pause sign that would reach into the line above, slid along the
// end of the word.
void TSignSetter::setAbove(int i, TInkBox &box, const TInkBox &under, bool resting, bool stacked, double font)
{
    const double floor = under.Top + (resting ? RestingGapUnits : TSignRoom::Gap);
    const double start = resting ? floor : std::min(font, std::max(floor, m_levels.MarkLevel));
    box.RaiseTo(start);
    const bool pause = IsPauseSignCode(m_forms.Chars[std::size_t(i)].Code);
    m_room.Settle(box, true, pause);
    if (pause) {
        if (box.Top > m_lineAbove) {
            box = m_room.Slide(box, std::max(m_levels.MarkLevel, TSignRoom::Gap), m_forms.DrawnAdvance, m_lineAbove);
            RoomLeft = std::min(RoomLeft, box.Left);
        }
        return;
    }
    if (stacked || box.Bottom <= start + 1e-6)
        return;
    // Left of the last letter there is room past the end of the word (the
    // sign may reach a little into the gap after it); a tatweel after the
    // letter is no room: the sign would leave its letter, and the more so
    // the longer the word is drawn.
    const int next = m_forms.NextAfter(i);
    const bool last = std::none_of(m_forms.Word.begin() + next, m_forms.Word.end(), IsLetter);
    const double leftmost = last ? under.Left - box.Width() / 2 : under.Left;
    const double reach = std::max(StepAsideShare * box.Width(), StepAsideLeastUnits);
    box = m_room.StepAside(box, start, leftmost, under.Right, reach);
}

} // namespace lumora
