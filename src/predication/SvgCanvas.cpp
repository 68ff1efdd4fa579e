/*
 * Paints the picture through a QSvgGenerator into an in-memory buffer and copies those bytes to
 * the file only when End runs. Begin must come first; End with no generator, which covers a second
 * End, returns without writing.
 */
#include "predication/SvgCanvas.h"

#include "foundation/Error.h"

#include <QBuffer>
#include <QFile>

namespace lumora {

TSvgCanvas::TSvgCanvas(QString fileName) : m_fileName(std::move(fileName)) {}

void TSvgCanvas::Begin(QSize size, QColor background)
{
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->open(QIODevice::WriteOnly);
    m_generator = std::make_unique<QSvgGenerator>();
    m_generator->setOutputDevice(m_buffer.get());
    m_generator->setSize(size);
    // The view box equals the size, so one SVG user unit is one pixel of the canvas.
    m_generator->setViewBox(QRect(QPoint(0, 0), size));
    m_generator->setResolution(96);
    m_generator->setTitle(QStringLiteral("Lumora Paths"));
    BeginPainting(m_generator.get(), size, background);
}

void TSvgCanvas::End()
{
    if (!m_generator)
        return;
    TPainterCanvas::End();
    m_generator.reset();
    const QByteArray svg = m_buffer->data();
    m_buffer.reset();
    QFile file(m_fileName);
    // A failed open, a short write and a failed flush all throw with QFile's error string.
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.flush())
        throw Error(QStringLiteral("%1: cannot write the SVG file (%2)").arg(m_fileName, file.errorString()));
}

} // namespace lumora
