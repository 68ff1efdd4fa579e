#pragma once
// THintWindowAr, the hint window for Arabic texts: its 8-bit caption (code
// page 1256) is drawn right-aligned in right-to-left reading order and
// word-wrapped, 2 pixels in from the left and top and 3 from the right. Used by
// the paths view and the intonation legend for their Arabic hints. Nothing here
// throws.

#include "controls/HintWindow.h"

namespace lumora {

class THintWindowAr : public THintWindow {
    Q_OBJECT
public:
    static constexpr int InsetLeft = 2;
    static constexpr int InsetTop = 2;
    static constexpr int InsetRight = 3;

    explicit THintWindowAr(QWidget *parent = nullptr);

    // The rectangle inside the window where the caption is drawn.
    QRect TextRect() const;

protected:
    void PaintText(QPainter &painter) override;
};

} // namespace lumora
