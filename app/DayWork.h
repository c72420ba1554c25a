#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

// The work of one game day in the order it must be done. The heavy steps
// come in parts of a club or a nation, so that the day timer can spread
// them over its ticks and no tick holds up the window's painting; the
// order, and with it every draw of the random generator, stays that of
// the whole day run at once.
class DayWork {
public:
    using Step = std::function<void()>;
    // Runs a step that may open a box so that no tick comes while it is open.
    using Pause = std::function<void(const Step&)>;
    using Clock = std::chrono::steady_clock;

    // A tick ends after the first step that leaves it past this budget. It
    // is long enough that nearly every day does all its steps in its first
    // tick and none waits past its own ticks for them (a Monday's weekly
    // steps take a few milliseconds), and short enough that the window's
    // painting is rarely held up longer than a frame or so.
    static constexpr Clock::duration kTickBudget = std::chrono::milliseconds(3);

    explicit DayWork(Pause pause) : pause_(std::move(pause)) {}

    void Add(Step step) { steps_.push_back({std::move(step), false}); }
    // Before every step still waiting: the rest of a step that goes on in
    // pieces.
    void PutFirst(Step step) { steps_.push_front({std::move(step), false}); }
    // Before every step still waiting, each through the pause: a step that
    // cuts itself into parts when it comes to run, as the world may have
    // changed since it was queued.
    void PutFirstPaused(std::vector<Step> parts);
    bool Pending() const { return !steps_.empty(); }
    // Runs the steps in order until none is left or the deadline has passed.
    void Run(Clock::time_point deadline);
    // Drops what is left: the world it points into is about to go.
    void Clear() { steps_.clear(); }

private:
    struct Entry {
        Step step;
        bool paused;
    };
    Pause pause_;
    std::deque<Entry> steps_;
};
