/*
 * Maps each of the kRows lines of the season calculation to its label, its forecast revenue and
 * expense indices, the account figure words booked for them, and the finance details page its
 * label opens. Row order here is display order, so row r of the dialog reads entry r.
 */
#include "screens/money/SeasonCalcRows.h"

#include "screens/money/FinanceDetailDlg.h"
#include "world/Finance.h"
#include "world/Manager.h"

namespace {

using M = CManager;
using D = CFinanceDetailDlg;
// Marks a column with no forecast item; the dialog checks for a negative index and leaves the cell
// empty.
constexpr int kNone = -1;
// Makes the size_t forecast indices into int so they share a field with kNone.
constexpr int I(size_t item) { return static_cast<int>(item); }

}  // namespace

// The first and last entries are empty because row 0 holds the column headings and the last row
// holds the gain or loss; the dialog builds both texts itself.
const std::array<SeasonCalcRow, CSeasonCalcDlg::kRows> g_seasonCalcRows = {{
    {"", kNone, 0, kNone, 0, 0},
    {"sponsors", I(M::kForecastSponsorIncome), kIncomeSponsors, kNone, 0, D::kSponsorsPage},
    {"spectators", I(M::kForecastSpectatorIncome), kIncomeSpectators, kNone, 0, D::kSpectatorsPage},
    {"media", I(M::kForecastMediaIncome), kIncomeMedia, kNone, 0, D::kMediaPage},
    {"merchandise", I(M::kForecastMerchandiseIncome), kIncomeMerchandise, I(M::kForecastMerchandiseCost),
     kCostMerchandise, D::kMerchandisePage},
    {"transfer", I(M::kForecastTransferIncome), kIncomeTransfer, I(M::kForecastTransferCost), kCostTransfer,
     D::kTransferBalancePage},
    {"player", kNone, 0, I(M::kForecastPlayerCost), kCostPlayer, D::kSalariesPage},
    {"employees", kNone, 0, I(M::kForecastEmployeeCost), kCostEmployees, D::kEmployeesPage},
    {"stadium", kNone, 0, I(M::kForecastStadiumCost), kCostStadium, D::kStadiumPage},
    {"youth team", kNone, 0, I(M::kForecastYouthCost), kCostYouthTeam, D::kYouthPage},
    {"amateur team", kNone, 0, I(M::kForecastAmateurCost), kCostAmateurTeam, D::kAmateurPage},
    {"miscellaneous", I(M::kForecastMiscellaneousIncome), kIncomeMiscellaneous, I(M::kForecastMiscellaneousCost),
     kCostMiscellaneous, D::kMiscBalancePage},
    {"", kNone, 0, kNone, 0, 0},
}};
