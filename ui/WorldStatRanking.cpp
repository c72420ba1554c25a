/*
 * Builds the world-wide rankings by walking continents, nations, leagues and clubs in order. It
 * offers one keyed slot per club, or per squad player on the player pages, to a ranking of fixed
 * size. The page picks the key function. Each slot stores a packed reference to the club and the
 * squad place, so the drawing code can find the entry again.
 */
#include "ui/WorldStatRanking.h"

#include <algorithm>

#include "finance/InterestRates.h"
#include "ui/KeyedRanking.h"
#include "world/DummyPlayer.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

// The wage demand is divided by 100 and truncated, so demands within the same hundred tie.
constexpr uint32_t kWorldWageUnit = 100;  // the best players are ranked by whole hundreds
// In double, as the history's list of the strongest teams: a club reads alike on both.
constexpr double kStrengthTenths = 10.0;
// The success score: table place, titles and cups.
constexpr int kTablePlaceWeight = 200;
constexpr int kChampionshipWeight = 50;  // times the league's average strength
constexpr int kNationalCupWeight = 200;
constexpr int kSuperCupWeight = 100;
constexpr int kChampionCupWeight = 1000;
constexpr int kOtherClubCupWeight = 500;
constexpr int kContinentalSuperCupWeight = 300;
// The score sits above the low byte, and the table place sits in the low byte; the drawing code
// reads the place back as key % 256.
constexpr uint32_t kTablePlaceShift = 256;

uint32_t WorldSuccessKey(const CLeague& league, const CTeam& club, int averageStrength) {
    const int place = league.GetTablePositionAfterUpdate(&club);
    const int teams = league.GetTeamCount();
    // The place share is divided before it is multiplied by the league's strength. For example, 18
    // teams, place 3 and average strength 5 give 3000 / 19 = 157, then 785. Two championships add
    // 2 × 50 × 5 = 500 and one national cup adds 200. That makes a score of 1485 and a key of 1485
    // × 256 + 3.
    const int score = (teams - place) * kTablePlaceWeight / (teams + 1) * averageStrength +
                      TitleCount(club, kTitleChampionships) * kChampionshipWeight * averageStrength +
                      TitleCount(club, kTitleNationalCups) * kNationalCupWeight +
                      TitleCount(club, kTitleSupercups) * kSuperCupWeight +
                      TitleCount(club, kTitleChampionCups) * kChampionCupWeight +
                      TitleCount(club, kTitleEuropeanChampionships) * kOtherClubCupWeight +
                      TitleCount(club, kTitleContinentalSupercups) * kContinentalSuperCupWeight;
    // Among equal scores, the larger place number gives the larger key.
    return static_cast<uint32_t>(score) * kTablePlaceShift + static_cast<uint32_t>(place);
}

uint32_t WorldClubKey(int page, const CLeague& league, const CTeam& club, int averageStrength) {
    switch (page) {
    // Strength is stored in tenths, truncated: 7.45 becomes 74.
    case kWorldStatBestTeams: return static_cast<uint32_t>(double{club.GetStrength()} * kStrengthTenths);
    case kWorldStatMostSuccessful: return WorldSuccessKey(league, club, averageStrength);
    case kWorldStatBudget:
        return club.account.CalcSeasonIncome(league, club, g_interestRates.investmentBase);
    case kWorldStatArena: return club.arena.GetCapacity();
    default: return 0;
    }
}

uint32_t WorldPlayerKey(int page, const CLeague& league, const CPlayer& player, uint16_t nationNumber) {
    if (page == kWorldStatNationPage) {
        // Either nationality counts. A player of neither nation gets key 0 and so never enters the
        // ranking.
        const bool ofNation = player.nationality == nationNumber ||
                              player.secondNationality == static_cast<int16_t>(nationNumber);
        return ofNation ? player.nationalMatches : 0;
    }
    return player.GetWageDemand(player.IsProfessional(), league.division, true, false,
                                g_manager.GetInflationPermille()) /
           kWorldWageUnit;
}

}  // namespace

// A negative count of places gives an empty ranking.
WorldStatRanking::WorldStatRanking(int places) : slots_(static_cast<size_t>(std::max(places, 0))) {}

void WorldStatRanking::Offer(const WorldStatSlot& candidate) { OfferByKey(slots_, candidate); }

const CPlayer& RankedPlayer(const CTeam& club, uint8_t squadPlace) {
    return squadPlace < club.squad.size() ? *club.squad[squadPlace] : g_dummyPlayer;
}

WorldStatRanking GatherWorldStatRanking(const CWorld& world, int page, int places, uint16_t nationNumber) {
    WorldStatRanking ranking(places);
    for (size_t c = 0; c < world.continents.size(); ++c) {
        const CContinent& continent = *world.continents[c];
        for (size_t n = 0; n < continent.nations.size(); ++n) {
            const CNation& nation = *continent.nations[n];
            for (size_t l = 0; l < nation.leagues.size(); ++l) {
                const CLeague& league = *nation.leagues[l];
                // Only the success key reads the league's average strength, so the other pages
                // skip computing it.
                const int averageStrength =
                    page == kWorldStatMostSuccessful ? static_cast<int>(league.GetAverageStrength()) : 0;
                for (size_t t = 0; t < league.clubs.size(); ++t) {
                    const CTeam& club = *league.clubs[t];
                    const WorldRef ref = PackWorldRef(c, n, l, t);
                    if (!IsWorldStatPlayerPage(page)) {
                        // Club pages offer each club once, with squad place 0.
                        ranking.Offer({WorldClubKey(page, league, club, averageStrength), ref, 0});
                        continue;
                    }
                    // The squad index is narrowed to a byte for the slot.
                    for (size_t p = 0; p < club.squad.size(); ++p)
                        ranking.Offer({WorldPlayerKey(page, league, *club.squad[p], nationNumber), ref,
                                       static_cast<uint8_t>(p)});
                }
            }
        }
    }
    return ranking;
}
