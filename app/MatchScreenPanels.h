#pragma once

#include <cstdint>
#include <vector>

#include "app/CourtReport.h"
#include "app/MatchScreenLayout.h"
#include "engine/CompetitionShown.h"
#include "platform/DeviceContext.h"

class CLeague;
class CMatch;
class CTeam;

// The painters of the live match screen's panels, each into its rectangle
// of the layout.

// The clock of the current phase as minutes and seconds in dot-matrix
// digits; with the user's match also the score its report has told, the
// two teams and the seconds left of each side's running time penalties.
void DrawScoreboard(DeviceContext& dc, const Rect& r, int phaseUnits, const CMatch* shown, const MatchScore& score);

// One line per match of the day from the first shown: home team, score,
// away team, the leading side's name lit.
void DrawResultsList(DeviceContext& dc, const MatchScreenLayout& l, const std::vector<CMatch*>& matches,
                     int first);

// With details the court picture stretched over the whole panel with the
// figures of the latest action; over it the report lines shown so far, the
// newest at the bottom. The pictures are the match's own (court and
// assistant switch); a missing file leaves the panel plain.
void DrawCourtPanel(DeviceContext& dc, const Rect& r, const CourtReport& court, bool details,
                    const CMatch* shown, const Bitmap& pictures);

// What the options show: their values and the switches' states.
struct MatchOptionValues {
    bool userPlays = false;
    int sliceUnits = 0;
    int commentChance = 0;
    int textSpeed = 0;
    bool showPenalties = false;
    bool showDetails = false;
    bool paused = false;
    bool hasAssistant = false;
    bool assistantSubstitutes = false;
};
void DrawMatchOptions(DeviceContext& dc, const MatchScreenLayout& l, const MatchOptionValues& v,
                      const Bitmap& pictures);

// The user's players on the match sheet with their values in this match.
void DrawLineupTable(DeviceContext& dc, const Rect& r, const CMatch& match, const CTeam& team,
                     uint16_t competitionMask);

// Between the four buttons, from the first line shown (kept within the
// table), a league's live table under its title line, or a cup's groups as
// they stand today (its pairings outside the group round); without either
// an empty box. The table's scroll range comes back.
int DrawMatchDayTable(DeviceContext& dc, const MatchScreenLayout& l, const ShownCompetition& shown, int& first);
