/*
 * Copies a player's contract into the signed terms of the contract offer dialog and back again,
 * and fills the dialog's interest figures from the player's negotiation parameters. The terms are
 * indexed by the Term enum, and the fourth term stays zero in both directions.
 */
#include "screens/market/PlayerContractTerms.h"

#include <algorithm>
#include <array>

#include "screens/market/ContractOfferDlg.h"

namespace {

enum Term : size_t {
    kSalaryTerm,
    kBonusTerm,
    kFixedFeeTerm,
    kUnusedTerm,
    kYearsTerm,
    kValidityTerm,
    kClubOptionTerm,
    kPlayerOptionTerm,
    kProfessionalTerm,
};

// The player's eight negotiation figures, in the order of the terms they weigh.
constexpr std::array<Term, 8> kInterestTerms = {kSalaryTerm,    kBonusTerm,      kFixedFeeTerm,    kYearsTerm,
                                                kValidityTerm,  kClubOptionTerm, kPlayerOptionTerm, kProfessionalTerm};

// Caps unsigned amounts at INT32_MAX, so a very large salary becomes the largest term rather than
// a negative one.
int32_t Clamped(uint32_t amount) { return static_cast<int32_t>(std::min<uint32_t>(amount, INT32_MAX)); }

}  // namespace

void SetPlayerTerms(CContractOfferDlg& dlg, const PlayerContract& c) {
    // Reset first so that the unused term reads zero.
    dlg.terms = {};
    dlg.terms[kSalaryTerm] = Clamped(c.salary);
    dlg.terms[kBonusTerm] = Clamped(c.bonus);
    dlg.terms[kFixedFeeTerm] = Clamped(c.fixedFee);
    dlg.terms[kYearsTerm] = c.years;
    dlg.terms[kValidityTerm] = c.clause;
    dlg.terms[kClubOptionTerm] = c.clubOption;
    dlg.terms[kPlayerOptionTerm] = c.playerOption;
    dlg.terms[kProfessionalTerm] = c.professional;
}

PlayerContract GetPlayerTerms(const CContractOfferDlg& dlg) {
    PlayerContract c;
    // Because the dialog's terms are signed, a negative amount comes back as 0.
    c.salary = static_cast<uint32_t>(std::max(dlg.terms[kSalaryTerm], 0));
    c.bonus = static_cast<uint32_t>(std::max(dlg.terms[kBonusTerm], 0));
    c.fixedFee = static_cast<uint32_t>(std::max(dlg.terms[kFixedFeeTerm], 0));
    c.years = dlg.terms[kYearsTerm];
    c.clause = dlg.terms[kValidityTerm];
    c.clubOption = dlg.terms[kClubOptionTerm] != 0;
    c.playerOption = dlg.terms[kPlayerOptionTerm] != 0;
    c.professional = dlg.terms[kProfessionalTerm] != 0;
    return c;
}

void SetPlayerInterest(CContractOfferDlg& dlg, const CPlayer& player) {
    const NegotiationParams params = player.GetNegotiationParams();
    dlg.interest = {};
    // Parameter i weighs the i-th listed term, so parameter 3 goes to the years term and the
    // unused term gets no interest.
    for (size_t i = 0; i < kInterestTerms.size(); ++i)
        dlg.interest[kInterestTerms[i]] = params[i];
}
