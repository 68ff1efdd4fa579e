#pragma once
// The decisions of the paths view that need no window: what a click on a box
// does for the keys held, which items of the node menu are enabled, where the
// view scrolls to centre a node, where a legend hint goes, the texts the copy
// commands put on the clipboard.
//
// Pure functions over plain values; nothing here throws.

#include <QByteArray>
#include <QByteArrayList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <Qt>

namespace lumora {

// What a left click on a box does.
enum class TNodeClickAction {
    None,       // any other set of keys, or nothing to walk to
    ShowCard,   // no key: the biography card of the node
    ShowParent, // Shift alone ("Up"): the graph of the parent
    ShowNode,   // Ctrl alone ("Down"): the graph of the node itself
};

// The action for the exact set of modifier keys held (Shift, Ctrl, Alt, Meta;
// the keypad flag does not count). Up needs a parent; Down needs a parent and
// at least one child, so the root and the leaves stay where they are.
TNodeClickAction NodeClickAction(Qt::KeyboardModifiers modifiers, bool hasParent, bool hasChildren);

// The enabled items of the node menu for the node under the mouse.
struct TNodeMenuState {
    bool Up = true;
    bool Down = false;
    bool Root = false;
    bool CopyPath = false;
    bool CopyFullName = true;
    bool CopyBiography = true;
};
TNodeMenuState NodeMenuState(bool hasParent, bool hasChildren);

// The horizontal scroll position that shows the box [boxLeft, boxRight)
// horizontally centred: centred on the screen (the predication window, whose
// view is as wide as the screen less a vertical scroll bar) or in the view's
// viewport. The view clamps the result to its range.
int CentredScrollX(int boxLeft, int boxRight, bool centreOnScreen, int scrollBarWidth, int screenWidth,
                   int viewportWidth);

// The point of the picture under a mouse position of the view.
inline QPoint BitmapPoint(QPoint mouse, QPoint scroll)
{
    return mouse + scroll;
}

// The rectangle (screen coordinates) of a legend hint whose text measures
// `textSize`, for the mouse at `mouse`: 4 pixels more left and right, 2 more up
// and down, 17 pixels below the mouse.
QRect LegendHintRect(QSize textSize, QPoint mouse);

// "name(kind)" of the node, then "/ name(kind)" for each ancestor up to the
// root. `texts` holds the node's text first and the root's last.
QString CopyPathText(const QByteArrayList &texts);
// "(number)- biography".
QString CopyBiographyText(const QString &number, const QString &def);
// "(number)- name, kunya, location".
QString CopyFullNameText(const QString &number, const QString &name, const QString &kunya,
                         const QString &location);

// The identifier a reader record has for a node's number: "1/" and the number.
QString ReaderIdForNumber(const QString &number);

// The status line of a copy command that found no reader record for the
// node named `name`.
QString NoReaderStatus(const QString &name);

} // namespace lumora
