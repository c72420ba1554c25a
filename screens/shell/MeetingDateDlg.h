#pragma once

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/shell/MeetingDateLayout.h"

// The choice of a meeting's day: today and the four days after it as
// calendar cards with what each day holds. A click on a card whose diary
// day is free chooses it and ends the dialog; a day with an appointment
// cannot be chosen, and the close picture ends it with nothing chosen.
// The caller books the meeting itself:
//
//     CMeetingDateDlg dlg;
//     if (dlg.Open(context))
//         g_manager.BookPlayerMeeting(MeetingDayIndex(dlg.chosenDay), player);
//
// A runner without a window is offered the five days in order; its choice
// takes that day when it is free, a plain OK the first free day.
class CMeetingDateDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{400, 300};

    // The context is the caller's and kept with the dialog; true when a
    // day was chosen.
    bool Open(int context);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;

    // What the last layout placed, for the clicks and the tests.
    const MeetingDateLayout& PaintedLayout() const { return layout_; }

    int chosenDay = 0;  // 1 today to 5, 0 none
    int context = 0;

private:
    // Chooses card i (0 today) when its day is free.
    bool Choose(int card);

    MeetingDateLayout layout_;
};

// The season day index of a chosen day (1 today), which addresses the
// manager's diary.
int MeetingDayIndex(int chosenDay);
// No appointment in the manager's diary on that season day, which lies
// within the diary.
bool IsFreeDiaryDay(int dayIndex);
// Tells him the diary took no booking on the chosen day.
void TellDateRefused();
