/*
 * Sorts youth players into divisions by the age they reach in the running season, prices keeping
 * one, checks whether a youth or amateur player may be taken up, and moves him into the club's
 * squad. Both take-up functions change the player first and then hand him over through TakeFrom,
 * which empties his slot in `from`.
 */
#include "squad/YouthTeams.h"

#include "platform/Date.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"

namespace {

constexpr int kLastMonthOfSeasonStart = 6;  // January to June belong to the season begun the year before
constexpr uint32_t kAmountStep = 100;

// With a team, its RemovePlayer takes him out so the team's own lists follow; without one the
// pointer is moved out and its slot erased. `index` must be in range.
PlayerPtr TakeFrom(PlayerList& from, CTeam* fromTeam, size_t index) {
    if (fromTeam)
        return fromTeam->RemovePlayer(from[index].get());
    PlayerPtr p = std::move(from[index]);
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    return p;
}

}  // namespace

// The packed birthday holds the year from bit 16 up and the month in bits 8 to 15. Born March
// 2000, on 10 October 2012: 2012 - 2000 + 1 = 13; on 10 February 2013 the season year is still
// 2012, so 13 again.
int SeasonAge(uint32_t birthday, const Date& today) {
    const int seasonYear = today.Year() - (today.Month() <= kLastMonthOfSeasonStart ? 1 : 0);
    const int birthYear = static_cast<int>(birthday >> 16);
    const int birthMonth = static_cast<int>(birthday >> 8 & 0xFF);
    return seasonYear - birthYear + (birthMonth <= kLastMonthOfSeasonStart ? 1 : 0);
}

int YouthDivisionOf(int seasonAge) {
    // The first ages fall from 17 to 13, so the first one reached wins: 16 gives division 1, any
    // age from 17 gives 0.
    for (int d = 0; d < kYouthDivisionCount; ++d)
        if (seasonAge >= kYouthDivisionFirstAge[static_cast<size_t>(d)])
            return d;
    return -1;
}

YouthDivisions BuildYouthDivisions(const CTeam& club, const Date& today) {
    YouthDivisions divisions;
    for (size_t i = 0; i < club.youth.size(); ++i) {
        const int d = YouthDivisionOf(SeasonAge(club.youth[i]->birthday, today));
        if (d >= 0)
            divisions[static_cast<size_t>(d)].push_back(static_cast<uint8_t>(i));
    }
    return divisions;
}

uint32_t YouthKeepAmount(const CPlayer& player, const CLeague& league) {
    // Rounded down to whole hundreds: 1234 gives 1200.
    return player.GetNegotiationScale(league.IsProfessional(), league.division, g_manager.GetInflationPermille()) /
           kAmountStep * kAmountStep;
}

TakeUpRefusal CheckYouthTakeUp(const CPlayer& player, const Date& today) {
    // The first failing check is the answer: a player too young on a Tuesday gets kTooYoung.
    if (player.GetAge() < kFirstTeamAge)
        return TakeUpRefusal::kTooYoung;
    if (player.styleTraits & CPlayer::kTrialFromYouth)
        return TakeUpRefusal::kOnTrialAlready;
    if (today.DayOfWeek() != Weekday::kMonday)
        return TakeUpRefusal::kNotMonday;
    return TakeUpRefusal::kNone;
}

TakeUpRefusal CheckAmateurTakeUp(bool amateurTeam, size_t poolSize, const Date& today) {
    if (amateurTeam && poolSize <= kLeastAmateurTeamSize)
        return TakeUpRefusal::kAmateurTeamTooSmall;
    if (today.DayOfWeek() != Weekday::kMonday)
        return TakeUpRefusal::kNotMonday;
    return TakeUpRefusal::kNone;
}

void TakeOnTrial(CTeam& club, PlayerList& from, CTeam* fromTeam, size_t index, bool youth, bool newCondition) {
    // The player is changed while `from[index]` still holds him; TakeFrom then moves him out.
    CPlayer& p = *from[index];
    p.styleTraits |= youth ? CPlayer::kTrialFromYouth : CPlayer::kTrialFromAmateurs;
    if (newCondition)
        p.RandomizeCondition();
    club.AddPlayer(TakeFrom(from, fromTeam, index));
}

void TakeUnderContract(CTeam& club, PlayerList& from, CTeam* fromTeam, size_t index, PlayerContract& terms,
                       bool newCondition) {
    CPlayer& p = *from[index];
    p.SetContract(terms);
    if (newCondition)
        p.RandomizeCondition();
    club.AddPlayer(TakeFrom(from, fromTeam, index));
}
