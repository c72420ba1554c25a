#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/GeneratedPeople.h"
#include "engine/NameTables.h"
#include "platform/GameOptions.h"
#include "platform/Random.h"
#include "tests/world/NationSamples.h"
#include "world/GameDate.h"

namespace nation_people_test {

constexpr uint32_t kSeeds = 400;

class NationPeople : public ::testing::Test {
protected:
    void SetUp() override { g_gameDate = Date(2010, 3, 15); }
};

TEST_F(NationPeople, NamesAreBorrowedFromTheNationsPlayers) {
    CNation n;
    n.nationNumber = 42;
    n.leagues.push_back(SampleLeague(1, 2));
    n.leagues[0]->clubs[0]->squad[0]->lastName.clear();  // never borrowed
    SeedRandom(1);
    for (uint32_t i = 0; i < 50; ++i) {
        const PersonName name = n.DrawNameFromPlayers(false);
        EXPECT_EQ(name.nationality, 42);
        EXPECT_TRUE(name.firstName == "FirstC0" || name.firstName == "FirstC1") << name.firstName;
        EXPECT_TRUE(name.surname == "LastC0" || name.surname == "LastC1") << name.surname;
    }
}

// Without players, or when asked, the name tables make a name up.
TEST_F(NationPeople, NamesAreMadeUpWithoutPlayers) {
    CNation empty;
    CNation withPlayers;
    withPlayers.leagues.push_back(SampleLeague(1, 2));
    const std::set<std::string> men(g_firstNames, g_firstNames + kFirstNamesPerBlock);
    for (CNation* n : {&empty, &withPlayers}) {
        SeedRandom(5);
        const PersonName name = n->DrawNameFromPlayers(n == &withPlayers);
        EXPECT_TRUE(men.count(name.firstName)) << name.firstName;
        EXPECT_GE(name.surname.size(), 3u);
        EXPECT_TRUE(name.nickname.empty());
    }
}

TEST_F(NationPeople, RandomPersonWithinItsRanges) {
    CNation n;
    bool sawAttitude = false;
    SeedRandom(1);
    for (uint32_t i = 0; i < kSeeds; ++i) {
        const float base = static_cast<float>(i % 12);
        const StaffPerson p = n.CreateRandomPerson(base, i % 2 == 0);
        const int competence = p.GetCompetence();
        EXPECT_GE(competence, std::max(1, static_cast<int>(base) - 2));
        EXPECT_LE(competence, std::min(10, static_cast<int>(base) + 2));
        if (i % 2) {
            EXPECT_EQ(p.code >> 4, 0);
        }
        sawAttitude |= (p.code >> 4) != 0;
        const int age = AgeFromPackedDate(p.birthday);
        EXPECT_GE(age, 24);  // 25-64 by the year; the birthday may be still to come
        EXPECT_LE(age, 64);
        EXPECT_EQ(PackDate(UnpackDate(p.birthday)), p.birthday);
    }
    EXPECT_TRUE(sawAttitude);
}

struct YouthSummary {
    double meanTalent = 0;
    double meanStrength = 0;
};

// Creates many youth players at one spending and checks each against the
// rules that hold for every one of them.
YouthSummary CheckYouthPlayers(uint32_t spending) {
    CNation n;
    n.nationNumber = 17;
    CTeam club;
    YouthSummary summary;
    SeedRandom(1);
    for (uint32_t i = 0; i < kSeeds; ++i) {
        EXPECT_TRUE(n.CreateYouthPlayer(club, spending));
        const CPlayer& p = *club.youth.back();
        const int age = p.GetAge();
        EXPECT_GE(age, 13);
        EXPECT_LE(age, 17);
        EXPECT_EQ(PackDate(UnpackDate(p.birthday)), p.birthday);
        const int talent = p.GetTalent();
        const int strength = p.GetStrengthClass();
        EXPECT_LE(talent, 4);
        EXPECT_GE(strength, 1);
        EXPECT_LE(strength, std::min(talent, 3) * 2 + 4);
        if (talent == 4) {
            EXPECT_GE(strength, 4);
        }
        EXPECT_FALSE(p.IsProfessional());
        EXPECT_EQ(p.nationality, 17);
        const int position = p.GetPosition();
        EXPECT_LT(position, kPositionCount);
        if (position == kRightWing || position == kRightBack) {
            EXPECT_TRUE(p.ThrowsLeft());
        }
        if (position == kGoalkeeper) {
            EXPECT_EQ(p.GetAltPosition(), -1);
        }
        EXPECT_NE(p.GetAltPosition(), position);
        const bool back = position >= kRightBack && position <= kLeftBack;
        const int middle = 170 + (back ? 10 : 0) + 4 * std::min(talent, 3);
        EXPECT_GE(p.height, middle - 20);
        EXPECT_LE(p.height, middle + 20);
        EXPECT_GE(p.strengthOffset, 0);
        EXPECT_LE(p.strengthOffset, 25);
        int special = 0;
        for (int s = 0; s < kSkillCount; ++s) {
            const int level = p.GetSkillLevel(s);
            EXPECT_NE(level, kSkillDeficit);
            special += level > kNormalSkill;
            if (talent == 0) {
                EXPECT_EQ(level, kNormalSkill);
            }
        }
        EXPECT_LE(special, 2);
        summary.meanTalent += talent;
        summary.meanStrength += strength;
    }
    EXPECT_EQ(club.youth.size(), kSeeds);
    summary.meanTalent /= kSeeds;
    summary.meanStrength /= kSeeds;
    return summary;
}

TEST_F(NationPeople, YouthPlayersWithinTheirRanges) {
    const YouthSummary none = CheckYouthPlayers(0);
    const YouthSummary modest = CheckYouthPlayers(60000);
    const YouthSummary rich = CheckYouthPlayers(2000000);
    // Nothing spent: the talent draws never hit.
    EXPECT_EQ(none.meanTalent, 0);
    EXPECT_LT(modest.meanTalent, rich.meanTalent);
    EXPECT_LT(none.meanStrength, rich.meanStrength);
}

// A youth player's strength is tried class by class from the top down until
// one comes; every try draws, those above his level too, which never hit:
// a strength of s leaves the generator 11 - s draws on (10 when none came).
TEST_F(NationPeople, YouthStrengthIsTriedFromTheTopClassDown) {
    constexpr int kUncappedTalent = 3;
    for (int level = 2; level <= 9; ++level) {
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            SeedRandom(seed);
            const int strength = DrawYouthStrength(level, kUncappedTalent);
            const uint32_t after = random_detail::g_state;
            EXPECT_LE(strength, level);
            SeedRandom(seed);
            for (int draw = 0; draw < 11 - strength; ++draw)
                Rand();
            EXPECT_EQ(random_detail::g_state, after) << "level " << level << ", strength " << strength;
        }
    }
}

// The draw that ended the making of a youth player from `seed`: the one
// before the draws that follow the making.
int LastDrawOfMaking(uint32_t seed, const std::array<int, 3>& following) {
    SeedRandom(seed);
    std::vector<int> draws;
    for (int i = 0; i < 2000; ++i) {
        draws.push_back(Rand());
        const size_t n = draws.size();
        if (n > 3 && std::equal(following.begin(), following.end(), draws.end() - 3))
            return draws[n - 4];
    }
    return -1;
}

// A talent-3 youth of strength 4 or more becomes talent 4 by one last draw
// below 328 of 32768; a rich youth team brings forth talent 3 every time.
TEST_F(NationPeople, AVeryBigTalentTurnsDivineByTheLastDraw) {
    CNation n;
    CTeam club;
    int divine = 0;
    int chances = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        SeedRandom(seed);
        ASSERT_TRUE(n.CreateYouthPlayer(club, 2000000));
        const CPlayer& p = *club.youth.back();
        const std::array<int, 3> following = {Rand(), Rand(), Rand()};
        const int talent = p.GetTalent();
        ASSERT_GE(talent, 3) << seed;
        if (p.GetStrengthClass() < 4) {
            EXPECT_EQ(talent, 3) << seed;
            continue;
        }
        ++chances;
        divine += talent == 4;
        const int last = LastDrawOfMaking(seed, following);
        ASSERT_GE(last, 0) << seed;
        EXPECT_EQ(talent == 4, last < 328) << seed;
    }
    EXPECT_GT(chances, 500);
    EXPECT_GT(divine, 0);
}

// Women's first names and heights 10 cm lower.
TEST_F(NationPeople, WomensGame) {
    uint32_t options = kOptWomensGame;
    g_pOptions = &options;
    const std::set<std::string> women(g_firstNames + kWomensFirstNames, g_firstNames + kFirstNameCount);
    CNation n;
    CTeam club;
    SeedRandom(1);
    for (int i = 0; i < 100; ++i) {
        n.CreateYouthPlayer(club, 0);
        const CPlayer& p = *club.youth.back();
        EXPECT_TRUE(women.count(p.firstName)) << p.firstName;
        const bool back = p.GetPosition() >= kRightBack && p.GetPosition() <= kLeftBack;
        EXPECT_LE(p.height, 160 + (back ? 10 : 0) + 20);
    }
    g_pOptions = nullptr;
}

// Born this year but after the game date: one year older by the calendar.
TEST_F(NationPeople, YouthBirthdayIsNeverInTheFuture) {
    CNation n;
    CTeam club;
    SeedRandom(1);
    for (uint32_t i = 0; i < kSeeds; ++i) {
        n.CreateYouthPlayer(club, 100000);
        EXPECT_LE(UnpackDate(club.youth.back()->birthday), g_gameDate);
    }
}

}  // namespace nation_people_test
