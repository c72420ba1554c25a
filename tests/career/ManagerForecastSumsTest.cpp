#include <gtest/gtest.h>

#include <cstdint>

#include "world/Manager.h"

namespace manager_forecast_sums_test {

// The forecast's figures each reach up to 2^31 - 1; their sums and the
// balance must not wrap.
TEST(ManagerForecastSums, LargeFiguresAddUpWithoutWrapping) {
    CManager m;
    m.forecastIncome.fill(INT32_MAX);
    m.forecastCost.fill(0);
    m.forecastCost[0] = 5;
    const int64_t income = int64_t{INT32_MAX} * static_cast<int64_t>(m.forecastIncome.size());
    EXPECT_EQ(m.SumRevenues(), income);
    EXPECT_EQ(m.SumExpenses(), 5);
    EXPECT_EQ(m.GetRevenueBalance(), income - 5);
}

}  // namespace manager_forecast_sums_test
