#include "career/RandomPlayer.h"

#include <algorithm>

#include "engine/GeneratedPeople.h"
#include "finance/IncomeFormulae.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/PlayerWages.h"
#include "world/Team.h"

namespace {

constexpr float kLeastLeagueStrength = 1.0f;
constexpr float kStrengthWithoutLeague = 5.0f;
constexpr float kTalentWithoutLeague = 1.0f;
constexpr float kTalentForAmount = 1.55f;
// Above this class a bought player brings half a talent step per class.
constexpr float kTalentRiseFromStrength = 6.0f;
constexpr int kHighestBoughtClass = 11;
constexpr int kFullFactor = 100;

// The editor's random player: a 26-year-old within six years, his class
// within two and his talent within one and a half of the centres.
constexpr int kAgeCentre = 26;
constexpr int kAgeSpread = 6;
constexpr int kStrengthSpread = 2;
constexpr float kTalentSpread = 1.5f;

int DeepestDivision(const CNation& nation) {
    int lowest = 1;
    for (const auto& league : nation.leagues)
        lowest = std::max<int>(lowest, league->division);
    return lowest;
}

// The league's players, or those of the nearest league above with any,
// weaker by a quarter for each level between.
RandomPlayerCentres CentresFromLeagues(const CNation& nation, const CLeague* league, int level) {
    if (league && league->GetAverageStrength() >= kLeastLeagueStrength)
        return {league->GetAverageStrength(), league->GetAverageTalent()};
    int factor = kFullFactor;
    for (int v = level; v >= 0; --v) {
        for (const auto& other : nation.leagues) {
            const float s = other->GetAverageStrength();
            if (other->division == v && s >= kLeastLeagueStrength)
                return {static_cast<float>(factor) * s / kFullFactor,
                        static_cast<float>(factor) * other->GetAverageTalent() / kFullFactor};
        }
        factor = factor * 3 / 4;
    }
    return {kStrengthWithoutLeague, kTalentWithoutLeague};
}

// A month's wage left of the yearly amount, placed between the classes of
// the wage table.
RandomPlayerCentres CentresFromAmount(const CTeam& team, int32_t amount, int level, bool professional) {
    int64_t a = amount;
    a -= CalcStaffSalary(team.GetCoachCompetence(), level, professional);
    a -= CalcStaffSalary(team.managerCompetence, level, professional) / 2;
    if (!professional) {
        // Amateurs cost less, further down the more.
        a = a / 100 * 120;
        if (level > 3)
            a = (110 + 10 * (level - 4)) * (a / 100);
    }
    // A club that cannot even pay its staff has nothing left, not a debt
    // that would turn the talent centre negative.
    a = std::max<int64_t>(a / 12, 0);

    // Beyond the table the strongest class it names, not the weakest.
    RandomPlayerCentres c{static_cast<float>(kHighestBoughtClass), kTalentForAmount};
    if (a < g_playerWageByStrength[1]) {
        c.talent = static_cast<float>(a) * kTalentForAmount / static_cast<float>(g_playerWageByStrength[1]);
        a = g_playerWageByStrength[0] + 1;
    }
    for (int i = 1; i <= kHighestBoughtClass; ++i)
        if (a < g_playerWageByStrength[i]) {
            const auto below = static_cast<float>(g_playerWageByStrength[i - 1]);
            const auto step = static_cast<float>(g_playerWageByStrength[i]) - below;
            c.strength = (static_cast<float>(a) - below) / step + static_cast<float>(i - 1);
            break;
        }
    if (c.strength > kTalentRiseFromStrength)
        c.talent += (c.strength - kTalentRiseFromStrength) * 0.5f;
    return c;
}

}  // namespace

RandomPlayerCentres CalcRandomPlayerCentres(const CTeam& team, const CNation& nation, const CLeague* league,
                                            int32_t amount) {
    const int level = league ? league->division : DeepestDivision(nation);
    if (amount == 0)
        return CentresFromLeagues(nation, league, level);
    return CentresFromAmount(team, amount, level, league && league->IsProfessional());
}

std::unique_ptr<CPlayer> CManager::CreateRandomPlayerForTeam(const CTeam& team, int32_t amount) const {
    const WorldRef ref = GetTeamRef(&team);
    CNation* nation = WorldObjectAs<CNation>(ResolveRef(ref, RefLevel::kNation));
    if (!nation)
        return nullptr;
    const CLeague* league = WorldObjectAs<CLeague>(ResolveRef(ref, RefLevel::kLeague));
    const RandomPlayerCentres centres = CalcRandomPlayerCentres(team, *nation, league, amount);

    PlayerRecipe recipe;
    recipe.position = DrawRandomPosition();
    recipe.strengthCentre = centres.strength;
    recipe.strengthSpread = kStrengthSpread;
    recipe.ageCentre = kAgeCentre;
    recipe.ageSpread = kAgeSpread;
    recipe.talentCentre = centres.talent;
    recipe.talentSpread = kTalentSpread;
    recipe.professional = league && league->IsProfessional();
    recipe.inflationPermille = GetInflationPermille();
    return nation->GeneratePlayer(recipe, false);
}
