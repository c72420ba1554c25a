/*
 * Drives TransferNegotiation through its stages. Prepare fills slots 0 to 2 from the candidate
 * clubs and slot 3 with the user's offer. The raise rounds knock out competitors, and
 * ChooseBestOffer or the fee page settles the deal. CompleteTransfer then moves player and money.
 * NegotiationGame gives each player the league's usual contract. Helpers set the candidates before
 * Prepare, overwrite offers, and knock out competitors with low stamina and one raise. Cases that
 * complete a transfer build a fresh game and negotiation each, since squads and accounts change.
 * Money checks sum every club's balance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/transfers/TransferNegotiationFixture.h"
#include "world/GameDate.h"
#include "world/Player.h"

namespace transfer_negotiation_test {

class TransferNegotiationTest : public ::testing::Test {
protected:
    // Buying the first player of club 0; clubs 1 and 3 compete with it.
    CPlayer& PrepareBuying(bool thirdCandidate = true) {
        CPlayer& player = game.PlayerOf(game.LeagueClub(0));
        // The holding club comes first, then the competitors. A null entry leaves its slot out of
        // the bidding.
        deal.candidates = {&game.LeagueClub(0), &game.LeagueClub(1), thirdCandidate ? &game.LeagueClub(3) : nullptr};
        // EXPECT rather than ASSERT, so a failed Prepare is reported and the test goes on.
        EXPECT_TRUE(deal.Prepare(game.Club(), player));
        return player;
    }
    // Selling the user's player to clubs 0 and 1.
    CPlayer& PrepareSelling() {
        // The user's own club holds the player, so the deal is a sale, as PrepareSelling's callers
        // assert.
        CPlayer& player = game.PlayerOf(game.Club());
        deal.candidates = {&game.LeagueClub(0), &game.LeagueClub(1), nullptr};
        EXPECT_TRUE(deal.Prepare(game.Club(), player));
        return player;
    }
    // Offers of salary and bonus only, every club still bidding.
    void SetOffers(std::vector<std::pair<uint32_t, uint32_t>> offers) {
        for (size_t i = 0; i < offers.size(); ++i) {
            NegotiationSlot& s = deal.slots[i];
            s.offer = PlayerContract{};
            s.offer.salary = offers[i].first;
            s.offer.bonus = offers[i].second;
            s.offer.professional = true;
            s.offer.years = 3;
        }
    }
    // Every slot, the user's included, is left with stamina 10, and then the competitors face one
    // minimum raise. The tests expect this to leave no competitor bidding.
    void KnockOutCompetitors() {
        for (int slot = 0; slot < TransferNegotiation::kCandidates; ++slot)
            deal.slots[static_cast<size_t>(slot)].stamina = 10;
        deal.RaiseCompetitors(TransferNegotiation::kMinRaise);
    }
    bool Holds(CTeam& club, const CPlayer& player) const {
        size_t index = 0;
        return club.FindPlayer(&player, index);
    }
    // The fee bargained alone for the first player of club 0 of a fresh game.
    static void StartBargaining(NegotiationGame& fresh, TransferNegotiation& d) {
        CPlayer& player = fresh.PlayerOf(fresh.LeagueClub(0));
        d.candidates = {&fresh.LeagueClub(0), nullptr, nullptr};
        ASSERT_TRUE(d.Prepare(fresh.Club(), player));
        d.StartFeeNegotiationAsBuyer();
    }
    uint32_t TransferIncome(CTeam& club) const { return club.account.GetFigure(kIncomeTransfer); }
    uint32_t TransferCost(CTeam& club) const { return club.account.GetFigure(kCostTransfer); }

    NegotiationGame game;
    TransferNegotiation deal;
};

// Without a third candidate, slots 0, 1 and 3 bid with a positive salary and a spread from 0 to
// 33. The empty slot 2 is marked by spread -100, and patience stays -1 until the fee page opens.
TEST_F(TransferNegotiationTest, OpeningOffersAndStaminaFollowTheClubs) {
    CPlayer& player = PrepareBuying(false);
    EXPECT_FALSE(deal.selling);
    EXPECT_EQ(deal.holdingClub, &game.LeagueClub(0));
    EXPECT_EQ(deal.nation, &game.Nation());
    for (int slot : {0, 1, 3}) {
        const NegotiationSlot& s = deal.slots[static_cast<size_t>(slot)];
        EXPECT_TRUE(s.offering) << slot;
        EXPECT_GT(s.offer.salary, 0u) << slot;
        EXPECT_GE(s.salarySpread, 0) << slot;
        EXPECT_LE(s.salarySpread, 33) << slot;
    }
    EXPECT_FALSE(deal.slots[2].offering) << "an empty candidate slot takes no part";
    EXPECT_EQ(deal.slots[2].salarySpread, -100);
    EXPECT_EQ(deal.slots[3].stamina, deal.baseRaise);
    EXPECT_EQ(deal.patience, -1) << "the fee page stays inert until it starts";
    EXPECT_EQ(player.contractYears, 2) << "the fee reference leaves his contract as it was";
}

// The player is listed for loan, so every slot offers one year without player option, fixed fee or
// clause. The holder in slot 0 gets less stamina than competitor 1.
TEST_F(TransferNegotiationTest, ALoanOffersOneYearWithoutOptionsAndQuartersTheHolder) {
    CPlayer& player = game.PlayerOf(game.LeagueClub(0));
    player.contractYears = 3;
    ASSERT_TRUE(game.Nation().AddToTransferList(&player, 0, true, false, false));
    deal.candidates = {&game.LeagueClub(0), &game.LeagueClub(1), &game.LeagueClub(3)};
    ASSERT_TRUE(deal.Prepare(game.Club(), player));
    EXPECT_TRUE(deal.lending);
    for (const NegotiationSlot& s : deal.slots) {
        EXPECT_EQ(s.offer.years, 1);
        EXPECT_FALSE(s.offer.playerOption);
        EXPECT_EQ(s.offer.fixedFee, 0u);
        EXPECT_EQ(s.offer.clause, 0);
    }
    EXPECT_LT(deal.slots[0].stamina, deal.slots[1].stamina);
}

// Twenty draws per base raise sample the random range. Bases up to 2, even negative, give 40 to
// 45; 100 gives 40 to 59; 300 gives 120 to 177.
TEST_F(TransferNegotiationTest, TheRaiseReachesItsLeastForAnyWillingness) {
    PrepareBuying();
    const struct {
        int32_t baseRaise;
        int32_t low;
        int32_t high;
    } cases[] = {{-5, 40, 45}, {0, 40, 45}, {1, 40, 45}, {2, 40, 45}, {100, 40, 59}, {300, 120, 177}};
    for (const auto& c : cases) {
        deal.baseRaise = c.baseRaise;
        for (int draw = 0; draw < 20; ++draw) {
            const int32_t raise = deal.DrawUserRaise();
            EXPECT_GE(raise, c.low) << c.baseRaise;
            EXPECT_LE(raise, c.high) << c.baseRaise;
        }
    }
}

// While competitors still bid, the round goes on. Once all are out, the fee page opens with the
// user selected. The buyer opens at 3/5 of the value, and the holder asks 25 to 44 hundredths
// more, counted on value / 100. For a value of 100,000 that gives 60,000 against 125,000 to
// 144,000. The scale spans the two amounts, and patience starts at 100.
TEST_F(TransferNegotiationTest, WhenEveryCompetitorIsOutTheBuyerBargainsTheFee) {
    CPlayer& player = PrepareBuying();
    EXPECT_EQ(deal.FinishRaiseRound(), TransferNegotiation::RoundEnd::kGoesOn);
    KnockOutCompetitors();
    ASSERT_EQ(deal.FinishRaiseRound(), TransferNegotiation::RoundEnd::kFeeToNegotiate);
    const uint32_t value = deal.playerValue;
    ASSERT_GT(value, 0u);
    EXPECT_EQ(deal.selected, TransferNegotiation::kUserSlot);
    EXPECT_TRUE(deal.feePage);
    EXPECT_EQ(deal.ownAmount, value * 3 / 5);
    EXPECT_GE(deal.counterAmount, value + value / 100 * 25);
    EXPECT_LE(deal.counterAmount, value + value / 100 * 44);
    EXPECT_EQ(deal.scaleLow, deal.ownAmount);
    EXPECT_EQ(deal.scaleHigh, deal.counterAmount);
    EXPECT_EQ(deal.patience, 100);
    EXPECT_TRUE(Holds(game.LeagueClub(0), player)) << "nothing moves before the fee is agreed";
}

// Buying, the fee agreed: the user's club pays the bargained amount to the
// holding club, no money appears or vanishes, and the player signs the
// user's offer.
TEST_F(TransferNegotiationTest, AnAgreedPurchaseMovesThePlayerAndOnlyMovesMoney) {
    CPlayer& player = PrepareBuying();
    KnockOutCompetitors();
    deal.FinishRaiseRound();
    deal.StepOwnAmount(true);
    deal.ReactToProposal();
    const int64_t money = game.TotalMoney();
    // The fee is read after ReactToProposal, because the proposal may move the counter amount.
    const uint32_t fee = deal.counterAmount;
    const uint32_t salary = deal.slots[3].offer.salary;
    deal.CompleteTransfer();
    EXPECT_TRUE(Holds(game.Club(), player));
    EXPECT_FALSE(Holds(game.LeagueClub(0), player));
    EXPECT_EQ(TransferCost(game.Club()), fee);
    EXPECT_EQ(TransferIncome(game.LeagueClub(0)), fee);
    EXPECT_EQ(game.TotalMoney(), money);
    // The check allows up to 50 of difference from the user's offered salary.
    EXPECT_NEAR(player.GetSalary(), salary, 50);
}

// The highest salary-and-bonus offer wins. A tie goes to the lower slot, and a slot no longer
// offering scores nothing. With every slot out the holder keeps him, at his own offer's salary. A
// buyer pays the transfer value at the game's inflation, and total money is unchanged.
TEST_F(TransferNegotiationTest, TheBestOfferDecidesWhereABoughtPlayerGoes) {
    enum Where { kStays, kToClub1, kToClub3 };
    const struct Case {
        const char* what;
        std::vector<std::pair<uint32_t, uint32_t>> offers;  // slots 0-2
        std::vector<int> out;
        int selected;
        Where where;
    } cases[] = {
        {"his club pays best and keeps him", {{50000, 900}, {40000, 500}, {40000, 500}}, {}, 0, kStays},
        {"a competitor pays best and takes him", {{40000, 500}, {50000, 900}, {40000, 500}}, {}, 1, kToClub1},
        {"a tie goes to the lower slot", {{50000, 900}, {50000, 900}, {40000, 500}}, {}, 0, kStays},
        {"a tie of two competitors goes to the first", {{40000, 500}, {50000, 900}, {50000, 900}}, {}, 1, kToClub1},
        {"a club that is out scores nothing", {{40000, 500}, {50000, 900}, {45000, 600}}, {1}, 2, kToClub3},
        {"with everybody out his club keeps him", {{40000, 500}, {50000, 900}, {45000, 600}}, {0, 1, 2}, 0, kStays},
    };
    for (const Case& c : cases) {
        NegotiationGame fresh;
        TransferNegotiation d;
        CPlayer& player = fresh.PlayerOf(fresh.LeagueClub(0));
        fresh.Nation().AddToTransferList(&player, 0, false, false, false);
        d.candidates = {&fresh.LeagueClub(0), &fresh.LeagueClub(1), &fresh.LeagueClub(3)};
        ASSERT_TRUE(d.Prepare(fresh.Club(), player)) << c.what;
        for (size_t i = 0; i < c.offers.size(); ++i) {
            d.slots[i].offer.salary = c.offers[i].first;
            d.slots[i].offer.bonus = c.offers[i].second;
            // Options and fixed fee are cleared, so only salary and bonus separate the offers.
            d.slots[i].offer.playerOption = d.slots[i].offer.clubOption = false;
            d.slots[i].offer.fixedFee = 0;
        }
        for (int slot : c.out)
            d.slots[static_cast<size_t>(slot)].offering = false;
        const int64_t money = fresh.TotalMoney();
        const uint32_t value = player.GetTransferValue(g_manager.GetInflationPermille());
        d.ChooseBestOffer();
        EXPECT_EQ(d.selected, c.selected) << c.what;
        CTeam& expected = c.where == kStays ? fresh.LeagueClub(0) : fresh.LeagueClub(c.where == kToClub1 ? 1 : 3);
        EXPECT_TRUE(Holds(expected, player)) << c.what;
        EXPECT_FALSE(player.IsOnTransferList(false)) << c.what;
        EXPECT_EQ(fresh.TotalMoney(), money) << c.what;
        // A player who stays costs his club nothing, and a buyer's cost is exactly the value read
        // before the choice.
        EXPECT_EQ(TransferCost(expected), c.where == kStays ? 0 : value) << c.what;
        EXPECT_NEAR(player.GetSalary(), c.offers[static_cast<size_t>(c.selected)].first, 50) << c.what;
    }
}

// A sale to a competitor with no bargain goes for the player's value, not for nothing.
TEST_F(TransferNegotiationTest, ASaleWithoutABargainGoesForTheValue) {
    // Club 1 outbids the holder, and without a bargained fee the sale still books the full
    // transfer value on both sides.
    CPlayer& player = PrepareBuying();
    SetOffers({{40000, 500}, {50000, 900}, {40000, 500}});
    const uint32_t value = player.GetTransferValue(g_manager.GetInflationPermille());
    deal.ChooseBestOffer();
    EXPECT_EQ(TransferCost(game.LeagueClub(1)), value);
    EXPECT_EQ(TransferIncome(game.LeagueClub(0)), value);
}

// Each proposal costs patience and advances the turn by one. Without plus steps the counter does
// not move. Raises bring it down, but never below the own amount. Patience 10 cannot fail on turn
// 0, while patience 5 fails on turn 1.
TEST_F(TransferNegotiationTest, ProposalsMoveTheOtherSideUntilPatienceRunsOut) {
    struct Case {
        const char* what;
        int32_t patience;
        int32_t turn;
        int raiseSteps;  // plus-button steps before proposing
        bool counterMoves;
        bool failed;
    };
    const Case cases[] = {
        {"an unchanged amount costs patience and wins nothing", 100, 0, 0, false, false},
        {"a rise brings the demand down", 100, 0, 3, true, false},
        {"the first proposal cannot fail", 10, 0, 6, true, false},
        {"a later one can", 5, 1, 6, true, true},
    };
    for (const Case& c : cases) {
        NegotiationGame fresh;
        TransferNegotiation d;
        StartBargaining(fresh, d);
        d.patience = c.patience;
        d.turn = c.turn;
        for (int i = 0; i < c.raiseSteps; ++i)
            d.StepOwnAmount(true);
        const uint32_t counter = d.counterAmount;
        d.ReactToProposal();
        EXPECT_EQ(d.counterAmount != counter, c.counterMoves) << c.what;
        EXPECT_EQ(d.Failed(), c.failed) << c.what;
        EXPECT_LT(d.patience, c.patience) << c.what;
        EXPECT_GE(d.counterAmount, d.ownAmount) << c.what;
        EXPECT_EQ(d.turn, c.turn + 1) << c.what;
        if (!c.failed)
            continue;
        // After failure, neither a plus step nor a click on the scale changes the own amount.
        const uint32_t own = d.ownAmount;
        d.StepOwnAmount(true);
        EXPECT_FALSE(d.SetOwnAmountOnScale(1, 10)) << c.what;
        EXPECT_EQ(d.ownAmount, own) << "a failed negotiation freezes the amounts";
    }
}

TEST_F(TransferNegotiationTest, AfterALongHaggleAPatientClubGivesNothing) {
    // The give-way halves with every turn; from the 31st turn on nothing is left of it.
    for (int32_t turn = 30; turn <= 40; ++turn) {
        NegotiationGame fresh;
        TransferNegotiation d;
        StartBargaining(fresh, d);
        d.patience = 20;
        d.turn = turn;
        // Halving before multiplying, the new own amount is half again the last proposal. For
        // example, 60,000 becomes 90,000.
        d.ownAmount = d.previousOwnAmount / 2 * 3;
        const uint32_t counter = d.counterAmount;
        d.ReactToProposal();
        // From these turns on, a proposal costs 19 of the 20 patience and leaves the counter
        // amount where it was.
        EXPECT_EQ(d.patience, 1) << "turn " << turn;
        EXPECT_EQ(d.counterAmount, counter) << "turn " << turn;
    }
}

TEST_F(TransferNegotiationTest, EqualAmountsMakeNoProposal) {
    PrepareBuying();
    deal.StartFeeNegotiationAsBuyer();
    // Proposing the counter's own amount is no proposal, so turn and patience keep their opening
    // values.
    deal.ownAmount = deal.counterAmount;
    deal.ReactToProposal();
    EXPECT_EQ(deal.turn, 0);
    EXPECT_EQ(deal.patience, 100);
}

// Buying, a minus step stops at the opening offer and a click at 0 is refused. A click at 120 on a
// width of 100 clamps to scaleHigh, and a plus step there stays put.
TEST_F(TransferNegotiationTest, TheOwnAmountNeverGoesBackBehindTheLastProposal) {
    PrepareBuying();
    deal.StartFeeNegotiationAsBuyer();
    const uint32_t opening = deal.ownAmount;
    deal.StepOwnAmount(false);
    EXPECT_EQ(deal.ownAmount, opening);
    EXPECT_FALSE(deal.SetOwnAmountOnScale(0, 100)) << "buying, only a higher offer is taken";
    EXPECT_TRUE(deal.SetOwnAmountOnScale(120, 100)) << "a click on the end marker's width";
    EXPECT_EQ(deal.ownAmount, deal.scaleHigh);
    deal.StepOwnAmount(true);
    EXPECT_EQ(deal.ownAmount, deal.scaleHigh);
}

// With every bidder out, the sale ends kPlayerKept. He stays, leaves the list, and signs the
// user's offer in slot 3.
TEST_F(TransferNegotiationTest, SellingTheUserKeepsHimWhenEveryBidderIsOut) {
    CPlayer& player = PrepareSelling();
    ASSERT_TRUE(deal.selling);
    game.Nation().AddToTransferList(&player, 0, false, false, false);
    KnockOutCompetitors();
    const uint32_t salary = deal.slots[3].offer.salary;
    EXPECT_EQ(deal.FinishRaiseRound(), TransferNegotiation::RoundEnd::kPlayerKept);
    EXPECT_TRUE(deal.completed);
    EXPECT_TRUE(Holds(game.Club(), player));
    EXPECT_FALSE(player.IsOnTransferList(false));
    EXPECT_NEAR(player.GetSalary(), salary, 50);
}

// Selling, ChooseBestOffer only selects slot 1. On the fee page the seller opens at 8/5 of the
// value, and the bidder offers 25 to 44 hundredths less; a value of 100,000 gives 160,000 against
// 56,000 to 75,000. The fee is the bidder's amount after one minus step and a proposal.
TEST_F(TransferNegotiationTest, ASaleGoesToTheBestBidderForTheBargainedFee) {
    CPlayer& player = PrepareSelling();
    SetOffers({{40000, 500}, {50000, 900}});
    deal.ChooseBestOffer();
    EXPECT_EQ(deal.selected, 1);
    EXPECT_TRUE(Holds(game.Club(), player)) << "selling, the choice alone moves nobody";
    deal.StartFeeNegotiationAsSeller();
    const uint32_t value = deal.playerValue;
    EXPECT_EQ(deal.ownAmount, value * 8 / 5);
    EXPECT_LE(deal.counterAmount, value - value / 100 * 25);
    EXPECT_GE(deal.counterAmount, value - value / 100 * 44);
    deal.StepOwnAmount(false);
    deal.ReactToProposal();
    EXPECT_LE(deal.counterAmount, deal.ownAmount);
    const int64_t money = game.TotalMoney();
    const uint32_t fee = deal.counterAmount;
    deal.CompleteTransfer();
    EXPECT_TRUE(Holds(game.LeagueClub(1), player));
    EXPECT_EQ(TransferIncome(game.Club()), fee);
    EXPECT_EQ(TransferCost(game.LeagueClub(1)), fee);
    EXPECT_EQ(game.TotalMoney(), money);
}

// A fixed price or a free listing gives fixed costs. The user then pays the listed price, or
// nothing, instead of the bargained 12,345.
TEST_F(TransferNegotiationTest, AListingNamesTheCosts) {
    const struct {
        const char* what;
        uint32_t price;
        bool free;
        uint32_t fee;
    } cases[] = {{"a fixed price", 50000, false, 50000}, {"free of transfer costs", 0, true, 0}};
    for (const auto& c : cases) {
        NegotiationGame fresh;
        TransferNegotiation d;
        CPlayer& player = fresh.PlayerOf(fresh.LeagueClub(0));
        ASSERT_TRUE(fresh.Nation().AddToTransferList(&player, c.price, false, c.free, false)) << c.what;
        d.candidates = {&fresh.LeagueClub(0), nullptr, nullptr};
        ASSERT_TRUE(d.Prepare(fresh.Club(), player));
        EXPECT_TRUE(d.HasFixedCosts()) << c.what;
        d.selected = TransferNegotiation::kUserSlot;
        d.feePage = true;
        d.counterAmount = 12345;
        d.CompleteTransfer();
        EXPECT_EQ(TransferCost(fresh.Club()), c.fee) << c.what;
        EXPECT_TRUE(Holds(fresh.Club(), player)) << c.what;
    }
}

// From 15 January to the season's end a move waits for the next season,
// and the contract with it.
TEST_F(TransferNegotiationTest, ALateAgreementIsStoredForNextSeason) {
    const struct {
        Date date;
        bool stored;
    } cases[] = {{Date(2004, 1, 14), false}, {Date(2004, 1, 15), true}, {Date(2004, 1, 16), true},
                 {Date(2004, 6, 30), true},  {Date(2003, 7, 1), false}};
    for (const auto& c : cases) {
        NegotiationGame fresh;
        TransferNegotiation d;
        StartBargaining(fresh, d);
        // Calling PlayerOf again sets his contract back to the league's usual one, so the
        // stored-terms branch can expect kSalary.
        CPlayer& player = fresh.PlayerOf(fresh.LeagueClub(0));
        // The date is set after Prepare, so only CompleteTransfer sees it. 15 January to 30 June
        // stores the agreement with its terms, while 14 January and 1 July move him at once.
        g_gameDate = c.date;
        d.slots[3].offer.salary = 77700;
        d.CompleteTransfer();
        CTeam* agreedClub = nullptr;
        EXPECT_EQ(fresh.Nation().GetAgreedTransferTeam(&player, agreedClub), c.stored) << c.date.Day();
        EXPECT_EQ(Holds(fresh.Club(), player), !c.stored) << c.date.Day();
        PlayerContract terms;
        if (c.stored) {
            EXPECT_EQ(agreedClub, &fresh.Club());
            ASSERT_TRUE(fresh.Nation().GetAgreedTransferTerms(&player, terms));
            EXPECT_EQ(terms.salary, 77700u);
            EXPECT_EQ(player.GetSalary(), NegotiationGame::kSalary) << "his present contract runs on";
        } else {
            EXPECT_EQ(player.GetSalary(), 77700u);
        }
    }
}

TEST_F(TransferNegotiationTest, TheCloseBoxEndsOrMovesOn) {
    enum Start { kBuying, kSellingListed, kSellingOnFeePage, kSellingOnOffers };
    const struct Case {
        const char* what;
        Start start;
        TransferNegotiation::CloseEnd end;
        bool closed;
        bool soldToClub1;
        bool lessMotivated;
    } cases[] = {
        {"buying: the best offer decides", kBuying, TransferNegotiation::CloseEnd::kEnds, true, true, false},
        {"selling a listed player: he goes to the best", kSellingListed, TransferNegotiation::CloseEnd::kEnds, true,
         true, false},
        {"selling on the fee page: he is disappointed", kSellingOnFeePage, TransferNegotiation::CloseEnd::kEnds, true,
         false, true},
        {"selling on the offers page: the fee follows", kSellingOnOffers, TransferNegotiation::CloseEnd::kToFeePage,
         false, false, false},
    };
    for (const Case& c : cases) {
        NegotiationGame fresh;
        TransferNegotiation d;
        const bool selling = c.start != kBuying;
        CTeam& holder = selling ? fresh.Club() : fresh.LeagueClub(0);
        CPlayer& player = fresh.PlayerOf(holder);
        // Motivation starts at 110, so any disappointment shows as a lower value.
        player.motivation = 110;
        if (c.start == kSellingListed) {
            ASSERT_TRUE(fresh.Nation().AddToTransferList(&player, 40000, false, false, false));
        }
        // For a purchase the holder is the first candidate. For a sale two outside clubs bid, and
        // the user holds the player.
        d.candidates = {selling ? &fresh.LeagueClub(0) : &holder, &fresh.LeagueClub(1), nullptr};
        ASSERT_TRUE(d.Prepare(fresh.Club(), player));
        for (size_t slot = 0; slot < 2; ++slot) {
            PlayerContract& offer = d.slots[slot].offer;
            // Club 1's 90,000 beats 40,000 in every case, so a sale or a move to the fee page
            // selects slot 1.
            offer.salary = slot == 0 ? 40000 : 90000;
            offer.bonus = 500;
            offer.playerOption = offer.clubOption = false;
            offer.fixedFee = 0;
        }
        // On the fee page, closing the box disappoints the unlisted player instead of selling him.
        if (c.start == kSellingOnFeePage)
            d.StartFeeNegotiationAsSeller();
        EXPECT_EQ(d.CloseBox(), c.end) << c.what;
        EXPECT_EQ(d.closed, c.closed) << c.what;
        EXPECT_EQ(Holds(fresh.LeagueClub(1), player), c.soldToClub1) << c.what;
        EXPECT_EQ(player.motivation < 110, c.lessMotivated) << c.what;
        if (c.end == TransferNegotiation::CloseEnd::kToFeePage) {
            EXPECT_TRUE(d.feePage);
            EXPECT_EQ(d.selected, 1);
        }
    }
}

// Left without an agreement or the close box (Escape), or a sale the user
// would not join: a listed sale completes with the best bidder, an unlisted
// one disappoints the player or goes on to the fee.
TEST_F(TransferNegotiationTest, AnUnsettledSaleDependsOnTheListing) {
    const struct Case {
        const char* what;
        bool listed;
        bool declined;  // the user would not join; else he left the dialog
        bool sold;
        bool feePage;
        bool lessMotivated;
    } cases[] = {
        {"declined with a price: sold at once", true, true, true, false, false},
        {"declined without one: the fee is bargained", false, true, false, true, false},
        {"left with a price: sold", true, false, true, false, false},
        {"left without one: he is disappointed", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        NegotiationGame fresh;
        TransferNegotiation d;
        CPlayer& player = fresh.PlayerOf(fresh.Club());
        player.motivation = 110;
        if (c.listed) {
            ASSERT_TRUE(fresh.Nation().AddToTransferList(&player, 40000, false, false, false));
        }
        d.candidates = {&fresh.LeagueClub(0), &fresh.LeagueClub(1), nullptr};
        ASSERT_TRUE(d.Prepare(fresh.Club(), player));
        // DeclineToJoin reports whether the player was sold at once, which happens only when he is
        // listed with a price.
        if (c.declined)
            EXPECT_EQ(d.DeclineToJoin(), c.sold) << c.what;
        else
            d.LeftUnsettled();
        size_t index = 0;
        EXPECT_EQ(!fresh.Club().FindPlayer(&player, index), c.sold) << c.what;
        EXPECT_EQ(d.feePage, c.feePage) << c.what;
        EXPECT_EQ(player.motivation < 110, c.lessMotivated) << c.what;
        if (c.sold) {
            // A listed sale books the listing price of 40,000 as the user's income, whatever the
            // offers were.
            EXPECT_EQ(fresh.Club().account.GetFigure(kIncomeTransfer), 40000u) << c.what;
        }
    }
}

}  // namespace transfer_negotiation_test
