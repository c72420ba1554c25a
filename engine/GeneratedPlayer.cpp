/*
 * Draws every value of a new player from a PlayerRecipe through DrawPlayerValues, which calls the
 * helpers in a fixed order: talent, strength, age and its strength offset, hand and positions,
 * skills, height, traits, and last a contract. Every helper draws from the shared random
 * generator, so that order also fixes which draw each value gets. Talent runs through most of the
 * chain: it caps strength and scales the offset, the skill chances and levels, and the height. The
 * hand decides the alternative back position.
 */
#include <algorithm>

#include "engine/GeneratedPeople.h"
#include "platform/GameOptions.h"
#include "platform/Random.h"
#include "world/GameDate.h"
#include "world/Player.h"

namespace {

// Talents are drawn in tenths, 0.0-3.9.
constexpr int kTalentTenths = 10;
// The highest tenth a talent can be drawn at: with a top talent of 3, as the 0.0-3.9 above
// implies, it is (3 + 1) * 10 - 1 = 39.
constexpr int kMaxTalentTenths = (kMaxGeneratedTalent + 1) * kTalentTenths - 1;

constexpr int kMinAge = 17;
// An end of the age range above this, or below kMinAge, is out of range: a low end then falls back
// to 17 and a high end to kMaxDrawnAge.
constexpr int kMaxAgeCentre = 99;
constexpr int kMaxDrawnAge = 67;
constexpr int kYoungUntil = 23;  // below it a player may still be better than his class
constexpr int kOldFrom = 30;     // above it he may be worse

constexpr int kAltPositionChanceInTen = 2;
constexpr int kLeftHandedOutOfEleven = 3;  // draws 8-10 of 0-10
constexpr int kSkillTries = 2;
constexpr int kSkillDeficitAbove = 90;

constexpr int kBaseHeight = 175;
constexpr int kWomensHeightCut = 10;
constexpr int kHeightSpreadRange = 40;

constexpr int kCharacterTraitFirstBit = 5;
constexpr int kStyleTraitFirstBit = 6;
constexpr int kHealthTypeShift = 2;

constexpr uint8_t kGoalkeeperNumber = 1;
constexpr uint8_t kFieldPlayerNumber = 2;  // the club makes numbers unique
constexpr int kContractMatches = 14;
// Without a club the demand is reckoned as for the top league.
constexpr int kContractLeagueLevel = 1;

bool OneInFour() { return RandBelow(4) == 0; }

// lo + a value up to hi; a range turned upside down gives lo = hi.
int DrawBetween(int lo, int hi) {
    // An upside-down range holds one value: lo 5, hi 3 always draws 3.
    lo = std::min(lo, hi);
    return lo + RandBelow(hi - lo + 1);
}

int DrawTalent(const PlayerRecipe& r) {
    // An out-of-range end falls back to the full range's end instead of being clamped: centre 0.2,
    // spread 0.5 gives lo -3, which becomes 0, and a high end of 45 becomes 39.
    int lo = static_cast<int>((r.talentCentre - r.talentSpread) * kTalentTenths);
    if (lo < 0 || lo > kMaxTalentTenths)
        lo = 0;
    int hi = static_cast<int>((r.talentCentre + r.talentSpread) * kTalentTenths);
    if (hi < 0 || hi > kMaxTalentTenths)
        hi = kMaxTalentTenths;
    // The limit caps the whole talent: limit 1 lets hi reach 19 at most, so centre 1.5, spread 0.5
    // draws 10-19 and always gives talent 1.
    hi = std::min(hi, r.talentLimit * kTalentTenths + kTalentTenths - 1);
    return std::clamp(DrawBetween(lo, hi) / kTalentTenths, 0, kMaxGeneratedTalent);
}

int DrawStrength(const PlayerRecipe& r, int talent) {
    // The cap is 4 at talent 0 and 10 at talent 3, so strength fits the four bits it gets in
    // strengthTalent.
    const int cap = 2 * talent + 4;
    int lo = static_cast<int>(r.strengthCentre - static_cast<float>(r.strengthSpread));
    if (lo < 1 || lo > cap)
        lo = 1;
    int hi = static_cast<int>(r.strengthCentre + static_cast<float>(r.strengthSpread));
    if (hi < 1 || hi > cap)
        hi = cap;
    return DrawBetween(lo, hi);
}

int DrawAge(const PlayerRecipe& r) {
    int lo = r.ageCentre - r.ageSpread;
    if (lo < kMinAge || lo > kMaxAgeCentre)
        lo = kMinAge;
    int hi = r.ageCentre + r.ageSpread;
    if (hi < kMinAge || hi > kMaxAgeCentre)
        hi = kMaxDrawnAge;
    return DrawBetween(lo, hi);
}

int DrawStrengthOffset(int age, int strength, int talent) {
    // Under 23 the chance of a bonus is itself drawn below 10 + 5 * talent percent and the bonus
    // is up to 24 - 2 * strength: strength 5, talent 2 draws the chance below 20 and the bonus
    // 0-14. Over 30 a loss of up to 2 * strength + 4 comes at a chance below 30 - 5 * talent; ages
    // 23-30 keep 0.
    if (age < kYoungUntil) {
        if (ChancePercent(RandBelow(talent * 5 + 10)))
            return RandBelow(25 - 2 * strength);
    } else if (age > kOldFrom) {
        if (ChancePercent(RandBelow(30 - 5 * talent)))
            return -RandBelow(2 * strength + 5);
    }
    return 0;
}

bool DrawLeftHand(int position) {
    if (position == kRightWing || position == kRightBack)
        return true;
    if (position == kLeftBack || position == kLeftWing)
        return false;
    return RandBelow(11) >= 11 - kLeftHandedOutOfEleven;
}

// The alternative position of a field player, -1 for none.
int DrawAltPosition(int position, bool leftHand) {
    if (position == kGoalkeeper || RandBelow(10) >= kAltPositionChanceInTen)
        return -1;
    // Draw 0 gives centre back and 1 line player, unless that is the own position; every other
    // case gives the back on the side opposite the hand, or centre back when that back is the own
    // position.
    const int r = RandBelow(5);
    if (r == 0 && position != kCentreBack)
        return kCentreBack;
    if (r == 1 && position != kLinePlayer)
        return kLinePlayer;
    const int oppositeBack = leftHand ? kRightBack : kLeftBack;
    return oppositeBack == position ? kCentreBack : oppositeBack;
}

void DrawSpecialSkills(CPlayer& p, int age, int talent) {
    // Talent 2 at age 25 gives a 50 percent chance per try; a granted skill starts at level 2 and
    // rises by up to 2 through two more draws at the same chance.
    const int c = 15 + 5 * talent + age;
    for (int i = 0; i < kSkillTries; ++i) {
        if (!ChancePercent(c))
            continue;
        int level = 2;
        level += ChancePercent(c) ? 1 : 0;
        level += ChancePercent(c) ? 1 : 0;
        // On 9 draws in 100 (91-99) the level becomes kSkillDeficit; any level is then capped at
        // talent + 1.
        if (RandBelow(100) > kSkillDeficitAbove)
            level = kSkillDeficit;
        level = std::min(level, talent + 1);
        int skill = RandBelow(kKeeperSkillCount);
        if (!p.IsGoalkeeper())
            skill += (Rand() >> 14) * kKeeperSkillCount;  // the first or the second skill word
        p.SetSkillLevel(skill, level);
    }
}

int DrawHeight(int position, int talent) {
    int height = kBaseHeight - (IsWomensGame() ? kWomensHeightCut : 0);
    if (position == kRightBack || position == kCentreBack || position == kLeftBack)
        height += kBackHeightBonus;
    height += kHeightPerTalent * talent;
    // k, drawn 0-39, sets the spread: k 20 adds -10 to +9.
    const int k = RandBelow(kHeightSpreadRange);
    return height + RandBelow(k) - k / 2;
}

void DrawTraits(CPlayer& p) {
    if (OneInFour())
        p.characterTraits |= static_cast<uint16_t>(1u << (kCharacterTraitFirstBit + RandBelow(kCharacterTraitCount)));
    if (OneInFour())
        p.styleTraits |= static_cast<uint16_t>(1u << (kStyleTraitFirstBit + RandBelow(kStyleTraitCount)));
    if (OneInFour())
        p.popularityHealth |= static_cast<uint8_t>((1 + (Rand() >> 13)) << kHealthTypeShift);
}

void SetStartingContract(CPlayer& p, const PlayerRecipe& r) {
    const ContractDemand demand =
        p.ComputeContractDemand(r.professional, kContractLeagueLevel, kContractMatches, r.inflationPermille);
    PlayerContract contract;
    contract.salary = demand.salary * 9 / 10;
    contract.bonus = demand.bonus * 9 / 10;
    contract.professional = r.professional;
    contract.years = demand.years;
    p.SetContract(contract);
}

}  // namespace

void DrawPlayerValues(CPlayer& p, const PlayerRecipe& r) {
    const int talent = DrawTalent(r);
    const int strength = DrawStrength(r, talent);
    // Strength in the high four bits, talent in the low: strength 7, talent 2 gives 0x72.
    p.strengthTalent = static_cast<uint8_t>(strength << 4 | talent);

    const int age = DrawAge(r);
    p.birthday = DrawBirthdayInYear(g_gameDate.Year() - age);
    p.strengthOffset = static_cast<int8_t>(DrawStrengthOffset(age, strength, talent));

    const bool leftHand = DrawLeftHand(r.position);
    p.handAndSlot = leftHand ? CPlayer::kLeftHand : 0;
    const int alt = DrawAltPosition(r.position, leftHand);
    // The alternative position is stored plus one, so none (-1) leaves the high bits 0.
    p.positions = static_cast<uint8_t>((alt + 1) << 4 | r.position);

    DrawSpecialSkills(p, age, talent);
    p.height = static_cast<uint8_t>(DrawHeight(r.position, talent));
    DrawTraits(p);

    p.contractFlags = r.professional ? CPlayer::kProfessional : 0;
    p.number = p.IsGoalkeeper() ? kGoalkeeperNumber : kFieldPlayerNumber;
    // Comes last, so the demand is computed from a player whose other values are all set.
    SetStartingContract(p, r);
}
