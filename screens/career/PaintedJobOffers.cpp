/*
 * Shows the painted job-offer dialog for the given offers and national flag.
 */
#include "screens/career/PaintedJobOffers.h"

#include "screens/career/JobOfferDlg.h"

void PaintedJobOffers::Offer(const std::vector<CTeam*>& offers, bool national) {
    CJobOfferDlg dlg;
    dlg.Open(offers, national);
}
