#pragma once
// A graph canvas that keeps every call, so that tests check what the
// renderer decided to draw (boxes, lines, texts) without comparing pixels.

#include "predication/GraphCanvas.h"

#include <vector>

namespace lumora::test {

class TRecordingCanvas : public TGraphCanvas {
public:
    struct BoxCall {
        QRect box;
        QColor fill;
        QColor outline;
        bool dotted;
    };
    struct TextCall {
        QPoint topLeft;
        QString text;
        int pixelSize;
        bool opaque;
    };

    void Begin(QSize size, QColor background) override;
    void Box(const QRect &box, QColor fill, QColor outline) override;
    void DottedBox(const QRect &box, QColor fill, QColor outline) override;
    void Lines(const std::vector<QPoint> &points, QColor colour) override;
    void Text(QPoint topLeft, const QString &text, const QFont &font, QColor colour, QColor background) override;

    QSize size;
    int begins = 0;
    std::vector<BoxCall> boxes;
    std::vector<std::vector<QPoint>> lines;
    std::vector<TextCall> texts;
};

} // namespace lumora::test
