/*
 * Draws each club's opening contract offer for a player, decides how much further each club can
 * raise, and runs the rounds of raises against the user's club. Prepare finds the holding club and
 * nation and reads the listing. It fills each slot with the player's demand for that club's
 * league, draws the competitors' offers and then the user's, shares out stamina from the user's
 * willingness and sets the spreads. Each round then goes through DrawUserRaise, TakeUserOffer or
 * RefuseUserOffer, RaiseCompetitors and FinishRaiseRound.
 */
#include "transfers/TransferNegotiation.h"

#include <algorithm>

#include "platform/Random.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"
#include "world/TransferMarket.h"

// The opening offers of the competition and its rounds of raises.

namespace {

constexpr int32_t kPayRiseNormal = 500;  // a measured rise below this keeps the present pay
// Cuts are per mille of the offered salary and bonus: 1 to 15 when the offer falls back to the
// present pay, 75 to 124 otherwise, before the extras below adjust them.
constexpr int kSmallCutBase = 1;
constexpr int kSmallCutRange = 15;
constexpr int kCutBase = 75;
constexpr int kCutRange = 50;
constexpr int kPlayerOptionOdds = 5;
constexpr int kLeagueClauseOdds = 4;
constexpr int kYearsOdds = 4;
constexpr int kTransferNegotiationFixedFeeOdds = 6;
constexpr int kOptionCut = 50;
constexpr int kClauseCut = 50;
constexpr int kYearsCut = 150;
constexpr int kFixedFeeCut = 75;
constexpr int kTransferNegotiationYoungPlayerAge = 26;
constexpr int kUserRaiseBase = 100;
constexpr int kUserRaiseRange = 100;
constexpr int kUserRaiseJitter = 100;
constexpr int kRaiseDrawBase = 40;
constexpr int kRaiseDrawRange = 20;
constexpr int kWeakerThanSquad = 3;  // strength classes below the holding club's average
// Caps an offer at 133 percent of the lowest, so a spread never exceeds 33.
constexpr int kMaxSpread = 133;

bool OneIn(int n) { return RandBelow(n) == 0; }

// The per mille rise of salary and bonus over the present ones, averaged;
// a present amount of 0 counts for nothing.
int32_t MeasuredRise(uint32_t salary, uint32_t bonus, uint32_t oldSalary, uint32_t oldBonus) {
    // Works in whole percent, so the result moves in steps of 10 per mille. Example: salary 1100
    // over 1000 gives 100, bonus unchanged gives 0, and the halved sum is 50. A missing present
    // amount adds nothing, but the sum is still halved.
    int32_t r = 0;
    if (oldSalary > 0)
        r += static_cast<int32_t>(salary * 100 / oldSalary) * 10 - 1000;
    if (oldBonus > 0)
        r += static_cast<int32_t>(bonus * 100 / oldBonus) * 10 - 1000;
    return r >> 1;
}

void CutTenth(PlayerContract& offer) {
    offer.salary = offer.salary * 9 / 10;
    offer.bonus = offer.bonus * 9 / 10;
}

// The lowest is the smallest nonzero offer across all slots, so it is nonzero whenever value is.
// Example: lowest 1000 and value 1250 give 25, while 2000 is capped at 33.
int SpreadOf(uint32_t value, uint32_t lowest) {
    if (value == 0)
        return -100;
    return static_cast<int>(std::min<uint64_t>(kMaxSpread, uint64_t{value} * 100 / lowest)) - 100;
}

}  // namespace

CTeam* TransferNegotiation::ClubOf(int slot) const {
    return slot == kUserSlot ? userClub : candidates[static_cast<size_t>(slot)];
}

// Briefly sets the player's contract years so the transfer value is priced for another length,
// then restores them; the player is changed in place for the call.
uint32_t TransferNegotiation::ValueWithYears(int years) const {
    const uint8_t kept = player->contractYears;
    player->contractYears = static_cast<uint8_t>(years);
    const uint32_t value = player->GetTransferValue(g_manager.GetInflationPermille());
    player->contractYears = kept;
    return value;
}

bool TransferNegotiation::Prepare(CTeam& club, CPlayer& who) {
    userClub = &club;
    player = &who;
    turn = 0;
    size_t index = 0;
    // Selling when the user's own club holds the player; otherwise the holding club is looked up
    // in the manager's world.
    selling = club.FindPlayer(&who, index);
    if (selling) {
        holdingClub = &club;
    } else {
        uint8_t squadIndex = 0;
        holdingClub = g_manager.ResolveTeam(g_manager.GetPlayerRef(&who, squadIndex));
    }
    nation = FindNationOfClub(holdingClub);
    // Also fails when no first candidate is set, since at least one competing club is needed.
    if (!nation || holdingClub == &g_noClubTeam || !candidates[0])
        return false;

    TransferEntry entry;
    if (nation->GetTransferEntryOfPlayer(&who, entry)) {
        listedPrice = entry.price;
        lending = entry.loan;
        freeTransfer = entry.free;
    }
    // A league index outside the nation's leagues counts as full health, 100.
    holdingHealth = entry.leagueByte < nation->leagues.size()
                        ? holdingClub->account.CalcHealthForecast(*nation->leagues[entry.leagueByte], *holdingClub)
                        : 100;
    for (int slot = 0; slot < kSlots; ++slot)
        PrepareSlot(slot);
    for (int slot = 0; slot < kCandidates; ++slot)
        if (TakesPart(slot))
            DrawCompetitorOffer(slots[static_cast<size_t>(slot)]);
    // The user's offer comes last because it sets baseRaise, which ShareOutStamina reads next.
    DrawUserOffer(slots[kUserSlot]);
    ShareOutStamina();
    UpdateOfferSpreads();
    return true;
}

// A club without a league (an extra team) bids as an amateur club of the
// top level with no match days.
void TransferNegotiation::PrepareSlot(int slot) {
    NegotiationSlot& s = slots[static_cast<size_t>(slot)];
    // Resetting leaves a slot that takes no part with a zero offer, so its spreads stay at -100.
    s = NegotiationSlot{};
    s.offering = TakesPart(slot);
    if (!s.offering)
        return;
    CTeam* club = ClubOf(slot);
    if (const CLeague* league = FindLeagueOfClub(club)) {
        s.professionalLeague = league->IsProfessional();
        s.leagueLevel = league->division;
        s.matchDays = league->GetMatchDayCount(true, true, true);
        s.health = club->account.CalcHealthForecast(*league, *club);
    } else {
        s.health = 100;
    }
    const int permille = g_manager.GetInflationPermille();
    const ContractDemand demand =
        player->ComputeContractDemand(s.professionalLeague, s.leagueLevel, s.matchDays, permille);
    s.offer.professional = s.professionalLeague;
    s.offer.salary = demand.salary;
    s.offer.bonus = demand.bonus;
    s.offer.years = demand.years;
}

// A club offers a little below the player's demand, or close to his
// present pay when the demand hardly rises above it; options, a league
// clause, another length and a fixed fee each make the offer cheaper.
void TransferNegotiation::DrawCompetitorOffer(NegotiationSlot& s) {
    const uint32_t salary = player->GetSalary();
    const uint32_t bonus = player->GetBonus();
    int cut = 0;
    // Both pay parts must rise, and by under 500 per mille. Example: present 1000/100 against a
    // demand of 1200/120 measures 200, so the club offers the present pay.
    if (salary < s.offer.salary && bonus < s.offer.bonus &&
        MeasuredRise(s.offer.salary, s.offer.bonus, salary, bonus) < kPayRiseNormal) {
        s.offer.salary = salary;
        s.offer.bonus = bonus;
        cut = kSmallCutBase + RandBelow(kSmallCutRange);
    } else {
        cut = kCutBase + RandBelow(kCutRange);
    }
    if (!lending) {
        if (OneIn(kPlayerOptionOdds)) {
            s.offer.playerOption = true;
            cut += kOptionCut;
        }
        // A second draw also grants the option but takes 50 off the cut, so both draws together
        // leave the cut unchanged.
        if (OneIn(kPlayerOptionOdds)) {
            s.offer.playerOption = true;
            cut -= kOptionCut;
        }
        if (OneIn(kLeagueClauseOdds)) {
            s.offer.clause = s.leagueLevel;
            cut += kClauseCut;
        }
        if (OneIn(kYearsOdds) && player->IsProfessional()) {
            // A player under 26 is offered a year fewer (never below one); an older player is
            // offered a year more. Either way the cut rises by 150.
            if (player->GetAge() < kTransferNegotiationYoungPlayerAge && s.offer.years > 1) {
                --s.offer.years;
                cut += kYearsCut;
            } else if (player->GetAge() >= kTransferNegotiationYoungPlayerAge) {
                ++s.offer.years;
                cut += kYearsCut;
            }
        }
        if (OneIn(kTransferNegotiationFixedFeeOdds)) {
            // The fee is 110 percent of the value priced for the offered years.
            s.offer.fixedFee = ValueWithYears(s.offer.years) * 11 / 10;
            cut += kFixedFeeCut;
        }
    }
    // The option draw can push a small cut below zero; it is then set to 1 per mille.
    if (cut < 0)
        cut = 1;
    // Example: a cut of 200 turns a salary of 10000 into 8000.
    s.offer.salary -= s.offer.salary * static_cast<uint32_t>(cut) / 1000;
    s.offer.bonus -= s.offer.bonus * static_cast<uint32_t>(cut) / 1000;
    // A loan always runs one year, whatever was drawn.
    if (lending)
        s.offer.years = 1;
}

// The user's club opens with his present pay when the demand hardly rises
// above it, else with nine tenths of the demand; how far it is willing to
// raise follows.
void TransferNegotiation::DrawUserOffer(NegotiationSlot& s) {
    const uint32_t salary = player->GetSalary();
    const uint32_t bonus = player->GetBonus();
    const int32_t rise = MeasuredRise(s.offer.salary, s.offer.bonus, salary, bonus);
    // With a small rise, the willingness is that rise plus a draw of up to 99; otherwise it is 100
    // to 199 per mille. The user slot's stamina equals it.
    if (salary < s.offer.salary && bonus < s.offer.bonus && rise < kPayRiseNormal) {
        baseRaise = rise + RandBelow(kUserRaiseJitter);
        s.offer.salary = salary;
        s.offer.bonus = bonus;
    } else {
        CutTenth(s.offer);
        baseRaise = kUserRaiseBase + RandBelow(kUserRaiseRange);
    }
    s.stamina = baseRaise;
    if (lending)
        s.offer.years = 1;
}

// The healthier a club, the more it bears. The holding club holds back on
// a listed player, a loan or one weaker than its squad.
void TransferNegotiation::ShareOutStamina() {
    // Sums health over every taking part slot, the user's included, so n is never zero.
    uint32_t health = 0;
    uint32_t n = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        if (TakesPart(slot)) {
            health += slots[static_cast<size_t>(slot)].health;
            ++n;
        }
    health = std::max(health, 1u);
    const auto base = static_cast<uint32_t>(std::max(baseRaise, 0));
    for (int slot = 0; slot < kCandidates; ++slot) {
        NegotiationSlot& s = slots[static_cast<size_t>(slot)];
        if (!TakesPart(slot))
            continue;
        // Half the average health plus half the willingness scaled by this club's share of health.
        // Example: four slots at 100 each and a willingness of 150 give 50 + 75 = 125.
        auto stamina = static_cast<int32_t>((health / n) / 2 + (uint64_t{base} * n * s.health / health) / 2);
        // The holding club bears less for a listed player, when its health is below 100, for a
        // player over three classes weaker than its squad, and for a loan.
        if (candidates[static_cast<size_t>(slot)] == holdingClub) {
            if (listedPrice != 0)
                stamina /= 2;
            if (s.health < 100)
                stamina = stamina * static_cast<int32_t>(s.health) / 100;
            if (player->GetStrengthClass() < static_cast<int>(holdingClub->GetAverageStrength()) - kWeakerThanSquad)
                stamina = stamina * 3 / 4;
            if (lending)
                stamina /= 4;
        }
        s.stamina = stamina;
    }
}

void TransferNegotiation::UpdateOfferSpreads() {
    // Zero offers are skipped, so slots that take no part never become the lowest.
    uint32_t lowestSalary = 0;
    uint32_t lowestBonus = 0;
    for (const NegotiationSlot& s : slots) {
        if (s.offer.salary != 0 && (lowestSalary == 0 || s.offer.salary < lowestSalary))
            lowestSalary = s.offer.salary;
        if (s.offer.bonus != 0 && (lowestBonus == 0 || s.offer.bonus < lowestBonus))
            lowestBonus = s.offer.bonus;
    }
    for (NegotiationSlot& s : slots) {
        s.salarySpread = SpreadOf(s.offer.salary, lowestSalary);
        s.bonusSpread = SpreadOf(s.offer.bonus, lowestBonus);
    }
}

// A willingness too small to grow by halves is lifted step by step.
int32_t TransferNegotiation::DrawUserRaise() const {
    // Draws 40 to 59 percent of the willingness; anything under 40 grows by half, or at least by
    // one. Example: 10 becomes 15, 22, 33, then 49.
    int32_t raise = (kRaiseDrawBase + RandBelow(kRaiseDrawRange)) * baseRaise / 100;
    while (raise < kMinRaise)
        raise = std::max(raise * 3 / 2, raise + 1);
    return raise;
}

void TransferNegotiation::TakeUserOffer(const PlayerContract& signed_, int32_t& raise) {
    NegotiationSlot& s = slots[kUserSlot];
    // If the player signed for more than the user's last offer, the round's raise is lifted to
    // that measured rise.
    raise = std::max(raise, MeasuredRise(signed_.salary, signed_.bonus, s.offer.salary, s.offer.bonus));
    s.offer = signed_;
}

void TransferNegotiation::RefuseUserOffer() {
    // Every slot, the user's included, gains the same stamina.
    for (NegotiationSlot& s : slots)
        s.stamina += kRefusalStamina;
}

void TransferNegotiation::RaiseCompetitors(int32_t raise) {
    // A negative raise lifts no offer, but stamina still drops by the raise itself.
    const auto permille = static_cast<uint32_t>(std::max(raise, 0));
    for (int slot = 0; slot < kCandidates; ++slot) {
        if (!TakesPart(slot))
            continue;
        NegotiationSlot& s = slots[static_cast<size_t>(slot)];
        s.offer.salary += s.offer.salary * permille / 1000;
        s.offer.bonus += s.offer.bonus * permille / 1000;
        s.stamina -= raise;
    }
}

TransferNegotiation::RoundEnd TransferNegotiation::FinishRaiseRound() {
    UpdateOfferSpreads();
    bool anyOffering = false;
    for (int slot = 0; slot < kCandidates; ++slot) {
        NegotiationSlot& s = slots[static_cast<size_t>(slot)];
        // A club with negative stamina drops out; nothing here lets it back in.
        if (s.stamina < 0)
            s.offering = false;
        // Only candidates count; the user slot alone never keeps the round going.
        anyOffering = anyOffering || (TakesPart(slot) && s.offering);
    }
    if (anyOffering)
        return RoundEnd::kGoesOn;
    // Buying with every competitor out, the fee with the holding club is bargained next.
    if (!selling) {
        StartFeeNegotiationAsBuyer();
        return RoundEnd::kFeeToNegotiate;
    }
    // Selling with every competitor out, the player stays with the user's club on its last offer
    // and leaves the transfer list.
    GiveContract(slots[kUserSlot].offer);
    nation->RemoveFromTransferList(player);
    completed = true;
    return RoundEnd::kPlayerKept;
}

void TransferNegotiation::GiveContract(const PlayerContract& contract) {
    PlayerContract terms = contract;
    player->SetContract(terms);
}
