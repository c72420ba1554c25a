/*
 * Tests random player and team events: how a draw maps through cumulative weights to an event, and
 * what each event changes in a player, the team, the club's account or the manager's own money.
 * They also check the one message box and the news line each event leaves. The fixture builds a
 * one-player club run by the user and points the manager's news list at a local vector. Boxes are
 * recorded through the MessageBoxFixture runner. An event that finds nobody to happen to must
 * change nothing and show nothing, and a computer-run club gets the effect silently. Further tests
 * cover naturalisation in a fuller world, the women's wording option, sums reached with the
 * largest contracts, and how often weekly training draws events, as seen through a listener.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "career/PlayerEvents.h"
#include "platform/GameOptions.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "squad/Training.h"
#include "tests/app/MessageBoxFixture.h"
#include "tests/career/ManagerFixture.h"
#include "tests/world/PlayerSamples.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"

namespace player_events_test {

// The flags every event box is expected to carry; each recorded box's flags are compared against
// it.
constexpr uint32_t kEventBox = 0x221;

// A club of one player, Ole 'Bear' Dahl, a centre back; the user's unless a
// test says otherwise. Its account is a professional one, so contracts can
// be kept.
class PlayerEvents : public MessageBoxFixture {
protected:
    // The manager is reset first and only then pointed at this fixture's news list and club. This
    // makes events of this team the user's, so they show boxes and write news lines into news.
    void SetUp() override {
        MessageBoxFixture::SetUp();
        ResetManager();
        g_manager.newsList = &news;
        g_manager.club = &team;
        team.account.SetProfessional(1);
        team.account.ApplyProfessionalSize();
        // The first player is a centre back kept in player. His nickname appears in box texts but
        // never in news lines.
        player = &Add(kCentreBack);
        player->nickname = "Bear";
    }
    // Clears g_pOptions because the women's wording test points it at a local variable that ends
    // with that test.
    void TearDown() override {
        ResetManager();
        g_pOptions = nullptr;
        MessageBoxFixture::TearDown();
    }

    // Appends a new player with the given position byte and returns a reference to the entry the
    // squad owns. Every added player is named Ole Dahl.
    CPlayer& Add(int position) {
        auto p = std::make_unique<CPlayer>();
        p->positions = static_cast<uint8_t>(position);
        p->firstName = "Ole";
        p->lastName = "Dahl";
        team.squad.push_back(std::move(p));
        return *team.squad.back();
    }

    // The one box of the event, or an empty record when none was shown.
    ModalRecord Box() const { return runner.Records().empty() ? ModalRecord{} : runner.Records().back(); }

    // The club the events run on, owning every player in its squad.
    CTeam team;
    // Points into team.squad, so it must be set again whenever the squad is cleared.
    CPlayer* player = nullptr;
    // Receives the news lines the events write, each with three colour bytes at its end.
    std::vector<std::string> news;
};

// The news painter reads the colour from three bytes behind the text.
std::string NewsText(const std::string& line) { return line.substr(0, line.size() - 3); }

// A draw falls on the first event whose cumulative weight lies above it:
// event 0 weighs 1 in 304, the last team event 5 in 418.
TEST(PlayerEventDraw, TheWeightsPickTheEvent) {
    struct Case {
        bool team;
        int draw;
        int event;
    };
    // Player events use draws 0 to 303: draw 0 is event 0, since event 0 weighs 1. Team events use
    // draws 0 to 417, where draws 0 to 4 all give event 100 and draw 5 gives event 101.
    const Case cases[] = {
        {false, 0, 0}, {false, 1, 1}, {false, 303, 99}, {false, 302, 99}, {false, 298, 98},
        {true, 0, 100}, {true, 4, 100}, {true, 5, 101}, {true, 412, 198}, {true, 413, 199}, {true, 417, 199},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerEventOfDraw(c.team, c.draw), c.event) << c.draw;
    // The last cumulative weight of each table equals its draw range, so every draw below the
    // range lands on some event.
    EXPECT_EQ(g_playerEventWeights[99], kPlayerEventDrawRange);
    EXPECT_EQ(g_playerEventWeights[199], kTeamEventDrawRange);
}

// The box shows the title and the text with the step really made, in the
// event box's style with the event's picture; the news line names the
// player without his nickname.
TEST_F(PlayerEvents, TheBoxAndNewsOfAPlayersEvent) {
    struct Case {
        int event;
        // before prepares the player for the case, and after checks the step the event made.
        std::function<void(CPlayer&)> before;
        const char* title;
        const char* text;
        // The picture of the event, expected in the box's extra field.
        int picture;
        std::function<bool(const CPlayer&)> after;
    };
    // Worked cases: motivation 118 rises by 2 to 120, and freshness 75 falls to 37. With
    // attributes packed two to a byte, 0x10 holds attribute 0 as 0 and attribute 1 as 1, and 0x22
    // holds two 2s; after event 83, attributes 0 and 1 are 0 and attribute 9 is 1.
    // popularityHealth keeps the health type above bit 2, so making him an idol leaves Strong in
    // place.
    const Case cases[] = {
        {42, [](CPlayer& p) { p.motivation = 118; }, "getting a child",
         "Ole 'Bear' Dahl became a father last night. He is very happy. His motivation increases by 2 to 120.", 0,
         [](const CPlayer& p) { return p.motivation == 120; }},
        {44, [](CPlayer& p) { p.motivation = 2; }, "car accident",
         "Ole 'Bear' Dahl had a car accident on the way to training. He is fine but shocked. His motivation "
         "decreases by 2 to 0.",
         5, [](const CPlayer& p) { return p.motivation == 0; }},
        {0, [](CPlayer&) {}, "new leader",
         "Ole 'Bear' Dahl has gained the acknowledgment of many team mates. The team has a new leader.", 0,
         [](const CPlayer& p) { return p.HasCharacterTrait(kLeader); }},
        {36, [](CPlayer& p) { p.SetTrait(false, kBadBoy, false); }, "player becomes calmer",
         "Ole 'Bear' Dahl has become calmer on the court. He is no bad boy anymore.", 1,
         [](const CPlayer& p) { return !p.HasStyleTrait(kBadBoy); }},
        {48, [](CPlayer&) {}, "new position",
         "Ole 'Bear' Dahl shows good performance on an other positions. Beside his regular position CB he gains the "
         "alternative position LP .",
         2, [](const CPlayer& p) { return p.GetPosition() == kCentreBack && p.GetAltPosition() == kLinePlayer; }},
        {48, [](CPlayer& p) { p.positions = kRightWing; }, "new position",
         "Ole 'Bear' Dahl shows good performance on an other positions. Beside his regular position RW he gains the "
         "alternative position RB .",
         2, [](const CPlayer& p) { return p.GetPosition() == kRightWing && p.GetAltPosition() == kRightBack; }},
        {50, [](CPlayer& p) { p.skillProgress = 0; }, "new skill lost",
         "Ole 'Bear' Dahl has a lot of stress at the moment. He can't train his skills enough. His learning level "
         "decreases from 0 % to 0%.",
         1, [](const CPlayer& p) { return p.skillProgress == 0; }},
        {54, [](CPlayer& p) { p.freshness = 75; }, "long night",
         "Ole 'Bear' Dahl has had a long night full of joy. Next morning you have to send him home from the training "
         "unit. His freshness decreases from 75 to 37.",
         5, [](const CPlayer& p) { return p.freshness == 37; }},
        {64, [](CPlayer& p) { p.formByte = 19 | CPlayer::kFormWentDown; }, "good job",
         "Ole 'Bear' Dahl plays very well this week. He's on fire. His form increases from 19 to 20.", 0,
         [](const CPlayer& p) { return p.formByte == (20 | CPlayer::kFormWentUp); }},
        {70, [](CPlayer& p) { p.popularityHealth = kUnpopular | kStrong << 2; }, "donation",
         "Ole 'Bear' Dahl has donated a lot of money for poor people. The fans love him. He has become a fan idol.", 0,
         [](const CPlayer& p) { return p.GetPopularity() == kIdol && p.GetHealthType() == kStrong; }},
        {83, [](CPlayer& p) { p.attributes = {0x10, 0x22, 0x22, 0x22, 0x22}; }, "new investment",
         "Ole 'Bear' Dahl bought a new stereo-system. Because of the loud music he is nearly deaf now. He can't hear "
         "the advice of the coach. All of his skills are worse this week.",
         1, [](const CPlayer& p) { return p.GetAttribute(0) == 0 && p.GetAttribute(1) == 0 && p.GetAttribute(9) == 1; }},
        {94, [](CPlayer& p) { p.strengthOffset = 24; }, "better defence",
         "Ole 'Bear' Dahl has improved his defence play. His defence strength increases from 24 % to 25 %.", 0,
         [](const CPlayer& p) { return p.strengthOffset == 25; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        runner.ClearRecords();
        news.clear();
        // Event 48 changes the positions, so each case starts again from a plain centre back.
        player->positions = kCentreBack;
        c.before(*player);

        // True means the event found someone and happened.
        ASSERT_TRUE(RunPlayerEvent(team, c.event));

        EXPECT_TRUE(c.after(*player));
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(Box().title, c.title);
        EXPECT_EQ(Box().text, c.text);
        EXPECT_EQ(Box().flags, kEventBox);
        EXPECT_EQ(Box().extra, c.picture);
        ASSERT_EQ(news.size(), 1u);
        // The news line names the player without his nickname: "Ole Dahl".
        EXPECT_EQ(NewsText(news[0]), std::string("event (Ole Dahl) : ") + c.title);
    }
}

// An event that finds nobody to happen to leaves everything as it was and
// tells nothing.
TEST_F(PlayerEvents, NothingHappensWithoutSomeoneItCanHappenTo) {
    struct Case {
        const char* what;
        int event;
        std::function<void(CTeam&, CPlayer&)> before;
        bool noClub = false;
    };
    // Event 48 needs a free alternative position: the high nibble holds the alternative position
    // plus one, so this byte already gives him LP. Event 170 finds no main sponsor, since the
    // fixture sets no contract.
    const Case cases[] = {
        {"nobody has the trait to lose", 21, [](CTeam&, CPlayer&) {}},
        {"he has the trait to gain", 11, [](CTeam&, CPlayer& p) { p.SetTrait(false, kFighter, false); }},
        {"he has no transfer value", 42, [](CTeam&, CPlayer& p) { p.styleTraits = CPlayer::kNoTransferValue; }},
        {"a goalkeeper takes no new position", 48, [](CTeam&, CPlayer& p) { p.positions = kGoalkeeper; }},
        {"he plays the new position already", 48,
         [](CTeam&, CPlayer& p) { p.positions = (kLinePlayer + 1) << 4 | kCentreBack; }},
        {"an empty squad", 42, [](CTeam& t, CPlayer&) { t.squad.clear(); }},
        {"no main sponsor", 170, [](CTeam&, CPlayer&) {}},
        {"no club", 100, [](CTeam&, CPlayer&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The squad is rebuilt for each case so that changes made by an earlier case do not carry
        // over.
        team.squad.clear();
        player = &Add(kCentreBack);
        c.before(team, *player);
        // After the squad is cleared, player points at a removed entry, so a default player is
        // copied instead.
        const CPlayer was = team.squad.empty() ? CPlayer{} : *player;
        const int32_t balance = team.account.GetBalance();
        CTeam& target = c.noClub ? g_noClubTeam : team;
        const uint8_t spirit = target.teamSpirit;

        EXPECT_FALSE(RunPlayerEvent(target, c.event));

        EXPECT_TRUE(runner.Records().empty());
        EXPECT_TRUE(news.empty());
        EXPECT_EQ(target.teamSpirit, spirit);
        // The fixture team's balance is checked even when the target is g_noClubTeam.
        EXPECT_EQ(team.account.GetBalance(), balance);
        if (!team.squad.empty()) {
            EXPECT_EQ(player->positions, was.positions);
            EXPECT_EQ(player->motivation, was.motivation);
            EXPECT_EQ(player->styleTraits, was.styleTraits);
            EXPECT_EQ(player->characterTraits, was.characterTraits);
        }
    }
}

// Team events show the team's values before and after, or the amount, and
// their news line names no player.
TEST_F(PlayerEvents, TheBoxAndNewsOfATeamEvent) {
    struct Case {
        int event;
        std::function<void(CTeam&)> before;
        const char* title;
        // A printf format; shown fills it with the value before and the value after. A null shown
        // skips the text check.
        const char* text;  // a format of the values the case reads after
        std::function<std::string(const CTeam&, const char*)> shown;
    };
    // Spirit 198 rises and is held at 200; fan reputation 3 and fighting spirit 3 fall to 0.
    const Case cases[] = {
        {100, [](CTeam& t) { t.teamSpirit = 198; }, "four eyes conversations",
         "You have had some good conversations with some of the players. You explained them what the word team "
         "really means. The team spirit increases from %d to %d.",
         [](const CTeam& t, const char* f) { return Format(f, 198, t.teamSpirit); }},
        {129, [](CTeam& t) { t.fanReputation = 3; }, "ignorance",
         "The fans of the club have the feeling that you are ignoring them. The fan reputation is decreasing from "
         "%d to %d.",
         [](const CTeam& t, const char* f) { return Format(f, 3, t.fanReputation); }},
        {146, [](CTeam& t) { t.fightingSpirit = 3; }, "security is spreading",
         "Somehow the team has lost some of its fighting spirit. Maybe too many matches were won. The fighting "
         "spirit decreases from %d to %d.",
         [](const CTeam& t, const char* f) { return Format(f, 3, t.fightingSpirit); }},
        {152, [](CTeam& t) { t.squad[0]->fitness = 1; }, "air condition out of order",
         "The air condition of the training-hall is out of order. It is difficult to keep the fitness at a high "
         "level if even walking makes you sweat. The fitness of the players decreases by %d.",
         nullptr},
        {173, [](CTeam&) {}, "loud fans", "The fans are getting louder every match. The fan level improves.",
         [](const CTeam&, const char* f) { return std::string(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        runner.ClearRecords();
        news.clear();
        c.before(team);

        ASSERT_TRUE(RunPlayerEvent(team, c.event));

        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(Box().title, c.title);
        if (c.shown) {
            EXPECT_EQ(Box().text, c.shown(team, c.text));
        }
        EXPECT_EQ(Box().flags, kEventBox);
        ASSERT_EQ(news.size(), 1u);
        EXPECT_EQ(NewsText(news[0]), std::string("event : ") + c.title);
    }
    // The state after all cases: spirit held at 200, reputation and fighting spirit at 0, fitness
    // down from 1 to 0, and a loud fan mood.
    EXPECT_EQ(team.teamSpirit, 200);
    EXPECT_EQ(team.fanReputation, 0);
    EXPECT_EQ(team.fightingSpirit, 0);
    EXPECT_EQ(team.squad[0]->fitness, 0);
    EXPECT_EQ(team.GetFanMood(), kMoodLoud);
}

// Steps of a whole squad are the same for every player, held within range,
// and the text shows the step drawn.
TEST_F(PlayerEvents, TheWholeSquadMovesByOneStep) {
    CPlayer& second = Add(kLeftWing);
    // At 99 the first player's freshness step is capped at 100. The second player, at 50, shows
    // the full step.
    player->freshness = 99;
    second.freshness = 50;
    // The first bytes differ only in the high nibble, 14 against 15. Event 180 brings both to 15,
    // so the rise is held at the top, while the low nibble 5 stays.
    player->attributes = {0xE5, 0x55, 0x55, 0x55, 0x55};
    second.attributes = {0xF5, 0x55, 0x55, 0x55, 0x55};

    ASSERT_TRUE(RunPlayerEvent(team, 150));
    // The step is read from the uncapped player, and the box text must show this same number.
    const int step = second.freshness - 50;
    EXPECT_GE(step, 2);
    EXPECT_LE(step, 5);
    EXPECT_EQ(player->freshness, 100);
    EXPECT_EQ(Box().text, Format("Your are satisfied with the training results. The team gets a half day of leisure "
                                 "time. The freshness is increasing by %d.",
                                 step));

    ASSERT_TRUE(RunPlayerEvent(team, 180));
    EXPECT_EQ(player->GetAttribute(kSkillAcceleration), 15);
    EXPECT_EQ(second.GetAttribute(kSkillAcceleration), 15);
    EXPECT_EQ(second.GetAttribute(kSkillFitness), 5);
    ASSERT_TRUE(RunPlayerEvent(team, 190));
    // Event 190 takes the second player's acceleration from 15 down to 13.
    EXPECT_EQ(second.GetAttribute(kSkillAcceleration), 13);
}

// The manager's own money: what he loses is at most what he has; a gain or
// a change of salary is a share of his salary.
TEST_F(PlayerEvents, TheManagersMoney) {
    struct Case {
        int event;
        int32_t balance;
        int32_t salary;
        const char* text;
        std::function<bool(int32_t balance, int32_t salary, int32_t shown)> expected;
    };
    // Worked cases: a 500 repair costs all of a 500 balance, leaving 0. A stolen wallet with a
    // balance of -300 shows 0 and leaves the balance as it was. A bonus near INT32_MAX leaves the
    // balance held at INT32_MAX.
    const Case cases[] = {
        {161, 500, 20000, "You had a car accident. You are fine, but it costs you %d \x80 to repair the damages.",
         [](int32_t b, int32_t, int32_t shown) { return b == 0 && shown == 500; }},
        {162, 100000, 20000, "You have had some misfortune with your investments. You lose %d \x80.",
         [](int32_t b, int32_t, int32_t shown) { return shown >= 800 && shown <= 2200 && b == 100000 - shown; }},
        {163, -300, 20000, "Your wallet was stolen. You lose %d \x80.",
         [](int32_t b, int32_t, int32_t shown) { return b == -300 && shown == 0; }},
        {158, 1000, 20000, "The club is happy with your performance. The club pays you a bonus of %d \x80.",
         [](int32_t b, int32_t, int32_t shown) { return shown >= 800 && shown <= 2200 && b == 1000 + shown; }},
        {164, 0, 20000,
         "The managing committee of the club has decided to increase your salary by %d \x80 to give you a sign of "
         "trust.",
         [](int32_t, int32_t s, int32_t shown) { return shown >= 800 && s == 20000 + shown; }},
        {165, 0, 20000, "The financial situation forces the club to reduce your salary by %d \x80.",
         [](int32_t, int32_t s, int32_t shown) { return shown >= 800 && s == 20000 - shown; }},
        {158, INT32_MAX - 10, 20000, "The club is happy with your performance. The club pays you a bonus of %d \x80.",
         [](int32_t b, int32_t, int32_t) { return b == INT32_MAX; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        runner.ClearRecords();
        g_manager.balance = c.balance;
        g_manager.salary = c.salary;

        ASSERT_TRUE(RunPlayerEvent(team, c.event));

        const std::string text = Box().text;
        // The amount is parsed from the first digit in the text. The text is then rebuilt from the
        // format, so nothing else in it may differ.
        const int32_t shown = std::atoi(text.c_str() + text.find_first_of("0123456789"));
        EXPECT_EQ(text, Format(c.text, shown));
        EXPECT_TRUE(c.expected(g_manager.balance, g_manager.salary, shown)) << Box().text;
    }
}

// A computer-run club gets the effect without box or news; the manager's
// money is not its business.
TEST_F(PlayerEvents, AComputerClubHearsNothingAndLeavesTheManagersMoney) {
    // With the manager at g_noClubTeam, the fixture's team counts as computer-run.
    g_manager.club = &g_noClubTeam;
    g_manager.balance = 5000;
    g_manager.salary = 20000;
    team.teamSpirit = 100;

    // The events still report that they happened, even though no box is shown.
    EXPECT_TRUE(RunPlayerEvent(team, 101));
    EXPECT_TRUE(RunPlayerEvent(team, 158));
    EXPECT_TRUE(RunPlayerEvent(team, 164));

    EXPECT_GT(team.teamSpirit, 100);
    EXPECT_EQ(g_manager.balance, 5000);
    EXPECT_EQ(g_manager.salary, 20000);
    EXPECT_TRUE(runner.Records().empty());
    EXPECT_TRUE(news.empty());
}

// The club's money: what a player is paid or pays back, a share of the
// booked balance either way, and the main sponsor's basic sum.
TEST_F(PlayerEvents, TheClubsMoney) {
    player->SetSalary(50000);
    player->bonusTens = 30;
    // The stadium cost drives the balance to -40000, the base for the share events below.
    team.account.Book(kCostStadium, 40000);  // the balance is -40000

    ASSERT_TRUE(RunPlayerEvent(team, 80));
    // Event 80 pays the player between 300 and 1300, booked as a player cost.
    const int32_t paid = -40000 - team.account.GetBalance();
    EXPECT_GE(paid, 300);
    EXPECT_LE(paid, 300 + 1000);
    EXPECT_EQ(team.account.GetFigure(kCostPlayer), static_cast<uint32_t>(paid));
    EXPECT_EQ(Box().text, Format("Ole 'Bear' Dahl has won a lawsuit against the club. The club has to pay him a "
                                 "vacation bonus. This increases his motivation to %d, but the club has to pay %d "
                                 "\x80 to him.",
                                 player->motivation, paid));

    const int32_t before = team.account.GetBalance();
    ASSERT_TRUE(RunPlayerEvent(team, 117));
    const int32_t income = team.account.GetBalance() - before;
    // The income is 2 to 5 percent of the debt left after event 80. A balance of -40300 allows 806
    // to 2015.
    EXPECT_GE(income, 2 * -before / 100);
    EXPECT_LE(income, 5 * -before / 100);
    EXPECT_EQ(team.account.GetFigure(kIncomeMiscellaneous), static_cast<uint32_t>(income));

    ContractRecord sponsor;
    sponsor.amount = 100000;
    sponsor.term = 2;
    team.account.SetContract(kContractMainSponsor, sponsor);
    ASSERT_TRUE(RunPlayerEvent(team, 172));
    // The main sponsor's basic sum of 100000 is cut by 3 to 10 percent, and the cut is booked as a
    // miscellaneous cost.
    const uint32_t cut = 100000 - team.account.GetContract(kContractMainSponsor).amount;
    EXPECT_GE(cut, 3000u);
    EXPECT_LE(cut, 10000u);
    EXPECT_EQ(team.account.GetFigure(kCostMiscellaneous), cut);
}

// The largest salary and bonus a player can have do not wrap what he is
// paid or gives round to a trifle: the draws are replayed to know the sums.
TEST_F(PlayerEvents, TheLargestContractsDoNotWrapTheSums) {
    player->SetSalary(UINT32_MAX);
    player->bonusTens = UINT16_MAX;
    const int64_t bonus = player->GetBonus();
    const int64_t salaryShare = player->GetSalary() / 50;
    struct Case {
        int event;
        // The number of Rand calls the event makes before the draw that sets the amount.
        int drawsBefore;  // the player's pick, and his motivation's step
        int64_t base;
        std::function<int64_t(int64_t draw)> product;  // of the draw, before its shift
    };
    const Case cases[] = {
        {81, 2, bonus, [&](int64_t draw) { return salaryShare * draw; }},
        {96, 1, 0, [&](int64_t draw) { return bonus * 3 * draw; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        SeedRandom(12345);
        for (int i = 0; i < c.drawsBefore; ++i)
            Rand();
        // Replays the same draw the event will make; the product exceeds INT32_MAX, so a 32-bit
        // sum would wrap.
        const int64_t product = c.product(Rand());
        ASSERT_GT(product, INT32_MAX);
        // The expected cost is the base plus the product shifted right by 15.
        const int64_t expected = c.base + (product >> 15);
        // Reseeding makes the event repeat the draws just replayed.
        SeedRandom(12345);
        const uint32_t before = team.account.GetTotalCosts();

        ASSERT_TRUE(RunPlayerEvent(team, c.event));

        EXPECT_EQ(team.account.GetTotalCosts() - before, expected);
    }
}

// In a women's game the titles and texts take her wording.
TEST_F(PlayerEvents, TheWomensWording) {
    uint32_t options = kOptWomensGame;
    // g_pOptions points at a local, which is why TearDown clears it.
    g_pOptions = &options;
    player->motivation = 118;

    ASSERT_TRUE(RunPlayerEvent(team, 15));
    EXPECT_EQ(Box().title, "bad girl");
    EXPECT_EQ(Box().text, "Ole 'Bear' Dahl has started to foul the opponents more and more. She has become a bad girl.");
    ASSERT_TRUE(RunPlayerEvent(team, 42));
    EXPECT_EQ(Box().text,
              "Ole 'Bear' Dahl became a mother last night. She is very happy. Her motivation increases by 2 to 120.");
    ASSERT_TRUE(RunPlayerEvent(team, 48));
    EXPECT_EQ(Box().text, "Ole 'Bear' Dahl shows good performance on an other positions. Beside her regular position "
                          "CB she gains the alternative position LP .");
}

using PlayerEventsInAWorld = ManagerAtClub;

// A foreign player takes the nationality of the club's nation, as his first
// or his second; a squad of its own nation's players has nobody to take it.
TEST(PlayerEventsNaturalisation, AForeignPlayerIsNaturalised) {
    struct Case {
        int event;
        bool foreigner;
        const char* text;
    };
    const Case cases[] = {
        {156, true, "The player Ada 'Axe' Berg requested the local nationality weeks ago. He was now naturalized."},
        {157, true,
         "The player Ada 'Axe' Berg requested the local nationality weeks ago. He was naturalized and now he has two "
         "nationalities."},
        {156, false, ""},
    };
    std::vector<std::string> news;
    for (const Case& c : cases) {
        // A fresh world for each case, with the player at squad index 3 made foreign by giving him
        // nationality home + 1.
        PlayerEventsInAWorld m;
        SeedRandom(1);
        news.clear();
        g_manager.newsList = &news;
        CTeam& club = m.Club();
        const uint16_t home = m.Nation().nationNumber;
        CPlayer& foreigner = *club.squad[3];
        if (c.foreigner) {
            foreigner.nationality = static_cast<uint16_t>(home + 1);
            foreigner.firstName = "Ada";
            foreigner.nickname = "Axe";
            foreigner.lastName = "Berg";
        }

        // The event happens only when there is a foreign player to naturalise.
        EXPECT_EQ(RunPlayerEvent(club, c.event), c.foreigner);

        if (!c.foreigner) {
            EXPECT_TRUE(m.runner.Records().empty());
            continue;
        }
        // Event 156 replaces the first nationality; event 157 sets the second.
        EXPECT_EQ(c.event == 156 ? foreigner.nationality : foreigner.secondNationality, home);
        ASSERT_EQ(m.runner.Records().size(), 1u);
        EXPECT_EQ(m.runner.Records()[0].text, c.text);
        ASSERT_EQ(news.size(), 1u);
        EXPECT_EQ(NewsText(news[0]), std::string("event : ") + (c.event == 156 ? "naturalization" : "second nationality"));
    }
    // Not a fixture, so the manager, whose news list points at the local vector, is reset by hand.
    ResetManager();
}

// Records the number of each event the listener hears, in order.
class Counter : public PlayerEventListener {
public:
    void EventHappened(const CTeam&, int event) override { events.push_back(event); }
    std::vector<int> events;
};

// The training draws an event about one week in three: a computer team's
// whole week and the user's week in fifths alike, and the listener hears
// each one that happened.
TEST_F(PlayerEvents, TheTrainingDrawsTheEvents) {
    // Fifteen more players, with positions cycling from kLeftBack through the two that follow it.
    for (int i = 0; i < 15; ++i)
        Add(kLeftBack + i % 3);
    // Sets a week of kMaxUnitsPerWeek training units for the runs below.
    const TrainingWeekScope week{kMaxUnitsPerWeek};
    const GameDateScope date{Date(2023, 7, 12)};
    struct Case {
        const char* what;
        bool user;
        int runsPerWeek;
    };
    const Case cases[] = {{"a computer team's week", false, 1}, {"the user's week in fifths", true, 5}};
    for (const Case& c : cases) {
        g_manager.club = c.user ? &team : &g_noClubTeam;
        Counter counter;
        const PlayerEventScope listening(counter);
        SeedRandom(17);
        constexpr int kWeeks = 300;
        for (int w = 0; w < kWeeks; ++w) {
            // Splits the week into equal slices, one per run: the whole week once, or fifths.
            const int units = kMaxUnitsPerWeek / c.runsPerWeek;
            for (int run = 0; run < c.runsPerWeek; ++run)
                team.RunTrainingUnits(run * units, (run + 1) * units);
            for (auto& p : team.squad)
                p->status = 0;
        }
        // Over 300 weeks, about 100 events are expected; any count strictly between 70 and 130
        // passes.
        EXPECT_GT(counter.events.size(), kWeeks / 3 * 7 / 10) << c.what;
        EXPECT_LT(counter.events.size(), kWeeks / 3 * 13 / 10) << c.what;
        // Only the user's club shows boxes.
        EXPECT_EQ(runner.Records().empty(), !c.user) << c.what;
    }
    EXPECT_EQ(GetPlayerEventListener(), nullptr);
}

}  // namespace player_events_test
