#pragma once

#include <memory>
#include <string>

#include "world/Continent.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

// A world of one nation (Germany) and one league, and clubs that break no
// rule of the world check, for the tests of the rules and of their dialog.

inline std::unique_ptr<CPlayer> MakeCheckedPlayer(int position, int strength, bool professional,
                                                  const std::string& last) {
    auto p = std::make_unique<CPlayer>();
    p->firstName = "Jon";
    p->lastName = last;
    p->positions = static_cast<uint8_t>(position);
    p->strengthTalent = static_cast<uint8_t>(strength << 4 | 3);
    p->contractFlags = professional ? CPlayer::kProfessional : 0;
    return p;
}

// A club that breaks no rule in a professional top league: named arena of
// 1000 places with a score board, 14 players with two goalkeepers, people.
inline std::unique_ptr<CTeam> SoundCheckedClub(const std::string& name, bool professional = true) {
    auto team = std::make_unique<CTeam>();
    team->name = name;
    team->amateurTeamName = name + " II";
    team->arena.SetName(name + " Hall");
    team->arena.SetScoreBoard(1);
    while (team->arena.GetCapacity() < 1000)
        team->arena.AddGridLine(false, false, true, false, kStandingLarge);
    for (int i = 0; i < 14; ++i)
        team->AddPlayer(
            MakeCheckedPlayer(i < 2 ? kGoalkeeper : 1 + i % 6, 5, professional, name + std::to_string(i)));
    team->managerSurname = "Manager";
    team->coachSurname = "Coach";
    team->mapPosition = 50 << 8 | 50;
    return team;
}

struct CheckedWorld {
    CWorld world;
    CNation* nation = nullptr;
    CLeague* league = nullptr;

    explicit CheckedWorld(bool professional = true, int division = 1) {
        auto continent = std::make_unique<CContinent>();
        auto n = std::make_unique<CNation>();
        n->nationNumber = 34;
        auto l = std::make_unique<CLeague>();
        l->name = "A league with a rather long name";
        l->division = static_cast<uint8_t>(division);
        l->flags = professional ? kLeagueProfessional : 0;
        league = l.get();
        nation = n.get();
        n->leagues.push_back(std::move(l));
        continent->nations.push_back(std::move(n));
        world.continents.push_back(std::move(continent));
    }
    CTeam& Add(std::unique_ptr<CTeam> team) {
        league->clubs.push_back(std::move(team));
        return *league->clubs.back();
    }
};
