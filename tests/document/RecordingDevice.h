#pragma once
// A paint device that draws nothing and records every call it is given: texts
// with their baseline position, pen colour and font, filled areas with their
// brush colour, lines with their pen, and pictures. Drawing tests play a page
// into it and check what would have been drawn, instead of comparing pixels.
// Positions are in the coordinates of the painter's device (its transform
// applied). The device claims 96 dots per inch, as the composition canvas has.

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace lumora::test {

struct DrawCall {
    enum Kind { Text, Fill, Line, Image };
    Kind kind = Text;
    QString text;          // Text
    QPointF position;      // Text: start of the baseline
    QColor colour;         // Text, Line: pen colour; Fill: brush colour
    QString family;        // Text
    int pixelSize = 0;     // Text
    double xScale = 1;     // Text: horizontal condensing (the transform's x scale over its y scale)
    QRectF rect;           // Fill, Image
    QLineF line;           // Line
    Qt::PenStyle penStyle = Qt::SolidLine; // Line
};

// The calls recorded, in order.
struct DrawLog {
    std::vector<DrawCall> calls;

    // The text calls, optionally only those whose text is `text`.
    std::vector<DrawCall> Texts(const QString &text = QString()) const;
    std::vector<DrawCall> Texts(const std::function<bool(const DrawCall &)> &keep) const;
    std::vector<DrawCall> OfKind(DrawCall::Kind kind) const;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(DrawLog &log);
    ~RecordingDevice() override;
    RecordingDevice(const RecordingDevice &) = delete;
    RecordingDevice &operator=(const RecordingDevice &) = delete;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    Engine *m_engine;
};

} // namespace lumora::test
