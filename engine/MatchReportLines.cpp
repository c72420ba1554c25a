#include <algorithm>

#include "engine/CommentaryPhrases.h"
#include "engine/MatchLines.h"
#include "engine/MatchOptions.h"
#include "engine/MatchReport.h"
#include "engine/MatchTeam.h"
#include "platform/GameOptions.h"
#include "platform/Random.h"
#include "world/Match.h"
#include "world/Player.h"

// The lines of the live match that are no commentary of an action: cards,
// injuries and the start of the shoot-out, in the player's team's colour.

using namespace match_team;

namespace {

// Seconds left of a time penalty beyond which it is a four-minute one.
constexpr int kMatchReportLinesTwoMinutes = 120;
constexpr const char* kShootoutHeader = "7m - shootout";

bool HasFourMinutePenalty(const std::vector<uint16_t>& penalties, int player) {
    return std::any_of(penalties.begin(), penalties.end(), [player](uint16_t entry) {
        return (entry & 0xFF) == player && (entry >> 8) > kMatchReportLinesTwoMinutes;
    });
}

}  // namespace

bool CMatch::ReportCard(int player, int side) {
    if (player < 0 || !g_matchReportOn)
        return false;
    const CTeam& team = Team(side);
    const CPlayer& p = PlayerAt(team, player);
    const CardLineKind kind = CardKind(p.matchMarks, HasFourMinutePenalty(Penalties(side), player));
    const std::string name = PlayerNameInLine(p, MatchLineKind::kCard);
    if (ShowsMatchDetails())
        AddMatchLine(name + ShortCardWords(kind), MatchLineColour(team));
    else
        AddMatchLine(name + g_cardLines[kCardRows * kind + RandBelow(kCardRows)], MatchLineColour(team));
    return true;
}

void CMatch::ReportInjury(int player, int side) {
    const CTeam& team = Team(side);
    const std::string name = PlayerNameInLine(PlayerAt(team, player), MatchLineKind::kInjury);
    if (ShowsMatchDetails())
        AddMatchLine(name + " : injury", MatchLineColour(team));
    else
        AddMatchLine(name + g_injuryLines[RandBelow(kPhraseRows)], MatchLineColour(team));
}

void CMatch::ReportShootoutStart() { AddMatchLine(kShootoutHeader, kWhite); }
