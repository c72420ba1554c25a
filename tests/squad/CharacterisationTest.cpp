#include <gtest/gtest.h>

#include "squad/PlayerCharacterisation.h"
#include "world/Player.h"

namespace characterisation_test {

CharacterisationScores AllNeutral() {
    CharacterisationScores s;
    s.fill(100);
    return s;
}

// The three aspects furthest from the player's own average make the label:
// the third's and the second's adjective, then the first's noun, each
// graded far above, above, below or far below.
TEST(Characterisation, TheLabelNamesTheAspectsThatStandOut) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> scores;  // aspect, score; the rest 100
        const char* label;
    };
    const Case cases[] = {
        {"all even: the first three aspects in order", {}, "aging prepared runner"},
        {"a 35-year-old: far above in age", {{2, 174}}, "sad creeping grandfather"},
        {"far below in pace, above in height", {{13, 20}, {12, 130}}, "loadable big snail"},
        {"ties keep the earlier aspect first", {{5, 150}, {9, 150}, {3, 150}}, "satisfying happy achiever"},
        {"an equal deviation below comes after", {{16, 70}, {0, 130}}, "prepared simply runner"},
    };
    for (const Case& c : cases) {
        CharacterisationScores s = AllNeutral();
        for (const auto& [aspect, score] : c.scores)
            s[static_cast<size_t>(aspect)] = score;
        EXPECT_EQ(CharacterisationLabel(s, false), c.label) << c.name;
        EXPECT_EQ(CharacterisationLabel(s, true), c.label) << c.name << ": the women's nouns are the same words";
    }
}

// Aspects without their condition (matches played) stay neutral; the
// others follow the player's record.
TEST(Characterisation, ScoresFollowThePlayersRecord) {
    CPlayer p;
    p.fitness = 50;
    p.freshness = 40;
    p.motivation = 90;
    p.height = 190;
    p.strengthTalent = 0x82;  // class 8
    const CharacterisationScores fresh = ScoreCharacterisation(p, 8, 2);
    EXPECT_EQ(fresh[1], 80);
    EXPECT_EQ(fresh[3], 100) << "his class is the squad's";
    EXPECT_EQ(fresh[4], 100) << "three match days or fewer";
    EXPECT_EQ(fresh[5], 80);
    EXPECT_EQ(fresh[6], 100);
    EXPECT_EQ(fresh[8], 100) << "no league match";
    EXPECT_EQ(fresh[9], 100);
    EXPECT_EQ(fresh[12], 190 * 4 - 640);
    EXPECT_EQ(fresh[13], 3 * p.GetAttribute(0) + 10 * p.GetSkillLevel(0) + 75 - 5) << "floor of -10 / 2";
    EXPECT_EQ(fresh[15], 100) << "30 matches or fewer";
    EXPECT_EQ(fresh[17], 100);

    p.leagueMatches = 10;
    p.leagueGoals = 25;
    p.averageGrade = 2.5f;
    p.motivation = 110;
    p.positions = 3;  // a field player
    const CharacterisationScores played = ScoreCharacterisation(p, 6, 20);
    EXPECT_EQ(played[3], 2 * 15 + 100);
    EXPECT_EQ(played[4], 10 * 200 / 20);
    EXPECT_EQ(played[5], 150);
    EXPECT_EQ(played[8], (25 * 10 / 10) * (2 * 5 + 25) / 10);
    EXPECT_EQ(played[9], 125);
}

// Each olympic title adds 15 to his experience, all 31 the count can hold.
TEST(Characterisation, ExperienceCountsEveryOlympicTitle) {
    CPlayer p;
    p.strengthTalent = 0x82;
    const int none = ScoreCharacterisation(p, 8, 2)[14];
    for (const uint16_t titles : {1, 8, 31}) {
        p.characterTraits = static_cast<uint16_t>(CPlayer::TraitBit(kLeader) | titles);
        EXPECT_EQ(ScoreCharacterisation(p, 8, 2)[14] - none, 15 * titles) << titles << " titles";
    }
}

}  // namespace characterisation_test
