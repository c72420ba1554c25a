/*
 * Works out where the figures page's two lists start and which player fills each team-of-the-day
 * place. A kept entry packs a participant or club index above kSquadIndexBits and a squad index
 * below. DayFigure unpacks an entry, and Entry checks the squad index and formats the name,
 * position code, team and signed grade. PlaceFigureLists picks pages by competition kind; for a
 * league in its play-offs it uses PlayoffPage and LatestRoundHolding.
 */
#include "app/MatchDayFigures.h"

#include "engine/TeamOfTheDay.h"
#include "platform/Text.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

// All ones in the low kSquadIndexBits bits, which select the squad index part of an entry.
constexpr uint32_t kSquadMask = (1u << TeamOfTheDay::kSquadIndexBits) - 1;
// Each position code takes two characters in g_positionCodes, so position p starts at character
// 2p.
constexpr int kPositionCodeLength = 2;

// The latest round of the cup that holds the club, counted from 1; 0 when
// none does.
int LatestRoundHolding(const CCup& cup, const CTeam* club) {
    int participant = 0, position = 0;
    if (!club || !cup.FindParticipant(club, participant))
        return 0;
    // Rounds are searched from the latest drawn backwards, so the first hit is the club's latest
    // round.
    for (int round = static_cast<int>(cup.drawnRounds.size()); round >= 1; --round)
        if (cup.FindInRound(round, participant, position))
            return round;
    return 0;
}

// The first play-off page, or the round of the cup that holds the club.
int PlayoffPage(const CLeague& league, const CTeam* club) {
    int before = 0;
    for (const auto& cup : league.playoffCups) {
        if (const int round = LatestRoundHolding(*cup, club))
            return before + round;
        // Pages run on through the play-off cups: if the first cup has 3 drawn rounds, a club in
        // round 2 of the second cup gets page 5.
        before += static_cast<int>(cup->drawnRounds.size());
    }
    // When no cup holds the club, or there are no play-off cups, the first page is used.
    return 1;
}

std::optional<FigureEntry> Entry(const CTeam* team, uint32_t squadIndex, int position, int grade) {
    // A null team, or a squad index beyond the squad, gives no entry.
    if (!team || squadIndex >= team->squad.size())
        return std::nullopt;
    const CPlayer& player = *team->squad[squadIndex];
    // A negative grade carries its own minus, and zero or above gets a plus, so 0 shows as +0.
    return FigureEntry{player.GetDisplayName(false),
                       std::string(g_positionCodes + kPositionCodeLength * position, kPositionCodeLength),
                       "(" + team->name + ")", grade < 0 ? Format("%d", grade) : Format("+%d", grade)};
}

}  // namespace

FigureLists PlaceFigureLists(const ShownCompetition& shown, const CTeam* managersClub) {
    FigureLists lists;
    if (shown.IsCup()) {
        const CCup& cup = *shown.cup;
        const int round = static_cast<int>(cup.drawnRounds.size());
        // Both lists show the latest drawn round, and the match-day list starts at the current
        // match day's row within it.
        lists[kFigureTables].page = lists[kFigureMatchDays].page = round;
        lists[kFigureMatchDays].first = cup.MatchDayRow(round, cup.currentMatchDay);
    } else if (shown.league) {
        const CLeague& league = *shown.league;
        if (league.IsInPlayoffPhase()) {
            lists[kFigureTables].page = lists[kFigureMatchDays].page = PlayoffPage(league, managersClub);
        } else {
            // Each regular-season match day takes half the clubs, rounded up, plus three rows:
            // with 9 clubs that is 5 + 3 = 8 rows, so match day 3 starts at row 16.
            const int dayRows = (static_cast<int>(league.clubs.size()) + 1) / 2 + 3;  // heading, gap, pairings, gap
            lists[kFigureMatchDays].first = dayRows * (league.currentMatchDay - 1);
        }
    }
    return lists;
}

std::optional<FigureEntry> DayFigure(const ShownCompetition& shown, int place) {
    // Places outside 0 to kPositionCount - 1 give nothing.
    if (place < 0 || place >= kPositionCount)
        return std::nullopt;
    const auto p = static_cast<size_t>(place);
    if (shown.IsCup()) {
        const CCup& cup = *shown.cup;
        const uint32_t entry = cup.teamOfDay[p];
        // The participant index above the squad bits must lie within the cup's participants.
        const uint32_t participant = entry >> TeamOfTheDay::kSquadIndexBits;
        if (participant >= cup.participants.size())
            return std::nullopt;
        return Entry(cup.participants[participant], entry & kSquadMask, place, cup.teamOfDayGrades[p]);
    }
    // A competition that is neither a cup nor a league shows no figure.
    if (!shown.league)
        return std::nullopt;
    const CLeague& league = *shown.league;
    const uint32_t entry = league.teamOfDay[p];
    const uint32_t club = entry >> TeamOfTheDay::kSquadIndexBits;
    if (club >= league.clubs.size())
        return std::nullopt;
    return Entry(league.clubs[club].get(), entry & kSquadMask, place, league.teamOfDayGrades[p]);
}
