// The bright spots: rare cards with one special effect on the club, its
// squad or its account, always at full strength.
#include <algorithm>
#include <array>
#include <iterator>

#include "career/CoachingSkillTables.h"
#include "career/SkillEffects.h"
#include "engine/ScreenWords.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "world/Finance.h"
#include "world/Player.h"
#include "world/PlayerNames.h"
#include "world/PlayerWages.h"
#include "world/Team.h"
#include "world/TransferMarket.h"
#include "world/Vocabulary.h"

// Named apart from the other effects' helpers, which share a unity batch.
namespace bright_spots {
namespace {

// A climate step with this chance always comes, unless at its limit.
constexpr int kCertain = 100;
constexpr int kMaxPercentValue = 100;
constexpr int kConfidenceGain = 15;
constexpr int kReputationGain = 15;
constexpr int kDefenceGain = 20;
// Tries to find a player the effect fits before it gives up.
constexpr int kPlayerTries = 20;
// Kind 53 lifts only players below this strength class.
constexpr int kNewTalentBelowClass = 5;
// Kind 55 waives two tenths of every loan; kind 58 cuts four tenths of a wage.
constexpr uint32_t kWaivedTenths = 2;
constexpr uint32_t kWageCutTenths = 4;
// Kind 60 raises an investment's rate by a percentage point while it fits.
constexpr uint32_t kRateRise = 10;
constexpr uint32_t kRaisedRateBelow = 246;

CPlayer* RandomSquadPlayer(CTeam& club) {
    if (club.squad.empty())
        return nullptr;
    return club.squad[static_cast<size_t>(RandBelow(static_cast<int>(club.squad.size())))].get();
}

// Up to kPlayerTries random squad players, the first that fits; null when
// none of them did.
template <typename Fits>
CPlayer* TrySquadPlayers(CTeam& club, Fits fits) {
    for (int t = 0; t < kPlayerTries && !club.squad.empty(); ++t) {
        CPlayer* player = RandomSquadPlayer(club);
        if (fits(*player))
            return player;
    }
    return nullptr;
}

// A step of the club's climate that is certain unless at its limit, and
// the words for either outcome.
struct ClimateStep {
    bool (CTeam::*change)(int delta);
    int (CTeam::*grade)() const;
    const char* const* gradeNames;
    int gradeCount;
    const char* climbedTo;
    const char* atLimit;
};

constexpr ClimateStep kBoardStep = {&CTeam::ChangeBoardAttitude, &CTeam::GetBoardAttitude, g_nervesNames,
                                    kBoardAttitudeCount, "The managing committee's confidence is getting better to '",
                                    "The managing committee's confidence is already great."};
constexpr ClimateStep kMediaStep = {&CTeam::ChangeMediaAttention, &CTeam::GetMediaAttention, g_mediaAttentionNames,
                                    static_cast<int>(std::size(g_mediaAttentionNames)),
                                    "The media attention is increasing to '",
                                    "The media attention is already at the highest level."};
constexpr ClimateStep kFinanceStep = {&CTeam::ChangeFinancialEnvironment, &CTeam::GetFinancialEnvironment,
                                      g_financialGradeNames, static_cast<int>(std::size(g_financialGradeNames)),
                                      "The financial environment increases to '",
                                      "The financial environment can't be increased."};
constexpr ClimateStep kFansStep = {&CTeam::ChangeFanCount, &CTeam::GetFanAmount, g_fanAmountNames,
                                   static_cast<int>(std::size(g_fanAmountNames)),
                                   "The amount of fans is increasing to '", "It's not possible to win more fans."};

bool Climb(const ClimateStep& step, CTeam& club, std::string& message) {
    if (!(club.*step.change)(kCertain)) {
        message = step.atLimit;
        return false;
    }
    // A club read from a file may reach grades beyond the names: they take the last.
    const int grade = std::min((club.*step.grade)(), step.gradeCount - 1);
    message = std::string(step.climbedTo) + step.gradeNames[grade] + "'.";
    return true;
}

bool CalmFans(CTeam& club, std::string& message) {
    const bool set = club.SetFanMood(kMoodNormal, kCertain);
    message = "The fans are acting normal again.";
    return set;
}

// The more talent, the likelier a player is chosen; an empty squad draws
// nothing.
CPlayer* DrawByTalent(CTeam& club) {
    if (club.squad.empty())
        return nullptr;
    int total = 0;
    for (const PlayerPtr& p : club.squad)
        total += p->GetTalent() + 1;
    const int r = RandBelow(total);
    int cumulative = 0;
    for (const PlayerPtr& p : club.squad) {
        cumulative += p->GetTalent() + 1;
        if (cumulative > r)
            return p.get();
    }
    return nullptr;
}

// The skill he trains, or any, comes up to one level above his talent.
bool TeachSkill(CTeam& club, std::string& message) {
    CPlayer* player = DrawByTalent(club);
    if (!player)
        return true;
    int skill = player->GetSkillInTraining();
    if (skill < 0)
        skill = RandBelow(player->IsGoalkeeper() ? kKeeperSkillCount : kSkillCount);
    for (int level = player->GetSkillLevel(skill); level < player->GetTalent() + 1; ++level)
        player->ChangeSkillLevel(skill, 1);
    player->SetSkillTraining(-1);
    // A goalkeeper may still train a skill of the field from an earlier position.
    const int name = skill + (player->IsGoalkeeper() ? kKeeperSkillNameOffset : 0);
    const char* skillName = name < kSkillNameCount ? g_skillNames[name] : "";
    message = player->GetDisplayName(false) + " now has the skill '" + skillName + "'.";
    return true;
}

// A field player without a second position learns one on the other side of
// his throwing arm, or on the line.
bool TeachAlternativePosition(CTeam& club, std::string& message) {
    CPlayer* player =
        TrySquadPlayers(club, [](const CPlayer& p) { return p.GetAltPosition() < 0 && !p.IsGoalkeeper(); });
    if (!player)
        return true;
    std::array<int, 3> candidates = player->ThrowsLeft() ? std::array<int, 3>{kRightWing, kRightBack, kLinePlayer}
                                                         : std::array<int, 3>{kLeftBack, kLeftWing, kLinePlayer};
    for (int& position : candidates)
        if (position == player->GetPosition())
            position = kCentreBack;
    const int position = candidates[static_cast<size_t>(RandBelow(static_cast<int>(candidates.size())))];
    player->LearnPosition(position);
    message = player->GetDisplayName(false) + " has the alternative position " + PositionCode(position) + ".";
    return true;
}

// One strength class more for a player that fits; one at the top class has
// no class to gain and does not fit.
bool GainStrengthClass(CTeam& club, std::string& message, int belowClass) {
    CPlayer* player =
        TrySquadPlayers(club, [belowClass](const CPlayer& p) { return p.GetStrengthClass() < belowClass; });
    if (!player)
        return true;
    const int old = player->GetStrengthClass();
    player->ChangeStrength(1, false);
    message = player->GetDisplayName(false) + Format(" increases the strength from %d to %d.", old, old + 1);
    return true;
}

bool FindNewTalent(CTeam& club, std::string& message) {
    return GainStrengthClass(club, message, kNewTalentBelowClass);
}

bool FindNewStar(CTeam& club, std::string& message) { return GainStrengthClass(club, message, kMaxStrengthClass); }

// Every loan is settled and taken again for eight tenths, at its rate and
// for its term. The club books the two tenths waived; the account keeps the
// new loan in whole hundreds, so it may owe a few euros less than that.
bool WaiveLoans(CTeam& club, std::string& message) {
    CFinance& account = club.account;
    const CLeague* league = FindLeagueOfClub(&club);
    uint32_t waived = 0;
    // Without a league the loan cannot be taken again: nothing is waived.
    // From the back: a loan taken again goes to the end, behind those still to come.
    for (size_t i = account.TransactionCount(); league && i-- > 0;) {
        const FinanceTransaction loan = account.GetTransaction(i);
        if (!loan.loan)
            continue;
        FinanceTransaction reduced = loan;
        reduced.amount -= loan.amount * kWaivedTenths / 10;
        reduced = FinanceTransaction::Unpack(reduced.Pack());
        const int32_t capital = club.capital;
        account.SettleTransaction(i, club, false);
        // A loan whose eight tenths round to nothing is settled, not taken again.
        if (reduced.amount > 0 && !account.AddTransaction(reduced, *league, club, false)) {
            // The bank waives a part of a loan it has granted: a new credit
            // check must not end the loan, it runs on as it was.
            account.AppendTransaction(loan);
            club.capital = capital;
            continue;
        }
        waived += loan.amount * kWaivedTenths / 10;
    }
    account.SortTransactions();
    account.Book(kIncomeMiscellaneous, waived);
    message = Format("Repayment of loan of %u \x80.", waived);
    return true;
}

bool RaiseClubConfidence(CTeam& club, std::string& message) {
    const int old = club.clubConfidence;
    club.clubConfidence = static_cast<uint8_t>(std::min(old + kConfidenceGain, kMaxPercentValue));
    message = Format("The managing committee's confidence is increasing from %d to %d %%.", old, club.clubConfidence);
    return true;
}

bool RaiseFanReputation(CTeam& club, std::string& message) {
    const int old = club.fanReputation;
    club.fanReputation = static_cast<uint8_t>(std::min(old + kReputationGain, kMaxPercentValue));
    message = Format("The fan reputation is increasing from %d to %d.", old, club.fanReputation);
    return true;
}

bool CutWages(CTeam& club, std::string& message) {
    CPlayer* player = RandomSquadPlayer(club);
    if (!player)
        return true;
    PlayerContract contract = player->GetContract();
    const uint32_t salaryCut = contract.salary * kWageCutTenths / 10;
    const uint32_t bonusCut = contract.bonus * kWageCutTenths / 10;
    contract.salary -= salaryCut;
    contract.bonus -= bonusCut;
    player->SetContract(contract);
    message = player->GetDisplayName(false) +
              Format(" is getting %u \x80 less salary and %u \x80 less match bonus.", salaryCut, bonusCut);
    return true;
}

bool StrengthenDefence(CTeam& club, std::string& message) {
    CPlayer* player = RandomSquadPlayer(club);
    if (!player)
        return true;
    const int old = player->strengthOffset;
    player->AddStrengthOffset(kDefenceGain);
    message = player->GetDisplayName(false) +
              Format(" increases the defence strength from %d %% to %d %%.", old, int{player->strengthOffset});
    return true;
}

// Every investment is made again at a percentage point more, before the
// old one is ended: one the account refuses stays as it was.
bool RaiseInvestmentRates(CTeam& club, std::string& message) {
    CFinance& account = club.account;
    const CLeague* league = FindLeagueOfClub(&club);
    uint32_t rise = 0;
    // Without a league no investment can be made again: nothing rises.
    // From the back: the new one goes to the end, behind those still to come.
    for (size_t i = account.TransactionCount(); league && i-- > 0;) {
        FinanceTransaction investment = account.GetTransaction(i);
        // One at the top rate is not made again, and the message sums only the
        // investments whose rate rose.
        if (investment.loan || investment.rate >= kRaisedRateBelow)
            continue;
        investment.rate += kRateRise;
        if (!account.AddTransaction(investment, *league, club, false))
            continue;
        account.SettleTransaction(i, club, false);
        rise += investment.amount / 100;
    }
    account.SortTransactions();
    message = Format("The yearly interest income increases by %u \x80.", rise);
    return true;
}

using BrightSpotRule = bool (*)(CTeam& club, std::string& message);

// Kinds 46-60 in order.
constexpr std::array<BrightSpotRule, CCoachingSkill::kMaxBenefitKind - CCoachingSkill::kFirstBrightSpotKind + 1>
    kBrightSpotRules = {
        [](CTeam& club, std::string& message) { return Climb(kBoardStep, club, message); },
        [](CTeam& club, std::string& message) { return Climb(kMediaStep, club, message); },
        CalmFans,
        [](CTeam& club, std::string& message) { return Climb(kFinanceStep, club, message); },
        [](CTeam& club, std::string& message) { return Climb(kFansStep, club, message); },
        TeachSkill,
        TeachAlternativePosition,
        FindNewTalent,
        FindNewStar,
        WaiveLoans,
        RaiseClubConfidence,
        RaiseFanReputation,
        CutWages,
        StrengthenDefence,
        RaiseInvestmentRates,
};

}  // namespace
}  // namespace bright_spots

bool ApplyBrightSpot(const SkillEffect& effect, CTeam& club, std::string& message) {
    using bright_spots::kBrightSpotRules;
    const int index = effect.kind - CCoachingSkill::kFirstBrightSpotKind;
    // A kind past the rules comes only from a damaged save.
    if (index < 0 || index >= static_cast<int>(kBrightSpotRules.size()))
        return true;
    return kBrightSpotRules[static_cast<size_t>(index)](club, message);
}
