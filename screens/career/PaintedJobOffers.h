#pragma once

#include "career/JobOfferDialogs.h"

// The painted job offers behind the rules' offers while the main window
// lives. It hands back the dialog it replaced.
class PaintedJobOffers : public JobOfferDialogs {
public:
    PaintedJobOffers() : previous_(SetJobOfferDialogs(this)) {}
    ~PaintedJobOffers() override { SetJobOfferDialogs(previous_); }
    PaintedJobOffers(const PaintedJobOffers&) = delete;
    PaintedJobOffers& operator=(const PaintedJobOffers&) = delete;

    void Offer(const std::vector<CTeam*>& offers, bool national) override;

private:
    JobOfferDialogs* previous_;
};
