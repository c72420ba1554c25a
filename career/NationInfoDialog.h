#pragma once

class CContinent;
class CNation;
class CWorld;

// How the manager hears about his nation at the change of season: its
// champion and cup winner, the continent's club cups with the nation's
// participants and its place in the continent's ranking. The rules speak
// only through this; the program installs its painted dialog behind it
// (screens/). With none installed (the simulation tool, headless runs) the
// season goes on without a box.
class NationInfoDialog {
public:
    virtual ~NationInfoDialog() = default;
    virtual void Show(CWorld& world, CContinent& continent, CNation& nation) = 0;
};

void ShowNationInfo(CWorld& world, CContinent& continent, CNation& nation);
// Installs the dialog (null: none); returns the one installed before.
NationInfoDialog* SetNationInfoDialog(NationInfoDialog* dialog);
