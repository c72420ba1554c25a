/*
 * Builds generated clubs, and a match between two of them, for tests that prepare, play and book
 * matches. MakeClub draws strengths and heights from the shared generator. The clubs of a
 * MatchUnderTest are drawn when the object is built, so a SeedRandom later in a test body does not
 * affect them.
 */
#pragma once

#include <memory>

#include "platform/Random.h"
#include "squad/LineupSlots.h"
#include "world/Match.h"
#include "world/Player.h"
#include "world/Team.h"

// Generated clubs for match tests: 14 players, two per position, the first
// seven in goal and in both formations, the rest on the bench.
inline std::unique_ptr<CTeam> MakeClub(int strengthLow, int strengthHigh) {
    auto team = std::make_unique<CTeam>();
    for (int i = 0; i < 14; ++i) {
        auto p = std::make_unique<CPlayer>();
        // Players i and i+7 share a position, giving two per position.
        const int position = i % 7;
        p->positions = static_cast<uint8_t>(position);
        const int strength = strengthLow + RandBelow(strengthHigh - strengthLow + 1);
        // The strength sits in the upper four bits and 2 in the lower four, so strength 9 gives
        // 146.
        p->strengthTalent = static_cast<uint8_t>(strength << 4 | 2);
        p->height = static_cast<uint8_t>(175 + RandBelow(25));
        p->bonusTens = 50;
        // Only the first seven get a slot, equal to their position. The rest get kNoSlot.
        p->handAndSlot = static_cast<uint8_t>((i < 7 ? position : CPlayer::kNoSlot) << CPlayer::kSlotShift);
        p->firstName = "Player";
        p->lastName = std::to_string(i);
        team->squad.push_back(std::move(p));
    }
    // Lineup entries are player numbers counted from 1, and 0 marks an empty slot. Slot j of the
    // defence and its offence slot both get player j+1, and the bench slots up to 17 get players 8
    // onwards.
    team->lineup[kSlotGoalkeeper] = 1;
    for (int j = kSlotFirstDefence; j <= kSlotLastDefence; ++j) {
        team->lineup[j] = static_cast<uint8_t>(j + 1);
        team->lineup[j + kOffenceSlotOffset] = static_cast<uint8_t>(j + 1);
    }
    for (int s = kSlotFirstBench; s <= 17; ++s)
        team->lineup[s] = static_cast<uint8_t>(s - kSlotFirstBench + 8);
    team->captains = {3};
    team->penaltyTakers = {3, 2};
    team->penaltyKeepers = {0};
    team->defenceSystem = 1;
    team->account.SetProfessional(1);
    team->account.ApplyProfessionalSize();
    team->account.SetAdmissionFee(kSeatAdmission, 1800);
    team->account.SetAdmissionFee(kBenchAdmission, 1200);
    return team;
}

// A match between two clubs of the fixture.
struct MatchUnderTest {
    std::unique_ptr<CTeam> homeTeam = MakeClub(3, 9);
    std::unique_ptr<CTeam> awayTeam = MakeClub(3, 9);
    CMatch match;

    // legs defaults to 0, the league case whose drawn match has no winner.
    explicit MatchUnderTest(uint8_t legs = 0) {
        homeTeam->name = "Home club";
        awayTeam->name = "Away club";
        match.home.team = homeTeam.get();
        match.away.team = awayTeam.get();
        match.legs = legs;
        match.spectators = 2000;
    }
};
