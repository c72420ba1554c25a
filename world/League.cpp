/*
 * Answers a league's counting and ranking questions and brings its settings into range. A passive
 * league counts its stored club count and plays no play-offs; an active one adds its play-off
 * cups' days after the round robin. The two play-off cups are found in playoffCups by position and
 * by the relegation cup's name.
 */
#include "world/League.h"

#include <algorithm>

#include "platform/BinaryFile.h"
#include "platform/Text.h"
#include "world/Cup.h"
#include "world/Match.h"
#include "world/Player.h"
#include "world/RoundRobin.h"
#include "world/Team.h"

// Defined here, where the included headers complete the types the unique_ptr members hold, as
// their destruction needs.
CLeague::CLeague() = default;
CLeague::~CLeague() = default;
CLeague& CLeague::operator=(CLeague&&) noexcept = default;

int CLeague::GetTeamCount() const {
    return IsPassive() ? storedClubCount : static_cast<int>(clubs.size());
}

// Each club meets the others rounds times, half at home: 10 clubs and 2 rounds give 9. An odd
// product truncates, so 10 clubs in 1 round give 4.
int CLeague::GetHomeMatchCount() const {
    return (GetTeamCount() - 1) * rounds / 2;
}

int CLeague::GetRegularMatchDayCount() const {
    return CountRoundRobinMatchDays(GetTeamCount(), rounds);
}

int CLeague::GetMatchDayCount(bool regular, bool championship, bool relegation) const {
    if (IsPassive())
        return GetRegularMatchDayCount();
    // The two play-off cups run alongside each other after the regular season, so the later last
    // day counts, not the sum.
    int playoffDays = 0;
    const CCup* championshipCup = championship ? ChampionshipCup() : nullptr;
    const CCup* relegationCup = relegation ? RelegationCup() : nullptr;
    if (championshipCup)
        playoffDays = championshipCup->GetLastMatchDay();
    if (relegationCup)
        playoffDays = std::max(playoffDays, relegationCup->GetLastMatchDay());
    return (regular ? GetRegularMatchDayCount() : 0) + playoffDays;
}

bool CLeague::IsSeasonOver() const {
    return currentMatchDay > GetMatchDayCount(true, true, true);
}

// Matched by pointer; number stays untouched when the club is not listed.
bool CLeague::FindTeam(const CTeam* club, int& number) const {
    for (size_t i = 0; i < clubs.size(); ++i)
        if (clubs[i].get() == club) {
            number = static_cast<int>(i);
            return true;
        }
    return false;
}

float CLeague::GetAverageStrength() const {
    // No clubs gives 0 rather than a division by zero; the mean is unweighted.
    if (clubs.empty())
        return 0;
    float sum = 0;
    for (const auto& club : clubs)
        sum += club->GetAverageStrength();
    return sum / clubs.size();
}

float CLeague::GetAverageTalent() const {
    if (clubs.empty())
        return 0;
    float sum = 0;
    for (const auto& club : clubs)
        sum += club->GetAverageTalent();
    return sum / clubs.size();
}

// Clubs of equal strength share a rank, the best being 1.
int CLeague::GetStrengthRank(const CTeam* club) const {
    const float strength = club->GetStrength();
    return 1 + static_cast<int>(std::count_if(clubs.begin(), clubs.end(),
                                              [&](const auto& other) { return other->GetStrength() > strength; }));
}

// Squared distance from the area's centre, halved inside the area; the
// map's coordinates are 3/5 of the area's. An area far off the map (its
// edges are free numbers of the file) is as far as the result can say,
// never wrapped round to a near one.
int CLeague::GetAreaDistance(int x, int y) const {
    // An offset this large already gives a distance beyond an int's range.
    constexpr int64_t kFarOff = int64_t{1} << 20;
    // For example, x = 30 maps to 50 on the area's scale.
    const int64_t px = x * 5 / 3, py = y * 5 / 3;
    // Clamped to 2^20 per axis, the square sum stays below 2^41 in 64 bits.
    const int64_t dx = std::clamp(px - (int64_t{areaLeft} + areaRight) / 2, -kFarOff, kFarOff);
    const int64_t dy = std::clamp(py - (int64_t{areaTop} + areaBottom) / 2, -kFarOff, kFarOff);
    int64_t distance = dx * dx + dy * dy;
    if (px >= areaLeft && px <= areaRight && py >= areaTop && py <= areaBottom)
        distance /= 2;
    return static_cast<int>(std::min<int64_t>(distance, INT32_MAX));
}

void CLeague::ValidateSettings() {
    const int listed = static_cast<int>(clubs.size());
    // An active league always counts its listed clubs; a passive one keeps a larger stored field,
    // but never one below its list.
    if (!IsPassive() || storedClubCount < listed)
        storedClubCount = static_cast<uint8_t>(listed);
    const int count = GetTeamCount();
    // Without clubs, count - 1 would wrap the byte to 255.
    if (relegatedPlaces != 0 && relegatedPlaces >= count)
        relegatedPlaces = static_cast<uint8_t>(std::max(count - 1, 0));
    // Relegated places are capped first, so the promotion side cannot exceed them; a side of none
    // turns relegation off.
    if (flags & kLeagueRelegation) {
        promotionSideCount = std::min(promotionSideCount, relegatedPlaces);
        if (promotionSideCount == 0)
            flags &= ~kLeagueRelegation;
    }
    if (!(flags & kLeagueChampionshipPlayoff))
        championshipPlayoffClubs = 0;
    if (!(flags & kLeagueRelegationPlayoff))
        relegationPlayoffClubs = 0;
    // The relegation play-off wins a clash: with 10 clubs, 6 and 8 become 2 and 8.
    if (championshipPlayoffClubs + relegationPlayoffClubs > count) {
        relegationPlayoffClubs = static_cast<uint8_t>(std::min<int>(relegationPlayoffClubs, count));
        championshipPlayoffClubs = static_cast<uint8_t>(std::max(count - relegationPlayoffClubs, 0));
    }
    // A play-off needs two clubs; fewer clears it along with its flag.
    if (championshipPlayoffClubs < 2) {
        championshipPlayoffClubs = 0;
        flags &= ~kLeagueChampionshipPlayoff;
    }
    if (relegationPlayoffClubs < 2) {
        relegationPlayoffClubs = 0;
        flags &= ~kLeagueRelegationPlayoff;
    }
    trainingUnits = std::clamp(trainingUnits, kMinTrainingUnits, kMaxTrainingUnits);
    playersPerMatch = std::clamp(playersPerMatch, kMinPlayersPerMatch, kMaxPlayersPerMatch);
    // Set before the name, so the default name never reads division 0.
    if (division == 0)
        division = 1;
    if (name.empty())
        name = Format("league %d", division);
    championshipPlayoffMatches = std::min(championshipPlayoffMatches, kMaxPlayoffMatches);
    relegationPlayoffMatches = std::min(relegationPlayoffMatches, kMaxPlayoffMatches);
}

namespace {

// Told by name, not by place: when only one of two flagged play-offs takes
// place, that one cup must not stand for both ends of the table.
bool IsRelegationPlayoff(const CCup& cup) { return cup.name == CLeague::kRelegationPlayoffName; }

}  // namespace

// When only the relegation play-off exists it is also the front cup, so the name test keeps it
// from standing as the championship.
CCup* CLeague::ChampionshipCup() const {
    if (!(flags & kLeagueChampionshipPlayoff) || playoffCups.empty() || IsRelegationPlayoff(*playoffCups.front()))
        return nullptr;
    return playoffCups.front().get();
}

CCup* CLeague::RelegationCup() const {
    if (!(flags & kLeagueRelegationPlayoff) || playoffCups.empty() || !IsRelegationPlayoff(*playoffCups.back()))
        return nullptr;
    return playoffCups.back().get();
}
