/*
 * Routes job offers to whichever dialog is installed, falling back to a plain one when none is.
 * OfferJobs asks CurrentJobOfferDialogs for the dialog in use. The plain dialog packs the team
 * names into a ModalRecord and runs it through the current modal runner, ignoring any answer.
 */
#include "career/JobOfferDialogs.h"

#include <utility>

#include "platform/ModalRunner.h"
#include "world/Team.h"

namespace {

JobOfferDialogs* g_jobOfferDialogs = nullptr;

// A box that only names the offers; whatever answers it, none is taken.
class PlainJobOfferBox : public ModalDialog {
public:
    explicit PlainJobOfferBox(ModalRecord record) : record_(std::move(record)) {}
    ModalRecord Describe() const override { return record_; }
    void Accept(const ModalAnswer&) override {}

private:
    ModalRecord record_;
};

class PlainJobOfferDialogs : public JobOfferDialogs {
public:
    void Offer(const std::vector<CTeam*>& offers, bool national) override {
        if (offers.empty())
            return;
        ModalRecord record;
        record.kind = "job offers";
        record.title = JobOfferTitle(national);
        for (const CTeam* team : offers)
            record.text += (record.text.empty() ? "" : "\n") + team->name;
        // The record carries the national flag as 1 or 0.
        record.extra = national ? 1 : 0;
        PlainJobOfferBox box(std::move(record));
        CurrentModalRunner().Run(box);
    }
};

}  // namespace

const char* JobOfferTitle(bool national) {
    return national ? "inquiry of interested nations" : "inquiry of interested clubs";
}

void OfferJobs(const std::vector<CTeam*>& offers, bool national) {
    CurrentJobOfferDialogs().Offer(offers, national);
}

JobOfferDialogs& CurrentJobOfferDialogs() {
    static PlainJobOfferDialogs plain;
    return g_jobOfferDialogs ? *g_jobOfferDialogs : plain;
}

JobOfferDialogs* SetJobOfferDialogs(JobOfferDialogs* dialogs) {
    JobOfferDialogs* previous = g_jobOfferDialogs;
    // Handing back the previous dialog lets a caller restore it later.
    g_jobOfferDialogs = dialogs;
    return previous;
}
