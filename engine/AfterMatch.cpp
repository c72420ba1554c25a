/*
 * Settles a played match. UpdatePlayersAfterMatch runs UpdateSideAfterMatch for home against away
 * and then for away against home; each call updates the players on the sheet and then the club. It
 * then punishes a club kept scoreless, books the finances and clears the per-match goal records.
 * The four flags pick which counters, suspensions and confidence bonus apply. A match with neither
 * league nor national cup set counts as international for suspensions. A player's status keeps
 * suspended matches in its low five bits, days in its upper byte, and a suspended flag.
 */
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "engine/MatchTeam.h"
#include "finance/MatchTakings.h"
#include "platform/PlayerMessages.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "world/Match.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

// After a match: each fielded player's statistics, suspensions, form,
// motivation, freshness, position experience and popularity; each club's
// spirit, fans and media; then the takings.

using namespace match_team;
using namespace MatchMarks;

namespace {

constexpr uint16_t kStatusSuspended = 0x20;
constexpr uint16_t kInsultSuspensionInternational = 2;
constexpr uint16_t kInsultSuspensionNational = 0xE20;  // 14 days, suspended
constexpr uint8_t kCardsExclusion = 1;
constexpr uint8_t kCardsRed = 8;
constexpr uint8_t kInternationalPlayer = 0x80;
constexpr int kLearnedAfter = 29;
constexpr uint32_t kPlayerEventBox = 0xA1;
// The picture of the box: a suspension's, or the one of a learned position.
constexpr int kSuspensionPicture = 1;
constexpr int kNewPositionPicture = 0;

void ShowPlayerEvent(const char* title, const std::string& text, int picture) {
    TellPlayer({title, text, kPlayerEventBox, picture});
}

int SetBitCount(uint16_t marks, uint16_t mask) {
    int n = 0;
    // Each turn clears the lowest set bit, so the loop runs once per set bit: marks 0b1010 give 2.
    for (uint16_t bits = marks & mask; bits; bits &= bits - 1)
        ++n;
    return n;
}

}  // namespace

void CMatch::UpdatePlayersAfterMatch(bool league, bool continental, bool nationalCup, bool nationalTeam) {
    // Without player figures nothing changes, not even the goal records cleared at the end.
    if (!HasPlayerFigures())
        return;
    UpdateSideAfterMatch(home, away, league, continental, nationalCup, nationalTeam);
    UpdateSideAfterMatch(away, home, league, continental, nationalCup, nationalTeam);

    // This holds only when exactly one side scored nothing, so a 0:0 punishes neither club.
    if ((home.goals == 0) != (away.goals == 0)) {
        CTeam& shutOut = home.goals == 0 ? *home.team : *away.team;
        shutOut.ChangeFanReputation(-15);
        shutOut.ChangeClubConfidence(-15);
        shutOut.ChangeMediaAttention(-100);
        int spirit = -10;
        shutOut.ChangeTeamSpirit(spirit);
    }
    // Finances are booked after both sides are updated. The goal records are cleared only after
    // this, because the side updates read them per player.
    BookMatchFinances(*this, league, continental, nationalCup, nationalTeam);
    if (league)
        RecordUserHomeCrowd(*home.team, spectators);

    scoreHistory.clear();
    home.goalsPerPlayer.clear();
    home.penaltyGoals.clear();
    away.goalsPerPlayer.clear();
    away.penaltyGoals.clear();
}

void CMatch::UpdateSideAfterMatch(MatchSide& side, const MatchSide& other, bool league, bool continental,
                                  bool nationalCup, bool nationalTeam) {
    CTeam& team = *side.team;
    const bool won = side.goals > other.goals;
    const SquadFielding fielding(team, sheetSize);
    for (int i = 0; i < SquadSize(team); ++i)
        if (fielding.Of(i).onSheet)
            UpdatePlayerAfterMatch(side, i, won, league, continental, nationalCup, nationalTeam);
    // The marks are cleared for every squad member, also players not on the sheet, so no mark
    // carries into the next match.
    for (int i = 0; i < SquadSize(team); ++i)
        PlayerAt(team, i).matchMarks &= ~(kOutOfPlay | kKickedOff);
    UpdateClubAfterMatch(side, other, league, continental, nationalCup, nationalTeam);
}

void CMatch::UpdatePlayerAfterMatch(MatchSide& side, int index, bool won, bool league, bool continental,
                                    bool nationalCup, bool nationalTeam) {
    CTeam& team = *side.team;
    CPlayer& p = PlayerAt(team, index);
    const int grade = side.grades[index];
    const int goals = side.goalsPerPlayer[index];
    const int fromSpot = side.penaltyGoals[index];

    p.matchMarks &= ~kOutOfPlay;
    if (league || nationalCup) {
        ++p.allMatches;
        // Each of the three marks that is set counts one suspension.
        p.suspensions = static_cast<uint8_t>(p.suspensions + SetBitCount(p.matchMarks, kRed | kSecondSuspension | kFirstSuspension));
    }
    if (league) {
        p.league7mGoals = static_cast<uint8_t>(p.league7mGoals + fromSpot);
        // After a player's first three league matches, a neutral grade leaves the mean unchanged
        // but still counts the match. Example: with 2 matches, a mean of 3.0 and grade 35, (35/7 +
        // 2) / 3 = 2.33, so the new mean is (6 + 2.33) / 3 = 2.78.
        if (grade != kNeutralGrade || p.leagueMatches < 3)
            p.averageGrade = (p.leagueMatches * p.averageGrade + (grade / 7 + 2) / 3.0f) / (p.leagueMatches + 1);
        ++p.leagueMatches;
        p.leagueGoals = static_cast<uint16_t>(p.leagueGoals + goals);
    }
    if (continental) {
        ++p.intlClubMatches;
        p.intlGoals = static_cast<uint8_t>(p.intlGoals + goals);
    }
    if (nationalTeam) {
        ++p.nationalMatches;
        p.nationalGoals = static_cast<uint16_t>(p.nationalGoals + goals);
        p.popularityHealth |= kInternationalPlayer;
    }
    if (nationalCup)
        p.cupGoals = static_cast<uint8_t>(p.cupGoals + goals);
    if (p.matchMarks & kExclusion)
        p.cards = static_cast<uint8_t>(p.cards + kCardsExclusion);
    if (p.matchMarks & kRed)
        p.cards = static_cast<uint8_t>(p.cards + kCardsRed);

    const bool international = !league && !nationalCup;
    if (p.matchMarks & kExclusion) {
        const int weeks = 4 + RandBelow(5);
        // The conditional binds looser than the bars. An international exclusion ORs in its weeks
        // as a bare match count. A national exclusion ORs in the weeks times seven as days in the
        // upper byte, together with the suspended flag.
        p.status |= international ? weeks : (weeks * 7) << 8 | kStatusSuspended;
    }
    if ((p.matchMarks & kRed) && (p.matchMarks & kRedReasonMask) == kInsult)
        p.status |= international ? kInsultSuspensionInternational : kInsultSuspensionNational;
    if ((p.status & kStatusSuspended) && match_team::IsUsersTeam(team)) {
        // The match count is the low five bits; the days are the upper byte.
        const int matches = p.status & 0x1F;
        const int days = p.status >> 8;
        if ((continental || nationalTeam) && matches != 0)
            ShowPlayerEvent("player suspended", p.GetDisplayName(false) + Format(" is getting suspended for international matches for %d week(s) because his unfair behavior.", matches), kSuspensionPicture);
        else if ((league || nationalCup) && days != 0)
            ShowPlayerEvent("player suspended", p.GetDisplayName(false) + Format(" is getting suspended for national matches for %d week(s) because his unfair behavior.", days / 7 + 1), kSuspensionPicture);
    }

    // Lower grades are better here. Grade 30 gives 4, so form rises by 8 and motivation by 6 after
    // a win. A negative result is raised by one: grade 60 gives -1, not -2.
    int v = 10 - grade / 5;
    if (v < 0)
        v = 11 - grade / 5;
    p.ChangeForm(2 * v);
    p.ChangeMotivation(won ? v + 2 : v - 2);
    // Energy 35 costs 5 freshness, and freshness never drops below 0.
    const int tired = (100 - match_player::Energy(p)) / 13;
    p.freshness = static_cast<uint8_t>(std::max(p.freshness - tired, 0));

    int role = p.GetSlot();
    if (!p.IsGoalkeeper() && role >= 1 && role <= 6) {
        const bool rightSide = role == kRightWing || role == kRightBack;
        const bool leftSide = role == kLeftBack || role == kLeftWing;
        // A player who does not throw left but plays a right-side role, or one who throws left and
        // plays a left-side role, counts as playing the mirrored role.
        if ((rightSide && !p.ThrowsLeft()) || (leftSide && p.ThrowsLeft()))
            role = MirrorPosition(role);
        if (role != p.GetPosition()) {
            p.CountMatchOnPosition(role);
            // The low five bits count matches on the position held in the bits above them. Once
            // the count passes 29 the position is learned and the counter starts again from 0.
            if ((p.positionExperience & 0x1F) > kLearnedAfter) {
                const int position = p.positionExperience >> 5;
                if (match_team::IsUsersTeam(team))
                    ShowPlayerEvent("new position", p.GetDisplayName(false) + " learned the position " + PositionCode(position) + " by frequent employment.", kNewPositionPicture);
                p.LearnPosition(position);
                p.positionExperience = 0;
            }
        }
    }
    // Grade 30 adds 5 popularity, and grade 90 takes 5 away.
    p.ChangePopularity((120 - grade) / 6 - 10);
}

void CMatch::UpdateClubAfterMatch(MatchSide& side, const MatchSide& other, bool league, bool continental,
                                  bool nationalCup, bool nationalTeam) {
    CTeam& team = *side.team;
    const int h = side.goals, a = other.goals;
    const bool won = h > a;
    // The margin is the goal gap as a percent of the goals plus one: 25:24 gives 2, and 30:20
    // gives 19.
    const int margin = std::abs(h - a) * 100 / (h + a + 1);
    int fight;
    // Close wins lift fighting spirit and clear wins lower it, down to -8. For the loser, both a
    // close defeat and a heavy one raise it, up to +8. Example: 25:24 gives the winner 2 and the
    // loser 3; 30:20 gives the winner -8 and the loser 8.
    if (won)
        fight = std::max(margin < 6 ? 3 - (margin + 1) / 2 : 5 - margin, -8);
    else
        fight = std::min(margin < 9 ? 5 - margin : margin - 11, 8);
    team.ChangeFightingSpirit(fight);

    const int gradeSum = std::accumulate(side.grades.begin(), side.grades.end(), 0);
    // A club drawn against an empty world-cup place has no grades to average.
    const int meanGrade = side.grades.empty() ? 0 : gradeSum / static_cast<int>(side.grades.size());
    // A mean grade of 30 gives -3 + 8 = 5 after a win; a draw counts as not won.
    int spirit = -(meanGrade / 10) + (won ? 8 : 4);
    team.ChangeTeamSpirit(spirit);

    // A draw takes the winner's positive sign.
    const int sign = h >= a ? 1 : -1;
    int k = IntRoot(std::abs(h - a) * 100, 2) / 10;
    team.ChangeFanReputation((k + 6) * sign);
    // The competition bonus goes into club confidence only; the fans' change above stays without
    // it. For the national team, k plus three is doubled.
    if (league)
        k += 4;
    else if (nationalCup)
        k += 3;
    else if (continental)
        k += 2;
    else if (nationalTeam)
        k = (k + 3) * 2;
    team.ChangeClubConfidence(k * sign);
    if (won) {
        team.SetFanMood(3, 3);
        team.ChangeMediaAttention(7);
    } else {
        team.SetFanMood(5, 3);
        team.ChangeMediaAttention(-7);
    }
    if (nationalTeam)
        ReturnInjuriesToClubs(team);
}
