#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "career/CoachingSkillTables.h"
#include "platform/Random.h"
#include "world/CoachingSkill.h"
#include "world/Manager.h"

namespace coaching_skill_test {

constexpr int8_t kEmptySkillKind = 21;

bool IsBenefit(int kind) { return kind > 0; }

int BenefitMax(int kind) { return kind <= CCoachingSkill::kMaxDownsideKind ? g_skillBenefitMaxAmounts[kind] : 1; }

// Made at every level a skill can have, titles' levels up to 14 among them,
// in every group: what a skill may hold holds for each.
TEST(CoachingSkillGenerate, EveryLevelAndGroupMakesASoundSkill) {
    for (int level = 0; level <= 14; ++level)
        for (int group = 0; group < CManager::kSkillGroups; ++group)
            for (uint32_t seed = 1; seed <= 150; ++seed) {
                SeedRandom(seed);
                const CCoachingSkill s(level, group);
                SCOPED_TRACE(testing::Message() << "level " << level << " group " << group << " seed " << seed);
                if (s.isBrightSpot) {
                    EXPECT_GE(s.kinds[0], CCoachingSkill::kFirstBrightSpotKind);
                    EXPECT_EQ(s.amounts[0], 1);
                    EXPECT_EQ(s.kinds[1], 0);
                    EXPECT_EQ(s.kinds[2], 0) << "a bright spot has no downside";
                    EXPECT_EQ(s.isOnePlayer, 0) << "nor a rule in effect";
                    EXPECT_EQ(s.group, 0);
                    EXPECT_EQ(s.level, CCoachingSkill::kTopLevel);
                    continue;
                }
                EXPECT_EQ(s.level, level);
                EXPECT_EQ(s.group, group);
                // A seminar's lesser skill has a downside, and its budget
                // alone; a downside draw past the truncated shares leaves it
                // the empty skill of its level, 0.
                const bool emptySeminarSkill =
                    level == 0 && s.kinds == std::array<int8_t, 3>{kEmptySkillKind, 0, 0} && s.amounts[0] == 0;
                if (level == 0) {
                    EXPECT_TRUE(s.kinds[2] < 0 || emptySeminarSkill) << "a seminar's lesser skill has a downside";
                }
                EXPECT_TRUE(s.kinds[0] == 0 || s.kinds[0] != s.kinds[1]) << "two equal benefits";
                EXPECT_FALSE(group == 4 && s.isOnePlayer) << "public relations act on the club";
                const int first = s.isOnePlayer ? 1 : CCoachingSkill::kFirstClubKind;
                const int last = s.isOnePlayer ? 14 : CCoachingSkill::kMaxDownsideKind;
                for (size_t i = 0; i < CCoachingSkill::kEffectSlots; ++i) {
                    const int kind = s.kinds[i];
                    if (kind == 0) {
                        EXPECT_EQ(s.amounts[i], 0);
                        continue;
                    }
                    EXPECT_EQ(IsBenefit(kind), i < 2);
                    EXPECT_GE(std::abs(kind), first);
                    EXPECT_LE(std::abs(kind), last);
                    EXPECT_GE(s.amounts[i], emptySeminarSkill ? 0 : 1);
                    EXPECT_LE(s.amounts[i], kind > 0 ? BenefitMax(kind) : g_skillDownsideMaxAmounts[-kind]);
                }
                EXPECT_FALSE(s.GetName().empty());
            }
}

// A psychologist of level 1 has a single benefit for one player, the
// motivating talk: it takes the whole budget alone, up to its largest
// amount, or none when his downside is the quarrel, its opposite.
TEST(CoachingSkillGenerate, ASingleCandidateKeepsSlotZeroAlone) {
    int seen = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        const CCoachingSkill s(1, 1);
        if (!s.isOnePlayer || s.isBrightSpot)
            continue;
        ++seen;
        EXPECT_EQ(s.kinds[0], s.kinds[2] == -1 ? 0 : 1) << seed;
        EXPECT_EQ(s.kinds[1], 0) << seed;
    }
    EXPECT_GT(seen, 50);
}

TEST(CoachingSkillGenerate, CandidatesByLevelAndGroup) {
    std::vector<uint8_t> list = {99};
    CCoachingSkill::CollectKinds(list, 1, 1, 1, 14, true);
    EXPECT_EQ(list, std::vector<uint8_t>{1});
    CCoachingSkill::CollectKinds(list, 3, 1, 1, 14, true);
    EXPECT_EQ(list, (std::vector<uint8_t>{1, 2}));
    CCoachingSkill::CollectKinds(list, 1, 5, 1, 14, false);
    EXPECT_EQ(list, (std::vector<uint8_t>{1, 3, 5, 6, 10})) << "downsides come to every group";
    CCoachingSkill::CollectKinds(list, 10, 0, 0, 14, true);
    EXPECT_TRUE(list.empty()) << "no first kind, no candidates";
    EXPECT_EQ(CCoachingSkill::DrawKind(list, true), 0);
}

// Three equal shares of 333 per mille leave the draw of 999 above the
// last: it gives the empty kind, not the last listed one.
TEST(CoachingSkillGenerate, ADrawAboveTheTruncatedSharesGivesNoKind) {
    const std::vector<uint8_t> list = {2, 2, 2};
    uint32_t seed = 1;
    for (;; ++seed) {
        SeedRandom(seed);
        if (RandBelow(1000) == 999)
            break;
    }
    SeedRandom(seed);
    EXPECT_EQ(CCoachingSkill::DrawKind(list, true), 0);
    for (seed = 1;; ++seed) {
        SeedRandom(seed);
        if (RandBelow(1000) == 998)
            break;
    }
    SeedRandom(seed);
    EXPECT_EQ(CCoachingSkill::DrawKind(list, true), 2);
}

CCoachingSkill Skill(std::array<int8_t, 3> kinds, std::array<uint8_t, 3> amounts, uint8_t engagement = 0,
                     uint8_t bright = 0) {
    CCoachingSkill s;
    s.kinds = kinds;
    s.amounts = amounts;
    s.fromEngagement = engagement;
    s.isBrightSpot = bright;
    return s;
}

TEST(CoachingSkillName, AdjectiveOfTheLesserEffectBeforeTheNounOfTheGreater) {
    const struct {
        const char* what;
        CCoachingSkill skill;
        const char* name;
    } cases[] = {
        {"class-0 noun: two blanks", Skill({3, 5, 0}, {10, 1, 0}), "weld-rubbing  thrust"},
        {"class-1 noun", Skill({6, 5, 0}, {5, 2, 0}), "weld-rubbing recovery"},
        {"a tie names slot 1's noun", Skill({6, 5, 0}, {2, 2, 0}), "recovery  motivation"},
        {"one benefit alone", Skill({1, 0, 0}, {3, 0, 0}), "discussion"},
        {"a downside beyond the lesser benefit", Skill({1, 0, -2}, {5, 0, 3}), "disappointing discussion"},
        {"a downside alone", Skill({0, 0, -19}, {0, 0, 5}), "danger"},
        {"an engagement's downside alone", Skill({0, 0, -19}, {0, 0, 5}, 1), "confidence"},
        {"a bright spot", Skill({48, 0, 0}, {1, 0, 0}, 0, 1), "appeased fans"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.skill.GetName(), c.name) << c.what;
}

// The seed after which the first draw below 100 is r.
uint32_t SeedForDraw(int r) {
    for (uint32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        if (RandBelow(100) == r) {
            SeedRandom(seed);
            return seed;
        }
    }
}

TEST(CoachingSkillEngagement, EachEngagementByItsDraw) {
    const struct {
        const char* what;
        int engagement;
        int r;
        bool success;
        int kind;  // of slot 0, or minus that of slot 2
        int amount;
    } cases[] = {
        // Coaching level 3: a talent is found below r = 28.
        {"talents found", 1, 27, true, 24, 1},
        {"no talent found", 1, 28, false, 0, 0},
        {"amateurs found", 2, 0, true, 28, 1},
        {"no amateurs found", 2, 99, false, 0, 0},
        {"fan advertisement", 0, 39, true, 17, 20 * 65 / 100},
        {"fans euphoric", 0, 89, true, 22, 20 * 65 / 100},
        {"a sponsor's information", 3, 49, true, 37, 40 * 65 / 100},
        {"no sponsor", 3, 50, false, 0, 0},
        {"the committee trusts him", 5, 5, true, 19, 5 * 65 / 100},
        {"the committee distrusts him", 5, 8, true, -19, 5 * 65 / 100},
        {"the committee's attitude", 5, 41, true, 21, 20 * 65 / 100},
    };
    for (const auto& c : cases) {
        g_manager.coachingLevel = 3;
        SeedForDraw(c.r);
        CCoachingSkill s;
        EXPECT_EQ(s.GenerateForEngagement(c.engagement), c.success) << c.what;
        EXPECT_EQ(s.fromEngagement, 1) << c.what;
        if (!c.success)
            continue;
        const size_t slot = c.kind < 0 ? 2 : 0;
        EXPECT_EQ(s.kinds[slot], c.kind) << c.what;
        EXPECT_EQ(s.amounts[slot], c.amount) << c.what;
        EXPECT_EQ(s.level, CCoachingSkill::kTopLevel) << c.what;
        if (c.kind < 0) {
            EXPECT_EQ(s.kinds[0], 0) << c.what;
            EXPECT_EQ(s.GetName(), "confidence") << c.what;
        }
    }
}

// A seminar teaches a skill two levels above his own, or a lesser one of
// level 0 that always has a downside.
TEST(CoachingSkillEngagement, ASeminarTeachesAboveHisLevelOrLess) {
    g_manager.coachingLevel = 3;
    for (const auto& [r, level] : {std::pair{12, 5}, std::pair{71, 0}}) {
        SeedForDraw(r);
        CCoachingSkill s;
        ASSERT_TRUE(s.GenerateForEngagement(4));
        EXPECT_EQ(s.fromEngagement, 1);
        if (s.isBrightSpot)
            continue;
        EXPECT_EQ(s.level, level);
        EXPECT_EQ(s.group, r % 50 / 10);
    }
}

}  // namespace coaching_skill_test
