/*
 * Explains a player's points and benefit line by line, for the table in the players evaluation.
 * For the points, BasePoints turns the wage of his strength class into points, and each later line
 * works on the running value `v` that the lines before it leave. For the benefit, the lines are
 * separate terms added to the normal 1000, and only the sum is limited. Both read the squad-wide
 * figures in SquadEvaluation. The points total is the evaluation's own figure, not a sum of the
 * lines.
 */
#include "squad/EvaluationBreakdown.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/Text.h"
#include "squad/SquadEvaluation.h"
#include "squad/SquadVocabulary.h"
#include "world/Player.h"
#include "world/PlayerNames.h"
#include "world/PlayerWages.h"

namespace {

// Talents below this each cut the wage by a quarter in WageToPoints.
constexpr int kTopTalent = 3;
constexpr int kMinStrength = 1;
constexpr int kLeftHandPercent = 10;
constexpr int kAltPositionPercent = 8;
constexpr int kNormalBenefit = 1000;
constexpr int kMostBenefit = 1500;
constexpr int kBenefitOutOfRange = 10000;
constexpr int kMatchesSwing = 350;
constexpr int kMostGoalsBonus = 250;
constexpr int kEvaluationBreakdownYoungUntil = 25;
constexpr int kMostCompetitionPenalty = 450;

struct TraitWeight {
    int trait;
    int percent;
};
constexpr TraitWeight kCharacterWeights[] = {
    {kLeader, 5}, {kModelPlayer, -5}, {kGreedyForMoney, 8}, {kClubPlayer, -5}, {kApathy, -10},
};
constexpr TraitWeight kQualityWeights[] = {
    {kFighter, 3}, {kAllrounder, 6}, {kEgoist, 3}, {kFlexible, 3},
};

// The steps of the base wage after the strength class's own: talent,
// contract, league and price rise, down to points.
int WageToPoints(uint32_t w, const CPlayer& p, const SquadEvaluation& e) {
    // Worked example: talent 1 takes two steps of ×3/4, so a wage of 1600 becomes 900. Amateurs
    // are then divided by (class × 10 + 150) percent, so class 5 halves the wage. Leagues past
    // level 3 divide it again: at level 5, class 5 gives 125 − 10 = 115 %. Last comes the
    // hundredth, plus `inflationPermille` per mille of it.
    const auto s = static_cast<uint32_t>(p.GetStrengthClass());
    for (int t = p.GetTalent(); t < kTopTalent; ++t)
        w = w * 3 >> 2;
    if (!p.IsProfessional()) {
        w = w * 100 / (s * 10 + 150);
        if (e.leagueLevel > 3)
            w = w * 100 / static_cast<uint32_t>(static_cast<int>(s) * 5 + 100 + (4 - e.leagueLevel) * 10);
    }
    w /= 100;
    return static_cast<int>(w + static_cast<uint32_t>(e.inflationPermille) * w / 1000);
}

int BasePoints(const CPlayer& p, const SquadEvaluation& e) {
    // A class above the top of the wage table reads the top entry.
    return WageToPoints(g_playerWageByStrength[std::min(p.GetStrengthClass(), kMaxStrengthClass)], p, e);
}

// What the trend moves him toward: part of the class he is heading for,
// and a further step when the trend is strong enough to go on.
int TrendChange(const CPlayer& p, const SquadEvaluation& e, int& v) {
    // The trend is in per mille, so 200 means 20.0 %. For example, t = 200 and v = 1000 give g =
    // −200, plus the points of 200 ‰ of the next class's wage. The second step uses t2 = 200 × 200
    // / 1000 = 40 and adds 40 ‰ of the updated v, but only when the class beyond the next one
    // exists. A zero trend gives 0.
    const int t = p.GetDevelopmentTrend();
    const int size = std::abs(t);
    const int s = p.GetStrengthClass();
    // Each step is added to `v` as well as to `g`, so the caller's running value already holds the
    // trend when the trait lines are worked out.
    int g = -(size * v / 1000);
    const int next = t < 0 ? std::max(s - 1, kMinStrength) : std::min(s + 1, kMaxStrengthClass);
    g += WageToPoints(static_cast<uint32_t>(size) * g_playerWageByStrength[next] / 1000, p, e);
    v += g;
    const int t2 = size * t / 1000;
    const int further = t2 < 0 ? next - 1 : next + 1;
    if (further >= kMinStrength && further <= kMaxStrengthClass) {
        const int x = v * t2 / 1000;
        g += x;
        v += x;
    }
    return g;
}

// The names of the weighted traits he has, each followed by a blank, and their percent.
template <size_t N>
std::string WeighTraits(const CPlayer& p, bool character, const TraitWeight (&weights)[N], int& percent) {
    std::string names;
    percent = 0;
    for (const TraitWeight& w : weights) {
        const bool has = character ? p.HasCharacterTrait(static_cast<CharacterTrait>(w.trait))
                                   : p.HasStyleTrait(static_cast<StyleTrait>(w.trait));
        if (!has)
            continue;
        names += (character ? g_characterTraitNames : g_styleTraitNames)[w.trait];
        names += " ";
        percent += w.percent;
    }
    // With no weighted trait, the line shows "--" and the percent stays 0.
    return names.empty() ? "--" : names;
}

// The first two skills off the normal level count, each level above it 2 %.
int WeighSkills(const CPlayer& p, std::vector<SkillPicture>& pictures) {
    const int count = p.IsGoalkeeper() ? kKeeperSkillCount : kSkillCount;
    int k = 0;
    // The walk stops once kMaxChosen skills off the normal level are pictured, so later skills add
    // nothing. A skill below the normal level subtracts 2 % per level.
    for (int skill = 0; skill < count && pictures.size() < static_cast<size_t>(kMaxChosen); ++skill) {
        const int level = p.GetSkillLevel(skill);
        k += 2 * (level - kNormalSkill);
        if (level != kNormalSkill)
            pictures.push_back({skill + (p.IsGoalkeeper() ? kKeeperSkillNameOffset : 0),
                                level == kSkillDeficit ? 0 : level - 1});
    }
    return k;
}

std::string AltPositionLabel(const CPlayer& p) {
    const int alt = p.GetAltPosition();
    // A code past the seven (a damaged save) has no name.
    if (alt < 0 || alt >= kPositionCount)
        return "alternative position - none";
    // Each position has two characters in `g_positionCodes`.
    return "alternative position - " + std::string(g_positionCodes + 2 * alt, 2);
}

int StrengthShare(const CPlayer& p, const SquadEvaluation& e) {
    // This is his share of the squad's strength in per mille, at least 1 so the terms below can
    // divide by it.
    const int r = p.GetStrengthClass() * 1000 / e.totalStrength;
    return r == 0 ? 1 : r;
}

int MatchesTerm(const CPlayer& p, const SquadEvaluation& e) {
    if (e.matchDaysPlayed <= kTellingMatchDays)
        return 0;
    // His share of all matches, in per million, divided by his strength share, gives 1000 when he
    // plays just as much as his strength warrants. For example, 15 % of the matches against a 10 %
    // strength share gives 1500 → (1500 − 1000) / 2 = 250.
    const int64_t share = static_cast<int64_t>(p.leagueMatches) * 1000000 / e.totalMatches;
    const auto v = static_cast<int>((share / StrengthShare(p, e) - 1000) >> 1);
    return std::clamp(v, -kMatchesSwing, kMatchesSwing);
}

int GoalsTerm(const CPlayer& p, const SquadEvaluation& e) {
    if (e.matchDaysPlayed <= kTellingMatchDays || p.IsGoalkeeper() || p.leagueMatches == 0)
        return 0;
    const int64_t perMatch = static_cast<int64_t>(p.leagueGoals) * 1000000 / (p.leagueMatches | 1);
    const int64_t share = perMatch * e.matchDaysPlayed / e.totalGoals;
    // Like the matches term, but quartered and capped only from above, so a player who scores
    // little can lose without limit.
    return std::min(static_cast<int>((share / StrengthShare(p, e) - 1000) >> 2), kMostGoalsBonus);
}

// A grade of 3 is neutral, smaller is better.
int GradesTerm(const CPlayer& p, const SquadEvaluation& e) {
    if (e.matchDaysPlayed <= kTellingMatchDays || p.leagueMatches <= 1)
        return 0;
    // Worked examples: grade 3 gives (1000 − 999) >> 2 = 0, grade 2 gives 83, and grade 4 gives
    // −83.
    return (1000 - static_cast<int>(p.averageGrade * 333)) >> 2;
}

// A form of 10.0 gives 0, and 12.0 gives 200 >> 2 = 50.
int FormTerm(const CPlayer& p) { return (static_cast<int>(p.averageForm * 100) - 1000) >> 2; }

std::string AgeLabel(const CPlayer& p, const SquadEvaluation& e) {
    const int age = p.GetAge();
    if (age < kEvaluationBreakdownYoungUntil)
        return "potential";
    // The labels follow different age limits from AgeTerm: "getting old" starts a year later than
    // the cost does.
    return age > e.leagueLevel + 31 ? "getting old" : "--";
}

// An old player on a long contract costs, a young talent on one is worth more.
int AgeTerm(const CPlayer& p, const SquadEvaluation& e) {
    const int age = p.GetAge();
    const int talent = p.GetTalent();
    const int years = p.contractYears;
    const int over = age - (e.leagueLevel + 30);
    if (over > 0) {
        // For example, at league level 2, age 35 (over = 3), talent 2 and 3 contract years give 3
        // × 4 × 9 × −2 = −216. A contract under two years multiplies by over / 2, which is 0 for a
        // player only one year over.
        int v = over * (6 - talent) * years * years * -2;
        if (years < 2)
            v *= over >> 1;
        return v;
    }
    if (age < kEvaluationBreakdownYoungUntil)
        return (8 - (age - 17)) * (talent + 1) * std::abs(7 - talent) * (years + 1) * 2;
    return 0;
}

// Well behind the best at his position among few rivals, he will seldom play.
int CompetitionPenalty(const CPlayer& p, const SquadEvaluation& e) {
    const auto position = static_cast<size_t>(p.GetPosition());
    // A position past the seven comes only from a damaged save: no rivals to count.
    if (position >= kPositionCount)
        return 0;
    const int n = e.countAtPosition[position];
    const int m = e.maxStrengthAtPosition[position];
    const int s = p.GetStrengthClass();
    // With n players at his position, he escapes the penalty above (n × 10 + 40) %, at most 90 %,
    // of the best class there. For example, n = 2 and a best class of 10 clear class 7 and up.
    // Class 5 with talent 2 pays (10 − 5) × 2 × 60 / 3 = 200, capped at 450.
    const int limit = std::min(n * 10 + 40, 90);
    if (limit * m / 100 < s)
        return 0;
    return std::min((m - s) * n * 60 / (p.GetTalent() + 1), kMostCompetitionPenalty);
}

}  // namespace

PointsBreakdown BreakDownPoints(const CPlayer& p, size_t index, const SquadEvaluation& e) {
    PointsBreakdown b;
    auto& l = b.lines;
    int v = BasePoints(p, e);
    l[0] = {Format("strength and talent (%d,", p.GetStrengthClass()) +
                // A talent past the names comes only from a damaged save.
                g_cardTalentNames[std::min(p.GetTalent(), kTalentCount - 1)] + ")",
            v};
    const int t = p.GetDevelopmentTrend();
    l[1].label = Format("trend (%d.%d %%)", t / 10, std::abs(t) % 10);
    l[1].value = TrendChange(p, e, v);
    int a = 0;
    int q = 0;
    // The character, quality and left-hand lines are all taken on the same `v`, and their percents
    // are then applied once together, so the shown lines can differ by rounding from what is
    // added.
    l[2] = {WeighTraits(p, true, kCharacterWeights, a), v * a / 100};
    l[3] = {WeighTraits(p, false, kQualityWeights, q), v * q / 100};
    const int h = p.ThrowsLeft() ? kLeftHandPercent : 0;
    l[4] = {p.ThrowsLeft() ? "left-hander" : "--", v * h / 100};
    v += v * (a + q + h) / 100;
    const int k = WeighSkills(p, b.skills);
    // The skill percent works on the value after the traits, and the alternative position works on
    // the value after the skills.
    l[5] = {"skills", v * k / 100};
    v += l[5].value;
    const int alt = p.GetAltPosition() >= 0 ? kAltPositionPercent : 0;
    l[6] = {AltPositionLabel(p), v * alt / 100};
    v += l[6].value;
    // The defence line is a quarter of the offset in percent. It is shown but not added to `v`,
    // and no line after it uses `v`.
    l[7] = {Format("defence strength (%d %%)", p.strengthOffset), v * (p.strengthOffset >> 2) / 100};
    // An index past the evaluation's points shows 0.
    l[8] = {"total points", index < e.points.size() ? static_cast<int>(e.points[index]) : 0};
    return b;
}

std::array<BreakdownLine, kBreakdownLines> BreakDownBenefit(const CPlayer& p, const SquadEvaluation& e) {
    std::array<BreakdownLine, kBreakdownLines> l;
    l[0] = {"normal condition", kNormalBenefit};
    l[1] = {"motivation", (p.motivation - 100) * 10};
    l[2] = {Format("matches played (%d von %d)", p.leagueMatches, e.matchDaysPlayed), MatchesTerm(p, e)};
    l[3] = {Format("goals (%d of %d)", p.leagueGoals, e.totalGoals), GoalsTerm(p, e)};
    l[4] = {Format("match performance (%.1f)", static_cast<double>(p.averageGrade)), GradesTerm(p, e)};
    l[5] = {Format("players form (%.1f)", static_cast<double>(p.averageForm)), FormTerm(p)};
    l[6] = {AgeLabel(p, e), AgeTerm(p, e)};
    const auto position = static_cast<size_t>(p.GetPosition());
    // A position past the seven (a damaged save) has no rivals.
    const int rivals = position < kPositionCount ? e.countAtPosition[position] - 1 : 0;
    l[7] = {Format("competition (%d Spieler)", rivals), -CompetitionPenalty(p, e)};
    int b = 0;
    // The total line itself is left out of the sum.
    for (int i = 0; i < kBreakdownLines - 1; ++i)
        b += l[static_cast<size_t>(i)].value;
    // A negative sum, or one above 10000, shows as 0. Any other sum is capped at 1500.
    l[8] = {"total", b < 0 || b > kBenefitOutOfRange ? 0 : std::min(b, kMostBenefit)};
    return l;
}
