#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "career/SkillEffects.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"

namespace {

constexpr int kPercent = 100;
// Kinds 3 and 4 show their progress as a percentage of its top.
constexpr int kProgressPerPercent = 2;
constexpr int kPositionPercentFactor = 25;
constexpr int kPositionPercentShift = 3;

int Signed(const SkillEffect& e, int change) { return e.benefit ? change : -change; }
int ShareOf(int value, int amount) { return value * amount / kPercent; }

// The rising or falling text "... by %d to %d": the step really made and
// the value it led to.
std::string Tell(const SkillEffect& e, const char* rises, const char* falls, int before, int after) {
    return Format(e.benefit ? rises : falls, std::abs(after - before), after);
}

// Motivation, fitness and freshness move by the amount within their range.
void StepCondition(const SkillEffect& e, uint8_t& value, int most, const char* rises, const char* falls,
                   std::string& message) {
    const int before = value;
    value = static_cast<uint8_t>(std::clamp(before + Signed(e, e.amount), 0, most));
    message = Tell(e, rises, falls, before, value);
}

// The form moves in its bits; the marks of its last change stay.
void StepForm(const SkillEffect& e, CPlayer& p, std::string& message) {
    const int before = p.GetForm();
    const int after = std::clamp(before + Signed(e, e.amount), 0, CPlayer::kMaxForm);
    p.formByte = static_cast<uint8_t>((p.formByte & ~CPlayer::kFormMask) | after);
    message = Tell(e, "The form is increasing by %d to %d.", "The form is decreasing by %d to %d.", before, after);
}

void ShiftSkillProgress(const SkillEffect& e, CPlayer& p, std::string& message) {
    const int before = p.skillProgress;
    const int after = std::clamp(before + Signed(e, ShareOf(before, e.amount)), 0, CPlayer::kMaxSkillProgress);
    p.skillProgress = static_cast<uint8_t>(after);
    const std::string text = "The learning level of the skill '" + p.GetSkillInTrainingName() +
                             (e.benefit ? "' is increasing by %d to %d %%." : "'is decreasing by %d to %d %%.");
    // Like Tell: the step really made and the value it led to.
    message = Format(text.c_str(), std::abs(after - before) / kProgressPerPercent, after / kProgressPerPercent);
}

// The count of matches on his last position; the position stays.
void ShiftPositionExperience(const SkillEffect& e, CPlayer& p, std::string& message) {
    const int before = p.positionExperience & CPlayer::kPositionCountMask;
    const int after = std::clamp(before + Signed(e, ShareOf(before, e.amount)), 0, CPlayer::kMaxPositionCount);
    p.positionExperience = static_cast<uint8_t>((p.positionExperience & ~CPlayer::kPositionCountMask) | after);
    const std::string text = (e.benefit ? "The learning level of the position ' " : "The learning level of the skill ' ") +
                             p.GetLastPositionName() +
                             (e.benefit ? " ' is increasing by %d to %d %%." : " is decreasing by %d to %d %%.");
    auto percent = [](int count) { return count * kPositionPercentFactor >> kPositionPercentShift; };
    // Like Tell: the step really made and the value it led to.
    message = Format(text.c_str(), std::abs(percent(after) - percent(before)), percent(after));
}

void ShiftStrengthOffset(const SkillEffect& e, CPlayer& p, std::string& message) {
    const int before = p.strengthOffset;
    p.AddStrengthOffset(Signed(e, e.amount));
    message = Tell(e, "The defence strength is increasing by %d to %d %%.",
                   "The defence strength is decreasing by %d to %d %%.", before, p.strengthOffset);
}

// A benefit lowers the salary or the match bonus, a downside raises it. The
// message names the change worked out; the contract keeps whole hundreds of
// the salary and whole tens of the bonus.
void ShiftPay(const SkillEffect& e, CPlayer& p, uint32_t PlayerContract::*pay, const char* falls, const char* rises,
              std::string& message) {
    PlayerContract c = p.GetContract();
    const uint32_t before = c.*pay;
    const auto change = static_cast<uint32_t>(ShareOf(static_cast<int>(before), e.amount));
    c.*pay = e.benefit ? before - change : before + change;
    p.SetContract(c);
    message = Format(e.benefit ? falls : rises, static_cast<int>(change));
}

// Each step picks an attribute anew; a goalkeeper's lie in the first five.
void StepAttributes(const SkillEffect& e, CPlayer& p, std::string& message) {
    const int count = p.IsGoalkeeper() ? kKeeperAttributeCount : kAttributeCount;
    for (int step = 0; step < e.amount; ++step) {
        const int i = RandBelow(count);
        p.SetAttribute(i, std::clamp(p.GetAttribute(i) + Signed(e, 1), 0, CPlayer::kMaxAttribute));
    }
    message = e.benefit ? "The training condition is increasing." : "The training condition is decreasing.";
}

// A player bound for a year more is no longer for sale: his nation forgets
// him on its transfer list, in its talks and its agreed transfers.
void ExtendContract(CPlayer& p, std::string& message) {
    PlayerContract c = p.GetContract();
    const int before = c.years;
    c.years = before + 1;
    p.SetContract(c);
    uint8_t squadIndex = 0;
    const WorldObject place = g_manager.ResolveRef(g_manager.GetPlayerRef(&p, squadIndex), RefLevel::kNation);
    if (CNation* const* nation = std::get_if<CNation*>(&place))
        (*nation)->RemovePlayerFromTransferDeals(&p);
    // Like Tell: the step really made and the value it led to.
    message = Format("The contract is extended by %d to %d years.", p.contractYears - before, p.contractYears);
}

// The message names the fee the contract keeps: a non-professional's keeps
// none, and one past the contract's largest is cut to it; a fee it does not
// keep would be a false promise.
void FixTransferFee(CPlayer& p, std::string& message) {
    PlayerContract c = p.GetContract();
    c.fixedFee = p.GetTransferValue(g_manager.GetInflationPermille());
    p.SetContract(c);
    message = Format("The fixed transfer fee is set to %d \x80.", static_cast<int>(p.GetFixedTransferFee()));
}

void AddExtensionOption(const SkillEffect& e, CPlayer& p, std::string& message) {
    PlayerContract c = p.GetContract();
    (e.benefit ? c.clubOption : c.playerOption) = true;
    p.SetContract(c);
    message = e.benefit ? "A one-year-extension option for the club will be added."
                        : "A one year extension option for the player will be added.";
}

int AbsenceDays(const CPlayer& p) { return p.status >> CPlayer::kDaysOutShift; }

void SetAbsenceDays(CPlayer& p, int days) {
    p.status = static_cast<uint16_t>((p.status & ~(CPlayer::kMaxAbsenceDays << CPlayer::kDaysOutShift)) |
                                     days << CPlayer::kDaysOutShift);
}

// A benefit shortens the sickness, a downside draws it out.
void ShiftSickness(const SkillEffect& e, CPlayer& p, std::string& message) {
    const int before = AbsenceDays(p);
    const int after = std::clamp(before - Signed(e, ShareOf(before, e.amount)), 0, CPlayer::kMaxAbsenceDays);
    SetAbsenceDays(p, after);
    message = Format(e.benefit ? "The sickness time is decreasing from %d to %d day(s)."
                               : "The sickness time is increasing from %d to %d day(s).",
                     before, after);
}

// The benefit shortens a suspension of weeks, else the days of absence; the
// downside sends him on a vacation of the amount's days.
void ShortenSuspension(const SkillEffect& e, CPlayer& p, std::string& message) {
    if (!e.benefit) {
        p.SetAbsence(e.amount);
        message = Format("Time for a vacation of %d day(s).", e.amount);
        return;
    }
    const int weeks = p.status & CPlayer::kInternationalBan;
    if (weeks > 0) {
        const int after = weeks - ShareOf(weeks, e.amount);
        p.status = static_cast<uint16_t>((p.status & ~CPlayer::kInternationalBan) | after);
        message = Format("The time of suspension is decreasing from %d to %d week(s).", weeks, after);
        return;
    }
    const int days = AbsenceDays(p);
    const int after = days - ShareOf(days, e.amount);
    SetAbsenceDays(p, after);
    message = Format("The time of suspension is decreasing from %d to %d day(s).", days, after);
}

}  // namespace

// No player effect can miss once the skill was allowed on him: each works.
bool ApplyPlayerEffect(const SkillEffect& effect, CTeam&, CPlayer& p, std::string& message) {
    switch (effect.kind) {
    case 1:
        StepCondition(effect, p.motivation, CPlayer::kMaxMotivation, "The motivation is increasing by %d to %d.",
                      "The motivation is decreasing by %d to %d.", message);
        break;
    case 2:
        StepForm(effect, p, message);
        break;
    case 3:
        ShiftSkillProgress(effect, p, message);
        break;
    case 4:
        ShiftPositionExperience(effect, p, message);
        break;
    case 5:
        StepCondition(effect, p.fitness, CPlayer::kMaxFitness, "The fitness is increasing by %d to %d.",
                      "The fitness is decreasing by %d to %d.", message);
        break;
    case 6:
        StepCondition(effect, p.freshness, CPlayer::kMaxFitness, "The freshness is increasing by %d to %d.",
                      "The freshness is decreasing by %d to %d.", message);
        break;
    case 7:
        ShiftStrengthOffset(effect, p, message);
        break;
    case 8:
        ShiftPay(effect, p, &PlayerContract::salary, "The yearly salary is decreasing by %d \x80.",
                 "The yearly salary is increasing by %d  \x80.", message);
        break;
    case 9:
        ShiftPay(effect, p, &PlayerContract::bonus, "The match bonus is decreasing by %d \x80.",
                 "The match bonus is increasing by %d  \x80.", message);
        break;
    case 10:
        StepAttributes(effect, p, message);
        break;
    case 11:
        if (effect.benefit)
            ExtendContract(p, message);
        else
            FixTransferFee(p, message);
        break;
    case 12:
        AddExtensionOption(effect, p, message);
        break;
    case 13:
        ShiftSickness(effect, p, message);
        break;
    case 14:
        ShortenSuspension(effect, p, message);
        break;
    default:
        break;
    }
    return true;
}
