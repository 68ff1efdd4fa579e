#include "TerminalProgress.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace lumora::cli {

TerminalProgress::TerminalProgress() : m_enabled(isatty(fileno(stderr)) != 0) {}

void TerminalProgress::setMaximum(int maximum)
{
    m_maximum = maximum;
}

void TerminalProgress::setPosition(int position)
{
    m_position = position;
    if (m_visible)
        draw();
}

void TerminalProgress::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    if (!m_enabled)
        return;
    if (visible) {
        draw();
    } else {
        // Clear the bar's line so that the command's next output starts clean.
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
    }
}

void TerminalProgress::draw() const
{
    if (!m_enabled)
        return;
    // The bar runs from position 0 to the maximum; a maximum of 0 is full at once.
    const long long done = std::clamp<long long>(m_position + 1LL, 0, std::max(m_maximum, 0) + 1LL);
    const long long total = std::max(m_maximum, 0) + 1LL;
    const int filled = static_cast<int>(done * BarLength / total);
    const int percent = static_cast<int>(done * 100 / total);
    const std::string bar = std::string(filled, '#') + std::string(BarLength - filled, ' ');
    std::fprintf(stderr, "\r[%s] %3d%%", bar.c_str(), percent);
    std::fflush(stderr);
}

} // namespace lumora::cli
