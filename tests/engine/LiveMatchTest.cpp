#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "engine/MatchReport.h"

namespace live_match_test {

constexpr int kSlice = 10;

// Plays slice by slice until the match stops, noting the clocks at which
// it stood while still running.
std::set<int> PlayLive(CMatch& match) {
    std::set<int> clocks;
    for (int guard = 0; guard < 10000 && match.IsRunning(); ++guard) {
        match.PlayTimeSlice(kSlice);
        clocks.insert(match.clock);
        if (match.clock >= kSecondExtraEnd)
            break;
    }
    return clocks;
}

// Nobody on court but the goalkeepers can act: every attack fails, the
// match stays goalless.
void BenchTheFieldPlayers(CTeam& team) {
    for (size_t i = 1; i < 7; ++i)
        team.squad[i]->matchMarks |= MatchMarks::kOutOfPlay;
}

void SetStrength(CTeam& team, int strength) {
    for (auto& p : team.squad)
        p->strengthTalent = static_cast<uint8_t>(strength << 4 | 2);
}

// One kick of a shoot-out as the report tells it: a line with the
// shooting team's name starts it, the shoot-out score follows a goal.
struct ToldKick {
    int side = 0;
    bool scored = false;
    int score[2] = {0, 0};  // as told after a goal
};

bool ReadScore(const std::string& line, int (&score)[2]) {
    int used = 0;
    return std::sscanf(line.c_str(), "%d : %d%n", &score[0], &score[1], &used) == 2 &&
           used == static_cast<int>(line.size());
}

std::vector<ToldKick> KicksTold(const MatchUnderTest& m) {
    std::vector<ToldKick> kicks;
    for (const std::string& line : g_matchLines) {
        if (line == m.homeTeam->name + " :" || line == m.awayTeam->name + " :")
            kicks.push_back({line == m.homeTeam->name + " :" ? 0 : 1});
        else if (!kicks.empty() && ReadScore(line, kicks.back().score))
            kicks.back().scored = true;
    }
    return kicks;
}

TEST(LiveMatch, LeagueMatchPlaysToFullTime) {
    SeedRandom(11);
    MatchUnderTest m;
    m.match.StartLive();
    const std::set<int> clocks = PlayLive(m.match);
    EXPECT_EQ(m.match.clock, kNormalTimeEnd);
    EXPECT_FALSE(m.match.IsRunning());
    EXPECT_GT(m.match.home.goals + m.match.away.goals, 0);
    EXPECT_EQ(m.match.legScores[0], m.match.home.goals);
    int scorers = 0;
    for (const MatchSide* side : {&m.match.home, &m.match.away})
        for (uint8_t g : side->goalsPerPlayer)
            scorers += g;
    EXPECT_EQ(scorers, m.match.home.goals + m.match.away.goals);
    EXPECT_FALSE(g_matchLines.empty());
    for (const MatchSide* side : {&m.match.home, &m.match.away})
        for (uint8_t grade : side->grades)
            EXPECT_LT(grade, kGradeLimit);
}

TEST(LiveMatch, DrawnCupMatchGoesThroughBothExtraPeriodsToTheShootout) {
    SeedRandom(12);
    MatchUnderTest m(1);
    m.match.StartLive();
    BenchTheFieldPlayers(*m.homeTeam);
    BenchTheFieldPlayers(*m.awayTeam);
    const std::set<int> clocks = PlayLive(m.match);
    EXPECT_TRUE(clocks.count(kNormalTimeEnd));
    EXPECT_TRUE(clocks.count(kFirstExtraEnd));
    EXPECT_TRUE(clocks.count(kSecondExtraEnd));
    EXPECT_EQ(m.match.engineClock, kLiveMatchOver);
    EXPECT_EQ(m.match.PairCount(), 4u);
    EXPECT_TRUE(m.match.IsRunning());  // waits for the shoot-out
    CTeam* winner = nullptr;
    EXPECT_FALSE(m.match.GetWinner(winner));
}

// Strong takers against a weak keeper and the other way round: the
// shoot-out stops as soon as the trailing side cannot catch up.
TEST(LiveMatch, ShootoutEndsEarlyAtThreeNil) {
    bool sawThreeNil = false;
    for (uint32_t seed = 1; seed < 60; ++seed) {
        SeedRandom(seed);
        MatchUnderTest m(1);
        SetStrength(*m.homeTeam, 15);
        SetStrength(*m.awayTeam, 1);
        m.match.StartLive();
        m.match.legScores = {20, 20, 20, 20, 20, 20, 20, 20};
        m.match.PlayPenaltyShootout();

        // Replay the kicks the report tells round by round and check where
        // the rule stops.
        const std::vector<ToldKick> kicks = KicksTold(m);
        int goals[2] = {0, 0};
        bool stopped = false;
        for (size_t k = 0; k < kicks.size(); ++k) {
            ASSERT_FALSE(stopped) << "kick after the shoot-out was decided";
            ASSERT_EQ(kicks[k].side, static_cast<int>(k % 2)) << "home shoots first in every round";
            goals[kicks[k].side] += kicks[k].scored;
            if (kicks[k].scored) {
                EXPECT_EQ(kicks[k].score[0], goals[0]);
                EXPECT_EQ(kicks[k].score[1], goals[1]);
            }
            if (k % 2 == 1) {
                const int round = static_cast<int>(k / 2);
                const int difference = std::abs(goals[0] - goals[1]);
                stopped = (round < 5 && difference >= 5 - round) || (round >= 4 && difference != 0);
            }
        }
        EXPECT_TRUE(stopped);
        EXPECT_EQ(m.match.legScores[6], 20 + goals[0]);
        EXPECT_EQ(m.match.legScores[7], 20 + goals[1]);
        if (goals[0] == 3 && goals[1] == 0 && kicks.size() == 6)
            sawThreeNil = true;
    }
    EXPECT_TRUE(sawThreeNil);
}

// A player sent off for a while stands in both formations afterwards. In
// the fixture's lineup the defence and offence slots of position j hold
// squad index j, and the bench slots 13-17 squad indexes 7-11; each case
// changes some slots (lineup values: squad index + 1, 0 empty) and names
// the slots it expects changed by the shift of `player`.
TEST(LiveMatch, APenalisedPlayerFillsTheFormationHeWasMissingFrom) {
    struct Slot {
        int slot;
        uint8_t value;
    };
    struct Case {
        const char* what;
        int player;
        std::vector<Slot> before;
        std::vector<Slot> after;
    };
    const Case cases[] = {
        {"in both formations: nothing moves", 2, {}, {}},
        {"offence only: into the defence slot of his offence slot", 2, {{2, 0}}, {{2, 3}}},
        {"defence only: the attacker there goes to his bench slot", 8, {{2, 9}}, {{8, 9}, {14, 3}}},
        {"defence only, the offence slot empty: his bench slot is emptied", 8, {{2, 9}, {8, 0}}, {{8, 9}, {14, 0}}},
        {"off the sheet: nothing moves", 12, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeedRandom(3);
        MatchUnderTest m;
        CTeam& team = *m.homeTeam;
        for (const Slot& s : c.before)
            team.lineup[static_cast<size_t>(s.slot)] = s.value;
        std::vector<int> expected(team.lineup.begin(), team.lineup.end());
        for (const Slot& s : c.after)
            expected[static_cast<size_t>(s.slot)] = s.value;
        m.match.ShiftLineupAfterPenalty(c.player, team);
        EXPECT_EQ(std::vector<int>(team.lineup.begin(), team.lineup.end()), expected);
    }
}

// A defender sent off for good who waits on the bench for his offence
// place hands his places to the strongest substitute: a bench place asks
// for no role, so the reserve goalkeeper (squad index 7, bench slot 13) is
// not weighed as a goalkeeper against the field players.
TEST(LiveMatch, ALostDefenderFromTheBenchGoesToTheStrongestSubstitute) {
    SeedRandom(5);
    MatchUnderTest m;
    CTeam& team = *m.homeTeam;
    m.match.StartLive();
    team.lineup[9] = 9;   // squad index 8 attacks in his stead
    team.lineup[14] = 4;  // the defender, squad index 3
    for (const auto& [index, strength] : {std::pair{7, 8}, {9, 12}, {10, 4}, {11, 4}})
        team.squad[static_cast<size_t>(index)]->strengthTalent = static_cast<uint8_t>(strength << 4 | 2);
    team.squad[3]->matchMarks |= MatchMarks::kRed;
    g_matchSideWordsB = {1 << 8 | 3};

    m.match.PlayTimeSlice(1);

    // Lineup values are squad index + 1: squad index 9 takes both his places.
    EXPECT_EQ(std::vector<int>(team.lineup.begin() + 13, team.lineup.begin() + 16), (std::vector<int>{8, 10, 4}));
    EXPECT_EQ(team.lineup[3], 10);
    ClearMatchReport();
}

// One rating as the engine asked for it: the side and kind, and the lineup
// slots 0-12 in which the rated player stood then (none for nobody).
struct AskedRating {
    int side;
    int kind;
    uint32_t slots;
};

constexpr int kAnySlot = -1;

// Reads the ratings of a live match action by action, each action in the
// order in which it rates its players; slots as the lineup numbers them.
class ActionOrder {
public:
    explicit ActionOrder(const std::vector<AskedRating>& asked) : asked_(asked) {}

    // False at the first rating out of order; Where() then tells it.
    bool ReadAll() {
        while (at_ < asked_.size()) {
            const int kind = asked_[at_].kind;
            ++actions[kind];
            if (!ReadAction(kind))
                return false;
        }
        return true;
    }
    std::string Where() const {
        if (at_ >= asked_.size())
            return "the ratings end within an action";
        const AskedRating& r = asked_[at_];
        return "rating " + std::to_string(at_) + " of " + std::to_string(asked_.size()) + ": side " +
               std::to_string(r.side) + ", kind " + std::to_string(r.kind) + ", slots " + std::to_string(r.slots);
    }

    std::map<int, int> actions;  // by the kind of rating they open with
    int combinationShots = 0;

private:
    bool Is(int side, int kind, int slot) const {
        if (at_ >= asked_.size())
            return false;
        const AskedRating& r = asked_[at_];
        return r.side == side && r.kind == kind && (slot == kAnySlot || r.slots == 0 || (r.slots >> slot & 1));
    }
    bool Next(int side, int kind, int slot) {
        if (!Is(side, kind, slot))
            return false;
        ++at_;
        return true;
    }
    bool Row(int side, int kind, std::initializer_list<int> slots) {
        for (const int slot : slots)
            if (!Next(side, kind, slot))
                return false;
        return true;
    }
    // The slot of the one of these in which the next rated player stands.
    int OneOf(int side, int kind, std::initializer_list<int> slots) {
        for (const int slot : slots)
            if (Next(side, kind, slot))
                return slot;
        return kAnySlot;
    }
    // A shot on goal follows when the attacker got through.
    bool ShotOn(int shooter) {
        return !Is(1, kFinishingShot, shooter) || (Next(1, kFinishingShot, shooter) && Next(0, kFinishingShot, 0));
    }

    bool ReadAction(int kind) {
        switch (kind) {
        case kBaseRating: return PossessionStep();
        case kOneOnOne: return OneOnOne();
        case kCombination: return Combination();
        case kDistanceThrow: return DistanceThrow();
        case kFastBreak: return FastBreak();
        case kSevenMetre: return Next(1, kSevenMetre, kAnySlot) && Next(0, kSevenMetre, kAnySlot);
        default: return false;
        }
    }
    bool PossessionStep() {
        return Row(0, kBaseRating, {1, 2, 3, 4, 5, 6}) && Row(1, kBaseRating, {7, 8, 9, 10, 11, 12});
    }
    bool OneOnOne() {
        if (!Row(1, kOneOnOne, {7, 8, 9, 10, 11, 12}))
            return false;
        const int attacker = OneOf(1, kOneOnOne, {7, 8, 9, 10, 11, 12});
        const int defender = attacker == 9 ? 6 : attacker == 12 ? 3 : 12 - attacker;
        return attacker != kAnySlot && Next(0, kOneOnOne, defender) && ShotOn(attacker);
    }
    // The defence: 2 x slot 6, slot 3, then the two of the side it runs on.
    // On a chance the side's shooters afresh, the centre back and the line
    // player first.
    bool Combination() {
        if (!Row(1, kCombination, {7, 8, 9, 10, 11, 12}) || !Row(0, kCombination, {6, 3}))
            return false;
        const bool right = Is(0, kCombination, 5);
        if (!(right ? Row(0, kCombination, {5, 4}) : Row(0, kCombination, {2, 1})))
            return false;
        if (!Is(1, kCombination, kAnySlot))
            return true;
        ++combinationShots;
        if (!(right ? Row(1, kCombination, {9, 12, 7, 8}) : Row(1, kCombination, {9, 12, 11, 10})))
            return false;
        const int shooter = right ? OneOf(1, kFinishingShot, {9, 12, 7, 8}) : OneOf(1, kFinishingShot, {9, 12, 11, 10});
        return shooter != kAnySlot && Next(0, kFinishingShot, 0);
    }
    bool DistanceThrow() {
        if (!Row(1, kDistanceThrow, {7, 8, 9, 10, 11}))
            return false;
        const int thrower = OneOf(1, kDistanceThrow, {7, 8, 9, 10, 11});
        if (thrower == kAnySlot || !Next(0, kDistanceThrow, thrower == 9 ? 6 : 12 - thrower))
            return false;
        if (Is(0, kDistanceThrow, 0))  // past the block: the goalkeeper
            ++at_;
        return true;
    }
    // Slot by slot, attacker then defender; on a break the runner's shot.
    bool FastBreak() {
        for (int j = 0; j <= kSlotLastDefence; ++j)
            if (!Next(1, kFastBreak, j) || !Next(0, kFastBreak, j))
                return false;
        const int runner = OneOf(1, kFinishingShot, {1, 2, 3, 4, 5, 6});
        return runner == kAnySlot || Next(0, kFinishingShot, 0);
    }

    const std::vector<AskedRating>& asked_;
    size_t at_ = 0;
};

// Apathetic players' ratings draw from the random generator, so the order
// in which an action rates its players decides the match. Every rating of
// a live match of apathetic teams is asked for in its action's order.
TEST(LiveMatch, ApatheticPlayersAreRatedInTheActionsOrder) {
    SeedRandom(5);
    MatchUnderTest m;
    for (CTeam* team : {m.homeTeam.get(), m.awayTeam.get()})
        for (auto& p : team->squad)
            p->characterTraits |= CPlayer::TraitBit(kApathy);
    std::vector<AskedRating> asked;
    m.match.onRating = [&asked](const CTeam& team, int player, int side, int kind) {
        uint32_t slots = 0;
        for (int slot = kSlotGoalkeeper; slot <= kSlotLastOffence; ++slot)
            if (player >= 0 && team.lineup[static_cast<size_t>(slot)] == player + 1)
                slots |= 1u << slot;
        asked.push_back({side, kind, slots});
    };
    m.match.StartLive();
    PlayLive(m.match);

    ActionOrder order(asked);
    EXPECT_TRUE(order.ReadAll()) << "out of order at " << order.Where();
    for (const int kind : {kBaseRating, kOneOnOne, kCombination, kDistanceThrow, kFastBreak})
        EXPECT_GT(order.actions[kind], 0) << "no action opening with kind " << kind;
    EXPECT_GT(order.combinationShots, 0);
}

}  // namespace live_match_test
