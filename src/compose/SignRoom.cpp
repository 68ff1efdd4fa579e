#include "compose/SignRoom.h"

#include <algorithm>
#include <utility>

namespace lumora {

namespace {

// Two boxes side by side touch when nearer than this.
constexpr double SideBySide = 12;
// A sign moves aside or slides by this much at a time.
constexpr double Step = 25;
// A step aside is taken only when the sign sits at least this much lower.
constexpr double StepAsideGain = 60;
// Most settling moves for one sign (each clears one box).
constexpr int MaxMoves = 16;

} // namespace

bool TInkBox::Touches(const TInkBox &other) const
{
    const double overlapX = std::min(Right, other.Right) - std::max(Left, other.Left);
    const double overlapY = std::min(Top, other.Top) - std::max(Bottom, other.Bottom);
    return overlapX > -SideBySide && overlapY > -TSignRoom::Gap;
}

void TInkBox::RaiseTo(double bottom)
{
    Top += bottom - Bottom;
    Bottom = bottom;
}

void TInkBox::LowerTo(double top)
{
    Bottom += top - Top;
    Top = top;
}

void TInkBox::MoveTo(double centre)
{
    const double half = Width() / 2;
    Left = centre - half;
    Right = centre + half;
}

TSignRoom::TSignRoom(std::vector<TInkBox> keptMarks, std::vector<TInkBox> letters)
    : m_keptMarks(std::move(keptMarks)), m_letters(std::move(letters))
{
}

void TSignRoom::Settle(TInkBox &box, bool above, bool clearLetters) const
{
    for (int move = 0; move < MaxMoves; ++move) {
        // Of the boxes it touches, the one that sends it farthest.
        const TInkBox *hit = nullptr;
        const auto consider = [&](const std::vector<TInkBox> &boxes) {
            for (const TInkBox &other : boxes)
                if (box.Touches(other) && (!hit || (above ? other.Top > hit->Top : other.Bottom < hit->Bottom)))
                    hit = &other;
        };
        consider(m_keptMarks);
        consider(m_signs);
        if (clearLetters)
            consider(m_letters);
        if (!hit)
            return;
        if (above)
            box.RaiseTo(hit->Top + Gap);
        else
            box.LowerTo(hit->Bottom - Gap);
    }
}

TInkBox TSignRoom::StepAside(const TInkBox &settled, double start, double leftmost, double rightmost, double reach) const
{
    TInkBox best = settled;
    const double centre = settled.Centre();
    for (double step = Step; step <= reach; step += Step)
        for (const double direction : {-1.0, 1.0}) {
            TInkBox aside = settled;
            aside.MoveTo(centre + direction * step);
            if (aside.Centre() < leftmost || aside.Centre() > rightmost)
                continue;
            aside.RaiseTo(start);
            Settle(aside, true, false);
            if (aside.Bottom < best.Bottom - StepAsideGain)
                best = aside;
        }
    return best;
}

TInkBox TSignRoom::Slide(const TInkBox &settled, double level, double rightmost, double limit) const
{
    TInkBox best = settled;
    for (double step = Step; step <= 2 * settled.Width() + Step / 2 && best.Top > limit; step += Step)
        for (const double direction : {-1.0, 1.0}) {
            TInkBox slid = settled;
            slid.MoveTo(settled.Centre() + direction * step);
            if (slid.Right > rightmost)
                continue;
            slid.RaiseTo(level);
            Settle(slid, true, true);
            if (slid.Top < best.Top - 1e-6)
                best = slid;
            if (best.Top <= limit)
                break;
        }
    return best;
}

} // namespace lumora
