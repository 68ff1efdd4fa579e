/*
 * Records each drawing call of the graph canvas in public vectors that tests inspect. Begin clears
 * boxes, lines and texts and counts itself, so the records hold only the latest picture.
 */
#include "RecordingCanvas.h"

namespace lumora::test {

void TRecordingCanvas::Begin(QSize pictureSize, QColor)
{
    size = pictureSize;
    ++begins;
    boxes.clear();
    lines.clear();
    texts.clear();
}

void TRecordingCanvas::Box(const QRect &box, QColor fill, QColor outline)
{
    boxes.push_back({box, fill, outline, false});
}

void TRecordingCanvas::DottedBox(const QRect &box, QColor fill, QColor outline)
{
    boxes.push_back({box, fill, outline, true});
}

void TRecordingCanvas::Lines(const std::vector<QPoint> &points, QColor)
{
    lines.push_back(points);
}

void TRecordingCanvas::Text(QPoint topLeft, const QString &text, const QFont &font, QColor, QColor background)
{
    // Only the font's pixel size is kept. A text counts as opaque when its background colour is
    // valid.
    texts.push_back({topLeft, text, font.pixelSize(), background.isValid()});
}

} // namespace lumora::test
