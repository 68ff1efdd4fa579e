#pragma once
// TSignSetter: where the sign of each character of a word that code page 1256
// cannot hold goes, around the drawn text of the word.
//
// A removed mark keeps the horizontal place the font gives it on its letter
// (marks on a tatweel are centred on it, and so is a mark the font leaves
// beside its letter); a mark written over another removed mark of its letter
// (the madda over the dagger alif) is centred over that one. Vertically it
// rests as low as it may: at the height the font gives a first mark on a
// short letter, on top of a tall letter, or right on the letter or seat when
// a mark of the text stands above it, and above every mark it would touch, in
// the order the text writes them. A first mark of its letter may take a step
// aside when that lets it sit clearly lower, as long as it stays over its
// letter (or reaches a little past the end of the word); a mark stacked over
// another of its letter stays over it. Pause signs
// are set close above the word's own ink at its end and, when that would
// raise them into the line above, slid along the end of the word to where
// they sit lower. Spacing characters keep the room they had in the whole word,
// and the wasla stands over its alef.
//
// Works on one word at construction and keeps the result; nothing throws.

#include "compose/SignMetrics.h"
#include "compose/WordForms.h"

#include <optional>
#include <vector>

namespace lumora {

// Where the page font sets things, in its units.
struct TFontLevels {
    double Scale = 0;          // layout units per font unit
    double MarkLevel = 0;      // bottom of a first mark above a short letter
    double MarkLevelBelow = 0; // top of a first mark below a short letter
    double TatweelAdvance = 0;
    double TatweelTop = 0, TatweelBottom = 0; // ink of a tatweel
};

class TSignSetter {
public:
    struct TPlaced {
        int Code;
        TInkBox Box;  // the sign's ink, font units of the page font
        TInkBox Seat; // ink of the letter, seat or sign it stands on (its own box for a spacing sign)
    };

    // signUnits: page font units per sign font unit; lineAbove: the line box
    // above the baseline in page font units (pause signs stay under it).
    TSignSetter(const TWordForms &forms, const TSignMetrics &signs, const TFontLevels &levels, double signUnits,
                double lineAbove);

    std::vector<TPlaced> Signs; // in the order of the text
    double RoomLeft = 0;        // room the word's box keeps left and right of the drawn text, font units
    double RoomRight = 0;

private:
    TInkBox signBox(int code) const;
    std::optional<TInkBox> seatOf(const TShapedGlyphs &glyphs, int base, bool inDrawnText) const;
    bool setWasla(int i, TInkBox &box, TInkBox &seat) const;
    bool setSpacing(int i, TInkBox &box, TInkBox &seat);
    bool setMark(int i, TInkBox &box, TInkBox &seat);
    std::optional<TInkBox> stackedOn(int i, int base) const;
    void setAbove(int i, TInkBox &box, const TInkBox &under, bool resting, bool stacked, double font);

    const TWordForms &m_forms;
    const TSignMetrics &m_signs;
    const TFontLevels m_levels;
    const double m_signUnits;
    const double m_lineAbove;
    TSignRoom m_room;
    std::vector<std::optional<TInkBox>> m_placedAt;
};

} // namespace lumora
