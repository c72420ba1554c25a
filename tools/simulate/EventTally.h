#pragma once

#include <array>
#include <iosfwd>

#include "career/PlayerEvents.h"

// How often each kind of player and team event happened in a season
// somewhere in the world, and in the whole run.
class EventTally : public PlayerEventListener {
public:
    void EventHappened(const CTeam& team, int event) override;

    // The season's counts, ten kinds a row, and how many there were of each
    // half; then the season's counts start afresh.
    void PrintSeason(std::ostream& out);
    // The kinds that did not happen once in the whole run.
    void PrintNeverSeen(std::ostream& out) const;

private:
    std::array<int, kPlayerEventKinds> season_{};
    std::array<int, kPlayerEventKinds> run_{};
};
