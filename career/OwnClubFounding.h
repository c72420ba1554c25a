#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Geometry.h"

class CLeague;
class CManager;
class CNation;

// What the manager chose on the page that founds his own club: its names,
// its home on the nation map, a pool of names for its first players, the
// starting capital from his private money and its split into five
// investments in permille (starting capital, financial environment, match
// place, win fans, youth and amateurs), which always sum to 1000.
struct OwnClubPlan {
    static constexpr int kShares = 5;
    static constexpr uint32_t kShareTotal = 1000;

    std::string clubName;
    std::string fansNickname;
    std::string arenaName;
    std::string city;
    std::string logoFile;
    uint32_t article = 0;
    uint32_t startingCapital = 0;
    std::array<uint32_t, kShares> shares{200, 200, 200, 200, 200};
    std::vector<std::string> namePool;
    int division = 0;
    CLeague* league = nullptr;
    Point mapPoint{0, 0};  // relative to the map's corner; (0,0) is none chosen
    Size mapSize{0, 0};
};

// Whether the manager may found a club today: the highest coaching level
// and a finished season (June).
bool CanFoundOwnClub(const CManager& manager);

// The money of one share of the capital.
uint32_t InvestmentAmount(uint32_t capital, uint32_t share);

// A click on the bar of share k set to v permille: the others give way so
// that the shares sum to 1000 again.
void RebalanceShares(std::array<uint32_t, OwnClubPlan::kShares>& shares, int k, int v);

// A club's place on its nation's map runs 0..kNationMapScale both ways.
constexpr int kNationMapScale = 150;
// The map point in those units; (0,0) when none is chosen (or the map has
// no size).
Point NationMapPosition(Point mapPoint, Size mapSize);

// The league of the division nearest to the map point; none for a nation
// without such a league.
CLeague* ChooseLeagueFromMap(CNation& nation, int division, Point mapPoint, Size mapSize);

// Builds the club in place of the last club not relegated of the plan's
// league and hands it to the manager, whose money pays the capital; the
// club it displaces joins the nation's clubs outside the leagues, and the
// screens' club (shownTeam) becomes the new one. Empty on success, else
// the reason why nothing was changed: no league of his nation chosen, a
// league without clubs or without matches, no room for the displaced club
// or more capital than his money.
std::string FoundOwnClub(CManager& manager, const OwnClubPlan& plan);
