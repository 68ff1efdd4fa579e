// The keyboard of the main window: which key under which exact modifiers does
// what, in the page view and on the start screen.

#include "app/KeyMap.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// One row of the first table: a key, the exact modifiers held, whether the page view (true) or the
// start screen (false) is showing, and the command and argument expected back. `what` names the
// row in a failure through SCOPED_TRACE.
struct KeyCase {
    const char *what;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool pageView;
    ViewerCommand command;
    int argument;
};

// Short names so each row fits on one line; joined with | they form a modifier set, as in Ctrl |
// Shift.
constexpr auto None = Qt::NoModifier;
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Alt = Qt::AltModifier;
constexpr auto Shift = Qt::ShiftModifier;
using C = ViewerCommand;

// Rows show the rules the map keeps. Ctrl bindings need Ctrl alone, so Ctrl+Shift+O is None.
// Letters with no modifier toggle an option only in the page view: B on the start screen is None.
// Alt+1 to Alt+7 give themes 0 to 6, and the keypad flag makes no difference. Esc, F1 and the menu
// key ignore modifiers or screen. The argument is 0 in every row except ToggleSetting and
// SelectTheme.
const KeyCase keyCases[] = {
    {"Esc works everywhere", Qt::Key_Escape, Shift, false, C::Escape, 0},
    {"Ctrl+O opens on the start screen", Qt::Key_O, Ctrl, false, C::Open, 0},
    {"Ctrl+Shift+O is not Ctrl+O", Qt::Key_O, Ctrl | Shift, true, C::None, 0},
    {"Ctrl+B is the bookmark list", Qt::Key_B, Ctrl, true, C::Comments, 0},
    {"B alone toggles option 8", Qt::Key_B, None, true, C::ToggleSetting, 8},
    {"Shift+B does nothing", Qt::Key_B, Shift, true, C::None, 0},
    {"B on the start screen does nothing", Qt::Key_B, None, false, C::None, 0},
    {"F1 with any modifier", Qt::Key_F1, Alt | Shift, false, C::Help, 0},
    {"F6 on the start screen", Qt::Key_F6, None, false, C::GoToHizb, 0},
    {"Ctrl+G on the start screen", Qt::Key_G, Ctrl, false, C::GoToMushafPage, 0},
    {"Ctrl+Alt+G is not Ctrl+G", Qt::Key_G, Ctrl | Alt, true, C::None, 0},
    {"F12 on the start screen", Qt::Key_F12, Ctrl, false, C::ReadingPredication, 0},
    {"right arrow goes back", Qt::Key_Right, None, true, C::PriorPage, 0},
    {"left arrow goes forward", Qt::Key_Left, None, true, C::NextPage, 0},
    {"Page Down with Shift still turns", Qt::Key_PageDown, Shift, true, C::NextPage, 0},
    {"Up goes back", Qt::Key_Up, None, true, C::PriorPage, 0},
    {"page keys are inert on the start screen", Qt::Key_PageDown, None, false, C::None, 0},
    {"Ctrl+End is the last page", Qt::Key_End, Ctrl, true, C::LastPage, 0},
    {"End alone is nothing", Qt::Key_End, None, true, C::None, 0},
    {"Ctrl+Home is the first page", Qt::Key_Home, Ctrl, true, C::FirstPage, 0},
    {"Ctrl+P prints in the page view", Qt::Key_P, Ctrl, true, C::Print, 0},
    {"Ctrl+P on the start screen does nothing", Qt::Key_P, Ctrl, false, C::None, 0},
    {"Alt+1 is theme 0", Qt::Key_1, Alt, true, C::SelectTheme, 0},
    {"Alt+3 is theme 2", Qt::Key_3, Alt, true, C::SelectTheme, 2},
    {"Alt+7 is theme 6", Qt::Key_7, Alt, true, C::SelectTheme, 6},
    {"Alt+keypad 3 is theme 2", Qt::Key_3, Alt | Qt::KeypadModifier, true, C::SelectTheme, 2},
    {"Alt+8 is nothing", Qt::Key_8, Alt, true, C::None, 0},
    {"Ctrl+3 is nothing", Qt::Key_3, Ctrl, true, C::None, 0},
    {"3 alone is nothing", Qt::Key_3, None, true, C::None, 0},
    {"P is option 0", Qt::Key_P, None, true, C::ToggleSetting, 0},
    {"T is option 1", Qt::Key_T, None, true, C::ToggleSetting, 1},
    {"S is option 2", Qt::Key_S, None, true, C::ToggleSetting, 2},
    {"I is option 3", Qt::Key_I, None, true, C::ToggleSetting, 3},
    {"R is option 4", Qt::Key_R, None, true, C::ToggleSetting, 4},
    {"F is option 5", Qt::Key_F, None, true, C::ToggleSetting, 5},
    {"G is option 6", Qt::Key_G, None, true, C::ToggleSetting, 6},
    {"N is option 7", Qt::Key_N, None, true, C::ToggleSetting, 7},
    {"Alt+P is nothing", Qt::Key_P, Alt, true, C::None, 0},
    {"menu key in the page view", Qt::Key_Menu, None, true, C::CentredMenu, 0},
    {"menu key on the start screen", Qt::Key_Menu, None, false, C::CentredMenu, 0},
    {"F3 is Go to Verse", Qt::Key_F3, Shift, true, C::GoToVerse, 0},
    {"F3 on the start screen", Qt::Key_F3, None, false, C::None, 0},
    {"F4 is Go to Page", Qt::Key_F4, None, true, C::GoToPage, 0},
    {"F2 comments on the word under the mouse", Qt::Key_F2, None, true, C::CommentOnWord, 0},
    {"F2 on the start screen", Qt::Key_F2, None, false, C::None, 0},
    {"mute key", Qt::Key_VolumeMute, None, true, C::ToggleMute, 0},
    {"media stop key", Qt::Key_MediaStop, None, true, C::StopPlayback, 0},
    {"media play key", Qt::Key_MediaTogglePlayPause, None, true, C::PlayCommand, 0},
    {"an unbound key", Qt::Key_Q, None, true, C::None, 0},
};

// EXPECT rather than ASSERT, so every row is checked even after one fails.
TEST(KeyMap, CommandForEachKeyAndModifiers)
{
    for (const KeyCase &c : keyCases) {
        SCOPED_TRACE(c.what);
        // No keycode is passed here; the placed-key table below covers presses that carry one.
        const KeyCommand command = CommandForKey(c.key, c.modifiers, c.pageView);
        EXPECT_EQ(command.Command, c.command);
        EXPECT_EQ(command.Argument, c.argument);
    }
}

// Presses as a Linux platform reports them: the layout's key and the key's
// XKB keycode.
struct PlacedKeyCase {
    // `key` is what the active layout produced and `keycode` is the physical place of the key;
    // there is no page-view field because these rows always run in the page view.
    const char *what;
    int key;
    quint32 keycode;
    Qt::KeyboardModifiers modifiers;
    ViewerCommand command;
    int argument;
};

// The place decides for letters and digits, whatever the layout printed. An Arabic letter at
// keycode 33 acts as P and toggles option 0. AZERTY's ampersand at keycode 10 acts as 1, so Alt
// gives theme 0. A P typed at keycode 27, R's place, toggles option 4, R's option. Keypad 1 with
// Num Lock off (End, keycode 87) gives theme 0 under Alt but stays Ctrl+End under Ctrl.
const PlacedKeyCase placedKeyCases[] = {
    {"Arabic layout, the P key (hah)", 0x062D, 33, None, C::ToggleSetting, 0},
    {"Arabic layout, the B key (lam-alef)", 0xFEFB, 56, None, C::ToggleSetting, 8},
    {"Arabic layout, the N key (alef maksura)", 0x0649, 57, None, C::ToggleSetting, 7},
    {"Arabic layout, Ctrl with the B key", 0xFEFB, 56, Ctrl, C::Comments, 0},
    {"Arabic layout, Ctrl with the O key", 0x062E, 32, Ctrl, C::Open, 0},
    {"AZERTY, Alt with the 1 key (ampersand)", Qt::Key_Ampersand, 10, Alt, C::SelectTheme, 0},
    {"AZERTY, Alt with the 7 key (e grave)", Qt::Key_Egrave, 16, Alt, C::SelectTheme, 6},
    {"AZERTY, the 3 key alone", Qt::Key_QuoteDbl, 12, None, C::None, 0},
    {"Alt with keypad 1 while Num Lock is off", Qt::Key_End, 87, Alt, C::SelectTheme, 0},
    {"Ctrl with keypad 1 while Num Lock is off is still Ctrl+End", Qt::Key_End, 87, Ctrl, C::LastPage, 0},
    {"keypad 3 while Num Lock is off still turns the page", Qt::Key_PageDown, 89, None, C::NextPage, 0},
    {"a layout whose P sits at the place of R: the place counts", Qt::Key_P, 27, None, C::ToggleSetting, 4},
    {"Esc by its key", Qt::Key_Escape, 9, None, C::Escape, 0},
};

TEST(KeyMap, LettersAndDigitsAreBoundToTheirPlaceOnTheKeyboard)
{
    for (const PlacedKeyCase &c : placedKeyCases) {
        SCOPED_TRACE(c.what);
        // The fourth argument carries the keycode; the third is fixed at true, the page view.
        const KeyCommand command = CommandForKey(c.key, c.modifiers, true, c.keycode);
        EXPECT_EQ(command.Command, c.command);
        EXPECT_EQ(command.Argument, c.argument);
    }
}

// KeyAtPlace turns an XKB keycode into the US-layout key at that place. Both the top digit row (10
// gives 1, 19 gives 0) and the keypad (79 gives 7, 90 gives 0) give digits. Keycode 0, Esc's 9,
// and the other rows ending in 0 give no key.
TEST(KeyMap, KeyAtPlaceNamesTheUsLayoutKey)
{
    const struct {
        quint32 keycode;
        int key;
    } places[] = {{24, Qt::Key_Q}, {33, Qt::Key_P}, {38, Qt::Key_A}, {46, Qt::Key_L}, {52, Qt::Key_Z},
                  {58, Qt::Key_M}, {10, Qt::Key_1}, {18, Qt::Key_9}, {19, Qt::Key_0}, {79, Qt::Key_7},
                  {90, Qt::Key_0}, {0, 0},          {9, 0},          {23, 0},          {59, 0}};
    // The keycode is streamed into the message so a failure names it.
    for (const auto &place : places)
        EXPECT_EQ(KeyAtPlace(place.keycode), place.key) << place.keycode;
}

// Only Shift, Ctrl and Alt count. Meta and the keypad flag are ignored, so None still matches
// them, while one extra counted modifier breaks CtrlOnly, AltOnly and None. Any accepts every
// combination.
TEST(KeyMap, ModifierRulesAreExactOverShiftCtrlAlt)
{
    struct Rule {
        ModifierRule rule;
        Qt::KeyboardModifiers modifiers;
        bool matches;
    };
    const Rule rules[] = {
        {ModifierRule::None, Qt::NoModifier, true},
        {ModifierRule::None, Qt::MetaModifier, true},
        {ModifierRule::None, Qt::KeypadModifier, true},
        {ModifierRule::None, Shift, false},
        {ModifierRule::CtrlOnly, Ctrl, true},
        {ModifierRule::CtrlOnly, Ctrl | Alt, false},
        {ModifierRule::AltOnly, Alt, true},
        {ModifierRule::AltOnly, Alt | Shift, false},
        {ModifierRule::Any, Ctrl | Alt | Shift, true},
    };
    // The rule and the flags are cast to int so they can be printed in the failure message.
    for (const Rule &r : rules)
        EXPECT_EQ(ModifiersMatch(r.rule, r.modifiers), r.matches) << int(r.rule) << " " << int(r.modifiers);
}

} // namespace
} // namespace lumora
