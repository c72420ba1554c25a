#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/FormatMoney.h"
#include "platform/HeadlessModalRunner.h"
#include "screens/money/SeasonCalcDlg.h"
#include "tests/finance/LeagueOfSix.h"
#include "tests/screens/money/FinanceDialogFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace season_calc_dlg_test {

using Dlg = CSeasonCalcDlg;

// The user's professional club in a league of six with a main sponsor, a
// coach and expectations set, so that the forecast draws nothing.
class SeasonCalcDlgTest : public FinanceDialogFixture<Dlg> {
protected:
    void SetUp() override {
        FinanceDialogFixture::SetUp();
        CFinance& a = MakeLeagueOfSix(league, "HC Reckoning").account;
        ContractRecord sponsor;
        sponsor.amount = 500000;
        sponsor.term = 2;
        a.SetContract(kContractMainSponsor, sponsor);
        ContractRecord coach;
        coach.amount = 90000;
        coach.term = 2;
        a.SetContract(kContractCoach, coach);
        g_manager.forecastSpectators = 1;
        g_manager.forecastSeasonTickets = 1;
        g_manager.forecastPoolParticipants = 1;
        g_manager.forecastIncome[CManager::kForecastMerchandiseIncome] = 1;
    }
    // Opens the dialog in the mode; look runs on it once painted.
    void Run(bool forecast, const std::function<void()>& look) {
        RunOnScreen({look}, [&] { dlg.Open(&Club(), &league, forecast); });
    }
};

// A click on a row's label opens the club finances dialog on the row's
// page with the forecast's flag; at the season end the labels open nothing.
TEST_F(SeasonCalcDlgTest, TheRowsLabelsOpenTheirPages) {
    const int pages[] = {129, 130, 138, 131, 136, 132, 133, 139, 134, 135, 137};
    for (bool forecast : {true, false}) {
        HeadlessModalRunner opened;
        Run(forecast, [&] {
            ModalRunner* onScreen = SetModalRunner(&opened);
            for (int row = 0; row < Dlg::kRows; ++row)
                dlg.OnLButtonDown(0, dlg.LabelRects()[static_cast<size_t>(row)].Center());
            SetModalRunner(onScreen);
        });
        if (!forecast) {
            EXPECT_TRUE(opened.Records().empty());
            continue;
        }
        ASSERT_EQ(opened.Records().size(), std::size(pages));
        for (size_t i = 0; i < std::size(pages); ++i) {
            EXPECT_EQ(opened.Records()[i].kind, "club finances");
            EXPECT_EQ(opened.Records()[i].extra, pages[i]) << i;
        }
    }
}

// The forecast's gain stands under the revenues, a loss with its sign
// under the expenses; at the season end each cell shows what was booked
// with the forecast in brackets, and the booked balance decides the label.
TEST_F(SeasonCalcDlgTest, TheBalanceRowShowsGainOrLossWithItsSign) {
    struct Case {
        const char* what;
        bool forecast;
        int32_t playerCost;
        uint32_t bookedCost;  // booked on the player's wages
        const char* label;
        bool gainSide;
    };
    const Case cases[] = {
        {"forecast gain", true, 100000, 0, "Gain", true},
        {"forecast loss", true, 3000000, 0, "Loss", false},
        {"booked loss, forecast gain", false, 100000, 2000000, "Loss", true},
        {"booked gain, forecast loss", false, 3000000, 0, "Gain", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFinance& a = Club().account;
        a.ClearSeasonFigures();
        a.Book(kIncomeSponsors, 400000);
        a.Book(kCostPlayer, c.bookedCost);
        std::vector<std::string> texts;
        std::string gain, loss, players;
        int64_t forecastBalance = 0;
        Run(c.forecast, [&] {
            g_manager.forecastCost[CManager::kForecastPlayerCost] = c.playerCost;
            texts = PaintedTexts(dlg);
            gain = dlg.RevenueText(Dlg::kBalanceRow);
            loss = dlg.ExpenseText(Dlg::kBalanceRow);
            players = dlg.ExpenseText(6);
            forecastBalance = g_manager.GetRevenueBalance();
        });
        EXPECT_TRUE(Shows(texts, c.label));
        EXPECT_EQ(gain.empty(), !c.gainSide);
        EXPECT_EQ(loss.empty(), c.gainSide);
        const std::string forecastText =
            forecastBalance < 0 ? "- " + FormatMoney(-forecastBalance) : FormatMoney(forecastBalance);
        const int64_t booked = a.GetBalance();
        const std::string bookedText = booked < 0 ? "- " + FormatMoney(-booked) : FormatMoney(booked);
        const std::string shown = c.gainSide ? gain : loss;
        if (c.forecast) {
            EXPECT_EQ(shown, forecastText);
            EXPECT_EQ(players, FormatMoney(c.playerCost));
            EXPECT_TRUE(Shows(texts, "calculation for the season HC Reckoning"));
        } else {
            EXPECT_EQ(shown, bookedText + " (" + forecastText + ")");
            EXPECT_EQ(players, FormatMoney(c.bookedCost) + " (" + FormatMoney(c.playerCost) + ")");
            EXPECT_TRUE(Shows(texts, "figures and calculation HC Reckoning"));
        }
        EXPECT_TRUE(Shows(texts, shown));
    }
}

// The sponsors' forecast follows the contract booked meanwhile.
TEST_F(SeasonCalcDlgTest, ThePaintReckonsWithTheContractsAsTheyStand) {
    std::string sponsors;
    Run(true, [&] {
        ContractRecord arena;
        arena.amount = 70000;
        arena.term = 1;
        Club().account.SetContract(kContractArenaSponsor, arena);
        PaintedTexts(dlg);
        sponsors = dlg.RevenueText(1);
    });
    const int64_t pool = int64_t{Club().account.GetSponsorPool().yearlyAmount} * g_manager.forecastPoolParticipants;
    EXPECT_EQ(sponsors, FormatMoney(500000 + 70000 + pool));
}

}  // namespace season_calc_dlg_test
