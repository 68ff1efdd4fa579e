/*
 * Builds what the word window shows for a word and where the window goes, from the word's bytes,
 * its record and the layout. The card functions strip characters and count rule bits; the click
 * and key tests decide opening and closing; the width and position functions place the window. All
 * are pure computations with no shared state. Record coordinates are divided by the scale and
 * rounded ties-to-even before the page origin is added.
 */
#include "reference/WordCard.h"

#include <bit>
#include <cmath>

namespace lumora {

namespace {

// Rounds to nearest, ties to even, as every conversion of a coordinate does.
int roundEven(double value)
{
    // Under the default rounding mode, nearbyint gives 2.5 → 2 and 3.5 → 4.
    return int(std::nearbyint(value));
}

} // namespace

QByteArray WordCardText(const QByteArray &word)
{
    QByteArray text;
    for (const char c : word)
        if (c != ':' && c != ElongationChar)
            text += c;
    return text;
}

int RuleCount(uint32_t ruleBits)
{
    // Bits outside 5..27 are dropped before counting: 0x30000021 masks to 0x20, so one rule.
    return std::popcount(ruleBits & RuleBitsMask);
}

TWordCard MakeWordCard(const QByteArray &word, const TWordParams &record, int sura)
{
    TWordCard card;
    card.Text = WordCardText(word);
    card.Sura = sura;
    card.Verse = record.VerseNumber;
    // Only the low byte of Ref is kept: a Ref of 0x1203 gives rank 3.
    card.Rank = int(record.Ref & 0xFF);
    card.Page = record.MushafPage;
    card.Rules = RuleCount(record.RuleBits);
    card.Number = record.Info12;
    return card;
}

bool IsVerseEndWord(const QByteArray &word, const TLayoutParams &layout)
{
    return word == layout.VerseEndText.text();
}

bool ClickShowsWordWindow(TPinState pin, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    if (buttons != Qt::LeftButton)
        return false;
    // Only Shift, Ctrl and Alt are compared, so other modifiers do not matter. Ctrl+Shift with a
    // left click fails in both states. Left plus right button also fails, because buttons must
    // equal LeftButton exactly.
    const Qt::KeyboardModifiers wanted = pin == TPinState::Pinned ? Qt::NoModifier : Qt::ControlModifier;
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == wanted;
}

int PinPictureIndex(TPinState pin, bool underMouse)
{
    // Pinned is 0 and Unpinned is 1, so an unpinned pin under the mouse gives 2·1+1 = 3.
    return 2 * int(pin) + (underMouse ? 1 : 0);
}

bool KeyClosesWordWindow(Qt::KeyboardModifiers modifiers)
{
    return !modifiers.testFlag(Qt::ControlModifier);
}

int WordWindowWidth(int labelWidth)
{
    // The label adds 50 pixels from 168 up, where 168+50 equals the minimum 218, so the width
    // never jumps: 200 gives 250, and 100 gives 218.
    return labelWidth >= WordWindowWideLabel ? labelWidth + 50 : WordWindowMinWidth;
}

QPoint WordWindowPosition(QPoint origin, double scale, const TLayoutParams &layout, const TWordParams &record,
                          QSize window)
{
    const int wordLeft = roundEven((record.X - record.KashidaShift) / scale);
    const int baseline = origin.y() + roundEven((layout.Ascent + record.Y) / scale);
    // The window is tried left of the word with a 4-pixel gap. When that would start left of
    // screen x 0, it goes 4 pixels right of the word's right edge instead. Example: origin.x 100,
    // wordLeft 50, width 218 gives 150−218 < 0, so it goes right. Vertically it is centred on the
    // word's baseline.
    const int left = origin.x() + wordLeft - window.width() < 0
                         ? origin.x() + roundEven((record.X - record.KashidaShift + record.Width) / scale) + 4
                         : origin.x() + wordLeft - window.width() - 4;
    return {left, baseline - window.height() / 2};
}

} // namespace lumora
