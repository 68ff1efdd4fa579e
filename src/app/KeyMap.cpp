#include "app/KeyMap.h"

#include "app/DisplayOptions.h"

#include <iterator>
#include <string_view>

namespace lumora {

namespace {

std::vector<KeyBinding> buildBindings()
{
    using C = ViewerCommand;
    using M = ModifierRule;
    std::vector<KeyBinding> table = {
        // In any view.
        {Qt::Key_Escape, M::Any, false, C::Escape, 0},
        {Qt::Key_B, M::CtrlOnly, false, C::Comments, 0},
        {Qt::Key_O, M::CtrlOnly, false, C::Open, 0},
        {Qt::Key_F1, M::Any, false, C::Help, 0},
        {Qt::Key_F6, M::Any, false, C::GoToHizb, 0},
        {Qt::Key_G, M::CtrlOnly, false, C::GoToMushafPage, 0},
        {Qt::Key_F12, M::Any, false, C::ReadingPredication, 0},
        // Only with a page on view. The right arrow goes back, the left one forward.
        {Qt::Key_PageUp, M::Any, true, C::PriorPage, 0},
        {Qt::Key_Up, M::Any, true, C::PriorPage, 0},
        {Qt::Key_Right, M::Any, true, C::PriorPage, 0},
        {Qt::Key_PageDown, M::Any, true, C::NextPage, 0},
        {Qt::Key_Down, M::Any, true, C::NextPage, 0},
        {Qt::Key_Left, M::Any, true, C::NextPage, 0},
        {Qt::Key_End, M::CtrlOnly, true, C::LastPage, 0},
        {Qt::Key_Home, M::CtrlOnly, true, C::FirstPage, 0},
        {Qt::Key_P, M::CtrlOnly, true, C::Print, 0},
    };
    for (int theme = 0; theme < 7; ++theme)
        table.push_back({Qt::Key_1 + theme, M::AltOnly, true, C::SelectTheme, theme});
    for (const TDisplayOption &option : DisplayOptions())
        table.push_back({Qt::Key_A + (option.Key - 'A'), M::None, true, C::ToggleSetting, option.Tag});
    const std::vector<KeyBinding> rest = {
        {Qt::Key_Menu, M::Any, false, C::CentredMenu, 0},
        {Qt::Key_F3, M::Any, true, C::GoToVerse, 0},
        {Qt::Key_F4, M::Any, true, C::GoToPage, 0},
        {Qt::Key_F2, M::Any, true, C::CommentOnWord, 0},
        {Qt::Key_VolumeMute, M::Any, true, C::ToggleMute, 0},
        {Qt::Key_MediaStop, M::Any, true, C::StopPlayback, 0},
        {Qt::Key_MediaTogglePlayPause, M::Any, true, C::PlayCommand, 0},
        {Qt::Key_MediaPlay, M::Any, true, C::PlayCommand, 0},
    };
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

// XKB keycodes (the Linux input code + 8) of the keys of a US layout.
constexpr char LetterRows[][11] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr quint32 LetterRowStart[] = {24, 38, 52};
constexpr quint32 MainDigitStart = 10; // keys 1..9, then 0
constexpr struct {
    quint32 Keycode;
    int Digit;
} KeypadDigits[] = {{79, 7}, {80, 8}, {81, 9}, {83, 4}, {84, 5}, {85, 6}, {87, 1}, {88, 2}, {89, 3}, {90, 0}};

bool boundByPlace(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

} // namespace

int KeyAtPlace(quint32 xkbKeycode)
{
    for (std::size_t row = 0; row < std::size(LetterRows); ++row) {
        const std::string_view letters = LetterRows[row];
        if (xkbKeycode >= LetterRowStart[row] && xkbKeycode < LetterRowStart[row] + letters.size())
            return Qt::Key_A + (letters[xkbKeycode - LetterRowStart[row]] - 'A');
    }
    if (xkbKeycode >= MainDigitStart && xkbKeycode < MainDigitStart + 10)
        return Qt::Key_0 + int(xkbKeycode - MainDigitStart + 1) % 10;
    for (const auto &keypad : KeypadDigits)
        if (keypad.Keycode == xkbKeycode)
            return Qt::Key_0 + keypad.Digit;
    return 0;
}

const std::vector<KeyBinding> &KeyBindings()
{
    static const std::vector<KeyBinding> table = buildBindings();
    return table;
}

bool ModifiersMatch(ModifierRule rule, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (rule) {
    case ModifierRule::Any:
        return true;
    case ModifierRule::None:
        return held == Qt::NoModifier;
    case ModifierRule::CtrlOnly:
        return held == Qt::ControlModifier;
    case ModifierRule::AltOnly:
        return held == Qt::AltModifier;
    }
    return false;
}

KeyCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers, bool pageView, quint32 xkbKeycode)
{
    const int keyAtPlace = KeyAtPlace(xkbKeycode);
    for (const KeyBinding &binding : KeyBindings()) {
        const int pressed = boundByPlace(binding.Key) && keyAtPlace != 0 ? keyAtPlace : key;
        if (binding.Key != pressed || !ModifiersMatch(binding.Rule, modifiers))
            continue;
        if (binding.NeedsPageView && !pageView)
            continue;
        return {binding.Command, binding.Argument};
    }
    return {};
}

} // namespace lumora
