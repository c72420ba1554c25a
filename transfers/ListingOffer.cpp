/*
 * Works out whether a player of the user's club can be sold or lent, and at what price, then lists
 * him as the user chooses. EvaluateListing first turns away players the club holds only
 * temporarily. It then counts the squad mates at his position and reads his squad rating, and from
 * these picks either a lending code or his willingness, the payment that makes him agree, and his
 * price. ListPlayer takes that offer and a choice, checks that the choice is open, and adds him to
 * the nation's transfer list.
 */
#include "transfers/ListingOffer.h"

#include <algorithm>

#include "world/Finance.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferMarket.h"

namespace {

constexpr int kTooOldToAgree = 34;
constexpr int kAgreesBelowMotivation = 85;
constexpr int kAgreesBelowRating = 600;
constexpr int kAgreesAmongManyBelowRating = 750;
constexpr int kManyAtPosition = 2;  // more than this many share his position
constexpr int kUnhappyBelow = 70;
constexpr int kPaymentYearsDivisor = 8;
constexpr int kMinLendingYears = 2;
constexpr int kYoungAmongMany = 24;
constexpr int kYoungWithoutMatches = 28;
constexpr int kMatchDaysBeforeMissed = 3;
constexpr int kYoungAndWeak = 25;
constexpr int kWeakRating = 700;

// The rating stays neutral when the player is not found in the club's squad.
struct SquadView {
    int atPosition = 0;
    int rating = CTeam::kNeutralRating;
};

SquadView ViewInSquad(const CTeam& club, const CLeague& league, const CPlayer& player) {
    SquadView view;
    // The count includes the player himself whenever he is in the squad.
    view.atPosition = static_cast<int>(std::count_if(club.squad.begin(), club.squad.end(), [&](const auto& p) {
        return p->GetPosition() == player.GetPosition();
    }));
    size_t index = 0;
    if (club.FindPlayer(&player, index))
        view.rating = club.RateSquadPlayers(league)[index];
    return view;
}

bool WillingToBeListed(const CPlayer& player, const CLeague& league, const SquadView& view, int permille) {
    // Age wins over every other reason: a player of 34 or more refuses even with low motivation.
    if (player.GetAge() >= kTooOldToAgree)
        return false;
    if (player.motivation < kAgreesBelowMotivation || view.rating < kAgreesBelowRating)
        return true;
    // For example, rating 700 with three players at his position agrees, since 700 < 750 and 3 >
    // 2.
    if (view.rating < kAgreesAmongManyBelowRating && view.atPosition > kManyAtPosition)
        return true;
    return player.GetContractSatisfaction(true, league.division, league.GetMatchDayCount(true, true, true),
                                          permille) < kUnhappyBelow;
}

int LendingCodeOf(const CPlayer& player, const CLeague& league, const SquadView& view) {
    // The closed list is checked first, so it is the code shown even when other reasons also
    // apply.
    if (IsInTransferWindow(g_gameDate))
        return kLendingListClosed;
    if (!player.IsProfessional())
        return kLendingNotProfessional;
    if (player.contractYears < kMinLendingYears)
        return kLendingContractTooShort;
    const int age = player.GetAge();
    if (age < kYoungAmongMany && view.atPosition > kManyAtPosition)
        return kLendingPossible;
    // For example, a player of 26 without league matches after match day 4 can be lent, since 26 <
    // 28 and 4 > 3.
    if (age < kYoungWithoutMatches && league.currentMatchDay > kMatchDaysBeforeMissed && player.leagueMatches == 0)
        return kLendingPossible;
    if (age < kYoungAndWeak && view.rating < kWeakRating)
        return kLendingPossible;
    return kLendingUnwilling;
}

// A youth or amateur player on trial, or a professional the club holds
// without a transfer value, is neither sold nor lent.
bool OnlyTemporary(const CPlayer& player) {
    if (player.IsProfessional())
        return player.styleTraits & CPlayer::kNoTransferValue;
    return player.IsOnTrial();
}

void EvaluateSale(ListingOffer& offer, const CPlayer& player, const CLeague& league, const SquadView& view,
                  int permille) {
    // A non-professional is always willing, costs no payment and is priced at his training
    // compensation.
    if (!player.IsProfessional()) {
        offer.price = player.GetTrainingCompensation();
        offer.willing = true;
        return;
    }
    offer.willing = WillingToBeListed(player, league, view, permille);
    if (!offer.willing)
        offer.payment = player.GetWageDemand(true, league.division, false, false, permille) * player.contractYears /
                        kPaymentYearsDivisor;
    offer.price = player.GetFixedTransferFee() != 0 ? player.GetFixedTransferFee() : player.GetTransferValue(permille);
}

}  // namespace

ListingOffer EvaluateListing(const CTeam& club, const CLeague& league, const CPlayer& player, bool lending,
                             int inflationPermille) {
    ListingOffer offer;
    offer.lending = lending;
    if (OnlyTemporary(player)) {
        // With lending forced on and a code other than kLendingPossible, ListPlayer refuses every
        // choice for him.
        offer.lending = true;
        offer.code = kOnlyTemporary;
        return offer;
    }
    const SquadView view = ViewInSquad(club, league, player);
    if (lending) {
        offer.code = LendingCodeOf(player, league, view);
        if (offer.code == kLendingPossible)
            offer.price = player.GetContractValuePerYear(inflationPermille);
    } else {
        EvaluateSale(offer, player, league, view, inflationPermille);
    }
    // For example, a price of 1,000,000 with a fixed fee shows 500,000, so MaxPrice is 1,000,000.
    offer.shownAmount = player.GetFixedTransferFee() != 0 ? offer.price / 2 : offer.price;
    return offer;
}

bool ListPlayer(CNation& nation, CTeam& club, CPlayer& player, const ListingOffer& offer, ListingChoice choice) {
    if (choice == ListingChoice::kLend)
        return offer.lending && offer.code == kLendingPossible &&
               nation.AddToTransferList(&player, offer.price, true, false, true);
    // An offer worked out for lending cannot be used to sell him, and that includes listing him
    // for free.
    if (offer.lending)
        return false;
    if (choice == ListingChoice::kFree)
        return nation.AddToTransferList(&player, 0, false, true, true);
    if (!offer.willing)
        return false;
    // A negotiable listing goes on the list at price 0.
    const uint32_t price = choice == ListingChoice::kWithPrice ? offer.price : 0;
    const bool listed = nation.AddToTransferList(&player, price, false, false, true);
    // A listing the list refused is not paid for.
    if (listed && offer.payment != 0)
        club.account.Book(kCostTransfer, offer.payment);
    return listed;
}
