#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/SeasonCalendar.h"
#include "finance/IncomeFormulae.h"
#include "platform/BinaryFile.h"
#include "platform/GameOptions.h"
#include "platform/Random.h"
#include "tests/engine/MatchFixture.h"
#include "tests/world/NationSamples.h"
#include "tests/world/PlayerSamples.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/Nation.h"
#include "world/Referee.h"

namespace nation_season_test {

constexpr int kStartYear = 2003;

// One nation of a continent: a top league of 8 clubs that sends 3 down,
// and a north and a south league of 6 below it that each send their best
// up and their last out of the leagues. The three places shared by two
// lower leagues leave one for the promotion play-off of their runners-up.
// A national cup of all 16 clubs, a super cup and the continent's club cup
// of 4 run beside the leagues.
struct SeasonWorld {
    CContinent continent;
    CNation* nation = nullptr;

    SeasonWorld() {
        continent.name = "Europe";
        auto owned = std::make_unique<CNation>();
        nation = owned.get();
        nation->nationNumber = 40;
        continent.nations.push_back(std::move(owned));
        AddLeague(1, "first division", 3, 0, 249, 5, 9);
        AddLeague(2, "north", 1, 0, 120, 2, 6);
        AddLeague(2, "south", 1, 130, 249, 2, 6);

        CCup& cup = *nation->cups[CNation::kNationalCup];
        cup.name = "national cup";
        cup.cumulativePlaces = {0, 8, 12, 16};
        cup.roundCount = 4;
        cup.legs = 1;
        CCup& super = *nation->cups[CNation::kNationalSuperCup];
        super.name = "super cup";
        super.cumulativePlaces = {1, 2, 2, 2};
        super.roundCount = 1;
        super.legs = 1;
        continent.clubCup.name = "club cup";
        continent.clubCup.cumulativePlaces = {4};
        continent.clubCup.roundCount = 2;
        continent.clubCup.legs = 1;
    }

    void AddLeague(int division, const std::string& name, int relegated, int left, int right, int low, int high) {
        auto league = std::make_unique<CLeague>();
        league->name = name;
        league->division = static_cast<uint8_t>(division);
        league->relegatedPlaces = static_cast<uint8_t>(relegated);
        league->areaLeft = left;
        league->areaRight = right;
        const int clubs = division == 1 ? 8 : 6;
        for (int i = 0; i < clubs; ++i) {
            auto club = MakeClub(low, high);
            club->name = name + " " + std::to_string(i + 1);
            club->mapPosition = static_cast<uint16_t>((left + right) / 2 * 3 / 5 | 60 << 8);
            for (const auto& player : club->squad) {
                player->lastName = "Hansen" + player->lastName;
                // Professionals under contract: a club does not lose its whole squad in one summer.
                player->contractFlags |= CPlayer::kProfessional;
                player->contractYears = 3;
            }
            league->clubs.push_back(std::move(club));
            league->tableOrder.push_back(static_cast<uint8_t>(i + 1));
        }
        nation->leagues.push_back(std::move(league));
    }

    CLeague& League(int i) { return *nation->leagues[i]; }
};

std::vector<std::string> TableNames(const CLeague& league) {
    std::vector<std::string> names;
    for (uint8_t entry : league.tableOrder)
        names.push_back(league.clubs[entry - 1]->name);
    return names;
}

std::set<std::string> Names(const CLeague& league) {
    std::set<std::string> names;
    for (const auto& club : league.clubs)
        names.insert(club->name);
    return names;
}

void Simulate(const std::vector<CMatch*>& day) {
    for (CMatch* match : day)
        match->Prepare();
    for (int round = 0; round < 17; ++round)
        for (CMatch* match : day)
            if (match->IsRunning())
                match->PlayTimeSlice(305);
    for (CMatch* match : day)
        if (match->IsRunning())
            match->PlayPenaltyShootout();
}

Date FirstDayOfSeason(int year) {
    const Date mid(year, 7, 15);
    return mid.AddDays(-GetSeasonDayIndex(mid));
}

void LayOutCalendar(SeasonWorld& w, int year) {
    SeasonCalendarCounts counts(year);
    for (const auto& league : w.nation->leagues)
        counts.AddLeague(*league);
    for (size_t i = 0; i < w.nation->cups.size(); ++i)
        counts.AddNationalCup(static_cast<int>(i), *w.nation->cups[i]);
    counts.AddContinentalClubCup(w.continent.clubCup);
    counts.AddContinentalSuperCup(w.continent.superCup);
    g_dayCodes = LayOutSeasonCalendar(counts);
    NumberMatchDays(g_dayCodes, true, false);
}

// Every day of the season up to 30 June, as the world's day step drives
// the continent: the week on Mondays, and the match days by their code.
void PlaySeason(SeasonWorld& w, int year) {
    const Date first = FirstDayOfSeason(year);
    const Date seasonEnd(year + 1, 6, 30);
    for (int d = 0; first.AddDays(d).DaysSince(seasonEnd) < 0; ++d) {
        g_gameDate = first.AddDays(d);
        if (d % 7 == 0)
            w.continent.DoWeeklyStep();
        const CompetitionMask code = GetDayCode(d);
        if (!CarriesMatches(code))
            continue;
        std::vector<CMatch*> day;
        w.continent.CollectTodaysMatches(code, day);
        for (CMatch* match : day)
            EXPECT_GE(match->referees.names[0].size(), 2u);
        Simulate(day);
        w.continent.CompleteMatchDay(code);
    }
    g_gameDate = seasonEnd;
}

// A new game's first season, set up and played to 30 June.
void PlayFirstSeason(SeasonWorld& w) {
    w.continent.SetUpForNewGame();
    w.continent.StartSeason();
    LayOutCalendar(w, kStartYear);
    PlaySeason(w, kStartYear);
}

void ExpectEveryClubInOneLeague(const SeasonWorld& w, const std::map<std::string, size_t>& sizes) {
    std::set<const CTeam*> seen;
    for (const auto& league : w.nation->leagues) {
        EXPECT_EQ(league->clubs.size(), sizes.at(league->name)) << league->name;
        std::vector<uint8_t> order = league->tableOrder;
        std::sort(order.begin(), order.end());
        for (size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(order[i], i + 1) << league->name;
        EXPECT_EQ(order.size(), league->clubs.size());
        for (const auto& club : league->clubs) {
            ASSERT_NE(club, nullptr);
            EXPECT_TRUE(seen.insert(club.get()).second) << club->name;
        }
    }
    for (const auto& extra : w.nation->extraTeams)
        EXPECT_FALSE(seen.count(extra.get())) << extra->name;
}

int DistanceTo(const CLeague& league, const CTeam& club) {
    return league.GetAreaDistance(club.mapPosition & 0xFF, club.mapPosition >> 8);
}

// The leagues, in list order, each hold the clubs nearest to their region
// among those the leagues before them left.
void ExpectSharedOutByRegion(const std::vector<const CLeague*>& leagues) {
    std::vector<const CTeam*> left;
    for (const CLeague* league : leagues)
        for (const auto& club : league->clubs)
            left.push_back(club.get());
    for (const CLeague* league : leagues) {
        int farthestTaken = 0;
        for (const auto& club : league->clubs) {
            farthestTaken = std::max(farthestTaken, DistanceTo(*league, *club));
            std::erase(left, club.get());
        }
        for (const CTeam* club : left)
            EXPECT_GE(DistanceTo(*league, *club), farthestTaken) << league->name << " left " << club->name;
    }
}

class OptionsScope {
public:
    explicit OptionsScope(uint32_t options) : options_(options) { g_pOptions = &options_; }
    ~OptionsScope() { g_pOptions = nullptr; }
    OptionsScope(const OptionsScope&) = delete;
    OptionsScope& operator=(const OptionsScope&) = delete;

private:
    uint32_t options_;
};

// Two seasons driven day by day: the leagues play their round robin, the
// cups find a titleholder, and at the season's end exactly the configured
// clubs move: the top league's last three go down, the lower leagues'
// winners and the promotion play-off's winner go up, the lower leagues'
// last leave the leagues for two clubs from outside.
TEST(NationSeason, TwoSeasonsMoveExactlyTheConfiguredClubs) {
    SeedRandom(2024);
    g_gameDate = FirstDayOfSeason(kStartYear);
    SeasonWorld w;
    w.continent.SetUpForNewGame();
    w.continent.StartSeason();
    std::map<std::string, size_t> sizes;
    for (const auto& league : w.nation->leagues)
        sizes[league->name] = league->clubs.size();

    for (int year = kStartYear; year < kStartYear + 2; ++year) {
        SCOPED_TRACE(year);
        LayOutCalendar(w, year);
        PlaySeason(w, year);

        for (const auto& league : w.nation->leagues) {
            EXPECT_TRUE(league->IsSeasonOver()) << league->name;
            const int regular = league->GetRegularMatchDayCount();
            for (size_t c = 0; c < league->clubs.size(); ++c)
                EXPECT_EQ(league->wins[c] + league->draws[c] + league->losses[c], regular) << league->name;
            EXPECT_TRUE(std::any_of(league->goalDifference.begin(), league->goalDifference.end(),
                                    [](int16_t d) { return d != 0; }));
        }
        for (const CCup* cup : {w.nation->cups[0].get(), w.nation->cups[1].get(), &w.continent.clubCup}) {
            EXPECT_TRUE(cup->HasFinished()) << cup->name;
            ASSERT_FALSE(cup->ranking.empty()) << cup->name;
            EXPECT_NE(cup->ranking.front(), &g_noClubTeam) << cup->name;
        }
        ASSERT_EQ(w.nation->cups.size(), 3u);
        const CCup& playoff = *w.nation->cups[2];
        EXPECT_EQ(playoff.name, "promotion to division 1.");
        ASSERT_TRUE(playoff.HasFinished());
        ASSERT_EQ(playoff.ranking.size(), 2u);

        const std::vector<std::string> top = TableNames(w.League(0));
        const std::vector<std::string> north = TableNames(w.League(1));
        const std::vector<std::string> south = TableNames(w.League(2));
        const std::string playoffWinner = playoff.ranking[0]->name;
        EXPECT_TRUE(playoffWinner == north[1] || playoffWinner == south[1]);
        std::set<std::string> expectedTop(top.begin(), top.begin() + 5);
        expectedTop.insert({north[0], south[0], playoffWinner});
        std::set<std::string> expectedLower(north.begin() + 1, north.end() - 1);
        expectedLower.insert(south.begin() + 1, south.end() - 1);
        expectedLower.erase(playoffWinner);
        expectedLower.insert(top.begin() + 5, top.end());

        w.continent.AwardTitles();
        w.continent.EndSeason();
        g_gameDate = Date(year + 1, 6, 30);
        w.continent.StartSeason();

        EXPECT_EQ(w.nation->cups.size(), 2u);
        ExpectEveryClubInOneLeague(w, sizes);
        EXPECT_EQ(Names(w.League(0)), expectedTop);
        std::set<std::string> lower = Names(w.League(1));
        const std::set<std::string> southNames = Names(w.League(2));
        lower.insert(southNames.begin(), southNames.end());
        std::vector<std::string> newcomers;
        std::set_difference(lower.begin(), lower.end(), expectedLower.begin(), expectedLower.end(),
                            std::back_inserter(newcomers));
        EXPECT_EQ(newcomers.size(), 2u);
        EXPECT_TRUE(std::includes(lower.begin(), lower.end(), expectedLower.begin(), expectedLower.end()));
        for (const std::string& name : newcomers) {
            EXPECT_NE(name, north.back());
            EXPECT_NE(name, south.back());
        }
    }
}

// With the option to reassign the leagues' clubs, the season's end shares
// out the lower division again by region: the two lower leagues, each with
// every second club lying in the other's region, end up each with the
// clubs nearest to it, their sizes kept and every club in one league.
TEST(NationSeason, WithTheOptionTheLowerLeaguesAreSharedOutByRegion) {
    SeedRandom(2026);
    GameDateScope date(FirstDayOfSeason(kStartYear));
    SeasonWorld w;
    CLeague& north = w.League(1);
    CLeague& south = w.League(2);
    for (size_t i = 0; i < north.clubs.size(); i += 2)
        std::swap(north.clubs[i]->mapPosition, south.clubs[i]->mapPosition);
    w.continent.SetUpForNewGame();
    w.continent.StartSeason();
    std::map<std::string, size_t> sizes;
    for (const auto& league : w.nation->leagues)
        sizes[league->name] = league->clubs.size();
    LayOutCalendar(w, kStartYear);
    PlaySeason(w, kStartYear);

    w.continent.AwardTitles();
    {
        const OptionsScope reassigning(kOptReassignLeagueClubs);
        w.continent.EndSeason();
    }

    ExpectEveryClubInOneLeague(w, sizes);
    ExpectSharedOutByRegion({&north, &south});
    ResetRandom();
}

// A top league T1-T4 that sends two down and a lower league L1-L4 that
// sends none out of the leagues, all in one region.
void AddTopAndLowerLeague(CNation& nation) {
    for (const char* prefix : {"T", "L"}) {
        auto league = std::make_unique<CLeague>();
        league->name = prefix;
        league->division = prefix[0] == 'T' ? 1 : 2;
        league->relegatedPlaces = prefix[0] == 'T' ? 2 : 0;
        league->areaRight = league->areaBottom = 250;
        for (int i = 0; i < 4; ++i) {
            auto club = std::make_unique<CTeam>();
            club->name = prefix + std::to_string(i + 1);
            club->mapPosition = 75 | 75 << 8;
            league->clubs.push_back(std::move(club));
            league->tableOrder.push_back(static_cast<uint8_t>(i + 1));
        }
        league->StartSeason();
        nation.leagues.push_back(std::move(league));
    }
}

// A top league T1-T4 that sends two down and a lower league of four that
// sends two up, all in one region. The promoted clubs, best placed first,
// take the relegated clubs' slots from the top; the relegated clubs, best
// placed first, take the promoted clubs' slots from the bottom.
TEST(NationSeason, ClubsMovingDownFillTheFreedPlacesFromTheBottom) {
    struct Case {
        const char* what;
        std::vector<uint8_t> lowerTable;
        std::vector<std::string> top, lower;
    };
    const Case cases[] = {
        {"the table in slot order", {1, 2, 3, 4}, {"T1", "T2", "L1", "L2"}, {"T4", "T3", "L3", "L4"}},
        {"the table in another order", {3, 1, 4, 2}, {"T1", "T2", "L3", "L1"}, {"T4", "T3", "L4", "L2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeedRandom(7);
        CNation nation;
        AddTopAndLowerLeague(nation);
        nation.leagues[1]->tableOrder = c.lowerTable;

        nation.EndSeason();

        EXPECT_EQ(TableNames(*nation.leagues[0]), c.top);
        EXPECT_EQ(TableNames(*nation.leagues[1]), c.lower);
    }
    ResetRandom();
}

// A top league T1-T4 that relegates two, one of them through the play-off
// with the lower league's second; the lower league's first goes up
// directly. The play-off's winner is placed before the direct riser; a
// lower club that loses it is placed again among the lower leagues with
// the clubs coming down, taking the blow of a relegation.
TEST(NationSeason, ThePlayoffIsSettledBeforeTheDirectRisers) {
    struct Case {
        const char* what;
        const char* winner;
        std::vector<std::string> top, lower;
        bool lowerLoserRelegated;
    };
    const Case cases[] = {
        {"the lower club wins", "L2", {"T1", "T2", "L2", "L1"}, {"T4", "T3", "L3", "L4"}, false},
        {"the upper club wins", "T3", {"T1", "T2", "T3", "L1"}, {"L2", "T4", "L3", "L4"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeedRandom(7);
        CNation nation;
        std::map<std::string, CTeam*> clubs;
        for (const char* prefix : {"T", "L"}) {
            auto league = std::make_unique<CLeague>();
            league->name = prefix;
            league->division = prefix[0] == 'T' ? 1 : 2;
            league->relegatedPlaces = 0;
            if (prefix[0] == 'T') {
                league->relegatedPlaces = 2;
                league->promotionSideCount = 1;
                league->flags |= kLeagueRelegation;
            }
            league->areaRight = league->areaBottom = 250;
            for (int i = 0; i < 4; ++i) {
                auto club = std::make_unique<CTeam>();
                club->name = prefix + std::to_string(i + 1);
                club->mapPosition = 75 | 75 << 8;
                club->clubConfidence = 50;
                clubs[club->name] = club.get();
                league->clubs.push_back(std::move(club));
                league->tableOrder.push_back(static_cast<uint8_t>(i + 1));
            }
            league->StartSeason();
            nation.leagues.push_back(std::move(league));
        }
        auto playoff = std::make_unique<CCup>(kCupPlayoff);
        playoff->participants = {clubs["T3"], clubs["L2"]};
        playoff->participantNations = {1, 2};
        const std::string loser = c.winner == std::string("L2") ? "T3" : "L2";
        playoff->ranking = {clubs[c.winner], clubs[loser]};
        nation.cups.push_back(std::move(playoff));

        nation.EndSeason();

        EXPECT_EQ(TableNames(*nation.leagues[0]), c.top);
        EXPECT_EQ(TableNames(*nation.leagues[1]), c.lower);
        EXPECT_EQ(clubs["L2"]->clubConfidence < 50, c.lowerLoserRelegated);
    }
    ResetRandom();
}

// Two upper leagues, T in the west and U in the east, each sending its
// last to the play-off with the lower league's first. T4, who lies in the
// east, wins it with L1: he stays up, but in U, the upper league nearest
// to him with room, and L1 takes his place in T.
TEST(NationSeason, AnUpperPlayoffWinnerStaysUpInTheLeagueNearestHim) {
    SeedRandom(7);
    CNation nation;
    std::map<std::string, CTeam*> clubs;
    const struct {
        const char* prefix;
        int division, left, right, x;
    } leagues[] = {{"T", 1, 0, 120, 36}, {"U", 1, 130, 249, 114}, {"L", 2, 0, 249, 75}};
    for (const auto& l : leagues) {
        auto league = std::make_unique<CLeague>();
        league->name = l.prefix;
        league->division = static_cast<uint8_t>(l.division);
        league->relegatedPlaces = l.division == 1 ? 1 : 0;
        league->promotionSideCount = l.division == 1 ? 1 : 0;
        if (l.division == 1)
            league->flags |= kLeagueRelegation;
        league->areaLeft = static_cast<int16_t>(l.left);
        league->areaRight = static_cast<int16_t>(l.right);
        league->areaBottom = 250;
        for (int i = 0; i < 4; ++i) {
            auto club = std::make_unique<CTeam>();
            club->name = l.prefix + std::to_string(i + 1);
            club->mapPosition = static_cast<uint16_t>(l.x | 75 << 8);
            clubs[club->name] = club.get();
            league->clubs.push_back(std::move(club));
            league->tableOrder.push_back(static_cast<uint8_t>(i + 1));
        }
        league->StartSeason();
        nation.leagues.push_back(std::move(league));
    }
    clubs["T4"]->mapPosition = 114 | 75 << 8;
    nation.cups.push_back(std::make_unique<CCup>(kCupPlayoff));  // the parallel top leagues' title play-off
    auto playoff = std::make_unique<CCup>(kCupPlayoff);
    playoff->participants = {clubs["T4"], clubs["U4"], clubs["L1"]};
    playoff->participantNations = {1, 1, 2};
    playoff->ranking = {clubs["T4"], clubs["L1"], clubs["U4"]};
    nation.cups.push_back(std::move(playoff));

    nation.EndSeason();

    EXPECT_EQ(Names(*nation.leagues[0]), (std::set<std::string>{"T1", "T2", "T3", "L1"}));
    EXPECT_EQ(Names(*nation.leagues[1]), (std::set<std::string>{"U1", "U2", "U3", "T4"}));
    EXPECT_EQ(Names(*nation.leagues[2]), (std::set<std::string>{"U4", "L2", "L3", "L4"}));
    ResetRandom();
}

// Lower leagues A (west) and B (east) of one club each, below a top
// league whose last clubs all lie in the east. Each club made up for a
// lower table's missing place stands for that league's place: the league
// offers the room a club there would have left, and with a play-off every
// lower league offers its place behind the direct risers, whichever entrant
// won. So the clubs coming down split evenly; were the made-up clubs'
// rooms all given to one league, it would take three of them. A top table
// too short for its play-off place sends ST for it: won, he stays up for
// that place; lost, he stays outside and a club made up now goes down.
TEST(NationSeason, AClubMadeUpForAShortTableStandsForItsLeaguesPlace) {
    struct Case {
        const char* what;
        int topClubs, relegated, playoffSide;
        const char* upperEntrant;  // T's play-off club, against SA and SB
        const char* winner;
        std::vector<std::string> top, a, b;
    };
    const Case cases[] = {
        {"two direct risers each, one made up", 6, 4, 0, nullptr, nullptr, {"T1", "T2", "A1", "B1"}, {"T5", "T6"}, {"T3", "T4"}},
        {"the west's made-up entrant wins", 4, 3, 1, "T2", "SA", {"T1", "SA", "A1", "B1"}, {"T4"}, {"T2", "T3"}},
        {"the east's made-up entrant wins", 4, 3, 1, "T2", "SB", {"T1", "SB", "A1", "B1"}, {"T4"}, {"T2", "T3"}},
        {"the top club wins", 4, 3, 1, "T2", "T2", {"T1", "T2", "A1", "B1"}, {}, {"T3", "T4"}},
        {"the top's made-up entrant wins", 2, 3, 1, "ST", "ST", {"ST", "A1", "B1"}, {}, {"T1", "T2"}},
        {"the top's made-up entrant loses", 2, 3, 1, "ST", "SA", {"SA", "A1", "B1"}, {}, {"T1", "T2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeedRandom(7);
        CNation nation;
        std::map<std::string, CTeam*> clubs;
        const auto addClub = [&](std::vector<std::unique_ptr<CTeam>>& to, const std::string& name, int x) {
            auto club = std::make_unique<CTeam>();
            club->name = name;
            club->mapPosition = static_cast<uint16_t>(x | 75 << 8);
            clubs[name] = club.get();
            to.push_back(std::move(club));
        };
        const struct {
            const char* prefix;
            int division, clubs, left, right;
        } leagues[] = {{"T", 1, c.topClubs, 0, 249}, {"A", 2, 1, 0, 120}, {"B", 2, 1, 130, 249}};
        for (const auto& l : leagues) {
            auto league = std::make_unique<CLeague>();
            league->name = l.prefix;
            league->division = static_cast<uint8_t>(l.division);
            league->areaLeft = static_cast<int16_t>(l.left);
            league->areaRight = static_cast<int16_t>(l.right);
            league->areaBottom = 250;
            league->relegatedPlaces = 0;
            if (l.division == 1) {
                league->relegatedPlaces = static_cast<uint8_t>(c.relegated);
                league->promotionSideCount = static_cast<uint8_t>(c.playoffSide);
                if (c.playoffSide)
                    league->flags |= kLeagueRelegation;
            }
            for (int i = 0; i < l.clubs; ++i) {
                addClub(league->clubs, l.prefix + std::to_string(i + 1), l.division == 1 ? 200 : (l.left + l.right) / 2);
                league->tableOrder.push_back(static_cast<uint8_t>(i + 1));
            }
            league->StartSeason();
            nation.leagues.push_back(std::move(league));
        }
        if (c.winner) {
            if (c.upperEntrant == std::string("ST"))
                addClub(nation.extraTeams, "ST", 60);
            addClub(nation.extraTeams, "SA", 60);
            addClub(nation.extraTeams, "SB", 190);
            auto playoff = std::make_unique<CCup>(kCupPlayoff);
            playoff->participants = {clubs[c.upperEntrant], clubs["SA"], clubs["SB"]};
            playoff->participantNations = {1, 2, 2};
            playoff->ranking = {clubs[c.winner]};
            for (const char* loser : {c.upperEntrant, "SA", "SB"})
                if (loser != std::string(c.winner))
                    playoff->ranking.push_back(clubs[loser]);
            nation.cups.push_back(std::move(playoff));
        }

        nation.EndSeason();

        // The direct risers made up now have names of their own.
        const auto known = [&](const CLeague& league) {
            std::set<std::string> names;
            for (const auto& club : league.clubs)
                if (clubs.count(club->name))
                    names.insert(club->name);
            return names;
        };
        EXPECT_EQ(known(*nation.leagues[0]), std::set<std::string>(c.top.begin(), c.top.end()));
        EXPECT_EQ(known(*nation.leagues[1]), std::set<std::string>(c.a.begin(), c.a.end()));
        EXPECT_EQ(known(*nation.leagues[2]), std::set<std::string>(c.b.begin(), c.b.end()));
    }
    ResetRandom();
}

// A damaged save's table order names T4 at both relegated places and T3
// at none: T4 goes down once, and every club stays in exactly one league.
TEST(NationSeason, AClubNamedTwiceAmongTheRelegatedGoesDownOnce) {
    SeedRandom(7);
    CNation nation;
    AddTopAndLowerLeague(nation);
    nation.leagues[0]->tableOrder = {1, 2, 4, 4};

    nation.EndSeason();

    EXPECT_EQ(Names(*nation.leagues[0]), (std::set<std::string>{"T1", "T2", "T3", "L1", "L2"}));
    EXPECT_EQ(Names(*nation.leagues[1]), (std::set<std::string>{"L3", "L4", "T4"}));
    ResetRandom();
}

// A second team plays below its first club: D goes down from A's league
// and takes C's place; C, F's second team, thereby stands above F and goes
// down again, below F.
TEST(NationSeason, EverySecondTeamEndsBelowItsFirstClub) {
    SeedRandom(3);
    CNation nation;
    std::map<std::string, CTeam*> clubs;
    const std::pair<int, std::vector<std::string>> divisions[] = {{1, {"A", "D"}}, {2, {"C", "F"}}, {3, {"H", "I"}}};
    for (const auto& [division, names] : divisions) {
        auto league = std::make_unique<CLeague>();
        league->division = static_cast<uint8_t>(division);
        league->relegatedPlaces = 0;
        for (const std::string& name : names) {
            auto club = std::make_unique<CTeam>();
            club->name = name;
            clubs[name] = club.get();
            league->clubs.push_back(std::move(club));
            league->tableOrder.push_back(static_cast<uint8_t>(league->clubs.size()));
        }
        league->StartSeason();
        nation.leagues.push_back(std::move(league));
    }
    clubs["A"]->amateurTeamName = "D";
    clubs["F"]->amateurTeamName = "C";
    const auto divisionOf = [&](const CTeam* team) {
        for (const auto& league : nation.leagues)
            for (const auto& club : league->clubs)
                if (club.get() == team)
                    return static_cast<int>(league->division);
        return -1;
    };

    nation.EndSeason();

    EXPECT_GT(divisionOf(clubs["D"]), divisionOf(clubs["A"]));
    EXPECT_GT(divisionOf(clubs["C"]), divisionOf(clubs["F"]));
    ResetRandom();
}

// Every league club's account starts the season with its contracts and
// first bookings, and ends it with the balance gone into the capital.
TEST(NationSeason, EveryLeagueClubsAccountRunsFromSeasonStartToSeasonEnd) {
    SeedRandom(2025);
    g_gameDate = FirstDayOfSeason(kStartYear);
    SeasonWorld w;
    w.continent.SetUpForNewGame();
    w.continent.StartSeason();
    for (const auto& league : w.nation->leagues)
        for (const auto& club : league->clubs) {
            const CFinance& account = club->account;
            ASSERT_EQ(account.FigureCount(), kProfessionalFigureCount) << club->name;
            EXPECT_EQ(account.GetFigure(kIncomeMedia), CalcLeagueTvShare(league->division)) << club->name;
            EXPECT_GT(account.GetFigure(kIncomeSponsors), 0u) << club->name;
            EXPECT_GT(account.GetContract(kContractMainSponsor).term, 0u) << club->name;
            EXPECT_TRUE(club->HasCoach()) << club->name;
        }

    LayOutCalendar(w, kStartYear);
    PlaySeason(w, kStartYear);
    std::map<std::string, int32_t> capital;
    for (const auto& league : w.nation->leagues)
        for (const auto& club : league->clubs)
            if (club->account.GetBalance() != 0)
                capital[club->name] = club->capital;
    ASSERT_FALSE(capital.empty());
    w.continent.AwardTitles();
    w.continent.EndSeason();
    // The season's balance went into the capital of every club that stayed.
    for (const auto& league : w.nation->leagues)
        for (const auto& club : league->clubs)
            if (capital.count(club->name)) {
                EXPECT_NE(club->capital, capital[club->name]) << club->name;
            }
    ResetRandom();
}

// The champion is credited after the tax and the change of leagues: his
// sponsor's title bonus stands in the figures of the season ahead, which
// the tax has just begun afresh.
TEST(NationSeason, TheChampionsTitleBonusComesAfterTheTax) {
    GameDateScope date(FirstDayOfSeason(kStartYear));
    SeedRandom(2025);
    SeasonWorld w;
    PlayFirstSeason(w);
    CTeam* champion = w.nation->GetChampion();
    ASSERT_NE(champion, nullptr);
    ContractRecord sponsor = champion->account.GetContract(kContractMainSponsor);
    sponsor.term = 5;
    sponsor.firstFlag = true;  // ten per cent of the sum for the title
    sponsor.secondFlag = false;
    champion->account.SetContract(kContractMainSponsor, sponsor);

    w.continent.AwardTitles();
    w.continent.EndSeason();
    const uint32_t bonus = champion->account.GetContract(kContractMainSponsor).amount / 10;
    ASSERT_GT(bonus, 0u);
    EXPECT_EQ(champion->account.GetFigure(kIncomeSponsors), bonus);
    ResetRandom();
}

TEST(NationSeason, NewGameCompletesANationWithoutLeagues) {
    SeedRandom(5);
    g_gameDate = FirstDayOfSeason(kStartYear);
    CNation nation;
    nation.nationNumber = 12;
    nation.SetUpForNewGame();

    ASSERT_EQ(nation.leagues.size(), 1u);
    const CLeague& league = *nation.leagues[0];
    EXPECT_EQ(league.name, "division 1");
    EXPECT_TRUE(league.IsPassive());
    EXPECT_EQ(league.clubs.size(), 2u);
    EXPECT_EQ(league.tableOrder, (std::vector<uint8_t>{1, 2}));
    EXPECT_TRUE(nation.extraTeams.empty());
    for (const auto& club : league.clubs) {
        EXPECT_GE(club->squad.size(), 12u);
        EXPECT_LE(club->squad.size(), 17u);
        EXPECT_FALSE(club->coachSurname.empty());
        EXPECT_EQ(club->youth.size(), 2u) << "every club starts with two youth players";
    }
    EXPECT_NE(league.clubs[0]->name, league.clubs[1]->name);
    EXPECT_EQ(nation.shorthand.size(), 2u);
    EXPECT_GE(nation.president.size(), 2u);
    EXPECT_NE(nation.nationalTeam.homeColour, nation.nationalTeam.awayColour);
    EXPECT_GE(nation.referees.size(), 2u);
    EXPECT_GE(nation.coachPool.size(), 2u);
    EXPECT_GE(nation.keeperCoachPool.size(), 2u);
}

// The edited seasons 1-3 move one back and the running season takes the
// first of them again, so that until the season start's shift the
// coefficient (entries 1-3) counts exactly the three edited seasons.
TEST(NationSeason, NewGameKeepsTheEditedSeasonsAsTheCoefficientsHistory) {
    SeedRandom(5);
    g_gameDate = FirstDayOfSeason(kStartYear);
    CNation nation;
    nation.nationNumber = 12;
    nation.seasonPoints = {900, 100, 200, 300};
    nation.clubCounts = {9, 2, 3, 4};
    nation.SetUpForNewGame();
    EXPECT_EQ(nation.seasonPoints, (std::array<uint16_t, CNation::kSeasonHistory>{100, 200, 300, 100}));
    EXPECT_EQ(nation.clubCounts, (std::array<uint8_t, CNation::kSeasonHistory>{2, 3, 4, 2}));
    ResetRandom();
}

// Of two parallel top leagues the best clubs play for the title: the
// champion is the play-off's winner, and the play-off is not set up a
// second time while it runs.
// A new club's arena just holds the spectators of its division: one line
// less on any side would leave some outside.
TEST(NationClubs, NewClubsArenaHoldsItsDivisionsDemand) {
    SeedRandom(23);
    g_gameDate = FirstDayOfSeason(kStartYear);
    CNation nation;
    for (int division = 1; division <= 4; ++division) {
        CTeam& club = *nation.CreateExtraTeam(division, 100, 50);
        const uint32_t demand = static_cast<uint32_t>(club.GetSpectatorDemand(division));
        EXPECT_GE(club.arena.GetCapacity(), demand) << division;
        CArena smaller;
        smaller.CopyFrom(club.arena);
        if (smaller.RemoveGridLine(true, false, false, false)) {
            EXPECT_LT(smaller.GetCapacity(), demand + PlacesOfBlockKind(kSeatsLarge) * 8) << division;
        }
    }
    ResetRandom();
}

// A club made during the season, to fill a cup's places, is set up as the
// clubs of a new game are: a defence system chosen, its players' form drawn.
TEST(NationClubs, NewClubIsSetUpLikeAClubOfANewGame) {
    SeedRandom(31);
    g_gameDate = FirstDayOfSeason(kStartYear);
    CNation nation;
    const CTeam& club = *nation.CreateExtraTeam(2, 100, 50);
    EXPECT_EQ(club.defenceSystem, 1);
    ASSERT_FALSE(club.squad.empty());
    for (const PlayerPtr& p : club.squad) {
        EXPECT_GE(p->GetForm(), 7);
        EXPECT_LE(p->GetForm(), 14);
    }
    ResetRandom();
}

TEST(NationSeason, ParallelTopLeaguesPlayForTheTitle) {
    SeedRandom(8);
    g_gameDate = FirstDayOfSeason(kStartYear);
    CNation nation;
    for (int l = 0; l < 2; ++l) {
        auto league = std::make_unique<CLeague>();
        league->relegatedPlaces = 0;
        for (int i = 0; i < 4; ++i) {
            league->clubs.push_back(MakeClub(3, 8));
            league->clubs.back()->name = "L" + std::to_string(l) + " " + std::to_string(i);
            league->tableOrder.push_back(static_cast<uint8_t>(i + 1));
        }
        nation.leagues.push_back(std::move(league));
    }
    nation.SetUpForNewGame();
    ASSERT_EQ(nation.cups.size(), 3u);
    EXPECT_EQ(nation.cups[2]->ranking.size(), 8u);
    nation.StartSeason();

    for (const auto& league : nation.leagues)
        league->currentMatchDay = static_cast<uint8_t>(league->GetMatchDayCount(true, true, true) + 1);
    nation.StartPlayOffs();
    CCup& playoff = *nation.cups[2];
    ASSERT_TRUE(playoff.TakesPlace());
    ASSERT_EQ(playoff.participants.size(), 4u);
    const std::vector<CTeam*> field = playoff.participants;
    nation.CompleteMatchDay(DayCode::kTopLeagues);
    EXPECT_EQ(playoff.participants, field);

    for (int day = 1; !playoff.HasFinished() && day < 10; ++day) {
        std::vector<CMatch*> list;
        nation.CollectTodaysMatches(DayCode::kFurtherNationalCups | day, list);
        Simulate(list);
        nation.CompleteMatchDay(DayCode::kFurtherNationalCups | day);
    }
    ASSERT_TRUE(playoff.HasFinished());
    EXPECT_EQ(nation.GetChampion(), playoff.ranking.front());

    // The next season's play-off is played by the clubs again.
    nation.EndSeason();
    g_gameDate = FirstDayOfSeason(kStartYear + 1);
    nation.StartSeason();
    for (const auto& league : nation.leagues)
        league->currentMatchDay = static_cast<uint8_t>(league->GetMatchDayCount(true, true, true) + 1);
    nation.StartPlayOffs();
    ASSERT_EQ(playoff.participants.size(), 4u);
    for (const CTeam* club : playoff.participants)
        EXPECT_NE(club, &g_noClubTeam);
}

// With one referee pair every match of the day gets it; with enough pairs
// no pair judges twice on one day.
TEST(NationSeason, RefereePairsAreSharedOutOverTheDay) {
    SeedRandom(3);
    g_gameDate = FirstDayOfSeason(kStartYear);
    CNation nation;
    auto league = std::make_unique<CLeague>();
    for (int i = 0; i < 6; ++i) {
        league->clubs.push_back(MakeClub(3, 8));
        league->tableOrder.push_back(static_cast<uint8_t>(i + 1));
    }
    nation.leagues.push_back(std::move(league));
    for (const int pairs : {1, 3}) {
        nation.referees.clear();
        for (int r = 0; r < pairs; ++r) {
            nation.referees.push_back(std::make_unique<CReferee>());
            nation.referees.back()->names = {"Ref" + std::to_string(r), "Other"};
        }
        nation.leagues[0]->StartSeason();
        std::vector<CMatch*> list;
        nation.CollectTodaysMatches(DayCode::kTopLeagues | 1, list);
        ASSERT_EQ(list.size(), 3u);
        std::set<std::string> used;
        for (const CMatch* match : list)
            used.insert(match->referees.names[0]);
        EXPECT_EQ(used.size(), static_cast<size_t>(pairs));
        nation.leagues[0]->matches.clear();
    }
}

// A dissolved club's name that a club still bears comes back with " I" or
// " II", cut to the longest a file holds; where the cut leaves the name a
// club bears, the new club gets a made name.
TEST(NationClubs, AReturningNameFitsTheFile) {
    struct Case {
        size_t length;
        std::string name;  // empty: a made name
    };
    const Case cases[] = {
        {10, std::string(10, 'D') + " I"},
        {253, std::string(253, 'D') + " I"},
        {254, std::string(254, 'D') + " "},
        {kLongestStoredString, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        SeedRandom(17);
        g_gameDate = FirstDayOfSeason(kStartYear);
        CNation nation;
        nation.nationNumber = 3;
        const std::string dissolved(c.length, 'D');
        nation.CreateExtraTeam(1, 100, 50)->name = dissolved;
        nation.dissolvedTeamNames = {dissolved};
        const std::string made = nation.CreateExtraTeam(1, 100, 50)->name;
        if (c.name.empty()) {
            EXPECT_NE(made, dissolved);
            EXPECT_EQ(nation.dissolvedTeamNames.size(), 1u);
        } else {
            EXPECT_EQ(made, c.name);
        }
        EXPECT_LE(made.size(), kLongestStoredString);
    }
}

// Club names: a taken name gets " I" and more; removed extra teams leave
// their names for the next clubs made; a fill that cannot be completed
// takes back the clubs it made.
TEST(NationClubs, NamesAndExtraTeamsComeAndGo) {
    SeedRandom(17);
    g_gameDate = FirstDayOfSeason(kStartYear);
    CNation nation;
    nation.nationNumber = 3;
    CTeam* first = nation.CreateExtraTeam(1, 100, 50);
    ASSERT_NE(first, nullptr);
    CTeam* found = nullptr;
    ASSERT_TRUE(nation.FindTeamByName(first->name, found));
    EXPECT_EQ(found, first);
    for (int i = 0; i < 30; ++i) {
        const std::string name = GenerateClubName(nation);
        EXPECT_FALSE(nation.FindTeamByName(name, found)) << name;
        nation.CreateExtraTeam(1, 100, 50)->name = name;
    }
    const std::string last = nation.extraTeams.back()->name;
    nation.RemoveExtraTeamsFrom(nation.extraTeams.size() - 1);
    EXPECT_EQ(nation.dissolvedTeamNames.back(), last);
    EXPECT_EQ(nation.CreateExtraTeam(1, 100, 50)->name, last);
    EXPECT_TRUE(nation.dissolvedTeamNames.empty());

    std::vector<CTeam*> places(3, &g_noClubTeam);
    const size_t before = nation.extraTeams.size();
    EXPECT_TRUE(nation.FillCupPlacesByTable(0, 2, places, 1));
    EXPECT_EQ(nation.extraTeams.size(), before + 2);
    EXPECT_EQ(places[0], &g_noClubTeam);
    EXPECT_FALSE(nation.FillCupPlacesByTable(0, 3, places, 1));
    EXPECT_EQ(nation.extraTeams.size(), before + 2);
}

// Clubs let players go faster than free players fade away; a list longer
// than its one-byte count would make the game impossible to save.
TEST(NationFreePlayers, BeyondWhatASaveHoldsRetireWeakestAndOldestFirst) {
    g_gameDate = FirstDayOfSeason(kStartYear);
    CNation nation;
    struct Person {
        int strength;
        int age;
    };
    std::vector<Person> people;
    for (int i = 0; i < 300; ++i) {
        auto player = SamplePlayer("Free", std::to_string(i), 2 + i % 9);
        player->birthday = PackDate(Date(1970 + i % 20, 1, 1));
        people.push_back({player->GetStrengthClass(), player->GetAge()});
        nation.freePlayers.push_back(std::move(player));
    }

    nation.RetireSurplusFreePlayers();

    ASSERT_EQ(nation.freePlayers.size(), CNation::kMaxListSize);
    std::vector<bool> stays(people.size(), false);
    int previous = -1;
    for (const auto& player : nation.freePlayers) {
        const int i = std::stoi(player->lastName);
        EXPECT_GT(i, previous) << "the players who stay keep their order";
        previous = i;
        stays[static_cast<size_t>(i)] = true;
    }
    // Weaker before stronger, and within a class older before younger.
    for (size_t r = 0; r < people.size(); ++r)
        for (size_t k = 0; k < people.size(); ++k)
            if (!stays[r] && stays[k]) {
                EXPECT_LE(people[r].strength, people[k].strength);
                if (people[r].strength == people[k].strength) {
                    EXPECT_GE(people[r].age, people[k].age);
                }
            }

    MemoryFile file;
    EXPECT_TRUE(nation.Write(file, 1));
}

// Seeds far apart: the first draws of neighbouring seeds lie close together.
constexpr uint32_t kSeedSpread = 2654435761u;

// A nation with no league whose free players meet the season's end: the
// weakest become staff, the others lose a class, and veterans may retire.
struct FreePlayersAtSeasonEnd {
    CNation nation;

    void Add(int strength, int age) {
        auto player = SamplePlayer("Free", std::to_string(nation.freePlayers.size()), strength);
        player->birthday = PackDate(Date(kStartYear - age, 1, 1));
        nation.freePlayers.push_back(std::move(player));
    }
};

// A weak free player's new post is the season end's first draw, his
// competence the second, a coach's attitude the third.
TEST(NationFreePlayers, TheWeakestDrawTheirPoolBeforeTheirCompetence) {
    GameDateScope date(Date(kStartYear, 6, 30));
    std::set<int> poolsSeen;
    for (uint32_t k = 1; k <= 12; ++k) {
        const uint32_t seed = k * kSeedSpread;
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const int pool = RandBelow(3);
        const int competence = 1 + RandBelow(10);
        const int attitude = Rand() >> 12;
        poolsSeen.insert(pool);

        FreePlayersAtSeasonEnd w;
        w.Add(1, 25);
        SeedRandom(seed);
        w.nation.EndSeason();

        EXPECT_TRUE(w.nation.freePlayers.empty());
        ASSERT_EQ(w.nation.coachPool.size(), pool == 0 ? 1u : 0u);
        ASSERT_EQ(w.nation.managerPool.size(), pool == 1 ? 1u : 0u);
        ASSERT_EQ(w.nation.keeperCoachPool.size(), pool == 2 ? 1u : 0u);
        if (pool == 0)
            EXPECT_EQ(w.nation.coachPool[0].code, competence + 16 * attitude);
        else if (pool == 1)
            EXPECT_EQ(w.nation.managerPool[0].code, competence);
        else
            EXPECT_EQ(w.nation.keeperCoachPool[0].code, competence);
    }
    EXPECT_EQ(poolsSeen.size(), 3u);
}

// Only the free players past 32 draw for retiring: the veteran behind two
// younger ones takes the season end's first draw.
TEST(NationFreePlayers, OnlyVeteransDrawForRetiring) {
    GameDateScope date(Date(kStartYear, 6, 30));
    constexpr int kVeteranAge = 35;  // retires when 3 exceeds his draw below 10
    std::set<bool> outcomes;
    for (uint32_t k = 1; k <= 12; ++k) {
        const uint32_t seed = k * kSeedSpread;
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const bool retires = kVeteranAge - 32 > RandBelow(10);
        outcomes.insert(retires);

        FreePlayersAtSeasonEnd w;
        w.Add(5, 25);
        w.Add(5, 30);
        w.Add(5, kVeteranAge);
        SeedRandom(seed);
        w.nation.EndSeason();

        EXPECT_EQ(w.nation.freePlayers.size(), retires ? 2u : 3u);
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

// On a day of both levels the lower leagues complete their match day
// before the top league, as they collected it, though the top league
// stands first in the nation's list.
TEST(NationSeason, TheLowerLeaguesCompleteADayOfBothLevelsFirst) {
    GameDateScope date(FirstDayOfSeason(kStartYear));
    const auto make = [] {
        SeedRandom(9);
        auto w = std::make_unique<SeasonWorld>();
        for (const auto& league : w->nation->leagues)
            league->flags |= kLeaguePassive;
        w->continent.SetUpForNewGame();
        w->continent.StartSeason();
        for (const auto& league : w->nation->leagues)
            league->currentMatchDay = static_cast<uint8_t>(league->GetRegularMatchDayCount() / 2);
        return w;
    };
    const auto lowerRecords = [](SeasonWorld& w) {
        std::vector<std::vector<int>> records;
        for (int i : {1, 2}) {
            const CLeague& league = w.League(i);
            records.emplace_back(league.wins.begin(), league.wins.end());
            records.emplace_back(league.losses.begin(), league.losses.end());
            records.emplace_back(league.goalDifference.begin(), league.goalDifference.end());
        }
        return records;
    };
    ASSERT_EQ(make()->League(0).division, 1);
    const auto bothLevels = make();
    SeedRandom(77);
    bothLevels->nation->CompleteMatchDay(DayCode::kLowerLeagues | DayCode::kTopLeagues);
    const auto lowerOnly = make();
    SeedRandom(77);
    lowerOnly->nation->CompleteMatchDay(DayCode::kLowerLeagues);

    EXPECT_EQ(lowerRecords(*bothLevels), lowerRecords(*lowerOnly));
}

// The clubs that fall out of the leagues are dissolved at the season's end
// while others may still name them as their next opponent from the last
// cup round: nobody is left pointing at a club that is gone.
TEST(ContinentSeason, NoClubKeepsADissolvedClubAsItsNextOpponent) {
    GameDateScope date(FirstDayOfSeason(kStartYear));
    SeedRandom(2025);
    SeasonWorld w;
    PlayFirstSeason(w);

    std::vector<CTeam*> holders = {&w.nation->nationalTeam};
    for (const auto& league : w.nation->leagues)
        for (const auto& club : league->clubs)
            holders.push_back(club.get());
    const CTeam* leaver = w.League(1).clubs[w.League(1).tableOrder.back() - 1].get();
    const std::string leaverName = leaver->name;
    for (CTeam* holder : holders)
        holder->nextOpponent = const_cast<CTeam*>(leaver);
    w.continent.AwardTitles();
    w.continent.EndSeason();

    ASSERT_NE(std::find(w.nation->dissolvedTeamNames.begin(), w.nation->dissolvedTeamNames.end(), leaverName),
              w.nation->dissolvedTeamNames.end());
    std::set<const CTeam*> existing = {&g_noClubTeam, &w.nation->nationalTeam};
    for (const auto& league : w.nation->leagues)
        for (const auto& club : league->clubs)
            existing.insert(club.get());
    for (const auto& extra : w.nation->extraTeams)
        existing.insert(extra.get());
    for (const CTeam* team : existing)
        EXPECT_TRUE(existing.count(team->nextOpponent)) << team->name;
}

// A club outside the leagues that nothing remembers is dissolved at the
// season's end: its players join the free players, so a national squad
// that borrowed one of them still names a player of the world; its name
// joins the names kept for later clubs, of which a save holds the newest
// 255. The user's own club is never dissolved under him. The clubs stand
// outside the leagues of a nation without leagues, where no league takes
// them in at the season's end.
TEST(ContinentSeason, ADissolvedClubFreesItsPlayersKeepsItsNameAndSparesTheUsersClub) {
    GameDateScope date(FirstDayOfSeason(kStartYear));
    SeedRandom(2025);
    SeasonWorld w;
    PlayFirstSeason(w);
    auto quiet = std::make_unique<CNation>();
    CNation& nation = *quiet;
    nation.nationNumber = 41;
    w.continent.nations.push_back(std::move(quiet));

    auto dissolving = MakeClub(2, 6);
    dissolving->name = "Vanishing HC";
    std::vector<const CPlayer*> players;
    for (const auto& player : dissolving->squad)
        players.push_back(player.get());
    ASSERT_FALSE(players.empty());
    nation.nationalTeam.squad.push_back(LendPlayer(dissolving->squad.front().get()));
    auto users = MakeClub(2, 6);
    users->name = "The User's HC";
    const CTeam* userClub = users.get();
    nation.extraTeams.push_back(std::move(dissolving));
    nation.extraTeams.push_back(std::move(users));
    auto& names = nation.dissolvedTeamNames;
    names.clear();
    for (int i = 0; i < 300; ++i)
        names.push_back("old " + std::to_string(i));
    CTeam* const managersClub = g_manager.club;
    g_manager.club = const_cast<CTeam*>(userClub);

    w.continent.AwardTitles();
    w.continent.EndSeason();
    g_manager.club = managersClub;

    const auto& extras = nation.extraTeams;
    EXPECT_TRUE(std::any_of(extras.begin(), extras.end(), [&](const auto& t) { return t.get() == userClub; }));
    const auto& free = nation.freePlayers;
    for (const CPlayer* player : players)
        EXPECT_TRUE(std::any_of(free.begin(), free.end(), [&](const auto& p) { return p.get() == player; }));
    const auto& squad = nation.nationalTeam.squad;
    EXPECT_TRUE(std::any_of(squad.begin(), squad.end(), [&](const auto& p) { return p.get() == players.front(); }));
    ASSERT_EQ(names.size(), CNation::kMaxListSize);
    EXPECT_NE(std::find(names.begin(), names.end(), "Vanishing HC"), names.end());
    const auto oldKept = static_cast<size_t>(
        std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("old "); }));
    ASSERT_GT(oldKept, 0u);
    EXPECT_EQ(names.front(), "old " + std::to_string(300 - oldKept)) << "the oldest are forgotten";
    EXPECT_EQ(names[oldKept - 1], "old 299");
    MemoryFile file;
    EXPECT_TRUE(nation.Write(file, 1));
}

}  // namespace nation_season_test
