#include <gtest/gtest.h>

#include "platform/Input.h"
#include "tests/ui/ControlInput.h"
#include "ui/CheckBox.h"
#include "ui/GroupBox.h"
#include "ui/RadioGroup.h"
#include "ui/TrackBar.h"

namespace option_controls_test {

// The "speed" slider's range and page: a drag follows the mouse to either
// end and no further, the channel beside the thumb pages, the keys step.
TEST(TrackBar, DragsToTheEndsPagesBesideTheThumbAndSteps) {
    TrackBar bar;
    bar.SetRect({0, 0, 200, 30});
    bar.SetRange(4, 32);
    bar.SetPageSize(2);
    bar.SetPos(40);
    EXPECT_EQ(bar.GetPos(), 32) << "kept within the range";
    struct Drag {
        int toPosition;
        int overshoot;  // pixels past the position's x
        int expected;
    };
    for (const Drag d : {Drag{4, -100, 4}, Drag{32, 100, 32}, Drag{20, 0, 20}, Drag{11, 0, 11}}) {
        const Point thumb = bar.ThumbRect().Center();
        EXPECT_EQ(bar.OnLButtonDown(0, thumb).kind, Reaction::Taken);
        bar.OnMouseMove(MK_LBUTTON, {bar.XOfPos(d.toPosition) + d.overshoot, 80});
        bar.OnLButtonUp(0, {bar.XOfPos(d.toPosition) + d.overshoot, 80});
        EXPECT_EQ(bar.GetPos(), d.expected) << d.toPosition << " " << d.overshoot;
    }
    EXPECT_EQ(bar.OnMouseMove(MK_LBUTTON, {0, 10}).kind, Reaction::Ignored) << "no drag after the release";
    EXPECT_EQ(bar.OnLButtonDown(0, {bar.ThumbRect().left - 2, 10}).kind, Reaction::Changed);
    EXPECT_EQ(bar.GetPos(), 9);
    EXPECT_EQ(bar.OnLButtonDown(0, {bar.ThumbRect().right + 2, 10}).kind, Reaction::Changed);
    EXPECT_EQ(bar.GetPos(), 11);
    struct Step {
        unsigned key;
        int expected;
    };
    for (const Step s : {Step{Key::kRight, 12}, Step{Key::kUp, 11}, Step{Key::kPageDown, 13},
                         Step{Key::kHome, 4}, Step{Key::kLeft, 4}, Step{Key::kEnd, 32}}) {
        bar.OnKeyDown(s.key, 0);
        EXPECT_EQ(bar.GetPos(), s.expected) << s.key;
    }
    EXPECT_EQ(bar.OnKeyDown(Key::kRight, 0).kind, Reaction::Taken) << "at the end nothing changes";
}

// A press on another button of the group moves the choice; on the chosen
// one it changes nothing.
TEST(RadioGroup, APressChoosesItsButtonOnly) {
    RadioGroup group;
    RadioButton never, twoWeeks, fourWeeks;
    for (RadioButton* b : {&never, &twoWeeks, &fourWeeks})
        group.Add(*b);
    never.SetRect({0, 0, 60, 15});
    twoWeeks.SetRect({60, 0, 120, 15});
    fourWeeks.SetRect({120, 0, 180, 15});
    group.SetValue(2);
    EXPECT_TRUE(fourWeeks.IsChecked());
    ControlSet set;
    set.Add({&never, &twoWeeks, &fourWeeks});
    EXPECT_TRUE(Click(set, fourWeeks.GetRect().Center()).Is(fourWeeks, Reaction::Taken));
    EXPECT_TRUE(Click(set, twoWeeks.GetRect().Center()).Is(twoWeeks, Reaction::Changed));
    EXPECT_EQ(group.Value(), 1);
    EXPECT_FALSE(fourWeeks.IsChecked());
    EXPECT_EQ(set.OnKeyDown(Key::kSpace, 0).reaction.kind, Reaction::Taken) << "Space on the chosen one";
}

// The box lies under the controls it gathers and takes neither a click nor
// the focus.
TEST(GroupBox, LetsClicksThroughToTheControlsOnIt) {
    GroupBox box;
    box.SetText("other options");
    box.SetRect({0, 0, 300, 100});
    CheckBox events;
    events.SetText("show events");
    events.SetRect({10, 20, 200, 35});
    ControlSet set;
    set.Add({&box, &events});
    set.FocusFirst();
    EXPECT_EQ(set.Focused(), &events);
    EXPECT_FALSE(Click(set, {250, 80}));
    EXPECT_TRUE(Click(set, events.GetRect().Center()).Is(events, Reaction::Changed));
    EXPECT_TRUE(events.IsChecked());
}

}  // namespace option_controls_test
