/*
 * Drives ContractNegotiation through Begin, ApplyNote, SwitchFlag, ApplyConcession, MakeEasyOffer
 * and TickTimeLine, checking terms, patience and running after each call. kNegotiations plays
 * whole talks from Begin; most other tests skip Begin and set kind, weights from
 * g_contractTermWeights, interest and patience by hand, so that one rule is seen alone. A player
 * whose patience falls below zero is content while the talks keep running, whereas the other kinds
 * stop running. The fixture restores the global random state after each test, because the
 * easy-offer test reseeds it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"
#include "transfers/ContractNegotiation.h"

namespace contract_negotiation_test {

using Box = ContractNegotiation::NoteBox;
constexpr int kSwitch = -1;  // a step's note value that switches the flag term instead

// One change the user makes: a note into a box, or a flag switched; and the
// patience the other side has left afterwards.
struct Step {
    // Index of the term changed, as used with terms and interest.
    int term;
    int32_t note;
    Box box;
    int32_t patienceAfter;
};

// One scripted negotiation: the inputs handed to Begin, the patience Begin must produce, the
// steps, and the running, content and final-terms outcome.
struct Negotiation {
    const char* name;
    int32_t kind;
    int32_t factor;
    ContractTerms terms;
    ContractTerms interest;
    int32_t matchesPerSeason;
    int32_t lowestPlace;
    int32_t startPatience;
    std::vector<Step> steps;
    bool running;
    bool content;
    ContractTerms finalTerms;
};

// Worked out by hand from the weights: each row is a whole negotiation.
const Negotiation kNegotiations[] = {
    {"sponsor overdoes the basic sum and fails",
     kSponsorOffer,
     100,
     {500'000, 20'000, 10'000, 6'000, 2, 0, 0, 0, 0},
     {500, 200, 75, 75, 16, 0, 10, 10, 0},
     0,
     0,
     104'000,
     {{0, 10'000, Box::Plus, 84'000},
      {4, 1, Box::Plus, 52'750},
      {0, 5'000, Box::Minus, 57'750},
      {1, 10'000, Box::Plus, 32'750},
      {0, 50'000, Box::Plus, -67'250}},
     false,
     false,
     {555'000, 30'000, 10'000, 6'000, 3, 0, 0, 0, 0}},
    {"arena sponsor: a longer term leaves one point, giving it back saves the talks",
     kArenaSponsorOffer,
     150,
     {200'000, 0, 0, 0, 3, 0, 0, 0, 0},
     {1000, 0, 0, 0, 6, 0, 0, 0, 0},
     0,
     0,
     30'112,
     {{0, 10'000, Box::Plus, 20'112},
      {4, 1, Box::Plus, 1},
      {4, 1, Box::Minus, 20'834},
      {0, 10'000, Box::Plus, 10'834}},
     true,
     false,
     {220'000, 0, 0, 0, 3, 0, 0, 0, 0}},
    {"manager's own contract",
     kManagerContract,
     80,
     {120'000, 20'000, 10'000, 1'000, 2, 8, 0, 0, 0},
     {800, 100, 100, 50, 30, 20, 15, 15, 0},
     0,
     14,
     12'515,
     {{0, 1'000, Box::Plus, 11'265},
      {5, 1, Box::Minus, 11'890},
      {4, 1, Box::Plus, 8'557},
      {6, kSwitch, Box::Plus, 11'890},
      {0, 5'000, Box::Plus, 5'640}},
     true,
     false,
     {126'000, 20'000, 10'000, 1'000, 3, 7, 1, 0, 0}},
    {"coach lowers his claim too far",
     kStaffClaim,
     150,
     {80'000, 0, 0, 0, 2, 0, 0, 0, 0},
     {1000, 0, 0, 0, 30, 0, 0, 0, 0},
     0,
     0,
     11'970,
     {{0, 5'000, Box::Minus, 6'970},
      {4, 1, Box::Plus, 3'637},
      {0, 1'000, Box::Plus, 4'137},
      {0, 10'000, Box::Minus, -5'863}},
     false,
     false,
     {66'000, 0, 0, 0, 3, 0, 0, 0, 0}},
    {"player signs after a fixed fee and a match bonus",
     kPlayerContract,
     400,
     {100'000, 1'000, 0, 0, 2, 3, 0, 0, 1},
     {600, 150, 100, 0, 40, 30, 20, 20, 40},
     26,
     0,
     67'023,
     {{0, 10'000, Box::Plus, 58'690}, {2, 10, Box::Plus, 1}, {1, 100, Box::Plus, -406}},
     true,
     true,
     {110'000, 1'100, 600'000, 0, 2, 0, 0, 0, 1}},
};

class ContractNegotiationTest : public ::testing::Test {
protected:
    // The state saved when the fixture is built is put back, so SeedRandom in one test cannot
    // shift the random numbers of later ones.
    void TearDown() override { random_detail::g_state = savedRandom_; }

    ContractNegotiation Prepared(const Negotiation& n) {
        ContractNegotiation c;
        c.terms = n.terms;
        c.interest = n.interest;
        c.matchesPerSeason = n.matchesPerSeason;
        c.lowestPlace = n.lowestPlace;
        // Every scripted negotiation shares this reference; in the player row the first note on
        // the fee sets it to exactly 600,000.
        c.feeReference = 600'000;
        EXPECT_TRUE(c.Begin(n.factor, n.kind)) << n.name;
        return c;
    }

private:
    uint32_t savedRandom_ = random_detail::g_state;
};

TEST_F(ContractNegotiationTest, ScriptedNegotiationOfEachKind) {
    for (const Negotiation& n : kNegotiations) {
        ContractNegotiation c = Prepared(n);
        // The first sponsor row traces as follows. +10,000 on the basic sum costs 20,000 and
        // leaves 84,000. −5,000 returns 5,000, half of what 5,000 more would cost. The final
        // +50,000 costs 100,000, leaving −67,250 and ending the talks.
        EXPECT_EQ(c.startPatience, n.startPatience) << n.name;
        EXPECT_EQ(c.patience, n.startPatience) << n.name;
        for (size_t s = 0; s < n.steps.size(); ++s) {
            const Step& step = n.steps[s];
            if (step.note == kSwitch)
                c.SwitchFlag(step.term);
            else
                c.ApplyNote(step.term, step.note, step.box);
            EXPECT_EQ(c.patience, step.patienceAfter) << n.name << ", step " << s;
        }
        // running is an integer flag, so it is compared against zero.
        EXPECT_EQ(c.running != 0, n.running) << n.name;
        EXPECT_EQ(c.PlayerContent(), n.content) << n.name;
        EXPECT_EQ(c.terms, n.finalTerms) << n.name;
    }
}

TEST_F(ContractNegotiationTest, AWeightOfTheMatchBonusFollowsTheSeasonsMatches) {
    ContractNegotiation c;
    c.interest[0] = 500;
    c.matchesPerSeason = 26;
    ASSERT_TRUE(c.Begin(100, kPlayerContract));
    // With interest 500 on the basic sum, 26 matches a season and factor 100, the match-bonus
    // weight comes out as 1634.
    EXPECT_EQ(c.weights[1], 1634);
    EXPECT_EQ(c.timeLine, 1000);
}

TEST_F(ContractNegotiationTest, NothingOfInterestDoesNotBegin) {
    struct Case {
        int32_t kind;
        int term;
        bool begins;
    };
    // A player's interest in the fixed fee alone is not enough.
    const Case cases[] = {
        {kPlayerContract, 2, false}, {kPlayerContract, 1, true}, {kSponsorOffer, 2, true}, {kStaffClaim, 8, true}};
    // Only the player kind refuses to begin on interest in the fixed fee (term 2) alone.
    for (const Case& k : cases) {
        ContractNegotiation c;
        c.terms[0] = 100'000;
        c.interest[static_cast<size_t>(k.term)] = 300;
        EXPECT_EQ(c.Begin(100, k.kind), k.begins) << k.kind << "/" << k.term;
    }
    ContractNegotiation none;
    // All interest at zero: no kind has anything to talk about.
    EXPECT_FALSE(none.Begin(100, kSponsorOffer));
}

TEST_F(ContractNegotiationTest, APresetStartPatienceIsKept) {
    ContractNegotiation c;
    c.startPatience = 5'000;
    c.patience = 1'200;
    c.terms[5] = 4;
    // A non-zero start patience marks the talks as reopened, so Begin keeps the current patience
    // instead of resetting it.
    ASSERT_TRUE(c.Begin(100, kPlayerContract));
    EXPECT_EQ(c.patience, 1'200);
    EXPECT_EQ(c.terms[5], 4);  // the validity is only reset at a first opening
}

TEST_F(ContractNegotiationTest, APlayersFirstOpeningOffersNoLimitationFirst) {
    ContractNegotiation c;
    c.terms = {50'000, 0, 0, 0, 2, 3, 0, 0, 1};
    c.interest[0] = 500;
    ASSERT_TRUE(c.Begin(100, kPlayerContract));
    // On a player's first opening term 5 drops to 0, its earlier value of 3 becomes
    // leagueReference, and professionalLocked is set.
    EXPECT_EQ(c.terms[5], 0);
    EXPECT_EQ(c.leagueReference, 3);
    EXPECT_EQ(c.professionalLocked, 1);
}

// A term the other side cares little about (interest below 50) never ends
// the talks alone: the concession leaves one point, and only the next one
// fails. The basic sum, which the other side watches closely, gets no such
// grace.
TEST_F(ContractNegotiationTest, OnlyALittleWatchedTermLeavesOnePoint) {
    struct Case {
        int32_t interest;
        std::vector<int32_t> patienceAfter;
        bool running;
    };
    // At interest 40, 2,500 costs 62,500 at full price. The first concession would leave 16,030 −
    // 62,500 = −46,470, but it stops at 1, and the second takes the full 62,500. At interest 499,
    // 10,000 costs 20,040 and falls straight to −4,010.
    const Case cases[] = {{40, {1, -62'499}, false}, {499, {-4'010}, false}};
    for (const Case& k : cases) {
        ContractNegotiation c;
        c.kind = kSponsorOffer;
        c.weights = g_contractTermWeights[kSponsorOffer];
        c.interest[0] = k.interest;
        c.startPatience = 100'000;
        c.patience = 16'030;
        for (int32_t expected : k.patienceAfter) {
            // ApplyConcession reports success even when it ends the talks.
            EXPECT_TRUE(c.ApplyConcession(k.interest == 40 ? 2'500 : 10'000, 0));
            EXPECT_EQ(c.patience, expected) << k.interest;
        }
        EXPECT_EQ(c.running != 0, k.running);
    }
}

TEST_F(ContractNegotiationTest, GivingBackReturnsHalfOfItsPoints) {
    ContractNegotiation c;
    c.kind = kSponsorOffer;
    c.weights = g_contractTermWeights[kSponsorOffer];
    c.interest[0] = 400;
    c.startPatience = c.patience = 100'000;
    c.terms[0] = 300'000;
    c.ApplyNote(0, 10'000, Box::Plus);
    // +10,000 costs 25,000, and taking it back returns 12,500, half, while the term returns to
    // 300,000.
    EXPECT_EQ(c.patience, 75'000);
    c.ApplyNote(0, 10'000, Box::Minus);
    EXPECT_EQ(c.patience, 87'500);
    EXPECT_EQ(c.terms[0], 300'000);
}

TEST_F(ContractNegotiationTest, TheFixedFeeStartsAtTheTransferValueAndGoesBelowSeventyPercent) {
    ContractNegotiation c;
    c.kind = kPlayerContract;
    c.weights = g_contractTermWeights[kPlayerContract];
    c.interest[2] = 100;
    c.startPatience = c.patience = 10'000'000;
    c.feeReference = 600'000;
    struct Case {
        Box box;
        int32_t note;
        int32_t feeAfter;
        int32_t patienceAfter;
    };
    // A lower fee is a concession to the player; the fee first set counts a
    // third of the value, the fee taken off the same back.
    const Case cases[] = {
        {Box::Minus, 10, 600'000, 9'000'000},     {Box::Minus, 50'000, 550'000, 8'750'000},
        {Box::Plus, 10'000, 560'000, 8'850'000},  {Box::Minus, 50'000, 510'000, 8'600'000},
        {Box::Minus, 50'000, 460'000, 8'350'000}, {Box::Minus, 50'000, 410'000, 8'100'000},
        {Box::Minus, 10, 0, 10'100'000},          {Box::Plus, 50'000, 600'000, 9'100'000},
    };
    // After 410,000 the fee is under 70 % of 600,000 (420,000), so the next minus takes it to 0
    // and patience rises to 10,100,000. Setting it again from 0 costs the same 1,000,000 as the
    // first setting did.
    for (const Case& k : cases) {
        c.ApplyNote(2, k.note, k.box);
        EXPECT_EQ(c.terms[2], k.feeAfter);
        EXPECT_EQ(c.patience, k.patienceAfter);
    }
}

TEST_F(ContractNegotiationTest, AFeeSmallerThanTheNoteIsTakenOffWhole) {
    ContractNegotiation c;
    c.kind = kPlayerContract;
    c.weights = g_contractTermWeights[kPlayerContract];
    c.interest[2] = 100;
    c.startPatience = c.patience = 1'000'000;
    c.feeReference = 40'000;
    c.terms[2] = 40'000;
    c.ApplyNote(2, 50'000, Box::Minus);
    // 40,000 − 50,000 would go negative, so the fee stops at 0.
    EXPECT_EQ(c.terms[2], 0);
}

// A note that would take a term out of its range changes nothing and costs nothing.
TEST_F(ContractNegotiationTest, TermsStayInTheirRanges) {
    struct Case {
        int32_t kind;
        int term;
        int32_t before;
        int32_t note;
        Box box;
        int32_t after;
        bool costs;
    };
    // Each case sets one term and applies one note. A sponsor's term 4 stays within 1 to 5, a
    // manager's term 5 within 1 to 12, and a sum may not go below zero. A note that would pass a
    // limit is clamped to it and still costs, unless the term already sits at that limit.
    const Case cases[] = {
        {kSponsorOffer, 4, 5, 1, Box::Plus, 5, false},
        {kSponsorOffer, 4, 1, 1, Box::Minus, 1, false},
        {kSponsorOffer, 4, 4, 1, Box::Plus, 5, true},
        {kManagerContract, 5, 1, 1, Box::Minus, 1, false},
        {kManagerContract, 5, 12, 1, Box::Plus, 12, false},
        {kManagerContract, 5, 11, 1, Box::Plus, 12, true},
        {kSponsorOffer, 0, 5'000, 10'000, Box::Minus, 5'000, false},
        {kSponsorOffer, 0, kMaxBasicSum - 20, 50'000, Box::Plus, kMaxBasicSum, true},
        {kSponsorOffer, 3, kMaxThirdBonus, 10, Box::Plus, kMaxThirdBonus, false},
        {kSponsorOffer, 2, kMaxSecondBonus - 10, 50'000, Box::Plus, kMaxSecondBonus, true},
        {kPlayerContract, 5, 127, 1, Box::Plus, 127, false},
        // Above its limit (set so by the caller): "+" keeps it, "-" cuts it to the limit.
        {kSponsorOffer, 2, kMaxSecondBonus + 5'000, 100, Box::Plus, kMaxSecondBonus + 5'000, false},
        {kSponsorOffer, 2, kMaxSecondBonus + 5'000, 100, Box::Minus, kMaxSecondBonus, true},
    };
    for (const Case& k : cases) {
        ContractNegotiation c;
        c.kind = k.kind;
        c.weights = g_contractTermWeights[static_cast<size_t>(k.kind)];
        c.interest.fill(300);
        c.startPatience = c.patience = 1'000'000;
        c.lowestPlace = 12;
        c.leagueReference = 3;
        c.terms[static_cast<size_t>(k.term)] = k.before;
        c.ApplyNote(k.term, k.note, k.box);
        EXPECT_EQ(c.terms[static_cast<size_t>(k.term)], k.after) << k.kind << "/" << k.term << "/" << k.before;
        EXPECT_EQ(c.patience != 1'000'000, k.costs) << k.kind << "/" << k.term << "/" << k.before;
    }
}

TEST_F(ContractNegotiationTest, TheValidityStepsBetweenNoLimitationAndTheLeagueOfferedFirst) {
    ContractNegotiation c;
    c.kind = kPlayerContract;
    c.weights = g_contractTermWeights[kPlayerContract];
    c.interest[5] = 30;
    c.startPatience = c.patience = 1'000'000;
    c.leagueReference = 3;
    const std::pair<Box, int32_t> steps[] = {
        {Box::Plus, 3}, {Box::Plus, 4}, {Box::Minus, 3}, {Box::Minus, 0}, {Box::Minus, 0}};
    for (const auto& [box, after] : steps) {
        c.ApplyNote(5, 1, box);
        EXPECT_EQ(c.terms[5], after);
    }
}

TEST_F(ContractNegotiationTest, MoneyOnlyLeavesTheOtherTermsAlone) {
    ContractNegotiation c;
    c.kind = kPlayerContract;
    c.weights = g_contractTermWeights[kPlayerContract];
    c.interest.fill(100);
    c.startPatience = c.patience = 1'000'000;
    // Only the basic sum (term 0) may change; every other note or switch returns false and leaves
    // its term alone.
    c.moneyOnly = 1;
    c.terms[4] = 2;
    EXPECT_FALSE(c.ApplyNote(4, 1, Box::Plus));
    EXPECT_FALSE(c.ApplyNote(2, 10, Box::Plus));
    EXPECT_FALSE(c.SwitchFlag(7));
    EXPECT_EQ(c.terms[4], 2);
    EXPECT_EQ(c.terms[2], 0);
    EXPECT_EQ(c.terms[7], 0);
    EXPECT_TRUE(c.ApplyNote(0, 10, Box::Plus));
}

TEST_F(ContractNegotiationTest, ATermWithoutInterestTakesNoNotes) {
    ContractNegotiation c;
    c.kind = kSponsorOffer;
    c.weights = g_contractTermWeights[kSponsorOffer];
    c.interest[0] = 500;
    c.startPatience = c.patience = 100'000;
    c.terms[3] = 6'000;
    // Interest 0 in term 3 means the note is refused, with no change to the term and no cost.
    EXPECT_FALSE(c.ApplyNote(3, 50'000, Box::Plus));
    EXPECT_EQ(c.terms[3], 6'000);
    EXPECT_EQ(c.patience, 100'000);
}

TEST_F(ContractNegotiationTest, AFlagWithoutInterestChangesForNothing) {
    ContractNegotiation c;
    c.kind = kSponsorOffer;
    c.weights = g_contractTermWeights[kSponsorOffer];
    c.startPatience = c.patience = 1'000;
    // SwitchFlag reports false here, yet the flag still flips to 1 and no patience is spent.
    EXPECT_FALSE(c.SwitchFlag(6));
    EXPECT_EQ(c.terms[6], 1);
    EXPECT_EQ(c.patience, 1'000);
}

TEST_F(ContractNegotiationTest, ASignedPlayerTakesNoMoreNotes) {
    ContractNegotiation c;
    c.kind = kPlayerContract;
    c.weights = g_contractTermWeights[kPlayerContract];
    c.interest[0] = 500;
    c.startPatience = 1'000;
    // For a player, patience below zero means he has signed, so ApplyNote returns false and leaves
    // the term at 0.
    c.patience = -5;
    EXPECT_FALSE(c.ApplyNote(0, 10'000, Box::Plus));
    EXPECT_EQ(c.terms[0], 0);
}

TEST_F(ContractNegotiationTest, TheTimeLineRunningOutEndsAPlayerNegotiation) {
    ContractNegotiation c;
    c.interest[0] = 500;
    c.terms[0] = 100'000;
    ASSERT_TRUE(c.Begin(300, kPlayerContract));
    // The time line gives exactly 1000 ticks after Begin. The 1001st ends the talks with patience
    // still positive, so it is time rather than patience that ends them.
    for (int t = 0; t < 1000; ++t)
        ASSERT_TRUE(c.TickTimeLine()) << t;
    EXPECT_FALSE(c.TickTimeLine());
    EXPECT_EQ(c.running, 0);
    EXPECT_GT(c.patience, 0);
}

TEST_F(ContractNegotiationTest, HeartRateAndMood) {
    struct Case {
        int32_t kind;
        int32_t patience;
        uint8_t running;
        int rate;
        int mood;
    };
    // Every expected rate fits 30 + 160·patience/startPatience for a sponsor and 30 +
    // 160·(startPatience − patience)/startPatience for a player, held at 0 from below. A player at
    // 1200 would give −2 and is expected at 0, and one who is no longer running at 700 still gives
    // 78.
    const Case cases[] = {
        {kSponsorOffer, 1000, 1, 190, 5},  {kSponsorOffer, 500, 1, 110, 1},  {kSponsorOffer, 0, 1, 30, 3},
        {kPlayerContract, 1000, 1, 30, 5}, {kPlayerContract, 300, 1, 142, 2}, {kPlayerContract, 100, 1, 174, 0},
        {kPlayerContract, 1200, 1, 0, 5},  {kPlayerContract, 700, 0, 78, 5},
    };
    for (const Case& k : cases) {
        ContractNegotiation c;
        c.kind = k.kind;
        c.startPatience = 1000;
        c.patience = k.patience;
        c.running = k.running;
        EXPECT_EQ(c.HeartRate(), k.rate) << k.kind << "/" << k.patience;
        EXPECT_EQ(c.MoodPicture(), k.mood) << k.kind << "/" << k.patience;
    }
}

TEST_F(ContractNegotiationTest, YearlyCostsAreTheSalaryAndASeasonOfMatchBonuses) {
    ContractNegotiation c;
    c.terms[0] = 80'000;
    c.terms[1] = 500;
    c.matchesPerSeason = 30;
    // Salary plus a season of match bonuses: 80,000 + 500·30 = 95,000.
    EXPECT_EQ(c.YearlyCosts(), 95'000);
}

// An easy-mode offer spends 15 to 29 % of the start patience on the term,
// in the direction the other side wants it.
TEST_F(ContractNegotiationTest, AnEasyOfferSpendsAShareOfTheStartPatience) {
    struct Case {
        int32_t kind;
        int term;
        int32_t termBefore;
        bool rises;
    };
    const Case cases[] = {{kSponsorOffer, 0, 300'000, true}, {kStaffClaim, 0, 300'000, false},
                          {kPlayerContract, 1, 2'000, true}};
    for (const Case& k : cases) {
        // Three seeds check that the share stays within its bounds whatever the random draw.
        for (uint32_t seed : {1u, 77u, 4242u}) {
            SeedRandom(seed);
            ContractNegotiation c;
            c.kind = k.kind;
            c.weights = g_contractTermWeights[static_cast<size_t>(k.kind)];
            c.interest[static_cast<size_t>(k.term)] = 500;
            c.startPatience = c.patience = 200'000;
            c.terms[static_cast<size_t>(k.term)] = k.termBefore;
            c.MakeEasyOffer(k.term);
            const int32_t after = c.terms[static_cast<size_t>(k.term)];
            // The term rises for a sponsor and for a player, and falls for a staff claim.
            EXPECT_EQ(after > k.termBefore, k.rises) << k.kind << " seed " << seed;
            const int32_t spent = 200'000 - c.patience;
            // 15 % to 29 % of 200,000 is 30,000 to 58,000. The bounds of 29,000 and 60,000 leave a
            // little room, and a player's lower bound is about half.
            const int32_t lowest = k.kind == kPlayerContract ? 13'000 : 29'000;  // a player's demand falls by half
            EXPECT_GE(spent, lowest) << k.kind << " seed " << seed;
            EXPECT_LE(spent, 60'000) << k.kind << " seed " << seed;
        }
    }
}

TEST_F(ContractNegotiationTest, AnEasyOfferOnAYearIsOneYear) {
    ContractNegotiation c;
    c.kind = kSponsorOffer;
    c.weights = g_contractTermWeights[kSponsorOffer];
    c.interest[4] = 16;
    c.startPatience = c.patience = 200'000;
    c.terms[4] = 2;
    c.MakeEasyOffer(4);
    // A one-year step on the term: 2 becomes 3, however much patience a share would allow.
    EXPECT_EQ(c.terms[4], 3);
}

}  // namespace contract_negotiation_test
