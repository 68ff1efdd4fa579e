/*
 * Small pure functions the paths control calls for click actions, menu enablement, scroll and hint
 * geometry and clipboard strings; none keeps state, so equal inputs give equal results.
 */
#include "predication/PathActions.h"

#include "foundation/CodePage.h"
#include "predication/NodeText.h"

namespace lumora {

TNodeClickAction NodeClickAction(Qt::KeyboardModifiers modifiers, bool hasParent, bool hasChildren)
{
    // Only these four keys are compared, so a keypad or other flag leaves the result unchanged;
    // Shift with Ctrl together matches no case and gives None.
    const Qt::KeyboardModifiers keys =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (keys == Qt::NoModifier)
        return TNodeClickAction::ShowCard;
    if (keys == Qt::ShiftModifier)
        return hasParent ? TNodeClickAction::ShowParent : TNodeClickAction::None;
    if (keys == Qt::ControlModifier)
        return hasParent && hasChildren ? TNodeClickAction::ShowNode : TNodeClickAction::None;
    return TNodeClickAction::None;
}

TNodeMenuState NodeMenuState(bool hasParent, bool hasChildren)
{
    TNodeMenuState state;
    // Down needs both a parent and children, Root and Copy Path only a parent; the other items
    // keep their defaults.
    state.Down = hasParent && hasChildren;
    state.Root = hasParent;
    state.CopyPath = hasParent;
    return state;
}

int CentredScrollX(int boxLeft, int boxRight, bool centreOnScreen, int scrollBarWidth, int screenWidth,
                   int viewportWidth)
{
    // Halving truncates toward zero, as every coordinate halving here.
    const int centre = (boxLeft + boxRight) / 2;
    // Example: box 100..161 gives centre 130; in a 400-pixel viewport the result is 130 - 200 =
    // -70, which the view then clamps.
    if (centreOnScreen)
        return centre + scrollBarWidth - screenWidth / 2;
    return centre - viewportWidth / 2;
}

QRect LegendHintRect(QSize textSize, QPoint mouse)
{
    // Text of 100 by 14 at mouse (300, 200) gives a 108 by 18 rectangle whose top-left is (296,
    // 215).
    QRect rect(mouse, textSize);
    rect.adjust(-4, -2, 4, 2);
    rect.translate(0, 17);
    return rect;
}

QString CopyPathText(const QByteArrayList &texts)
{
    QString path;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const TNodeCopyParts parts = ParseNodeForCopy(texts.at(i));
        if (i > 0)
            path += QStringLiteral("/ ");
        // For the text "2. Zaid: reading-12" the entry is "Zaid(reading)"; every entry after the
        // first is preceded by "/ ".
        path += AnsiToWide(parts.Name) + QLatin1Char('(') + AnsiToWide(parts.KindText) + QLatin1Char(')');
    }
    return path;
}

QString CopyBiographyText(const QString &number, const QString &def)
{
    return QStringLiteral("(%1)- %2").arg(number, def);
}

QString CopyFullNameText(const QString &number, const QString &name, const QString &kunya,
                         const QString &location)
{
    return QStringLiteral("(%1)- %2, %3, %4").arg(number, name, kunya, location);
}

QString ReaderIdForNumber(const QString &number)
{
    return QStringLiteral("1/") + number;
}

QString NoReaderStatus(const QString &name)
{
    return QStringLiteral("No reader record for \u201C%1\u201D: nothing was copied.").arg(name);
}

} // namespace lumora
