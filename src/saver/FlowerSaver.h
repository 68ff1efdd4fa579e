#pragma once
// The drawings of the screen saver, one step per timer tick.
//
// TBaseSaver holds what every drawing needs: the screen size, the centre of the
// drawing (initially the middle of the screen) and the random source. Step()
// tells the window what to draw next; the base class draws nothing.
//
// TFlowerSaver draws rings of petals around the centre: each ring is one shade
// darker, shorter by 70 pixels and has five petals fewer than the one before;
// when the petals become too short the flower is complete, the drawing pauses
// and a new flower in the next base colour starts at a random point.
//
// The savers draw nothing themselves: a step returns the polygon and its colours
// and the window paints it. They own nothing but their state and never throw.

#include "document/LayoutParams.h"

#include <QPoint>
#include <QSize>

#include <array>
#include <functional>
#include <vector>

namespace lumora {

// A source of random numbers: given n > 0, a number from 0 to n − 1.
using SaverRandom = std::function<int(int n)>;

// A random source seeded afresh from the system.
SaverRandom MakeSeededSaverRandom();

// What one step draws: a filled polygon (no polygon: nothing to draw) and
// whether the drawing rests before the next step.
struct TSaverStep {
    std::vector<QPoint> polygon;
    TColor fillColor = 0;
    TColor outlineColor = 0;
    bool pauseFollows = false;
};

class TBaseSaver {
public:
    TBaseSaver(QSize screen, SaverRandom random);
    virtual ~TBaseSaver() = default;

    TBaseSaver(const TBaseSaver &) = delete;
    TBaseSaver &operator=(const TBaseSaver &) = delete;

    // Draws one step; nothing in the base class.
    virtual TSaverStep Step();

    QSize Screen() const { return m_screen; }
    QPoint Centre() const { return m_centre; }

protected:
    // A random number from 0 to n − 1; 0 when n is not above 0.
    int Random(int n) const;

    QSize m_screen;
    QPoint m_centre;
    SaverRandom m_random;
};

using TPetal = std::array<QPoint, 6>;

class TFlowerSaver : public TBaseSaver {
public:
    static constexpr int ColorCount = 7;
    static constexpr int RingShrink = 70;       // pixels by which each ring is shorter
    static constexpr int FirstRingSteps = 30;   // petals per ring minus one
    static constexpr int RingStepsDecrease = 5;
    static constexpr int PauseMs = 2000;        // rest after a complete flower
    static constexpr int CentreMargin = 145;    // a new centre keeps this far from the edges

    // The base colours of the successive flowers.
    static const std::array<TColor, ColorCount> BaseColors;

    TFlowerSaver(QSize screen, SaverRandom random);

    // Draws the next petal: rotated by −(step count × angle step) degrees around
    // the centre. After the last petal of a ring the next ring is prepared; after
    // the last ring the drawing pauses and a new flower is placed.
    TSaverStep Step() override;

    // The six points of a petal of length r pointing along +y from the origin,
    // its width and tips varied by a fresh random number from −20 to 19 for each
    // of six measures.
    TPetal MakePetal(int r) const;

    // The petal's points rotated by `degrees` and moved to `centre`, rounded to
    // the nearest pixel (ties to even).
    static TPetal RotatePetal(const TPetal &petal, double degrees, QPoint centre);

    // The seven shades of a base colour: shade 1 is the colour, each next one 5
    // lightness steps darker.
    static std::array<TColor, ColorCount> MakeShades(TColor base);

    int StepCount() const { return m_stepCount; }
    int Radius() const { return m_radius; }
    int RingSteps() const { return m_ringSteps; }
    int AngleStep() const { return m_angleStep; }
    int ShadeIndex() const { return m_shadeIndex; }  // 1..7
    int BaseIndex() const { return m_baseIndex; }    // 1..7
    TColor FillColor() const { return m_fillColor; }
    TColor OutlineColor() const { return m_outlineColor; }
    const TPetal &Petal() const { return m_petal; }
    const TPetal &RotatedPetal() const { return m_rotatedPetal; }
    const std::array<TColor, ColorCount> &Shades() const { return m_shades; }

private:
    // Prepares the next ring; true when the flower was complete and a new one starts.
    bool NextRing();
    void PrepareColorsAndPetal();

    int m_stepCount = 0;
    int m_radius = 0;
    TPetal m_petal{};
    TPetal m_rotatedPetal{};
    std::array<TColor, ColorCount> m_shades{};
    int m_shadeIndex = 1;
    int m_baseIndex = 1;
    int m_ringSteps = FirstRingSteps;
    int m_angleStep = 12;
    TColor m_fillColor = 0;
    TColor m_outlineColor = 0;
};

} // namespace lumora
