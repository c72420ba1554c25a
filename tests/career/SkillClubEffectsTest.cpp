/*
 * Tests how the club effects of coaching skills change the managed club of a small `ManagerAtClub`
 * world, one effect kind number at a time. Each case builds a fresh `ClubEffects`, sets the club
 * fields the effect reads, and calls `Apply`, which goes through `ApplyClubEffect`, or `Colour`,
 * which goes through `CCoachingSkill::ApplyEffect`. It then checks the return value, the changed
 * state and the exact message text. Where an effect draws random numbers, the case seeds the
 * generator first, and some cases replay the seed afterwards to count how many draws the effect
 * used. The interest rates and the manager's own data are globals that the tests write directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

#include "career/CoachingSkillTables.h"
#include "career/SkillEffects.h"
#include "engine/ScreenWords.h"
#include "finance/InterestRates.h"
#include "platform/Random.h"
#include "tests/career/ManagerFixture.h"
#include "tests/finance/BigArena.h"
#include "world/CoachingSkill.h"
#include "world/Player.h"
#include "world/PlayerNames.h"
#include "world/Team.h"

namespace skill_club_effects_test {

// The club effects of the coaching skills, kind by kind, on the managed
// club of a small world. A chance of 100 % always hits and one of 0 %
// never does; where a draw picks something else the generator is seeded.

struct ClubEffects : ManagerAtClub {
    // Text of the most recent `Apply` or `Colour` call; both clear it first, so a test only ever
    // sees the message of its own last call.
    std::string message;

    // Every case starts from a club with no flags, the default coach, empty youth and amateur
    // lists and no named amateur team. Effects that look for a youth player or an amateur
    // therefore find nobody unless the test adds one.
    ClubEffects() {
        CTeam& club = Club();
        club.flags = 0;
        club.coachCode = CTeam::kDefaultCoachCode;
        club.youth.clear();
        club.amateurs.clear();
        club.amateurTeamName.clear();
    }

    // The effect is passed as a brace list of kind, direction and amount. The tests read the
    // returned bool as whether the effect took place, for example whether its chance hit.
    bool Apply(int kind, bool benefit, int amount) {
        message.clear();
        return ApplyClubEffect({kind, benefit, amount}, Club(), message);
    }
    // The colour the use dialog shows: the skill's frame turns "took place"
    // into good or bad for the manager.
    bool Colour(int kind, bool benefit, int amount) {
        // Slot 0 of a fresh skill carries the effect, and the sign of the kind encodes the
        // direction: kind 37 as a downside is stored as -37. The amount is narrowed to `uint8_t`,
        // and the tests only pass values up to 100.
        CCoachingSkill skill;
        skill.kinds[0] = static_cast<int8_t>(benefit ? kind : -kind);
        skill.amounts[0] = static_cast<uint8_t>(amount);
        message.clear();
        return skill.ApplyEffect(0, Club(), nullptr, message);
    }
    // Appends a calendar player and packs strength into the high nibble and talent 3 into the low
    // one: strength 4 gives 0x43 and strength 10 gives 0xA3. The fixed last name and birthday make
    // the messages predictable, such as "Player Young".
    CPlayer& AddTo(PlayerList& list, int strength, const char* name) {
        list.push_back(MakeCalendarPlayer(1, 3, strength));
        list.back()->strengthTalent = static_cast<uint8_t>(strength << 4 | 3);
        list.back()->lastName = name;
        list.back()->birthday = PackDate(Date(1982, 3, 1));
        return *list.back();
    }
    // Only the amount varies between callers; the term is always 2. The record number picks which
    // contract of the club's account is overwritten.
    void SetContract(uint32_t record, uint32_t amount) {
        ContractRecord contract;
        contract.amount = amount;
        contract.term = 2;
        Club().account.SetContract(record, contract);
    }
};

// The number a message names in euros.
uint32_t EurosNamed(const std::string& message) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(message, m, std::regex("(\\d+) \x80")));
    return m.empty() ? 0 : static_cast<uint32_t>(std::stoul(m[1]));
}

// The cases show the limits: fighting and team spirit stop at 200, fan reputation and the
// committee's confidence at 100, and all four at 0. For example, 195 + 10 is clamped to 200. The
// message names the clamped value, and the effect still returns true.
TEST(SkillClubEffects, ClimateValuesMoveByTheAmountWithinTheirLimits) {
    const struct {
        int kind;
        bool benefit;
        int amount;
        uint8_t CTeam::*value;
        int before;
        int after;
        const char* message;
    } cases[] = {
        {15, true, 10, &CTeam::fightingSpirit, 100, 110, "The fighting spirit is increasing from 100 to 110."},
        {15, true, 10, &CTeam::fightingSpirit, 195, 200, "The fighting spirit is increasing from 195 to 200."},
        {15, false, 10, &CTeam::fightingSpirit, 5, 0, "The fighting spirit is decreasing from 5 to 0."},
        {16, true, 7, &CTeam::teamSpirit, 198, 200, "The team spirit is increasing from 198 to 200."},
        {16, false, 7, &CTeam::teamSpirit, 100, 93, "The team spirit is decreasing from 100 to 93."},
        {18, true, 20, &CTeam::fanReputation, 90, 100, "The fan reputation is increasing from 90 to 100."},
        {18, false, 20, &CTeam::fanReputation, 15, 0, "The fan reputation is decreasing from 15 to 0."},
        {19, true, 5, &CTeam::clubConfidence, 99, 100,
         "The managing committee's confidence is increasing from 99 to 100."},
        {19, false, 5, &CTeam::clubConfidence, 50, 45,
         "The managing committee's confidence is decreasing from 50 to 45."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClubEffects m;
        // The pointer to member lets one loop write and read a different `uint8_t` field per case.
        m.Club().*c.value = static_cast<uint8_t>(c.before);
        EXPECT_TRUE(m.Apply(c.kind, c.benefit, c.amount));
        EXPECT_EQ(m.Club().*c.value, c.after);
        EXPECT_EQ(m.message, c.message);
    }
}

// Media 3, board 3, fans 3 of at most 6, environment 3 before each case.
TEST(SkillClubEffects, GradesMoveOneStepWithTheAmountAsChance) {
    // A chance of 100 moves the grade exactly one step, and a chance of 0 leaves it and returns
    // false. Either way the other three grades must stay at 3.
    const struct {
        int kind;
        bool benefit;
        int amount;
        int media, board, fans, environment;
        bool moved;
        std::string message;
    } cases[] = {
        {20, true, 100, 4, 3, 3, 3, true, "The media attention is increasing to 'useful'."},
        {20, false, 100, 2, 3, 3, 3, true, "The media attention is decreasing to 'existing'."},
        {20, true, 0, 3, 3, 3, 3, false, "The media attention is remaining unchanged."},
        {21, true, 100, 3, 4, 3, 3, true,
         std::string("The managing committee's confidence is increasing to '") + g_nervesNames[4] + "'."},
        {21, false, 0, 3, 3, 3, 3, false, "The managing committee's confidence is remaining unchanged."},
        {23, true, 100, 3, 3, 4, 3, true, "The amount of fans increases to 'normal'."},
        {23, false, 100, 3, 3, 2, 3, true, "The amount of fans decreases  to 'small groups'."},
        {23, true, 0, 3, 3, 3, 3, false, "The amount of fans remains the same."},
        {31, true, 100, 3, 3, 3, 4, true, "The financial environment increases to normal."},
        {31, false, 100, 3, 3, 3, 2, true, "The financial environment decreases to acceptable."},
        {31, false, 0, 3, 3, 3, 3, false, "The financial environment remains unchanged."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClubEffects m;
        CTeam& club = m.Club();
        // Both nibbles of 0x33 are 3, so media attention and board attitude start at 3. 0x63 gives
        // a fan amount of 3 below its ceiling of 6. The high nibble 3 of 0x30 is the financial
        // environment.
        club.boardAndMedia = 0x33;
        club.fanAmount = 0x63;
        club.fansAndFinance = 0x30;
        // The return value equals `moved`: 100 always moves and 0 never does. With media at 3, the
        // benefit gives 4 ("useful") and the downside gives 2 ("existing").
        EXPECT_EQ(m.Apply(c.kind, c.benefit, c.amount), c.moved);
        EXPECT_EQ(club.GetMediaAttention(), c.media);
        EXPECT_EQ(club.GetBoardAttitude(), c.board);
        EXPECT_EQ(club.GetFanAmount(), c.fans);
        EXPECT_EQ(club.GetFinancialEnvironment(), c.environment);
        EXPECT_EQ(m.message, c.message);
    }
}

// At a limit the effect returns false even with a chance of 100 and gives the same "unchanged"
// text as a miss. The whole packed bytes are compared, so the neighbouring grades in each byte
// must stay untouched too.
TEST(SkillClubEffects, GradesAtTheirLimitsStay) {
    const struct {
        int kind;
        bool benefit;
        const char* message;
    } cases[] = {
        {20, true, "The media attention is remaining unchanged."},
        {21, true, "The managing committee's confidence is remaining unchanged."},
        {23, true, "The amount of fans remains the same."},
        {31, true, "The financial environment remains unchanged."},
        {20, false, "The media attention is remaining unchanged."},
        {31, false, "The financial environment remains unchanged."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClubEffects m;
        CTeam& club = m.Club();
        // 0x75 and 0x70 put media attention, board attitude and financial environment at their
        // tops, so a benefit has no room. 0x00 puts them at the bottom for the downsides. A fan
        // amount of 0x66 is already at its ceiling of 6.
        club.boardAndMedia = c.benefit ? 0x75 : 0x00;
        club.fanAmount = 0x66;
        club.fansAndFinance = c.benefit ? 0x70 : 0x00;
        EXPECT_FALSE(m.Apply(c.kind, c.benefit, 100));
        EXPECT_EQ(club.boardAndMedia, c.benefit ? 0x75 : 0x00);
        EXPECT_EQ(club.fanAmount, 0x66);
        EXPECT_EQ(club.fansAndFinance, c.benefit ? 0x70 : 0x00);
        EXPECT_EQ(m.message, c.message);
    }
}

// Each kind maps the direction to a fixed mood: kind 17 benefit gives normal, kind 22 gives
// euphorical or frustrated, kind 45 gives faithful or success-spoiled. The name arrays are indexed
// by mood value. A missed chance leaves the starting mood and says "not impressed".
TEST(SkillClubEffects, TheFansTakeAMoodWithTheAmountAsChance) {
    const struct {
        int kind;
        bool benefit;
        int amount;
        int mood;
        std::string message;
    } cases[] = {
        {17, true, 100, kMoodNormal, "The fans are acting normal again."},
        {17, true, 0, kMoodLoud, "The fans are not impressed."},
        {22, true, 100, kMoodEuphorical, std::string("The fan's attitude changes to '") + g_fanMoodNames[2] + "'."},
        {22, false, 100, kMoodFrustrated, std::string("The fan's attitude changes to '") + g_fanMoodNames[5] + "'."},
        {22, false, 0, kMoodLoud, "The fans are not impressed."},
        {45, true, 100, kMoodFaithful, std::string("The fans are ") + g_fanMoodNames[4] + "."},
        {45, false, 100, kMoodSuccessSpoiled, std::string("The fans are ") + g_fanMoodNames[3] + "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClubEffects m;
        m.Club().fansAndFinance = 0x41;
        // Amounts here are only 0 or 100, so "took place" is exactly "amount above 0".
        EXPECT_EQ(m.Apply(c.kind, c.benefit, c.amount), c.amount > 0);
        EXPECT_EQ(m.Club().GetFanMood(), c.mood);
        EXPECT_EQ(m.Club().GetFinancialEnvironment(), 4);
        EXPECT_EQ(m.message, c.message);
    }
}

// The bad mood is drawn from moods 1-6 before the chance.
TEST(SkillClubEffects, TheFansTakeADrawnBadMood) {
    // For each mood 1 to 6, the loop searches for a seed whose first `RandBelow(6)` + 1 is that
    // mood, then reseeds with it. If seed s first yields 2, s is used for mood 3. Because the
    // chance is 100, the later draw cannot stop the effect, so the resulting mood shows the mood
    // is the first draw.
    for (int mood = 1; mood <= 6; ++mood) {
        SCOPED_TRACE(mood);
        ClubEffects m;
        uint32_t seed = 1;
        // The loop has no bound and ends only when some seed produces the wanted mood.
        for (;; ++seed) {
            SeedRandom(seed);
            if (RandBelow(6) + 1 == mood)
                break;
        }
        SeedRandom(seed);
        EXPECT_TRUE(m.Apply(17, false, 100));
        EXPECT_EQ(m.Club().GetFanMood(), mood);
        EXPECT_EQ(m.message, std::string("The fans are acting ") + g_fanMoodNames[mood] + ".");
    }
}

// A benefit of kind 24 adds exactly one youth player. The expected text is built from that
// player's own getters because his name, age and strength come from the draw. Note the spaces
// inside the parentheses.
TEST(SkillClubEffects, ATalentJoinsTheYouthTeam) {
    ClubEffects m;
    EXPECT_TRUE(m.Apply(24, true, 1));
    ASSERT_EQ(m.Club().youth.size(), 1u);
    const CPlayer& talent = *m.Club().youth[0];
    EXPECT_EQ(m.message, talent.GetDisplayName(false) + " ( " + std::to_string(talent.GetAge()) + " years, strength " +
                             std::to_string(talent.GetStrengthClass()) + " ), joins the youth team.");
}

// The new youth player is as good as the club's youth spending: a rich
// youth team brings forth talent 3 or more every time, none at all talent 0.
TEST(SkillClubEffects, TheYouthTeamsSpendingMakesTheTalent) {
    // Twenty seeds per case: 2,000,000 booked as youth spending keeps every drawn talent between 3
    // and 4, and no spending gives talent 0 each time.
    const struct {
        uint32_t spending;
        int leastTalent, mostTalent;
    } cases[] = {{2000000, 3, 4}, {0, 0, 0}};
    for (const auto& c : cases)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << c.spending << " seed " << seed);
            ClubEffects m;
            // The spending is booked under `kCostYouthTeam` before the draw so that the new talent
            // reflects it.
            m.Club().account.Book(kCostYouthTeam, c.spending);
            SeedRandom(seed);
            ASSERT_TRUE(m.Apply(24, true, 1));
            ASSERT_EQ(m.Club().youth.size(), 1u);
            EXPECT_GE(m.Club().youth[0]->GetTalent(), c.leastTalent);
            EXPECT_LE(m.Club().youth[0]->GetTalent(), c.mostTalent);
        }
}

// The strongest and dearest youth player never leaves; the draw is made
// also when nobody can.
TEST(SkillClubEffects, TheWeakestYouthPlayerLeavesAndALoneOneStays) {
    // Strength 5 and 2: the downside removes the weaker player. The expected message is built
    // while `weak` is still in the list.
    ClubEffects m;
    m.AddTo(m.Club().youth, 5, "Strong");
    CPlayer& weak = m.AddTo(m.Club().youth, 2, "Weak");
    const std::string leaving = weak.GetDisplayName(false) + " ( " + std::to_string(weak.GetAge()) +
                                " years, strength 2 ), leaves the club.";
    EXPECT_TRUE(m.Apply(24, false, 1));
    EXPECT_EQ(m.message, leaving);
    ASSERT_EQ(m.Club().youth.size(), 1u);
    EXPECT_EQ(m.Club().youth[0]->lastName, "Strong");

    // Seeding with 5 and calling `Rand` twice gives the value of the second draw. Reseeding and
    // applying the downside to the lone remaining player returns true with an empty message and
    // removes nobody. The next `Rand` then equals that second draw, which proves the effect used
    // exactly one.
    SeedRandom(5);
    Rand();
    const int afterOneDraw = Rand();
    SeedRandom(5);
    EXPECT_TRUE(m.Apply(24, false, 1));
    EXPECT_EQ(m.message, "");
    EXPECT_EQ(m.Club().youth.size(), 1u);
    EXPECT_EQ(Rand(), afterOneDraw);
}

// A chance of 100 moves strength 4 by one class, to 5 or 3, and names the new class. A chance of 0
// returns false with the youth team's "unchanged" text in both directions.
TEST(SkillClubEffects, AYouthPlayerChangesHisStrengthWithTheAmountAsChance) {
    const struct {
        bool benefit;
        int amount;
        int strength;
        bool hit;
        const char* message;
    } cases[] = {
        {true, 100, 5, true, "Player Young improves the strength to 5."},
        {false, 100, 3, true, "Player Young worsens the strength to 3."},
        {true, 0, 4, false, "The youth team remains unchanged."},
        {false, 0, 4, false, "The youth team remains unchanged."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClubEffects m;
        CPlayer& young = m.AddTo(m.Club().youth, 4, "Young");
        EXPECT_EQ(m.Apply(25, c.benefit, c.amount), c.hit);
        EXPECT_EQ(young.GetStrengthClass(), c.strength);
        EXPECT_EQ(m.message, c.message);
    }
}

// Talent 3 lets a youth player grow up to strength class 10.
TEST(SkillClubEffects, AYouthPlayersStrengthStopsAtHisTalent) {
    // Strength 10 with talent 3 from `AddTo`: the sure benefit still returns true and names
    // strength 10, but the class stays at 10.
    ClubEffects m;
    CPlayer& young = m.AddTo(m.Club().youth, 10, "Young");
    EXPECT_TRUE(m.Apply(25, true, 100));
    EXPECT_EQ(young.GetStrengthClass(), 10);
    EXPECT_EQ(m.message, "Player Young improves the strength to 10.");
}

// The benefit of kind 26 opens one "player card" record titled with the player and books nothing.
// The downside raises the salary by the amount in percent, 10 % of 5000 being 500, and books
// exactly the rise as youth team cost. With salary 0 the rise is priced by his wage demand, so it
// is read back from the player.
TEST(SkillClubEffects, AYouthPlayerIsExaminedOrPaidMore) {
    const struct {
        bool benefit;
        uint32_t salary;
        const char* message;
    } cases[] = {
        {true, 5000, "Player Young on closer examination."},
        {false, 5000, "Player Young gets 500 \x80 more."},
        {false, 0, nullptr},  // priced by his wage demand
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.benefit);
        ClubEffects m;
        CPlayer& young = m.AddTo(m.Club().youth, 4, "Young");
        young.SetSalary(c.salary);
        // Snapshot of the cost figure, so the difference counts only this effect's booking.
        const uint32_t costs = m.Club().account.GetFigure(kCostYouthTeam);
        EXPECT_TRUE(m.Apply(26, c.benefit, 10));
        const uint32_t paid = young.GetSalary() - c.salary;
        EXPECT_EQ(m.Club().account.GetFigure(kCostYouthTeam) - costs, paid);
        const std::string rise = "Player Young gets " + std::to_string(paid) + " \x80 more.";
        EXPECT_EQ(m.message, c.message ? c.message : rise);
        // For the downside, `paid` must be positive, including the case that starts from salary 0.
        EXPECT_EQ(paid > 0, !c.benefit);
        if (c.benefit) {
            ASSERT_EQ(m.runner.Records().size(), 1u);
            EXPECT_EQ(m.runner.Records()[0].kind, "player card");
            EXPECT_EQ(m.runner.Records()[0].title, "Player Young");
        } else {
            EXPECT_TRUE(m.runner.Records().empty());
        }
    }
}

TEST(SkillClubEffects, AYouthPlayersDefenceStrengthMoves) {
    // Kind 27 adds or subtracts the amount on `strengthOffset`: 0 + 5 gives 5, then 5 - 3 gives 2.
    // Each call returns true.
    ClubEffects m;
    CPlayer& young = m.AddTo(m.Club().youth, 4, "Young");
    EXPECT_TRUE(m.Apply(27, true, 5));
    EXPECT_EQ(young.strengthOffset, 5);
    EXPECT_EQ(m.message, "The defence strength of Player Young is increasing.");
    EXPECT_TRUE(m.Apply(27, false, 3));
    EXPECT_EQ(young.strengthOffset, 2);
    EXPECT_EQ(m.message, "The defence strength of Player Young is decreasing.");
}

// Without youth players the effects on them find nobody.
TEST(SkillClubEffects, AnEmptyYouthTeamChangesNothing) {
    // Kinds 25 to 27 in both directions with chance 100 on an empty youth team: the effect returns
    // true, writes no message and leaves the balance unchanged. This differs from a missed chance,
    // which returns false.
    for (int kind : {25, 26, 27}) {
        for (bool benefit : {true, false}) {
            ClubEffects m;
            const int32_t balance = m.Club().account.GetBalance();
            EXPECT_TRUE(m.Apply(kind, benefit, 100));
            EXPECT_EQ(m.message, "");
            EXPECT_EQ(m.Club().account.GetBalance(), balance);
        }
    }
}

TEST(SkillClubEffects, AmateursJoinAndLeaveTheClubsOwnList) {
    // The constructor left `amateurTeamName` empty, so the amateurs go to the club's own list. The
    // name is taken before the downside removes the player. A downside on an empty list still
    // returns true and says the department does not exist.
    ClubEffects m;
    CTeam& club = m.Club();
    EXPECT_TRUE(m.Apply(28, true, 1));
    ASSERT_EQ(club.amateurs.size(), 1u);
    EXPECT_EQ(m.message, club.amateurs[0]->GetDisplayName(false) + " joins the amateur team.");

    const std::string name = club.amateurs[0]->GetDisplayName(false);
    EXPECT_TRUE(m.Apply(28, false, 1));
    EXPECT_TRUE(club.amateurs.empty());
    EXPECT_EQ(m.message, name + " leaves the club.");

    EXPECT_TRUE(m.Apply(28, false, 1));
    EXPECT_EQ(m.message, "The amateur department does not exist.");
}

// A second team in the nation's leagues takes the amateurs; one who leaves
// it ends his career and is out of its transfer deals.
TEST(SkillClubEffects, AmateursJoinAndLeaveTheSecondTeam) {
    // Only the copied name links the club to the first club of league (0, 0, 1). The benefit then
    // grows that club's squad and leaves the club's own amateur list empty.
    ClubEffects m;
    CTeam& second = *m.fixture.League(0, 0, 1).clubs[0];
    m.Club().amateurTeamName = second.name;
    const size_t squad = second.squad.size();
    EXPECT_TRUE(m.Apply(28, true, 1));
    ASSERT_EQ(second.squad.size(), squad + 1);
    EXPECT_TRUE(m.Club().amateurs.empty());

    // The squad is cut to one player so the one who leaves is known. After the downside the squad
    // is empty and he is the only entry in the nation's ended careers.
    second.squad.resize(1);
    const std::string name = second.squad[0]->GetDisplayName(false);
    EXPECT_TRUE(m.Apply(28, false, 1));
    EXPECT_TRUE(second.squad.empty());
    EXPECT_EQ(m.message, name + " leaves the club.");
    ASSERT_EQ(m.Nation().endedCareers.size(), 1u);
    EXPECT_EQ(m.Nation().endedCareers[0]->GetDisplayName(false), name);
}

TEST(SkillClubEffects, AnAmateurIsExaminedOrTheBudgetRises) {
    // Without amateurs the benefit returns true with a "no available player" text and opens no
    // card. With one amateur it opens a "player card". The downside raises the amateur budget by
    // the amount in percent: 5 % of 20000 is 1000, giving 21000.
    ClubEffects m;
    CTeam& club = m.Club();
    EXPECT_TRUE(m.Apply(29, true, 5));
    EXPECT_EQ(m.message, "There is no available player in your amateur team.");
    EXPECT_TRUE(m.runner.Records().empty());

    m.AddTo(club.amateurs, 3, "Amateur");
    EXPECT_TRUE(m.Apply(29, true, 5));
    EXPECT_EQ(m.message, "Player Amateur on closer examination.");
    ASSERT_EQ(m.runner.Records().size(), 1u);
    EXPECT_EQ(m.runner.Records()[0].kind, "player card");

    club.account.Book(kCostAmateurTeam, 20000);
    EXPECT_TRUE(m.Apply(29, false, 5));
    EXPECT_EQ(club.account.GetFigure(kCostAmateurTeam), 21000u);
    EXPECT_EQ(m.message, "The budget for the amateur team is increased by 1000 \x80.");
}

TEST(SkillClubEffects, AnAmateurChangesHisStrengthWithTheAmountAsChance) {
    // The same chance rule as for youth players, but the message names no new class. Without an
    // amateur, both directions return false.
    const struct {
        bool benefit;
        int amount;
        bool amateur;
        int strength;
        bool hit;
        const char* message;
    } cases[] = {
        {true, 100, true, 5, true, "Player Amateur improves the strength."},
        {false, 100, true, 3, true, "Player Amateur worsens the strength."},
        {true, 0, true, 4, false, "The amateur division remains unchanged."},
        {true, 100, false, 0, false, "There is no available player in your amateur team."},
        {false, 100, false, 0, false, "There is no available player in your amateur team."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClubEffects m;
        if (c.amateur)
            m.AddTo(m.Club().amateurs, 4, "Amateur");
        EXPECT_EQ(m.Apply(30, c.benefit, c.amount), c.hit);
        // The strength is read only when an amateur was added, since the list is otherwise empty.
        if (c.amateur) {
            EXPECT_EQ(m.Club().amateurs[0]->GetStrengthClass(), c.strength);
        }
        EXPECT_EQ(m.message, c.message);
    }
}

// Rates are kept in tenths of a percent: 25 means 2.5 %. The amount moves them by tenths: 25 + 5
// gives 30, that is 3.0 %. The benefit raises the asset rate but lowers the drawing-credit and
// lending rates. The cases show an upper clamp of 255 for the asset rate and a lower clamp of 0
// for all three.
TEST(SkillClubEffects, InterestRatesMoveByTenthsOfAPercent) {
    const struct {
        int kind;
        bool benefit;
        int amount;
        uint16_t InterestRates::*rate;
        uint16_t before;
        uint16_t after;
        const char* message;
    } cases[] = {
        {32, true, 5, &InterestRates::investmentBase, 25, 30, "The asset interest rate increases from 2.5 % to 3.0 %."},
        {32, true, 5, &InterestRates::investmentBase, 253, 255,
         "The asset interest rate increases from 25.3 % to 25.5 %."},
        {32, false, 5, &InterestRates::investmentBase, 3, 0, "The asset interest rate decreases from 0.3 % to 0.0 %."},
        {33, true, 4, &InterestRates::overdraft, 110, 106, "The drawing-credit rate decreases from 11.0 % to 10.6 %."},
        {33, false, 4, &InterestRates::overdraft, 110, 114,
         "The drawing-credit rate increases from 11.0 % to 11.4 %."},
        {34, true, 3, &InterestRates::loanBase, 2, 0, "The lending rate decreases from 0.2 % to 0.0 %."},
        {34, false, 3, &InterestRates::loanBase, 75, 78, "The lending rate increases from 7.5 % to 7.8 %."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClubEffects m;
        // `g_interestRates` is global and outlives each case, so it is reset before and after.
        ResetInterestRates();
        g_interestRates.*c.rate = c.before;
        const InterestRates others = g_interestRates;
        EXPECT_TRUE(m.Apply(c.kind, c.benefit, c.amount));
        EXPECT_EQ(g_interestRates.*c.rate, c.after);
        // Restoring the changed field to its old value lets the comparison of all words prove that
        // the effect changed that field alone.
        g_interestRates.*c.rate = c.before;
        EXPECT_EQ(g_interestRates.ToWords(), others.ToWords()) << "the other rates stay";
        EXPECT_EQ(m.message, c.message);
        ResetInterestRates();
    }
}

// The default arena: the field over two rows and one row of three blocks
// of 100 standing places below it.
TEST(SkillClubEffects, ArenaBlocksGrowAndShrink) {
    // Seed 3 fixes the blocks the draw picks. The benefit with amount 2 wins 200 places and the
    // downside with amount 1 loses 50.
    const struct {
        bool benefit;
        int amount;
        bool full;
        const char* message;
    } cases[] = {
        {true, 2, false, "The arena wins 200 places."},
        {false, 1, false, "The arena loses 50 places."},
        {true, 3, true, "The arena wins 0 places."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClubEffects m;
        CArena& arena = m.Club().arena;
        // Blocks 6 to 8 are set to `kStandingLarge`, and the benefit with amount 3 then wins 0
        // places.
        if (c.full)
            for (size_t i = 6; i < 9; ++i)
                arena.SetBlockKind(i, kStandingLarge);
        SeedRandom(3);
        EXPECT_TRUE(m.Apply(35, c.benefit, c.amount));
        EXPECT_EQ(m.message, c.message);
    }
}

// The richest club's new line holds seats of 200 places; it is closed
// while it is built.
TEST(SkillClubEffects, AnArenaLineIsBuiltOrTornDown) {
    // 0x70 raises the financial environment to 7, its top. The benefit then adds three new blocks
    // of 200 seats, 600 places in all, and exactly three blocks end up marked `kBlockClosed`.
    ClubEffects m;
    CArena& arena = m.Club().arena;
    m.Club().fansAndFinance = 0x70;
    EXPECT_TRUE(m.Apply(36, true, 1));
    EXPECT_EQ(m.message, "The arena wins 600 places.");
    int closed = 0;
    for (size_t i = 0; i < arena.GetBlockKinds().size(); ++i)
        closed += (arena.GetBlockState(i) & kBlockClosed) ? 1 : 0;
    EXPECT_EQ(closed, 3);

    // On a second fresh club with seed 5, the downside removes the row of three 100-place blocks,
    // 300 places, leaving two rows.
    ClubEffects n;
    SeedRandom(5);
    EXPECT_TRUE(n.Apply(36, false, 1));
    EXPECT_EQ(n.message, "The arena loses 300 places.");
    EXPECT_EQ(n.Club().arena.GetRowCount(), 2);
}

TEST(SkillClubEffects, AnArenaLineTriesTwentySidesAtTheGridsLimit) {
    const struct {
        bool benefit;
        bool full;
    } cases[] = {{true, true}, {false, false}};
    // With the grid made full, or with a line already removed, the effect finds no line it can add
    // or remove. It reports 0 places and leaves the count of places unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.benefit);
        ClubEffects m;
        CArena& arena = m.Club().arena;
        if (c.full)
            EnlargeArena(arena, UINT32_MAX, kSeatsLarge);
        else
            arena.RemoveGridLine(false, false, true, false);
        const uint32_t places = arena.CountPlaces(false, true) + arena.CountPlaces(true, true);
        SeedRandom(7);
        EXPECT_TRUE(m.Apply(36, c.benefit, 1));
        EXPECT_EQ(m.message, "The arena wins 0 places.");
        EXPECT_EQ(arena.CountPlaces(false, true) + arena.CountPlaces(true, true), places);
        // Replaying seed 7 and skipping twenty draws must reach the same next value, so the effect
        // used exactly twenty draws.
        const int next = Rand();
        SeedRandom(7);
        for (int i = 0; i < 20; ++i)
            Rand();
        EXPECT_EQ(Rand(), next) << "twenty sides drawn";
    }
}

// A level that cannot move is still named, and the dialog shows it as
// the benefit's good or the downside's bad outcome.
TEST(SkillClubEffects, TheScoreBoardMovesWithTheAmountAsChance) {
    // `Colour` returns the dialog's good or bad outcome. For a hit it follows the direction, even
    // when the level is already at 4 or 0 and does not move. A missed benefit is bad and a missed
    // downside is good.
    const struct {
        bool benefit;
        int amount;
        uint8_t before;
        uint8_t after;
        bool good;
        std::string message;
    } cases[] = {
        {true, 100, 1, 2, true, std::string("The arean has now '") + g_scoreBoardNames[2] + "'."},
        {true, 100, 4, 4, true, std::string("The arean has now '") + g_scoreBoardNames[4] + "'."},
        {false, 100, 1, 0, false, std::string("The arean has now '") + g_scoreBoardNames[0] + "'."},
        {false, 100, 0, 0, false, std::string("The arean has now '") + g_scoreBoardNames[0] + "'."},
        {true, 0, 2, 2, false, "The score board remains."},
        {false, 0, 2, 2, true, "The score board remains."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClubEffects m;
        m.Club().arena.SetScoreBoard(c.before);
        EXPECT_EQ(m.Colour(37, c.benefit, c.amount), c.good);
        EXPECT_EQ(m.Club().arena.GetScoreBoard(), c.after);
        EXPECT_EQ(m.message, c.message);
    }
}

// Each sponsor's change is booked at once: more as sponsor income, less
// as a miscellaneous cost.
TEST(SkillClubEffects, ASponsorPaysMoreOrLess) {
    // Kind 38 changes the arena sponsor and kind 39 the main sponsor, by the amount in percent: 10
    // % of 100000 is 10000. Increases are booked as sponsor income and decreases as miscellaneous
    // cost. A contract of 0 moves nothing.
    const struct {
        int kind;
        bool benefit;
        uint32_t amount;
        uint32_t after;
        const char* message;
    } cases[] = {
        {38, true, 100000, 110000, "The arena sponsor pays 10000 \x80 more."},
        {38, false, 100000, 90000, "The arena sponsor pays 10000 \x80 less."},
        {39, true, 2000000, 2200000, "The main sponsor pays 200000 \x80 more."},
        {39, false, 2000000, 1800000, "The main sponsor pays 200000 \x80 less."},
        {38, false, 0, 0, "The arena sponsor pays 0 \x80 less."},
        {39, false, 0, 0, "The main sponsor pays 0 \x80 less."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClubEffects m;
        CFinance& account = m.Club().account;
        // Only kinds 38 and 39 occur, so every other kind maps to the main sponsor.
        const uint32_t record = c.kind == 38 ? kContractArenaSponsor : kContractMainSponsor;
        m.SetContract(record, c.amount);
        const uint32_t category = c.benefit ? kIncomeSponsors : kCostMiscellaneous;
        EXPECT_TRUE(m.Apply(c.kind, c.benefit, 10));
        EXPECT_EQ(account.GetContract(record).amount, c.after);
        EXPECT_EQ(account.GetFigure(category), c.benefit ? c.after - c.amount : c.amount - c.after);
        // The signed cast makes the downside's balance change of -10000 comparable.
        EXPECT_EQ(account.GetBalance(), static_cast<int32_t>(c.after) - static_cast<int32_t>(c.amount));
        EXPECT_EQ(m.message, c.message);
    }
}

// Every effect that books money books what its message names.
TEST(SkillClubEffects, EveryBookingIsTheAmountTheMessageNames) {
    const struct {
        int kind;
        bool benefit;
        uint32_t category;
    } cases[] = {
        {26, false, kCostYouthTeam}, {29, false, kCostAmateurTeam},  {38, true, kIncomeSponsors},
        {38, false, kCostMiscellaneous}, {39, true, kIncomeSponsors}, {39, false, kCostMiscellaneous},
    };
    for (const auto& c : cases) {
        // The amounts 1, 7 and 10 are applied to values that are not whole hundreds, such as 7 %
        // of 123456. The message and the booking must still name the same number.
        for (int amount : {1, 7, 10}) {
            // The trace combines kind and amount: kind 38 with amount 7 shows as 3807.
            SCOPED_TRACE(c.kind * 100 + amount);
            ClubEffects m;
            CFinance& account = m.Club().account;
            m.AddTo(m.Club().youth, 4, "Young").SetSalary(12345);
            account.Book(kCostAmateurTeam, 123456);
            m.SetContract(kContractArenaSponsor, 123456);
            m.SetContract(kContractMainSponsor, 1234567);
            const uint32_t before = account.GetFigure(c.category);
            // The return value is not checked; only the booked difference and the message's number
            // are compared.
            m.Apply(c.kind, c.benefit, amount);
            EXPECT_EQ(account.GetFigure(c.category) - before, EurosNamed(m.message)) << m.message;
        }
    }
}

// A change of a few percent is named and booked as worked out, though the
// record keeps whole hundreds: 3 % of 12300 is 369.
TEST(SkillClubEffects, MoneyChangesAreTheShareWorkedOut) {
    // Kinds 42 and 43 change coach contracts without booking anything, so they carry category 0.
    const struct {
        int kind;
        bool benefit;
        uint32_t category;  // 0: nothing booked
    } cases[] = {
        {26, false, kCostYouthTeam}, {38, true, kIncomeSponsors}, {38, false, kCostMiscellaneous},
        {39, true, kIncomeSponsors}, {39, false, kCostMiscellaneous}, {42, true, 0},
        {42, false, 0},              {43, true, 0},               {43, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.benefit ? " benefit" : " downside"));
        ClubEffects m;
        CFinance& account = m.Club().account;
        // All records and the youth salary are set to 12300, so every kind's 3 % is 12300 × 3 /
        // 100 = 369.
        m.AddTo(m.Club().youth, 4, "Young").SetSalary(12300);
        for (uint32_t record : {kContractArenaSponsor, kContractMainSponsor, kContractCoach, kContractKeeperCoach})
            m.SetContract(record, 12300);
        const uint32_t before = c.category ? account.GetFigure(c.category) : 0;
        m.Apply(c.kind, c.benefit, 3);
        EXPECT_EQ(EurosNamed(m.message), 369u) << m.message;
        if (c.category) {
            EXPECT_EQ(account.GetFigure(c.category) - before, 369u);
        }
    }
}

TEST(SkillClubEffects, TheCoachesSalariesMove) {
    // A lower coach salary is the benefit: 10 % of 50000 moves it to 45000 or 55000. Only the
    // contract changes; the balance does not.
    const struct {
        int kind;
        bool benefit;
        uint32_t after;
        const char* message;
    } cases[] = {
        {42, true, 45000, "The assistant coach is getting a 5000 \x80 salary reduction."},
        {42, false, 55000, "The assistant coach is getting a 5000 \x80 salary increase."},
        {43, true, 45000, "The goalkeeper coach is getting a 5000 \x80 salary reduction."},
        {43, false, 55000, "The goalkeeper coach is getting a 5000 \x80 salary increase."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ClubEffects m;
        const uint32_t record = c.kind == 42 ? kContractCoach : kContractKeeperCoach;
        m.SetContract(record, 50000);
        const int32_t balance = m.Club().account.GetBalance();
        EXPECT_TRUE(m.Apply(c.kind, c.benefit, 10));
        EXPECT_EQ(m.Club().account.GetContract(record).amount, c.after);
        EXPECT_EQ(m.Club().account.GetBalance(), balance) << "nothing booked";
        EXPECT_EQ(m.message, c.message);
    }
}

TEST(SkillClubEffects, TheManagersOwnSalaryMoves) {
    // The second call applies 10 % to the raised 110000, which is 11000, so the salary ends at
    // 99000 rather than back at 100000.
    ClubEffects m;
    g_manager.salary = 100000;
    EXPECT_TRUE(m.Apply(44, true, 10));
    EXPECT_EQ(g_manager.salary, 110000);
    EXPECT_EQ(m.message, "The own salary increases from 100000 \x80 to 110000 \x80.");
    EXPECT_TRUE(m.Apply(44, false, 10));
    EXPECT_EQ(g_manager.salary, 99000);
    EXPECT_EQ(m.message, "The own salary decreases  from 110000 \x80 to 99000 \x80.");
}

// One player in the squad: a quality is drawn until he lacks it (benefit)
// or has it (downside); one with two qualities has no room for a third.
TEST(SkillClubEffects, ASquadPlayerGainsOrLosesAQuality) {
    // `kOnTransferList` shares the `styleTraits` word with the qualities and must survive every
    // case. Seed 11 fixes which quality is drawn.
    const struct {
        bool benefit;
        uint16_t before;
        bool changes;
    } cases[] = {
        {true, 0, true},
        {true, CPlayer::TraitBit(kFighter), true},
        {true, static_cast<uint16_t>(CPlayer::TraitBit(kFighter) | CPlayer::TraitBit(kEgoist)), false},
        {false, CPlayer::TraitBit(kFighter), true},
        {false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        ClubEffects m;
        m.Club().squad.clear();
        CPlayer& player = m.AddTo(m.Club().squad, 6, "Squad");
        player.styleTraits = static_cast<uint16_t>(c.before | CPlayer::kOnTransferList);
        SeedRandom(11);
        EXPECT_TRUE(m.Apply(40, c.benefit, 1));
        EXPECT_EQ(player.styleTraits & CPlayer::kOnTransferList, CPlayer::kOnTransferList);
        // XOR against the starting traits, with the transfer-list flag masked out, leaves only the
        // bits the effect changed.
        const uint16_t changed = (player.styleTraits ^ c.before) & ~CPlayer::kOnTransferList;
        if (!c.changes) {
            EXPECT_EQ(changed, 0);
            EXPECT_EQ(m.message, "");
            continue;
        }
        int quality = 0;
        // The loop looks for the one quality whose bit equals the whole change. If no bit or more
        // than one bit changed, it runs to `kStyleTraitCount` and the assertion fails.
        while (quality < kStyleTraitCount && changed != CPlayer::TraitBit(quality))
            ++quality;
        ASSERT_LT(quality, kStyleTraitCount) << "one quality changed";
        EXPECT_EQ(player.HasStyleTrait(static_cast<StyleTrait>(quality)), c.benefit);
        const std::string change = c.benefit ? "now is " : "now isn't ";
        EXPECT_EQ(m.message, "Player Squad " + change + g_styleTraitNames[quality] + ".");
    }

    // An empty squad still returns true and names no player.
    ClubEffects m;
    m.Club().squad.clear();
    EXPECT_TRUE(m.Apply(40, true, 1));
    EXPECT_EQ(m.message, "No player available.");
}

TEST(SkillClubEffects, AFreeListingOrAFixedTransferFee) {
    ClubEffects m;
    // The benefit adds one free listing to the global count: 2 becomes 3.
    g_manager.freeListingCount = 2;
    EXPECT_TRUE(m.Colour(41, true, 1));
    EXPECT_EQ(g_manager.freeListingCount, 3);
    EXPECT_EQ(m.message, "One player can be put to the transfer list free of charge.");

    m.Club().squad.clear();
    CPlayer& player = m.AddTo(m.Club().squad, 8, "Squad");
    player.contractYears = 3;
    // A player without `kProfessional` gets no fixed fee, and his contract drops from 3 years to
    // 1. The downside found no taker, so `Colour` reports good.
    EXPECT_TRUE(m.Colour(41, false, 1)) << "a downside that missed is good";
    // The contract is stored as a non-professional's: no fee, a year at a time.
    EXPECT_EQ(player.GetFixedTransferFee(), 0u);
    EXPECT_EQ(player.contractYears, 1);
    EXPECT_EQ(m.message, "No player is interested in a fixed transfer fee.");

    player.contractFlags |= CPlayer::kProfessional;
    // The value is read before the effect. The fee is then 70 % of it, stored in whole hundreds
    // while the message names it unrounded. For a value of 123456 the message names 86419 and the
    // contract stores 86400.
    const uint32_t value = player.GetTransferValue(g_manager.GetInflationPermille());
    EXPECT_FALSE(m.Colour(41, false, 1));
    EXPECT_EQ(player.GetFixedTransferFee(), value * 7 / 10 / 100 * 100);
    EXPECT_GT(player.GetFixedTransferFee(), 0u);
    // The message tells the fee worked out; the contract keeps whole hundreds.
    EXPECT_EQ(m.message, "The fixed transfer fee of Player Squad is changed to " + std::to_string(value * 7 / 10) +
                             " \x80.");
}

}  // namespace skill_club_effects_test
