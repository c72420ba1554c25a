/*
 * Tests the sponsors page of the finance detail dialog, the page titles, and the two screen
 * functions that open the dialog. The fixture seeds the random numbers, so the drawn offers come
 * out the same on every run. Negotiations counts the contract-offer modals, which tells how often
 * talks were opened. The sponsor tests change terms or running through the offers to stand for
 * where talks left off, script the accept choice before clicking an offer, and then compare the
 * account's contract with those terms and check the modal records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "finance/SponsorOffers.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Random.h"
#include "screens/market/ContractOfferDlg.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/FinanceDialogs.h"
#include "tests/finance/LeagueOfSix.h"
#include "tests/screens/money/FinanceDetailFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Sponsor.h"
#include "world/Team.h"

namespace finance_detail_dlg_test {

using Dlg = CFinanceDetailDlg;

// A professional club of a top league of six without any sponsor, in a
// nation whose pool holds five sponsors of every level.
class FinanceDetailDlgTest : public FinanceDetailFixture {
protected:
    void SetUp() override {
        FinanceDetailFixture::SetUp();
        // A fixed seed keeps the drawn offers stable, so checks such as "at least two main offers"
        // hold on every run.
        SeedRandom(3);
        CTeam& club = MakeLeagueOfSix(league, "HC Sponsored");
        FillArena(club, 9, 5);
        // Twelve participants at 1500 a year; the pool test resets these values before each case.
        club.account.SetSponsorPool(12, 1500);
        for (int i = 0; i < 40; ++i) {
            auto s = std::make_unique<CSponsor>();
            s->name = "Sponsor " + std::to_string(i);
            // i % 8 cycles through 0 to 7, so the 40 sponsors hold five of each level.
            s->financialSituation = static_cast<uint8_t>(i % 8);
            nation.sponsors.push_back(std::move(s));
        }
    }
    int Negotiations() const {
        int n = 0;
        for (const ModalRecord& r : windowless.Records())
            n += r.kind == "contract offer";
        return n;
    }
};

TEST(FinanceDetailPages, EachPageHasItsTitle) {
    const char* titles[] = {"sponsors",         "spectators",       "merchandise",
                            "players salaries", "employees",        "youth division",
                            "amateur division", "transfer balance", "balance mis. income - mis. costs",
                            "media",            "stadium"};
    // Pages are numbered from 1, so page p reads titles[p - 1]; 0 and 12 fall outside and give an
    // empty title.
    for (int page = 1; page <= Dlg::kPageCount; ++page)
        EXPECT_EQ(Dlg::PageTitle(page), titles[page - 1]);
    EXPECT_EQ(Dlg::PageTitle(0), "");
    EXPECT_EQ(Dlg::PageTitle(12), "");
}

// The sponsor who signs becomes the club's main sponsor on the terms that
// stood when he signed; the page then shows his contract and no offers.
TEST_F(FinanceDetailDlgTest, AnAcceptedMainSponsorOfferIsBookedAndShown) {
    ContractFields offered{};
    int sponsor = -1;
    Run(Dlg::kSponsorsPage, {
                                [&] {
                                    ASSERT_GE(dlg.MainSponsorOffers().size(), 2u);
                                    EXPECT_TRUE(Shows(Texts(), "no sponsor contract"));
                                    const auto& offer = dlg.MainSponsorOffers()[1];
                                    // The booked contract must match these changed terms, not the
                                    // terms first offered.
                                    offer.negotiation->terms[0] += 5000;  // as the talks left it
                                    offered = offer.negotiation->terms;
                                    sponsor = offer.sponsorIndex;
                                    windowless.Script(ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice));
                                    // Offer areas count up from kFirstMainOfferRect, so + 1 is the
                                    // second offer.
                                    Click(Dlg::kFirstMainOfferRect + 1);
                                    // Signing invalidates the dialog, so the second step sees the
                                    // contract painted.
                                    EXPECT_TRUE(dlg.IsInvalid());
                                },
                                [&] {
                                    const std::vector<std::string> texts = Texts();
                                    EXPECT_TRUE(Shows(texts, "main sponsor is " + nation.sponsors[sponsor]->name));
                                    EXPECT_TRUE(Shows(texts, "basic sum"));
                                    EXPECT_TRUE(Shows(texts, std::to_string(offered[0]) + " \x80"));
                                    EXPECT_FALSE(Shows(texts, "no sponsor contract"));
                                    // Once signed, the offer areas are empty.
                                    EXPECT_TRUE(dlg.ClickRects()[Dlg::kFirstMainOfferRect].IsEmpty());
                                },
                            });
    EXPECT_EQ(FieldsOfContract(Account().GetContract(kContractMainSponsor)), offered);
    EXPECT_EQ(Account().GetMainSponsorIndex(), sponsor);
    ASSERT_EQ(Negotiations(), 1);
    EXPECT_EQ(windowless.Records()[0].title, nation.sponsors[sponsor]->name);
    EXPECT_EQ(windowless.Records()[0].extra, kSponsorOffer);
}

// Talks the user left go on from where they stood when he comes back; a
// sponsor who broke off cannot be asked again.
TEST_F(FinanceDetailDlgTest, LeftTalksGoOnAndFailedOnesStayClosed) {
    Run(Dlg::kSponsorsPage, {
                                [&] {
                                    // No answer is scripted for this click, so the talks on the
                                    // first offer end without a signature and stay open.
                                    Click(Dlg::kFirstMainOfferRect);
                                    dlg.MainSponsorOffers()[0].negotiation->terms[0] = 77700;
                                    // Setting running to 0 marks the second main offer and the
                                    // first arena offer as broken off.
                                    dlg.MainSponsorOffers()[1].negotiation->running = 0;
                                    dlg.ArenaSponsorOffers()[0]->running = 0;
                                },
                                [&] {
                                    const std::vector<std::string> texts = Texts();
                                    EXPECT_EQ(std::count(texts.begin(), texts.end(), "negotiation failed"), 2);
                                    // Clicks on the two failed offers open no talks, so the count
                                    // stays at 1.
                                    Click(Dlg::kFirstMainOfferRect + 1);
                                    Click(Dlg::kFirstArenaOfferRect);
                                    EXPECT_EQ(Negotiations(), 1);
                                    windowless.Script(ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice));
                                    // Reopening the first offer goes on from the 77700 set above,
                                    // and the accept books that amount.
                                    Click(Dlg::kFirstMainOfferRect);
                                },
                            });
    EXPECT_EQ(Negotiations(), 2);
    EXPECT_EQ(Account().GetContract(kContractMainSponsor).amount, 77700u);
}

TEST_F(FinanceDetailDlgTest, AnAcceptedArenaSponsorOfferIsBookedAndShown) {
    ContractFields offered{};
    Run(Dlg::kSponsorsPage, {
                                [&] {
                                    ASSERT_EQ(dlg.ArenaSponsorOffers().size(), 2u);
                                    EXPECT_TRUE(Shows(Texts(), "2. offer"));
                                    offered = dlg.ArenaSponsorOffers()[1]->terms;
                                    windowless.Script(ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice));
                                    Click(Dlg::kFirstArenaOfferRect + 1);
                                },
                                [&] {
                                    const std::vector<std::string> texts = Texts();
                                    EXPECT_TRUE(Shows(texts, "agency contract term"));
                                    EXPECT_TRUE(Shows(texts, std::to_string(offered[0]) + " \x80"));
                                    EXPECT_FALSE(Shows(texts, "1. offer"));
                                },
                            });
    EXPECT_EQ(FieldsOfContract(Account().GetContract(kContractArenaSponsor)), offered);
    // The arena offer's talks carry kArenaSponsorOffer, not kSponsorOffer.
    EXPECT_EQ(windowless.Records()[0].extra, kArenaSponsorOffer);
}

// A club with both sponsors gets no offers and no offer areas; its main
// sponsor is named when the pool knows him.
TEST_F(FinanceDetailDlgTest, AClubWithBothSponsorsGetsNoOffers) {
    struct Case {
        int index;
        const char* heading;
    };
    // Index 3 is named from the pool; -1 and 40 fall outside the 40 sponsors, numbered 0 to 39,
    // and leave the name empty.
    for (const Case c : {Case{3, "main sponsor is Sponsor 3"}, Case{-1, "main sponsor is "},
                         Case{40, "main sponsor is "}}) {
        ContractRecord contract;
        contract.amount = 200000;
        contract.term = 2;
        Account().SetContract(kContractMainSponsor, contract);
        Account().SetContract(kContractArenaSponsor, contract);
        Account().SetMainSponsorIndex(c.index);
        Run(Dlg::kSponsorsPage, {[&] {
                EXPECT_TRUE(dlg.MainSponsorOffers().empty());
                EXPECT_TRUE(dlg.ArenaSponsorOffers().empty());
                for (int area : {0, 1, 2, Dlg::kFirstArenaOfferRect, Dlg::kFirstArenaOfferRect + 1})
                    EXPECT_TRUE(dlg.ClickRects()[static_cast<size_t>(area)].IsEmpty()) << area;
                EXPECT_TRUE(Shows(Texts(), c.heading)) << c.index;
            }});
    }
    EXPECT_EQ(Negotiations(), 0);
}

// The manager screens open the page for the user's club in his league and
// nation; a runner without a window is told the page.
TEST_F(FinanceDetailDlgTest, TheScreensOpenAPageOfTheUsersClub) {
    g_manager.league = &league;
    g_manager.nation = &nation;
    // The headless runner is swapped in for both calls, then the previous runner is restored. Each
    // call leaves one record whose kind and title tell which screen was opened.
    ModalRunner* previous = SetModalRunner(&windowless);
    ShowClubFinancesPage(Club(), Dlg::kMediaPage);
    ShowSeasonCalculation(Club());
    SetModalRunner(previous);
    ASSERT_EQ(windowless.Records().size(), 2u);
    EXPECT_EQ(windowless.Records()[0].kind, "club finances");
    EXPECT_EQ(windowless.Records()[0].title, "media");
    EXPECT_EQ(windowless.Records()[0].extra, Dlg::kMediaPage);
    EXPECT_EQ(windowless.Records()[1].kind, "season calculation");
    EXPECT_EQ(windowless.Records()[1].title, "calculation for the season HC Sponsored");
}

// Only a professional account keeps contracts: the others are offered none.
TEST_F(FinanceDetailDlgTest, AClubWithoutContractsGetsNoOffers) {
    // A non-professional account gets no offers, and both sponsor sections read as having no
    // contract.
    Account().SetProfessional(0);
    Account().ApplyProfessionalSize();
    Run(Dlg::kSponsorsPage, {[&] {
            EXPECT_TRUE(dlg.MainSponsorOffers().empty());
            EXPECT_TRUE(dlg.ArenaSponsorOffers().empty());
            const std::vector<std::string> texts = Texts();
            EXPECT_TRUE(Shows(texts, "no sponsor contract"));
            EXPECT_TRUE(Shows(texts, "no contract"));
        }});
}

// The pool's yearly amount is kept in whole hundreds, at most 25000; the
// supposed participants can be set only from the forecast, and its total
// follows them.
TEST_F(FinanceDetailDlgTest, ThePoolOfSponsorsTakesTheEnteredValues) {
    struct Case {
        int page;
        int area;
        const char* entry;
        uint32_t yearly;
        int32_t supposed;
        const char* total;
    };
    // Yearly amounts are rounded down to hundreds and capped at 25000: 12345 gives 12300 and a
    // total of 12 × 12300 = 147600. Supposed participants are capped at 250: 30 gives 30 × 1500 =
    // 45000, and 400 gives 250 × 1500 = 375000. Without the forecast, the total uses the pool's
    // 12: 12 × 1500 = 18000.
    const Case cases[] = {
        {Dlg::kSponsorsPage, Dlg::kPoolAmountRect, "12345", 12300, 20, "147600 \x80"},
        {Dlg::kSponsorsPage, Dlg::kPoolAmountRect, "25400", 25000, 20, "300000 \x80"},
        {Dlg::kSponsorsPage, Dlg::kPoolAmountRect, "99999", 25000, 20, "300000 \x80"},
        {Dlg::kSponsorsPage | Dlg::kForecastMode, Dlg::kPoolParticipantsRect, "30", 1500, 30, "45000 \x80"},
        {Dlg::kSponsorsPage | Dlg::kForecastMode, Dlg::kPoolParticipantsRect, "400", 1500, 250, "375000 \x80"},
        // Without the forecast the area is not there: the entry stays unasked.
        {Dlg::kSponsorsPage, Dlg::kPoolParticipantsRect, "30", 1500, 20, "18000 \x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Account().SetSponsorPool(12, 1500);
        g_manager.forecastPoolParticipants = 20;
        windowless.Script(ModalAnswer::Input(c.entry));
        std::vector<std::string> texts;
        Run(c.page, {[&] { Click(c.area); }, [&] { texts = Texts(); }});
        EXPECT_EQ(Account().GetSponsorPool().yearlyAmount, c.yearly);
        // The pool's own participants stay at 12 in every case; an entry changes only the
        // forecast's supposed number.
        EXPECT_EQ(Account().GetSponsorPool().participants, 12u);
        EXPECT_EQ(g_manager.forecastPoolParticipants, c.supposed);
        EXPECT_TRUE(Shows(texts, c.total));
        EXPECT_EQ(Shows(texts, "supposed participants"), (c.page & Dlg::kForecastMode) != 0);
        windowless.ClearRecords();
    }
}

}  // namespace finance_detail_dlg_test
