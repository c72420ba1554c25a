// The random making of a coaching skill: its budget by level and rule, a
// downside that pays for more benefit, and the benefits the level and the
// group allow.
#include <algorithm>
#include <cstdlib>

#include "career/CoachingSkillTables.h"
#include "platform/Random.h"
#include "world/CoachingSkill.h"
#include "world/Manager.h"

namespace {

constexpr int kBrightSpotOdds = 85;  // one in 85 - 4 L
constexpr int kBrightSpotOddsPerLevel = 4;
constexpr int kLastOnePlayerKind = 14;
constexpr int kLastClubKind = CCoachingSkill::kMaxDownsideKind;
constexpr int kLastBrightSpotKind = CCoachingSkill::kMaxBenefitKind;
constexpr int kFallbackBrightSpot = 48;
constexpr int kPublicRelationsGroup = 4;  // a group whose skills never act on one player
constexpr int kBudgetPerLevel = 100;
// A downside comes with a chance of 6 in L + 10; the budget is split over
// two benefits with a chance of 6 in 20 - L.
constexpr int kDownsideChances = 6;
constexpr int kDownsideOddsBase = 10;
constexpr int kSplitChances = 6;
constexpr int kSplitOddsBase = 20;
// A seminar's lesser skill keeps level 0 but draws as this level.
constexpr int kLevelZeroDrawsAs = 10;
// A skill left without any effect helps the board's attitude by its level.
constexpr int kEmptySkillKind = 21;
constexpr int kPerMille = 1000;
constexpr int kWeightBase = 2000;  // the cheaper a kind, the likelier

// A player-selection rule narrows the players a skill may be played on,
// and the narrower it is, the larger the budget: bonus p per cent of the
// draw r (1..draws), parameter base + sign r.
struct SelectionRule {
    int draws;  // 0: no draw
    int bonusPerDraw;
    int parameterBase;
    int parameterStep;
};

constexpr std::array<SelectionRule, CCoachingSkill::kMaxSelectionRule + 1> kSelectionRules = {{
    {0, 0, 0, 0},
    {0, 50, 0, 0},  // a player chosen at random: a fixed bonus
    {5, 5, 25, -1},
    {15, 2, 105, -1},
    {5, 4, 11, -1},
    {6, 2, 28, 1},
    {6, 8, 9, -1},
    {8, 2, 10, -1},
}};

int BenefitMax(int kind) { return kind <= kLastClubKind ? g_skillBenefitMaxAmounts[static_cast<size_t>(kind)] : 1; }

int BenefitCost(int kind) { return g_skillBenefitCosts[static_cast<size_t>(kind)]; }

// A budget raised by p per cent of what is left after p: B p / (100 - p) + B.
int RaiseBudget(int budget, int percent) { return budget * percent / (100 - percent) + budget; }

// The bright spot of a skill of level L: one special effect, drawn by the
// kinds' weights among those the level allows.
void MakeBrightSpot(CCoachingSkill& s, int level) {
    int sum = 0;
    for (int kind = CCoachingSkill::kFirstBrightSpotKind; kind <= kLastBrightSpotKind; ++kind)
        if (g_skillBenefitMinLevels[static_cast<size_t>(kind)] <= level)
            sum += BenefitCost(kind);
    sum = std::max(sum, 1);
    const int r = RandBelow(kPerMille);
    uint16_t cumulative = 0;
    int hit = 0;
    for (int kind = CCoachingSkill::kFirstBrightSpotKind; kind <= kLastBrightSpotKind && hit == 0; ++kind) {
        if (g_skillBenefitMinLevels[static_cast<size_t>(kind)] <= level)
            cumulative = static_cast<uint16_t>(cumulative + BenefitCost(kind) * kPerMille / sum);
        if (cumulative > r)
            hit = kind;
    }
    s.isOnePlayer = 0;
    s.group = 0;
    s.kinds[0] = static_cast<int8_t>(hit != 0 ? hit : kFallbackBrightSpot);
    s.amounts[0] = 1;
    s.level = CCoachingSkill::kTopLevel;
}

// Draws the benefit of slot i with its budget; the budget beyond the
// kind's largest amount goes to the next slot. False when drawing stops.
bool DrawBenefit(CCoachingSkill& s, size_t i, std::array<int, 2>& budgets, const std::vector<uint8_t>& candidates) {
    int kind = CCoachingSkill::DrawKind(candidates, true);
    if (i == 1) {
        if (candidates.size() < 2) {
            s.kinds[1] = 0;
            return false;
        }
        while (kind == s.kinds[0])
            kind = CCoachingSkill::DrawKind(candidates, true);
    }
    if (kind == -s.kinds[2]) {
        if (candidates.size() < 3) {
            s.kinds[i] = 0;
            return false;
        }
        while (kind == -s.kinds[2])
            kind = CCoachingSkill::DrawKind(candidates, true);
    }
    s.kinds[i] = static_cast<int8_t>(kind);
    if (kind == 0)
        return true;
    int amount = budgets[i] / BenefitCost(kind) + 1;
    const int most = BenefitMax(kind);
    if (amount > most) {
        if (i == 0)
            budgets[1] += (amount - most) * BenefitCost(kind);
        amount = most;
    }
    s.amounts[i] = static_cast<uint8_t>(amount);
    return true;
}

}  // namespace

CCoachingSkill::CCoachingSkill(int skillLevel, int skillGroup) { Generate(skillLevel, skillGroup); }

void CCoachingSkill::CollectKinds(std::vector<uint8_t>& list, int skillLevel, int skillGroup, int first, int last,
                                  bool benefit) {
    list.clear();
    if (first <= 0)
        return;
    last = std::min(last, kLastClubKind);
    for (int kind = first; kind <= last; ++kind) {
        const auto k = static_cast<size_t>(kind);
        const int least = benefit ? g_skillBenefitMinLevels[k] : g_skillDownsideMinLevels[k];
        const int groups = benefit ? g_skillBenefitGroups[k] : kAllSkillGroups;
        if (least <= skillLevel && (groups >> skillGroup & 1))
            list.push_back(static_cast<uint8_t>(kind));
    }
}

int CCoachingSkill::DrawKind(const std::vector<uint8_t>& list, bool benefit) {
    const auto weight = [benefit](uint8_t kind) {
        return kWeightBase - (benefit ? g_skillBenefitCosts[kind] : g_skillDownsideValues[kind]);
    };
    int total = 0;
    for (const uint8_t kind : list)
        total += weight(kind);
    total = std::max(total, 1);
    const int r = RandBelow(kPerMille);
    uint16_t cumulative = 0;
    for (const uint8_t kind : list) {
        cumulative = static_cast<uint16_t>(cumulative + weight(kind) * kPerMille / total);
        if (cumulative > r)
            return kind;
    }
    // The shares' truncation leaves a few draws above the last: they give
    // the empty kind, which the skill's slots take as no effect.
    return 0;
}

void CCoachingSkill::Generate(int skillLevel, int skillGroup) {
    level = static_cast<uint8_t>(skillLevel);
    group = static_cast<uint8_t>(skillGroup);
    isBrightSpot = RandBelow(kBrightSpotOdds - kBrightSpotOddsPerLevel * skillLevel) == 0 ? 1 : 0;
    if (RandBelow(2) == 0 && skillGroup != kPublicRelationsGroup)
        isOnePlayer = 1;
    int budget = kBudgetPerLevel * skillLevel;
    if (isOnePlayer && RandBelow(2) == 0) {
        selectionRule = static_cast<uint8_t>(RandBelow(kMaxSelectionRule) + 1);
        const SelectionRule& rule = kSelectionRules[selectionRule];
        const int r = rule.draws > 0 ? RandBelow(rule.draws) + 1 : 0;
        ruleParam = static_cast<uint8_t>(rule.parameterBase + rule.parameterStep * r);
        budget = RaiseBudget(budget, rule.draws > 0 ? rule.bonusPerDraw * r : rule.bonusPerDraw);
    }
    if (isBrightSpot) {
        MakeBrightSpot(*this, skillLevel);
        return;
    }
    const int first = isOnePlayer ? 1 : kFirstClubKind;
    const int last = isOnePlayer ? kLastOnePlayerKind : kLastClubKind;

    int drawLevel = skillLevel;
    int d = RandBelow(skillLevel + kDownsideOddsBase);
    if (skillLevel == 0) {
        drawLevel = kLevelZeroDrawsAs;
        d = 0;
    }
    std::vector<uint8_t> candidates;
    if (d < kDownsideChances) {
        CollectKinds(candidates, drawLevel, skillGroup, first, last, false);
        const int kind = DrawKind(candidates, false);
        const int amount = RandBelow(g_skillDownsideMaxAmounts[static_cast<size_t>(kind)]) + 1;
        kinds[2] = static_cast<int8_t>(-kind);
        amounts[2] = static_cast<uint8_t>(amount);
        budget += g_skillDownsideValues[static_cast<size_t>(kind)] * amount;
    }
    std::array<int, 2> budgets = {budget, 0};
    if (RandBelow(kSplitOddsBase - drawLevel) < kSplitChances)
        budgets = {budget >> 1, budget >> 1};

    CollectKinds(candidates, drawLevel, skillGroup, first, last, true);
    for (size_t i = 0; i < budgets.size(); ++i)
        if (budgets[i] > 0 && !DrawBenefit(*this, i, budgets, candidates))
            break;

    for (size_t i = 0; i < kEffectSlots; ++i)
        if (kinds[i] == 0)
            amounts[i] = 0;
    if (kinds[0] == 0 && kinds[1] == 0 && kinds[2] == 0) {
        kinds[0] = kEmptySkillKind;
        amounts[0] = level;
        isOnePlayer = 0;
    }
    if (kinds[0] != 0 && kinds[0] == kinds[1]) {
        amounts[0] = static_cast<uint8_t>(std::min(amounts[0] + amounts[1], BenefitMax(kinds[0])));
        kinds[1] = 0;
        amounts[1] = 0;
    }
}

bool CCoachingSkill::GenerateForEngagement(int engagement) {
    const int r = RandBelow(100);
    fromEngagement = 1;
    const int coaching = g_manager.coachingLevel;
    const auto scaled = [coaching](int kind) { return BenefitMax(kind) * (5 * coaching + 50) / 100; };
    const auto set = [this](int kind, int amount, int skillGroup) {
        kinds[0] = static_cast<int8_t>(kind);
        amounts[0] = static_cast<uint8_t>(amount);
        group = static_cast<uint8_t>(skillGroup);
        level = kTopLevel;
    };
    // Talents are found with a chance that grows with his level.
    const bool found = r < coaching + 25;
    switch (engagement) {
    case 0: {  // fan advertisement
        const int kind = r < 40 ? 17 : r < 60 ? 18 : r < 90 ? 22 : 23;
        set(kind, scaled(kind), kPublicRelationsGroup);
        return true;
    }
    case 1:  // search for talents
    case 2:  // search for amateur players
        if (!found)
            return false;
        set(engagement == 1 ? 24 : 28, 1, 2);
        return true;
    case 3: {  // recruit sponsors
        const int kind = r < 5 ? 31 : r < 20 ? 38 : r < 30 ? 39 : r < 50 ? 37 : 0;
        if (kind == 0)
            return false;
        set(kind, scaled(kind), 3);
        return true;
    }
    case 4:  // visit seminar
        if (r < 50)
            Generate(coaching + 2, r / 10);
        else
            Generate(0, (r - 50) / 10);
        return true;
    case 5: {  // managing committee discussion: it may go wrong
        const int kind = r < 40 ? 19 : 21;
        set(kind, scaled(kind), 1);
        if (r % (coaching + 1) == 0) {
            kinds[2] = static_cast<int8_t>(-kind);
            amounts[2] = amounts[0];
            kinds[0] = 0;
            amounts[0] = 0;
        }
        return true;
    }
    default:
        return false;
    }
}
