/*
 * Checks the path view's pure helper functions with plain values and no widget: the click action
 * chosen from the modifier keys, the node menu's enabled entries, horizontal centring of a node,
 * viewport-to-picture point mapping, the legend hint's rectangle, and the texts the copy commands
 * build. Each test calls its function directly and shares no state with the others, so the cases
 * can run in any order. The control tests in PathCtrlTest rely on these same functions for the
 * behaviour they drive through the widget.
 */
#include "foundation/CodePage.h"
#include "predication/PathActions.h"

#include <gtest/gtest.h>

using namespace lumora;

namespace {

// One click case: the modifier keys, whether the node has a parent and children, and the action
// expected.
struct ClickCase {
    const char *what;
    Qt::KeyboardModifiers keys;
    bool hasParent;
    bool hasChildren;
    TNodeClickAction expected;
};

// The exact set of modifiers decides the action. Shift alone asks for a parent, and Ctrl alone
// asks for both a parent and children, so Ctrl does nothing on the root. The keypad flag is
// ignored, and any other key added to Shift or Ctrl gives None.
const ClickCase ClickCases[] = {
    {"plain click opens the card", Qt::NoModifier, true, true, TNodeClickAction::ShowCard},
    {"plain click on the root opens the card", Qt::NoModifier, false, true, TNodeClickAction::ShowCard},
    {"keypad flag is no key", Qt::KeypadModifier, true, false, TNodeClickAction::ShowCard},
    {"Shift walks up", Qt::ShiftModifier, true, false, TNodeClickAction::ShowParent},
    {"Shift on the root stays", Qt::ShiftModifier, false, true, TNodeClickAction::None},
    {"Ctrl walks down into an inner node", Qt::ControlModifier, true, true, TNodeClickAction::ShowNode},
    {"Ctrl on a leaf stays", Qt::ControlModifier, true, false, TNodeClickAction::None},
    {"Ctrl on the root stays", Qt::ControlModifier, false, true, TNodeClickAction::None},
    {"Shift and Ctrl together do nothing", Qt::ShiftModifier | Qt::ControlModifier, true, true,
     TNodeClickAction::None},
    {"Alt does nothing", Qt::AltModifier, true, true, TNodeClickAction::None},
    {"Shift and Alt do nothing", Qt::ShiftModifier | Qt::AltModifier, true, true, TNodeClickAction::None},
    {"Ctrl and Meta do nothing", Qt::ControlModifier | Qt::MetaModifier, true, true, TNodeClickAction::None},
};

} // namespace

TEST(PathActions, ClickActsByTheExactSetOfKeys)
{
    for (const ClickCase &c : ClickCases)
        EXPECT_EQ(NodeClickAction(c.keys, c.hasParent, c.hasChildren), c.expected) << c.what;
}

// Down needs both flags, as a Ctrl click does. Root and CopyPath follow the first flag, while Up
// and the name and biography copies stay enabled on the root.
TEST(PathActions, NodeMenuEnablesWhatTheNodeAllows)
{
    const TNodeMenuState root = NodeMenuState(false, true);
    EXPECT_TRUE(root.Up);
    EXPECT_FALSE(root.Down);
    EXPECT_FALSE(root.Root);
    EXPECT_FALSE(root.CopyPath);
    EXPECT_TRUE(root.CopyFullName);
    EXPECT_TRUE(root.CopyBiography);

    const TNodeMenuState leaf = NodeMenuState(true, false);
    EXPECT_FALSE(leaf.Down);
    EXPECT_TRUE(leaf.Root);
    EXPECT_TRUE(leaf.CopyPath);

    EXPECT_TRUE(NodeMenuState(true, true).Down);
}

// The centre is (left + right) / 2 in integer division. On the screen, the result adds the scroll
// bar's width and subtracts half the screen; otherwise it subtracts half the viewport, and 901 / 2
// gives 450. The result may be negative; the control clamps it to the scroll range, as
// PathCtrlTest's qBound shows.
TEST(PathActions, CentringTakesTheScreenOrTheViewport)
{
    struct Case {
        const char *what;
        int left, right;
        bool onScreen;
        int expected;
    } cases[] = {
        // centre 150; screen 1920 and a 17-pixel scroll bar: 150 + 17 - 960.
        {"on the screen", 100, 200, true, -793},
        // centre 150; viewport 901: 150 - 450.
        {"in the viewport", 100, 200, false, -300},
        // centre (2001 + 2102) div 2 = 2051.
        {"odd sum truncates", 2001, 2102, false, 2051 - 450},
        {"far right on the screen", 5000, 5100, true, 5050 + 17 - 960},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CentredScrollX(c.left, c.right, c.onScreen, 17, 1920, 901), c.expected) << c.what;
}

// Adds the scroll position to a viewport point to give the point in the picture: (10,20) +
// (300,40) = (310,60).
TEST(PathActions, BitmapPointAddsTheScrollPosition)
{
    EXPECT_EQ(BitmapPoint({10, 20}, {300, 40}), QPoint(310, 60));
}

// The rectangle starts 4 pixels left of x=500, giving 496, and 15 pixels below y=30. It is 8
// pixels wider and 4 pixels taller than the 100×14 given.
TEST(PathActions, LegendHintSitsBelowTheMouseWithItsMargins)
{
    const QRect rect = LegendHintRect({100, 14}, {500, 30});
    EXPECT_EQ(rect.left(), 496);
    EXPECT_EQ(rect.top(), 30 - 2 + 17);
    EXPECT_EQ(rect.width(), 108);
    EXPECT_EQ(rect.height(), 18);
}

namespace {

struct CopyPathCase {
    const char *what;
    QByteArrayList texts; // the node first, the root last
    QString expected;
};

} // namespace

TEST(PathActions, CopyPathNamesEveryAncestorUpToTheRoot)
{
    // Each node becomes its name with its kind in brackets, and the parts are joined with "/ "
    // from the node up to the root. The kind runs from the colon to a dash, or takes the whole
    // rest when there is no dash, and is empty with no colon. Blanks are trimmed, a final dot is
    // ignored, and a leading "و " is dropped.
    const CopyPathCase cases[] = {
        // Three levels deep: its own part and three "/ " parts, the root's last.
        {"three levels deep", {"1.1.1.1.D:t-4", "1.1.1.C:t-3", "1.1.B:r-2", "1.A:q-1"},
         QStringLiteral("D(t)/ C(t)/ B(r)/ A(q)")},
        {"colon without dash: the whole rest in the brackets", {"2.Leaf: kind only", "1.A:q-1"},
         QStringLiteral("Leaf(kind only)/ A(q)")},
        {"no colon: the whole rest is the name", {"2.Plain-7"}, QStringLiteral("Plain-7()")},
        {"blanks trimmed and a final dot ignored", {"3. Name : k - 9 ."}, QStringLiteral("Name(k)")},
        {"Arabic name, its leading waw and blank dropped", {Cp1256("2.و قالون:ر-5"), Cp1256("1.نافع:ق-1")},
         QStringLiteral("قالون(ر)/ نافع(ق)")},
    };
    for (const CopyPathCase &c : cases)
        EXPECT_EQ(CopyPathText(c.texts), c.expected) << c.what;
}

// Biography and full name both start with "(number)- ", and the parts of the full name are joined
// with ", ". A reader's id is "1/" followed by the number.
TEST(PathActions, CopyTextsOfAReader)
{
    EXPECT_EQ(CopyBiographyText(QStringLiteral("12"), QStringLiteral("Text")), QStringLiteral("(12)- Text"));
    EXPECT_EQ(CopyFullNameText(QStringLiteral("12"), QStringLiteral("N"), QStringLiteral("K"), QStringLiteral("L")),
              QStringLiteral("(12)- N, K, L"));
    EXPECT_EQ(ReaderIdForNumber(QStringLiteral("12")), QStringLiteral("1/12"));
}
