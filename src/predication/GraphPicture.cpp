/*
 * Records canvas calls as steps, each with the bounds of the pixels it may touch, and plays back
 * only the steps that reach into a requested area. Begin empties the list and takes a new size and
 * background, and each new picture changes the generation count. DrawArea replays the steps in
 * their recorded order onto another canvas, shifted so that the area's corner becomes that
 * canvas's origin.
 */
#include "predication/GraphPicture.h"

#include <QFontMetrics>

namespace lumora {

void TGraphPicture::Begin(QSize size, QColor background)
{
    m_steps.clear();
    m_size = size;
    m_background = background;
    // The count changes with every Begin, Clear included, so a viewer comparing generations sees
    // that the picture is new.
    ++m_generation;
}

void TGraphPicture::Clear()
{
    Begin(QSize(0, 0), QColor());
}

void TGraphPicture::Box(const QRect &box, QColor fill, QColor outline)
{
    m_steps.push_back({StepKind::Box, box, box, {}, {}, {}, {}, outline, fill});
}

void TGraphPicture::DottedBox(const QRect &box, QColor fill, QColor outline)
{
    m_steps.push_back({StepKind::DottedBox, box, box, {}, {}, {}, {}, outline, fill});
}

void TGraphPicture::Lines(const std::vector<QPoint> &points, QColor colour)
{
    if (points.empty())
        return;
    // The union of a 1 x 1 rectangle at each point: the points (0, 0) and (10, 5) give a rectangle
    // of 11 x 6 pixels at the origin.
    QRect bounds(points.front(), QSize(1, 1));
    for (const QPoint &point : points)
        bounds |= QRect(point, QSize(1, 1));
    m_steps.push_back({StepKind::Lines, bounds, {}, points, {}, {}, {}, colour, {}});
}

void TGraphPicture::Text(QPoint topLeft, const QString &text, const QFont &font, QColor colour, QColor background)
{
    MeasuredText(topLeft, text, font, QFontMetrics(font).horizontalAdvance(text), colour, background);
}

void TGraphPicture::MeasuredText(QPoint topLeft, const QString &text, const QFont &font, int width, QColor colour,
                                 QColor background)
{
    // Glyphs may reach a little beyond the advance and the line box: the
    // bounds take a margin of the line height on every side.
    const int height = QFontMetrics(font).height();
    // For a text 40 pixels wide with a line height of 16 at (100, 50), the bounds run from (84,
    // 34) and are 72 x 48 pixels.
    const QRect bounds = QRect(topLeft, QSize(width, height)).adjusted(-height, -height, height, height);
    m_steps.push_back({StepKind::Text, bounds, {}, {}, topLeft, text, font, colour, background});
}

void TGraphPicture::DrawArea(TGraphCanvas &canvas, const QRect &area) const
{
    // The target canvas always starts a picture of just the area's size, even when no step reaches
    // into it.
    canvas.Begin(area.size(), m_background);
    const QPoint shift = -area.topLeft();
    for (const Step &step : m_steps) {
        // Only steps whose bounds meet the area are played; with the area at (8192, 0), a box
        // recorded at (8200, 10) is drawn at (8, 10).
        if (!step.Bounds.intersects(area))
            continue;

        switch (step.Kind) {
        case StepKind::Box:
            canvas.Box(step.Box.translated(shift), step.Fill, step.Colour);
            break;
        case StepKind::DottedBox:
            canvas.DottedBox(step.Box.translated(shift), step.Fill, step.Colour);
            break;
        case StepKind::Lines: {
            std::vector<QPoint> points = step.Points;
            for (QPoint &point : points)
                point += shift;
            canvas.Lines(points, step.Colour);
            break;
        }
        case StepKind::Text:
            // Fill holds the text's background here; an invalid colour means the text gets no
            // background.
            canvas.Text(step.TopLeft + shift, step.Text, step.Font, step.Colour, step.Fill);
            break;
        }
    }
    canvas.End();
}

} // namespace lumora
