/*
 * Turns one action of the live match into commentary lines, or records its figures instead when
 * match details are shown. AddCommentary picks the path. TellAction decides whether the action is
 * told at all, fills a ToldAction with names, colour and goal line, and passes it to the teller
 * for its kind. Each teller writes a fixed sequence of phrase rows, and a shot ends with
 * SayShotOutcome. The caller's reported flag allows only one told action until it is reset.
 */
#include <optional>
#include <string>
#include <utility>

#include "engine/CommentaryPhrases.h"
#include "engine/MatchLines.h"
#include "engine/MatchOptions.h"
#include "engine/MatchReport.h"
#include "engine/MatchTeam.h"
#include "platform/GameOptions.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "world/Match.h"
#include "world/Player.h"

// The running commentary of the live match: a told action is a few lines
// composed from the phrase tables, each row drawn afresh, all in the
// attacking team's colour.

using namespace match_team;

namespace {

// An action is told only if a draw below 1000 does not exceed g_commentChance: a chance of 250
// tells 251 draws in 1000.
constexpr int kCommentDraw = 1000;  // the chance is drawn per mille

// Every call draws a fresh row, so the same line in one action can differ each time.
const char* Row(const char* const (&phrases)[kPhraseRows]) { return phrases[RandBelow(kPhraseRows)]; }

// A pair table holds two entries per row, the text before and after the name: row r uses entries
// 2r and 2r + 1.
std::string AroundName(const char* const (&pairs)[kPairPhraseEntries], const std::string& name) {
    const int row = RandBelow(kPhraseRows);
    return pairs[2 * row] + name + pairs[2 * row + 1];
}

// One action being told. For a seven-metre throw passed means a kick of
// the shoot-out, which the referee does not award.
struct ToldAction {
    std::string attacker;  // the names
    std::string defender;
    bool passed = false;
    bool scored = false;
    std::string goalLine;  // the score after a goal
    // The match's score the goal line tells; none for a kick of the
    // shoot-out, whose line counts the kicks.
    std::optional<MatchScore> goalScore;
    // TellAction replaces this with the attacking team's colour.
    Colour colour = g_matchLineColourOther;

    void Say(std::string text) const { AddMatchLine(std::move(text), colour); }
    // A saved shot gives one line; a goal gives a goal line, then goalLine, carrying goalScore
    // when it is set.
    void SayShotOutcome() const {
        if (!scored) {
            Say(Row(g_shotSavedLines));
            return;
        }
        Say(Row(g_shotGoalLines));
        AddMatchLine(goalLine, colour, goalScore);
    }
};

// A failed duel ends after the defender's line, with no shot.
void TellOneOnOne(const ToldAction& a) {
    a.Say(a.attacker + Row(g_duelStartLines));
    a.Say(AroundName(g_duelMoveLines, a.defender));
    if (!a.passed) {
        a.Say(Row(g_duelFailLines));
        return;
    }
    a.Say(Row(g_duelShotLines));
    a.SayShotOutcome();
}

void TellCombination(const ToldAction& a) {
    a.Say(Row(g_moveStartLines));
    if (!a.passed) {
        a.Say(Row(g_moveFailLines));
        return;
    }
    a.Say(AroundName(g_moveShotLines, a.attacker));
    a.SayShotOutcome();
}

// The throw is always shot; when it is blocked the defender is named and no outcome line follows.
void TellDistanceThrow(const ToldAction& a) {
    a.Say(a.attacker + Row(g_throwStartLines));
    a.Say(Row(g_throwShotLines));
    if (!a.passed) {
        a.Say(AroundName(g_throwBlockedLines, a.defender));
        return;
    }
    a.SayShotOutcome();
}

void TellFastBreak(const ToldAction& a) {
    a.Say(Row(g_fastBreakStartLines));
    if (!a.passed) {
        a.Say(Row(g_fastBreakFailLines));
        return;
    }
    a.Say(AroundName(g_fastBreakShotLines, a.attacker));
    a.SayShotOutcome();
}

// Only a real seven-metre throw opens with the referee's call; a shoot-out kick goes straight to
// keeper and taker.
void TellSevenMetreThrow(const ToldAction& a) {
    if (!a.passed)
        a.Say(Row(g_penaltyCallLines));
    a.Say(a.defender + Row(g_penaltyKeeperLines));
    a.Say(a.attacker + Row(g_penaltyTakerLines));
    a.SayShotOutcome();
}

}  // namespace

void CMatch::AddCommentary(int attacker, int defender, bool passed, bool scored, int kind, bool& reported) {
    // Quick matches give neither commentary nor figures.
    if (quick)
        return;
    if (ShowsMatchDetails())
        RecordFigures(attacker, passed, scored, kind, reported);
    else
        TellAction(attacker, defender, passed, scored, kind, reported);
}

void CMatch::TellAction(int attacker, int defender, bool passed, bool scored, int kind, bool& reported) {
    // Bad indices, or an action already reported, end here before any random draw.
    if (attacker < 0 || defender < 0 || reported)
        return;
    const bool shootoutKick = kind == kSevenMetre && passed;
    // Shoot-out kicks are always told; other actions only on the per-mille draw.
    if (!shootoutKick && RandBelow(kCommentDraw) > g_commentChance)
        return;
    const CTeam& attackers = Team(1);
    const CTeam& defenders = Team(0);
    const CPlayer& a = PlayerAt(attackers, attacker);
    const CPlayer& d = PlayerAt(defenders, defender);
    // If either player is out of play, nothing is told and reported stays unset, though the draw
    // was spent.
    if (match_player::IsOutOfPlay(a) || match_player::IsOutOfPlay(d))
        return;
    // Setting reported before telling keeps any later action under the same flag from being told.
    reported = true;

    ToldAction told;
    told.attacker = PlayerNameInLine(a, MatchLineKind::kCommentary);
    told.defender = PlayerNameInLine(d, MatchLineKind::kCommentary);
    told.passed = passed;
    told.scored = scored;
    told.colour = MatchLineColour(attackers);
    // A shoot-out kick shows the shoot-out count; otherwise the line gives the match score and the
    // attacker's goal tally, as in "12 : 10 (3. goal for " followed by the name and " )".
    told.goalLine = shootoutKick ? Format("%d : %d", shootoutGoals_[0], shootoutGoals_[1])
                                 : Format("%d : %d (%d. goal for ", home.goals, away.goals,
                                          Side(1).GoalsOf(attacker)) + told.attacker + " )";
    if (!shootoutKick)
        told.goalScore = MatchScore{home.goals, away.goals};
    // The team's name line is always written, even for a kind with no teller.
    told.Say(attackers.name + " :");
    switch (kind) {
    case kOneOnOne: TellOneOnOne(told); break;
    case kCombination: TellCombination(told); break;
    case kDistanceThrow: TellDistanceThrow(told); break;
    case kFastBreak: TellFastBreak(told); break;
    case kSevenMetre: TellSevenMetreThrow(told); break;
    default: break;  // the team's line alone
    }
}
