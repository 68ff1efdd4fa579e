#pragma once
// TSvgCanvas: a graph canvas that writes an SVG file through Qt SVG. The file
// is written when the picture ends. Throws lumora::Error naming the file
// when it cannot be written.

#include "predication/PainterCanvas.h"

#include <QBuffer>
#include <QSvgGenerator>

namespace lumora {

class TSvgCanvas : public TPainterCanvas {
public:
    explicit TSvgCanvas(QString fileName);

    void Begin(QSize size, QColor background) override;
    void End() override;

private:
    QString m_fileName;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QSvgGenerator> m_generator;
};

} // namespace lumora
