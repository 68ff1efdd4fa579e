#include "foundation/Progress.h"

#include <algorithm>

namespace lumora {

void TProgressControl::Start(int total)
{
    m_startTime = QDateTime::currentDateTime();
    m_counter = 0;
    if (total == 0)
        total = 1;
    const int width = m_bar ? std::max(1, m_bar->widthInPixels()) : 1;
    m_divisor = std::max(1, total / width);
    if (m_bar) {
        m_bar->setMaximum(total - 1);
        m_bar->setPosition(0);
        m_bar->setVisible(true);
    }
}

void TProgressControl::StepTo(int i)
{
    if (i == 0)
        i = ++m_counter;
    if (i % m_divisor != 0)
        return;
    if (m_bar)
        m_bar->setPosition(i - 1);
}

void TProgressControl::Finish()
{
    if (m_bar)
        m_bar->setVisible(false);
    m_endTime = QDateTime::currentDateTime();
}

} // namespace lumora
