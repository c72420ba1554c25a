#include "app/DayWork.h"

#include <iterator>
#include <utility>

void DayWork::PutFirst(std::vector<Step> parts) {
    steps_.insert(steps_.begin(), std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end()));
}

void DayWork::Run(Clock::time_point deadline) {
    while (!steps_.empty()) {
        // Taken off first, so that a step that opens a box can never run twice.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step();
        if (Clock::now() >= deadline)
            return;
    }
}
