#pragma once

#include <cstdint>
#include <vector>

class CPlayer;
class CTeam;

// Twice a season, on 15 June and 15 December, every league player's
// strength class may rise or fall by one by his development trend, measured
// against his league's strength limit. The computer-run clubs' players
// develop silently; the user's are developed by a stricter rule whose every
// outcome is kept for the development report.

// What a player short of matches loses of his trend in June: the user's
// players the whole scale, so that they seldom escape a fall; the
// computer's a tenth.
constexpr int kUserBenchPenalty = 1000;
constexpr int kComputerBenchPenalty = 100;

// The trend the draw goes by: halved for every class above the limit while
// it is positive, and in June cut by the penalty (not below -1000) when the
// player has played fewer than matchDays x strength / 30 matches.
int EffectiveTrend(int trend, int strength, int limit, int matches, int matchDays, int benchPenalty);

// The draws of a rise (trend > 0) and of a fall: each a per-mille chance of
// the trend's size, at most 999 for a sure thing.
bool DrawsRise(int trend);
bool DrawsFall(int trend);

// A computer-run club's player: a trend of 0 may fall too, and no change
// leaves him above his talent's cap (2 x talent + 4).
void DevelopComputerPlayer(CPlayer& player, int limit, int matchDays);

// What the half year did to one of the user's players, a row of the report.
struct PlayerDevelopment {
    static constexpr int kChangedPictures = 10;

    CPlayer* player = nullptr;  // the squad's player, not owned
    int trend = 0;              // the trend the draw went by, per mille
    int oldStrength = 0;        // his strength class before
    // Kind 0 (a strong rise) to 3 (a fall) in the high nibble, the pictures
    // the report shows in the low one: 1 to 9, or 10 when the class changed.
    uint8_t result = 0;

    int Kind() const { return result >> 4; }
    int Pictures() const { return result & 0x0F; }
    bool Changed() const { return Pictures() == kChangedPictures; }
};

// The user's squad after its half year, in squad order.
struct SquadDevelopment {
    CTeam* team = nullptr;
    int strengthLimit = 0;
    int matchDays = 0;  // of the league's regular season
    std::vector<PlayerDevelopment> players;
};

// The user's player: a youth or amateur player on trial does not develop,
// the whole penalty is taken in June, a trend of 0 keeps his class, and his
// talent does not hold him back.
PlayerDevelopment DevelopUserPlayer(CPlayer& player, int limit, int matchDays);
SquadDevelopment DevelopUserSquad(CTeam& team, int limit, int matchDays);
