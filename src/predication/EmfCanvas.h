#pragma once
// TEmfCanvas: a graph canvas that writes an enhanced metafile (EMF) through
// libEMF: rectangles, dotted frames, polylines and wide texts as EMF records,
// with the creator "Marvotell" and the description "Lumora Paths". The file
// is opened in Begin and written and closed in End; a canvas draws one
// picture. Texts are written in logical order with the graph's font family
// and pixel size; the program that plays the file shapes them.
//
// Throws lumora::Error naming the file when it cannot be created or written.

#include "predication/GraphCanvas.h"

#include <cstdio>
#include <memory>

namespace lumora {

class TEmfCanvas : public TGraphCanvas {
public:
    explicit TEmfCanvas(QString fileName);
    ~TEmfCanvas() override;

    void Begin(QSize size, QColor background) override;
    void Box(const QRect &box, QColor fill, QColor outline) override;
    void DottedBox(const QRect &box, QColor fill, QColor outline) override;
    void Lines(const std::vector<QPoint> &points, QColor colour) override;
    void Text(QPoint topLeft, const QString &text, const QFont &font, QColor colour, QColor background) override;
    void End() override;

private:
    void Rectangle(const QRect &box, QColor fill, QColor outline, int penStyle);
    void Abandon();

    QString m_fileName;
    std::FILE *m_file = nullptr;
    unsigned int m_dc = 0; // the libEMF device context (its handle) while a picture is open
};

} // namespace lumora
