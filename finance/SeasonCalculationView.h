#pragma once

class CLeague;
class CTeam;

// The season's figures of the user's club, shown after the tax at the
// season's end. The rules cannot open the dialog themselves; the program
// installs a view behind this while its window lives. Without one (the
// simulation, a game without screens) nothing is shown.
class SeasonCalculationView {
public:
    virtual ~SeasonCalculationView() = default;
    // Shows the figures and returns when the user has closed them.
    virtual void Show(CTeam& club, const CLeague& league) = 0;
};

// Installs a view (null: none); returns the one installed before.
SeasonCalculationView* SetSeasonCalculationView(SeasonCalculationView* view);

// Shows the season's figures of the user's club through the installed
// view, while the game option "season calculation" is on.
void ShowSeasonFiguresOf(CTeam& club, const CLeague& league);
