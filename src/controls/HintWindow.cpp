/*
 * Implements the base hint window. The caption is turned from code page 1256 into a wide string
 * with its line breaks as "\n", measured in the widget font to size the window, and drawn
 * left-aligned and wrapped inside the frame and margins. ActivateHint stores the caption, pulls
 * the rectangle onto a screen and shows it. paintEvent fills the background and draws the frame,
 * then calls the virtual PaintText, so derived windows replace only the text drawing.
 */
#include "controls/HintWindow.h"

#include "foundation/CodePage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace lumora {

namespace {

// Tall enough that measuring never cuts wrapped text off, so only the width limits the wrap.
constexpr int TallestText = 1 << 20;  // height limit when measuring wrapped text

// The rectangle moved, where it can be, onto the screen that holds most of it.
QRect KeptOnScreen(QRect rect)
{
    // The screen is the one under the rectangle's centre, or the primary screen when there is none
    // there; with no screen at all the rectangle is returned unmoved.
    QScreen *screen = QGuiApplication::screenAt(rect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return rect;
    const QRect area = screen->geometry();
    // Right and bottom are pulled in before left and top, so a rectangle larger than the screen
    // ends with its top-left corner on the screen's. For example, a 2000-pixel-wide rectangle at x
    // 100 on a 1920-pixel screen is first moved to x -80, then to 0.
    if (rect.right() > area.right())
        rect.moveRight(area.right());
    if (rect.bottom() > area.bottom())
        rect.moveBottom(area.bottom());
    if (rect.left() < area.left())
        rect.moveLeft(area.left());
    if (rect.top() < area.top())
        rect.moveTop(area.top());
    return rect;
}

} // namespace

THintWindow::THintWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                          | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
}

QString THintWindow::DisplayText(const QByteArray &caption)
{
    QString text = AnsiToWide(caption);
    // "\r\n" must be replaced before a lone "\r", or each such break would become two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    return text;
}

QRect THintWindow::CalcHintRect(int maxWidth, const QByteArray &caption) const
{
    // Clamping to 1 keeps the measuring width positive when maxWidth is zero or negative.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, std::max(maxWidth, 1), TallestText),
                                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                                  DisplayText(caption));
    // For example, text measuring 100 by 14 gives a window of 108 by 20: margins 2 and 4 plus two
    // frame pixels across, and margins 2 and 2 plus two frame pixels down.
    return QRect(0, 0, text.width() + MarginLeft + MarginRight + 2 * FrameWidth,
                 text.height() + MarginTop + MarginBottom + 2 * FrameWidth);
}

void THintWindow::ActivateHint(const QRect &rect, const QByteArray &caption)
{
    m_caption = caption;
    // The caption is stored before show() so that the paint it triggers draws the new text.
    setGeometry(KeptOnScreen(rect));
    show();
    update();
}

QColor THintWindow::Color() const
{
    return palette().color(QPalette::ToolTipBase);
}

void THintWindow::SetColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::ToolTipBase, color);
    setPalette(colours);
}

QRect THintWindow::ClientRect() const
{
    return rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
}

void THintWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Color());
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font());
    PaintText(painter);
}

void THintWindow::PaintText(QPainter &painter)
{
    // Only the left and top margins are taken off; the right margin's room was already added to
    // the window's width by CalcHintRect.
    const QRect area = ClientRect().adjusted(MarginLeft, MarginTop, 0, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, DisplayText(m_caption));
}

} // namespace lumora
