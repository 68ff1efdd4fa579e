#pragma once
// A progress bar on the terminal for long commands of the tool: one line on
// stderr, redrawn in place, e.g. "[##########          ] 50%". It draws only
// when stderr is a terminal, so redirected output and the tests see nothing.

#include "foundation/Progress.h"

namespace lumora::cli {

class TerminalProgress : public ProgressBar {
public:
    TerminalProgress();

    // The bar's length in characters counts as its width in pixels.
    int widthInPixels() const override { return BarLength; }
    void setMaximum(int maximum) override;
    void setPosition(int position) override;
    void setVisible(bool visible) override;

private:
    static constexpr int BarLength = 40;

    void draw() const;

    bool m_enabled;
    bool m_visible = false;
    int m_maximum = 0;
    int m_position = 0;
};

} // namespace lumora::cli
