/*
 * Lets the player pick one of five consecutive days, today first, for a meeting, checked against
 * the manager's diary. Choose is the one gate for clicks on the painted cards and for a windowless
 * runner's answers, so an occupied day or one outside the diary is never taken. Open clears
 * chosenDay before running, so any other way of ending reports false. Describe offers the same
 * five days, marking the occupied ones.
 */
#include "screens/shell/MeetingDateDlg.h"

#include "engine/ScreenWords.h"
#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "ui/DialogUnits.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Team.h"

// Day 1 is today: with today at season index 200, chosenDay 3 gives 202.
int MeetingDayIndex(int chosenDay) { return GetSeasonDayIndex(g_gameDate) + chosenDay - 1; }

// The first days of July may count past the diary's slots.
bool IsFreeDiaryDay(int dayIndex) {
    // The range test comes before the slot is read; an index outside the diary counts as not free,
    // and only a slot of 0 is free.
    return dayIndex >= 0 && dayIndex < CManager::kDiaryDays && g_manager.daySlots[static_cast<size_t>(dayIndex)] == 0;
}

void TellDateRefused() {
    constexpr int kWarningIcon = 4;
    TellPlayer({"date not possible", "This appointment isn't possible this week.", MSG_RED | MSG_OK | MSG_MESSAGE,
                kWarningIcon});
}

bool CMeetingDateDlg::Open(int callerContext) {
    context = callerContext;
    chosenDay = 0;
    // Both must hold, so a run that ends true without a day chosen still returns false.
    return CurrentModalRunner().Run(*this) && chosenDay >= 1;
}

bool CMeetingDateDlg::Choose(int card) {
    // Cards are 0-based while MeetingDayIndex takes 1 for today, hence card + 1.
    if (card < 0 || card >= MeetingDateLayout::kDays || !IsFreeDiaryDay(MeetingDayIndex(card + 1)))
        return false;
    chosenDay = card + 1;
    // chosenDay is set before EndModal so Open sees it.
    EndModal(true);
    return true;
}

ModalRecord CMeetingDateDlg::Describe() const {
    ModalRecord r;
    r.kind = "meeting date";
    r.title = "fix meeting";
    r.extra = context;
    for (int card = 0; card < MeetingDateLayout::kDays; ++card) {
        const Date date = g_gameDate.AddDays(card);
        // DayOfWeek is taken as 1-based here, hence the - 1 into the names table.
        std::string label = Format("%s %d.%d.", g_weekdayShortNames[date.DayOfWeek() - 1], date.Day(), date.Month());
        if (!IsFreeDiaryDay(MeetingDayIndex(card + 1)))
            label += " occupied";
        r.choiceLabels.push_back(label);
    }
    return r;
}

void CMeetingDateDlg::Accept(const ModalAnswer& answer) {
    // A refused answer leaves chosenDay at 0, so Open returns false.
    if (!answer.ok)
        return;
    // An explicit choice is tried once; an occupied day chooses nothing and does not fall back to
    // another day.
    if (answer.choice) {
        Choose(*answer.choice);
        return;
    }
    // A plain OK takes the first free day; with all five occupied nothing is chosen.
    for (int card = 0; card < MeetingDateLayout::kDays; ++card)
        if (Choose(card))
            return;
}

void CMeetingDateDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    // Laying out here lets clicks that come before the first paint find the cards.
    layout_ = LayOutMeetingDate(ClientRect());
}

void CMeetingDateDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.close.Contains(p))
        return OnCancel();
    for (int card = 0; card < MeetingDateLayout::kDays; ++card)
        if (layout_.days[static_cast<size_t>(card)].Contains(p)) {
            // A click on an occupied card does nothing and the dialog stays open.
            Choose(card);
            return;
        }
}
