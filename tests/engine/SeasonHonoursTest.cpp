#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/SeasonHonours.h"
#include "platform/Bitmap.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "platform/Random.h"
#include "tests/world/CalendarWorldFixture.h"
#include "world/Cup.h"
#include "world/DummyPlayer.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Vocabulary.h"

namespace season_honours_test {

// Keeps what the honours showed the user in place of the dialog.
class ShownHonours : public SeasonHonoursDialog {
public:
    ShownHonours() : previous_(SetSeasonHonoursDialog(this)) {}
    ~ShownHonours() override { SetSeasonHonoursDialog(previous_); }
    void Show(const SeasonHonours& honours) override {
        shown = honours;
        ++count;
    }

    std::optional<SeasonHonours> shown;
    int count = 0;

private:
    SeasonHonoursDialog* previous_;
};

// 14 June 2011 in a continent of two nations, one league of six clubs each
// (ten regular match days); the user manages club 1 of nation 1. Nobody has
// played yet: no player of the year, no goals, no all-star.
class SeasonHonoursTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_gameDate = Date(2011, 6, 14);
        SeedRandom(3);
        world.ManageClub(0, 0);
        previousRunner_ = SetModalRunner(&boxes);
    }
    void TearDown() override { SetModalRunner(previousRunner_); }

    CPlayer& Player(int nation, int club, int index) {
        return *world.League(0, nation).clubs[static_cast<size_t>(club)]->squad[static_cast<size_t>(index)];
    }
    // A regular of the season, with a grade and his form.
    static void Plays(CPlayer& p, int goals) {
        p.leagueMatches = 9;
        p.averageGrade = 2.0f;
        p.averageForm = 10;
        p.leagueGoals = static_cast<uint16_t>(goals);
    }
    // His club plays the continent's club cup, and he in it.
    void PlaysClubCup(int nation, int club, CPlayer& p) {
        world.world.continents[0]->clubCup.participants.push_back(world.League(0, nation).clubs[club].get());
        p.intlClubMatches = 4;
    }

    CalendarWorld world;
    HeadlessModalRunner boxes;
    ShownHonours dialog;

private:
    ModalRunner* previousRunner_ = nullptr;
};

// The honours count four bits each; a full count stays full and leaves
// the other kind of its byte alone.
TEST_F(SeasonHonoursTest, HonoursCountOnTheirHalfOfTheByte) {
    struct Case {
        const char* what;
        bool cupPlayer;
        uint8_t awardsBefore, leagueBefore;
        uint8_t awardsAfter, leagueAfter;
    };
    const Case cases[] = {
        // Player of the year and goal-getter: 16 in each byte; all-star: 1.
        {"national player of the year and goal-getter", false, 0x00, 0x00, 0x10, 0x11},
        {"continental player of the year too", true, 0x00, 0x00, 0x11, 0x11},
        {"counts full of both kinds", true, 0xFF, 0xFF, 0xFF, 0xFF},
        {"a full count beside an empty one", true, 0xF0, 0x0F, 0xF1, 0x1F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalendarWorld fresh;
        fresh.ManageClub(0, 0);
        CPlayer& star = *fresh.League(0, 0).clubs[2]->squad[4];
        Plays(star, 30);
        if (c.cupPlayer) {
            fresh.world.continents[0]->clubCup.participants.push_back(fresh.League(0, 0).clubs[2].get());
            star.intlClubMatches = 4;
        }
        star.honours[kHonourAwards] = c.awardsBefore;
        star.honours[kHonourLeague] = c.leagueBefore;
        fresh.world.AwardSeasonHonours();
        EXPECT_EQ(star.honours[kHonourAwards], c.awardsAfter);
        EXPECT_EQ(star.honours[kHonourLeague], c.leagueAfter);
    }
}

// The user is shown the honours of his own continent, nation and league;
// every other nation's are counted all the same.
TEST_F(SeasonHonoursTest, TheUsersHonoursAreShownAndEveryNationsCounted) {
    CPlayer& star = Player(0, 2, 4);
    Plays(star, 30);
    CPlayer& cupPlayer = Player(0, 3, 6);
    PlaysClubCup(0, 3, cupPlayer);
    CPlayer& foreignScorer = Player(1, 1, 8);
    Plays(foreignScorer, 12);
    world.Nation(0, 0).cups.push_back(std::make_unique<CCup>(kCupNational));
    world.Nation(0, 0).cups[0]->ranking.push_back(world.League(0, 0).clubs[5].get());
    world.world.AwardSeasonHonours();

    ASSERT_EQ(dialog.count, 1);
    const SeasonHonours& h = *dialog.shown;
    EXPECT_EQ(h.nationalPlayer, &star);
    EXPECT_EQ(h.goalGetter, &star);
    EXPECT_EQ(h.continentalPlayer, &cupPlayer);
    EXPECT_EQ(h.champion, world.League(0, 0).clubs[0].get());
    EXPECT_EQ(h.cupWinner, world.League(0, 0).clubs[5].get());
    EXPECT_EQ(h.allStars[star.GetPosition()], &star);
    EXPECT_EQ(h.allStars[kPositionCount - 1], &g_dummyPlayer) << "nobody graded on the line";
    EXPECT_EQ(h.league, &world.League(0, 0));
    EXPECT_EQ(h.nation, &world.Nation(0, 0));
    EXPECT_EQ(h.continent, world.world.continents[0].get());

    EXPECT_EQ(foreignScorer.honours[kHonourLeague], 0x11) << "the other nation's goal-getter and all-star";
    EXPECT_EQ(foreignScorer.honours[kHonourAwards], 0x10) << "the other nation's player of the year";
    for (int nation = 0; nation < 2; ++nation) {
        const CTeam& champion = *world.League(0, nation).clubs[0];
        EXPECT_EQ(champion.titles[kTitleChampionships], 1) << nation;
        for (const auto& player : champion.squad)
            EXPECT_EQ(player->honours[kHonourChampionships], 1) << nation;
    }
    EXPECT_EQ(world.League(0, 0).clubs[1]->titles[kTitleChampionships], 0);
}

// One record for the continent, then one for each nation in world order,
// "" where nobody was honoured.
TEST_F(SeasonHonoursTest, TwoNationsAndOneContinentGiveThreeRecords) {
    CPlayer& star = Player(1, 2, 4);
    Plays(star, 30);
    world.world.AwardSeasonHonours();
    const CHistory& history = g_manager.history;
    EXPECT_EQ(history.continentPlayersOfYear, std::vector<std::string>{""});
    EXPECT_EQ(history.nationPlayersOfYear, (std::vector<std::string>{"", star.GetDisplayName(false)}));
}

// After the season's update on 30 June the history's nation page "player
// of the year" lists the player honoured on 14 June beside his nation;
// the nation without one shows only its season.
TEST_F(SeasonHonoursTest, TheHistoryListsThePlayerOfTheYearAfterTheSeasonsUpdate) {
    CPlayer& star = Player(1, 2, 4);
    Plays(star, 30);
    world.world.AwardSeasonHonours();
    g_manager.world = &world.world;
    g_gameDate = Date(2011, 6, 30);
    g_manager.UpdateHistoryRecords();
    g_manager.world = nullptr;

    Bitmap surface(800, 400);
    RecordingDeviceContext dc(&surface);
    int first = 0, total = 0;
    std::string title;
    constexpr int kNationGroup = 2, kPlayerOfTheYearPage = 2, kRows = 20;
    g_manager.history.DrawTables(kNationGroup, kPlayerOfTheYearPage, kRows, first, total, title, {0, 0, 800, 400},
                                 dc);
    std::vector<std::string> texts;
    for (const TextRecord& t : dc.Texts())
        texts.push_back(Utf8ToCp1252(t.utf8));
    EXPECT_EQ(title, "player of the year");
    const std::vector<std::string> rows(texts.begin() + 3, texts.end());
    EXPECT_EQ(rows, (std::vector<std::string>{g_nationNames[world.Nation(0, 0).nationNumber], "2011",
                                              g_nationNames[world.Nation(0, 1).nationNumber],
                                              star.GetDisplayName(false), "2011"}));
}

// A league where nobody scored shows the placeholder with his goals, under
// the user's own league, nation and continent; an empty nation's
// champion is the no-club team.
TEST_F(SeasonHonoursTest, ALeagueWithoutGoalsShowsThePlaceholder) {
    world.League(0, 0).tableOrder.clear();
    world.world.AwardSeasonHonours();
    const SeasonHonours& h = *dialog.shown;
    EXPECT_EQ(h.goalGetter, &g_dummyPlayer);
    EXPECT_EQ(h.nationalPlayer, &g_dummyPlayer);
    EXPECT_EQ(h.continentalPlayer, &g_dummyPlayer);
    for (const CPlayer* p : h.allStars)
        EXPECT_EQ(p, &g_dummyPlayer);
    EXPECT_EQ(h.champion, &g_noClubTeam);
    EXPECT_EQ(h.cupWinner, &g_noClubTeam);
    EXPECT_EQ(h.league, g_manager.league);
    EXPECT_EQ(h.nation, g_manager.nation);
    EXPECT_EQ(h.continent, g_manager.continent);
    EXPECT_EQ(g_dummyPlayer.GetDisplayName(false), "empty occupied");
    EXPECT_EQ(g_dummyPlayer.honours[kHonourAwards], 0) << "no player of the year counts on him";
    EXPECT_EQ(g_dummyPlayer.honours[kHonourLeague], 2 * kPositionCount) << "each all-star place he takes counts";
    const ModalRecord record = SeasonHonoursRecord(h);
    EXPECT_NE(record.text.find("goal-getter League 1.1: empty occupied, 0 goals"), std::string::npos) << record.text;
}

// Without a painted dialog the honours go to the runner as a plain box.
TEST_F(SeasonHonoursTest, WithoutADialogThePlainBoxTellsTheHonours) {
    CPlayer& star = Player(0, 2, 4);
    Plays(star, 30);
    SetSeasonHonoursDialog(nullptr);
    world.world.AwardSeasonHonours();
    ASSERT_EQ(boxes.Records().size(), 1u);
    const ModalRecord& r = boxes.Records()[0];
    EXPECT_EQ(r.kind, "season honours");
    EXPECT_EQ(r.title, "honoring for the season 2010/2011");
    for (const std::string& line :
         {"player of the year " + NationName(1) + ": " + star.GetDisplayName(false),
          "goal-getter League 1.1: " + star.GetDisplayName(false) + ", 30 goals",
          "champion " + NationName(1) + ": Club 1.1.1"})
        EXPECT_NE(r.text.find(line), std::string::npos) << line << "\n" << r.text;
    SetSeasonHonoursDialog(&dialog);
}

}  // namespace season_honours_test
