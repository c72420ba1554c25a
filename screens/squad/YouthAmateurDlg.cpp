/*
 * Runs the dialog over a club's youth divisions or its amateur pool. OpenForTeam stores the mode,
 * team, league and nation, builds the lists and runs the dialog modally. Clicks and wheel notches
 * go by mode to the youth or amateur handlers, which turn a point into a scroll position or a list
 * row through listRects_, scrollBarRects_ and scrollPos_. A chosen player is offered keeping, a
 * trial until month's end or a contract through message boxes. OfferContract opens the contract
 * dialog at a discount of the player's demand.
 */
#include "screens/squad/YouthAmateurDlg.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/PlayerMessages.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "screens/market/ContractOfferDlg.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/market/PlayerContractTerms.h"
#include "squad/AmateurPool.h"
#include "ui/DialogUnits.h"
#include "world/Finance.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kYouthDlgTitleHeight = 30;
constexpr int kYouthDlgInset = 5;
constexpr int kYouthDlgAmateurUnits = 20;
constexpr int kYouthDlgDivisionUnits = 5;  // rows of a division's box: title, heading, three players
// The message boxes: a notice, a question, a choice of two.
constexpr uint32_t kYouthDlgNoticeFlags = 161;
constexpr uint32_t kYouthDlgQuestionFlags = 225;
constexpr uint32_t kYouthDlgChoiceFlags = 193;
constexpr int kYouthDlgNoticeIcon = 4;
constexpr int kYouthDlgQuestionIcon = 3;
constexpr int kYouthDlgChoiceIcon = 2;
// The values are the indices of kTakeUpChoices, so the two must stay in the same order.
enum YouthDlgChoice : int { kYouthDlgTrialChoice, kYouthDlgContractChoice };
// Offers start at 60 % of what the player asks, and his patience is
// 300 to 499 per mille.
constexpr uint32_t kYouthDlgOfferTenths = 6;
constexpr int kYouthDlgLeastPatience = 300;
constexpr int kYouthDlgPatienceSpread = 200;
// Set on the player as soon as an offer is made: one year for a youth player, two for an amateur.
constexpr uint8_t kYouthDlgYouthOfferYears = 1;
constexpr uint8_t kYouthDlgAmateurOfferYears = 2;

const std::vector<std::string> kTakeUpChoices = {"test until end of month", "offer contract"};

bool YouthDlgNotice(const std::string& title, const std::string& text) {
    return TellPlayer(PlayerMessage{title, text, kYouthDlgNoticeFlags, kYouthDlgNoticeIcon});
}

// The choice made, or -1 when the box was cancelled.
int YouthDlgChooseTakeUp(const std::string& title, const std::string& text) {
    // The trial answer is the preset choice when the box opens.
    int choice = kYouthDlgTrialChoice;
    const PlayerMessage box{title, text, kYouthDlgChoiceFlags, kYouthDlgChoiceIcon};
    return ChooseAnswer(box, kTakeUpChoices, choice) ? choice : -1;
}

}  // namespace

// The fields must be set before RebuildLists, which reads the mode, team and nation.
void CYouthAmateurDlg::OpenForTeam(bool youthMode, CTeam& team, const CLeague& league, CNation* nation) {
    youthMode_ = youthMode;
    team_ = &team;
    league_ = &league;
    nation_ = nation;
    RebuildLists();
    CurrentModalRunner().Run(*this);
}

// Youth mode rebuilds every division list and resets every scroll position; amateur mode resets
// only the first position and looks up the nation's amateur team.
void CYouthAmateurDlg::RebuildLists() {
    if (youthMode_) {
        divisionLists_ = BuildYouthDivisions(*team_, g_gameDate);
        scrollPos_.fill(0);
        return;
    }
    scrollPos_[0] = 0;
    amateurTeam_ = FindAmateurTeam(*team_, nation_);
    hasAmateurTeam_ = amateurTeam_ != nullptr;
}

// Without an amateur team the pool is the club's own amateurs, so every amateur path works on one
// of the two lists.
PlayerList& CYouthAmateurDlg::AmateurPool() const { return hasAmateurTeam_ ? amateurTeam_->squad : team_->amateurs; }

ModalRecord CYouthAmateurDlg::Describe() const {
    ModalRecord r;
    r.kind = "youth and amateur teams";
    r.title = youthMode_ ? "youth division" : "amateur division";
    r.text = team_ ? team_->name : "";
    // 1 marks youth mode, 0 amateur mode.
    r.extra = youthMode_ ? 1 : 0;
    return r;
}

void CYouthAmateurDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
}

Rect CYouthAmateurDlg::ContentRect() const {
    const Rect client = ClientRect();
    return {client.left + kYouthDlgInset, client.top + kYouthDlgTitleHeight, client.right - kYouthDlgInset, client.bottom - kYouthDlgInset};
}

void CYouthAmateurDlg::OnLButtonDown(unsigned, Point p) {
    if (closeRect_.Contains(p))
        EndModal(true);
    if (youthMode_)
        OnYouthClick(p);
    else
        OnAmateurClick(p);
}

void CYouthAmateurDlg::OnYouthClick(Point p) {
    for (int d = 0; d < kYouthDivisionCount; ++d) {
        const auto i = static_cast<size_t>(d);
        const std::vector<uint8_t>& list = divisionLists_[i];
        const int length = static_cast<int>(list.size());
        const Rect& bar = scrollBarRects_[i];
        if (bar.Contains(p) && bar.Height() > 0) {
            // The click's share of the bar's height picks the position among length - 2 rows. With
            // a bar 100 high, a click 50 below its top and 12 players, the position is 50 * 10 /
            // 100 = 5. A list of one player makes the product negative, which the max turns into
            // 0.
            scrollPos_[i] = std::max((p.y - bar.top) * (length - 2) / bar.Height(), 0);
            return RedrawYouthDivision(d);
        }
        const Rect& box = listRects_[i];
        if (!box.Contains(p) || box.Height() <= 0)
            continue;
        // The box is split into five equal rows, and the 2 taken off skips the title and heading.
        // With a box 50 high, a click 35 below its top and a scroll of 0, the unit is 35 * 5 / 50
        // = 3, which gives row 1, the second listed player. The list's entries are indices into
        // team_->youth.
        const int row = (p.y - box.top) * kYouthDlgDivisionUnits / box.Height() + scrollPos_[i] - 2;
        if (row >= 0 && row < length)
            OnYouthPlayer(d, list[static_cast<size_t>(row)]);
        return;
    }
}

void CYouthAmateurDlg::OnYouthPlayer(int division, size_t squadIndex) {
    CPlayer& p = *team_->youth[squadIndex];
    // A youth player on no salary has not been kept yet. A yes answer keeps him for
    // YouthKeepAmount a year, booked against the youth team's account.
    if (p.GetSalary() == 0) {
        const uint32_t amount = YouthKeepAmount(p, *league_);
        const std::string text =
            p.GetDisplayName(false) + Format(" will stay at your club for  %d \x80 per year.", static_cast<int>(amount));
        if (TellPlayer(PlayerMessage{p.GetDisplayName(true), text, kYouthDlgQuestionFlags, kYouthDlgQuestionIcon})) {
            p.SetSalary(amount);
            team_->account.Book(kCostYouthTeam, amount);
            RedrawYouthDivision(division);
        }
        return;
    }
    switch (CheckYouthTakeUp(p, g_gameDate)) {
    case TakeUpRefusal::kTooYoung:
        YouthDlgNotice(p.GetDisplayName(true),
               p.GetDisplayName(false) + " is still to young for the first team. Players must be over 17 years old.");
        return;
    case TakeUpRefusal::kNotMonday:
        YouthDlgNotice("only at the beginning of the week",
               "Players from your youth-teams can be added to the team only at the beginning of the week.");
        return;
    case TakeUpRefusal::kNone: break;
    // Any other refusal ends the click without a message.
    default: return;
    }
    const int choice = YouthDlgChooseTakeUp(p.GetDisplayName(true), "You can offer " + p.firstName + " " + p.lastName +
                                                                " a contract or test the player until the month ends.");
    // A cancelled box gives -1, and a declined contract dialog gives false; both end in the final
    // branch with nothing changed.
    if (choice == kYouthDlgTrialChoice) {
        TakeOnTrial(*team_, team_->youth, nullptr, squadIndex, true, true);
    } else if (PlayerContract terms; choice == kYouthDlgContractChoice && OfferContract(p, true, terms)) {
        TakeUnderContract(*team_, team_->youth, nullptr, squadIndex, terms, true);
    } else {
        return;
    }
    // The player leaves the youth for the squad: every division's list moves, so the whole window is painted.
    RebuildLists();
    Invalidate();
}

void CYouthAmateurDlg::OnAmateurClick(Point p) {
    PlayerList& pool = AmateurPool();
    const int size = static_cast<int>(pool.size());
    const Rect content = ContentRect();
    const Rect& bar = scrollBarRects_[0];
    const Rect& box = listRects_[0];
    // Under a pixel a unit the list has no rows to click; at no height the row formula would divide by zero.
    if (content.Height() < kYouthDlgAmateurUnits)
        return;
    if (bar.Contains(p) && bar.Height() > 0) {
        // Rows are a twentieth of the content's height, so the box holds this many rows less the
        // heading. With content 200 high and a box 150 high, that is 150 * 20 / 200 - 1 = 14. The
        // click's share of the bar picks the position among the size - 14 rows left over.
        const int visible = box.Height() * kYouthDlgAmateurUnits / content.Height() - 1;
        scrollPos_[0] = std::max((p.y - bar.top) * (size - visible) / bar.Height(), 0);
        return RedrawAmateurList();
    }
    if (!box.Contains(p))
        return;
    // With content 200 high, rows are 10 pixels; a click 35 below the box's top with a scroll of 0
    // gives 3 - 1 = row 2, since the first row is the heading.
    const int row = (p.y - box.top) / (content.Height() / kYouthDlgAmateurUnits) + scrollPos_[0] - 1;
    if (row >= 0 && row < size)
        OnAmateurPlayer(static_cast<size_t>(row));
}

void CYouthAmateurDlg::OnAmateurPlayer(size_t row) {
    PlayerList& pool = AmateurPool();
    CPlayer& p = *pool[row];
    // The check gets the pool's size and whether an amateur team exists, so a refusal for a team
    // that is too small depends on both.
    switch (CheckAmateurTakeUp(hasAmateurTeam_, pool.size(), g_gameDate)) {
    case TakeUpRefusal::kAmateurTeamTooSmall:
        YouthDlgNotice(p.GetDisplayName(true),
               "The amateur team can only lose players if it has more then 12 players at the players pool.");
        return;
    case TakeUpRefusal::kNotMonday:
        YouthDlgNotice("only at the beginning of the week",
               "Amateur players can be added to the team only at the beginning of the week.");
        return;
    default: break;
    }
    const int choice = YouthDlgChooseTakeUp(p.GetDisplayName(true), p.GetDisplayName(false) +
                                                                " can be tested until the end of the month or can get a contract.");
    // Players of the club's own pool come with a fresh condition.
    const bool newCondition = !hasAmateurTeam_;
    // Null when the player comes from the club's own pool rather than from another team.
    CTeam* const fromTeam = hasAmateurTeam_ ? amateurTeam_ : nullptr;
    if (choice == kYouthDlgTrialChoice) {
        TakeOnTrial(*team_, pool, fromTeam, row, false, newCondition);
    } else if (PlayerContract terms; choice == kYouthDlgContractChoice && OfferContract(p, false, terms)) {
        TakeUnderContract(*team_, pool, fromTeam, row, terms, newCondition);
    } else {
        return;
    }
    RedrawAmateurList();
}

// The offer starts at 60 % of what he asks; a refusal leaves him with the
// years and the condition the offer gave him.
bool CYouthAmateurDlg::OfferContract(CPlayer& player, bool youth, PlayerContract& signedTerms) {
    const int level = league_->division;
    const bool professional = league_->IsProfessional();
    const int matchDays = league_->GetMatchDayCount(true, true, true);
    const int inflation = g_manager.GetInflationPermille();
    const ContractDemand demand = player.ComputeContractDemand(professional, level, matchDays, inflation);
    PlayerContract terms;
    // With a demand of 50000 salary and 8000 bonus, the offer starts at 30000 and 4800.
    terms.salary = demand.salary * kYouthDlgOfferTenths / 10;
    terms.bonus = demand.bonus * kYouthDlgOfferTenths / 10;
    terms.professional = professional;
    // The clause holds the league's division number.
    terms.clause = level;
    terms.years = demand.years;
    CContractOfferDlg offer;
    offer.title = "contract" + player.GetDisplayName(true);
    SetPlayerTerms(offer, terms);
    SetPlayerInterest(offer, player);
    player.contractYears = youth ? kYouthDlgYouthOfferYears : kYouthDlgAmateurOfferYears;
    player.RandomizeCondition();
    offer.feeReference = static_cast<int32_t>(player.GetTransferValue(inflation));
    // The match count shown comes from the manager's league when there is one, else from the
    // dialog's league.
    const CLeague* shown = g_manager.league ? g_manager.league : league_;
    offer.matchesPerSeason = shown->GetMatchDayCount(true, true, true);
    // Passed to the offer dialog as the player's patience, together with the kind of contract.
    int32_t factor = kYouthDlgLeastPatience + RandBelow(kYouthDlgPatienceSpread);
    int32_t kind = kPlayerContract;
    if (!offer.Open(factor, kind))
        return false;
    signedTerms = GetPlayerTerms(offer);
    return true;
}

// A notch turned away from the user shows earlier rows.
void CYouthAmateurDlg::OnMouseWheel(unsigned, int delta, Point screenPoint) {
    const Point p = ScreenToClient(screenPoint);
    // Integer division makes a delta below one notch scroll nothing. A delta of +kWheelDelta gives
    // a step of -1.
    const int step = -(delta / kWheelDelta);
    if (youthMode_) {
        for (int d = 0; d < kYouthDivisionCount; ++d) {
            const auto i = static_cast<size_t>(d);
            if (!listRects_[i].Contains(p))
                continue;
            const int length = static_cast<int>(divisionLists_[i].size());
            // The position stays between 0 and the last start that still fills kYouthRows rows. A
            // list shorter than kYouthRows stays at 0.
            scrollPos_[i] = std::max(std::min(scrollPos_[i] + step, length - kYouthRows), 0);
            RedrawYouthDivision(d);
        }
        return;
    }
    const Rect content = ContentRect();
    if (!listRects_[0].Contains(p) || content.Height() <= 0)
        return;
    // Rows are a twentieth of the content's height, as in the click handler, and the position is
    // held between 0 and size - visible.
    const int visible = listRects_[0].Height() * kYouthDlgAmateurUnits / content.Height();
    const int size = static_cast<int>(AmateurPool().size());
    scrollPos_[0] = std::max(std::min(scrollPos_[0] + step, size - visible), 0);
    RedrawAmateurList();
}
