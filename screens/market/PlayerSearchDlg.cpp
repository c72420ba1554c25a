/*
 * Runs the player search dialog. Open resets the filters and runs the dialog modally; OnInitDialog
 * lays out the controls and fills layout_, which every click handler hit-tests. Clicks toggle mask
 * bits or yes/no flags. RunSearch gathers those, the name and the trait combo boxes into a
 * PlayerSearchFilter and fills results_, along with each result's club name and league level. Row
 * clicks, the scroll bar and the wheel move selectedRow and firstShownRow; the information and
 * negotiation buttons act on the selected result. Describe and Accept let the modal runner offer
 * the results as choices and start talks on the one chosen.
 */
#include "screens/market/PlayerSearchDlg.h"

#include <algorithm>
#include <variant>

#include "platform/Input.h"
#include "screens/market/TransferTalksStart.h"
#include "ui/DialogUnits.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/PlayerNames.h"
#include "world/PlayerSearch.h"
#include "world/Team.h"

namespace {

// The icon argument passed to StartTransferTalks.
constexpr int kPlayerSearchNoInterestIcon = 1;

// A list's choice k above "none" names trait k - 1.
uint16_t TraitMaskOf(const std::array<ComboBox, PlayerSearchLayout::kTraitLists>& lists) {
    // Example: choices 3 and 1 set bits 2 and 0, giving mask 5. Two lists that pick the same trait
    // set only one bit, and "none" sets nothing.
    uint16_t mask = 0;
    for (const ComboBox& list : lists)
        if (list.Selected() > 0)
            mask |= static_cast<uint16_t>(1u << (list.Selected() - 1));
    return mask;
}

template <size_t N>
void FillTraitList(ComboBox& list, const char* const (&names)[N]) {
    list.Clear();
    list.AddString("none");
    for (const char* name : names)
        list.AddString(name);
    list.Select(0);
}

// Flips the filter's bits; the button's rectangle to invert.
template <typename Mask>
const Rect* Toggle(Mask& mask, uint32_t bits, const Rect& button) {
    // XOR flips only the given bits; the cast brings the result back to the mask's own type.
    mask = static_cast<Mask>(mask ^ bits);
    return &button;
}

}  // namespace

CPlayerSearchDlg::CPlayerSearchDlg() {
    for (ComboBox& list : qualityLists_)
        FillTraitList(list, g_styleTraitNames);
    for (ComboBox& list : characterLists_)
        FillTraitList(list, g_characterTraitNames);
    // The order of registration sets the focus order, so FocusFirst starts at the name edit.
    controls_.Add({&nameEdit_, &qualityLists_[0], &qualityLists_[1], &characterLists_[0], &characterLists_[1]});
}

void CPlayerSearchDlg::Open(CTeam* team) {
    team_ = team;
    // When the team resolves to no nation, nationNumber keeps its previous value.
    const WorldObject nation = g_manager.ResolveRef(g_manager.GetTeamRef(team), RefLevel::kNation);
    if (CNation* const* found = std::get_if<CNation*>(&nation))
        nationNumber = (*found)->nationNumber;
    // The masks, flags and list position start over on each opening.
    ageMask = 0;
    endingContractOnly = false;
    skillMask = 0;
    fixedFeeOnly = false;
    positionMask = 0;
    strengthMask = 0;
    talentMask = 0;
    firstShownRow = 0;
    domesticOnly = false;
    selectedRow = -1;
    CurrentModalRunner().Run(*this);
}

ModalRecord CPlayerSearchDlg::Describe() const {
    ModalRecord r;
    r.kind = "player search";
    r.title = "search player";
    for (const CPlayer* p : results_)
        r.choiceLabels.push_back(p->GetDisplayName(false));
    return r;
}

void CPlayerSearchDlg::Accept(const ModalAnswer& answer) {
    // A cancelled answer, or one without a choice, does nothing.
    if (!answer.ok || !answer.choice)
        return;
    // StartNegotiation checks this index against the results.
    selectedRow = *answer.choice;
    StartNegotiation();
}

void CPlayerSearchDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutPlayerSearch(ClientRect());
    nameEdit_.SetRect(layout_.nameEdit);
    for (size_t i = 0; i < PlayerSearchLayout::kTraitLists; ++i) {
        qualityLists_[i].SetRect(layout_.qualityLists[i]);
        characterLists_[i].SetRect(layout_.characterLists[i]);
    }
    controls_.FocusFirst();
}

void CPlayerSearchDlg::RunSearch() {
    // The trait masks come from the combo boxes only when a search runs, and they are kept in
    // members.
    styleMask = TraitMaskOf(qualityLists_);
    characterMask = TraitMaskOf(characterLists_);
    results_.clear();
    firstShownRow = 0;
    // The old choice would name another player of the new results.
    selectedRow = -1;
    PlayerSearchFilter filter;
    filter.strengthMask = strengthMask;
    filter.positionMask = positionMask;
    filter.talentMask = talentMask;
    filter.ageMask = ageMask;
    filter.skillMask = skillMask;
    filter.name = nameEdit_.GetText();
    filter.fixedFeeOnly = fixedFeeOnly;
    filter.contractEndsOnly = endingContractOnly;
    filter.styleTraitMask = styleMask;
    filter.characterTraitMask = characterMask;
    filter.oneNation = domesticOnly;
    filter.nationNumber = nationNumber;
    g_manager.SearchPlayers(results_, filter);
    // These arrays run parallel to results_; a level stays 0 when the player's reference resolves
    // to no league.
    resultClubNames_.assign(results_.size(), std::string());
    resultLeagueLevels_.assign(results_.size(), 0);
    for (size_t i = 0; i < results_.size(); ++i) {
        uint8_t squadIndex = 0;
        const WorldRef ref = g_manager.GetPlayerRef(results_[i], squadIndex);
        const WorldObject league = g_manager.ResolveRef(ref, RefLevel::kLeague);
        if (CLeague* const* found = std::get_if<CLeague*>(&league))
            resultLeagueLevels_[i] = (*found)->division;
        resultClubNames_[i] = g_manager.ResolveTeam(ref)->name;
    }
    // The wheel reaches the list once no control holds the focus.
    if (DropFocus())
        return Invalidate();
    RepaintList();
}

bool CPlayerSearchDlg::DropFocus() {
    if (!controls_.Focused())
        return false;
    controls_.SetFocus(nullptr);
    return true;
}

const Rect* CPlayerSearchDlg::ToggleFilter(Point p) {
    for (int i = 0; i < PlayerSearchLayout::kAgeBands; ++i)
        if (const Rect& r = layout_.ages[static_cast<size_t>(i)]; r.Contains(p))
            return Toggle(ageMask, kAgeBandMasks[i], r);
    for (int i = 0; i < PlayerSearchLayout::kSkills; ++i)
        if (const Rect& r = layout_.skills[static_cast<size_t>(i)]; r.Contains(p))
            return Toggle(skillMask, 1u << i, r);
    for (int i = 0; i < PlayerSearchLayout::kPositions; ++i)
        if (const Rect& r = layout_.positions[static_cast<size_t>(i)]; r.Contains(p))
            return Toggle(positionMask, 1u << i, r);
    for (int i = 0; i < PlayerSearchLayout::kStrengthButtons; ++i)
        if (const Rect& r = layout_.strength[static_cast<size_t>(i)]; r.Contains(p))
            return Toggle(strengthMask, 1u << (i + 1), r);
    for (int i = 0; i < PlayerSearchLayout::kTalents; ++i)
        if (const Rect& r = layout_.talents[static_cast<size_t>(i)]; r.Contains(p))
            return Toggle(talentMask, 1u << i, r);
    // The three yes/no filters flip a bool, and their rectangle is returned for inverting.
    for (auto [rect, flag] : {std::pair{&layout_.fixedFee, &fixedFeeOnly},
                              std::pair{&layout_.endingContract, &endingContractOnly},
                              std::pair{&layout_.domestic, &domesticOnly}})
        if (rect->Contains(p)) {
            *flag = !*flag;
            return rect;
        }
    return nullptr;
}

int CPlayerSearchDlg::RowAt(Point p) const {
    if (!layout_.list.Contains(p))
        return -1;
    // The click's height within the list is mapped onto kShownRows rows from firstShownRow, so a
    // click halfway down lands on row kShownRows / 2 after the first shown row. Rows past the
    // results give -1.
    const int row = (p.y - layout_.list.top) * kShownRows / std::max(layout_.list.Height(), 1) + firstShownRow;
    return row < static_cast<int>(results_.size()) ? row : -1;
}

void CPlayerSearchDlg::ShowCardOf(int result) {
    if (result < 0 || result >= static_cast<int>(results_.size()))
        return;
    CPlayer* player = results_[static_cast<size_t>(result)];
    size_t index = 0;
    // A player found in team_'s squad gets the own-player card; any other player, or any player
    // when there is no team, gets the other-player card.
    const bool own = team_ && team_->FindPlayer(player, index);
    player->ShowCard(own ? CPlayer::kOwnPlayerCard : CPlayer::kOtherPlayerCard);
}

void CPlayerSearchDlg::StartNegotiation() {
    if (selectedRow < 0 || selectedRow >= static_cast<int>(results_.size()))
        return;
    StartTransferTalks(results_[static_cast<size_t>(selectedRow)], kPlayerSearchNoInterestIcon);
    Invalidate();
}

void CPlayerSearchDlg::OnLButtonDown(unsigned flags, Point p) {
    // The controls get the click first; one they take repaints the whole dialog.
    if (controls_.OnLButtonDown(flags, p))
        return Invalidate();
    // A control that gives up the focus changes its look: a whole paint shows it.
    if (DropFocus())
        Invalidate();
    if (layout_.close.Contains(p))
        return OnOK();
    if (layout_.search.Contains(p))
        return RunSearch();
    if (const Rect* toggled = ToggleFilter(p))
        return InvertOnPicture(*toggled);
    const int count = static_cast<int>(results_.size());
    if (layout_.scrollBar.Contains(p)) {
        const Rect& bar = layout_.scrollBar;
        // The click's height on the bar picks a first row in proportion to the count; a result
        // outside 0 to count-1 is ignored.
        const int first = (p.y - bar.top) * (count - (kShownRows - 1)) / std::max(bar.Height(), 1);
        if (first >= 0 && first < count) {
            firstShownRow = first;
            RepaintList();
        }
        return;
    }
    // Selecting a row repaints only the list.
    if (const int row = RowAt(p); row >= 0) {
        selectedRow = row;
        return RepaintList();
    }
    // Both buttons act on selectedRow, and each ignores -1 or an index out of range.
    if (layout_.information.Contains(p))
        ShowCardOf(selectedRow);
    else if (layout_.negotiation.Contains(p))
        StartNegotiation();
}

void CPlayerSearchDlg::OnLButtonDblClk(unsigned flags, Point p) {
    if (controls_.OnLButtonDblClk(flags, p))
        return Invalidate();
    if (const int row = RowAt(p); row >= 0) {
        selectedRow = row;
        StartNegotiation();
    }
}

void CPlayerSearchDlg::OnRButtonDown(unsigned, Point p) { ShowCardOf(RowAt(p)); }

void CPlayerSearchDlg::OnMouseWheel(unsigned flags, int delta, Point screenPoint) {
    const Point p = ScreenToClient(screenPoint);
    if (controls_.OnMouseWheel(flags, delta, p))
        return Invalidate();
    if (!layout_.list.Contains(p))
        return;
    // The largest first row that still fills the shown rows, or 0 when all results fit.
    const int last = std::max(static_cast<int>(results_.size()) - kShownRows, 0);
    // Each kWheelDelta of delta moves one row, a positive delta scrolling up; the result is
    // clamped into range.
    firstShownRow = std::clamp(firstShownRow - delta / kWheelDelta, 0, last);
    RepaintList();
}

