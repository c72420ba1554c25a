// The club effects of the coaching skills on money: the market's interest
// rates, the contracts of the club's account and the manager's salary.
#include <algorithm>
#include <cstdint>

#include "career/SkillClubEffects.h"
#include "finance/InterestRates.h"
#include "platform/Text.h"
#include "world/Finance.h"
#include "world/Manager.h"

namespace club_skill {

namespace {

// A rate moves by the amount in tenths of a percent within what a
// transaction can hold.
void MoveRate(uint16_t& rate, int delta, const char* what, std::string& message) {
    const int old = rate;
    rate = static_cast<uint16_t>(std::clamp(old + delta, 0, static_cast<int>(FinanceTransaction::kMostRate)));
    message = std::string(what) + Format(" %d.%d %% to %d.%d %%.", old / 10, old % 10, rate / 10, rate % 10);
}

bool MoveInterestRate(const SkillEffect& effect, std::string& message) {
    const int a = effect.amount;
    switch (effect.kind) {
    case kAssetRate:
        MoveRate(g_interestRates.investmentBase, effect.benefit ? a : -a,
                 effect.benefit ? "The asset interest rate increases from" : "The asset interest rate decreases from",
                 message);
        break;
    case kDrawingCreditRate:
        MoveRate(g_interestRates.overdraft, effect.benefit ? -a : a,
                 effect.benefit ? "The drawing-credit rate decreases from" : "The drawing-credit rate increases from",
                 message);
        break;
    default:
        MoveRate(g_interestRates.loanBase, effect.benefit ? -a : a,
                 effect.benefit ? "The lending rate decreases from" : "The lending rate increases from", message);
        break;
    }
    return true;
}

// The first amount of a contract record by the amount in percent: raised
// when raise is set, else lowered. Gives the change worked out, which is
// what is shown and booked whatever the record rounds.
uint32_t ChangeContractAmount(CFinance& account, uint32_t record, int percent, bool raise) {
    ContractRecord contract = account.GetContract(record);
    const uint32_t old = contract.amount;
    const auto change = static_cast<uint32_t>(PercentOf(old, percent));
    contract.amount = raise ? old + change : old - change;
    account.SetContract(record, contract);
    return change;
}

// A sponsor pays more or less at once: the change is booked.
bool ChangeSponsorContract(const SkillEffect& effect, CFinance& account, std::string& message) {
    const bool arena = effect.kind == kArenaSponsor;
    const uint32_t record = arena ? kContractArenaSponsor : kContractMainSponsor;
    const uint32_t change = ChangeContractAmount(account, record, effect.amount, effect.benefit);
    account.Book(effect.benefit ? kIncomeSponsors : kCostMiscellaneous, change);
    message = std::string(arena ? "The arena sponsor" : "The main sponsor") +
              Format(effect.benefit ? " pays %u \x80 more." : " pays %u \x80 less.", change);
    return true;
}

bool ChangeStaffContract(const SkillEffect& effect, CFinance& account, std::string& message) {
    const bool assistant = effect.kind == kAssistantCoach;
    const uint32_t change = ChangeContractAmount(account, assistant ? kContractCoach : kContractKeeperCoach,
                                                 effect.amount, !effect.benefit);
    message = std::string(assistant ? "The assistant coach" : "The goalkeeper coach") +
              Format(effect.benefit ? " is getting a %u \x80 salary reduction."
                                    : " is getting a %u \x80 salary increase.",
                     change);
    return true;
}

bool ChangeOwnSalary(const SkillEffect& effect, std::string& message) {
    const int32_t old = g_manager.salary;
    const int64_t change = PercentOf(old, effect.amount);
    const int64_t salary = effect.benefit ? old + change : old - change;
    // A salary past the 32-bit field stops at its limit instead of wrapping.
    g_manager.salary = static_cast<int32_t>(std::clamp<int64_t>(salary, INT32_MIN, INT32_MAX));
    message = std::string("The own salary ") + (effect.benefit ? "increases" : "decreases ") +
              Format(" from %d \x80 to %d \x80.", old, g_manager.salary);
    return true;
}

}  // namespace

bool ApplyMoney(const SkillEffect& effect, CTeam& club, std::string& message) {
    switch (effect.kind) {
    case kAssetRate:
    case kDrawingCreditRate:
    case kLendingRate: return MoveInterestRate(effect, message);
    case kArenaSponsor:
    case kMainSponsor: return ChangeSponsorContract(effect, club.account, message);
    case kAssistantCoach:
    case kKeeperCoach: return ChangeStaffContract(effect, club.account, message);
    case kOwnSalary: return ChangeOwnSalary(effect, message);
    default: return true;
    }
}

}  // namespace club_skill
