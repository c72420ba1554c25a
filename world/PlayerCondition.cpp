// A player's condition moving by chance, his availability, and the pull of
// each new season back towards the means.
#include <algorithm>
#include <cstdlib>

#include "platform/Random.h"
#include "world/Player.h"
#include "world/PlayerMath.h"

namespace {

// Motivation's mean: ChangeMotivation measures its distance from it, and StartNewSeason pulls
// motivation back to it.
constexpr int kNeutralMotivation = 100;

// Day-code bits of the competitions each half of the status word bars from.
constexpr uint16_t kInternationalCompetitions = 0xF800;
constexpr uint16_t kNationalCompetitions = 0x07C0;

// A per-mille chance that an injury changes the health type, and the type it then sets.
struct InjuryRisk {
    int chancePerMille;
    int healthType;
};

// Kinds not listed get a zero chance and normal health.
InjuryRisk RiskOfInjury(int kind) {
    switch (kind) {
        case 0: case 13: case 16:
            return {250, kWeakHealth};
        case 2:
            return {350, kWeakHealth};
        case 4: case 9: case 20:
            return {750, kWeakHealth};
        case 1: case 3: case 5: case 6: case 7: case 10: case 12: case 14: case 15: case 18: case 23:
            return {5, kSelfPitying};
        case 8: case 11: case 17: case 19:
            return {10, kSelfPitying};
        case 21: case 22: case 24: case 25: case 26:
            return {10, kOftenInjured};
        default:
            return {0, kHealthNormal};
    }
}

}  // namespace

// q is a per-cent chance for each of the |steps| single moves, drawn one by one. Its base is
// lowest 25 away from 100 and grows on both sides: 100 gives 25, 120 gives 5, 140 gives 15.
// Example: motivation 115, steps -2, no traits: q is 10, raised to 15 because the move heads for
// 100, then halved to 7 above 110.
void CPlayer::ChangeMotivation(int steps) {
    int q = std::abs(25 - std::abs(kNeutralMotivation - motivation));
    if (HasCharacterTrait(kCheerfulPlayer) && steps > 0)
        q += 5;
    if (HasCharacterTrait(kTroubleSpot) && steps < 0)
        q += 5;
    if (HasCharacterTrait(kHothead) && q < 10)
        q += 5;
    const bool towardsNeutral =
        (motivation > kNeutralMotivation && steps < 0) || (motivation < kNeutralMotivation && steps > 0);
    if (q < 15 && towardsNeutral)
        q = 15;
    if (motivation > 110)
        q /= 2;
    // Each step is clamped to 0..kMaxMotivation, so steps past a limit are lost.
    for (int i = 0; i < std::abs(steps); ++i)
        if (RandBelow(100) < q)
            motivation = static_cast<uint8_t>(std::clamp(motivation + (steps > 0 ? 1 : -1), 0, kMaxMotivation));
}

// Popularity is a three-state ladder in the low two bits of popularityHealth: normal moves to idol
// or unpopular by the event's sign, and either extreme moves back to normal. Returns whether it
// moved.
bool CPlayer::ChangePopularity(int eventStrength) {
    const int popularity = GetPopularity();
    if ((eventStrength >= 1 && popularity == kIdol) || (eventStrength < 0 && popularity == kUnpopular))
        return false;
    // The event's size is the chance, out of 2000 from normal and out of 1000 from an extreme; a
    // strength of 50 from normal needs a draw below 50 of 2000.
    if (RandBelow(popularity == kPopularityNormal ? 2000 : 1000) >= std::abs(eventStrength))
        return false;
    int next = kPopularityNormal;
    if (popularity == kPopularityNormal)
        next = eventStrength >= 1 ? kIdol : kUnpopular;
    popularityHealth = static_cast<uint8_t>((popularityHealth & ~0x03) | next);
    return true;
}

// Weak health draws with a zero chance whose outcome is normal health, and strong health at half
// the kind's chance, so kind 4's 750 becomes 375. Without a hit, anyone not strong may still turn
// strong (a draw below 4 of 1000) or normal (4 to 9).
void CPlayer::UpdateHealthAfterInjury(int injuryKind) {
    const int health = GetHealthType();
    InjuryRisk risk = health == kWeakHealth ? InjuryRisk{0, kHealthNormal} : RiskOfInjury(injuryKind);
    if (health == kStrong)
        risk.chancePerMille /= 2;
    int next = health;
    if (ChancePerMille(risk.chancePerMille)) {
        next = risk.healthType;
    } else if (health != kStrong) {
        const int draw = RandBelow(1000);
        if (draw < 4)
            next = kStrong;
        else if (draw < 10)
            next = kHealthNormal;
    }
    // The health type lives in bits 2 to 4; the popularity bits are kept.
    popularityHealth = static_cast<uint8_t>((popularityHealth & ~0x1C) | next << 2);
}

// Status 0 is the free case. Otherwise an injury bars everything, an international ban bars masks
// touching bits 11 to 15, a nonzero day count bars masks touching bits 6 to 10, and the absent bit
// bars the rest whatever the mask.
bool CPlayer::IsAvailable(uint16_t competitionMask) const {
    if (status == 0)
        return true;
    if (status & kInjured)
        return false;
    if ((competitionMask & kInternationalCompetitions) && (status & kInternationalBan))
        return false;
    if ((competitionMask & kNationalCompetitions) && (status >> kDaysOutShift))
        return false;
    return !(status & kAbsent);
}

// The count is clamped to 0..kMaxAbsenceDays and only lengthened: a shorter absence than the
// running one is dropped. Ban and suspension bits survive; of the other bits only kAbsent and the
// day count are set, and the rest are cleared.
void CPlayer::SetAbsence(int days) {
    const int n = std::clamp(days, 0, kMaxAbsenceDays);
    if (n < (status >> kDaysOutShift))
        return;
    status = static_cast<uint16_t>((status & (kInternationalBan | kSuspended)) | kAbsent | n << kDaysOutShift);
}

// positionExperience keeps the last position in its top three bits and its match count in the low
// five, and a new position restarts the count. Example: count 7 at a kFlexible player's regular
// position 2 gains 2 to 9 there; sent to position 5 he starts over at 0 + 4 = 4.
void CPlayer::CountMatchOnPosition(int position) {
    int gain = position == GetPosition() || position == GetAltPosition() ? 1 : 3;
    gain += HasStyleTrait(kFlexible) ? 1 : 0;
    gain -= HasStyleTrait(kSpecialist) ? 1 : 0;
    const int start = (positionExperience >> 5) == position ? (positionExperience & 0x1F) : 0;
    const int count = std::clamp(start + gain, 0, kMaxPositionCount);
    positionExperience = static_cast<uint8_t>((position & 7) << 5 | count);
}

// Each value is a fixed base plus a RandBelow draw; the average form starts at the drawn form and
// every attribute at 2 plus a draw.
void CPlayer::RandomizeCondition() {
    formByte = static_cast<uint8_t>(7 + RandBelow(5));
    averageForm = formByte;
    fitness = static_cast<uint8_t>(25 + RandBelow(20));
    freshness = static_cast<uint8_t>(55 + RandBelow(20));
    motivation = static_cast<uint8_t>(97 + RandBelow(7));
    for (int i = 0; i < kAttributeCount; ++i)
        SetAttribute(i, 2 + RandBelow(4));
}

// Season counters are cleared and each condition value loses half its distance from its mean,
// FloorDiv rounding down: fitness 45 becomes 37, and 20 becomes 25.
void CPlayer::StartNewSeason() {
    suspensions = league7mGoals = leagueMatches = intlClubMatches = intlGoals = 0;

    const int form = kNeutralForm + FloorDiv(GetForm() - kNeutralForm, 2);
    // Only the form bits and the went-up and went-down flags are replaced; the rest of formByte is
    // kept.
    formByte = static_cast<uint8_t>((formByte & ~(kFormMask | kFormWentUp | kFormWentDown)) | form);
    averageForm = static_cast<float>(form);
    freshness = static_cast<uint8_t>(50 + FloorDiv(freshness - 50, 2));
    // Under 19 he may grow: only draws above 5 add the draw minus 5.
    if (GetAge() < 19)
        height = static_cast<uint8_t>(height + std::max(0, RandBelow(8) - 5));
    fitness = static_cast<uint8_t>(30 + FloorDiv(fitness - 30, 2));
    // Above the mean motivation falls back harder than it climbs from below.
    const int d = motivation - kNeutralMotivation;
    // Motivation 112 becomes 104, a third of 12 kept; 90 becomes 95.
    motivation = static_cast<uint8_t>(kNeutralMotivation + (d > 0 ? d / 3 : FloorDiv(d, 2)));

    averageGrade = 0;
    cupGoals = cards = 0;
    leagueGoals = 0;
    for (int i = 0; i < kAttributeCount; ++i)
        SetAttribute(i, GetAttribute(i) / 2);
    // Professionals count a year off, not below 0; amateurs always get one year.
    contractYears = IsProfessional() ? static_cast<uint8_t>(std::max(contractYears - 1, 0)) : 1;
    styleTraits &= static_cast<uint16_t>(~kChangedTeam);
}
