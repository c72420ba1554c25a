/*
 * Sums the manager's forecast income and costs into a balance, keeps a running average of home
 * spectators, and sells fan articles through the shared income formulae.
 */
#include <numeric>

#include "finance/IncomeFormulae.h"
#include "world/Manager.h"

int64_t CManager::SumRevenues() const {
    return std::accumulate(forecastIncome.begin(), forecastIncome.end(), int64_t{0});
}

int64_t CManager::SumExpenses() const { return std::accumulate(forecastCost.begin(), forecastCost.end(), int64_t{0}); }

int64_t CManager::GetRevenueBalance() const { return SumRevenues() - SumExpenses(); }

void CManager::AddHomeMatchValue(int32_t spectators) {
    // Running mean, truncated: an average of 1000 over 3 matches plus 2000 spectators gives 5000 /
    // 4 = 1250.
    const int64_t total = static_cast<int64_t>(averageHomeSpectators) * homeMatchCount + spectators;
    averageHomeSpectators = static_cast<int32_t>(total / (homeMatchCount + 1));
    ++homeMatchCount;
}

void CManager::SellMerchandise(int32_t& buyers, uint32_t& reorderCost) {
    reorderCost = 0;
    const FanArticleStock articles{merchandisePrice, merchandiseStock, merchandiseSold, noAutoReorder == 0};
    buyers = SellFanArticles(buyers, articles, CalcMerchandisePurchasePrice, reorderCost);
}
