#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "world/Finance.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

// A professional club of a top league before its first match day, on
// 1 September 2005, as the listing and lending decisions see it: a
// player's rating is his motivation × 10, less when he stands well behind
// the best of his position. Its goalkeeper (strength 8, talent 2, 28) is
// the best of his position.
class ListingClubFixture : public ::testing::Test {
protected:
    static constexpr uint16_t kWellPaidHundreds = 60000;  // 6 m a year: far above any demand

    void SetUp() override {
        g_gameDate = Date(2005, 9, 1);
        league.division = 1;
        league.currentMatchDay = 1;
        club.account.SetProfessional(1);
        club.account.ApplyProfessionalSize();
        player = Add(kGoalkeeper, 8, 2, 28);
    }

    // A motivated professional in form on a three-year contract, well paid.
    static void MakeListedPlayer(CPlayer& p, int position, int strength, int talent, int age) {
        p = CPlayer();
        p.positions = static_cast<uint8_t>(position);
        p.strengthTalent = static_cast<uint8_t>(strength << 4 | talent);
        p.birthday = static_cast<uint32_t>(2005 - age) << 16 | 0x0101;
        p.contractFlags = CPlayer::kProfessional;
        p.contractYears = 3;
        p.motivation = 100;
        p.averageForm = 10;
        p.salaryHundreds = kWellPaidHundreds;
        p.styleTraits = 0;
    }
    CPlayer* Add(int position, int strength, int talent, int age) {
        club.squad.push_back(std::make_unique<CPlayer>());
        MakeListedPlayer(*club.squad.back(), position, strength, talent, age);
        return club.squad.back().get();
    }

    CLeague league;
    CNation nation;
    CTeam club;
    CPlayer* player = nullptr;
};
