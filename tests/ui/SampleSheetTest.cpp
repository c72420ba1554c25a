/*
 * Two smoke tests draw onto large bitmaps and save each as a PNG in the build folder for a person
 * to inspect. Their only checks are that saving succeeds and that the file is larger than 1000
 * bytes, so they do not test how anything looks. The first test calls the free drawing functions
 * directly on a DeviceContext bound to the sheet. The second builds controls, gathers all but the
 * two combo boxes into a ControlSet that paints them with one of them focused, and then paints the
 * combo boxes on their own. The global g_pCardBitmap points at a local bitmap only for the draws
 * in between and is cleared afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ui/Buttons.h"
#include "ui/CalendarDay.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/ConditionBars.h"
#include "ui/ControlSet.h"
#include "ui/DatePicker.h"
#include "ui/EditLine.h"
#include "ui/ListBox.h"
#include "ui/PicturedNumbers.h"
#include "ui/ProgressBar.h"
#include "ui/PushButton.h"
#include "ui/Shading.h"
#include "ui/Shirt.h"
#include "ui/SkinBitmaps.h"
#include "ui/Spin.h"
#include "ui/StaticText.h"

namespace sample_sheet_test {

// Draws every primitive once onto one picture, for a person to look at:
// build/canvas_sample.png.
TEST(SampleSheet, RendersEveryPrimitiveToAPng) {
    // The sheet is a dark blue background. The rows that follow sit at about y 10-70, 90-150,
    // 165-230, 300-340 and 360-630, so no two primitives overlap.
    Bitmap sheet(960, 640, Rgb(40, 60, 90));
    DeviceContext dc(&sheet);
    dc.SetBackMode(BackMode::Transparent);
    const Colour blue = Rgb(75, 145, 215), sand = Rgb(200, 175, 150), green = Rgb(120, 200, 120);

    // In the first row each cell is 140 pixels wide and the cells are placed 150 apart, except the
    // smaller shadowed gradient. The two FillRaisedRect calls differ only in their boolean, so
    // both forms appear side by side.
    FillGradientRect(Rect{10, 10, 150, 70}, blue, true, 255, dc);
    FillGradientRectHorz(Rect{160, 10, 300, 70}, sand, true, 255, dc);
    DrawShadowedGradientRect(Rect{360, 30, 440, 70}, green, 80, true, true, true, dc);
    FillSoftEdgedRect(dc, Rect{460, 10, 600, 70}, blue, 12);
    FillRaisedRect(Rect{610, 10, 750, 70}, sand, false, 255, dc);
    FillRaisedRect(Rect{760, 10, 900, 70}, sand, true, 255, dc);

    FillTubeRect(green, Rect{10, 90, 150, 150}, dc, 0);
    // The shadow frame is drawn first and the same rectangle is filled after it, so the sand fill
    // covers whatever the frame drew inside the rectangle and only the part around it stays
    // visible.
    DrawShadowFrame(Rect{175, 105, 285, 135}, 10, sand, 120, dc);
    dc.FillRect(Rect{175, 105, 285, 135}, sand);
    DrawShadedBorder(Rect{310, 90, 450, 150}, blue, 16, dc);
    DrawShadedRoundRect(Rect{460, 90, 600, 150}, green, 8, 255, dc);
    DrawShadedEllipse(dc, Rect{620, 90, 680, 150}, Rgb(255, 200, 64), true, true);
    DrawShadedDot(Rect{700, 100, 740, 140}, Rgb(255, 64, 64), dc);
    DrawShadedTriangle(Rgb(196, 255, 128), Point{820, 90}, Point{760, 150}, Point{880, 150}, 96, dc);

    DrawShadedLine(sand, Point{10, 190}, Point{150, 190}, 16, false, dc);
    DrawShadedLine(sand, Point{180, 165}, Point{180, 225}, 16, true, dc);
    DrawFourSidedBevel(Rgb(100, 100, 160), kWhite, kBlack, Rgb(200, 200, 255), Rgb(20, 20, 60),
                       Rect{350, 170, 490, 230}, dc);
    FillTwoColourGradient(Rgb(255, 0, 0), Rgb(0, 0, 255), false, Rect{500, 170, 640, 200}, dc);
    FillTwoColourGradient(Rgb(255, 255, 0), Rgb(0, 128, 0), true, Rect{500, 200, 640, 230}, dc);
    DrawEdgedBox(dc, Rect{650, 170, 790, 230}, Rgb(184, 184, 255), Rgb(200, 200, 150));

    dc.SetTextColour(kBlack);
    DrawPushButton(Rect{10, 300, 150, 340}, "push", Rgb(220, 220, 220), dc, false);
    DrawPushButton(Rect{160, 300, 300, 340}, "pressed", Rgb(220, 220, 220), dc, true);
    DrawCushionButton(Rect{310, 300, 450, 340}, "cushion", Rgb(200, 200, 120), dc, 0);
    // The label holds the byte 0x80, above the ASCII range, so button text is also drawn with a
    // character outside plain ASCII.
    DrawBevelButton(Rect{460, 300, 600, 340}, "bevel \x80", Rgb(150, 200, 200), dc, 0);
    // A 4 x 4 card with one differing pixel gives a small pattern. Its address is put in the
    // global only while the following draws run.
    Bitmap card(4, 4, Rgb(230, 220, 200));
    card.SetPixel(1, 1, Rgb(210, 200, 180));
    g_pCardBitmap = &card;
    DrawTexturedBox(Rect{610, 300, 750, 340}, Rgb(184, 184, 255), dc);

    const CalendarDayEntry entry{"league match day 12", Rgb(200, 200, 245)};
    // One day is drawn with an entry and the next with nullptr, so both forms of the day cell
    // appear.
    DrawCalendarDay(dc, Rect{10, 360, 110, 480}, Date(2024, 7, 7), &entry);
    DrawCalendarDay(dc, Rect{120, 360, 220, 480}, Date(2024, 7, 8), nullptr);
    DrawConditionBars(dc, Rect{240, 360, 440, 560}, ConditionValues{90, 60, 150, 40});
    // The global is cleared here, while card still exists, so it never points at the local bitmap
    // after the test ends.
    g_pCardBitmap = nullptr;
    // The loop runs d from 0 to 10 inclusive, giving eleven digit cells 30 pixels wide and 40
    // apart, from x 460 up to 860..890. The last value, 10, is beyond a single decimal digit.
    for (int d = 0; d <= 10; ++d)
        DrawDotMatrixDigit(Rect{460 + 40 * d, 360, 490 + 40 * d, 420}, Rgb(255, 64, 64), Rgb(60, 30, 30), d, dc);
    DrawShirt(Rect{460, 440, 520, 500}, dc, Rgb(255, 32, 32));
    DrawShirt(Rect{530, 440, 590, 500}, dc, Rgb(255, 255, 255));

    dc.SetTextColour(kWhite);
    const std::string text = "Corvanta \x80 12.345 - word break wraps this sentence onto several lines.";
    // The same string is drawn twice: centred in a 30-pixel-high box, then word-wrapped in a
    // narrower 170 x 100 box, where it has to break over several lines.
    dc.DrawText(text, Rect{610, 440, 940, 470}, TextCentred);
    dc.DrawText(text, Rect{610, 470, 780, 570}, TextLeft | TextWordBreak);
    // After the font change only the last text uses Times New Roman; it is aligned to the right
    // and bottom of its box on a single line.
    dc.SelectFont(Font::Point("Times New Roman", 140));
    dc.DrawText("Times New Roman, right", Rect{610, 570, 950, 630}, TextRight | TextBottom | TextSingleLine);

    // CORVANTA_BINARY_DIR comes from the build, so the picture lands next to the built binaries
    // rather than in the source tree.
    const auto file = std::filesystem::path(CORVANTA_BINARY_DIR) / "canvas_sample.png";
    ASSERT_TRUE(sheet.SavePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// Every standard control once, focused and not, on a dialog's blue:
// build/controls_sample.png.
TEST(SampleSheet, RendersEveryControlToAPng) {
    Bitmap sheet(640, 360, Rgb(75, 110, 170));
    DeviceContext dc(&sheet);
    StaticText label;
    label.SetRect({20, 20, 110, 40});
    label.SetText("first name");
    EditLine name;
    name.SetRect({120, 18, 320, 41});
    name.SetText("Maximilian");
    // Characters 0 to 4 of "Maximilian" are selected, so the focused edit line is painted with a
    // highlight.
    name.SetSelection(0, 4);
    EditLine other;
    other.SetRect({120, 50, 320, 73});
    other.SetText("not focused");
    DatePicker birthday;
    birthday.SetRect({120, 82, 320, 107});
    birthday.SetDate(1981, 7, 5);
    ComboBox nation;
    nation.SetRect({340, 18, 520, 160});
    for (const char* n : {"Denmark", "France", "Germany", "Spain"})
        nation.AddString(n);
    nation.Select(2);
    ListBox clubs;
    clubs.SetRect({20, 120, 320, 220});
    // Multiple selection lets rows 1 and 3 both appear selected. The tab stops at 0 and 40 put
    // each "N." and "club N" into separate columns.
    clubs.SetSelectionMode(ListBox::Selection::Multiple);
    clubs.SetTabStops({0, 40});
    for (int i = 0; i < 12; ++i)
        clubs.AddString(std::to_string(i + 1) + ".\tclub " + std::to_string(i + 1));
    clubs.SetSelected(1, true);
    clubs.SetSelected(3, true);
    CheckBox events;
    events.SetRect({20, 235, 220, 251});
    events.SetText("show events");
    events.SetChecked(true);
    PushButton search;
    search.SetRect({240, 232, 320, 255});
    search.SetText("search");
    EditLine columns;
    columns.SetRect({340, 232, 380, 255});
    Spin spin;
    spin.SetRect({380, 232, 396, 255});
    spin.SetRange(0, 5);
    // The columns edit line is the spin's buddy. As SpinTest shows, the buddy's text follows the
    // spin's position, so it should show 3 here.
    spin.SetBuddy(&columns);
    spin.SetPosition(3);
    Spin sideways;
    sideways.SetRect({410, 232, 450, 255});
    sideways.SetOrientation(Spin::Orientation::Horizontal);
    ProgressBar bar;
    bar.SetRect({20, 270, 320, 290});
    bar.SetPosition(40);
    ControlSet set;
    // nation and dropped are left out of the set. Setting the focus to name makes other the
    // unfocused edit line beside it.
    set.Add({&label, &name, &other, &birthday, &clubs, &events, &search, &columns, &spin, &sideways, &bar});
    set.SetFocus(&name);
    set.Paint(dc);
    nation.Paint(dc);  // alone, so drawn with the focus
    ComboBox dropped;
    dropped.SetRect({540, 18, 630, 40});
    for (const char* n : {"none", "small", "big"})
        dropped.AddString(n);
    // Drop opens the list before painting, so the sheet also shows a combo box in its dropped-down
    // state.
    dropped.Drop();
    dropped.Paint(dc);

    const auto file = std::filesystem::path(CORVANTA_BINARY_DIR) / "controls_sample.png";
    ASSERT_TRUE(sheet.SavePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace sample_sheet_test
