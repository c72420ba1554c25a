/*
 * Tests the phase clock of a match day by moving it in fixed slices and reading the change each
 * phase end reports. A half ends after 180 slices of 10; while a match is still undecided the day
 * runs through four extra periods, each reached through a period break, and then a shootout. Each
 * test builds its own clock and calls Start before any Pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/MatchDayClock.h"

namespace match_day_clock_test {

using Change = MatchDayClock::Change;

// Plays the clock in slices of 10 until the day is over, a match still
// running while `running` says so; the changes in the order they came.
std::vector<Change> PlayDay(const std::function<bool(const MatchDayClock&)>& running) {
    // A fresh clock per call, so the cases in one test share no state.
    MatchDayClock clock;
    clock.Start();
    std::vector<Change> changes;
    // The bound of 10000 slices ends the loop even if the day never reports its end.
    for (int tick = 0; tick < 10000; ++tick) {
        clock.Pass(10);
        // The callback is asked at every slice, but only the answer given at a phase's end decides
        // what comes next.
        const Change c = clock.EndPhaseIfDue(running(clock));
        if (c == Change::kNone)
            continue;
        changes.push_back(c);
        // Both changes end the day, so nothing after them is recorded.
        if (c == Change::kDayOver || c == Change::kPlayShootout)
            break;
    }
    return changes;
}

TEST(MatchDayClock, EndsAfterTheSecondHalfWhenNoMatchNeedsExtraTime) {
    MatchDayClock clock;
    clock.Start();
    // 179 slices of 10 reach 1790 units, one slice short of the half's end.
    for (int i = 0; i < 179; ++i) {
        clock.Pass(10);
        EXPECT_EQ(clock.EndPhaseIfDue(true), Change::kNone);
    }
    clock.Pass(10);
    EXPECT_EQ(clock.EndPhaseIfDue(true), Change::kHalfTime);
    EXPECT_EQ(clock.CurrentPhase(), MatchDayClock::kSecondHalf);
    // The second half starts its time again at zero.
    EXPECT_EQ(clock.Time(), 0);

    EXPECT_EQ(PlayDay([](const MatchDayClock&) { return false; }),
              (std::vector<Change>{Change::kHalfTime, Change::kDayOver}));
}

TEST(MatchDayClock, RunsIntoExtraTimeAndTheShootoutWhileAMatchIsUndecided) {
    // Running until the second extra period: the second half and the first extra period each end
    // in a break, and the day ends when the second extra period does.
    const std::vector<Change> extraOnce =
        PlayDay([](const MatchDayClock& c) { return c.CurrentPhase() != MatchDayClock::kFirstExtraB; });
    EXPECT_EQ(extraOnce, (std::vector<Change>{Change::kHalfTime, Change::kPeriodBreak, Change::kPeriodBreak,
                                              Change::kDayOver}));

    const std::vector<Change> shootout = PlayDay([](const MatchDayClock&) { return true; });
    EXPECT_EQ(shootout, (std::vector<Change>{Change::kHalfTime, Change::kPeriodBreak, Change::kPeriodBreak,
                                             Change::kPeriodBreak, Change::kPeriodBreak, Change::kPlayShootout}));
}

TEST(MatchDayClock, AnEndedDayKeepsThePhaseFull) {
    MatchDayClock clock;
    clock.Start();
    // The first EndPhaseIfDue call ends the first half, leaving the clock in the second half.
    clock.Pass(MatchDayClock::kHalfUnits);
    clock.EndPhaseIfDue(false);
    clock.Pass(MatchDayClock::kHalfUnits + 5);
    EXPECT_EQ(clock.EndPhaseIfDue(false), Change::kDayOver);
    // An overshoot of 5 units is cut back, so the ended phase shows exactly a full half.
    EXPECT_EQ(clock.Time(), MatchDayClock::kHalfUnits);
    EXPECT_FALSE(MatchDayClock::Redraws(Change::kDayOver));
    EXPECT_FALSE(MatchDayClock::Redraws(Change::kHalfTime));
    EXPECT_TRUE(MatchDayClock::Redraws(Change::kPeriodBreak));
}

}  // namespace match_day_clock_test
