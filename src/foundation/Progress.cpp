#include "foundation/Progress.h"

#include <algorithm>

namespace lumora {

void TProgressControl::Start(int total)
{
    startTime_ = QDateTime::currentDateTime();
    counter_ = 0;
    if (total == 0)
        total = 1;
    const int width = bar_ ? std::max(1, bar_->widthInPixels()) : 1;
    divisor_ = std::max(1, total / width);
    if (bar_) {
        bar_->setMaximum(total - 1);
        bar_->setPosition(0);
        bar_->setVisible(true);
        bar_->processPendingEvents();
    }
}

void TProgressControl::StepTo(int i)
{
    if (i == 0)
        i = ++counter_;
    if (i % divisor_ != 0)
        return;
    if (bar_) {
        bar_->setPosition(i - 1);
        bar_->processPendingEvents();
    }
}

void TProgressControl::Finish()
{
    if (bar_)
        bar_->setVisible(false);
    endTime_ = QDateTime::currentDateTime();
}

} // namespace lumora
