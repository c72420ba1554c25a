#include <algorithm>

#include "world/League.h"
#include "world/Player.h"
#include "world/Team.h"

// The values the league's statistics pages rank that are not a club's own:
// the home and away records and the league's best players.

namespace {

constexpr size_t kTopPlayerCount = 20;
constexpr float kStrengthHundredths = 100.0f;

void LeaveOutOfLineup(CPlayer& player) {
    player.handAndSlot = static_cast<uint8_t>((player.handAndSlot & ~(CPlayer::kNoSlot << CPlayer::kSlotShift)) |
                                              (CPlayer::kNoSlot << CPlayer::kSlotShift));
}

// The best of a position is rated for his own position, as he holds no
// lineup slot.
uint16_t TopPlayerValue(CPlayer& player, TopPlayerKind kind) {
    switch (kind) {
    case TopPlayerKind::Goals: return player.leagueGoals;
    case TopPlayerKind::SevenMeterGoals: return player.league7mGoals;
    case TopPlayerKind::BestOfPosition: break;
    }
    player.UpdatePlayingStrength(true);
    return static_cast<uint16_t>(player.playingStrength * kStrengthHundredths);
}

}  // namespace

uint16_t CLeague::GetHomeAwayRecord(int club, bool away) const {
    if (club >= static_cast<int>(clubs.size()))
        return 0;
    // A damaged save may hold fewer or shorter result lists than clubs and days.
    const int recorded = club < static_cast<int>(matchDayResults.size())
                             ? static_cast<int>(matchDayResults[static_cast<size_t>(club)].size())
                             : 0;
    const int played = std::min<int>(currentMatchDay, recorded + 1) - 1;
    int wins = 0, draws = 0;
    for (int day = 1; day <= played; ++day) {
        bool awayMatch = false;
        const int opponent = GetOpponentIndex(day, club, awayMatch);
        if (awayMatch != away || opponent < 0 || opponent >= static_cast<int>(matchDayResults.size()) ||
            day > static_cast<int>(matchDayResults[static_cast<size_t>(opponent)].size()))
            continue;
        const int own = matchDayResults[static_cast<size_t>(club)][static_cast<size_t>(day - 1)];
        const int other = matchDayResults[static_cast<size_t>(opponent)][static_cast<size_t>(day - 1)];
        wins += own > other;
        draws += own == other;
    }
    return static_cast<uint16_t>(wins * 256 + draws);
}

void CLeague::CollectTopPlayers(TopPlayerKind kind, std::vector<uint16_t>& entries, std::vector<uint16_t>& values) {
    const bool best = kind == TopPlayerKind::BestOfPosition;
    const size_t size = best ? kPositionCount : kTopPlayerCount;
    entries.assign(size, 0);
    values.assign(size, 0);
    for (size_t club = 0; club < clubs.size(); ++club) {
        const PlayerList& squad = clubs[club]->squad;
        for (size_t place = 0; place < squad.size(); ++place) {
            // Every list leaves the league's players out of any lineup slot,
            // whatever it ranks them by; the user's club is lined up again
            // after the page.
            LeaveOutOfLineup(*squad[place]);
            const uint16_t value = TopPlayerValue(*squad[place], kind);
            const auto entry = static_cast<uint16_t>(club * 256 + place);
            if (best) {
                const auto position = static_cast<size_t>(squad[place]->GetPosition());
                // A position past the seven places comes only from a damaged file.
                if (position < size && value > values[position]) {
                    values[position] = value;
                    entries[position] = entry;
                }
                continue;
            }
            // The first found stays ahead of an equal value.
            const auto at = std::find_if(values.begin(), values.end(), [value](uint16_t v) { return v < value; });
            if (at == values.end())
                continue;
            const auto index = at - values.begin();
            values.insert(at, value);
            entries.insert(entries.begin() + index, entry);
            values.pop_back();
            entries.pop_back();
        }
    }
    if (best)
        return;
    while (!values.empty() && values.back() == 0) {
        values.pop_back();
        entries.pop_back();
    }
}
