#pragma once

#include <cstdint>

class CLeague;
class CNation;
class CPlayer;
class CTeam;

// Whether a player of the user's club may go on his nation's transfer list
// or be lent, what it would cost and at what price: worked out once when
// the user asks, then changed by his choices until the player is listed.

// Why a lending is possible or not.
enum LendingCode : int {
    kLendingPossible = 0,
    kLendingNotProfessional = 1,
    kLendingContractTooShort = 2,
    kLendingListClosed = 3,
    kLendingUnwilling = 4,
    kOnlyTemporary = 5,  // in the squad for the time being: neither sold nor lent
};

struct ListingOffer {
    bool lending = false;  // also forced on for kOnlyTemporary
    int code = kLendingPossible;
    bool willing = false;  // to be put on the transfer list
    uint32_t payment = 0;  // euros that make an unwilling player agree; still due when paid for
    uint32_t price = 0;
    // The price at the start, halved for a contract with a fixed fee;
    // twice it caps a changed price.
    uint32_t shownAmount = 0;

    uint32_t MaxPrice() const { return 2 * shownAmount; }
};

// How the user lists the player.
enum class ListingChoice { kNegotiable, kWithPrice, kFree, kLend };

// lending: the user asked to lend him rather than to sell him. Reads the
// game date for his age and the closed transfer list.
ListingOffer EvaluateListing(const CTeam& club, const CLeague& league, const CPlayer& player, bool lending,
                             int inflationPermille);

// Puts him on the list as chosen: negotiable (price 0) or with the offer's
// price, both once he is willing, and then books a payment still due on
// the club's account (only when he is listed: a refusal costs nothing);
// free at any time; lent at the price. False when the choice is not open
// or the list refuses him.
bool ListPlayer(CNation& nation, CTeam& club, CPlayer& player, const ListingOffer& offer, ListingChoice choice);
