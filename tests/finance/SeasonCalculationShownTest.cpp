#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "finance/FormatMoney.h"
#include "finance/SeasonCalculationView.h"
#include "finance/SeasonForecast.h"
#include "platform/GameOptions.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Random.h"
#include "tests/finance/BigArena.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace season_calculation_shown_test {

// What the season's steps showed: the balance the club's account held while
// the figures stood on the screen.
struct Shown {
    int32_t balance;
};

class RecordingView : public SeasonCalculationView {
public:
    void Show(CTeam& club, const CLeague&) override { shown.push_back({club.account.GetBalance()}); }
    std::vector<Shown> shown;
};

// The user's professional club, first of a top league of six, with the
// boxes going to a runner without a window and the calculation to a view
// that records it.
class SeasonCalculationShown : public testing::Test {
protected:
    void SetUp() override {
        SeedRandom(5);
        for (int i = 0; i < 6; ++i) {
            auto club = std::make_unique<CTeam>();
            club->flags = kTeamActiveLeague;
            league.clubs.push_back(std::move(club));
        }
        league.ValidateSettings();
        EnlargeArena(Club().arena, 3000, kStandingLarge);
        Club().account.SetProfessional(1);
        Club().account.ApplyProfessionalSize();
        g_manager.club = &Club();
        previousView_ = SetSeasonCalculationView(&view);
        previousRunner_ = SetModalRunner(&boxes);
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        SetSeasonCalculationView(previousView_);
        ResetRandom();
    }
    CTeam& Club() { return *league.clubs[0]; }
    std::vector<ModalRecord> TaxBoxes() const {
        std::vector<ModalRecord> found;
        for (const ModalRecord& r : boxes.Records())
            if (r.title == "tax payment")
                found.push_back(r);
        return found;
    }

    CLeague league;
    CNation nation;
    RecordingView view;
    HeadlessModalRunner boxes;

private:
    SeasonCalculationView* previousView_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

// The tax box tells what a profit costs; the figures follow it while the
// account still holds the season, whatever the balance, as the option says.
TEST_F(SeasonCalculationShown, TheSeasonEndTellsTheTaxAndShowsTheFigures) {
    struct Case {
        int32_t balance;
        uint8_t option;
        uint32_t tax;
        bool figures;
    };
    const Case cases[] = {
        {100000, 1, 25000, true}, {0, 1, 0, true}, {-5000, 1, 0, true}, {100000, 0, 25000, false}, {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        SCOPED_TRACE(c.option);
        g_taxOption = c.option;
        CFinance& a = Club().account;
        a.Reset();
        a.SetProfessional(1);
        a.ApplyProfessionalSize();
        if (c.balance >= 0)
            a.Book(kIncomeTransfer, static_cast<uint32_t>(c.balance));
        else
            a.Book(kCostTransfer, static_cast<uint32_t>(-c.balance));
        view.shown.clear();
        boxes.ClearRecords();

        a.PayTax(Club(), league, nation);

        const std::vector<ModalRecord> taxBoxes = TaxBoxes();
        ASSERT_EQ(taxBoxes.size(), c.tax > 0 ? 1u : 0u);
        if (c.tax > 0) {
            EXPECT_EQ(taxBoxes[0].text, "The club has to pay " + FormatMoney(c.tax) + " for tax");
            EXPECT_EQ(taxBoxes[0].flags, 290u);
            EXPECT_EQ(taxBoxes[0].extra, 1);
        }
        ASSERT_EQ(view.shown.size(), c.figures ? 1u : 0u);
        if (c.figures) {
            EXPECT_EQ(view.shown[0].balance, c.balance - static_cast<int32_t>(c.tax));
        }
    }
}

// Another club pays its tax unseen.
TEST_F(SeasonCalculationShown, AComputerClubsSeasonEndShowsNothing) {
    CTeam& other = *league.clubs[1];
    other.account.SetProfessional(1);
    other.account.ApplyProfessionalSize();
    other.account.Book(kIncomeTransfer, 100000);
    other.account.PayTax(other, league, nation);
    EXPECT_TRUE(boxes.Records().empty());
    EXPECT_TRUE(view.shown.empty());
}

// The season start works the forecast out unseen, whatever the option: the
// calculation waits for the user to open it.
TEST_F(SeasonCalculationShown, TheSeasonStartShowsNothing) {
    for (const uint8_t option : {uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(option);
        g_taxOption = option;
        view.shown.clear();
        g_manager.forecastIncome.fill(0);
        Club().account.StartSeason(Club(), league, nation);
        EXPECT_GT(g_manager.forecastIncome[CManager::kForecastMediaIncome], 0);
        league.clubs[1]->account.StartSeason(*league.clubs[1], league, nation);
        EXPECT_TRUE(view.shown.empty());
    }
}

// A new game's club has no sponsor contracts yet: the season start works
// the forecast out before it draws them, so the kept forecast holds the
// pool's sponsors alone; the calculation reckons with the drawn contracts
// as it opens. The main sponsor's attendance bonus comes at the season's
// end and the pool's sponsors join during it; all the rest of the forecast
// income is booked at once.
TEST_F(SeasonCalculationShown, TheSeasonStartsForecastComesBeforeTheSponsorsItBooks) {
    CFinance& a = Club().account;
    a.Reset();
    a.SetProfessional(1);
    a.ApplyProfessionalSize();
    g_manager.forecastIncome.fill(0);

    a.StartSeason(Club(), league, nation);

    const ContractRecord main = a.GetContract(kContractMainSponsor);
    const int64_t booked = a.GetFigure(kIncomeSponsors);
    ASSERT_GT(main.amount, 0u);
    EXPECT_EQ(booked, int64_t{main.amount} + a.GetContract(kContractArenaSponsor).amount);
    const int64_t pool = int64_t{a.GetSponsorPool().yearlyAmount} * g_manager.forecastPoolParticipants;
    EXPECT_EQ(g_manager.forecastIncome[CManager::kForecastSponsorIncome], pool);
    RefreshSeasonForecast(g_manager, Club(), league);
    EXPECT_EQ(g_manager.forecastIncome[CManager::kForecastSponsorIncome], booked + main.targetBonus + pool);
}

}  // namespace season_calculation_shown_test
