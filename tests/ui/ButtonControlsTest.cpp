/*
 * Tests how push buttons and check boxes turn presses, mouse moves, releases and the space key
 * into reactions. They also test the check box's ticked and indeterminate states, and how a static
 * text, a push button and a check box paint their text. Painting goes through a
 * RecordingDeviceContext, which keeps every text written with its font, colour, rectangle and
 * format. The check box tests send input through a ControlSet, so each Reaction also names the
 * control it came from.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Input.h"
#include "platform/RecordingDeviceContext.h"
#include "tests/ui/ControlInput.h"
#include "ui/CheckBox.h"
#include "ui/ControlLook.h"
#include "ui/PaintSettings.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"

namespace button_controls_test {

// One button serves every case, so each release must leave it unpressed before the next press at
// its centre.
TEST(PushButton, ClicksWhenReleasedOverItOrOnSpace) {
    PushButton search;
    search.SetRect({10, 10, 110, 33});
    const Point in = search.GetRect().Center(), out{200, 200};
    struct Case {
        std::vector<Point> moves;
        Point release;
        Reaction::Kind reaction;
    };
    // Releasing outside the button gives Taken, not a click, while a drag that ends back over the
    // button still clicks.
    const Case cases[] = {
        {{}, in, Reaction::Clicked},
        {{out}, out, Reaction::Taken},
        {{out, in}, in, Reaction::Clicked},  // dragged off and back
    };
    for (const Case& c : cases) {
        search.OnLButtonDown(0, in);
        EXPECT_TRUE(search.IsPressed());
        for (Point p : c.moves)
            search.OnMouseMove(MK_LBUTTON, p);
        EXPECT_EQ(search.OnLButtonUp(0, c.release).kind, c.reaction);
        EXPECT_FALSE(search.IsPressed());
    }
    EXPECT_EQ(search.OnKeyDown(Key::kSpace, 0).kind, Reaction::Clicked);
    // Any key other than space gives an empty reaction, which is checked through its conversion to
    // bool.
    EXPECT_FALSE(search.OnKeyDown(Key::kDown, 0));
}

TEST(CheckBox, APressTurnsTheTickOver) {
    CheckBox events;
    ControlSet set;
    set.Add(events);
    events.SetRect({10, 10, 200, 26});
    events.SetText("show events");
    // Is checks both which control reacted and how.
    EXPECT_TRUE(Click(set, events.GetRect().Center()).Is(events, Reaction::Changed));
    EXPECT_TRUE(events.IsChecked());
    EXPECT_TRUE(set.OnKeyDown(Key::kSpace, 0).Is(events, Reaction::Changed));
    EXPECT_FALSE(events.IsChecked());
    // A press inside that is released at x 300, outside the box, leaves the tick unchanged.
    set.OnLButtonDown(0, events.GetRect().Center());
    set.OnLButtonUp(0, Point{300, 18});
    EXPECT_FALSE(events.IsChecked());
}

// "passive country" of a nation whose leagues all are passive.
TEST(CheckBox, TheIndeterminateStateShowsASquareAndAPressClearsIt) {
    Bitmap picture(220, 40, kWhite);
    RecordingDeviceContext dc(&picture);
    CheckBox passive;
    ControlSet set;
    set.Add(passive);
    passive.SetRect({10, 10, 200, 26});
    passive.SetText("passive country");
    // Inside the square, above the tick's strokes.
    const Point inSquare{14, 15};
    // The cases run in order on one shared box, so the third starts from the ticked state that the
    // second leaves behind.
    struct Case {
        const char* what;
        std::function<void()> set;
        bool checked, indeterminate;
        bool square;
    } const cases[] = {
        {"indeterminate", [&] { passive.SetIndeterminate(); }, false, true, true},
        {"then ticked", [&] { passive.SetChecked(true); }, true, false, false},
        {"indeterminate and pressed", [&] {
             passive.SetIndeterminate();
             Click(set, passive.GetRect().Center());
         }, false, false, false},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(passive.IsChecked(), c.checked) << c.what;
        EXPECT_EQ(passive.IsIndeterminate(), c.indeterminate) << c.what;
        passive.Paint(dc);
        // The square counts as drawn when the sampled pixel has the control text colour, and that
        // is compared with the expected flag.
        EXPECT_EQ(picture.GetPixel(inSquare.x, inSquare.y) == kControlText, c.square) << c.what;
    }
}

TEST(ButtonControls, TextInTheGameFontWithoutABackgroundOnTheControlFill) {
    g_fontFaceName = "Times New Roman";
    Bitmap picture(400, 200, kWhite);
    RecordingDeviceContext dc(&picture);
    StaticText label;
    label.SetRect({10, 10, 110, 40});
    label.SetText("first name");
    PushButton search;
    search.SetRect({10, 50, 110, 73});
    search.SetText("search");
    CheckBox check;
    check.SetRect({10, 80, 210, 96});
    check.SetText("sound enabled");
    check.Enable(false);
    label.Paint(dc);
    search.Paint(dc);
    check.Paint(dc);

    // Texts are recorded in paint order: label, button, check box.
    ASSERT_EQ(dc.Texts().size(), 3u);
    for (const TextRecord& t : dc.Texts()) {
        // Font sizes are in tenths of a point, so 80 means 8 point.
        EXPECT_EQ(t.font, Font::Point("Times New Roman", 80)) << t.utf8;
        EXPECT_EQ(t.backMode, BackMode::Transparent) << t.utf8;
    }
    EXPECT_EQ(dc.Texts()[0].rect, label.GetRect());
    EXPECT_EQ(dc.Texts()[0].format, static_cast<unsigned>(TextLeft | TextWordBreak));
    EXPECT_EQ(dc.Texts()[1].format, static_cast<unsigned>(TextCentred));
    EXPECT_EQ(dc.Texts()[1].colour, kControlText);
    EXPECT_EQ(dc.Texts()[2].colour, kDisabledText);
    // The label fills its own rectangle, 10 to 110 wide, so x 100 is filled while x 150 keeps the
    // white background.
    EXPECT_EQ(picture.GetPixel(100, 35), kControlFill);  // under the label
    EXPECT_EQ(picture.GetPixel(150, 35), kWhite);        // beside it

    // Clearing the record puts the repainted label's text back at index 0.
    dc.ClearTexts();
    label.SetAlign(StaticText::Align::Right);
    label.Paint(dc);
    EXPECT_EQ(dc.Texts()[0].format, static_cast<unsigned>(TextRight | TextWordBreak));
}

}  // namespace button_controls_test
