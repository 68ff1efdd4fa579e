#include "controls/HintWindowTime.h"

#include "foundation/CodePage.h"

#include <QPainter>

#include <algorithm>

namespace lumora {

namespace {

constexpr int SingleLine = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

} // namespace

THintWindowTime::THintWindowTime(QWidget *parent) : THintWindow(parent) {}

void THintWindowTime::SetContent(const ClockHintContent &content)
{
    m_content = content;
    update();
}

int THintWindowTime::TimeColumn() const
{
    const QFontMetrics metrics = fontMetrics();
    return std::max(metrics.horizontalAdvance(AnsiToWide(m_content.firstLabel)),
                    metrics.horizontalAdvance(AnsiToWide(m_content.secondLabel)));
}

int THintWindowTime::LineStep() const
{
    // A full line of the font, from the top of "H" to the bottom of "g" and beyond.
    return fontMetrics().height();
}

QRect THintWindowTime::CalcClockRect() const
{
    const QByteArray text = m_content.text();
    // The widest the text could be: all of it on one line.
    const int maxWidth = fontMetrics().horizontalAdvance(DisplayText(text).replace(QChar(u'\n'), QChar(u' ')));
    QRect rect = CalcHintRect(maxWidth, text);

    // The times are lined up after the wider label, so a line can come out a
    // little wider than the text measured above; keep room for it.
    const QFontMetrics metrics = fontMetrics();
    const int timesWidth = std::max(metrics.horizontalAdvance(AnsiToWide(LongTimeText(m_content.currentTime))),
                                    metrics.horizontalAdvance(AnsiToWide(LongTimeText(m_content.elapsedTime))));
    const int linedUpWidth = TimeColumn() + timesWidth + MarginLeft + MarginRight + 2 * FrameWidth;
    const int linedUpHeight = LineStep() + metrics.height() + MarginTop + MarginBottom + 2 * FrameWidth;
    rect.setWidth(std::max(rect.width(), linedUpWidth));
    rect.setHeight(std::max(rect.height(), linedUpHeight));
    return rect;
}

void THintWindowTime::ShowClockHint(const QPoint &screenPoint, const ClockHintContent &content)
{
    m_content = content;
    const QRect rect = CalcClockRect().translated(screenPoint - QPoint(CursorOffset, CursorOffset));
    ActivateHint(rect, m_content.text());
}

void THintWindowTime::PaintText(QPainter &painter)
{
    const QRect area = ClientRect().adjusted(MarginLeft, MarginTop, 0, 0);
    const int timeX = area.left() + TimeColumn();
    const int secondLine = area.top() + LineStep();
    const auto draw = [&painter, &area](int x, int y, const QByteArray &text) {
        painter.drawText(QRect(x, y, area.right() - x + 1, area.bottom() - y + 1), SingleLine, AnsiToWide(text));
    };
    painter.setPen(palette().color(QPalette::ToolTipText));
    draw(area.left(), area.top(), m_content.firstLabel);
    draw(timeX, area.top(), LongTimeText(m_content.currentTime));
    draw(area.left(), secondLine, m_content.secondLabel);
    draw(timeX, secondLine, LongTimeText(m_content.elapsedTime));
}

} // namespace lumora
