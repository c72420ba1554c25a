/*
 * Runs the special lineup dialog: two lists of the squad with toggled selection, and a column of
 * criterion buttons. SetTeam fills the lists and loads the marks, so it belongs before Open. Open
 * resets the choice and hands the dialog to the modal runner. Every path that ends with a choice
 * goes through Choose, which first writes the lists' selections back as marks. OfferedChoices is
 * shared by Describe, Accept and the click handling, so their orders agree whether or not the team
 * has an assistant coach.
 */
#include "screens/squad/SpecialLineupDlg.h"

#include <iterator>

#include "platform/Text.h"
#include "ui/DialogUnits.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

// The buttons' names by choice, from choice 1.
constexpr const char* kChoiceNames[kSpecialLineupChoiceCount] = {
    "fitness", "freshness", "age", "experience", "height",
    "few matches", "best form", "worst form", "best motivation", "worst motivation",
    "game system", "free system", "clear lineup",
};

// These two need an assistant coach; every other choice is always offered.
bool IsCoachsChoice(int choice) { return choice == kGameSystemChoice || choice == kFreeSystemChoice; }

// Position code, strength class and the full name, apart by tabs; the
// name's three parts always stand a blank apart, an empty nickname too.
std::string ListRow(const CPlayer& p) {
    const std::string name = p.firstName + " " + p.nickname + " " + p.lastName;
    return PositionCode(p.GetPosition()) + "\t" + Format("%d", p.GetStrengthClass()) + "\t" + name;
}

}  // namespace

const char* SpecialLineupChoiceName(int choice) {
    // Choices count from 1; anything outside the table's range gives an empty name instead of
    // reading past it.
    return choice >= 1 && choice <= kSpecialLineupChoiceCount ? kChoiceNames[choice - 1] : "";
}

CSpecialLineupDlg::CSpecialLineupDlg() {
    for (ListBox* list : {&alwaysList_, &neverList_}) {
        list->SetSelectionMode(ListBox::Selection::Toggled);
        // Both lists use the same tab stops, so their columns line up with each other.
        list->SetTabStops({std::begin(kTabStops), std::end(kTabStops)});
    }
    controls_.Add({&alwaysList_, &neverList_});
}

void CSpecialLineupDlg::SetTeam(CTeam& team) {
    team_ = &team;
    alwaysList_.Clear();
    neverList_.Clear();
    // Both lists get the same rows in squad order, so a row number in either list stands for the
    // same player.
    for (const auto& player : team.squad) {
        alwaysList_.AddString(ListRow(*player));
        neverList_.AddString(ListRow(*player));
    }
    for (int row : MarkedAlways(team))
        alwaysList_.SetSelected(row, true);
    for (int row : MarkedNever(team))
        neverList_.SetSelected(row, true);
}

bool CSpecialLineupDlg::Open() {
    choice_ = kNoSpecialLineup;
    // The runner can end without Choose running, as on cancel; choice_ then stays kNoSpecialLineup
    // and Open reports false.
    return CurrentModalRunner().Run(*this) && choice_ != kNoSpecialLineup;
}

bool CSpecialLineupDlg::HasAssistantCoach() const { return team_ && team_->HasAssistantCoach(); }

std::vector<int> CSpecialLineupDlg::OfferedChoices() const {
    std::vector<int> choices;
    for (int choice = 1; choice <= kSpecialLineupChoiceCount; ++choice)
        if (!IsCoachsChoice(choice) || HasAssistantCoach())
            choices.push_back(choice);
    return choices;
}

void CSpecialLineupDlg::Choose(int choice) {
    // Without a team there is nowhere to write the marks, but the choice still ends the dialog.
    if (team_)
        SetNominationMarks(*team_, alwaysList_.SelectedRows(), neverList_.SelectedRows());
    choice_ = choice;
    EndModal(true);
}

ModalRecord CSpecialLineupDlg::Describe() const {
    ModalRecord r;
    r.kind = "special lineup";
    r.title = "special lineup";
    r.text = HasAssistantCoach() ? "assistant coach" : "no assistant coach";
    for (int choice : OfferedChoices())
        r.choiceLabels.push_back(SpecialLineupChoiceName(choice));
    return r;
}

void CSpecialLineupDlg::Accept(const ModalAnswer& answer) {
    const std::vector<int> offered = OfferedChoices();
    // The answer's choice is a position in the offered list, not a choice number, so without an
    // assistant coach the later positions shift past the coach's two. An out-of-range or missing
    // choice leaves the dialog running.
    if (answer.ok && answer.choice && *answer.choice >= 0 && *answer.choice < static_cast<int>(offered.size()))
        Choose(offered[static_cast<size_t>(*answer.choice)]);
}

void CSpecialLineupDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    LayOut();
    controls_.FocusFirst();
}

void CSpecialLineupDlg::LayOut() {
    // Also redone on every paint, so the lists follow the client size and the coach's buttons are
    // placed only when he is there.
    layout_ = LayOutSpecialLineup(ClientRect(), HasAssistantCoach());
    alwaysList_.SetRect(layout_.alwaysList);
    neverList_.SetRect(layout_.neverList);
}

void CSpecialLineupDlg::OnLButtonDown(unsigned flags, Point p) {
    // The lists take clicks first; a click they handled only repaints.
    if (controls_.OnLButtonDown(flags, p))
        return Invalidate();
    if (layout_.cancel.Contains(p))
        return OnCancel();
    // Only offered choices are tested, so the coach's buttons never respond without him.
    for (int choice : OfferedChoices())
        if (layout_.Criterion(choice).Contains(p))
            return Choose(choice);
}

