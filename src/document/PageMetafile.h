#pragma once
// TPageMetafile: a page (or a frame strip) recorded once as a list of drawing
// commands in layout units, and played any number of times, scaled, into any
// QPainter: the screen image, an exported picture, or a recording device in
// the tests.
//
// Texts are kept shaped (TShapedText): a painter on a raster image draws their
// glyph runs directly; any other paint device is given the text, its font and
// its baseline position, as a drawText call would.
//
// Ownership: the metafile owns its commands; shaped texts and nested pictures
// are shared, immutable, and live as long as the last metafile that uses them.
// Recorded on the interface thread; a copy may be played in a worker thread,
// given that thread's fonts (ThreadFonts.h). Nothing throws.

#include "document/GlyphCache.h"

#include <QColor>
#include <QLine>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

class QPainter;

namespace lumora {

class TThreadFonts;

class TPageMetafile {
public:
    TPageMetafile() = default;
    explicit TPageMetafile(QSize frame) : m_frame(frame) {}

    // Drops every command and takes a new frame size.
    void Reset(QSize frame);
    // Width and height of the recorded area, in layout units; playing into a
    // target rectangle scales this area onto it.
    QSize Frame() const { return m_frame; }
    bool IsEmpty() const { return m_commands.empty(); }
    int CommandCount() const { return int(m_commands.size()); }

    // The description of the metafile: who made it and what it is.
    QString Creator;
    QString Title;

    // Recording, in layout units. A text's position is its baseline start;
    // xScale below 1 condenses the text horizontally towards that point.
    void DrawText(QPointF baseline, std::shared_ptr<const TShapedText> text, QColor colour, double xScale = 1);
    void FillRect(const QRect &rect, QColor colour);
    void DrawLine(QPoint from, QPoint to, QColor colour, Qt::PenStyle style, int width = 1);
    // Plays picture scaled from its frame onto target when this one is played.
    void DrawPicture(const QRect &target, std::shared_ptr<const TPageMetafile> picture);

    // The box of the ink of the texts drawn directly (not in nested pictures),
    // in layout units; empty when there is none.
    QRectF TextInk() const;
    // The box of everything drawn, in layout units: the frame area with what
    // is drawn outside it (a decorated frame, a footer) united in: the ink of
    // the texts, the filled rectangles, the lines and the nested pictures' targets.
    QRectF Bounds() const;

    // Calls visit for every text of the metafile, those of nested pictures included.
    void ForEachText(const std::function<void(const TShapedText &)> &visit) const;

    // Plays the commands in the painter's current coordinates.
    void Play(QPainter &painter) const;
    // Plays the commands with the frame scaled onto target; a thread other
    // than the one that shaped the texts gives its own fonts.
    void Play(QPainter &painter, const QRectF &target, TThreadFonts *fonts = nullptr) const;

private:
    struct TextCommand {
        QPointF Baseline;
        std::shared_ptr<const TShapedText> Text;
        QColor Colour;
        double XScale;
    };
    struct FillCommand {
        QRect Rect;
        QColor Colour;
    };
    struct LineCommand {
        QLine Line;
        QColor Colour;
        Qt::PenStyle Style;
        int Width;
    };
    struct PictureCommand {
        QRect Target;
        std::shared_ptr<const TPageMetafile> Picture;
    };
    using Command = std::variant<TextCommand, FillCommand, LineCommand, PictureCommand>;

    void playCommands(QPainter &painter, bool preparedGlyphs, TThreadFonts *fonts) const;
    void playScaled(QPainter &painter, const QRectF &target, bool preparedGlyphs, TThreadFonts *fonts) const;

    QSize m_frame;
    std::vector<Command> m_commands;
};

} // namespace lumora
