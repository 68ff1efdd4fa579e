#pragma once
// What the word window shows for a clicked word, and where it stands:
//  - the card: the word without its ":" characters and its elongation
//    character, the sura, verse, rank (the position in the verse: the low byte
//    of Ref), printed page, number of intonation rules (bits 5..27 of
//    RuleBits) and the word's number (Info12);
//  - the window's width for the width of the word and its place on the screen,
//    left of the word when there is room, otherwise right of it;
//  - the click that brings the window up (pinned: a plain left click;
//    unpinned: Ctrl + left click) and the keys that close it.
// Pure functions; nothing throws.

#include "document/LayoutParams.h"
#include "document/WordParams.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>

#include <cstdint>

namespace lumora {

// The elongation character (tatweel) in code page 1256.
constexpr char ElongationChar = char(0xDC);
// Bits 5..27 of RuleBits each stand for one intonation rule.
constexpr uint32_t RuleBitsMask = 0x0FFFFFE0u;

struct TWordCard {
    QByteArray Text; // code page 1256
    int Sura = 0;
    int Verse = 0;
    int Rank = 0;
    int Page = 0;
    int Rules = 0;
    int Number = 0;
};

// The word as the window writes it: without ":" and the elongation character.
QByteArray WordCardText(const QByteArray &word);

// The number of bits 5 to 27 set in RuleBits.
int RuleCount(uint32_t ruleBits);

// The card of a word of sura `sura` (the layout's SuraNumber).
TWordCard MakeWordCard(const QByteArray &word, const TWordParams &record, int sura);

// True for the verse-end entries, which open no window.
bool IsVerseEndWord(const QByteArray &word, const TLayoutParams &layout);

// Pin states of the word window.
enum class TPinState { Pinned = 0, Unpinned = 1 };

// Whether a click (exactly these buttons and modifiers) shows the window.
bool ClickShowsWordWindow(TPinState pin, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// The picture of the pin: 0 pinned, 2 unpinned, one more under the mouse.
int PinPictureIndex(TPinState pin, bool underMouse);

// A key closes the window unless Ctrl is held.
bool KeyClosesWordWindow(Qt::KeyboardModifiers modifiers);

// Client width of the window for a word label `labelWidth` pixels wide.
constexpr int WordWindowMinWidth = 218;
constexpr int WordWindowWideLabel = 168;
int WordWindowWidth(int labelWidth);

// The window's top-left corner on the screen: `origin` is the page's origin on
// the screen, `scale` the layout units per pixel, `window` the window's size.
QPoint WordWindowPosition(QPoint origin, double scale, const TLayoutParams &layout, const TWordParams &record,
                          QSize window);

} // namespace lumora
