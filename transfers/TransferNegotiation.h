#pragma once

#include <array>
#include <cstdint>

#include "world/Player.h"

class CNation;
class CTeam;

// One club's part in the competition for a player: its league's figures,
// how much more raising it can bear, and the contract it offers him. The
// offer's clause is the league level the contract holds to (0: any).
struct NegotiationSlot {
    bool offering = false;  // still in the competition
    bool professionalLeague = false;
    int leagueLevel = 1;
    int matchDays = 0;
    uint32_t health = 0;
    int32_t stamina = 0;
    PlayerContract offer;
    // 0-33: how far (percent, capped) the offer lies above the lowest one;
    // -100 for an offer of nothing.
    int salarySpread = -100;
    int bonusSpread = -100;
};

// The settlement of one transfer, with no window: up to three clubs compete
// for the player with contract offers against the user's club in rounds of
// raises, and the fee is then bargained between the buyer and the holding
// club. Buying, the player belongs to another club and his own club is
// candidate 0; selling, he is the user's and the others bid for him. A
// listing with a price or free of transfer costs has no fee to bargain.
//
// The caller sets the candidates, then Prepare draws every club's opening
// offer and the clubs' stamina; the dialog (screens/market/TransferNegotiationDlg.h)
// runs the rounds through these steps.
class TransferNegotiation {
public:
    static constexpr int kCandidates = 3;
    static constexpr int kUserSlot = 3;
    static constexpr int kSlots = 4;
    static constexpr int kStartPatience = 100;
    // The user's raise in a round is at least this, per mille.
    static constexpr int32_t kMinRaise = 40;
    // What a cancelled contract offer gives every club to bear.
    static constexpr int32_t kRefusalStamina = 25;
    // The player's motivation when the user leaves a sale unsettled.
    static constexpr int kLeftSaleMotivation = -15;

    // What a round of raises came to.
    enum class RoundEnd { kGoesOn, kPlayerKept, kFeeToNegotiate };
    // What the close box did: the dialog ends, or a sale moves on to the fee.
    enum class CloseEnd { kEnds, kToFeePage };

    // False when the player is not found in the manager's world.
    bool Prepare(CTeam& userClub, CPlayer& player);

    // A listing with a price or free of transfer costs: no fee to bargain.
    bool HasFixedCosts() const { return listedPrice != 0 || freeTransfer; }
    bool Failed() const { return patience < 0; }
    bool TakesPart(int slot) const { return slot == kUserSlot || candidates[static_cast<size_t>(slot)]; }
    CTeam* ClubOf(int slot) const;

    void UpdateOfferSpreads();
    // The user's raise of a round, drawn from his club's willingness.
    int32_t DrawUserRaise() const;
    // The user's offer as the player signed it: the round's raise is at
    // least as high as the user's own rise of the pay.
    void TakeUserOffer(const PlayerContract& signed_, int32_t& raise);
    void RefuseUserOffer();
    // The competitors raise by raise per mille and pay for it in stamina.
    void RaiseCompetitors(int32_t raise);
    RoundEnd FinishRaiseRound();

    void StartFeeNegotiationAsBuyer();
    void StartFeeNegotiationAsSeller();
    // The own amount at offset along a scale of usable length; taken only
    // when it moves on from the last proposal towards the other side
    // (buying: up, selling: down).
    bool SetOwnAmountOnScale(int offset, int usableLength);
    // True when the amount moved.
    bool StepOwnAmount(bool up);
    void ReactToProposal();

    void ChooseBestOffer();
    void CompleteTransfer();
    CloseEnd CloseBox();
    // The dialog ended another way than by an agreement or the close box.
    void LeftUnsettled();
    // The user would not join a sale: true when it was completed at once.
    bool DeclineToJoin();

    std::array<CTeam*, kCandidates> candidates{};
    std::array<NegotiationSlot, kSlots> slots{};
    CPlayer* player = nullptr;
    CTeam* userClub = nullptr;
    CTeam* holdingClub = nullptr;
    CNation* nation = nullptr;
    bool selling = false;
    uint32_t listedPrice = 0;
    bool lending = false;
    bool freeTransfer = false;
    uint32_t holdingHealth = 100;
    int32_t turn = 0;
    bool feePage = false;
    int selected = 0;
    uint32_t ownAmount = 0;
    uint32_t previousOwnAmount = 0;
    uint32_t counterAmount = 0;
    uint32_t playerValue = 0;
    uint32_t scaleLow = 0;
    uint32_t scaleHigh = 0;
    int32_t patience = -1;  // inert until a fee negotiation starts
    int32_t baseRaise = 0;  // per mille
    bool completed = false;
    bool closed = false;

private:
    void PrepareSlot(int slot);
    void DrawCompetitorOffer(NegotiationSlot& s);
    void DrawUserOffer(NegotiationSlot& s);
    void ShareOutStamina();
    uint32_t ValueWithYears(int years) const;
    void GiveContract(const PlayerContract& contract);
};
