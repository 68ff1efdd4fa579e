/*
 * Tests the helpers behind the word card window. RuleCount counts the rule flags in a word's bits,
 * and WordCardText cleans the word's text. MakeWordCard fills a card from a word record. The
 * click, key and pin rules decide when the window shows or closes and which pin picture it uses.
 * WordWindowWidth and WordWindowPosition size the window and place it beside the word on the
 * screen.
 */
#include "reference/WordCard.h"

#include "foundation/CodePage.h"
#include "foundation/VerseKey.h"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

TEST(WordCard, RulesCountBitsFiveToTwentySeven)
{
    // Only bits 5 to 27 are counted: 0x0FFFFFE0 is exactly those 23 bits, so setting all 32 bits
    // still gives 23.
    const struct {
        uint32_t bits;
        int rules;
    } cases[] = {
        {0, 0},
        {0x0000001F, 0},          // bits 0..4 are not rules
        {0xF0000000, 0},          // the rule class is not a rule
        {1u << 5, 1},
        {1u << 27, 1},
        {0x0FFFFFE0, 23},
        {0xFFFFFFFF, 23},
        {(3u << 28) | (1u << 10) | (1u << 20), 2}, // a word of the sample data
    };
    for (const auto &c : cases)
        EXPECT_EQ(RuleCount(c.bits), c.rules) << std::hex << c.bits;
}

TEST(WordCard, TextLosesColonsAndElongation)
{
    // The word carries an elongation character inside it and a colon after it; both must be gone
    // after the round trip through the code page.
    const QByteArray word = WideToAnsi(QStringLiteral("الـرحمن")) + ":";
    EXPECT_EQ(AnsiToWide(WordCardText(word)), QStringLiteral("الرحمن"));
    // Colons are dropped wherever they stand, and so is the trailing byte, leaving "ab".
    EXPECT_EQ(WordCardText(":a:b\xDC"), QByteArray("ab"));
}

TEST(WordCard, CardHoldsTheWordsValues)
{
    TWordParams record;
    // The sura and rank on the card come back out of this key: 2 and 7.
    record.Ref = MakeVerseKey(2, 255, 7);
    record.VerseNumber = 255;
    record.MushafPage = 42;
    // Bits 9 and 26 fall in the counted range and bit 0 does not, so the card shows 2 rules.
    record.RuleBits = (1u << 9) | (1u << 26) | 1u;
    // 4095 is the largest 12-bit value and must reach the card unchanged.
    record.Info12 = 4095;
    const TWordCard card = MakeWordCard("abc", record, 2);
    EXPECT_EQ(card.Sura, 2);
    EXPECT_EQ(card.Verse, 255);
    EXPECT_EQ(card.Rank, 7);
    EXPECT_EQ(card.Page, 42);
    EXPECT_EQ(card.Rules, 2);
    EXPECT_EQ(card.Number, 4095);
}

TEST(WordCard, ClickThatShowsTheWindow)
{
    // A pinned window shows on a plain left click only: Ctrl, Alt or a second button blocks it,
    // while the keypad flag does not. An unpinned window needs Ctrl alone, so Ctrl with Shift
    // fails.
    const struct {
        TPinState pin;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        bool shows;
    } cases[] = {
        {TPinState::Pinned, Qt::LeftButton, Qt::NoModifier, true},
        {TPinState::Pinned, Qt::LeftButton, Qt::ControlModifier, false},
        {TPinState::Pinned, Qt::LeftButton, Qt::AltModifier, false}, // the comment editor's click
        {TPinState::Pinned, Qt::LeftButton | Qt::RightButton, Qt::NoModifier, false},
        {TPinState::Pinned, Qt::LeftButton, Qt::KeypadModifier, true},
        {TPinState::Unpinned, Qt::LeftButton, Qt::NoModifier, false},
        {TPinState::Unpinned, Qt::LeftButton, Qt::ControlModifier, true},
        {TPinState::Unpinned, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ClickShowsWordWindow(c.pin, c.buttons, c.modifiers), c.shows)
            << int(c.pin) << " " << c.buttons.toInt() << " " << c.modifiers.toInt();
}

TEST(WordCard, KeysCloseUnlessCtrlIsHeld)
{
    // Any key closes the window unless Ctrl is held, Shift or no Shift.
    const std::pair<Qt::KeyboardModifiers, bool> cases[] = {
        {Qt::NoModifier, true}, {Qt::ShiftModifier, true}, {Qt::AltModifier, true},
        {Qt::ControlModifier, false}, {Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const auto &[modifiers, closes] : cases)
        EXPECT_EQ(KeyClosesWordWindow(modifiers), closes) << modifiers.toInt();
}

TEST(WordCard, PinPictures)
{
    // Index is 0 when pinned or 2 when unpinned, plus 1 when the second argument is true.
    EXPECT_EQ(PinPictureIndex(TPinState::Pinned, false), 0);
    EXPECT_EQ(PinPictureIndex(TPinState::Pinned, true), 1);
    EXPECT_EQ(PinPictureIndex(TPinState::Unpinned, false), 2);
    EXPECT_EQ(PinPictureIndex(TPinState::Unpinned, true), 3);
}

TEST(WordCard, WidthFollowsALongWord)
{
    // Width is the label width plus 50, never below 218: 168 gives 218, 169 gives 219 and 400
    // gives 450.
    const std::pair<int, int> cases[] = {{0, 218}, {167, 218}, {168, 218}, {169, 219}, {400, 450}};
    for (const auto &[label, width] : cases)
        EXPECT_EQ(WordWindowWidth(label), width) << label;
}

TEST(WordCard, WindowStandsLeftOfTheWordUnlessThereIsNoRoom)
{
    // Only Ascent matters to the position; the window's vertical middle sits at (Y + Ascent) /
    // scale below the origin.
    TLayoutParams layout{};
    layout.Ascent = 40;
    const struct {
        const char *name;
        QPoint origin;
        double scale;
        int x, kashidaShift, width, y;
        QPoint expected;
    } cases[] = {
        // word left = 600 / 2 = 300; 100 + 300 - 218 >= 0: left of the word.
        {"room on the left", {100, 50}, 2.0, 600, 0, 80, 100, {100 + 300 - 218 - 4, 50 + 70 - 110}},
        // 10 + 100 - 218 < 0: right of the word, at x + (200 + 80) / 2 + 4.
        {"near the left edge", {10, 0}, 2.0, 200, 0, 80, 100, {10 + 140 + 4, 70 - 110}},
        // the kashida shift moves the word left first: 236 - 36 = 200 -> 100 px.
        {"kashida shift", {10, 0}, 2.0, 236, 36, 80, 100, {10 + 140 + 4, 70 - 110}},
        // exactly no room left over: 0 is not negative, the window goes left.
        {"just enough room", {18, 0}, 1.0, 200, 0, 10, 0, {18 + 200 - 218 - 4, 40 - 110}},
        // rounding to even: 101 / 2 = 50.5 -> 50
        {"half pixels", {200, 0}, 2.0, 101, 0, 10, 0, {200 + 50 - 218 - 4, 20 - 110}},
    };
    for (const auto &c : cases) {
        TWordParams record;
        record.X = c.x;
        // The shift is stored as a 16-bit field, hence the narrowing cast.
        record.KashidaShift = int16_t(c.kashidaShift);
        record.Width = c.width;
        record.Y = c.y;
        // 218 is the window width used in the left-side sums, and 110 in the expected y is half of
        // its height of 220.
        EXPECT_EQ(WordWindowPosition(c.origin, c.scale, layout, record, QSize(218, 220)), c.expected) << c.name;
    }
}

} // namespace
} // namespace lumora::test
