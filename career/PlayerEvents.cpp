// The random events of the training weeks: who they happen to and what
// they do to a player, the team, its account and the manager.
#include "career/PlayerEvents.h"

#include <algorithm>
#include <cstdlib>
#include <variant>

#include "career/PlayerEventReport.h"
#include "platform/Random.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// The other two of the four draws make a team event; each call of RunPlayerEvents tries exactly
// one of the two kinds.
constexpr int kHalves = 4;  // a draw below 2 of 4 makes a player event

// Bands of the player events: 0-10 gain a character trait and 11-20 a style trait, 21-31 lose a
// character trait and 32-41 a style trait, 42-99 are private incidents. The trait index is the
// event less its band's first. ChoosePlayer and ApplyPlayerEvent split by the same bounds.
constexpr int kFirstCharacterGain = 0;
constexpr int kFirstStyleGain = 11;
constexpr int kFirstCharacterLoss = 21;
constexpr int kFirstStyleLoss = 32;
constexpr int kFirstPrivateEvent = 42;

constexpr int kMaxMotivation = 120;
constexpr int kMaxPercent = 100;
constexpr int kMaxForm = 20;
constexpr int kMaxSpirit = 200;
constexpr int kMaxAttribute = 15;
// How many random squad picks Naturalise makes before it gives up on finding a player without the
// nation's nationality.
constexpr int kNaturalisationPicks = 100;
// The low two bits of popularityHealth hold the popularity; event 70 replaces only them.
constexpr uint8_t kPopularityMask = 0x03;

// A step of d in least..most, drawn.
int StepIn(int least, int most) { return least + RandBelow(most - least + 1); }

// Moves value by step, held within least..most; gives the step really made.
template <typename Value>
int MoveWithin(Value& value, int step, int least, int most) {
    // The sum is taken in int, so a uint8_t member cannot wrap before the clamp. Example:
    // motivation 118, step +5, most 120 gives 120 and returns 2.
    const int old = value;
    value = static_cast<Value>(std::clamp(old + step, least, most));
    return value - old;
}

bool IsOneOf(int event, std::initializer_list<int> events) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

bool IsIn(int event, int first, int last) { return event >= first && event <= last; }

// The manager's money, his salary and the booked sums are 32-bit: a sum past them stops at the limit, not wrapping.
uint32_t Clamped(int64_t amount) { return static_cast<uint32_t>(std::clamp<int64_t>(amount, 0, UINT32_MAX)); }

// The numbers a text shows are int, so a booked sum above INT32_MAX shows as INT32_MAX.
int32_t ClampedSigned(int64_t amount) { return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX)); }

// The regular position a new alternative one goes with; -1 for a goalkeeper.
int NewAlternativePosition(int regular) {
    // Wings pair with the backs of their side, and the centre back with the line player, both ways
    // round.
    switch (regular) {
    case kRightWing: return kRightBack;
    case kRightBack: return kRightWing;
    case kCentreBack: return kLinePlayer;
    case kLeftBack: return kLeftWing;
    case kLeftWing: return kLeftBack;
    case kLinePlayer: return kCentreBack;
    default: return -1;
    }
}

// What the club pays a player or he pays back: his match bonus and a
// random share of a fiftieth of his salary.
uint32_t PlayerSum(const CPlayer& p) {
    // Shifting by 15 divides by 32768, so the share is Rand()/32768 of the fiftieth. Example:
    // salary 100000 gives 2000; Rand() 16384 gives 1000, plus the bonus.
    return Clamped(int64_t{p.GetBonus()} + ((int64_t{p.GetSalary() / 50} * Rand()) >> 15));
}

// A share of 4 to 11 % of the manager's yearly salary.
uint32_t ManagerSum() {
    // A negative salary counts as 0, so the sum is then 0. Example: salary 50000 and a draw of 3
    // give 7 %, that is 3500.
    const int64_t salary = std::max(g_manager.salary, 0);
    return Clamped((4 + RandBelow(8)) * salary / 100);
}

// Squad order, not a draw: while the first holder keeps the trait, a loss event keeps finding him.
CPlayer* FirstWithTrait(CTeam& team, bool characterList, int trait) {
    for (const PlayerPtr& p : team.squad)
        if (characterList ? p->HasCharacterTrait(static_cast<CharacterTrait>(trait))
                          : p->HasStyleTrait(static_cast<StyleTrait>(trait)))
            return p.get();
    return nullptr;
}

CPlayer* ChoosePlayer(CTeam& team, int event) {
    if (team.squad.empty())
        return nullptr;
    // A loss only happens to someone who holds the trait; with nobody holding it, the event is
    // dropped.
    if (IsIn(event, kFirstCharacterLoss, kFirstStyleLoss - 1))
        return FirstWithTrait(team, true, event - kFirstCharacterLoss);
    if (IsIn(event, kFirstStyleLoss, kFirstPrivateEvent - 1))
        return FirstWithTrait(team, false, event - kFirstStyleLoss);
    CPlayer& p = *team.squad[static_cast<size_t>(RandBelow(static_cast<int>(team.squad.size())))];
    // A player flagged kNoTransferValue drops the event; no other player is drawn instead.
    return p.styleTraits & CPlayer::kNoTransferValue ? nullptr : &p;
}

bool GainTrait(CPlayer& p, bool characterList, int trait) {
    // The event counts only if SetTrait accepts both calls; a refusal of the first leaves the
    // second unmade.
    if (!p.SetTrait(characterList, trait, true))
        return false;
    return p.SetTrait(characterList, trait, false);
}

// The bit is cleared directly, so a loss never fails once ChoosePlayer found a holder.
void LoseTrait(CPlayer& p, bool characterList, int trait) {
    (characterList ? p.characterTraits : p.styleTraits) &= static_cast<uint16_t>(~CPlayer::TraitBit(trait));
}

void ChangeAllAttributes(CPlayer& p, int step) {
    for (int i = 0; i < kAttributeCount; ++i)
        p.SetAttribute(i, std::clamp(p.GetAttribute(i) + step, 0, kMaxAttribute));
}

// Motivation by a drawn step; the text shows the step really made.
int ChangeMotivationBy(CPlayer& p, int least, int most, int sign) {
    // The text shows the size of the step really made, which is 0 when motivation already sits at
    // its limit.
    return std::abs(MoveWithin(p.motivation, sign * StepIn(least, most), 0, kMaxMotivation));
}

void MoveForm(CPlayer& p, int sign, EventShown& shown) {
    int form = p.GetForm();
    shown.a = form;
    MoveWithin(form, sign * StepIn(1, 2), 0, kMaxForm);
    shown.b = form;
    // The up or down mark is set even when the form sat at its limit and did not move. The form
    // value and both marks are cleared first; the other bits of formByte are kept.
    const uint8_t mark = sign > 0 ? CPlayer::kFormWentUp : CPlayer::kFormWentDown;
    p.formByte = static_cast<uint8_t>((p.formByte & ~(CPlayer::kFormMask | CPlayer::kFormWentUp | CPlayer::kFormWentDown)) |
                                      form | mark);
}

// Events 42 to 99: a private incident of the player.
bool ApplyPrivateEvent(CTeam& team, CPlayer& p, int e, EventShown& shown) {
    CFinance& account = team.account;
    if (e == 42) {
        // A is the step made, B the new motivation; the groups below fill A and B the same way.
        shown.a = ChangeMotivationBy(p, 5, 8, 1);
        shown.b = p.motivation;
    } else if (IsOneOf(e, {43, 86, 95})) {
        shown.a = StepIn(4, 11);
        p.SetAbsence(shown.a);
    } else if (IsOneOf(e, {44, 45, 46, 52, 53, 55, 56, 59, 61, 66, 72, 75, 76, 77, 78, 88, 89, 92, 97})) {
        shown.a = ChangeMotivationBy(p, 3, 6, -1);
        shown.b = p.motivation;
    } else if (IsOneOf(e, {47, 58, 60, 62, 67, 69, 71, 79})) {
        shown.a = ChangeMotivationBy(p, 3, 6, 1);
        shown.b = p.motivation;
    } else if (e == 48) {
        const int position = NewAlternativePosition(p.GetPosition());
        // One he already plays would swap his regular and alternative
        // positions: there is nothing new to gain.
        if (position < 0 || position == p.GetAltPosition())
            return false;
        p.LearnPosition(position);
    } else if (e == 49 || e == 50) {
        // Progress is shown halved. Event 49 adds 50 to 99, capped at kMaxSkillProgress; event 50
        // draws a new value below the current one.
        shown.a = p.skillProgress / 2;
        const int progress = e == 49 ? std::min(p.skillProgress + 50 + RandBelow(50), CPlayer::kMaxSkillProgress)
                                     : RandBelow(p.skillProgress);
        p.skillProgress = static_cast<uint8_t>(progress);
        shown.b = progress / 2;
    } else if (e == 51 || e == 68 || e == 83 || e == 84) {
        ChangeAllAttributes(p, e == 51 || e == 68 ? 1 : -1);
    } else if (e == 54 || e == 57) {
        shown.a = p.freshness;
        // Example: freshness 75 becomes 37 (integer halving).
        p.freshness = static_cast<uint8_t>(p.freshness / 2);
        shown.b = p.freshness;
    } else if (e == 63 || e == 91 || e == 90) {
        shown.a = p.fitness;
        // Event 90 lowers fitness, 63 and 91 raise it, by 5 to 12 within 0..100.
        MoveWithin(p.fitness, (e == 90 ? -1 : 1) * StepIn(5, 12), 0, kMaxPercent);
        shown.b = p.fitness;
    } else if (e == 64 || e == 65) {
        MoveForm(p, e == 64 ? 1 : -1, shown);
    } else if (e == 70) {
        p.popularityHealth = static_cast<uint8_t>((p.popularityHealth & ~kPopularityMask) | kIdol);
    } else if (IsOneOf(e, {73, 74, 93, 99, 85, 98})) {
        // Events 85 and 98 raise both motivation and team spirit, the others lower both; A and B
        // are the new values, not the steps.
        const int sign = e == 85 || e == 98 ? 1 : -1;
        ChangeMotivationBy(p, 3, 6, sign);
        MoveWithin(team.teamSpirit, sign * StepIn(4, 11), 0, kMaxSpirit);
        shown.a = p.motivation;
        shown.b = team.teamSpirit;
    } else if (IsOneOf(e, {80, 81, 82, 87})) {
        // Events 80 and 81 are a payment to the player, booked as a player cost; 82 and 87 are
        // money he pays back, booked as income.
        const bool clubPays = e == 80 || e == 81;
        ChangeMotivationBy(p, 3, 6, clubPays ? 1 : -1);
        const uint32_t sum = PlayerSum(p);
        account.Book(clubPays ? kCostPlayer : kIncomeMiscellaneous, sum);
        shown.a = p.motivation;
        shown.b = ClampedSigned(sum);
    } else if (e == 94) {
        shown.a = p.strengthOffset;
        // B is read after the call, so it shows whatever AddStrengthOffset kept.
        p.AddStrengthOffset(StepIn(2, 5));
        shown.b = p.strengthOffset;
    } else if (e == 96) {
        // Three times the bonus, scaled by Rand()/32768.
        const uint32_t amount = Clamped((int64_t{p.GetBonus()} * 3 * Rand()) >> 15);
        account.Book(kCostYouthTeam, amount);
        shown.a = ClampedSigned(amount);
    }
    // Every number from 42 to 99 has a branch above. Only event 48 can fail; the others count as
    // happened even when a clamp left nothing changed.
    return true;
}

bool ApplyPlayerEvent(CTeam& team, int e, EventReport& report) {
    CPlayer* chosen = ChoosePlayer(team, e);
    if (!chosen)
        return false;
    CPlayer& p = *chosen;
    // The player is recorded before the change, so the report names him in the box and the news
    // line.
    report.player = &p;
    if (e < kFirstStyleGain)
        return GainTrait(p, true, e - kFirstCharacterGain);
    if (e < kFirstCharacterLoss)
        return GainTrait(p, false, e - kFirstStyleGain);
    if (e < kFirstStyleLoss) {
        LoseTrait(p, true, e - kFirstCharacterLoss);
        return true;
    }
    if (e < kFirstPrivateEvent) {
        LoseTrait(p, false, e - kFirstStyleLoss);
        return true;
    }
    return ApplyPrivateEvent(team, p, e, report.shown);
}

// A foreign player of the squad takes the nationality of the team's nation.
bool Naturalise(CTeam& team, int e, EventReport& report) {
    const WorldObject place = g_manager.ResolveRef(g_manager.GetTeamRef(&team), RefLevel::kNation);
    CNation* const* nation = std::get_if<CNation*>(&place);
    // A team whose nation reference resolves to something other than a nation has no nationality
    // to give.
    if (!nation || team.squad.empty())
        return false;
    const uint16_t number = (*nation)->nationNumber;
    for (int pick = 0; pick < kNaturalisationPicks; ++pick) {
        // Picks repeat. A squad where everyone already has the nationality fails after all 100
        // picks.
        CPlayer& p = *team.squad[static_cast<size_t>(RandBelow(static_cast<int>(team.squad.size())))];
        if (p.nationality == number || p.secondNationality == number)
            continue;
        // Event 156 replaces the first nationality; 157 sets the second one.
        if (e == 156)
            p.nationality = number;
        else
            p.secondNationality = static_cast<int16_t>(number);
        report.player = &p;
        return true;
    }
    return false;
}

// The share of a youth or amateur budget figure.
uint32_t BudgetShare(const CFinance& account, uint32_t figure) {
    // 20 to 49 % of the figure.
    return Clamped((20 + RandBelow(30)) * int64_t{account.GetFigure(figure)} / 100);
}

// The main sponsor's or the arena sponsor's basic sum moves by 3 to 10 %;
// without such a contract there is nothing to move.
bool ChangeSponsorAmount(CFinance& account, uint32_t record, int sign, EventShown& shown) {
    ContractRecord contract = account.GetContract(record);
    if (contract.amount == 0)
        return false;
    const uint32_t step = Clamped((3 + RandBelow(8)) * int64_t{contract.amount} / 100);
    // A fall cannot wrap, because the step is at most 10 % of the amount. Example: 100000 with a
    // draw of 4 moves by 7 %, 7000, to 107000 or 93000.
    contract.amount = sign > 0 ? Clamped(int64_t{contract.amount} + step) : contract.amount - step;
    account.Book(sign > 0 ? kIncomeSponsors : kCostMiscellaneous, step);
    account.SetContract(record, contract);
    shown.a = ClampedSigned(step);
    return true;
}

// Events 158 to 165: the manager's private money and salary, for the
// user's team alone.
void ChangeManagersMoney(int e, EventShown& shown) {
    const uint32_t sum = ManagerSum();
    // Events 158-160 add the sum to his balance, 161-163 take from it, 164 raises his salary and
    // 165 lowers it.
    if (e <= 160) {
        g_manager.balance = ClampedSigned(int64_t{g_manager.balance} + sum);
    } else if (e <= 163) {
        // He never pays more than he has.
        const int64_t taken = std::min<int64_t>(sum, std::max(g_manager.balance, 0));
        g_manager.balance = ClampedSigned(g_manager.balance - taken);
        // A shows what was taken, not the drawn sum. Example: balance 1000 and sum 3000 take 1000
        // and leave 0.
        shown.a = static_cast<int>(taken);
        return;
    } else {
        g_manager.salary = ClampedSigned(int64_t{g_manager.salary} + (e == 164 ? int64_t{sum} : -int64_t{sum}));
    }
    shown.a = ClampedSigned(sum);
}

// Every squad player's condition value by the same drawn step.
template <typename Member>
void ChangeSquad(CTeam& team, Member member, int sign, EventShown& shown) {
    // One step for the whole squad. A is that step, not the value of any player.
    shown.a = StepIn(2, 5);
    for (const PlayerPtr& p : team.squad)
        MoveWithin((*p).*member, sign * shown.a, 0, kMaxPercent);
}

bool ApplyTeamEvent(CTeam& team, int e, bool user, EventReport& report) {
    CFinance& account = team.account;
    EventShown& shown = report.shown;
    // Records the value before (A) and after (B) a drawn, clamped move.
    const auto spirit = [&shown](uint8_t& value, int sign, int least, int most, int max) {
        shown.a = value;
        MoveWithin(value, sign * StepIn(least, most), 0, max);
        shown.b = value;
    };
    // In each paired range the first numbers raise and the later ones lower.
    if (IsIn(e, 100, 109)) {
        spirit(team.teamSpirit, e <= 104 ? 1 : -1, 4, 11, kMaxSpirit);
    } else if (IsIn(e, 110, 113)) {
        team.ChangeMediaAttention(e <= 111 ? 100 : -100);
    } else if (IsIn(e, 114, 115)) {
        team.ChangeFinancialEnvironment(e == 114 ? 100 : -100);
    } else if (IsIn(e, 116, 125)) {
        // The absolute balance is used, so a debt still gives a positive sum. Example: balance
        // -200000 at 3 % gives 6000.
        const uint32_t amount = Clamped(StepIn(2, 5) * std::abs(int64_t{account.GetBalance()}) / 100);
        account.Book(e <= 120 ? kIncomeMiscellaneous : kCostMiscellaneous, amount);
        shown.a = ClampedSigned(amount);
    } else if (IsIn(e, 126, 131)) {
        spirit(team.fanReputation, e <= 128 ? 1 : -1, 2, 5, kMaxPercent);
    } else if (IsIn(e, 132, 139)) {
        spirit(team.clubConfidence, e <= 135 ? 1 : -1, 2, 5, kMaxPercent);
    } else if (IsIn(e, 140, 143)) {
        team.ChangeBoardAttitude(e <= 141 ? 100 : -100);
    } else if (IsIn(e, 144, 147)) {
        spirit(team.fightingSpirit, e <= 145 ? 1 : -1, 4, 11, kMaxSpirit);
    } else if (IsIn(e, 148, 155)) {
        const int sign = e <= 151 ? 1 : -1;
        const bool fitness = IsOneOf(e, {148, 149, 152, 153});
        ChangeSquad(team, fitness ? &CPlayer::fitness : &CPlayer::freshness, sign, shown);
    } else if (e == 156 || e == 157) {
        return Naturalise(team, e, report);
    } else if (IsIn(e, 158, 165)) {
        // For other teams these events change nothing but still count as happened.
        if (user)
            ChangeManagersMoney(e, shown);
    } else if (IsIn(e, 166, 169)) {
        const bool youth = e <= 167;
        const uint32_t amount = BudgetShare(account, youth ? kCostYouthTeam : kCostAmateurTeam);
        // Events 166 and 168 book the amount both as income and as the budget's cost; 167 and 169
        // book only the cost.
        if (e == 166 || e == 168)
            account.Book(kIncomeMiscellaneous, amount);
        account.Book(youth ? kCostYouthTeam : kCostAmateurTeam, amount);
        shown.a = ClampedSigned(amount);
    } else if (IsIn(e, 170, 172)) {
        // Event 170 raises the main sponsor's sum, 171 the arena sponsor's, and 172 lowers the
        // main sponsor's.
        return ChangeSponsorAmount(account, e == 171 ? kContractArenaSponsor : kContractMainSponsor, e == 172 ? -1 : 1,
                                   shown);
    } else if (IsIn(e, 173, 179)) {
        // Events 173-179 set fan moods 1 to 7.
        team.SetFanMood(e - 172, 100);
    } else {
        // Events 180-189 add 2 to one attribute of every squad player, and 190-199 take 2 off it,
        // within 0..15.
        const int attribute = (e - 180) % kAttributeCount;
        const int step = e < 190 ? 2 : -2;
        for (const PlayerPtr& p : team.squad)
            p->SetAttribute(attribute, std::clamp(p->GetAttribute(attribute) + step, 0, kMaxAttribute));
    }
    return true;
}

}  // namespace

bool RunPlayerEvent(CTeam& team, int event) {
    // The pool team without a club never takes events, and an out-of-range number is refused
    // before any table or branch is used.
    if (&team == &g_noClubTeam || event < 0 || event >= kPlayerEventKinds)
        return false;
    const bool user = IsUserTeam(&team);
    EventReport report;
    report.event = event;
    const bool happened = event < kFirstTeamEvent ? ApplyPlayerEvent(team, event, report)
                                                  : ApplyTeamEvent(team, event, user, report);
    if (!happened)
        return false;
    // The listener hears only events that happened, before the user is told.
    if (PlayerEventListener* listener = GetPlayerEventListener())
        listener->EventHappened(team, event);
    if (user)
        TellPlayerEvent(report);
    return true;
}

void CManager::RunPlayerEvents(CTeam* team) {
    if (!team || team == &g_noClubTeam)
        return;
    if (RandBelow(kHalves) < 2) {
        // An empty squad skips the player event without falling back to a team event; team events
        // still reach such a squad.
        if (team->squad.empty())
            return;
        // The draw falls on the first cumulative weight above it. Example: draw 0 gives event 0,
        // draw 1 gives event 1; a team draw of 4 gives event 100.
        RunPlayerEvent(*team, PlayerEventOfDraw(false, RandBelow(kPlayerEventDrawRange)));
    } else {
        RunPlayerEvent(*team, PlayerEventOfDraw(true, RandBelow(kTeamEventDrawRange)));
    }
}
