// The main round that may follow a championship's group phase: how many
// teams of each group reach it and how its groups are laid out. Its three
// settings are kept on the cup while the dialog runs.
#include <cstdlib>
#include <cstring>

#include "platform/Text.h"
#include "screens/editor/EditCupDlg.h"
#include "world/Cup.h"

namespace {

constexpr const char* kRoundModeRow = "%d group(s), each with %d teams";
constexpr const char* kTeamsMark = "with ";

}  // namespace

void CEditCupDlg::ShowMainRound() {
    if (!CupHasMainRound(cup_->kind))
        return;
    const std::vector<uint8_t>& settings = cup_->stageSettings;
    mainRound_.SetChecked(settings.size() == kSecondStageSettingCount);
    FillTeamsGoingOn();
    if (mainRound_.IsChecked())
        teamsGoingOn_.Select(settings[kStageTeamsGoingOn] >= 1 && settings[kStageTeamsGoingOn] <= teamsGoingOn_.Count()
                                 ? settings[kStageTeamsGoingOn] - 1
                                 : ListBox::kNone);
    FillRoundMode();
}

// 1 up to the teams of a group; the choice stays where it still fits.
void CEditCupDlg::FillTeamsGoingOn() {
    const int row = teamsGoingOn_.Selected();
    teamsGoingOn_.Clear();
    if (!mainRound_.IsChecked())
        return;
    for (int teams = 1; teams <= ShownNumber(teamsPerGroup_); ++teams)
        teamsGoingOn_.AddString(std::to_string(teams));
    teamsGoingOn_.Select(row < teamsGoingOn_.Count() ? row : ListBox::kNone);
}

// The layouts into which the teams going on divide evenly: d groups of
// total / d, each group a multiple of the (halved) teams of a first-stage
// group, fewer groups than those teams would fill. An odd number of groups
// allows none, and so does "teams per group" not chosen yet (right after
// the main round is ticked): none going on would divide by nought.
void CEditCupDlg::FillRoundMode() {
    roundMode_.Clear();
    if (!mainRound_.IsChecked())
        return;
    const int groups = ShownNumber(groups_);
    int goingOn = teamsGoingOn_.Selected() + 1;
    const int total = goingOn * groups;
    const std::vector<uint8_t>& settings = cup_->stageSettings;
    const bool stored = settings.size() == kSecondStageSettingCount;
    if (groups % 2 == 0 && goingOn > 0) {
        while (goingOn % 2 == 0 && goingOn > 3)
            goingOn /= 2;
        for (int d = 1; d < total / goingOn; ++d) {
            if (total % d != 0 || (total / d) % goingOn != 0)
                continue;
            const int row = roundMode_.AddString(Format(kRoundModeRow, d, total / d));
            if (stored && settings[kStageGroups] == d && settings[kStageTeamsPerGroup] == total / d)
                roundMode_.Select(row);
        }
    }
    if (roundMode_.Count() == 0) {
        roundMode_.AddString(kNoPossibility);
        if (stored && settings[kStageGroups] == 0 && settings[kStageTeamsPerGroup] == 0)
            roundMode_.Select(0);
    }
}

// The chosen row's two numbers: the groups before the first blank, the
// teams after "with ".
void CEditCupDlg::ChooseRoundMode() {
    std::vector<uint8_t>& settings = cup_->stageSettings;
    const int row = roundMode_.Selected();
    if (settings.size() != kSecondStageSettingCount || row == ListBox::kNone)
        return;
    const std::string& text = roundMode_.Row(row);
    const char* teams = std::strstr(text.c_str(), kTeamsMark);
    const bool possible = text != kNoPossibility && teams;
    settings[kStageGroups] = static_cast<uint8_t>(possible ? std::atoi(text.c_str()) : 0);
    settings[kStageTeamsPerGroup] = static_cast<uint8_t>(possible ? std::atoi(teams + std::strlen(kTeamsMark)) : 0);
}

void CEditCupDlg::ToggleMainRound() {
    if (mainRound_.IsChecked()) {
        cup_->stageSettings.resize(kSecondStageSettingCount, 0);
        FillTeamsGoingOn();
        FillRoundMode();
    } else {
        cup_->stageSettings.clear();
        teamsGoingOn_.Clear();
        roundMode_.Clear();
    }
    ShowGroupFields();
}

// The teams going on are taken only on OK; without a group round there is
// no main round.
void CEditCupDlg::TakeMainRound() {
    if (!CupHasMainRound(cup_->kind))
        return;
    std::vector<uint8_t>& settings = cup_->stageSettings;
    if (settings.size() == kSecondStageSettingCount)
        settings[kStageTeamsGoingOn] = static_cast<uint8_t>(teamsGoingOn_.Selected() + 1);
    if (!groupPhase_.IsChecked() || groupRound_.Selected() == ListBox::kNone)
        settings.clear();
}
