// The manager at the change of season: the new season's start, the end of
// the old one with promotion, relegation and the end of his contract, and
// the update of the history he keeps.
#include <algorithm>

#include "career/JobOfferDialogs.h"
#include "career/ManagerPosts.h"
#include "career/NationInfoDialog.h"
#include "finance/IncomeFormulae.h"
#include "squad/Training.h"
#include "world/Diary.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/World.h"

namespace {

// The nations may open this many transfer talks with him a season.
constexpr int32_t kTransferTalksPerSeason = 3;
// At his own club he earns what a coach of the highest competence earns.
constexpr int kOwnClubCompetence = 10;
// A promotion's skill is a level above his own.
constexpr int kPromotionLevelBonus = 1;

// Index 0 of the weekly records: his club as the season starts.
void RecordSeasonStart(CManager& m) {
    const CTeam& team = *m.club;
    m.weeklyFitness[0] = static_cast<uint8_t>(team.GetAverageFitness());
    m.weeklyFreshness[0] = static_cast<uint8_t>(team.GetAverageFreshness());
    m.weeklyConfidence[0] = team.clubConfidence;
    m.weeklyFanReputation[0] = team.fanReputation;
    m.weeklyStrength[0] = static_cast<uint8_t>(team.GetStrength());
    m.weeklyFightingSpirit[0] = team.fightingSpirit;
    m.weeklyTeamSpirit[0] = team.teamSpirit;
    if (m.league)
        m.weeklyTablePosition[0] = static_cast<uint8_t>(m.league->GetTablePosition(&team));
}

// His club in a league of another level: new admission fees, a new target
// and no sponsor pool yet. A promoted club is not asked to finish among
// the places that go down.
void SettleInNewLevel(CManager& m, bool promoted) {
    CTeam& club = *m.club;
    const CLeague& league = *m.league;
    club.account.SetDefaultAdmissionFees(league.division, club);
    m.targetPlace = league.GetStrengthRank(&club);
    if (promoted)
        m.targetPlace = std::min(m.targetPlace, league.GetTeamCount() - league.relegatedPlaces);
    club.account.SetSponsorPool(0, 0);
    m.forecastPoolParticipants = 0;
}

// After promotion and relegation he follows his club into the league of
// its nation that now holds it; false when none does.
bool FollowClub(CManager& m) {
    if (!m.nation)
        return false;
    int number = 0;
    const auto holds = [&](const auto& league) { return league->FindTeam(m.club, number); };
    const auto found = std::find_if(m.nation->leagues.begin(), m.nation->leagues.end(), holds);
    if (found == m.nation->leagues.end())
        return false;
    const int oldLevel = m.league ? m.league->division : (*found)->division;
    m.league = found->get();
    if (m.league->division < oldLevel) {
        m.balance += m.titleBonus;
        ++m.promotions;
        m.AddHonourSkill("", kPromotionLevelBonus, false, true);
        SettleInNewLevel(m, true);
    } else if (m.league->division > oldLevel) {
        SettleInNewLevel(m, false);
    }
    g_trainingUnitsPerWeek = m.league->trainingUnits;
    ++m.seasonsAtClub;
    --m.contractYears;
    return true;
}

}  // namespace

// The diary starts afresh: what was booked for a day of the old season
// would otherwise be held on the same day of this one.
void CManager::StartNewSeason() {
    daySlots.fill(0);
    diary.assign(1, kDiaryMarker);
    transferTalksLeft = kTransferTalksPerSeason;
    // Without a club the no-club team's values stand for the week; the club
    // he takes records every week up to the one he comes in.
    if (club)
        RecordSeasonStart(*this);
    std::copy(g_commitmentStartCounts.begin(), g_commitmentStartCounts.end(), remainingCount.begin());
    // Clubs ask for him while he has none; national teams every season.
    std::vector<CTeam*> offers;
    if (!HasClub() && CollectJobOffers(offers, true, false))
        OfferJobs(offers, false);
    if (CollectJobOffers(offers, true, true))
        OfferJobs(offers, true);
    SetCommitmentCosts();
    if (world && continent && nation)
        ShowNationInfo(*world, *continent, *nation);
    if (world)
        world->AppointMissingNationalCoaches();
    homeMatchCount = 0;
    if (HasClub() && league && IsOwnClub(*club))
        salary = static_cast<int32_t>(CalcStaffSalary(kOwnClubCompetence, league->division, league->IsProfessional()));
}

void CManager::EndSeason() {
    if (HasClub() && !FollowClub(*this))
        Dismiss();
    // A contract that has run out ends with the season: he moves to the
    // club agreed for next season, or is left without a club. Without a
    // club and a next one (just dismissed, or out of work) nothing ends
    // here, and no career row is closed twice.
    if (contractYears < 1 && (HasClub() || hasNextContract)) {
        TogglePlayerManager(true);
        if (hasNextContract) {
            StartNextContract();
        } else {
            LeaveClubPosts(*this, *club);
            PlaceWithoutClub();
            RecordCareerStation(false, false, false);
        }
        if (shownTeam)
            *shownTeam = club;
        // His old club's next match is not his any more; the boxes of the
        // new season's start stand over a status panel that must not count
        // down to it.
        if (world)
            world->FindNextUserMatch();
    }
    if (ownPlayer)
        ownPlayer->StartNewSeason();
}

void CManager::UpdateHistoryRecords() {
    if (world)
        history.UpdateAtSeasonEnd(*world);
}
