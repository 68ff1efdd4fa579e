/*
 * Routes every painter call on the device to a private engine that turns each drawing primitive
 * into a DrawCall appended to the log's vector, in the order the painter issues them. The engine
 * keeps the last transform, pen and brush that updateState reported, and maps each recorded
 * position, line or rectangle through that transform, so tests read device coordinates. Texts and
 * lines take the pen colour, fills take the brush colour, and pictures keep only their target
 * rectangle. The device owns the engine and reports fixed metrics, and DrawLog's filters then pick
 * the recorded calls by kind or text.
 */
#include "RecordingDevice.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <QTransform>

namespace lumora::test {

class RecordingDevice::Engine : public QPaintEngine {
public:
    // Holds a reference to the log's vector, so the DrawLog must outlive the engine. Claiming
    // every feature lets QPainter hand its calls straight to this engine instead of emulating them
    // with other primitives.
    explicit Engine(std::vector<DrawCall> &calls) : QPaintEngine(QPaintEngine::AllFeatures), m_calls(calls) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts flagged dirty are copied; the rest keep their earlier values, so each draw
    // call sees the transform, pen and brush most recently set.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        DrawCall call;
        call.kind = DrawCall::Text;
        call.text = item.text();
        // p is the baseline start in painter coordinates; mapping it gives the device position
        // tests compare against.
        call.position = m_transform.map(p);
        call.colour = m_pen.color();
        call.family = item.font().family();
        call.pixelSize = item.font().pixelSize();
        // A transform scaling x by 0.8 and y by 1 records 0.8. A zero vertical scale records 1
        // rather than dividing by zero.
        call.xScale = m_transform.m22() != 0 ? m_transform.m11() / m_transform.m22() : 1;
        m_calls.push_back(call);
    }

    void drawRects(const QRectF *rects, int count) override
    {
        // Each rectangle becomes its own Fill of its mapped bounds, with the current brush colour.
        for (int i = 0; i < count; ++i)
            fill(m_transform.mapRect(rects[i]));
    }

    void drawPath(const QPainterPath &path) override
    {
        // A path records a Fill only when a brush is set, and only as the bounding rectangle of
        // the mapped path, not its outline.
        if (m_brush.style() != Qt::NoBrush)
            fill(m_transform.map(path).boundingRect());
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        // As with paths, an unfilled polygon records nothing, and a filled one only its mapped
        // bounding rectangle.
        if (m_brush.style() != Qt::NoBrush)
            fill(m_transform.map(polygon).boundingRect());
    }

    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            DrawCall call;
            call.kind = DrawCall::Line;
            // Each line gets its own call, carrying the pen's colour and style, which only Line
            // calls record.
            call.line = m_transform.map(lines[i]);
            call.colour = m_pen.color();
            call.penStyle = m_pen.style();
            m_calls.push_back(call);
        }
    }

    void drawPixmap(const QRectF &rect, const QPixmap &, const QRectF &) override { image(rect); }
    void drawImage(const QRectF &rect, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        image(rect);
    }

private:
    // Callers pass rectangles already mapped to device coordinates.
    void fill(const QRectF &rect)
    {
        DrawCall call;
        call.kind = DrawCall::Fill;
        call.rect = rect;
        call.colour = m_brush.color();
        m_calls.push_back(call);
    }
    // Unlike fill, maps the rectangle itself, since drawPixmap and drawImage pass painter
    // coordinates.
    void image(const QRectF &rect)
    {
        DrawCall call;
        call.kind = DrawCall::Image;
        call.rect = m_transform.mapRect(rect);
        m_calls.push_back(call);
    }

    std::vector<DrawCall> &m_calls;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
};

// The engine writes straight into log.calls, so the log must outlive this device and any painter
// opened on it.
RecordingDevice::RecordingDevice(DrawLog &log) : m_engine(new Engine(log.calls)) {}

RecordingDevice::~RecordingDevice()
{
    delete m_engine;
}

QPaintEngine *RecordingDevice::paintEngine() const
{
    return m_engine;
}

// A 100000-pixel square at 96 dpi; its size in millimetres is written 100000 * 254 / 960 to stay
// in integers, giving 26458.
int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return 100000;
    case PdmWidthMM:
    case PdmHeightMM:
        return 100000 * 254 / 960;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        // Reports the largest int as the colour count.
        return 0x7FFFFFFF;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    // Any other metric reads as 0.
    return 0;
}

std::vector<DrawCall> DrawLog::Texts(const QString &text) const
{
    // A null text keeps every text call; any other text keeps only calls whose text equals it
    // exactly.
    return Texts([&](const DrawCall &call) { return text.isNull() || call.text == text; });
}

std::vector<DrawCall> DrawLog::Texts(const std::function<bool(const DrawCall &)> &keep) const
{
    std::vector<DrawCall> result;
    for (const DrawCall &call : calls)
        if (call.kind == DrawCall::Text && keep(call))
            result.push_back(call);
    return result;
}

std::vector<DrawCall> DrawLog::OfKind(DrawCall::Kind kind) const
{
    std::vector<DrawCall> result;
    for (const DrawCall &call : calls)
        if (call.kind == kind)
            result.push_back(call);
    return result;
}

} // namespace lumora::test
