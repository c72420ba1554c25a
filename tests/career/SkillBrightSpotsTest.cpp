#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "tests/career/ManagerFixture.h"
#include "world/CoachingSkill.h"
#include "world/Finance.h"
#include "world/Player.h"
#include "world/PlayerNames.h"
#include "world/PlayerWages.h"
#include "world/Team.h"

namespace skill_bright_spots_test {

struct Outcome {
    bool green;
    std::string message;
};

// A bright spot of that kind played on the club, as the use dialog plays it.
Outcome Play(int kind, CTeam& club) {
    CCoachingSkill skill;
    skill.isBrightSpot = 1;
    skill.level = CCoachingSkill::kTopLevel;
    skill.kinds[0] = static_cast<int8_t>(kind);
    skill.amounts[0] = 1;
    Outcome outcome{false, ""};
    outcome.green = skill.ApplyEffect(0, club, nullptr, outcome.message);
    return outcome;
}

std::unique_ptr<CPlayer> MakePlayer(const std::string& lastName, int position, int strength, int talent) {
    auto p = std::make_unique<CPlayer>();
    p->firstName = "Jon";
    p->lastName = lastName;
    p->positions = static_cast<uint8_t>(position);
    p->strengthTalent = static_cast<uint8_t>(strength << 4 | talent);
    return p;
}

CPlayer& AddPlayer(CTeam& club, const std::string& lastName, int position = kCentreBack, int strength = 5,
                   int talent = 2) {
    club.squad.push_back(MakePlayer(lastName, position, strength, talent));
    return *club.squad.back();
}

// The climate steps are certain, up to their limit, where the card says so
// and is red.
TEST(SkillBrightSpots, ClimateStepsUpToTheirLimit) {
    enum Value { kBoard, kMedia, kFinance, kFans };
    const struct {
        int kind;
        Value value;
        int before;
        int after;
        bool green;
        const char* message;
    } cases[] = {
        {46, kBoard, 2, 3, true, "The managing committee's confidence is getting better to 'normal'."},
        {46, kBoard, 5, 5, false, "The managing committee's confidence is already great."},
        {47, kMedia, 5, 6, true, "The media attention is increasing to 'very high'."},
        {47, kMedia, 7, 7, false, "The media attention is already at the highest level."},
        {49, kFinance, 3, 4, true, "The financial environment increases to 'normal'."},
        {49, kFinance, 7, 7, false, "The financial environment can't be increased."},
        {50, kFans, 5, 6, true, "The amount of fans is increasing to 'fantastic fandom'."},
        {50, kFans, 6, 6, false, "It's not possible to win more fans."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " from " << c.before);
        CTeam club;
        club.boardAndMedia = static_cast<uint8_t>(c.value == kMedia ? c.before << 4 : c.before);
        club.fansAndFinance = static_cast<uint8_t>(c.value == kFinance ? c.before << 4 : 0);
        club.fanAmount = static_cast<uint8_t>(6 << 4 | (c.value == kFans ? c.before : 0));
        const Outcome outcome = Play(c.kind, club);
        const int values[] = {club.GetBoardAttitude(), club.GetMediaAttention(), club.GetFinancialEnvironment(),
                              club.GetFanAmount()};
        EXPECT_EQ(values[c.value], c.after);
        EXPECT_EQ(outcome.green, c.green);
        EXPECT_EQ(outcome.message, c.message);
    }
}

// A world file may allow more fans than there are names for.
TEST(SkillBrightSpots, AFanGradeBeyondTheNamesTakesTheLast) {
    CTeam club;
    club.fanAmount = 9 << 4 | 6;
    const Outcome outcome = Play(50, club);
    EXPECT_EQ(club.GetFanAmount(), 7);
    EXPECT_EQ(outcome.message, "The amount of fans is increasing to 'fantastic fandom'.");
}

TEST(SkillBrightSpots, FansActNormalAgain) {
    CTeam club;
    club.fansAndFinance = 4 << 4 | kMoodFrustrated;
    const Outcome outcome = Play(48, club);
    EXPECT_EQ(club.GetFanMood(), kMoodNormal);
    EXPECT_EQ(club.GetFinancialEnvironment(), 4);
    EXPECT_TRUE(outcome.green);
    EXPECT_EQ(outcome.message, "The fans are acting normal again.");
}

TEST(SkillBrightSpots, ConfidenceAndReputationGainFifteenUpToAHundred) {
    const struct {
        int kind;
        int before;
        int after;
        const char* message;
    } cases[] = {
        {56, 50, 65, "The managing committee's confidence is increasing from 50 to 65 %."},
        {56, 90, 100, "The managing committee's confidence is increasing from 90 to 100 %."},
        {56, 100, 100, "The managing committee's confidence is increasing from 100 to 100 %."},
        {57, 0, 15, "The fan reputation is increasing from 0 to 15."},
        {57, 96, 100, "The fan reputation is increasing from 96 to 100."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " from " << c.before);
        CTeam club;
        uint8_t& value = c.kind == 56 ? club.clubConfidence : club.fanReputation;
        value = static_cast<uint8_t>(c.before);
        const Outcome outcome = Play(c.kind, club);
        EXPECT_EQ(value, c.after);
        EXPECT_TRUE(outcome.green);
        EXPECT_EQ(outcome.message, c.message);
    }
}

// The kinds that need a squad player do nothing without one, not even a
// draw, and so do the tries that find no player the effect fits.
TEST(SkillBrightSpots, NoFittingPlayerLeavesTheMessageEmpty) {
    const struct {
        int kind;
        std::vector<int> positions;  // of the squad, each with strength class 5 or the one given
        int strength;
    } cases[] = {
        {51, {}, 5},
        {52, {}, 5},
        {53, {}, 5},
        {54, {}, 5},
        {58, {}, 5},
        {59, {}, 5},
        {52, {kGoalkeeper, kGoalkeeper}, 5},
        {53, {kCentreBack, kLeftWing}, 5},
        {54, {kCentreBack}, kMaxStrengthClass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " squad " << c.positions.size());
        CTeam club;
        for (int position : c.positions)
            AddPlayer(club, "Holm", position, c.strength);
        const std::vector<uint8_t> before = [&] {
            std::vector<uint8_t> v;
            for (const PlayerPtr& p : club.squad)
                v.push_back(p->strengthTalent);
            return v;
        }();
        SeedRandom(41);
        const Outcome outcome = Play(c.kind, club);
        EXPECT_TRUE(outcome.green);
        EXPECT_EQ(outcome.message, "");
        for (size_t i = 0; i < club.squad.size(); ++i)
            EXPECT_EQ(club.squad[i]->strengthTalent, before[i]);
        if (c.positions.empty()) {
            const int next = Rand();
            SeedRandom(41);
            EXPECT_EQ(next, Rand()) << "no draw taken";
        }
    }
    ResetRandom();
}

// The skill he trains, or a drawn one, comes up to one level above his
// talent, and he goes back to the general training.
TEST(SkillBrightSpots, ASkillComesUpToOneAboveTalent) {
    const struct {
        int position;
        int talent;
        int training;  // -1 none
        int level;     // the skill's level after
    } cases[] = {
        {kCentreBack, 2, kSkillShotPower, 3},
        {kCentreBack, 1, kSkillBlocking, 2},
        {kCentreBack, 3, -1, 4},
        {kGoalkeeper, 1, -1, 2},
        {kGoalkeeper, 2, kKeeperReflexes, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " talent " << c.talent);
        CTeam club;
        CPlayer& player = AddPlayer(club, "Berg", c.position, 5, c.talent);
        player.SetSkillTraining(c.training);
        ASSERT_EQ(player.GetSkillInTraining(), c.training);
        const Outcome outcome = Play(51, club);
        int skill = c.training;
        for (int s = 0; s < kSkillCount && skill < 0; ++s)
            if (player.GetSkillLevel(s) != kNormalSkill)
                skill = s;
        ASSERT_GE(skill, 0);
        EXPECT_LT(skill, c.position == kGoalkeeper ? kKeeperSkillCount : kSkillCount);
        EXPECT_EQ(player.GetSkillLevel(skill), c.level);
        EXPECT_LT(player.GetSkillInTraining(), 0);
        const int name = skill + (c.position == kGoalkeeper ? kKeeperSkillNameOffset : 0);
        EXPECT_EQ(outcome.message, std::string("Jon Berg now has the skill '") + g_skillNames[name] + "'.");
        EXPECT_TRUE(outcome.green);
    }
}

// The more talent, the likelier: a squad of no talent beside one of five
// gives him the skill far more often.
TEST(SkillBrightSpots, TalentDrawsTheSkill) {
    int gifted = 0;
    SeedRandom(20030707);
    for (int round = 0; round < 200; ++round) {
        CTeam club;
        AddPlayer(club, "Plain", kCentreBack, 5, 0);
        CPlayer& star = AddPlayer(club, "Gifted", kCentreBack, 5, 5);
        Play(51, club);
        for (int skill = 0; skill < kSkillCount; ++skill)
            gifted += star.GetSkillLevel(skill) != kNormalSkill ? 1 : 0;
    }
    EXPECT_GT(gifted, 200 * 6 / 7 - 20);
}

// A field player without a second position learns one across from his
// throwing arm or on the line; centre back in place of his own.
TEST(SkillBrightSpots, AnAlternativePositionAcrossFromTheThrowingArm) {
    const struct {
        int position;
        bool leftHand;
        std::vector<int> candidates;
    } cases[] = {
        {kCentreBack, false, {kLeftBack, kLeftWing, kLinePlayer}},
        {kCentreBack, true, {kRightWing, kRightBack, kLinePlayer}},
        {kLeftWing, false, {kLeftBack, kCentreBack, kLinePlayer}},
        {kLinePlayer, true, {kRightWing, kRightBack, kCentreBack}},
    };
    SeedRandom(20030707);
    for (const auto& c : cases)
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(testing::Message() << "position " << c.position << " left " << c.leftHand);
            CTeam club;
            AddPlayer(club, "Keeper", kGoalkeeper);
            CPlayer& player = AddPlayer(club, "Lund", c.position);
            player.handAndSlot = c.leftHand ? CPlayer::kLeftHand : 0;
            const Outcome outcome = Play(52, club);
            const int alternative = player.GetAltPosition();
            EXPECT_NE(std::find(c.candidates.begin(), c.candidates.end(), alternative), c.candidates.end());
            EXPECT_EQ(player.GetPosition(), c.position);
            EXPECT_EQ(outcome.message, "Jon Lund has the alternative position " + PositionCode(alternative) + ".");
        }
}

TEST(SkillBrightSpots, APlayerWithASecondPositionLearnsNoThird) {
    CTeam club;
    CPlayer& player = AddPlayer(club, "Lund", kCentreBack);
    player.LearnPosition(kLinePlayer);
    const Outcome outcome = Play(52, club);
    EXPECT_EQ(player.GetAltPosition(), kLinePlayer);
    EXPECT_EQ(outcome.message, "");
}

// A new talent is a player below class 5; a new star any player who still
// has a class to gain.
TEST(SkillBrightSpots, OnePlayerGainsAStrengthClass) {
    const struct {
        int kind;
        int strength;
        const char* message;
    } cases[] = {
        {53, 1, "Jon Sand increases the strength from 1 to 2."},
        {53, 4, "Jon Sand increases the strength from 4 to 5."},
        {54, 9, "Jon Sand increases the strength from 9 to 10."},
        {54, kMaxStrengthClass - 1, "Jon Sand increases the strength from 14 to 15."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " class " << c.strength);
        CTeam club;
        AddPlayer(club, "Top", kCentreBack, c.kind == 53 ? 5 : kMaxStrengthClass);
        CPlayer& player = AddPlayer(club, "Sand", kLeftBack, c.strength, 0);
        const Outcome outcome = Play(c.kind, club);
        EXPECT_EQ(player.GetStrengthClass(), c.strength + 1) << "not capped by his talent of 0";
        EXPECT_EQ(club.squad[0]->GetStrengthClass(), c.kind == 53 ? 5 : kMaxStrengthClass);
        EXPECT_EQ(outcome.message, c.message);
    }
}

// Four tenths off salary and bonus; the message names the cuts worked out,
// whatever the contract rounds them to.
TEST(SkillBrightSpots, WagesLoseFourTenths) {
    const struct {
        uint32_t salary;
        uint32_t bonus;
        uint32_t salaryAfter;
        uint32_t bonusAfter;
        const char* message;
    } cases[] = {
        {50000, 1000, 30000, 600, "Jon Vik is getting 20000 \x80 less salary and 400 \x80 less match bonus."},
        {1100, 70, 700, 40, "Jon Vik is getting 440 \x80 less salary and 28 \x80 less match bonus."},
        {0, 0, 0, 0, "Jon Vik is getting 0 \x80 less salary and 0 \x80 less match bonus."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.salary << " " << c.bonus);
        CTeam club;
        CPlayer& player = AddPlayer(club, "Vik");
        PlayerContract contract{c.salary, c.bonus, true, true, false, 3, 2, 40000};
        player.SetContract(contract);
        const Outcome outcome = Play(58, club);
        EXPECT_EQ(player.GetSalary(), c.salaryAfter);
        EXPECT_EQ(player.GetBonus(), c.bonusAfter);
        EXPECT_EQ(player.contractYears, 2);
        EXPECT_EQ(player.GetFixedTransferFee(), 40000u);
        EXPECT_TRUE(player.HasExtensionOption(true));
        EXPECT_EQ(outcome.message, c.message);
    }
}

TEST(SkillBrightSpots, DefenceStrengthGainsTwentyUpToItsLimit) {
    const struct {
        int before;
        int after;
        const char* message;
    } cases[] = {
        {0, 20, "Jon Ek increases the defence strength from 0 % to 20 %."},
        {-50, -30, "Jon Ek increases the defence strength from -50 % to -30 %."},
        {10, 25, "Jon Ek increases the defence strength from 10 % to 25 %."},
        {25, 25, "Jon Ek increases the defence strength from 25 % to 25 %."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        CTeam club;
        CPlayer& player = AddPlayer(club, "Ek");
        player.strengthOffset = static_cast<int8_t>(c.before);
        const Outcome outcome = Play(59, club);
        EXPECT_EQ(player.strengthOffset, c.after);
        EXPECT_EQ(outcome.message, c.message);
    }
}

// The user's club in its league, with money enough that the bank grants
// it loans up to 15 m.
struct ClubWithAccount : ManagerAtClub {
    ClubWithAccount() { Account().Book(kIncomeSponsors, 10000000); }
    CFinance& Account() { return Club().account; }
    int64_t NetAssets() { return Account().GetNetAssets(Club().capital); }
};

// The account's list as its packed words, to compare whole lists.
std::vector<uint32_t> Words(const CFinance& account) {
    std::vector<uint32_t> words;
    for (size_t i = 0; i < account.TransactionCount(); ++i)
        words.push_back(account.GetTransaction(i).Pack());
    return words;
}

std::vector<uint32_t> Words(std::initializer_list<FinanceTransaction> list) {
    std::vector<uint32_t> words;
    for (const FinanceTransaction& t : list)
        words.push_back(t.Pack());
    return words;
}

// Two tenths of every loan are waived at their rates and terms; the club
// books the two tenths as income, and the message names them.
TEST(SkillBrightSpots, LoansAreEightTenthsOfWhatTheyWere) {
    ClubWithAccount f;
    f.Account().AppendTransaction({false, 30, 12, 50000});
    f.Account().AppendTransaction({true, 50, 12, 12300});
    f.Account().AppendTransaction({true, 80, 24, 100000});
    const int64_t netAssets = f.NetAssets();
    const Outcome outcome = Play(55, f.Club());
    // 12,300 keeps 9,840, in whole hundreds 9,800; the waived sum is its
    // two tenths, 2,460.
    EXPECT_EQ(Words(f.Account()), Words({{true, 80, 24, 80000}, {true, 50, 12, 9800}, {false, 30, 12, 50000}}));
    EXPECT_EQ(outcome.message, "Repayment of loan of 22460 \x80.");
    EXPECT_EQ(f.Account().GetFigure(kIncomeMiscellaneous), 22460u);
    EXPECT_EQ(f.NetAssets(), netAssets + 22460);
    EXPECT_TRUE(outcome.green);
}

// Waiving a part is no new credit: a loan the bank would not grant today
// runs on as it was, and nothing is booked for it.
TEST(SkillBrightSpots, ALoanBeyondTodaysCreditRunsOn) {
    ManagerAtClub f;
    CFinance& account = f.Club().account;
    const FinanceTransaction loan{true, 90, 36, FinanceTransaction::kMostAmount};
    account.AppendTransaction(loan);
    const uint32_t income = account.CalcSeasonIncome(f.fixture.League(0, 0), f.Club(), 0);
    ASSERT_LT(account.CalcCreditLimit(income, f.Club().capital, false), loan.amount * 8 / 10);
    const int32_t capital = f.Club().capital;
    const Outcome outcome = Play(55, f.Club());
    EXPECT_EQ(Words(account), Words({loan}));
    EXPECT_EQ(f.Club().capital, capital);
    EXPECT_EQ(account.GetFigure(kIncomeMiscellaneous), 0u);
    EXPECT_EQ(outcome.message, "Repayment of loan of 0 \x80.");
}

// Every investment pays a percentage point more for the rest of its term
// while its rate has room; the message names the yearly rise.
TEST(SkillBrightSpots, InvestmentsPayAPointMore) {
    ClubWithAccount f;
    f.Account().AppendTransaction({true, 80, 24, 10000});
    f.Account().AppendTransaction({false, 30, 12, 50000});
    f.Account().AppendTransaction({false, 245, 6, 120000});
    f.Account().AppendTransaction({false, 246, 6, 20000});
    const int32_t capital = f.Club().capital;
    const Outcome outcome = Play(60, f.Club());
    EXPECT_EQ(Words(f.Account()), Words({{true, 80, 24, 10000},
                                         {false, 40, 12, 50000},
                                         {false, 255, 6, 120000},
                                         {false, 246, 6, 20000}}));
    EXPECT_EQ(f.Club().capital, capital);
    EXPECT_EQ(f.Account().GetBalance(), 10000000);
    EXPECT_EQ(outcome.message, "The yearly interest income increases by 1700 \x80.");
}

// An account in the red may make no investment: each stays as it was and
// the message names no rise.
TEST(SkillBrightSpots, InvestmentsOfAClubInTheRedStay) {
    ManagerAtClub f;
    CFinance& account = f.Club().account;
    account.AppendTransaction({false, 30, 12, 50000});
    f.Club().capital = 0;
    account.Book(kCostMiscellaneous, 100000);
    const Outcome outcome = Play(60, f.Club());
    EXPECT_EQ(Words(account), Words({{false, 30, 12, 50000}}));
    EXPECT_EQ(outcome.message, "The yearly interest income increases by 0 \x80.");
}

}  // namespace skill_bright_spots_test
