/*
 * Lets the player browse the world in columns from continent through nation, league and club to
 * player, each column's list taken from the selections before it. Three modes share it: search by
 * club (transfer talks or the player's card), choosing players for the manager's national team,
 * and searching a club to coach. ActOnButton sends each button to its mode's work. The arrays
 * selection and firstShown hold each column's row and scroll offset; clicks, the wheel and the
 * scroll bars change them and repaint only what depends on the change. Without a window, Describe
 * and Accept offer and take the last column's names.
 */
#include "screens/market/ClubSearchDlg.h"

#include <algorithm>
#include <cstdlib>
#include <variant>

#include "platform/Input.h"
#include "platform/Text.h"
#include "screens/market/TransferTalksStart.h"
#include "ui/DialogUnits.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"
#include "world/World.h"

namespace {

constexpr int kNoInterestIcon = 2;
constexpr int kTenths = 10;

template <typename List>
auto* At(const List& list, int index) {
    // A negative or too-large row gives null, so a selection left over from another list reads as
    // no object.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace

const char* CClubSearchDlg::NominationText(Nomination status) {
    static constexpr const char* kTexts[] = {"other nationaliy", "resigned", "already selected", "experienced",
                                             "available"};
    // Indexed by the Nomination's value, so this table's order must follow the enum's order.
    return kTexts[status];
}

const char* CClubSearchDlg::Title() const {
    switch (mode_) {
    case kSelectInternational: return "select international player";
    case kSearchTeam: return "search team";
    default: return "search by club";
    }
}

bool CClubSearchDlg::Open(CWorld* world, int mode) {
    world_ = world;
    mode_ = mode;
    // Every column starts at its first row, scrolled to the top, so a second Open keeps nothing of
    // the first.
    selection.fill(0);
    firstShown.fill(0);
    nationalTeam_ = nullptr;
    nationNumber_ = 0;
    // The nation is looked up only when choosing internationals for a real national team. In every
    // other case nationalTeam_ stays null and nationNumber_ stays 0.
    if (mode_ == kSelectInternational && world_ && g_manager.nationalTeam &&
        g_manager.nationalTeam != &g_noClubTeam) {
        nationalTeam_ = g_manager.nationalTeam;
        // The team's reference is resolved up to its nation; a result that holds no nation leaves
        // the number at 0.
        const WorldObject nation = world_->ResolveRef(world_->GetTeamRef(nationalTeam_), RefLevel::kNation);
        if (CNation* const* found = std::get_if<CNation*>(&nation))
            nationNumber_ = (*found)->nationNumber;
    }
    return CurrentModalRunner().Run(*this);
}

CContinent* CClubSearchDlg::SelectedContinent() const { return world_ ? At(world_->continents, selection[0]) : nullptr; }

// Each level is null as soon as a level above it is, so stale deeper indexes never reach a list.
CNation* CClubSearchDlg::SelectedNation() const {
    const CContinent* continent = SelectedContinent();
    return continent ? At(continent->nations, selection[1]) : nullptr;
}

CLeague* CClubSearchDlg::SelectedLeague() const {
    const CNation* nation = SelectedNation();
    return nation ? At(nation->leagues, selection[2]) : nullptr;
}

CTeam* CClubSearchDlg::SelectedTeam() const {
    const CLeague* league = SelectedLeague();
    return league ? At(league->clubs, selection[kTeamColumn]) : nullptr;
}

CPlayer* CClubSearchDlg::SelectedPlayer() const {
    const CTeam* team = SelectedTeam();
    return team ? At(team->squad, selection[kPlayerColumn]) : nullptr;
}

// A level whose parent is not selected, or an unknown level, has no rows.
int CClubSearchDlg::GetColumnCount(int level) const {
    auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    switch (level) {
    case 0: return world_ ? count(world_->continents) : 0;
    case 1: return SelectedContinent() ? count(SelectedContinent()->nations) : 0;
    case 2: return SelectedNation() ? count(SelectedNation()->leagues) : 0;
    case kTeamColumn: return SelectedLeague() ? count(SelectedLeague()->clubs) : 0;
    case kPlayerColumn: return SelectedTeam() ? count(SelectedTeam()->squad) : 0;
    default: return 0;
    }
}

// Unlike GetColumnCount, nothing is checked here: the level's parent must be selected and the
// index must be below its count.
std::string CClubSearchDlg::EntryName(int level, int index) const {
    const auto i = static_cast<size_t>(index);
    switch (level) {
    case 0: return world_->continents[i]->name;
    case 1: return NationName(SelectedContinent()->nations[i]->nationNumber);
    case 2: return SelectedNation()->leagues[i]->name;
    case kTeamColumn: return SelectedLeague()->clubs[i]->name;
    default: return SelectedTeam()->squad[i]->GetDisplayName(false);
    }
}

// The checks run in order, so a player of another nationality who has resigned is shown as other
// nationality.
CClubSearchDlg::Nomination CClubSearchDlg::NominationOf(const CPlayer& player) const {
    if (player.nationality != nationNumber_ && player.secondNationality != nationNumber_)
        return kOtherNationality;
    if (player.popularityHealth & CPlayer::kFormerInternational)
        return kResigned;
    size_t index = 0;
    // Membership is asked of the national team itself; the found index is not used.
    if (nationalTeam_ && nationalTeam_->FindPlayer(&player, index))
        return kAlreadySelected;
    return (player.popularityHealth & CPlayer::kInternational) ? kExperienced : kAvailable;
}

std::string CClubSearchDlg::SquadLine() const {
    const int size = nationalTeam_ ? static_cast<int>(nationalTeam_->squad.size()) : 0;
    // The strength is kept in tenths so it can be shown with one decimal: 23.47 becomes 234, shown
    // as "23, 4".
    const int strength = nationalTeam_ ? static_cast<int>(nationalTeam_->GetAverageStrength() * kTenths) : 0;
    return Format("still %d free spaces in the squad, average strength %d, %d",
                  std::abs(static_cast<int>(kNationalSquadLimit) - size), strength / kTenths, strength % kTenths);
}

ModalRecord CClubSearchDlg::Describe() const {
    ModalRecord r;
    r.kind = "club search";
    r.title = Title();
    r.extra = mode_;
    // Only the last column's names are offered, read under the present selections.
    const int last = ColumnCount() - 1;
    for (int i = 0; i < GetColumnCount(last); ++i)
        r.choiceLabels.push_back(EntryName(last, i));
    return r;
}

void CClubSearchDlg::Accept(const ModalAnswer& answer) {
    if (!answer.ok || !answer.choice)
        return;
    // The chosen row becomes the last column's selection, and then the first button acts as if
    // clicked.
    selection[static_cast<size_t>(ColumnCount() - 1)] = *answer.choice;
    ActOnButton(0);
}

void CClubSearchDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutClubSearch(ClientRect());
}

// The offset may grow until six rows are left: 10 rows allow offsets 0 to 4. With fewer than six
// rows the value is negative and no scroll is allowed.
int CClubSearchDlg::LastFirstShown(int column) const { return GetColumnCount(column) - 6; }

bool CClubSearchDlg::EntryAt(Point p, int& column, int& index) const {
    for (column = 0; column < ColumnCount(); ++column) {
        const Rect& rows = layout_.columns[static_cast<size_t>(column)];
        if (!rows.Contains(p))
            continue;
        // The row is the column's offset plus whole row heights below its top: offset 3, 40 pixels
        // down and rows 16 high give row 5.
        index = firstShown[static_cast<size_t>(column)] + (p.y - rows.top) / layout_.rowHeight;
        // Only the first column that holds the point counts; a point below the last row gives
        // false.
        return index < GetColumnCount(column);
    }
    return false;
}

void CClubSearchDlg::ActOnButton(int button) {
    switch (mode_) {
    case kSearchByClub: return button == 0 ? StartNegotiation() : ShowPlayerCard();
    case kSelectInternational: return button == 0 ? NominatePlayer() : void();
    case kSearchTeam: return button == 0 ? ApproachClub() : void();
    default: return;
    }
}

void CClubSearchDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.close.Contains(p))
        return OnCancel();
    for (int column = 0; column < ColumnCount(); ++column) {
        const Rect& bar = layout_.scrollBars[static_cast<size_t>(column)];
        if (!bar.Contains(p))
            continue;
        // The click maps to an offset in proportion to its height in the bar. With 20 rows and a
        // bar 150 high, a click 75 down gives 75 × 15 / 150 = 7.
        const int first = (p.y - bar.top) * (GetColumnCount(column) - 5) / bar.Height();
        // A click that maps past LastFirstShown leaves the column where it is: at the bar's
        // bottom, 20 rows give 15 against a limit of 14.
        if (first >= 0 && first <= LastFirstShown(column)) {
            firstShown[static_cast<size_t>(column)] = first;
            RepaintColumns(column, column);
        }
        return;
    }
    int column = 0;
    int index = 0;
    if (EntryAt(p, column, index)) {
        selection[static_cast<size_t>(column)] = index;
        // The national squad's line and the team's card change with the
        // row and have no ground of their own: only a whole paint clears them.
        if (mode_ != kSearchByClub)
            return Invalidate();
        // The later columns list what this row holds, so every column from it to the last is
        // repainted.
        return RepaintColumns(column, ColumnCount() - 1);
    }
    // Only search by club has more than one action button.
    const int buttons = mode_ == kSearchByClub ? ClubSearchLayout::kActionButtons : 1;
    for (int b = 0; b < buttons; ++b)
        if (layout_.actions[static_cast<size_t>(b)].Contains(p)) {
            ActOnButton(b);
            return RepaintAfterAction(b);
        }
}

// Talks may list the player, which colours his row; a nomination changes the
// squad's line under the columns, which no column repaint covers; the card
// and the job inquiry change nothing shown.
void CClubSearchDlg::RepaintAfterAction(int button) {
    if (button != 0)
        return;
    if (mode_ == kSearchByClub)
        RepaintColumns(kPlayerColumn, kPlayerColumn);
    else if (mode_ == kSelectInternational)
        Invalidate();
}

void CClubSearchDlg::OnLButtonDblClk(unsigned, Point p) {
    // In search-team mode a double click anywhere asks the selected club, without changing the
    // selection.
    if (mode_ == kSearchTeam)
        return ApproachClub();
    int column = 0;
    int index = 0;
    const bool onPlayer = EntryAt(p, column, index) && column == kPlayerColumn;
    if (onPlayer)
        selection[kPlayerColumn] = index;
    // Nominating takes the player selected, wherever in his column the
    // double click lands; talks start only with the player under it.
    const bool nominates = mode_ == kSelectInternational && layout_.columns[kPlayerColumn].Contains(p);
    if (!onPlayer && !nominates)
        return;
    ActOnButton(0);
    RepaintAfterAction(0);
}

void CClubSearchDlg::OnRButtonDown(unsigned, Point p) {
    int column = 0;
    int index = 0;
    // A right click on a player row selects him and shows his card; search-team mode has no player
    // column to act on.
    if (mode_ == kSearchTeam || !EntryAt(p, column, index) || column != kPlayerColumn)
        return;
    selection[kPlayerColumn] = index;
    // The national squad's line names the player selected; elsewhere only his column changes.
    if (mode_ == kSelectInternational)
        Invalidate();
    else
        RepaintColumns(kPlayerColumn, kPlayerColumn);
    ShowPlayerCard();
}

void CClubSearchDlg::OnMouseWheel(unsigned, int delta, Point screenPoint) {
    const Point p = ScreenToClient(screenPoint);
    for (int column = 0; column < ColumnCount(); ++column) {
        if (!layout_.columns[static_cast<size_t>(column)].Contains(p))
            continue;
        // One notch of kWheelDelta moves one row; a positive delta scrolls toward the top, and a
        // move past either end is ignored.
        const int first = firstShown[static_cast<size_t>(column)] - delta / kWheelDelta;
        if (first >= 0 && first <= LastFirstShown(column)) {
            firstShown[static_cast<size_t>(column)] = first;
            RepaintColumns(column, column);
        }
        return;
    }
}

void CClubSearchDlg::StartNegotiation() { StartTransferTalks(SelectedPlayer(), kNoInterestIcon); }

void CClubSearchDlg::ShowPlayerCard() {
    if (CPlayer* player = SelectedPlayer())
        player->ShowCard(CPlayer::kOtherPlayerCard);
}

void CClubSearchDlg::NominatePlayer() {
    CPlayer* player = SelectedPlayer();
    // Nothing happens without a player or a national team, or once the squad has reached its
    // limit.
    if (!player || !nationalTeam_ || nationalTeam_->squad.size() >= kNationalSquadLimit)
        return;
    const Nomination status = NominationOf(*player);
    // Only experienced or available players join. The others keep their status text and are added
    // silently to nobody.
    if (status == kExperienced || status == kAvailable)
        nationalTeam_->AddPlayer(LendPlayer(player));
}
