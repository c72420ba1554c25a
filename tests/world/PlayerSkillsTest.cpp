/*
 * Checks CPlayer's skill rules: at most two skills off the normal level, the range of a level,
 * training one skill or general training, attack and defence ratings, random skill decline and its
 * notices, and the attribute and skill sums. Tests that depend on chance seed the generator first
 * so each run draws the same numbers. The fixture hooks the global manager to a test club and news
 * list, so the decline of one of that club's players is announced through the message box runner
 * and other players' declines are not.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/Random.h"
#include "tests/app/MessageBoxFixture.h"
#include "tests/world/PlayerSamples.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"

namespace player_skills_test {

// Normal is 1. Raising skill 7 to 2 would leave three skills off normal, so the lower of the other
// two, skill 4 at 2, is reset while skill 1 at 3 stays.
TEST(PlayerSkills, OnlyTwoSkillsMayBeOffTheNormalLevel) {
    CPlayer p;
    p.SetSkillLevel(1, 3);
    p.SetSkillLevel(4, 2);
    EXPECT_TRUE(p.ChangeSkillLevel(7, 1));
    EXPECT_EQ(p.GetSkillLevel(1), 3);
    EXPECT_EQ(p.GetSkillLevel(4), kNormalSkill);
    EXPECT_EQ(p.GetSkillLevel(7), 2);

    // On a tie the later skill makes room; a deficit stays before a skill.
    EXPECT_TRUE(p.ChangeSkillLevel(7, 1));
    EXPECT_TRUE(p.ChangeSkillLevel(0, -1));
    EXPECT_EQ(p.GetSkillLevel(7), kNormalSkill);
    EXPECT_EQ(p.GetSkillLevel(1), 3);
    EXPECT_EQ(p.GetSkillLevel(0), kSkillDeficit);
    EXPECT_TRUE(p.ChangeSkillLevel(9, 1));
    EXPECT_EQ(p.GetSkillLevel(1), kNormalSkill);
    EXPECT_EQ(p.GetSkillLevel(0), kSkillDeficit);

    // With two deficits no further skill may change: the raise is refused and skill 5 stays
    // normal.
    CPlayer deficits;
    deficits.SetSkillLevel(2, 0);
    deficits.SetSkillLevel(3, 0);
    EXPECT_FALSE(deficits.ChangeSkillLevel(5, 1));
    EXPECT_EQ(deficits.GetSkillLevel(5), kNormalSkill);
}

// Levels run from 0 to 4: skill 2 at 4 cannot rise, skill 6 drops once to 0 and no further, and
// skill 10 is refused.
TEST(PlayerSkills, LevelsStayWithinTheirRange) {
    CPlayer p;
    p.SetSkillLevel(2, 4);
    EXPECT_FALSE(p.ChangeSkillLevel(2, 1));
    EXPECT_EQ(p.GetSkillLevel(2), 4);
    EXPECT_TRUE(p.ChangeSkillLevel(6, -1));
    EXPECT_FALSE(p.ChangeSkillLevel(6, -1));
    EXPECT_FALSE(p.ChangeSkillLevel(10, 1));
}

// Talent 2 is the low nibble of 0x52. Choosing skill 3 sets skillTraining to 0xA3 and leaves the
// progress alone. An advance with 13 adds 6 and one with 4 adds nothing, while with the Diligent
// style trait an advance with 3 adds 7. Going back to general training divides the progress by 16,
// so 113 becomes 7.
TEST(PlayerSkills, TrainingOneSkillAndBack) {
    CPlayer p;
    p.strengthTalent = 0x52;  // talent 2
    p.skillProgress = 100;
    p.SetSkillTraining(3);
    EXPECT_EQ(p.skillTraining, 0xA3);
    EXPECT_EQ(p.skillProgress, 100);
    EXPECT_EQ(p.GetSkillInTraining(), 3);

    p.AdvanceSkillTraining(13);
    EXPECT_EQ(p.skillProgress, 106);
    p.AdvanceSkillTraining(4);
    EXPECT_EQ(p.skillProgress, 106);
    p.SetTrait(false, kDiligentPlayer, false);
    p.AdvanceSkillTraining(3);
    EXPECT_EQ(p.skillProgress, 113);

    p.SetSkillTraining(-1);
    EXPECT_EQ(p.skillTraining, CPlayer::kGeneralTrainingStart);
    EXPECT_EQ(p.skillProgress, 113 / 16);
}

// General training reports its own level 2 and progress 150, while skill 5 reports its current
// level 1 with the progress capped at 200. A skill already at 4, or a talent of 0, gives false,
// the first also setting the progress to 0.
TEST(PlayerSkills, TrainingState) {
    CPlayer p;
    p.strengthTalent = 0x53;
    p.skillTraining = 0x40;  // general training at level 2
    p.skillProgress = 150;
    int level = -1;
    int progress = -1;
    EXPECT_TRUE(p.GetSkillTrainingState(-1, level, progress));
    EXPECT_EQ(level, 2);
    EXPECT_EQ(progress, 150);
    EXPECT_TRUE(p.GetSkillTrainingState(5, level, progress));
    EXPECT_EQ(level, 1);
    EXPECT_EQ(progress, 200);  // 300 + 200, at most 200

    p.SetSkillLevel(5, 4);
    EXPECT_FALSE(p.GetSkillTrainingState(5, level, progress));
    EXPECT_EQ(progress, 0);
    p.strengthTalent = 0x50;  // talent 0 trains no normal skill
    EXPECT_FALSE(p.GetSkillTrainingState(6, level, progress));
}

// With general training at 0x20 and progress 200, talent 3 lifts it to 0x40 and resets the
// progress to 0, while talent 1 leaves both unchanged through 1000 advances; the loop stops at the
// first change.
TEST(PlayerSkills, GeneralTrainingRaisesItsLevelWithinTheTalent) {
    for (int talent : {1, 3}) {
        CPlayer p;
        p.strengthTalent = static_cast<uint8_t>(0x50 | talent);
        p.skillProgress = 200;
        SeedRandom(5);
        for (int i = 0; i < 1000 && p.skillProgress == 200 && p.skillTraining == 0x20; ++i)
            p.AdvanceSkillTraining(0);
        if (talent == 3) {
            EXPECT_EQ(p.skillTraining, 0x40);
            EXPECT_EQ(p.skillProgress, 0);
        } else {
            EXPECT_EQ(p.skillTraining, 0x20);
            EXPECT_EQ(p.skillProgress, 200);
        }
    }
}

// No skill in training gives an empty name; with positions 0 the keeper skill names apply.
TEST(PlayerSkills, SkillInTrainingName) {
    CPlayer p;
    EXPECT_EQ(p.GetSkillInTrainingName(), "");
    p.SetSkillTraining(kSkillShotPrecision);
    EXPECT_EQ(p.GetSkillInTrainingName(), "shot precision");
    p.positions = 0;
    p.skillTraining = CPlayer::kSkillInTraining | kKeeperSevenMetreKiller;
    EXPECT_EQ(p.GetSkillInTrainingName(), "7m-killer");
}

// The strength class is the high nibble of strengthTalent: height 200 with class 2 rates 1 and 1,
// height 150 with class 1 rates 0 and 0, and at 180 class 10 gives 3 and 3 while class 3 gives 1
// and 1.
TEST(PlayerSkills, AttackAndDefenceRatings) {
    const struct {
        int height;
        int strength;
        int attack;
        int defence;
    } cases[] = {{200, 2, 1, 1}, {180, 10, 3, 3}, {150, 1, 0, 0}, {180, 3, 1, 1}};
    for (const auto& c : cases) {
        CPlayer p;
        p.height = static_cast<uint8_t>(c.height);
        p.strengthTalent = static_cast<uint8_t>(c.strength << 4 | 3);
        int attack = -1;
        int defence = -1;
        p.GetAttackDefenceRatings(attack, defence);
        EXPECT_EQ(attack, c.attack) << c.height << " " << c.strength;
        EXPECT_EQ(defence, c.defence) << c.height << " " << c.strength;
    }
}

TEST(PlayerSkills, SkillDeclineLowersASkillOrTheDefence) {
    // At age 2 a fifth of the draws reach the decline.
    GameDateScope date(Date(1982, 6, 1));
    SeedRandom(9);
    int lost = 0;
    int reduced = 0;
    // A default player's birthday counts as 1 January 1980, hence the age of 2. Each draw either
    // lowers skill 6 from 3 to 2 or moves the strength offset by -5 to -14, and the returned
    // change equals the new offset.
    for (int i = 0; i < 200; ++i) {
        CPlayer p;
        p.SetSkillLevel(6, 3);
        const SkillDecline d = p.CheckSkillDecline(p.GetAge());
        if (d.kind == SkillDecline::kNone) {
            EXPECT_EQ(p.GetSkillLevel(6), 3);
            EXPECT_EQ(p.strengthOffset, 0);
        } else if (d.kind == SkillDecline::kSkillLost) {
            ++lost;
            EXPECT_EQ(d.skill, 6);
            EXPECT_EQ(p.GetSkillLevel(6), 2);
        } else {
            ++reduced;
            EXPECT_GE(d.offsetChange, -14);
            EXPECT_LE(d.offsetChange, -5);
            EXPECT_EQ(p.strengthOffset, d.offsetChange);
        }
    }
    // A fifth of 200 is 40; the margin of 15 allows for chance, and both kinds must turn up.
    EXPECT_NEAR(lost + reduced, 40, 15);
    EXPECT_GT(lost, 0);
    EXPECT_GT(reduced, 0);
}

TEST(PlayerSkills, SkillDeclineIsRareForGrownPlayers) {
    GameDateScope date(Date(2010, 6, 1));
    CPlayer p;
    p.birthday = PackDate(Date(1980, 1, 1));  // 30: 13 of 32768 draws
    SeedRandom(11);
    int declines = 0;
    for (int i = 0; i < 32768; ++i)
        declines += p.CheckSkillDecline(p.GetAge()).kind != SkillDecline::kNone;
    // The bound of 60 leaves room for chance above the expected count.
    EXPECT_LT(declines, 60);
}

// News and text use the name without the nickname; skill 8 is called sh. precision, a defence
// offset of -7 shows as 7 %, and with positions 0 skill 0 takes its keeper name.
TEST(PlayerSkills, SkillDeclineNotices) {
    CPlayer p;
    p.firstName = "Ole";
    p.nickname = "Bear";
    p.lastName = "Dahl";
    SkillDeclineNotice n = DescribeSkillDecline(p, {SkillDecline::kSkillLost, 8, 0});
    EXPECT_EQ(n.news, "Ole Dahl : Skill sh. precision worsened");
    EXPECT_EQ(n.caption, "lost skill");
    EXPECT_EQ(n.text, "Ole Dahl has lost the skill sh. precision and has to work harder again.");

    n = DescribeSkillDecline(p, {SkillDecline::kDefenceReduced, -1, -7});
    EXPECT_EQ(n.news, "Ole Dahl : defence strength reduced");
    EXPECT_EQ(n.caption, "defense deficit");
    EXPECT_EQ(n.text, "Ole Dahl is getting worse at the defence. The defence strength reduces by 7 %");

    p.positions = 0;
    EXPECT_EQ(DescribeSkillDecline(p, {SkillDecline::kSkillLost, 0, 0}).news, "Ole Dahl : Skill reflexes worsened");
}

// SetUp points the global manager's club and news list at this fixture's own team and vector after
// the base fixture is ready; TearDown restores g_noClubTeam and a null news list before the base
// tears down, so no later test sees these members.
class SkillDeclineAnnouncement : public MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        g_manager.club = &club;
        g_manager.newsList = &news;
    }
    void TearDown() override {
        g_manager.club = &g_noClubTeam;
        g_manager.newsList = nullptr;
        MessageBoxFixture::TearDown();
    }
    // Runs declines until one happens; young players decline often.
    SkillDecline DeclineOf(CPlayer& p) {
        GameDateScope date(Date(1982, 6, 1));
        SeedRandom(9);
        for (int i = 0; i < 100; ++i) {
            const SkillDecline d = p.CheckSkillDecline(p.GetAge());
            if (d.kind != SkillDecline::kNone)
                return d;
        }
        return {};
    }
    CTeam club;
    std::vector<std::string> news;
};

// The player is in the squad of the manager's club, so the decline is announced once as a message
// box with the notice's caption and text, and once as a news line that starts with the notice's
// news text.
TEST_F(SkillDeclineAnnouncement, TheUsersPlayersAreAnnounced) {
    club.squad.push_back(std::make_unique<CPlayer>());
    CPlayer& p = *club.squad[0];
    p.firstName = "Ole";
    p.lastName = "Dahl";
    const SkillDecline d = DeclineOf(p);
    ASSERT_NE(d.kind, SkillDecline::kNone);
    const SkillDeclineNotice notice = DescribeSkillDecline(p, d);

    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].title, notice.caption);
    EXPECT_EQ(runner.Records()[0].text, notice.text);
    EXPECT_EQ(runner.Records()[0].flags, 0xA1u);
    EXPECT_EQ(runner.Records()[0].extra, 1);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].substr(0, notice.news.size()), notice.news);
}

// A player in no squad declines without any message box or news line.
TEST_F(SkillDeclineAnnouncement, OtherClubsPlayersAreNot) {
    CPlayer p;
    ASSERT_NE(DeclineOf(p).kind, SkillDecline::kNone);
    EXPECT_TRUE(runner.Records().empty());
    EXPECT_TRUE(news.empty());
}

TEST(PlayerSkills, AttributeSumAddsEveryAttributeAsTheyAreSet) {
    // All at their top, all at nothing, and a spread that fills each
    // nibble differently, the last byte's too.
    const std::vector<std::array<int, kAttributeCount>> cases = {
        {15, 15, 15, 15, 15, 15, 15, 15, 15, 15},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 15, 2, 14, 3, 13, 4, 12, 15, 6},
        {15, 0, 0, 15, 15, 0, 0, 15, 0, 15},
    };
    for (const auto& values : cases) {
        CPlayer p;
        int expected = 0;
        for (int i = 0; i < kAttributeCount; ++i) {
            p.SetAttribute(i, values[static_cast<size_t>(i)]);
            expected += values[static_cast<size_t>(i)];
        }
        EXPECT_EQ(p.GetAttributeSum(), expected) << values[0] << " " << values[9];
    }
}

TEST(PlayerSkills, SkillLevelSumAddsEveryLevelOfTheWords) {
    // All at the top, none, the normal words, each level its own value, and
    // words with their unused top bit set, which no level counts.
    const std::vector<std::array<uint16_t, 2>> cases = {
        {0x7FFF, 0x7FFF}, {0, 0}, {CPlayer::kNormalSkillWord, CPlayer::kNormalSkillWord},
        {0x0A2E, 0x7531},  {0xFFFF, 0xFFFF}, {0x8000, 0x8249},
    };
    for (const auto& words : cases) {
        CPlayer p;
        p.skillWords = words;
        int expected = 0;
        for (int skill = 0; skill < kSkillCount; ++skill)
            expected += p.GetSkillLevel(skill);
        EXPECT_EQ(p.GetSkillLevelSum(), expected) << std::hex << words[0] << " " << words[1];
    }
}

}  // namespace player_skills_test
