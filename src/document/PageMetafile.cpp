#include "document/PageMetafile.h"

#include "document/ThreadFonts.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <utility>

namespace lumora {

namespace {

// Prepared glyph runs go to painters that Qt rasterises itself; every other
// device (printers, vector formats, recorders) gets the text.
bool takesPreparedGlyphs(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// The ink of a text condensed horizontally by xScale towards its baseline start.
QRectF scaledInk(const TShapedText &text, double xScale)
{
    const QRectF &ink = text.Ink;
    return QRectF(ink.left() * xScale, ink.top(), ink.width() * xScale, ink.height());
}

} // namespace

void TPageMetafile::Reset(QSize frame)
{
    m_frame = frame;
    m_commands.clear();
}

void TPageMetafile::DrawText(QPointF baseline, std::shared_ptr<const TShapedText> text, QColor colour, double xScale)
{
    if (text && !text->Text.isEmpty())
        m_commands.push_back(TextCommand{baseline, std::move(text), colour, xScale});
}

void TPageMetafile::FillRect(const QRect &rect, QColor colour)
{
    m_commands.push_back(FillCommand{rect, colour});
}

void TPageMetafile::DrawLine(QPoint from, QPoint to, QColor colour, Qt::PenStyle style, int width)
{
    m_commands.push_back(LineCommand{QLine(from, to), colour, style, width});
}

void TPageMetafile::DrawPicture(const QRect &target, std::shared_ptr<const TPageMetafile> picture)
{
    if (picture)
        m_commands.push_back(PictureCommand{target, std::move(picture)});
}

QRectF TPageMetafile::TextInk() const
{
    QRectF ink;
    for (const Command &command : m_commands)
        if (const auto *text = std::get_if<TextCommand>(&command); text && text->Text)
            ink = ink.united(scaledInk(*text->Text, text->XScale).translated(text->Baseline));
    return ink;
}

QRectF TPageMetafile::Bounds() const
{
    QRectF bounds(QPointF(0, 0), QSizeF(m_frame));
    for (const Command &command : m_commands) {
        std::visit(Overloaded{
                       [&](const TextCommand &text) {
                           if (text.Text)
                               bounds |= scaledInk(*text.Text, text.XScale).translated(text.Baseline);
                       },
                       [&](const FillCommand &fill) { bounds |= QRectF(fill.Rect); },
                       [&](const LineCommand &line) {
                           bounds |= QRectF(line.Line.p1(), line.Line.p2()).normalized().adjusted(
                               -line.Width, -line.Width, line.Width, line.Width);
                       },
                       [&](const PictureCommand &picture) { bounds |= QRectF(picture.Target); },
                   },
                   command);
    }
    return bounds;
}

void TPageMetafile::ForEachText(const std::function<void(const TShapedText &)> &visit) const
{
    for (const Command &command : m_commands) {
        if (const auto *text = std::get_if<TextCommand>(&command))
            visit(*text->Text);
        else if (const auto *picture = std::get_if<PictureCommand>(&command); picture && picture->Picture)
            picture->Picture->ForEachText(visit);
    }
}

void TPageMetafile::Play(QPainter &painter) const
{
    painter.save();
    playCommands(painter, takesPreparedGlyphs(painter), nullptr);
    painter.restore();
}

void TPageMetafile::Play(QPainter &painter, const QRectF &target, TThreadFonts *fonts) const
{
    playScaled(painter, target, takesPreparedGlyphs(painter), fonts);
}

void TPageMetafile::playScaled(QPainter &painter, const QRectF &target, bool preparedGlyphs,
                               TThreadFonts *fonts) const
{
    if (m_commands.empty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    if (m_frame.width() > 0 && m_frame.height() > 0)
        painter.scale(target.width() / m_frame.width(), target.height() / m_frame.height());
    playCommands(painter, preparedGlyphs, fonts);
    painter.restore();
}

void TPageMetafile::playCommands(QPainter &painter, bool preparedGlyphs, TThreadFonts *fonts) const
{
    painter.setBrush(Qt::NoBrush);
    for (const Command &command : m_commands) {
        std::visit(Overloaded{
                       [&](const TextCommand &text) {
                           painter.setPen(text.Colour);
                           const bool condensed = text.XScale != 1;
                           QPointF at = text.Baseline;
                           if (condensed) {
                               painter.save();
                               painter.translate(text.Baseline);
                               painter.scale(text.XScale, 1);
                               at = QPointF();
                           }
                           if (preparedGlyphs) {
                               for (const QGlyphRun &run : text.Text->Runs)
                                   painter.drawGlyphRun(at, fonts ? fonts->InThisThread(run) : run);
                           } else {
                               painter.setFont(text.Text->Font);
                               painter.drawText(at, text.Text->Text);
                           }
                           if (condensed)
                               painter.restore();
                       },
                       [&](const FillCommand &fill) { painter.fillRect(fill.Rect, fill.Colour); },
                       [&](const LineCommand &line) {
                           painter.setPen(QPen(line.Colour, line.Width, line.Style, Qt::FlatCap));
                           painter.drawLine(line.Line);
                       },
                       [&](const PictureCommand &picture) {
                           picture.Picture->playScaled(painter, QRectF(picture.Target), preparedGlyphs, fonts);
                       },
                   },
                   command);
    }
}

} // namespace lumora
