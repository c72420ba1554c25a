#pragma once

#include <array>
#include <cstdint>
#include <string>

// The contracts that the user negotiates by hand.
enum ContractOfferKind : int32_t {
    kSponsorOffer = 0,
    kArenaSponsorOffer = 1,
    kManagerContract = 2,
    kStaffClaim = 3,
    kPlayerContract = 4,
};
constexpr int kContractOfferKindCount = 5;

// Nine terms whose meaning depends on the kind: 0-3 money (basic sum and
// bonuses, for a player the fixed transfer fee in 2), 4 the years, 5 the
// spectator threshold, season goal or the fee's validity, 6-8 flags.
constexpr int kContractTermCount = 9;
using ContractTerms = std::array<int32_t, kContractTermCount>;
enum ContractTerm : int {
    kTermBasicSum = 0,
    kTermFirstBonus = 1,
    kTermSecondBonus = 2,  // for a player: the fixed transfer fee
    kTermThirdBonus = 3,
    kTermYears = 4,
    kTermFifth = 5,  // spectator threshold, season goal or the fee's validity
    kTermFirstFlag = 6,
    kTermProfessional = 8,
};

// Per kind, the amount of each term that is worth 1000 points of contract
// value; a negative weight makes a rise of the term lower the value. 1111
// fills the terms a kind does not use.
extern const std::array<ContractTerms, kContractOfferKindCount> g_contractTermWeights;

// The widths of the club account's contract fields: a term never leaves them.
constexpr int32_t kMaxBasicSum = 26'214'300;
constexpr int32_t kMaxFirstBonus = 163'830;
constexpr int32_t kMaxSecondBonus = 25'500;
constexpr int32_t kMaxThirdBonus = 10'240;
constexpr int32_t kMinYears = 1;
constexpr int32_t kMaxYears = 5;
constexpr int32_t kMaxValidityLevel = 127;

// The notes the user pays money terms with, largest first; other terms move
// by one unit.
constexpr int kContractNoteCount = 8;
constexpr std::array<int32_t, kContractNoteCount> kContractNoteValues = {50'000, 10'000, 5'000, 1'000,
                                                                         500,    100,    50,    10};

// One contract negotiation: the terms on the table, the other side's
// interest in each and its patience. Each change of a term is a concession
// that costs patience (or, for a player, lowers his remaining demand). A
// negotiation of kinds 0-3 fails when patience runs out; a player signs
// once his demand is met, or leaves when the time line runs out.
class ContractNegotiation {
public:
    enum class NoteBox : uint8_t { Plus, Minus };

    virtual ~ContractNegotiation() = default;

    // The contract value, in points, of the terms whose flag is set.
    int64_t CalcOfferValue(const std::array<bool, kContractTermCount>& chosen) const;
    // Takes the kind's weights and works out the start patience (unless the
    // caller preset it) from the terms' value scaled by `factor` per mille.
    // False when no term holds the other side's interest.
    bool Begin(int32_t factor, int32_t offerKind);
    // Books a change already made to `term` against patience. False when the
    // term has no interest, or when this change made a player content.
    bool ApplyConcession(int32_t amount, int term);
    // A note of `value` put into a box changes `term` within its limits and
    // books the change; true when a concession was booked and accepted. A
    // term without interest does not change.
    bool ApplyNote(int term, int32_t value, NoteBox box);
    // A flag term (6-8) is switched and booked; true when accepted.
    bool SwitchFlag(int term);
    // The easy mode's offer on `term`: a share of the change that would use
    // up the whole start patience, paid in notes, smallest first.
    void MakeEasyOffer(int term);

    // The note of column `index` for `term`: money notes for terms 0-3, else one unit.
    static int32_t NoteValue(int term, int index);
    bool IsPlayer() const { return kind == kPlayerContract; }
    bool PlayerContent() const { return IsPlayer() && patience < 0; }
    // Beats per minute of the other side's heart; 0 leaves the monitor's pace.
    int HeartRate() const;
    // The player's mood, a picture 0-5 of the mood balls.
    int MoodPicture() const;
    // Basic sum and a season of match bonuses.
    int64_t YearlyCosts() const { return int64_t{terms[0]} + int64_t{matchesPerSeason} * terms[1]; }
    // A player loses a thousandth of his time; false once it has run out.
    bool TickTimeLine();

    int32_t kind = kSponsorOffer;
    ContractTerms terms{};
    ContractTerms interest{};  // per term, 0 = cannot be negotiated
    ContractTerms weights{};
    int32_t patience = 0;       // kinds 0-3: patience left; kind 4: the player's demand left
    int32_t startPatience = 0;  // 0: worked out when the negotiation begins
    uint8_t running = 1;
    int32_t timeLine = 0;          // per mille of a player's time left
    int32_t matchesPerSeason = 0;  // kind 4
    int32_t feeReference = 0;      // kind 4: the player's transfer value
    int32_t leagueReference = 0;   // kind 4: the level first offered as the fee's validity
    uint8_t validityPreset = 0;
    uint8_t professionalLocked = 0;
    uint8_t moneyOnly = 0;  // only terms 0 and 1 may change
    int32_t lowestPlace = 0;  // kind 2: the lowest season goal
    std::string title;

protected:
    // A player's demand was met: he signs.
    virtual void OnPlayerContent() {}

private:
    int32_t Weight(int term) const { return weights[static_cast<size_t>(term)]; }
    int32_t Interest(int term) const { return interest[static_cast<size_t>(term)]; }
    int32_t& Term(int term) { return terms[static_cast<size_t>(term)]; }
    // The change of `term` the note makes (made to the term), and the
    // concession it counts as.
    int32_t ChangeMoneyTerm(int term, int32_t change);
    int32_t ChangeTransferFee(int32_t change, NoteBox box);
    int32_t ChangeFifthTerm(int32_t change);
};
