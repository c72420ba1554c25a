// A week of the manager's possessions: the home he lives in saves living
// costs, what he does not use earns rent or interest, and the things he
// uses bring points towards his skill groups or lift his club.
#include <algorithm>
#include <array>

#include "career/PropertyTables.h"
#include "platform/Random.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

namespace {

constexpr uint8_t kLastHousing = 7;
constexpr uint8_t kHighRiser = 47;
constexpr uint8_t kRandomSkillKind = 48;
constexpr uint8_t kTShirtPrinter = 49;
// Yearly rates in whole percent, paid by the week: value × rate / 5200.
constexpr int64_t kWeeksInPercent = 5200;
constexpr int64_t kHomeSavingRate = 7;
// The home saves at most this share of the month's living costs a week.
constexpr int64_t kSavingShareNumerator = 3;
constexpr int64_t kSavingShareDenominator = 40;
constexpr int kSpiritMax = 200;
constexpr int kHundredMax = 100;

// The skill groups, in the order of the manager's progress.
enum SkillGroup : int {
    kTrainingOrganisation,
    kPsychology,
    kYouthPromotion,
    kNegotiation,
    kPublicRelations,
    kPenetration,
};

// Points towards a skill group: the kind's chance in per cent a week, the
// chances above 100 % giving a point per hundred.
struct SkillItem {
    uint8_t kind;
    SkillGroup group;
    int chance;
};
constexpr std::array<SkillItem, 20> kSkillItems = {{
    {22, kTrainingOrganisation, 10}, {23, kTrainingOrganisation, 20}, {24, kTrainingOrganisation, 50},
    {25, kTrainingOrganisation, 100}, {26, kTrainingOrganisation, 200}, {27, kPsychology, 20},
    {28, kPsychology, 50}, {29, kPsychology, 100}, {30, kYouthPromotion, 20}, {31, kYouthPromotion, 50},
    {32, kYouthPromotion, 200}, {33, kNegotiation, 10}, {34, kNegotiation, 20}, {35, kNegotiation, 50},
    {36, kPublicRelations, 50}, {37, kPublicRelations, 100}, {38, kPublicRelations, 200},
    {39, kPenetration, 20}, {40, kPenetration, 50}, {41, kPenetration, 100},
}};

// A club value one step up now and then.
enum class ClubValue { kTeamSpirit, kFightingSpirit, kConfidence, kFanReputation };
struct ClubItem {
    uint8_t kind;
    ClubValue value;
    int chance;
};
constexpr std::array<ClubItem, 6> kClubItems = {{
    {42, ClubValue::kTeamSpirit, 10}, {43, ClubValue::kTeamSpirit, 20}, {44, ClubValue::kFightingSpirit, 10},
    {45, ClubValue::kConfidence, 10}, {46, ClubValue::kConfidence, 20}, {kTShirtPrinter, ClubValue::kFanReputation, 10},
}};

bool Chance(int percent) { return RandBelow(100) < percent; }

// The yearly percentage an item earns while he does not live in it or use it.
int64_t RentPercent(uint8_t kind) {
    if (kind >= 1 && kind <= 4)
        return 4;
    if (kind >= 5 && kind <= kLastHousing)
        return 5;
    switch (kind) {
    case 11: return 3;
    case kHighRiser: return 4;
    case kTShirtPrinter: return 8;
    default: return 0;
    }
}

bool IsHousing(uint8_t kind) { return kind <= kLastHousing; }

// He lives in his most valuable home, the first of equal ones; the other
// things he uses count as worth nothing here.
bool LivesIn(const CManager& m, const CProperty& item) {
    const uint32_t value = item.GetValue();
    bool earlier = true;
    for (const auto& other : m.usedProperty) {
        if (other.get() == &item) {
            earlier = false;
            continue;
        }
        const uint32_t otherValue = IsHousing(other->kind) ? other->GetValue() : 0;
        if (otherValue > value || (earlier && otherValue == value))
            return false;
    }
    return true;
}

// His money is held to 32 bits: a wrapped sum would turn a fortune into debt.
void Earn(CManager& m, int64_t amount) {
    m.balance = static_cast<int32_t>(std::clamp<int64_t>(m.balance + amount, INT32_MIN, INT32_MAX));
}

void LiftClub(CTeam& club, ClubValue value) {
    const auto up = [](uint8_t& v, int most) { v = static_cast<uint8_t>(std::min(v + 1, most)); };
    switch (value) {
    case ClubValue::kTeamSpirit: return up(club.teamSpirit, kSpiritMax);
    case ClubValue::kFightingSpirit: return up(club.fightingSpirit, kSpiritMax);
    case ClubValue::kConfidence: return up(club.clubConfidence, kHundredMax);
    case ClubValue::kFanReputation: return up(club.fanReputation, kHundredMax);
    }
}

void UseHome(CManager& m, const CProperty& item) {
    const int64_t value = item.GetValue();
    if (LivesIn(m, item)) {
        const int64_t most = int64_t{m.GetMonthlyLivingCosts()} * kSavingShareNumerator / kSavingShareDenominator;
        Earn(m, std::min(value * kHomeSavingRate / kWeeksInPercent, most));
    } else {
        Earn(m, value * RentPercent(item.kind) / kWeeksInPercent);
    }
}

void UseItem(CManager& m, const CProperty& item, CTeam* club) {
    const uint8_t kind = item.kind;
    if (IsHousing(kind))
        return UseHome(m, item);
    if (kind == kHighRiser)
        return Earn(m, int64_t{item.GetValue()} * RentPercent(kind) / kWeeksInPercent);
    if (kind == kRandomSkillKind) {
        ++m.skillGroupProgress[static_cast<size_t>(RandBelow(CManager::kSkillGroups))];
        return;
    }
    for (const SkillItem& s : kSkillItems)
        if (s.kind == kind && Chance(s.chance))
            m.skillGroupProgress[static_cast<size_t>(s.group)] += std::max(1, s.chance / 100);
    for (const ClubItem& c : kClubItems)
        if (c.kind == kind && Chance(c.chance) && club)
            LiftClub(*club, c.value);
}

}  // namespace

void CProperty::ApplyWeeklyEffect(CManager& manager, CTeam& club) const {
    // The "no club" stand-in is shared by everyone without a club: no item of his may lift its values.
    CTeam* his = &club == &g_noClubTeam ? nullptr : &club;
    if (IsUsed())
        UseItem(manager, *this, his);
    else
        Earn(manager, int64_t{GetValue()} * RentPercent(kind) / kWeeksInPercent);
}
