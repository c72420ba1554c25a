#pragma once

class CLeague;
class CTeam;

// The season's calculation of the user's club: at the season start in
// forecast mode, after the tax at its end with the booked figures. The
// rules cannot open the dialog themselves; the program installs a view
// behind this while its window lives. Without one (the simulation, a game
// without screens) nothing is shown.
class SeasonCalculationView {
public:
    virtual ~SeasonCalculationView() = default;
    // Shows the calculation and returns when the user has closed it.
    virtual void Show(CTeam& club, const CLeague& league, bool forecast) = 0;
};

// Installs a view (null: none); returns the one installed before.
SeasonCalculationView* SetSeasonCalculationView(SeasonCalculationView* view);

// Shows the calculation of the user's club through the installed view,
// while the game option "season calculation" is on.
void ShowSeasonCalculationOf(CTeam& club, const CLeague& league, bool forecast);
