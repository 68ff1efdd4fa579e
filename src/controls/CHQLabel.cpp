/*
 * Paints a sign tile: a white fill, a one-pixel frame in FrameColor and the sign-font glyph for
 * the tile's code with its ink centred. Each setter stores its value and schedules a repaint.
 * Entering and leaving report the tile's number through the signals, and mouse moves are accepted
 * here rather than passed on to the parent.
 */
#include "controls/CHQLabel.h"

#include "document/FontTable.h"
#include "document/SignGlyph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumora {

const QColor TCHQLabel::HighlightFrameColor(255, 143, 62);

TCHQLabel::TCHQLabel(QWidget *parent) : QWidget(parent)
{
    setFixedSize(TileSide, TileSide);
    // Tracking makes move events arrive even with no button pressed, so mouseMoveEvent can accept
    // every move over the tile.
    setMouseTracking(true);
}

void TCHQLabel::SetCode(int code)
{
    // The result is thrown away; the call only makes an out-of-range code throw before m_code
    // changes, so the tile keeps its old code.
    SignGlyphCodePoint(code); // refuses a code outside the table
    m_code = code;
    update();
}

void TCHQLabel::SetFontPixelSize(int pixels)
{
    m_fontPixelSize = pixels;
    update();
}

void TCHQLabel::SetHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

QColor TCHQLabel::FrameColor() const
{
    return m_highlighted ? HighlightFrameColor : palette().color(QPalette::Active, QPalette::Dark);
}

void TCHQLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(FrameColor());
    // Shrunk by one on the right and bottom because a one-pixel pen draws one pixel past the
    // rectangle there, which would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    QFont font(SignFontName);
    font.setPixelSize(m_fontPixelSize);
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(QChar(SignGlyphCodePoint(m_code))));
    // With no outline for the code point, only the frame is drawn.
    if (glyph.isEmpty())
        return;
    // The marks sit above or below a letter that is not there: centre their ink.
    const QPointF shift = QRectF(rect()).center() - glyph.boundingRect().center();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(glyph.translated(shift), Qt::black);
}

void TCHQLabel::enterEvent(QEnterEvent *)
{
    emit Entered(m_number);
}

void TCHQLabel::leaveEvent(QEvent *)
{
    emit Left(m_number);
}

void TCHQLabel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace lumora
