/*
 * Opens the job offer dialog for these teams and returns once it closes.
 */
#include "screens/PaintedJobOffers.h"

#include "screens/JobOfferDlg.h"

void PaintedJobOffers::Offer(const std::vector<CTeam*>& offers, bool national) {
    CJobOfferDlg dlg;
    dlg.Open(offers, national);
}
