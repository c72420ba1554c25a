#pragma once

#include <cstdint>

#include "tests/career/ManagerFixture.h"
#include "transfers/TransferNegotiation.h"
#include "world/Finance.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/WorldWalk.h"

// The manager's club is club 2 of the first league of nation 0. Players of
// that league are paid 30,000 a year and 300 a match on two-year
// professional contracts, so every club's offer lies above nothing.
struct NegotiationGame : ManagerAtClub {
    static constexpr uint32_t kSalary = 30000;
    static constexpr uint32_t kBonus = 300;

    CTeam& LeagueClub(int i) { return *Nation().leagues[0]->clubs[static_cast<size_t>(i)]; }

    // The club's first field player, with the league's usual contract.
    CPlayer& PlayerOf(CTeam& club) {
        CPlayer& p = *club.squad[2];
        PlayerContract c;
        c.salary = kSalary;
        c.bonus = kBonus;
        c.professional = true;
        c.years = 2;
        p.SetContract(c);
        return p;
    }

    int64_t TotalMoney() const {
        int64_t sum = 0;
        VisitClubs(fixture.world, [&](CNation&, CLeague&, CTeam& club) { sum += club.account.GetBalance(); });
        return sum;
    }
};
