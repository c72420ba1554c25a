/*
 * Tests how a one-player coaching skill's ApplyEffect changes one player and reports the change.
 * Each table case builds a skill with one effect in slot 0 and sets one field of a freshly trained
 * player. It then applies the effect against an empty club and compares three things: the returned
 * flag, the field read back through a small getter, and the message text. The sign of the kind
 * picks the benefit or the downside, and the table expects true only for a benefit. Further tests
 * cover attribute training, the bond's fixed fee, the bond taking a player off a transfer list,
 * and the empty-slot frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Random.h"
#include "tests/career/ManagerFixture.h"
#include "world/CoachingSkill.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace skill_player_effects_test {

// Position given to every trained player; the position cases pack it above the five low bits of
// positionExperience, so kCentreBack << 5 | 20 is this position at level 20.
constexpr uint8_t kCentreBack = 3;

// A one-player skill with a single effect in slot 0.
CCoachingSkill OnePlayerSkill(int kind, int amount) {
    // Only slot 0 is filled here; TheFrameJudgesBySign writes slot 2 itself before using it.
    CCoachingSkill s;
    s.isOnePlayer = 1;
    s.kinds[0] = static_cast<int8_t>(kind);
    s.amounts[0] = static_cast<uint8_t>(amount);
    return s;
}

// One table row: setup prepares the player before the effect, value reads back the one field the
// effect should change, and expected and message are compared after ApplyEffect.
struct EffectCase {
    const char* name;
    int kind;  // negative: the downside
    int amount;
    void (*setup)(CPlayer&);
    int (*value)(const CPlayer&);
    int expected;
    std::string message;
};

int Motivation(const CPlayer& p) { return p.motivation; }
int FormByte(const CPlayer& p) { return p.formByte; }
int Progress(const CPlayer& p) { return p.skillProgress; }
int PositionExperience(const CPlayer& p) { return p.positionExperience; }
int Fitness(const CPlayer& p) { return p.fitness; }
int Freshness(const CPlayer& p) { return p.freshness; }
int Offset(const CPlayer& p) { return p.strengthOffset; }
// Salary and bonus are read through getters because they are stored coarsely, the bonus as
// bonusTens, so 100 reads back as 1000; for both, a positive kind lowers the pay, which is the
// benefit to the club.
int Salary(const CPlayer& p) { return static_cast<int>(p.GetSalary()); }
int Bonus(const CPlayer& p) { return static_cast<int>(p.GetBonus()); }
int Years(const CPlayer& p) { return p.contractYears; }
// Masks off every contract flag except the two options, so the option cases compare only the bit
// the effect should set.
int Options(const CPlayer& p) { return p.contractFlags & (CPlayer::kClubOption | CPlayer::kPlayerOption); }
int Status(const CPlayer& p) { return p.status; }

// Shot power in training, a centre back who has played on his position.
CPlayer Trained() {
    CPlayer p;
    p.positions = kCentreBack;
    p.skillTraining = CPlayer::kSkillInTraining | kSkillShotPower;
    return p;
}

// Gives the player a professional contract of the given length with a fixed salary, as the
// contract cases and the bond tests need.
void Professional(CPlayer& p, int years) {
    PlayerContract c;
    c.professional = true;
    c.years = years;
    c.salary = 50000;
    p.SetContract(c);
}

// Shifts a day count into the status field at kDaysOutShift so cases can compose status from flags
// and days, such as kInjured | DaysOut(50).
uint16_t DaysOut(int days) { return static_cast<uint16_t>(days << CPlayer::kDaysOutShift); }

// Learning, position, sickness and suspension amounts act as percentages of the current value, as
// the expectations show: progress 150 lowered by 20 gives 120, and 250 days raised by 20 would
// give 300 but stops at 255. A value of 0 stays 0. The other kinds move by the amount, clipped at
// each limit, and the message names the change actually made: motivation 115 raised by 8 stops at
// 120 and reports 5.
const EffectCase kEffectCases[] = {
    {"motivation up", 1, 8, [](CPlayer& p) { p.motivation = 100; }, Motivation, 108,
     "The motivation is increasing by 8 to 108."},
    {"motivation at its top", 1, 8, [](CPlayer& p) { p.motivation = 115; }, Motivation, 120,
     "The motivation is increasing by 5 to 120."},
    {"motivation down to 0", -1, 8, [](CPlayer& p) { p.motivation = 5; }, Motivation, 0,
     "The motivation is decreasing by 5 to 0."},
    {"form up, its mark kept", 2, 4, [](CPlayer& p) { p.formByte = 18 | CPlayer::kFormWentUp; }, FormByte,
     20 | CPlayer::kFormWentUp, "The form is increasing by 2 to 20."},
    {"form down to 0", -2, 4, [](CPlayer& p) { p.formByte = 3; }, FormByte, 0, "The form is decreasing by 3 to 0."},
    {"learning up to its top", 3, 50, [](CPlayer& p) { p.skillProgress = 150; }, Progress, 200,
     "The learning level of the skill 'shot power' is increasing by 25 to 100 %."},
    {"learning down", -3, 20, [](CPlayer& p) { p.skillProgress = 150; }, Progress, 120,
     "The learning level of the skill 'shot power'is decreasing by 15 to 60 %."},
    {"learning from 0", 3, 200, [](CPlayer& p) { p.skillProgress = 0; }, Progress, 0,
     "The learning level of the skill 'shot power' is increasing by 0 to 0 %."},
    {"position up to its top, the position kept", 4, 80, [](CPlayer& p) { p.positionExperience = kCentreBack << 5 | 20; },
     PositionExperience, kCentreBack << 5 | 31, "The learning level of the position ' CB ' is increasing by 34 to 96 %."},
    {"position down", -4, 50, [](CPlayer& p) { p.positionExperience = kCentreBack << 5 | 20; }, PositionExperience,
     kCentreBack << 5 | 10, "The learning level of the skill ' CB is decreasing by 31 to 31 %."},
    {"position from 0", 4, 80, [](CPlayer& p) { p.positionExperience = kCentreBack << 5; }, PositionExperience,
     kCentreBack << 5, "The learning level of the position ' CB ' is increasing by 0 to 0 %."},
    {"fitness up to its top", 5, 10, [](CPlayer& p) { p.fitness = 95; }, Fitness, 100,
     "The fitness is increasing by 5 to 100."},
    {"fitness down to 0", -5, 10, [](CPlayer& p) { p.fitness = 5; }, Fitness, 0, "The fitness is decreasing by 5 to 0."},
    {"freshness up to its top", 6, 10, [](CPlayer& p) { p.freshness = 95; }, Freshness, 100,
     "The freshness is increasing by 5 to 100."},
    {"freshness down", -6, 10, [](CPlayer& p) { p.freshness = 50; }, Freshness, 40,
     "The freshness is decreasing by 10 to 40."},
    {"defence up to its top", 7, 5, [](CPlayer& p) { p.strengthOffset = 22; }, Offset, 25,
     "The defence strength is increasing by 3 to 25 %."},
    {"defence down to its bottom", -7, 5, [](CPlayer& p) { p.strengthOffset = -48; }, Offset, -50,
     "The defence strength is decreasing by 2 to -50 %."},
    {"salary down", 8, 10, [](CPlayer& p) { p.SetSalary(50000); }, Salary, 45000,
     "The yearly salary is decreasing by 5000 \x80."},
    {"salary up", -8, 20, [](CPlayer& p) { p.SetSalary(50000); }, Salary, 60000,
     "The yearly salary is increasing by 10000  \x80."},
    // 12300 less 861 is kept as 11400; the message names the change worked out.
    {"salary down in whole hundreds", 8, 7, [](CPlayer& p) { p.SetSalary(12300); }, Salary, 11400,
     "The yearly salary is decreasing by 861 \x80."},
    {"bonus up in whole tens", -9, 7, [](CPlayer& p) { p.bonusTens = 123; }, Bonus, 1320,
     "The match bonus is increasing by 86  \x80."},
    {"bonus down", 9, 10, [](CPlayer& p) { p.bonusTens = 100; }, Bonus, 900, "The match bonus is decreasing by 100 \x80."},
    {"bonus up", -9, 10, [](CPlayer& p) { p.bonusTens = 100; }, Bonus, 1100,
     "The match bonus is increasing by 100  \x80."},
    {"contract a year longer", 11, 1, [](CPlayer& p) { Professional(p, 2); }, Years, 3,
     "The contract is extended by 1 to 3 years."},
    {"club option", 12, 1, [](CPlayer& p) { Professional(p, 2); }, Options, CPlayer::kClubOption,
     "A one-year-extension option for the club will be added."},
    {"player option", -12, 1, [](CPlayer& p) { Professional(p, 2); }, Options, CPlayer::kPlayerOption,
     "A one year extension option for the player will be added."},
    {"sickness shorter", 13, 20, [](CPlayer& p) { p.status = CPlayer::kInjured | DaysOut(50); }, Status,
     CPlayer::kInjured | DaysOut(40), "The sickness time is decreasing from 50 to 40 day(s)."},
    {"sickness longer up to its top", -13, 20, [](CPlayer& p) { p.status = CPlayer::kInjured | DaysOut(250); },
     Status, CPlayer::kInjured | DaysOut(255), "The sickness time is increasing from 250 to 255 day(s)."},
    {"sickness of 0 days", 13, 20, [](CPlayer& p) { p.status = CPlayer::kInjured; }, Status, CPlayer::kInjured,
     "The sickness time is decreasing from 0 to 0 day(s)."},
    {"suspension in weeks", 14, 40, [](CPlayer& p) { p.status = CPlayer::kInjured | DaysOut(20) | 4; }, Status,
     CPlayer::kInjured | DaysOut(20) | 3, "The time of suspension is decreasing from 4 to 3 week(s)."},
    {"suspension in days", 14, 40, [](CPlayer& p) { p.status = CPlayer::kInjured | DaysOut(20); }, Status,
     CPlayer::kInjured | DaysOut(12), "The time of suspension is decreasing from 20 to 12 day(s)."},
    {"vacation", -14, 7, [](CPlayer& p) { p.status = 0; }, Status, CPlayer::kAbsent | DaysOut(7),
     "Time for a vacation of 7 day(s)."},
};

// Each effect moves its value within its limits and says so; a benefit is
// good for the manager, a downside that strikes is bad.
TEST(SkillPlayerEffects, EachKindMovesItsValueWithinItsLimits) {
    for (const EffectCase& c : kEffectCases) {
        SCOPED_TRACE(c.name);
        // A fresh club and player per case keep one row's changes from leaking into the next.
        CTeam club;
        CPlayer p = Trained();
        c.setup(p);
        // Seeded with text so the cases prove ApplyEffect replaces the message rather than
        // appending to it.
        std::string message = "before";
        // The flag must match the sign: true for every benefit, false for every downside that
        // struck.
        EXPECT_EQ(OnePlayerSkill(c.kind, c.amount).ApplyEffect(0, club, &p, message), c.kind > 0);
        EXPECT_EQ(c.value(p), c.expected);
        EXPECT_EQ(message, c.message);
    }
}

// Each step raises or lowers one attribute, held within 0..15; a
// goalkeeper's steps stay in the five attributes that matter in goal.
TEST(SkillPlayerEffects, TrainingStepsAttributesWithinTheirRange) {
    struct Case {
        const char* name;
        int kind;
        uint8_t attributes;
        bool goalkeeper;
        // Expected change in the attribute sum: with amount 6 and every attribute at 8, six
        // one-point steps fit, while at 15 or at 0 nothing can move.
        int sumChange;
    } const cases[] = {
        {"field player up", 10, 0x88, false, 6},
        {"goalkeeper up", 10, 0x88, true, 6},
        {"at the top", 10, 0xFF, false, 0},
        {"at the bottom", -10, 0x00, false, 0},
        {"field player down", -10, 0x88, false, -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fixed seed so whichever attributes the effect picks are the same from run to run.
        SeedRandom(7);
        CTeam club;
        CPlayer p;
        // positions 0 makes the player a goalkeeper; otherwise he is the centre back.
        p.positions = c.goalkeeper ? 0 : kCentreBack;
        // 0x88 puts 8 in every attribute, as the goalkeeper check reads back; 0xFF and 0x00 put
        // every attribute at the top and bottom of 0..15.
        p.attributes.fill(c.attributes);
        const int before = p.GetAttributeSum();
        std::string message;
        OnePlayerSkill(c.kind, 6).ApplyEffect(0, club, &p, message);
        EXPECT_EQ(p.GetAttributeSum() - before, c.sumChange);
        // Attributes from kKeeperAttributeCount on must still be 8, so all six goalkeeper steps
        // landed in the keeper's own attributes.
        if (c.goalkeeper) {
            for (int i = kKeeperAttributeCount; i < kAttributeCount; ++i)
                EXPECT_EQ(p.GetAttribute(i), 8) << i;
        }
        EXPECT_EQ(message, c.kind > 0 ? "The training condition is increasing." : "The training condition is decreasing.");
    }
}

// The downside of the bond fixes the fee at his transfer value, in the
// hundreds the contract keeps.
TEST(SkillPlayerEffects, LossOfTheBondFixesTheFeeAtTheTransferValue) {
    CTeam club;
    CPlayer p;
    Professional(p, 3);
    p.strengthTalent = 0x83;
    // Expected fee is the transfer value at the manager's inflation, cut to whole hundreds; the
    // assertion keeps the check from passing on a zero fee.
    const uint32_t fee = p.GetTransferValue(g_manager.GetInflationPermille()) / 100 * 100;
    ASSERT_GT(fee, 0u);
    std::string message;
    // Kind -11 is the bond's downside, so ApplyEffect reports false.
    EXPECT_FALSE(OnePlayerSkill(-11, 1).ApplyEffect(0, club, &p, message));
    EXPECT_EQ(p.GetFixedTransferFee(), fee);
    EXPECT_EQ(message, "The fixed transfer fee is set to " + std::to_string(fee) + " \x80.");
}

// A player bound for a year more is taken off his nation's transfer list.
TEST(SkillPlayerEffects, TheBondTakesThePlayerOffTheTransferList) {
    // The manager fixture supplies a club with a nation whose transfer list can hold the squad's
    // first player.
    ManagerAtClub at;
    CPlayer& p = *at.Club().squad.front();
    Professional(p, 2);
    // The listing must succeed first, or the removal checked below would prove nothing.
    ASSERT_TRUE(at.Nation().AddToTransferList(&p, 0, false, false, false));
    ASSERT_TRUE(p.IsOnTransferList(false));
    std::string message;
    // Kind 11 adds a year, 2 to 3, and returns true as a benefit.
    EXPECT_TRUE(OnePlayerSkill(11, 1).ApplyEffect(0, at.Club(), &p, message));
    EXPECT_FALSE(p.IsOnTransferList(false));
    EXPECT_EQ(p.contractYears, 3);
}

// The frame: an empty slot changes nothing and is good; the sign of the
// kind, not the slot, tells a benefit from a downside.
TEST(SkillPlayerEffects, TheFrameJudgesBySign) {
    CTeam club;
    CPlayer p;
    p.motivation = 50;
    CCoachingSkill s = OnePlayerSkill(1, 5);
    // Slot 2 is cleared so the effect there is empty.
    s.kinds[2] = 0;
    std::string message = "kept";
    // An empty slot counts as good and leaves both the message and the player untouched.
    EXPECT_TRUE(s.ApplyEffect(2, club, &p, message));
    EXPECT_EQ(message, "kept");
    EXPECT_EQ(p.motivation, 50);
    s.kinds[2] = -1;
    s.amounts[2] = 5;
    // The same magnitude made negative in slot 2 lowers motivation by 5 and returns false, so the
    // sign alone decides.
    EXPECT_FALSE(s.ApplyEffect(2, club, &p, message));
    EXPECT_EQ(p.motivation, 45);
    EXPECT_EQ(message, "The motivation is decreasing by 5 to 45.");
}

}  // namespace skill_player_effects_test
