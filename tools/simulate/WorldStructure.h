#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "world/CompetitionMask.h"

class CTeam;
class CWorld;

// What a world must keep whatever its seasons bring: each club has one
// place, each player one owner, each nation whose leagues play a national
// coach, and a league that starts its season can put every club's match
// sheet together. Each broken rule gives a line that names the club,
// player, nation or league.

// Every club stands in exactly one league, or among its nation's clubs
// outside the leagues, and nowhere else.
std::vector<std::string> CheckClubPlaces(const CWorld& world);

// Every player is owned by one list only: a club's squad, youth or
// amateurs, or his nation's free players. National squads only lend
// players, but only players the world owns.
std::vector<std::string> CheckPlayerOwners(const CWorld& world);

// Every active nation's national team has a coach as a season starts.
std::vector<std::string> CheckNationalCoaches(const CWorld& world);

// The clubs of the played leagues whose first match day falls on the day
// of `code`, before it is played: each squad holds a whole match sheet.
// The computer keeps its clubs' squads full: from July a short squad gets
// generated players at its fourth weekly planning, before any league's
// first match day. The clubs the user ran since the season's change
// (`userClubs`) are left out: he renews contracts and buys players
// himself, and a club he has just left is short for up to three of the
// computer's weeks.
std::vector<std::string> CheckFirstMatchDaySheets(const CWorld& world, CompetitionMask code,
                                                  const std::unordered_set<const CTeam*>& userClubs);

// The world check's remarks, counted by kind (their text with "#" for each
// number): "N remarks (kind: n, ...)". A played world may raise them; they
// are no fault of the season.
std::string SummariseWorldCheck(const CWorld& world);
// The same count of remark texts, as the check dialog lists them.
std::string SummariseRemarks(const std::vector<std::string>& remarks);

size_t CountFreePlayers(const CWorld& world);
