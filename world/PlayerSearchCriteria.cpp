/*
 * Turns a PlayerSearchFilter into ready test masks. A zero mask becomes all ones, so that test
 * passes everyone. The skill mask is split into three masks over the skill words, the trait masks
 * become the record's trait bits, and the name text is split into the starts of the first and last
 * name. RestPasses then makes the tests the inline BitsPass leaves: fee, contract, names and age.
 */
#include "world/PlayerSearchCriteria.h"

#include <algorithm>

namespace {

constexpr uint16_t kAllBits16 = 0xFFFF;
constexpr uint16_t kTopStrengthBit = 1u << 10;
// Together with the widening below, a search for class 10 also finds classes 11-15 (bits 11-15).
constexpr uint16_t kStrengthAboveTop = 0xF800;  // classes 11-15 go with class 10
constexpr uint8_t kTopTalentBit = 1u << 3;
constexpr uint8_t kHighestTalentBit = 1u << 4;
constexpr int kSkillsPerWord = 5;
constexpr int kSkillBitsWidth = 3;
constexpr int kFirstSkillShift = 12;
constexpr uint16_t kSkillAtLeastTwo = 6;  // a level of 2, 3 or 4 has one of these bits
constexpr int kYoungestAgeBit = 17;
constexpr int kAgeBits = 32;

// Requested skills of one group of five as the bits of a skill word they
// test.
uint16_t SkillTestMask(uint16_t skillMask, int firstSkill) {
    // Skill i of the group is a three-bit field at shift 12 - 3i. For example, skillMask bit 5
    // with firstSkill 5 is i = 0, so the test becomes 6 << 12 = 0x6000; i = 4 tests 6 << 0.
    uint16_t test = 0;
    for (int i = 0; i < kSkillsPerWord; ++i)
        if (skillMask & (1u << (firstSkill + i)))
            test |= kSkillAtLeastTwo << (kFirstSkillShift - kSkillBitsWidth * i);
    return test;
}

uint16_t TraitTestMask(uint16_t listMask, int traitCount) {
    uint16_t test = 0;
    // The loop stops once no higher requested bit remains, so an empty mask yields 0 and the trait
    // test is skipped.
    for (int i = 0; i < traitCount && (listMask >> i) != 0; ++i)
        if (listMask & (1u << i))
            test |= CPlayer::TraitBit(i);
    return test;
}

bool StartsWith(const std::string& text, const std::string& start) {
    // An empty start matches any text; otherwise the prefix must match exactly, case included.
    return start.empty() || (text.compare(0, start.size(), start) == 0 && text.size() >= start.size());
}

}  // namespace

PlayerSearchCriteria::PlayerSearchCriteria(const PlayerSearchFilter& f)
    : listedOnly_(f.listedOnly),
      fixedFeeOnly_(f.fixedFeeOnly),
      contractEndsOnly_(f.contractEndsOnly),
      strength_(f.strengthMask ? f.strengthMask : kAllBits16),
      position_(f.positionMask ? f.positionMask : 0xFF),
      talent_(f.talentMask ? f.talentMask : 0xFF),
      age_(f.ageMask ? f.ageMask : 0xFFFFFFFF),
      firstWord_(f.skillMask ? SkillTestMask(f.skillMask, 0) : kAllBits16),
      secondWord_(f.skillMask ? SkillTestMask(f.skillMask, kSkillsPerWord) : kAllBits16),
      keeper_(f.skillMask ? SkillTestMask(f.skillMask, 2 * kSkillsPerWord) : kAllBits16),
      style_(TraitTestMask(f.styleTraitMask, kStyleTraitCount)),
      character_(TraitTestMask(f.characterTraitMask, kCharacterTraitCount)) {
    if (strength_ & kTopStrengthBit)
        strength_ |= kStrengthAboveTop;
    if (talent_ & kTopTalentBit)
        talent_ |= kHighestTalentBit;
    // The computer clubs search many times a week and name no one.
    if (f.name.empty())
        return;
    const size_t blank = f.name.find(' ');
    if (blank == std::string::npos || blank == 0) {
        lastName_ = f.name;
    } else {
        firstName_ = f.name.substr(0, blank);
        // For example, "Jo Sm" gives first "Jo" and last "Sm"; "Jo van Sm" gives last "van Sm",
        // since only the first blank splits.
        lastName_ = f.name.substr(blank + 1);
    }
    byName_ = !firstName_.empty() || !lastName_.empty();
}


// Ages outside 17-48 count in the first or the last age bit.
bool PlayerSearchCriteria::RestPasses(const CPlayer& p) const {
    if (fixedFeeOnly_ && p.GetFixedTransferFee() == 0)
        return false;
    if (contractEndsOnly_ && p.contractYears > 1 && p.IsProfessional())
        return false;
    if (byName_ && (!StartsWith(p.lastName, lastName_) || !StartsWith(p.firstName, firstName_)))
        return false;
    // For example, age 16 gives -1 and is clamped to bit 0; age 50 gives 33 and is clamped to bit
    // 31.
    const int bit = std::clamp(p.GetAge() - kYoungestAgeBit, 0, kAgeBits - 1);
    return age_ & (1u << bit);
}
