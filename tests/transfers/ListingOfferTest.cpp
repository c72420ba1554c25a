/*
 * Checks how EvaluateListing prices a player and decides whether he agrees to be sold or lent, and
 * how ListPlayer turns a chosen listing into an entry on the nation's transfer list and a booked
 * payment. Each test starts from ListingClubFixture's club. It adds centre backs with Add so that
 * ratings differ within a position, then overwrites only the fields a case varies before
 * evaluating. Evaluate and the reference value functions both get zero inflation, so expected
 * prices come straight from the player's own value methods.
 */
#include <gtest/gtest.h>

#include "tests/transfers/ListingClubFixture.h"
#include "transfers/ListingOffer.h"
#include "world/GameDate.h"
#include "world/TransferMarket.h"

namespace listing_offer_test {

// The same zero goes to the code under test and to the expected amounts, so both sides compute
// with one argument.
constexpr int kNoInflation = 0;

// The club's centre backs in the cases are weaker than their best.
class ListingOfferTest : public ListingClubFixture {
protected:
    // Finds the player's squad index and reads that entry of RateSquadPlayers, which relies on the
    // ratings following squad order. FindPlayer's result is not checked, so callers pass only
    // squad members.
    int RatingOf(const CPlayer* p) const {
        size_t index = 0;
        club.FindPlayer(p, index);
        return club.RateSquadPlayers(league)[index];
    }
    ListingOffer Evaluate(const CPlayer* p, bool lending) const {
        return EvaluateListing(club, league, *p, lending, kNoInflation);
    }
    uint32_t Payment(const CPlayer* p) const {
        // The price of an unwilling player's consent is his wage demand times his remaining years,
        // divided by 8 in integer arithmetic. For example, a demand of 40,000 with 3 years left
        // gives 120,000 / 8 = 15,000.
        return p->GetWageDemand(true, 1, false, false, kNoInflation) * p->contractYears / 8;
    }
};

// A willing player asks nothing; an unwilling one a payment of his yearly
// demand for an eighth of his remaining years.
TEST_F(ListingOfferTest, WillingnessToBeListed) {
    // Two centre backs far behind the best of their position, and one
    // less far (talent 4).
    CPlayer* best = Add(kCentreBack, 9, 2, 28);
    // The centre back at strength 9 sets the top of the position. Weak and fair share strength 2
    // and differ only in talent, and the checks after the loop place weak below 600 and fair
    // between 600 and 750.
    CPlayer* weak = Add(kCentreBack, 2, 2, 28);
    CPlayer* fair = Add(kCentreBack, 2, 4, 28);
    struct Case {
        const char* what;
        CPlayer* who;
        int age;
        int motivation;
        uint16_t salaryHundreds;
        bool willing;
    };
    // The goalkeeper at 34 refuses with motivation 50 and no salary, so age alone decides that
    // case. At 28, motivation 84 makes him willing although he is the best of his position, while
    // 90 and good pay make him refuse.
    const Case cases[] = {
        {"34 years refuses whatever else", player, 34, 50, 0, false},
        {"low motivation agrees", player, 28, 84, kWellPaidHundreds, true},
        {"a low rating agrees", weak, 28, 90, kWellPaidHundreds, true},
        {"a middling rating among many agrees", fair, 28, 100, kWellPaidHundreds, true},
        {"a high rating, well paid, refuses", best, 28, 100, kWellPaidHundreds, false},
        {"a high rating, badly paid, agrees", best, 28, 100, 0, true},
        {"the best of his position, well paid, refuses", player, 28, 90, kWellPaidHundreds, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This uses the fixture's encoding, with the birth year in the upper 16 bits. Against the
        // game date of 1 September 2005, a birth year of 2005 - age gives that age.
        c.who->birthday = static_cast<uint32_t>(2005 - c.age) << 16 | 0x0101;
        c.who->motivation = static_cast<uint8_t>(c.motivation);
        c.who->salaryHundreds = c.salaryHundreds;
        const ListingOffer offer = Evaluate(c.who, false);
        EXPECT_FALSE(offer.lending);
        EXPECT_EQ(offer.willing, c.willing);
        // Payment is computed after the case's fields are set, so it reflects the case's age and
        // salary.
        EXPECT_EQ(offer.payment, c.willing ? 0u : Payment(c.who));
        // For a sale the price is the transfer value and the shown amount equals it. Only a fixed
        // fee separates the two.
        EXPECT_EQ(offer.price, c.who->GetTransferValue(kNoInflation));
        EXPECT_EQ(offer.shownAmount, offer.price);
    }
    // These run with the last case's fields still in place: weak at motivation 90, fair and best
    // at 100.
    EXPECT_LT(RatingOf(weak), 600);
    EXPECT_GE(RatingOf(fair), 600);
    EXPECT_LT(RatingOf(fair), 750);
    EXPECT_GE(RatingOf(best), 750);
}

// A fixed fee is the price, and half of it is shown, so that a changed
// price may reach the fee and no further.
TEST_F(ListingOfferTest, AFixedFeeIsThePriceAndCapsItsChange) {
    // The fee is held in hundreds, so 900 gives a price of 90,000. Half of that, 45,000, is shown,
    // and MaxPrice stays at the fee.
    player->fixedFeeHundreds = 900;
    const ListingOffer offer = Evaluate(player, false);
    EXPECT_EQ(offer.price, 90000u);
    EXPECT_EQ(offer.shownAmount, 45000u);
    EXPECT_EQ(offer.MaxPrice(), 90000u);
}

// A trial or no-transfer-value status in styleTraits gives kOnlyTemporary for a sale or a loan
// alike. The offer is turned into an unwilling lending with no price or payment. A transfer-marked
// professional still gets kLendingPossible although not lent.
TEST_F(ListingOfferTest, PlayersInTheSquadForTheTimeBeingAreNeitherSoldNorLent) {
    struct Case {
        const char* what;
        bool professional;
        uint16_t status;
        bool lending;
        int code;
    };
    const Case cases[] = {
        {"a youth player on trial", false, CPlayer::kTrialFromYouth, false, kOnlyTemporary},
        {"an amateur on trial, to lend", false, CPlayer::kTrialFromAmateurs, true, kOnlyTemporary},
        {"a professional without a transfer value", true, CPlayer::kNoTransferValue, false, kOnlyTemporary},
        {"the same to lend", true, CPlayer::kNoTransferValue, true, kOnlyTemporary},
        {"a transfer-marked professional is listed as usual", true, CPlayer::kTransferMarked, false,
         kLendingPossible},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both fields are set anew in each case, so no status carries over from the one before.
        player->contractFlags = c.professional ? CPlayer::kProfessional : 0;
        player->styleTraits = c.status;
        const ListingOffer offer = Evaluate(player, c.lending);
        EXPECT_EQ(offer.code, c.code);
        if (c.code == kOnlyTemporary) {
            EXPECT_TRUE(offer.lending);
            EXPECT_FALSE(offer.willing);
            EXPECT_EQ(offer.price, 0u);
            EXPECT_EQ(offer.payment, 0u);
        }
    }
}

// A player without a professional contract goes for his education
// compensation, and always agrees.
TEST_F(ListingOfferTest, AnAmateurGoesForHisEducationCompensation) {
    // At 19 and at 30 he agrees for no payment, and the price is whatever training compensation
    // GetTrainingCompensation gives at that age.
    for (const int age : {19, 30}) {
        player->contractFlags = 0;
        player->birthday = static_cast<uint32_t>(2005 - age) << 16 | 0x0101;
        player->motivation = 100;
        const ListingOffer offer = Evaluate(player, false);
        EXPECT_TRUE(offer.willing) << age;
        EXPECT_EQ(offer.payment, 0u) << age;
        EXPECT_EQ(offer.price, player->GetTrainingCompensation()) << age;
    }
    // This uses the loop's last age, 30.
    EXPECT_EQ(Evaluate(player, false).price, 0u) << "no compensation from 23 on";
}

// Two more strong centre backs make the one aged 22 one of many at his position, while the
// goalkeeper stays alone at his. Only kLendingPossible carries a price, the yearly contract value.
TEST_F(ListingOfferTest, LendingCodes) {
    CPlayer* centre = Add(kCentreBack, 9, 2, 22);
    Add(kCentreBack, 9, 2, 28);
    Add(kCentreBack, 9, 2, 28);
    struct Case {
        const char* what;
        CPlayer* who;
        Date date;
        bool professional;
        int years;
        int age;
        int matchDay;
        int leagueMatches;
        int motivation;
        int code;
    };
    const Date autumn(2005, 9, 1);
    // The list is closed from 15 January through June and open on 14 January. A missing
    // professional contract or a single year left gives its own code. At 27, only a player without
    // a league match after the third match day agrees. At 24, motivation 60 agrees and 100
    // refuses, and at 30 he refuses even at 60.
    const Case cases[] = {
        {"the list is closed from 15 January", player, Date(2006, 1, 15), true, 3, 22, 1, 0, 100, kLendingListClosed},
        {"and open on 14 January", centre, Date(2006, 1, 14), true, 3, 22, 1, 0, 100, kLendingPossible},
        {"closed in June", player, Date(2006, 6, 30), true, 3, 22, 1, 0, 100, kLendingListClosed},
        {"no professional", player, autumn, false, 3, 22, 1, 0, 100, kLendingNotProfessional},
        {"one year left", player, autumn, true, 1, 22, 1, 0, 100, kLendingContractTooShort},
        {"young among many at his position", centre, autumn, true, 2, 23, 1, 0, 100, kLendingPossible},
        {"young alone at his position", player, autumn, true, 2, 23, 1, 0, 100, kLendingUnwilling},
        {"no match after the third match day", player, autumn, true, 2, 27, 4, 0, 100, kLendingPossible},
        {"a match played", player, autumn, true, 2, 27, 4, 1, 100, kLendingUnwilling},
        {"no match by the third match day", player, autumn, true, 2, 27, 3, 0, 100, kLendingUnwilling},
        {"young and weak", player, autumn, true, 2, 24, 1, 0, 60, kLendingPossible},
        {"young and strong", player, autumn, true, 2, 24, 1, 0, 100, kLendingUnwilling},
        {"too old", player, autumn, true, 3, 30, 1, 0, 60, kLendingUnwilling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_gameDate = c.date;
        // One more year is taken off only on 1 January. The ASSERT below checks that the encoded
        // birthday yields the intended age on the case's date.
        const int birthYear = c.date.Year() - c.age - (c.date.Month() == 1 && c.date.Day() == 1 ? 1 : 0);
        c.who->birthday = static_cast<uint32_t>(birthYear) << 16 | 0x0101;
        c.who->contractFlags = c.professional ? CPlayer::kProfessional : 0;
        c.who->contractYears = static_cast<uint8_t>(c.years);
        c.who->leagueMatches = static_cast<uint8_t>(c.leagueMatches);
        c.who->motivation = static_cast<uint8_t>(c.motivation);
        league.currentMatchDay = static_cast<uint8_t>(c.matchDay);
        // Every expected code depends on age, so a wrong birthday stops the case rather than
        // testing the wrong thing.
        ASSERT_EQ(c.who->GetAge(), c.age);
        const ListingOffer offer = Evaluate(c.who, true);
        EXPECT_TRUE(offer.lending);
        EXPECT_EQ(offer.code, c.code);
        EXPECT_EQ(offer.price, c.code == kLendingPossible ? c.who->GetContractValuePerYear(kNoInflation) : 0u);
    }
}

// Each choice puts him on the nation's list as listed from the screens, or
// not at all when it is not open.
TEST_F(ListingOfferTest, ListingByChoice) {
    struct Case {
        const char* what;
        bool lending;
        bool willing;
        uint32_t payment;
        ListingChoice choice;
        bool listed;
        TransferEntry entry;
        uint32_t booked;
    };
    // This price is set on every offer, so a listed entry shows either this price or 0.
    constexpr uint32_t kPrice = 120000;
    // A willing sale lists as negotiable (price 0) or with the price, and books any payment. A
    // free listing needs no consent and books nothing. An unwilling player cannot be listed with a
    // price or as negotiable. kLend accepts only a lending offer, which is listed at the price
    // with the loan flag. kFree accepts only a sale.
    const Case cases[] = {
        {"negotiable", false, true, 0, ListingChoice::kNegotiable, true, {0, false, false, 0, 0}, 0},
        {"with the price", false, true, 0, ListingChoice::kWithPrice, true, {kPrice, false, false, 0, 0}, 0},
        {"a paid consent is booked", false, true, 5000, ListingChoice::kWithPrice, true, {kPrice, false, false, 0, 0},
         5000},
        {"free needs no consent", false, false, 5000, ListingChoice::kFree, true, {0, false, true, 0, 0}, 0},
        {"no price without consent", false, false, 5000, ListingChoice::kWithPrice, false, {}, 0},
        {"not negotiable without consent", false, false, 5000, ListingChoice::kNegotiable, false, {}, 0},
        {"lent at the price", true, false, 0, ListingChoice::kLend, true, {kPrice, true, false, 0, 0}, 0},
        {"a sale is no lending", false, true, 0, ListingChoice::kLend, false, {}, 0},
        {"a lending is no sale", true, true, 0, ListingChoice::kFree, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts unlisted and unmarked with a reset account. ApplyProfessionalSize is
        // reapplied after Reset, as in SetUp.
        nation.RemoveFromTransferList(player);
        player->styleTraits = 0;
        club.account.Reset();
        club.account.ApplyProfessionalSize();
        ListingOffer offer;
        offer.lending = c.lending;
        offer.willing = c.willing;
        offer.payment = c.payment;
        offer.price = kPrice;
        EXPECT_EQ(ListPlayer(nation, club, *player, offer, c.choice), c.listed);
        EXPECT_EQ(player->IsOnTransferList(true), c.listed);
        // The payment becomes transfer cost only when a willing player is listed.
        EXPECT_EQ(club.account.GetFigure(kCostTransfer), c.booked);
        TransferEntry entry;
        // An entry must exist exactly when listing succeeded. Otherwise there is nothing to
        // compare.
        ASSERT_EQ(nation.GetTransferEntryOfPlayer(player, entry), c.listed);
        if (!c.listed)
            continue;
        EXPECT_EQ(entry.price, c.entry.price);
        EXPECT_EQ(entry.loan, c.entry.loan);
        EXPECT_EQ(entry.free, c.entry.free);
    }
}

// A list that refuses him (he is marked already) takes no payment.
TEST_F(ListingOfferTest, ARefusedListingCostsNothing) {
    // A player who is already marked makes ListPlayer fail, and the willing offer's 5,000 is not
    // booked.
    player->styleTraits = CPlayer::kTransferMarked;
    ListingOffer offer;
    offer.willing = true;
    offer.payment = 5000;
    offer.price = 1000;
    EXPECT_FALSE(ListPlayer(nation, club, *player, offer, ListingChoice::kWithPrice));
    EXPECT_EQ(club.account.GetFigure(kCostTransfer), 0u);
}

}  // namespace listing_offer_test
