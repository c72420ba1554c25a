#include <gtest/gtest.h>

#include <string>

#include "app/DayWork.h"

namespace day_work_test {

// Steps that write their names.
struct Work {
    // A paused step is marked by brackets.
    DayWork work{[this](const DayWork::Step& step) {
        done += '(';
        step();
        done += ')';
    }};
    std::string done;

    DayWork::Step Step(char name) {
        return [this, name] { done += name; };
    }

    // Runs one tick whose budget is spent from the start, or one with time to spare.
    std::string Tick(bool late) {
        done.clear();
        const auto now = DayWork::Clock::now();
        work.Run(late ? now - std::chrono::seconds(1) : now + std::chrono::hours(1));
        return done;
    }
};

TEST(DayWork, ALateTickEndsAfterEachStepAndAStepsPausedPartsComeBeforeTheRest) {
    Work w;
    w.work.Add(w.Step('a'));
    w.work.Add([&w] { w.work.PutFirstPaused({w.Step('1'), w.Step('2')}); });
    w.work.Add(w.Step('b'));
    for (const std::string expected : {"a", "", "(1)", "(2)", "b"}) {
        ASSERT_TRUE(w.work.Pending());
        EXPECT_EQ(w.Tick(true), expected);
    }
    EXPECT_FALSE(w.work.Pending());
}

TEST(DayWork, ATickWithTimeToSpareRunsEverythingInOrder) {
    Work w;
    w.work.Add([&w] { w.work.PutFirstPaused({w.Step('1'), w.Step('2')}); });
    w.work.Add(w.Step('a'));
    EXPECT_EQ(w.Tick(false), "(1)(2)a");
    EXPECT_FALSE(w.work.Pending());
}

TEST(DayWork, ClearDropsWhatIsLeft) {
    Work w;
    w.work.Add(w.Step('1'));
    w.work.Add(w.Step('2'));
    w.work.Clear();
    EXPECT_EQ(w.Tick(false), "");
}

}  // namespace day_work_test
