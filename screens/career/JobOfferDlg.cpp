/*
 * Holds the job offers and the mode, and runs the dialog modally. In a window, clicks select a row
 * or press the accept button. A runner without a window gets Describe and answers through Accept.
 * Both paths lead to AcceptSelected, which either books job talks with a club or takes the
 * national team at the row's salary. Club rows get their league and nation through the manager's
 * reference lookup.
 */
#include "screens/career/JobOfferDlg.h"

#include <algorithm>
#include <variant>

#include "career/JobOfferDialogs.h"
#include "finance/FormatMoney.h"
#include "finance/InterestRates.h"
#include "platform/Text.h"
#include "screens/shell/MeetingDateDlg.h"
#include "ui/DialogUnits.h"
#include "world/Diary.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

// Resolves the team's reference at the given level. Returns null when the result holds any other
// kind of object.
template <typename T>
T* ResolvedAt(const CTeam& team, RefLevel level) {
    const WorldObject found = g_manager.ResolveRef(g_manager.GetTeamRef(&team), level);
    T* const* object = std::get_if<T*>(&found);
    return object ? *object : nullptr;
}

}  // namespace

bool CJobOfferDlg::Open(const std::vector<CTeam*>& offers, bool national) {
    offers_ = offers;
    national_ = national;
    selectedRow = 0;
    // The salaries are stored once per Open, so every paint and the acceptance use the same figure
    // for a row.
    if (national_)
        salaries_ = DrawNationalCoachSalaries(g_manager.coachingLevel);
    // An empty list returns false without running the dialog.
    if (offers_.empty())
        return false;
    return CurrentModalRunner().Run(*this);
}

const char* CJobOfferDlg::Title() const { return JobOfferTitle(national_); }

std::string CJobOfferDlg::StatusText() const {
    if (national_)
        return g_manager.HasNationalTeam() ? "actual coach of " + g_manager.nationalTeam->name
                                           : "actual no national coach";
    return g_manager.HasClub() ? "expiring contract" : "actual no contract";
}

// Offers past the shown rows are never drawn, described or accepted.
int CJobOfferDlg::ShownOffers() const { return std::min(static_cast<int>(offers_.size()), kShownOffers); }

CTeam* CJobOfferDlg::Offer(int row) const {
    return row >= 0 && row < ShownOffers() ? offers_[static_cast<size_t>(row)] : nullptr;
}

std::vector<std::string> CJobOfferDlg::RowTexts(int row) const {
    // Callers pass only rows below ShownOffers, because Offer is null past them.
    const CTeam& team = *Offer(row);
    if (national_)
        return {team.name, FormatMoney(salaries_[static_cast<size_t>(row)])};
    const CLeague* league = ResolvedAt<CLeague>(team, RefLevel::kLeague);
    const CNation* nation = ResolvedAt<CNation>(team, RefLevel::kNation);
    // An unresolved league or nation still gives five texts, so the painter's column indexing
    // holds.
    if (!league || !nation)
        return {team.name, "", "", "", ""};
    const uint32_t budget = team.account.CalcSeasonIncome(*league, team, g_interestRates.investmentBase);
    return {team.name, league->name, NationName(nation->nationNumber),
            Format(" %d.", league->GetStrengthRank(&team)), FormatMoney(budget)};
}

ModalRecord CJobOfferDlg::Describe() const {
    ModalRecord r;
    r.kind = "job offers";
    r.title = Title();
    // extra tells the runner the mode: 1 for national teams, 0 for clubs.
    r.extra = national_ ? 1 : 0;
    r.text = StatusText();
    for (int row = 0; row < ShownOffers(); ++row)
        r.choiceLabels.push_back(Offer(row)->name);
    return r;
}

void CJobOfferDlg::Accept(const ModalAnswer& answer) {
    // A plain answer, a cancel or a choice outside the shown rows accepts nothing.
    if (!answer.ok || !answer.choice || !Offer(*answer.choice))
        return;
    selectedRow = *answer.choice;
    AcceptSelected();
}

void CJobOfferDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutJobOffers(ClientRect(), national_);
}

void CJobOfferDlg::OnLButtonDown(unsigned, Point p) {
    // The close picture cancels, letting all offers go.
    if (layout_.close.Contains(p))
        return OnCancel();
    // Clicking an unselected row only selects it and repaints. A click on the already selected row
    // falls through to the accept check.
    for (int row = 0; row < ShownOffers(); ++row)
        if (row != selectedRow && layout_.rows[static_cast<size_t>(row)].Contains(p)) {
            selectedRow = row;
            return Invalidate();
        }
    if (layout_.accept.Contains(p))
        AcceptSelected();
}

void CJobOfferDlg::AcceptSelected() { national_ ? AcceptNationalTeamOffer() : AcceptClubOffer(); }

// Talks with a club he has none with are about this season; while he has
// one, about the next. A diary that refuses the day is told, and the offer
// is gone all the same.
void CJobOfferDlg::AcceptClubOffer() {
    CTeam* club = Offer(selectedRow);
    if (!club)
        return;
    CMeetingDateDlg dateDlg;
    // A cancelled date choice leaves the dialog open with the offer still selectable.
    if (!dateDlg.Open(0))
        return;
    const int kind = g_manager.HasClub() ? DiaryKind::kJobTalksNextSeason : DiaryKind::kJobTalks;
    if (!g_manager.BookAppointment(kind, MeetingDayIndex(dateDlg.chosenDay), nullptr, club))
        TellDateRefused();
    EndModal(true);
}

void CJobOfferDlg::AcceptNationalTeamOffer() {
    CTeam* team = Offer(selectedRow);
    if (!team)
        return;
    // The row's stored salary is the figure painted in its offer column.
    TakeNationalTeam(g_manager, *team, static_cast<int32_t>(salaries_[static_cast<size_t>(selectedRow)]));
    EndModal(true);
}
