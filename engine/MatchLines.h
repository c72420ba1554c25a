#pragma once

#include <cstdint>
#include <string>

#include "platform/Colour.h"

class CPlayer;
class CTeam;

// The rules the report lines of the live match share: how they name
// players, their colours, and which card a player's marks tell.

// What a line tells; each kind names players its own way.
enum class MatchLineKind {
    kCommentary,
    kCard,
    kInjury,
    kShortGoal,  // the goal line of the short report
};

// The commentary and the card lines call a player by his nickname when he
// has one; the other lines, and those for a player without one, by first
// and last name.
std::string PlayerNameInLine(const CPlayer& p, MatchLineKind kind);

// A team's lines are in the user's colour when it is one of his teams.
Colour MatchLineColour(const CTeam& team);

// The kinds of card line, each with its rows of g_cardLines.
enum CardLineKind : int {
    kCardExclusion,
    kCardThirdSuspension,  // the red card that follows a second suspension
    kCardSecondSuspension,
    kCardFirstSuspension,
    kCardYellow,
    kCardFourMinutes,
    kCardRedForFoul,
    kCardRedForInsult,
};
// The card a player's match marks tell: the gravest mark wins, a direct
// red card tells its reason, and a four-minute penalty still running tells
// that penalty.
CardLineKind CardKind(uint16_t matchMarks, bool fourMinutePenalty);
// The short report's words for a card, after the player's name.
const char* ShortCardWords(CardLineKind kind);
