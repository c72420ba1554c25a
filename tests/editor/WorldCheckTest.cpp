/*
 * Checks the editor's world check. It covers the remark text CheckClubRules gives for each broken
 * rule, the arena capacity required by division and professional status, the weak-team rule, the
 * world-wide pass with its row format, and the search for doubled player names. Most cases start
 * from the fixture's sound club in a one-league world and spoil one thing. They compare the exact
 * list of remarks, so both the order and the spelling of the texts matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/WorldCheck.h"
#include "tests/editor/WorldCheckFixture.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace world_check_test {

// Thin wrapper so that each case reads as a list of expected remark texts.
std::vector<std::string> Remarks(const CLeague& league, const CTeam& team) { return CheckClubRules(league, team); }

TEST(WorldCheck, EachRuleGivesItsRemark) {
    struct Case {
        const char* what;
        bool professional;
        int division;
        std::function<void(CTeam&)> spoil;
        std::vector<std::string> remarks;
    };
    // A sound club gives no remark, and each other case breaks one rule. The cases with two
    // remarks fix the order: arena before people, and manager before coach.
    const Case cases[] = {
        {"sound", true, 1, [](CTeam&) {}, {}},
        {"amateur name", true, 1, [](CTeam& t) { t.amateurTeamName = t.name; }, {"amateur team has same name"}},
        {"fans", true, 1, [](CTeam& t) { t.fanAmount = 0x35; }, {"Fan-arise more then max"}},
        {"no arena name", true, 1, [](CTeam& t) { t.arena.SetName(""); }, {"no arena name"}},
        {"no score board", true, 1, [](CTeam& t) { t.arena.SetScoreBoard(0); },
         {"no score board within the first division"}},
        {"no score board below", true, 2, [](CTeam& t) { t.arena.SetScoreBoard(0); }, {}},
        {"11 players, no keeper",
         true, 1,
         [](CTeam& t) {
             // Eleven field players and no keeper give only the player-count remark; no keeper
             // remark is reported alongside it.
             t.squad.clear();
             for (int i = 0; i < 11; ++i)
                 t.AddPlayer(MakeCheckedPlayer(3, 5, true, std::to_string(i)));
         },
         {"only 11 players"}},
        {"no players", true, 1, [](CTeam& t) { t.squad.clear(); }, {"no players"}},
        {"one keeper", true, 1, [](CTeam& t) { t.squad[0]->positions = 3; }, {"only one goalkeeper"}},
        {"no keeper", true, 1, [](CTeam& t) { t.squad[0]->positions = t.squad[1]->positions = 3; },
         {"no goalkeeper"}},
        {"amateur in a pro league", true, 1, [](CTeam& t) { t.squad[3]->contractFlags = 0; },
         {"non-professional players in professional leguage"}},
        {"pro in an amateur league", false, 1, [](CTeam& t) { t.squad[3]->contractFlags = CPlayer::kProfessional; },
         {"professional players in not-professional leguages"}},
        {"people", true, 1, [](CTeam& t) { t.managerSurname.clear(); t.coachSurname.clear(); },
         {"no manager", "no coach"}},
        {"map", true, 1, [](CTeam& t) { t.mapPosition = 150; }, {"not within league range"}},
        {"several in order", true, 1, [](CTeam& t) { t.arena.SetName(""); t.coachSurname.clear(); },
         {"no arena name", "no coach"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CheckedWorld f(c.professional, c.division);
        CTeam& team = f.Add(SoundCheckedClub("Club", c.professional));
        c.spoil(team);
        EXPECT_EQ(Remarks(*f.league, team), c.remarks);
    }
}

TEST(WorldCheck, ArenaPlacesByLevelAndProfession) {
    // The default arena has one row of three blocks below the field.
    struct Case {
        bool professional;
        int division;
        std::array<uint8_t, 3> blocks;
        bool remark;
    };
    const Case cases[] = {
        {false, 2, {kStandingSmall, kStandingSmall, kStandingLarge}, false},  // 300 of 250
        {false, 2, {kStandingSmall, kStandingSmall, kStandingMiddle}, true},  // 200 of 250
        {true, 2, {kStandingLarge, kStandingMiddle, kStandingMiddle}, false},  // 400 of 400
        {true, 2, {kStandingLarge, kStandingMiddle, kStandingSmall}, true},   // 350 of 400
        {true, 1, {kStandingLarge, kStandingLarge, kStandingLarge}, true},    // 600 of 800
        {true, 0, {kStandingSmall, kStandingSmall, kStandingSmall}, false},   // level 0 asks nothing
    };
    for (const Case& c : cases) {
        CheckedWorld f(c.professional, c.division);
        CTeam& team = f.Add(SoundCheckedClub("Club", c.professional));
        // A fresh arena replaces the fixture's enlarged one. Its name and score board are set
        // again so that only the capacity rule can fire.
        team.arena = CArena();
        team.arena.SetName("Hall");
        team.arena.SetScoreBoard(1);
        for (size_t i = 0; i < c.blocks.size(); ++i)
            team.arena.SetBlockKind(6 + i, c.blocks[i]);
        // The remark includes the arena's capacity, with two spaces before the bracket, so the
        // expected text is built from the actual count.
        const std::string places = std::to_string(team.arena.GetCapacity());
        const std::vector<std::string> expected =
            c.remark ? std::vector<std::string>{"very few arena places  (" + places + ")"} : std::vector<std::string>{};
        EXPECT_EQ(Remarks(*f.league, team), expected) << places << " places in division " << c.division;
    }
}

TEST(WorldCheck, WeakTeamIsStrictlyTwoBelowTheLeague) {
    CheckedWorld f;
    f.Add(SoundCheckedClub("Strong"));
    for (const PlayerPtr& p : f.league->clubs[0]->squad)
        p->strengthTalent = 0x83;  // strength 8
    CTeam& weak = f.Add(SoundCheckedClub("Weak"));
    for (const PlayerPtr& p : weak.squad)
        p->strengthTalent = 0x43;  // 4: the league averages 6, exactly 2 above
    EXPECT_TRUE(Remarks(*f.league, weak).empty());
    // With one player at 3, the weak squad sums 13 x 4 + 3 = 55 over 14 players. That average is
    // just under 4, so the team is now more than 2 below the league's 6 and the remark appears.
    weak.squad[2]->strengthTalent = 0x33;
    EXPECT_EQ(Remarks(*f.league, weak), std::vector<std::string>{"very weak team"});
}

TEST(WorldCheck, WorldRulesVisitEveryLeagueClub) {
    CheckedWorld f;
    f.Add(SoundCheckedClub("A sound club"));
    CTeam& bad = f.Add(SoundCheckedClub("A club with a rather long name"));
    bad.coachSurname.clear();
    bad.managerSurname.clear();
    // A team in the nation's extra list has no people, yet it adds no remark, so it does not count
    // as a league club.
    f.world.continents[0]->nations[0]->extraTeams.push_back(std::make_unique<CTeam>());
    const WorldCheckResult result = CheckWorldRules(f.world);
    EXPECT_EQ(result.leaguesVisited, 1);
    ASSERT_EQ(result.remarks.size(), 2u);
    EXPECT_EQ(result.remarks[0].team, &bad);
    // The row is tab-separated: nation, league and club names cut to 18 characters, then the
    // remark text.
    EXPECT_EQ(FormatRemarkRow(result.remarks[0]), "Germany\tA league with a ra\tA club with a rath\tno manager");
    EXPECT_EQ(result.remarks[1].text, "no coach");
}

TEST(WorldCheck, DoubledPlayersAreListedOncePerRow) {
    CheckedWorld f;
    CTeam& a = f.Add(SoundCheckedClub("A"));
    CTeam& b = f.Add(SoundCheckedClub("B"));
    // Three namesakes: two in one squad, one elsewhere.
    for (CPlayer* p : {a.squad[4].get(), a.squad[5].get(), b.squad[6].get()}) {
        p->firstName = "Ola";
        p->lastName = "Berg";
    }
    // The second namesake in A differs in strength but is still listed, so the names alone decide
    // a match.
    a.squad[5]->strengthTalent = 0x73;
    int progress = 0;
    const std::vector<DoubledPlayer> found = FindDoubledPlayers(f.world, [&](int done) { progress = done; });
    EXPECT_EQ(progress, 1);
    ASSERT_EQ(found.size(), 3u);
    // Rows come in world order: both namesakes in A, then the one in B.
    EXPECT_EQ(found[0].player, a.squad[4].get());
    EXPECT_EQ(found[1].player, a.squad[5].get());
    EXPECT_EQ(found[2].player, b.squad[6].get());
    EXPECT_EQ(found[2].club, &b);
}

TEST(WorldCheck, DoubledPlayerRowShowsHisValues) {
    CPlayer p;
    p.firstName = "Ola";
    p.lastName = "Berg";
    p.positions = kLeftBack;
    p.strengthTalent = 0x62;
    // The birthday packs year, month and day into one value, shown as day.month.year. The height
    // in centimetres is shown in metres with a decimal comma.
    p.birthday = 1983 << 16 | 4 << 8 | 9;
    p.height = 185;
    CTeam club;
    club.name = "HC Ashby";
    EXPECT_EQ(FormatDoubledPlayerRow(p, club), "Ola Berg\tLB\t6\t+\t9.4.1983\t1,85\tHC Ashby");
}

}  // namespace world_check_test
