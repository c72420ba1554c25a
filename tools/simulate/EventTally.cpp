/*
 * Counts events by kind twice: a season array, which PrintSeason prints and then clears, and a run
 * array, which only grows and tells PrintNeverSeen which kinds never occurred.
 */
#include "tools/simulate/EventTally.h"

#include <numeric>
#include <ostream>

#include "platform/Text.h"

namespace {

constexpr int kKindsPerRow = 10;

}  // namespace

void EventTally::EventHappened(const CTeam&, int event) {
    // The event is an unchecked index, so it must lie below kPlayerEventKinds.
    ++season_[static_cast<size_t>(event)];
    ++run_[static_cast<size_t>(event)];
}

void EventTally::PrintSeason(std::ostream& out) {
    // Kinds before kFirstTeamEvent are summed as player events, and the rest as team events.
    const auto half = season_.begin() + kFirstTeamEvent;
    out << Format("Player events: %d, team events: %d\n", std::accumulate(season_.begin(), half, 0),
                  std::accumulate(half, season_.end(), 0));
    for (int first = 0; first < kPlayerEventKinds; first += kKindsPerRow) {
        out << Format("  %3d-%3d:", first, first + kKindsPerRow - 1);
        for (int e = first; e < first + kKindsPerRow; ++e)
            out << Format(" %4d", season_[static_cast<size_t>(e)]);
        out << "\n";
    }
    season_.fill(0);
}

void EventTally::PrintNeverSeen(std::ostream& out) const {
    out << "Event kinds that never happened:";
    bool any = false;
    for (int e = 0; e < kPlayerEventKinds; ++e) {
        if (run_[static_cast<size_t>(e)] == 0) {
            out << " " << e;
            any = true;
        }
    }
    out << (any ? "\n" : " none\n");
}
