#include "screens/shell/PlayerUnderClick.h"

#include "screens/squad/IndividualSkillsScreen.h"
#include "screens/squad/LineupScreen.h"
#include "screens/career/PersonalScreen.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/squad/SquadPlayers.h"
#include "screens/statistics/StatisticsSelection.h"
#include "squad/LineupSlots.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"

namespace {

constexpr int kPlayerUnderClickPoolColumns = 7;  // a column of labels, then six players
constexpr int kFirstPlanningBox = 12;
constexpr int kPlanningBoxLines = 3;
constexpr int kNationalListRows = 16;

// A row under a short squad lies past the list.
CPlayer* ListedPlayer(const CTeam& team, int row) {
    return row >= 0 && row < static_cast<int>(g_screenListA.size()) ? SquadPlayer(team, g_screenListA[row]) : nullptr;
}

// The row of an area of equal rows under y; -1 when the rows have no height.
int PlayerUnderClickRowAt(const Rect& area, int y, int rows) {
    const int height = area.Height() / rows;
    return height > 0 ? (y - area.top) / height : -1;
}

// The first card of the slots from first to last, counting either way,
// that holds p and a player.
CPlayer* CardPlayer(const CTeam& team, Point p, int first, int last) {
    const int step = first <= last ? 1 : -1;
    for (int slot = first; slot != last + step; slot += step)
        if (g_lineupCardRects[slot].Contains(p))
            if (CPlayer* player = PlayerInSlot(team, slot))
                return player;
    return nullptr;
}

PlayerUnderClick OnLineup(const CTeam& team, Point p) {
    if (CPlayer* player = CardPlayer(team, p, LastSlotInUse(), kSlotGoalkeeper))
        return {player, CPlayer::kOwnPlayerCard};
    const int row = g_screenListRect.Contains(p) ? PlayerUnderClickRowAt(g_screenListRect, p.y, kLineupListRows) : -1;
    if (row < 0 || row + g_screenListTop >= static_cast<int>(team.squad.size()))
        return {};
    return {ListedPlayer(team, row + g_screenListTop), CPlayer::kOwnPlayerCard};
}

// The user's formation on one side, the opponent's on the other.
PlayerUnderClick OnTactics(const CTeam& team, Point p, int ownFirst, int ownLast, int otherFirst, int otherLast) {
    if (CPlayer* player = CardPlayer(team, p, ownFirst, ownLast))
        return {player, CPlayer::kOwnPlayerCard};
    // Without an opponent the board's other side holds no card.
    if (!team.nextOpponent)
        return {};
    return {CardPlayer(*team.nextOpponent, p, otherFirst, otherLast), CPlayer::kOtherPlayerCard};
}

PlayerUnderClick OnIndividual(const CTeam& team, Point p) {
    for (int k = 0; k < kSkillPanelCount; ++k)
        if (g_screenButtonRects[kFirstSkillPanel + k].Contains(p))
            return {SquadPlayer(team, g_skillListTopRow * kSkillPanelsPerRow + k), CPlayer::kOwnPlayerCard};
    return {};
}

// The n-th squad player of a position, counting from 0.
CPlayer* PlayerUnderClickPlayerOfPosition(const CTeam& team, int position, int n) {
    for (const PlayerPtr& player : team.squad)
        if (player->GetPosition() == position && n-- == 0)
            return player.get();
    return nullptr;
}

PlayerUnderClick OnContracts(const CTeam& team, Point p) {
    if (g_squadPoolPage == kPoolPage) {
        if (!g_screenListRect.Contains(p))
            return {};
        const Rect& pool = g_screenListRect;
        const int column = (p.x - pool.left) * kPlayerUnderClickPoolColumns / pool.Width() - 1;
        return {column >= 0 ? SquadPlayer(team, column + g_screenListTop) : nullptr, CPlayer::kOwnPlayerCard};
    }
    for (int position = 0; position < kPositionCount; ++position) {
        const Rect& box = g_screenButtonRects[kFirstPlanningBox + position];
        if (box.Contains(p)) {
            const int line = g_planningFirstRows[position] + (p.y - box.top) * kPlanningBoxLines / box.Height();
            return {PlayerUnderClickPlayerOfPosition(team, position, line), CPlayer::kOwnPlayerCard};
        }
    }
    return {};
}

PlayerUnderClick OnPersonal(Point p) {
    if (!g_screenButtonRects[kManagerCard].Contains(p))
        return {};
    return {ManagerAsPlayer(), CPlayer::kOwnPlayerCard};
}

PlayerUnderClick OnStatistics(Point p) {
    // A league without clubs shows no team: there is nobody to read a player from.
    if (g_statisticsPage != kStatisticsTeamsPage || !g_statisticsTeam || !g_screenListRect.Contains(p))
        return {};
    const int row = PlayerUnderClickRowAt(g_screenListRect, p.y, kStatisticsTableRows);
    // The heading shows nobody: counted as the row above the first one
    // shown, it would open the card of a player who is not on screen.
    if (row < 1)
        return {};
    return {ListedPlayer(*g_statisticsTeam, row - 1 + g_statisticsTableTop),
            IsUserTeam(g_statisticsTeam) ? CPlayer::kOwnPlayerCard : CPlayer::kOtherPlayerCard};
}

PlayerUnderClick OnNationalTeam(Point p) {
    const CTeam* national = g_manager.nationalTeam;
    if (!national || national == &g_noClubTeam || !g_screenListRect.Contains(p))
        return {};
    const Rect& list = g_screenListRect;
    return {SquadPlayer(*national, (p.y - list.top) * kNationalListRows / list.Height()), CPlayer::kOwnPlayerCard};
}

}  // namespace

PlayerUnderClick FindPlayerUnderClick(const CTeam& userTeam, Point p, int screenId) {
    switch (screenId) {
    case kScreenLineup: return OnLineup(userTeam, p);
    case kScreenDefenceTactics:
        return OnTactics(userTeam, p, kSlotGoalkeeper, kSlotLastDefence, kSlotFirstOffence, kSlotLastOffence);
    case kScreenOffenceTactics:
        return OnTactics(userTeam, p, LastSlotInUse(), kSlotFirstOffence, kSlotGoalkeeper, kSlotLastDefence);
    case kScreenIndividual: return OnIndividual(userTeam, p);
    case kScreenContracts: return OnContracts(userTeam, p);
    case kScreenPersonal: return OnPersonal(p);
    case kScreenStatistics: return OnStatistics(p);
    case kScreenNationalTeam: return OnNationalTeam(p);
    default: return {};
    }
}
