/*
 * Counts for the world overview charts, found by walking every continent's nations, their leagues
 * and each league's clubs through ForEachLeagueClub, or each squad player through
 * ForEachSquadPlayer. Each Count function builds a fresh struct from zero. ShownClass folds high
 * strength classes into 11, and LevelGroup maps league divisions onto the four groups.
 * FinanceCoins and the TeamMap methods turn finished counts into the values the painters draw.
 */
#include "ui/WorldOverviewCounts.h"

#include <algorithm>
#include <vector>

#include "world/Continent.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

// Bins and heat levels are fixed point in 256ths; the heat scale is 10 × 256 = 2560.
constexpr int kBinUnit = 256;
constexpr int kHalfBin = 128;
constexpr int kHeatScale = kHeatLevels * kBinUnit;
// Nationalities below 200 are counted, but only the first 197 compete for the top slots; any
// nationality adds to the total.
constexpr int kCountedNations = 200;
constexpr int kRankedNations = 197;
constexpr int kPermille = 1000;
constexpr int kPercent = 100;

// Every club of every league, in the world's order, with its league.
template <class Visit>
void ForEachLeagueClub(const CWorld& world, Visit visit) {
    for (const auto& continent : world.continents)
        for (const auto& nation : continent->nations)
            for (const auto& league : nation->leagues)
                for (const auto& club : league->clubs)
                    visit(*league, *club);
}

template <class Visit>
void ForEachSquadPlayer(const CWorld& world, Visit visit) {
    // Only the squad is visited; youth players take part only through CountTalentClasses.
    ForEachLeagueClub(world, [&](const CLeague& league, const CTeam& club) {
        for (const auto& player : club.squad)
            visit(league, *player);
    });
}

// A class of 14 is shown as 11.
int ShownClass(const CPlayer& player) { return std::min(player.GetStrengthClass(), kOverviewTopClass); }
// Level 1 is the top league; the lowest group holds every level below it,
// and a damaged file's level 0 counts with the top league.
int LevelGroup(const CLeague& league) { return std::clamp(static_cast<int>(league.division), 1, kLevelGroups) - 1; }

// Which figures make up each box, and whether the balance adds or
// subtracts it (0: the balance box itself and transfers, which it leaves out).
struct FinanceBox {
    // Only the first figureCount entries are summed.
    std::array<uint32_t, 3> figures;
    size_t figureCount;
    int sign;
};
constexpr std::array<FinanceBox, kFinanceBoxCount> kFinanceBoxes = {{
    {{kCostPlayer, kCostYouthTeam, kCostAmateurTeam}, 3, -1},
    {{kIncomeMedia}, 1, +1},
    {{kIncomeSpectators}, 1, +1},
    {{kCostEmployees}, 1, -1},
    {{}, 0, 0},
    {{kIncomeSponsors}, 1, +1},
    {{kCostStadium, kCostMerchandise, kCostMiscellaneous}, 3, -1},
    {{kIncomeTransfer}, 1, 0},
    {{kIncomeMerchandise}, 1, +1},
}};

}  // namespace

FinanceOverview CountFinances(const CWorld& world) {
    FinanceOverview overview;
    ForEachLeagueClub(world, [&](const CLeague&, const CTeam& club) {
        if (!club.account.IsProfessional())
            return;
        ++overview.clubs;
        for (size_t box = 0; box < kFinanceBoxes.size(); ++box) {
            int64_t sum = 0;
            for (size_t f = 0; f < kFinanceBoxes[box].figureCount; ++f)
                sum += club.account.GetFigure(kFinanceBoxes[box].figures[f]);
            // Each club's sum is cut to whole thousands before adding, so each club's remainder
            // below a thousand is lost.
            overview.thousands[box] += sum / 1000;
        }
    });
    // Box 4 sums no figures, and it and transfers have sign 0, so the balance is income minus
    // costs without transfers.
    int64_t balance = 0;
    for (size_t box = 0; box < kFinanceBoxes.size(); ++box)
        balance += kFinanceBoxes[box].sign * overview.thousands[box];
    overview.thousands[kFinanceBalanceBox] = balance;
    return overview;
}

int FinanceCoins(const FinanceOverview& f, int box) {
    if (box == kFinanceBalanceBox)
        return 0;
    int64_t outer = 0;
    for (int b = 0; b < kFinanceBoxCount; ++b)
        if (b != kFinanceBalanceBox)
            outer += f.thousands[static_cast<size_t>(b)];
    // One coin per per cent of the eight outer boxes: with 5000 thousands outside, a box of 1200
    // gets 24 coins and a box of 2000 gets 40, cut to 30.
    const int64_t onePercent = outer / kPercent;
    if (onePercent <= 0)
        return 0;
    return static_cast<int>(std::min<int64_t>(f.thousands[static_cast<size_t>(box)] / onePercent, kCoinsAtMost));
}

TalentClassCounts CountTalentClasses(const CWorld& world, bool youth) {
    TalentClassCounts counts;
    ForEachLeagueClub(world, [&](const CLeague&, const CTeam& club) {
        for (const auto& player : youth ? club.youth : club.squad) {
            // A talent of 4 or more counts as 3.
            const int talent = std::min(player->GetTalent(), kOverviewTalents - 1);
            ++counts.byTalent[static_cast<size_t>(talent)][static_cast<size_t>(ShownClass(*player))];
            ++counts.total;
        }
    });
    return counts;
}

int TeamMap::Level(int x, int y) const {
    // With scale 64, a cell of 40 clubs gives 40 × 64 / 256 = 10, the top level.
    return std::min(count[static_cast<size_t>(x)][static_cast<size_t>(y)] * scale / kBinUnit, kHeatLevels);
}
// The label is rounded to the nearest size: minSize 18, sizeBin 512, column 3 gives 18 + 1664 /
// 256 = 24.
int TeamMap::SizeLabel(int column) const { return minSize + (column * sizeBin + kHalfBin) / kBinUnit; }
int TeamMap::StrengthLabel(int row) const { return minStrength + (row * strengthBin + kHalfBin) / kBinUnit; }
// LegendCount inverts Level: level 5 at scale 64 gives 20 clubs.
int TeamMap::LegendCount(int level) const { return level * kBinUnit / scale; }

TeamMap CountTeamMap(const CWorld& world) {
    TeamMap map;
    struct Club {
        int size, strength;
    };
    std::vector<Club> clubs;
    ForEachLeagueClub(world, [&](const CLeague&, const CTeam& club) {
        const Club c{static_cast<int>(club.squad.size()), static_cast<int>(club.GetStrength())};
        // Minimums start at 255 and maximums at 0, so the first club sets both; with no clubs the
        // spans are negative and the bins fall back to 1.
        map.minSize = std::min(map.minSize, c.size);
        map.maxSize = std::max(map.maxSize, c.size);
        map.minStrength = std::min(map.minStrength, c.strength);
        map.maxStrength = std::max(map.maxStrength, c.strength);
        clubs.push_back(c);
    });
    map.teams = static_cast<int>(clubs.size());
    // k is the smallest side whose square holds every club, at most 20: 150 teams give 13, since
    // 144 < 150 ≤ 169; no teams leave 1.
    while (map.cells < kTeamMapMaxCells && map.cells * map.cells < map.teams)
        ++map.cells;
    // Sizes 18 to 40 on 13 cells give a bin of 5632 / 13 = 433; a club of 40 then lands in bin 13
    // and is moved to the last bin, 12.
    map.sizeBin = std::max((map.maxSize - map.minSize) * kBinUnit / map.cells, 1);
    map.strengthBin = std::max((map.maxStrength - map.minStrength) * kBinUnit / map.cells, 1);
    for (const Club& c : clubs) {
        const int x = std::min((c.size - map.minSize) * kBinUnit / map.sizeBin, map.cells - 1);
        const int y = std::min((c.strength - map.minStrength) * kBinUnit / map.strengthBin, map.cells - 1);
        ++map.count[static_cast<size_t>(x)][static_cast<size_t>(y)];
    }
    // Starting at 10 keeps the scale at most 256, one level per club, when no cell holds more than
    // ten clubs.
    int most = kHeatLevels;
    for (const auto& column : map.count)
        most = std::max(most, *std::max_element(column.begin(), column.end()));
    // A cell of more clubs than the scale has steps still gets the top level.
    map.scale = std::max(kHeatScale / most, 1);
    return map;
}

NationalityTop CountNationalities(const CWorld& world) {
    std::array<int, kCountedNations> players{};
    NationalityTop top;
    ForEachSquadPlayer(world, [&](const CLeague&, const CPlayer& player) {
        ++top.total;
        if (player.nationality < kCountedNations)
            ++players[player.nationality];
    });
    // At least 1, so the per mille never divides by zero.
    const int total = std::max(top.total, 1);
    auto& slots = top.slots;
    // The slots stay sorted, most first; a nation must beat the last slot, so a tie never
    // displaces an earlier nation and a nation without players never enters.
    for (int nation = 0; nation < kRankedNations; ++nation) {
        const int count = players[static_cast<size_t>(nation)];
        if (count <= slots.back().players)
            continue;
        const auto at = std::find_if(slots.begin(), slots.end(),
                                     [count](const NationalitySlot& s) { return s.players < count; });
        // Later slots move down by one and the last drops out; the strict comparison puts the new
        // nation behind equal counts.
        std::move_backward(at, slots.end() - 1, slots.end());
        *at = {nation, count, count * kPermille / total};
    }
    return top;
}

AgeStructure CountAges(const CWorld& world) {
    AgeStructure ages;
    ForEachSquadPlayer(world, [&](const CLeague& league, const CPlayer& player) {
        // Ages clamp to 17 through 41: age 15 goes to bucket 0, age 45 to bucket 24.
        const size_t bucket = static_cast<size_t>(std::clamp(player.GetAge(), kYoungestAge, kYoungestAge + kAgeBuckets - 1) -
                                                  kYoungestAge);
        ++ages.byLevel[bucket][static_cast<size_t>(LevelGroup(league))];
        ++ages.total[bucket];
    });
    // At least 1, since DrawAgeBar divides by it.
    ages.largest = std::max(*std::max_element(ages.total.begin(), ages.total.end()), 1);
    return ages;
}

LevelClassCounts CountLevelClasses(const CWorld& world) {
    LevelClassCounts counts;
    ForEachSquadPlayer(world, [&](const CLeague& league, const CPlayer& player) {
        const size_t group = static_cast<size_t>(LevelGroup(league));
        // The reference lets the group's largest compare the count just raised.
        int& count = counts.byLevel[group][static_cast<size_t>(ShownClass(player))];
        ++count;
        counts.largest[group] = std::max(counts.largest[group], count);
    });
    return counts;
}

StrengthShares CountStrengthShares(const CWorld& world) {
    StrengthShares shares;
    ForEachSquadPlayer(world, [&](const CLeague&, const CPlayer& player) {
        const int s = ShownClass(player);
        shares.largest = std::max(shares.largest, ++shares.players[static_cast<size_t>(s)]);
        // A falling player adds to the class below, not below 1; a rising one adds to the class
        // above, not above 11: class 5 with trend -3 adds 3 to down[4].
        const int d = player.GetDevelopmentTrend();
        if (d < 0)
            shares.down[static_cast<size_t>(std::max(s - 1, 1))] -= d;
        else
            shares.up[static_cast<size_t>(std::min(s + 1, kOverviewTopClass))] += d;
    });
    return shares;
}
