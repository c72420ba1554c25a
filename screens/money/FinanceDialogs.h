#pragma once

#include "finance/SeasonCalculationView.h"

class CTeam;

// The finance dialogs as the manager screens open them for the user's
// club, in the manager's current league and nation.

// The club finances dialog on a page (CFinanceDetailDlg::Page).
void ShowClubFinancesPage(CTeam& club, int page);
// The season calculation in forecast mode.
void ShowSeasonCalculation(CTeam& club);

// The season's figures the rules show at the season's end, painted while
// the main window lives; it hands back the view it replaced.
class PaintedSeasonCalculation : public SeasonCalculationView {
public:
    PaintedSeasonCalculation() : previous_(SetSeasonCalculationView(this)) {}
    ~PaintedSeasonCalculation() override { SetSeasonCalculationView(previous_); }
    PaintedSeasonCalculation(const PaintedSeasonCalculation&) = delete;
    PaintedSeasonCalculation& operator=(const PaintedSeasonCalculation&) = delete;

    void Show(CTeam& club, const CLeague& league) override;

private:
    SeasonCalculationView* previous_;
};
