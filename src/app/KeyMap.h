#pragma once
// The keyboard of the main window as a table: which key, under which exact
// modifiers, carries out which command, and whether the command needs a page
// on view. Modifier tests are exact over Shift, Ctrl and Alt: "Ctrl" means Ctrl
// alone, "Alt" Alt alone, "none" none of the three; the keypad flag and Meta
// are not looked at, so Alt with a keypad digit works as Alt with a main
// keyboard digit. The commands are the viewer's, the same for a key and for a
// menu item (ViewerMenu.h); some of them have no key.
//
// Letter and digit keys are bound to a place on the keyboard, not to the
// character the keyboard layout gives there: with an Arabic layout the key
// marked P gives "ح" and with AZERTY the key marked 1 gives "&", and both must
// still toggle points and choose the first theme. The place is the key's XKB
// keycode (what Linux platforms report as the native scan code); the binding
// names the place by the key a US layout gives there.
//
// Pure functions over a constant table; nothing throws.

#include <Qt>

#include <vector>

namespace lumora {

enum class ViewerCommand {
    None,
    Escape,             // close on the start screen; back to the start screen
    Comments,           // bookmark list
    Open,
    Help,
    GoToHizb,
    ReadingPredication,
    PriorPage,
    NextPage,
    LastPage,
    FirstPage,
    SelectTheme,        // argument: theme 0..6
    ToggleSetting,      // argument: display option tag 0..8
    CentredMenu,
    GoToVerse,
    GoToPage,
    GoToMushafPage,     // a printed page, opening its sura when needed
    ToggleMute,
    StopPlayback,
    PlayCommand,
    CommentOnWord,      // argument: 0 the word under the mouse, 1 the word where the menu was opened
    // Commands of the menu only.
    Reopen,             // argument: index in the recent list
    SaveAs,
    Print,
    PrintPreview,
    Properties,
    SelectLanguage,     // argument: language 0..2
    Legend,             // intonation legend
    Tuning,             // pause signs
    ConfigAudio,        // audio configuration
    About,
    Exit,
};

enum class ModifierRule {
    Any,      // whatever is held
    None,     // none of Shift, Ctrl, Alt
    CtrlOnly, // Ctrl without Shift and Alt
    AltOnly,  // Alt without Shift and Ctrl
};

struct KeyBinding {
    int Key;              // Qt::Key
    ModifierRule Rule;
    bool NeedsPageView;   // only when the page view shows a sura with pages
    ViewerCommand Command;
    int Argument;         // theme or option tag; 0 otherwise
};

// A command with its argument, from a key or a menu item.
struct KeyCommand {
    ViewerCommand Command = ViewerCommand::None;
    int Argument = 0;
    friend bool operator==(const KeyCommand &, const KeyCommand &) = default;
};

// Every binding, the ones that work in any view first.
const std::vector<KeyBinding> &KeyBindings();

// Whether the modifiers held satisfy the rule.
bool ModifiersMatch(ModifierRule rule, Qt::KeyboardModifiers modifiers);

// The key a US layout gives at the XKB keycode of a letter, of a main row digit
// or of a keypad digit (Qt::Key_A..Key_Z, Key_0..Key_9); 0 for any other
// keycode, and for 0 (no keycode known, as with synthesised events).
int KeyAtPlace(quint32 xkbKeycode);

// The command of a key press: the first binding of the key whose modifiers
// match and, for the page keys, only when pageView is true (the page view with
// at least one page). A binding of a letter or a digit matches the key's place
// (KeyAtPlace of xkbKeycode) when the keycode names one, and the layout's key
// otherwise. None when nothing applies.
KeyCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers, bool pageView, quint32 xkbKeycode = 0);

} // namespace lumora
