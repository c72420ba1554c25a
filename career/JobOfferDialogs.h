#pragma once

#include <vector>

class CTeam;

// How the player hears of the clubs or national teams that want him as
// their coach: he may arrange job talks with a club or take a national team
// at once. The rules speak only through this; the program installs its
// painted dialog behind it (screens/). With none installed the offers go to
// the dialog runner as a plain box ("job offers") that takes none of them.
class JobOfferDialogs {
public:
    virtual ~JobOfferDialogs() = default;
    // Shows the offers (nothing for an empty list); national: the offers
    // are national teams.
    virtual void Offer(const std::vector<CTeam*>& offers, bool national) = 0;
};

void OfferJobs(const std::vector<CTeam*>& offers, bool national);
// Installs the dialog (null: none); returns the one installed before.
JobOfferDialogs* SetJobOfferDialogs(JobOfferDialogs* dialogs);
// The dialog in use: the installed one, else the plain box.
JobOfferDialogs& CurrentJobOfferDialogs();

// The title of the offers' dialog: "inquiry of interested nations" or
// "inquiry of interested clubs".
const char* JobOfferTitle(bool national);
