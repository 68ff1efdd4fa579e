#include "saver/FlowerSaver.h"

#include "document/ColorLightness.h"

#include <QRandomGenerator>

#include <cmath>
#include <memory>
#include <numbers>

namespace lumora {

namespace {

constexpr int PetalJitter = 20;  // random variation of -20..19 pixels
constexpr int FullTurn = 360;

int RoundToEven(double value)
{
    return int(std::lrint(value));
}

} // namespace

SaverRandom MakeSeededSaverRandom()
{
    auto generator = std::make_shared<QRandomGenerator>(QRandomGenerator::global()->generate());
    return [generator](int n) { return n > 0 ? int(generator->bounded(n)) : 0; };
}

TBaseSaver::TBaseSaver(QSize screen, SaverRandom random)
    : m_screen(screen), m_centre(screen.width() / 2, screen.height() / 2), m_random(std::move(random))
{
    if (!m_random)
        m_random = MakeSeededSaverRandom();
}

TSaverStep TBaseSaver::Step()
{
    return {};
}

int TBaseSaver::Random(int n) const
{
    if (n <= 0)
        return 0;
    const int value = m_random(n);
    // A source that strays out of range must not move the drawing off the screen.
    return value < 0 || value >= n ? 0 : value;
}

const std::array<TColor, TFlowerSaver::ColorCount> TFlowerSaver::BaseColors = {
    RgbColor(91, 91, 91),   RgbColor(69, 139, 0),   RgbColor(24, 116, 205), RgbColor(205, 149, 12),
    RgbColor(238, 106, 167), RgbColor(180, 82, 205), RgbColor(205, 140, 149),
};

TFlowerSaver::TFlowerSaver(QSize screen, SaverRandom random)
    : TBaseSaver(screen, std::move(random)), m_radius(screen.height())
{
    m_shades = MakeShades(BaseColors[0]);
    m_fillColor = m_shades[0];
    m_outlineColor = AdjustLightness(BaseColors[0], -5);
    m_petal = MakePetal(m_radius);
}

std::array<TColor, TFlowerSaver::ColorCount> TFlowerSaver::MakeShades(TColor base)
{
    std::array<TColor, ColorCount> shades{};
    shades[0] = base;
    for (int i = 2; i <= ColorCount; ++i)
        shades[i - 1] = AdjustLightness(base, 5 * i - 5);
    return shades;
}

TPetal TFlowerSaver::MakePetal(int r) const
{
    const int eighth = r / 8;
    const auto jitter = [this] { return Random(2 * PetalJitter) - PetalJitter; };
    TPetal petal;
    petal[0] = QPoint(0, eighth + jitter());
    const int x1 = eighth + jitter();
    petal[1] = QPoint(x1, petal[0].y() + eighth + jitter());
    const int x2 = eighth + jitter();
    petal[2] = QPoint(x2, r - eighth + jitter());
    petal[3] = QPoint(0, r - jitter());
    petal[4] = QPoint(-petal[2].x(), petal[2].y());
    petal[5] = QPoint(-petal[1].x(), petal[1].y());
    return petal;
}

TPetal TFlowerSaver::RotatePetal(const TPetal &petal, double degrees, QPoint centre)
{
    const double theta = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    TPetal rotated;
    for (size_t i = 0; i < petal.size(); ++i) {
        const double x = petal[i].x();
        const double y = petal[i].y();
        rotated[i] = QPoint(RoundToEven(c * x + centre.x() - s * y), RoundToEven(s * x + centre.y() + c * y));
    }
    return rotated;
}

TSaverStep TFlowerSaver::Step()
{
    ++m_stepCount;
    m_rotatedPetal = RotatePetal(m_petal, -double(m_stepCount * m_angleStep), m_centre);

    TSaverStep step;
    step.polygon.assign(m_rotatedPetal.begin(), m_rotatedPetal.end());
    step.fillColor = m_fillColor;
    step.outlineColor = m_outlineColor;
    if (m_stepCount > m_ringSteps)
        step.pauseFollows = NextRing();
    return step;
}

bool TFlowerSaver::NextRing()
{
    m_stepCount = 0;
    m_radius -= RingShrink;
    ++m_shadeIndex;
    m_ringSteps -= RingStepsDecrease;
    if (m_ringSteps <= 0)
        m_ringSteps = FirstRingSteps;

    const bool flowerComplete = m_radius <= RingShrink;
    if (flowerComplete) {
        m_radius = m_screen.height();
        ++m_baseIndex;
        const int spanX = m_screen.width() - 2 * CentreMargin;
        const int spanY = m_screen.height() - 2 * CentreMargin;
        // A screen too small for the margins keeps the flower in its middle.
        m_centre.setX(spanX > 0 ? CentreMargin + Random(spanX) : m_screen.width() / 2);
        m_centre.setY(spanY > 0 ? CentreMargin + Random(spanY) : m_screen.height() / 2);
    }
    if (m_shadeIndex > ColorCount)
        m_shadeIndex = 1;
    if (m_baseIndex > ColorCount)
        m_baseIndex = 1;

    PrepareColorsAndPetal();
    return flowerComplete;
}

void TFlowerSaver::PrepareColorsAndPetal()
{
    const TColor base = BaseColors[m_baseIndex - 1];
    m_shades = MakeShades(base);
    m_fillColor = m_shades[m_shadeIndex - 1];
    m_outlineColor = AdjustLightness(base, -5);
    m_angleStep = FullTurn / m_ringSteps;
    m_petal = MakePetal(m_radius);
}

} // namespace lumora
