#pragma once
// Progress of long operations (reading a sura, saving pages). TProgressControl
// keeps the counting rules of the progress bar; the bar it drives is anything that implements
// ProgressBar: the main window's progress bar, or a line on the terminal.

#include <QDateTime>

namespace lumora {

class ProgressBar {
public:
    virtual ~ProgressBar() = default;
    virtual int widthInPixels() const = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual void setPosition(int position) = 0;
    virtual void setVisible(bool visible) = 0;
};

// Drives a ProgressBar that it does not own. A control without a bar counts only.
class TProgressControl {
public:
    explicit TProgressControl(ProgressBar *bar = nullptr) : m_bar(bar) {}

    void setBar(ProgressBar *bar) { m_bar = bar; }

    // Counter to 0; divisor := total ÷ bar width, at least 1 (a total of 0 counts
    // as 1); bar maximum total − 1, position 0, shown.
    void Start(int total);
    // i = 0 advances the counter by one and uses it; the bar moves to i − 1 only
    // when i is a multiple of the divisor.
    void StepTo(int i);
    // Hides the bar.
    void Finish();

    int counter() const { return m_counter; }
    int divisor() const { return m_divisor; }
    QDateTime startTime() const { return m_startTime; }
    QDateTime endTime() const { return m_endTime; }

private:
    int m_counter = 0;
    int m_divisor = 1;
    ProgressBar *m_bar = nullptr;
    QDateTime m_startTime;
    QDateTime m_endTime;
};

} // namespace lumora
