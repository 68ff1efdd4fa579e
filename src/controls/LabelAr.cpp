#include "controls/LabelAr.h"

#include "foundation/CodePage.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace lumora {

namespace {

QTextOption LayoutOption(Qt::Alignment alignment, bool wrap)
{
    QTextOption option(alignment | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    return option;
}

// Lays `text` out in paragraphs of `width` pixels; returns the height used.
// With a painter, draws each line at `origin` too.
int LayOut(const QString &text, const QFont &font, int width, const QTextOption &option, QPainter *painter,
           QPointF origin)
{
    qreal y = 0;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph.isEmpty() ? QStringLiteral(" ") : paragraph, font);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(qMax(1, width));
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        if (painter)
            layout.draw(painter, origin);
    }
    return int(std::ceil(y));
}

} // namespace

TLabelAr::TLabelAr(QWidget *parent) : QWidget(parent)
{
    setLayoutDirection(Qt::RightToLeft);
}

void TLabelAr::SetCaption(const QByteArray &caption)
{
    m_caption = caption;
    updateGeometry();
    update();
}

void TLabelAr::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void TLabelAr::SetWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    updateGeometry();
    update();
}

void TLabelAr::SetOpaque(bool opaque)
{
    m_opaque = opaque;
    setAutoFillBackground(opaque);
    update();
}

QString TLabelAr::LayoutText(const QByteArray &caption)
{
    QString text = AnsiToWide(caption);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

int TLabelAr::MeasureHeight(const QString &text, const QFont &font, int width, bool wrap)
{
    return LayOut(text, font, width, LayoutOption(Qt::AlignRight, wrap), nullptr, {});
}

int TLabelAr::TextHeight(int width) const
{
    return MeasureHeight(LayoutText(m_caption), font(), width, m_wordWrap);
}

QSize TLabelAr::TextSize() const
{
    const QFontMetrics metrics(font());
    int width = 0;
    const QStringList lines = LayoutText(m_caption).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    return {width, MeasureHeight(LayoutText(m_caption), font(), width + 1, false)};
}

QSize TLabelAr::sizeHint() const
{
    return TextSize();
}

void TLabelAr::drawText(QPainter &painter, const QRect &rect, const QColor &color) const
{
    painter.setPen(color);
    LayOut(LayoutText(m_caption), font(), rect.width(), LayoutOption(m_alignment, m_wordWrap), &painter,
           rect.topLeft());
}

void TLabelAr::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setClipRect(rect());
    if (isEnabled()) {
        drawText(painter, rect(), palette().color(QPalette::WindowText));
        return;
    }
    drawText(painter, rect().translated(1, 1), palette().color(QPalette::Light));
    drawText(painter, rect(), palette().color(QPalette::Dark));
}

} // namespace lumora
