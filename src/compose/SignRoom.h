#pragma once
// TSignRoom: the room above and below one word where its signs go. It holds
// the ink boxes of what a sign must not touch: the marks the font draws in the
// word's text, its letters (which only pause signs clear, since other marks
// sit on their letters by design), and the signs set so far. A sign's box is
// moved until it touches none of them: straight up (or down), a step aside
// when that lets it sit clearly lower, or, for a pause sign, slid along the
// end of the word.
//
// Boxes are in font units of the page font, x from the left of the drawn text,
// y upward from the baseline. A plain value; nothing throws.

#include <vector>

namespace lumora {

struct TInkBox {
    double Left = 0, Right = 0, Bottom = 0, Top = 0;

    double Centre() const { return (Left + Right) / 2; }
    double Width() const { return Right - Left; }
    // Overlapping, or nearer than the room kept between signs.
    bool Touches(const TInkBox &other) const;
    void RaiseTo(double bottom);
    void LowerTo(double top);
    void MoveTo(double centre);
};

class TSignRoom {
public:
    // Room kept between a sign and the ink it rests on or clears.
    static constexpr double Gap = 30;

    TSignRoom(std::vector<TInkBox> keptMarks, std::vector<TInkBox> letters);

    void Add(const TInkBox &sign) { m_signs.push_back(sign); }

    // Moves an above (or below) sign up (or down) until it touches nothing;
    // letters count when clearLetters is set.
    void Settle(TInkBox &box, bool above, bool clearLetters) const;

    // An above sign that had to rise from `start`: set at `start` again a step
    // aside at a time, up to `reach` either way with its centre within
    // [leftmost, rightmost], and settled; the lowest of these when it sits
    // clearly lower than `settled`, else `settled`.
    TInkBox StepAside(const TInkBox &settled, double start, double leftmost, double rightmost, double reach) const;

    // A pause sign whose top passes `limit`: slid either way (its right edge
    // not past `rightmost`) at `level`, clear of letters too, to the nearest
    // place where its top stays under the limit, or else where it is lowest.
    TInkBox Slide(const TInkBox &settled, double level, double rightmost, double limit) const;

private:
    std::vector<TInkBox> m_keptMarks;
    std::vector<TInkBox> m_letters;
    std::vector<TInkBox> m_signs;
};

} // namespace lumora
