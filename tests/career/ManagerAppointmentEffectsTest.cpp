/*
 * Tests the effects of holding diary appointments that need no negotiation: public and team
 * commitments, training camps, tournaments, hospital visits and work engagements. HeldAppointments
 * points the manager's news list at its own vector and empties the squad, and Hold books one entry
 * on kDay and holds that day. SeedForDraws picks a seed whose next draws below 100 land in chosen
 * ranges, so each case forces one outcome. The checks then read the single box recorded by the
 * runner, the news lines, and the club's and players' values.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "career/CoachingSkillTables.h"
#include "career/ManagerAppointmentEffects.h"
#include "platform/Random.h"
#include "tests/career/DiaryFixture.h"
#include "tests/career/ManagerFixture.h"
#include "world/NewsLine.h"
#include "world/Player.h"
#include "world/Team.h"

namespace manager_appointment_effects_test {

// The diary's appointments without a negotiation, held through the day
// step's call on their day; the boxes shown and the news lines written are
// recorded.

constexpr int kDay = 10;
// Flag words the checks expect with the news line of a won and a lost commitment, and on the boxes
// of a commitment and a failed engagement; the tests only compare them.
constexpr uint32_t kWonNews = 0x004000;
constexpr uint32_t kLostNews = 0x000040;
constexpr uint32_t kCommitmentBox = 0x128;
constexpr uint32_t kEngagementFailedBox = 0x124;

// Seeds the generator so that its next draws below 100 fall into the
// given ranges [low, high), one after the other. The search takes about
// as many seeds as the ranges' chances multiplied give one in.
void SeedForDraws(const std::vector<std::pair<int, int>>& ranges) {
    // The loop has no bound and ends only when a seed fits, so every range must be non-empty and
    // lie within 0 to 100.
    for (uint32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        bool fits = true;
        for (const auto& [low, high] : ranges) {
            // The draw is made before the && is evaluated, so each range uses up one draw even
            // after an earlier one missed.
            const int r = RandBelow(100);
            fits = fits && r >= low && r < high;
        }
        if (fits) {
            // Seeding again with the same seed rewinds the generator, so the code under test makes
            // exactly the draws that were checked.
            SeedRandom(seed);
            return;
        }
    }
}
// For example, SeedForDraw(20) asks for the range [20, 21), which about one seed in a hundred
// meets.
void SeedForDraw(int r) { SeedForDraws({{r, r + 1}}); }

struct HeldAppointments : ManagerAtClub {
    std::vector<std::string> news;

    HeldAppointments() {
        // News lines from the held appointment are collected in news while the pointer is set.
        g_manager.newsList = &news;
        // With the squad empty, only the players added by AddPlayer are affected, and squad index
        // i matches the order of a case's players.
        Club().squad.clear();
    }
    // The pointer is cleared because news is destroyed with the fixture.
    ~HeldAppointments() { g_manager.newsList = nullptr; }

    CPlayer& AddPlayer(int position = 3) {
        Club().squad.push_back(MakeCalendarPlayer(1, position, 8));
        // The squad holds pointers, so this reference stays valid when more players are pushed.
        return *Club().squad.back();
    }
    void Hold(int kind, uint32_t variant = 0, int value = 0) {
        // Only kinds from kFirstCommitment to kLastCommitment carry the variant as an extra word
        // and a 1 in the head word; other kinds are booked with no extra words.
        const bool commitment = kind >= DiaryKind::kFirstCommitment && kind <= DiaryKind::kLastCommitment;
        BookDiaryEntry(kDay, DiaryHeadWord(kind, value, commitment ? 1 : 0),
                       commitment ? std::vector<uint32_t>{variant} : std::vector<uint32_t>{});
        // The entry is held on the same day it was booked for.
        g_manager.HoldAppointment(kDay);
    }
    const ModalRecord& OnlyBox() const {
        // Expects that exactly one box was recorded, then returns the first.
        EXPECT_EQ(runner.Records().size(), 1u);
        return runner.Records().front();
    }
};

// The commitments with the public: a step of the club's climate with a
// chance of the variant times the base, told in a box and a news line.
TEST(HeldCommitments, ThePublicHearsOfEachCommitment) {
    using namespace CommitmentKind;
    const struct {
        const char* what;
        int kind;
        uint32_t variant;
        int draw;
        const char* title;
        const char* text;
        int picture;
        // picture is expected in the box's extra field; won selects the news flag and a climate
        // step of one.
        bool won;
    } cases[] = {
        {"the exclusive press conference: 21 %", kPressConference, 2, 20, "press conference successfully",
         "The press conference increased the public interest.", 0, true},
        {"... no more", kPressConference, 2, 21, "press conference not successfully",
         "The press conference didn't increase the public interest.", 2, false},
        {"the cheap one: 7 %", kPressConference, 0, 7, "press conference not successfully",
         "The press conference didn't increase the public interest.", 2, false},
        {"sponsors won", kSponsorPresentation, 1, 13, "sponsor presentation successfully",
         "The sponsor presentation causes a better financial environment.", 3, true},
        {"no sponsors", kSponsorPresentation, 1, 14, "sponsor presentation not successfully",
         "The sponsor presentation didn't make the financial environment any better.", 2, false},
        {"new fans", kSeasonEndParty, 0, 4, "season end party very successfully",
         "The party has won the club a lot of new fans.", 0, true},
        {"no new fans", kSeasonEndParty, 0, 5, "season end party successfully",
         "Nice party for the fans. But it couldn't win any new fans for the club.", 2, false},
        {"no talent", kClubPresentation, 0, 15, "club presentation not successful",
         "The club presentation didn't find any talented player.", 2, false},
    };
    // With variant 2 the press conference wins on draws up to 20 and loses from 21, a chance of 21
    // in 100. The sponsor presentation of variant 1 wins below 14, and the season end party of
    // variant 0 below 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeldAppointments m;
        CTeam& club = m.Club();
        club.flags &= static_cast<uint8_t>(~kTeamMediaTown);
        club.coachCode &= 0x0F;
        // These packed bytes give a media attention, financial environment and fan amount of 3
        // each, which the checks below take as the unchanged level.
        club.boardAndMedia = 0x33;
        club.fansAndFinance = 0x33;
        club.fanAmount = 0x63;
        // At 99, any raise of the fans' reputation shows the clamp at 100.
        club.fanReputation = 99;
        SeedForDraw(c.draw);

        m.Hold(c.kind, c.variant);

        const ModalRecord& box = m.OnlyBox();
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.flags, kCommitmentBox);
        EXPECT_EQ(box.extra, c.picture);
        // Exactly one news line is written, built from the box's title and the won or lost flag.
        EXPECT_EQ(m.news, std::vector<std::string>{NewsLine(c.title, c.won ? kWonNews : kLostNews)});
        const int step = c.won ? 1 : 0;
        // Only the commitment's own climate value moves, by one step and only when it was won.
        EXPECT_EQ(club.GetMediaAttention(), 3 + (c.kind == kPressConference ? step : 0));
        EXPECT_EQ(club.GetFinancialEnvironment(), 3 + (c.kind == kSponsorPresentation ? step : 0));
        EXPECT_EQ(club.GetFanAmount(), 3 + (c.kind == kSeasonEndParty ? step : 0));
        const bool raisesReputation = c.kind == kSeasonEndParty || c.kind == kClubPresentation;
        // The season end party and the club presentation raise the reputation even when they fail,
        // as the "no new fans" and "no talent" cases show.
        EXPECT_EQ(club.fanReputation, raisesReputation ? 100 : 99) << "at most 100";
        // Not even a won commitment of these cases adds a youth player.
        EXPECT_TRUE(club.youth.empty());
    }
}

// The talent's age and strength follow his name without a blank.
TEST(HeldCommitments, AClubPresentationWinsATalentForTheYouthTeam) {
    HeldAppointments m;
    m.Club().fanReputation = 50;
    // A draw of 14 wins the presentation, where 15 lost above; from 50 the reputation then rises
    // to 52.
    SeedForDraw(14);

    m.Hold(CommitmentKind::kClubPresentation);

    ASSERT_EQ(m.Club().youth.size(), 1u);
    const CPlayer& talent = *m.Club().youth.back();
    const ModalRecord& box = m.OnlyBox();
    EXPECT_EQ(box.title, "club presentation successfully");
    // Besides the name running into "(", "years," is followed by "strength" with no blank.
    EXPECT_EQ(box.text, "The club presentation did win " + talent.GetDisplayName(true) + "(" +
                            std::to_string(talent.GetAge()) + " years,strength " +
                            std::to_string(talent.GetStrengthClass()) + ") for your youth team.");
    EXPECT_EQ(box.extra, 0);
    EXPECT_EQ(m.news, std::vector<std::string>{NewsLine(box.title, kWonNews)});
    EXPECT_EQ(m.Club().fanReputation, 52);
}

// The talent is as good as the club's youth spending: a rich youth team
// brings forth talent 3 or more every time, none at all talent 0.
TEST(HeldCommitments, TheYouthTeamsSpendingMakesThePresentationsTalent) {
    const struct {
        uint32_t spending;
        int leastTalent, mostTalent;
    } cases[] = {{2000000, 3, 4}, {0, 0, 0}};
    // A case books 2,000,000 as youth-team cost or nothing at all.
    for (const auto& c : cases)
        for (int draw = 0; draw < 15; ++draw) {
            SCOPED_TRACE(testing::Message() << c.spending << " draw " << draw);
            HeldAppointments m;
            m.Club().account.Book(kCostYouthTeam, c.spending);
            // Every draw from 0 to 14 wins the presentation, so each run yields exactly one talent
            // to check.
            SeedForDraw(draw);
            m.Hold(CommitmentKind::kClubPresentation);
            ASSERT_EQ(m.Club().youth.size(), 1u);
            EXPECT_GE(m.Club().youth.back()->GetTalent(), c.leastTalent);
            EXPECT_LE(m.Club().youth.back()->GetTalent(), c.mostTalent);
        }
}

// The commitments with the team work on every player, without a word.
TEST(HeldCommitments, TheTeamsCommitmentsWorkOnEachPlayer) {
    using namespace CommitmentKind;
    // Aggregate initialisation fills the fields in order, so {50} sets only the freshness and {50,
    // 99} also the fitness; the rest keep these defaults.
    struct Before {
        int freshness = 50;
        int fitness = 50;
        int motivation = 100;
        uint16_t status = 0;
    };
    // daysOut is compared with the status shifted right by kDaysOutShift.
    struct After {
        int freshness;
        int fitness;
        int motivation;
        int daysOut;
    };
    // The statuses pack days out above the low byte, as in 10 << 8 | kUnavailable. Injured players
    // lose days (10 to 8, 20 to 17, 1 stays 1), while a player with 10 days but no injury flag
    // keeps them. Every player gains 2 fitness, capped at 100.
    constexpr uint16_t kUnavailable = CPlayer::kInjured;
    const struct {
        const char* what;
        int kind;
        uint32_t variant;
        std::vector<std::pair<int, int>> draws;  // one per player
        std::vector<Before> players;
        // The team trip's motivation gain is +1 below 45, +2 from 45 to 89 and nothing from 90,
        // while freshness rises by 6 to at most 100 (96 to 100).
        std::vector<After> expected;
    } cases[] = {
        {"the exclusive team trip: +6 freshness, a draw below 45 motivates by 1",
         kTeamTrip,
         2,
         {{44, 45}, {45, 46}},
         {{50}, {96}},
         {{56, 50, 101, 0}, {100, 50, 102, 0}}},
        {"... below 90 by 2",
         kTeamTrip,
         2,
         {{89, 90}, {90, 91}},
         {{}, {}},
         {{56, 50, 102, 0}, {56, 50, 100, 0}}},
        {"the cheap team party costs 2 freshness",
         kTeamParty,
         0,
         {},
         {{2}, {3}},
         {{0, 50, 100, 0}, {1, 50, 100, 0}}},
        {"the cheap motivation seminar: 0-14 +1",
         kMotivationSeminar,
         0,
         {{0, 1}, {14, 15}},
         {{}, {}},
         {{50, 50, 101, 0}, {50, 50, 101, 0}}},
        {"... 15-29 +2",
         kMotivationSeminar,
         0,
         {{15, 16}, {29, 30}},
         {{}, {}},
         {{50, 50, 102, 0}, {50, 50, 102, 0}}},
        {"... 30 nothing, and at most 120",
         kMotivationSeminar,
         0,
         {{30, 31}, {15, 30}},
         {{}, {50, 50, 119}},
         {{50, 50, 100, 0}, {50, 50, 120, 0}}},
        {"the cheap special hospital visit cuts the days out, never below 1, and gives all fitness",
         kSpecialHospitalVisit,
         0,
         {},
         {{50, 50, 100, static_cast<uint16_t>(10 << 8 | kUnavailable)},
          {50, 50, 100, static_cast<uint16_t>(20 << 8 | kUnavailable)},
          {50, 50, 100, static_cast<uint16_t>(1 << 8 | kUnavailable)},
          {50, 99, 100, static_cast<uint16_t>(10 << 8)}},
         {{50, 52, 100, 8}, {50, 52, 100, 17}, {50, 52, 100, 1}, {50, 100, 100, 10}}},
        {"the short training camp: fitness, then motivation",
         kShortTrainingCamp,
         1,
         {{59, 60}, {60, 61}},
         {{}, {}},
         {{50, 54, 102, 0}, {50, 54, 100, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeldAppointments m;
        // At 199, the raise from the team party and the motivation seminar shows the cap of 200;
        // the other kinds leave it at 199.
        m.Club().teamSpirit = 199;
        for (const Before& b : c.players) {
            CPlayer& p = m.AddPlayer();
            p.freshness = static_cast<uint8_t>(b.freshness);
            p.fitness = static_cast<uint8_t>(b.fitness);
            p.motivation = static_cast<uint8_t>(b.motivation);
            p.status = b.status;
        }
        // Two exact single-value draws, as in the team trip case, take about ten thousand seeds to
        // find.
        SeedForDraws(c.draws);

        m.Hold(c.kind, c.variant);

        // The team's commitments show no box and write no news line.
        EXPECT_TRUE(m.runner.Records().empty());
        EXPECT_TRUE(m.news.empty());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const CPlayer& p = *m.Club().squad[i];
            EXPECT_EQ(p.freshness, c.expected[i].freshness) << "player " << i;
            EXPECT_EQ(p.fitness, c.expected[i].fitness) << "player " << i;
            EXPECT_EQ(p.motivation, c.expected[i].motivation) << "player " << i;
            // Players with status 0 are expected to have 0 days out.
            EXPECT_EQ(p.status >> CPlayer::kDaysOutShift, c.expected[i].daysOut) << "player " << i;
        }
        const bool spirited = c.kind == kTeamParty || c.kind == kMotivationSeminar;
        EXPECT_EQ(m.Club().teamSpirit, spirited ? 200 : 199) << "at most 200";
    }
}

// An attribute draw for each of a field player's ten attributes, for the
// first five only of a goalkeeper; none goes beyond 15.
TEST(HeldCommitments, ATrainingCampImprovesAttributes) {
    for (const int position : {kGoalkeeper, kCentreBack}) {
        SCOPED_TRACE(position);
        HeldAppointments m;
        CPlayer& player = m.AddPlayer(position);
        for (int i = 0; i < kAttributeCount; ++i)
            player.SetAttribute(i, 7);
        // Attribute 0 starts at the cap of 15 and must stay there despite a successful draw.
        player.SetAttribute(0, 15);
        player.fitness = 99;
        // Every forced draw lies below 75 and improves its attribute; the goalkeeper's case forces
        // ten although only five attributes draw.
        SeedForDraws(std::vector<std::pair<int, int>>(kAttributeCount, {0, 75}));

        m.Hold(CommitmentKind::kTrainingCamp, 2);

        EXPECT_EQ(player.GetAttribute(0), 15);
        const int improved = position == kGoalkeeper ? kKeeperAttributeCount : kAttributeCount;
        for (int i = 1; i < kAttributeCount; ++i)
            EXPECT_EQ(player.GetAttribute(i), i < improved ? 8 : 7) << "attribute " << i;
        // Fitness also rises from 99 to the maximum of 100.
        EXPECT_EQ(player.fitness, 100);
    }
}

TEST(HeldCommitments, ATournamentRaisesTheFightingSpiritFirst) {
    HeldAppointments m;
    m.Club().fightingSpirit = 190;
    CPlayer& player = m.AddPlayer();
    player.SetAttribute(3, 4);
    // Attributes draw in order, so only the fourth draw, 25, lifts attribute 3, from 4 to 5; the
    // draws of 50 and above leave the others unchanged.
    SeedForDraws({{50, 100}, {50, 100}, {50, 100}, {25, 26}, {50, 100}, {50, 100}});

    m.Hold(CommitmentKind::kTournament, 1);

    // The fighting spirit rises by 6, from 190 to 196.
    EXPECT_EQ(m.Club().fightingSpirit, 196);
    EXPECT_EQ(player.GetAttribute(3), 5) << "a draw of 25 within a chance of 50 %";
}

// A training camp's further days, and kinds the diary does not know, do
// nothing at all, not even draw.
TEST(HeldAppointmentEffects, OtherKindsDoNothing) {
    // The training camp's further day, plus the kinds 28 and 300, are treated as kinds that do
    // nothing.
    for (const int kind : {DiaryKind::kTrainingCampDay, 28, 300}) {
        HeldAppointments m;
        CPlayer& player = m.AddPlayer();
        SeedRandom(3);

        m.Hold(kind);

        EXPECT_TRUE(m.runner.Records().empty()) << kind;
        EXPECT_TRUE(m.news.empty()) << kind;
        EXPECT_EQ(player.motivation, 100) << kind;
        // The next draw equals the first draw after reseeding with 3 only if holding the
        // appointment drew nothing.
        const int next = Rand();
        SeedRandom(3);
        EXPECT_EQ(next, Rand()) << kind;
    }
}

// The season's visits are counted when they are booked: each booked visit
// cheers its player up, the third one too, which took the last of them.
TEST(HeldAppointmentEffects, EveryBookedHospitalVisitCheersItsPlayerUp) {
    HeldAppointments m;
    CPlayer& player = m.AddPlayer();
    player.motivation = 80;
    // Each booking takes one of the season's three remaining visits, down to 0.
    g_manager.remainingCount[DiaryKind::kHospitalVisit] = 3;
    for (int visit = 0; visit < 3; ++visit)
        ASSERT_TRUE(g_manager.BookAppointment(DiaryKind::kHospitalVisit, kDay + visit, &player)) << visit;
    ASSERT_EQ(g_manager.remainingCount[DiaryKind::kHospitalVisit], 0);

    for (int visit = 0; visit < 3; ++visit) {
        // A seed with which the visit's draws do raise his motivation.
        CPlayer cheered = player;
        uint32_t seed = 0;
        // This search also has no bound and stops at the first seed whose draws change the copy's
        // motivation.
        while (cheered.motivation == player.motivation) {
            cheered = player;
            SeedRandom(++seed);
            // The test holds a visit equal to ChangeForm(1) followed by ChangeMotivation(5), with
            // the same draws.
            cheered.ChangeForm(1);
            cheered.ChangeMotivation(5);
        }
        // Rewinding to the found seed makes the held visit draw what the copy drew.
        SeedRandom(seed);

        g_manager.HoldAppointment(kDay + visit);

        EXPECT_EQ(player.motivation, cheered.motivation) << visit;
        EXPECT_EQ(player.formByte, cheered.formByte) << visit;
    }
    // Hospital visits show no box.
    EXPECT_TRUE(m.runner.Records().empty());
}

// A visit whose player has left the squad since comes to nothing.
TEST(HeldAppointmentEffects, AVisitToAPlayerWhoLeftDoesNothing) {
    HeldAppointments m;
    CPlayer& player = m.AddPlayer();
    player.motivation = 80;
    SeedRandom(1);

    // The value 5 goes into the head word while the squad has only one player.
    m.Hold(DiaryKind::kHospitalVisit, 0, 5);

    EXPECT_EQ(player.motivation, 80);
    const int next = Rand();
    SeedRandom(1);
    // The equal draw shows the visit made no draw at all.
    EXPECT_EQ(next, Rand());
    EXPECT_TRUE(m.runner.Records().empty());
}

// An engagement's skill comes on its card while the coaching level lets
// him hold one more; else, or when it brought nothing, he is told so.
TEST(HeldAppointmentEffects, AnEngagementMayBringASkill) {
    const struct {
        const char* what;
        int kind;
        int draw;
        size_t held;
        bool gained;
    } cases[] = {
        {"fan advertisement", DiaryKind::kFirstWorkEngagement, 10, 0, true},
        {"a skill beyond the 15 of level 10", DiaryKind::kFirstWorkEngagement, 10, 15, false},
        {"no talent found", DiaryKind::kFirstWorkEngagement + 1, 99, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeldAppointments m;
        g_manager.coachingLevel = 10;
        // Level 10 allows 15 usable skills, so holding 15 leaves no room for one more.
        ASSERT_EQ(g_usableSkillsByLevel[10], 15);
        while (g_manager.coachingSkills.size() < c.held)
            g_manager.coachingSkills.push_back(std::make_unique<CCoachingSkill>());
        // A draw of 10 makes the first work engagement bring a skill; 99 makes the next kind find
        // nothing.
        SeedForDraw(c.draw);

        m.Hold(c.kind);

        EXPECT_EQ(g_manager.coachingSkills.size(), c.held + (c.gained ? 1 : 0));
        const ModalRecord& box = m.OnlyBox();
        if (c.gained) {
            EXPECT_EQ(box.kind, "coaching skill");
            EXPECT_EQ(box.title, "Commitment successful");
            // A skill gained this way carries fromEngagement set to 1.
            EXPECT_EQ(g_manager.coachingSkills.back()->fromEngagement, 1);
        } else {
            EXPECT_EQ(box.title, "engagement not successfully");
            EXPECT_EQ(box.text, "Unfortunately you could achieve nothing.");
            EXPECT_EQ(box.flags, kEngagementFailedBox);
            // A failed engagement and a full card give the same box, with extra set to 1.
            EXPECT_EQ(box.extra, 1);
        }
        // Engagements write no news line, whether they succeed or not.
        EXPECT_TRUE(m.news.empty());
    }
}

}  // namespace manager_appointment_effects_test
