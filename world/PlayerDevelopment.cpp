/*
 * Decides the half-yearly rise or fall of a player's strength class. EffectiveTrend first weakens
 * the per-mille trend of a player above the league's limit and cuts it in June for a player short
 * of matches. DrawsRise or DrawsFall then turns the trend into a yes or no. DevelopComputerPlayer
 * applies the result capped by talent and keeps nothing, while DevelopUserPlayer applies it
 * uncapped and packs kind and picture count into a report row. DevelopUserSquad runs the user's
 * rule over every squad member in order, developing each player as it builds the rows.
 */
#include "world/PlayerDevelopment.h"

#include <algorithm>

#include "platform/Random.h"
#include "world/GameDate.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kTrendScale = 1000;
constexpr int kRandomRange = 32768;
constexpr int kSeasonMatchShare = 30;
// Caps the halving shift so it stays below the width of int.
constexpr int kLongestShift = 31;
// The report's kinds of development and the trends they begin at.
constexpr int kStrongRiseKind = 0;
constexpr int kRiseKind = 1;
constexpr int kSmallRiseKind = 2;
constexpr int kFallKind = 3;
constexpr int kStrongRise = 300;
constexpr int kRise = 150;
constexpr int kMostPicturesWithoutChange = 9;

// Below 0 a fall, below 150 a small rise, below 300 a rise, otherwise a strong rise; a trend of
// 200 gives kind 1.
int KindOf(int trend) {
    if (trend < 0)
        return kFallKind;
    if (trend < kRise)
        return kSmallRiseKind;
    return trend < kStrongRise ? kRiseKind : kStrongRiseKind;
}

uint8_t Result(int kind, int pictures) { return static_cast<uint8_t>(kind << 4 | pictures); }

}  // namespace

int EffectiveTrend(int trend, int strength, int limit, int matches, int matchDays, int benchPenalty) {
    if (strength > limit && trend > 0)
        trend = trend * (kTrendScale >> std::min(strength - limit, kLongestShift)) / kTrendScale;
    // With 34 match days, class 6 needs 34 x 6 / 30 = 6 league matches to escape the penalty.
    if (matches < matchDays * strength / kSeasonMatchShare && g_gameDate.Month() == kSeasonEndMonth)
        trend = std::max(trend - benchPenalty, -kTrendScale);
    return trend;
}

bool DrawsRise(int trend) { return RandBelow(kTrendScale) <= trend; }

// Toward zero, so that a trend of 0 falls on a draw of 0 alone.
bool DrawsFall(int trend) { return -(Rand() * kTrendScale) / kRandomRange >= trend; }

// A trend of 0 or less goes to the fall draw; ChangeStrength refuses a rise past the talent cap.
void DevelopComputerPlayer(CPlayer& player, int limit, int matchDays) {
    const int trend = EffectiveTrend(player.GetDevelopmentTrend(), player.GetStrengthClass(), limit,
                                     player.leagueMatches, matchDays, kComputerBenchPenalty);
    if (trend > 0) {
        if (DrawsRise(trend))
            player.ChangeStrength(+1, true);
    } else if (DrawsFall(trend)) {
        player.ChangeStrength(-1, true);
    }
}

PlayerDevelopment DevelopUserPlayer(CPlayer& player, int limit, int matchDays) {
    PlayerDevelopment row;
    row.player = &player;
    row.oldStrength = player.GetStrengthClass();
    // A player returning from trial starts from 0, so only the June penalty can move him.
    const int trend = player.ReturnsFromTrial() ? 0 : player.GetDevelopmentTrend();
    row.trend = EffectiveTrend(trend, row.oldStrength, limit, player.leagueMatches, matchDays, kUserBenchPenalty);
    // Without a trend he keeps his class, and the report shows one picture
    // of the first kind.
    if (row.trend == 0) {
        row.result = Result(kStrongRiseKind, 1);
        return row;
    }
    const int kind = KindOf(row.trend);
    const bool rises = row.trend > 0;
    if (rises ? DrawsRise(row.trend) : DrawsFall(row.trend)) {
        player.ChangeStrength(rises ? +1 : -1, false);
        row.result = Result(kind, PlayerDevelopment::kChangedPictures);
    } else {
        // Without a change the report picks the picture count by chance; kChangedPictures is kept
        // for a changed class.
        row.result = Result(kind, RandBelow(kMostPicturesWithoutChange) + 1);
    }
    return row;
}

SquadDevelopment DevelopUserSquad(CTeam& team, int limit, int matchDays) {
    SquadDevelopment squad{&team, limit, matchDays, {}};
    for (const auto& player : team.squad)
        squad.players.push_back(DevelopUserPlayer(*player, limit, matchDays));
    return squad;
}
