// The club effects of the coaching skills on the youth team.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "career/CoachingSkillDialogs.h"
#include "career/SkillClubEffects.h"
#include "finance/IncomeFormulae.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/TransferMarket.h"

namespace club_skill {

namespace {

// The league level whose wages price a rise for an unpaid youth player.
constexpr int kYouthWageLeagueLevel = 2;

std::string YearsAndStrength(const CPlayer& p, const char* ending) {
    return p.GetDisplayName(false) + Format(" ( %d years, strength %d ), ", p.GetAge(), p.GetStrengthClass()) + ending;
}

bool ArriveInYouthTeam(CTeam& club, std::string& message) {
    CNation* nation = FindNationOfClub(&club);
    const CLeague* league = FindLeagueOfClub(&club);
    // A club of no nation's leagues (a national team's) has no youth to make.
    if (!nation || !league || !nation->CreateYouthPlayer(club, CalcYouthSpending(club, *league))) {
        message = "No new talented players for the youth team.";
        return false;
    }
    message = YearsAndStrength(*club.youth.back(), "joins the youth team.");
    return true;
}

// The weaker and cheaper a youth player, the likelier he leaves; the
// strongest (or dearest) never does, so a lone player stays.
void LeaveYouthTeam(CTeam& club, std::string& message) {
    std::vector<int> worth;
    for (const PlayerPtr& p : club.youth)
        worth.push_back(p->GetStrengthClass() + static_cast<int>(p->GetSalary() / 100));
    if (worth.empty())
        return;
    const int top = *std::max_element(worth.begin(), worth.end());
    // Summed in an int: the weights' 16-bit sum could wrap.
    std::vector<int> cumulative;
    int total = 0;
    for (int w : worth)
        cumulative.push_back(total += top - w);
    // Drawn also when nobody can leave, so that the draws after it stay where they were.
    const int r = static_cast<int>(static_cast<int64_t>(Rand()) * total >> 15);
    if (total == 0)
        return;
    const auto leaving = static_cast<size_t>(
        std::upper_bound(cumulative.begin(), cumulative.end(), r) - cumulative.begin());
    message = YearsAndStrength(*club.youth[leaving], "leaves the club.");
    club.youth.erase(club.youth.begin() + static_cast<std::ptrdiff_t>(leaving));
}

bool ChangeYouthStrength(const SkillEffect& effect, CTeam& club, std::string& message) {
    CPlayer* p = DrawPlayer(club.youth);
    if (!p)
        return true;
    if (!DrawChance(effect.amount)) {
        message = "The youth team remains unchanged.";
        return false;
    }
    p->ChangeStrength(effect.benefit ? 1 : -1, effect.benefit);
    message = p->GetDisplayName(false) + Format(effect.benefit ? " improves the strength to %d."
                                                               : " worsens the strength to %d.",
                                                p->GetStrengthClass());
    return true;
}

// A benefit shows a youth player's card; a downside raises his salary,
// which the club pays at once.
void ExamineYouthPlayer(const SkillEffect& effect, CTeam& club, std::string& message) {
    CPlayer* p = DrawPlayer(club.youth);
    if (!p)
        return;
    if (effect.benefit) {
        message = p->GetDisplayName(false) + " on closer examination.";
        ShowSkillPlayerCard(*p);
        return;
    }
    const uint32_t old = p->GetSalary();
    const uint32_t rise = old > 0 ? static_cast<uint32_t>(PercentOf(old, effect.amount))
                                  : p->GetNegotiationScale(false, kYouthWageLeagueLevel,
                                                           g_manager.GetInflationPermille());
    p->SetSalary(old + rise);
    club.account.Book(kCostYouthTeam, rise);
    message = p->GetDisplayName(false) + Format(" gets %u \x80 more.", rise);
}

void ChangeYouthDefence(const SkillEffect& effect, CTeam& club, std::string& message) {
    CPlayer* p = DrawPlayer(club.youth);
    if (!p)
        return;
    p->AddStrengthOffset(effect.benefit ? effect.amount : -effect.amount);
    message = "The defence strength of " + p->GetDisplayName(false) +
              (effect.benefit ? " is increasing." : " is decreasing.");
}

}  // namespace

bool ApplyYouth(const SkillEffect& effect, CTeam& club, std::string& message) {
    switch (effect.kind) {
    case kYouthArrival:
        if (effect.benefit)
            return ArriveInYouthTeam(club, message);
        LeaveYouthTeam(club, message);
        return true;
    case kYouthStrength: return ChangeYouthStrength(effect, club, message);
    case kYouthCard: ExamineYouthPlayer(effect, club, message); return true;
    case kYouthDefence: ChangeYouthDefence(effect, club, message); return true;
    default: return true;
    }
}

}  // namespace club_skill
