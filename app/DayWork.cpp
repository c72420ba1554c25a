#include "app/DayWork.h"

void DayWork::PutFirstPaused(std::vector<Step> parts) {
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        steps_.push_front({std::move(*part), true});
}

void DayWork::Run(Clock::time_point deadline) {
    while (!steps_.empty()) {
        // Taken off first, so that a step that opens a box can never run twice.
        const Entry entry = std::move(steps_.front());
        steps_.pop_front();
        if (entry.paused)
            pause_(entry.step);
        else
            entry.step();
        if (Clock::now() >= deadline)
            return;
    }
}
