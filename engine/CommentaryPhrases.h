#pragma once

// The phrases of the live match's commentary, in code page 1252 (0x85 is
// the ellipsis). The lists live in data/commentary/ and are made into
// these tables at build time; a list with another number of entries stops
// the build. Every line told draws one of the ten rows afresh. A pair
// table holds for row r the text before a player's name at 2r and the text
// after it at 2r + 1.

constexpr int kPhraseRows = 10;
constexpr int kPairPhraseEntries = 2 * kPhraseRows;

// One-on-one: after the attacker's name; around the defender's name; the
// defender stops him; he is through and shoots.
extern const char* const g_duelStartLines[kPhraseRows];
extern const char* const g_duelMoveLines[kPairPhraseEntries];
extern const char* const g_duelFailLines[kPhraseRows];
extern const char* const g_duelShotLines[kPhraseRows];

// The end of every shot: saved or missed, or in.
extern const char* const g_shotSavedLines[kPhraseRows];
extern const char* const g_shotGoalLines[kPhraseRows];

// Distance throw: after the thrower's name; the throw; around the name of
// the defender who blocks it.
extern const char* const g_throwStartLines[kPhraseRows];
extern const char* const g_throwShotLines[kPhraseRows];
extern const char* const g_throwBlockedLines[kPairPhraseEntries];

// Playing combination: the move starts; the defence holds; around the
// shooter's name.
extern const char* const g_moveStartLines[kPhraseRows];
extern const char* const g_moveFailLines[kPhraseRows];
extern const char* const g_moveShotLines[kPairPhraseEntries];

// Fast break: it starts; it comes to nothing; around the runner's name.
extern const char* const g_fastBreakStartLines[kPhraseRows];
extern const char* const g_fastBreakFailLines[kPhraseRows];
extern const char* const g_fastBreakShotLines[kPairPhraseEntries];

// Seven-metre throw: the referee awards it; after the goalkeeper's name;
// after the taker's name.
extern const char* const g_penaltyCallLines[kPhraseRows];
extern const char* const g_penaltyKeeperLines[kPhraseRows];
extern const char* const g_penaltyTakerLines[kPhraseRows];

// Cards and time penalties after the player's name: five rows for each
// card kind (CardKind in engine/MatchLines.h), kind k at 5k to 5k + 4.
constexpr int kCardKinds = 8;
constexpr int kCardRows = 5;
extern const char* const g_cardLines[kCardKinds * kCardRows];

// After the injured player's first and last name.
extern const char* const g_injuryLines[kPhraseRows];
