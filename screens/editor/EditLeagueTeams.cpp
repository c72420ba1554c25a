// The league editor's clubs: the list in table order and the buttons that
// change it. Each change acts on the league at once and stays after Cancel.
#include <memory>
#include <utility>

#include "editor/EditContext.h"
#include "editor/WorldPartFiles.h"
#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "screens/editor/EditLeagueDlg.h"
#include "screens/editor/LeagueMap.h"
#include "screens/editor/WorldPartTransfer.h"
#include "world/League.h"
#include "world/Team.h"

namespace {

constexpr uint8_t kLeagueContextFlags = kLeagueProfessional | kLeaguePassive;

// What the club editor reads of the league while the league editor runs
// it; put back when it ends.
struct LeagueContext {
    uint8_t rounds, storedClubCount, division, flags;
};

LeagueContext LeagueContextOf(const CLeague& league) {
    return {league.rounds, league.storedClubCount, league.division,
            static_cast<uint8_t>(league.flags & kLeagueContextFlags)};
}

void PutLeagueContext(CLeague& league, const LeagueContext& c) {
    league.rounds = c.rounds;
    league.storedClubCount = c.storedClubCount;
    league.division = c.division;
    league.flags = static_cast<uint8_t>((league.flags & ~kLeagueContextFlags) | c.flags);
}

// Takes the club out of the league with its table place; the places of the
// clubs behind it follow their new numbers.
void RemoveLeagueTeam(CLeague& league, size_t number) {
    league.clubs.erase(league.clubs.begin() + static_cast<std::ptrdiff_t>(number));
    const uint8_t entry = static_cast<uint8_t>(number + 1);
    std::erase(league.tableOrder, entry);
    for (uint8_t& e : league.tableOrder)
        if (e > entry)
            --e;
}

}  // namespace

std::string LeagueTeamRowText(int position, const CTeam& team) {
    return Format("%d. \t %.1f \t %d", position, static_cast<double>(team.GetAverageStrength()),
                  static_cast<int>(team.squad.size())) +
           "\t" + team.name;
}

int CEditLeagueDlg::EntryAtRow(int row) const {
    return row >= 0 && row < static_cast<int>(rowEntries_.size()) ? rowEntries_[static_cast<size_t>(row)] : -1;
}

CTeam* CEditLeagueDlg::TeamAtRow(int row) const {
    const int entry = EntryAtRow(row);
    return entry < 0 ? nullptr : league_->clubs[league_->tableOrder[static_cast<size_t>(entry)] - 1u].get();
}

// One row per table place that names a club; the selected row stays.
void CEditLeagueDlg::FillTeamList() {
    const int selected = teams_.Selected();
    teams_.Clear();
    rowEntries_.clear();
    if (!league_)
        return;
    for (size_t i = 0; i < league_->tableOrder.size(); ++i) {
        const uint8_t entry = league_->tableOrder[i];
        if (entry == 0 || entry > league_->clubs.size())
            continue;
        rowEntries_.push_back(static_cast<int>(i));
        teams_.AddString(LeagueTeamRowText(static_cast<int>(rowEntries_.size()), *league_->clubs[entry - 1u]));
    }
    if (selected < teams_.Count())
        teams_.Select(selected);
}

bool CEditLeagueDlg::EditTeamInDialogContext(CTeam& team) {
    if (!TakeControls())
        return false;
    const LeagueContext before = LeagueContextOf(*league_);
    PutLeagueContext(*league_, {LeagueByte(values.rounds), LeagueByte(values.storedTeams), LeagueByte(values.level),
                          static_cast<uint8_t>((values.professional ? kLeagueProfessional : 0) |
                                               (values.passive ? kLeaguePassive : 0))});
    g_editLeague = league_;
    g_editLeagueProfessional = values.professional;
    const bool confirmed = team.Edit();
    PutLeagueContext(*league_, before);
    return confirmed;
}

// The new club stands in the middle of the league's stored area; when its
// editor is cancelled it goes again.
void CEditLeagueDlg::OnNewTeam() {
    if (!league_)
        return;
    auto team = std::make_unique<CTeam>();
    team->mapPosition = ClubPlaceInArea(
        Rect{league_->areaLeft, league_->areaTop, league_->areaRight, league_->areaBottom});
    CTeam& added = *team;
    if (!AppendTeam(*league_, std::move(team))) {
        TellPlayer({"edit league", "There is no room for another team.", MSG_YELLOW | MSG_OK | MSG_MESSAGE, 1});
        return;
    }
    if (!EditTeamInDialogContext(added))
        RemoveLeagueTeam(*league_, league_->clubs.size() - 1);
    FillTeamList();
}

void CEditLeagueDlg::OnEditTeam() {
    const int row = teams_.Selected();
    CTeam* team = TeamAtRow(row);
    if (!team)
        return;
    EditTeamInDialogContext(*team);
    FillTeamList();
    teams_.Select(row);
}

// No question is asked.
void CEditLeagueDlg::OnDeleteTeam() {
    const int entry = EntryAtRow(teams_.Selected());
    if (entry < 0)
        return;
    RemoveLeagueTeam(*league_, league_->tableOrder[static_cast<size_t>(entry)] - 1u);
    FillTeamList();
}

// "pos. down": the club moves one place nearer the top, its number goes down.
void CEditLeagueDlg::OnPositionDown() {
    const int row = teams_.Selected();
    if (row > 0)
        SwapRows(row, row - 1);
}

void CEditLeagueDlg::OnPositionUp() {
    const int row = teams_.Selected();
    if (row != ListBox::kNone && row + 1 < teams_.Count())
        SwapRows(row, row + 1);
}

// The moved club stays selected.
void CEditLeagueDlg::SwapRows(int row, int other) {
    std::swap(league_->tableOrder[static_cast<size_t>(EntryAtRow(row))],
              league_->tableOrder[static_cast<size_t>(EntryAtRow(other))]);
    FillTeamList();
    teams_.Select(other);
}

void CEditLeagueDlg::OnExportTeam() {
    if (const CTeam* team = TeamAtRow(teams_.Selected()))
        ExportTeam(*team);
}

void CEditLeagueDlg::OnImportTeam() {
    if (league_ && ImportTeam(*league_))
        FillTeamList();
}
