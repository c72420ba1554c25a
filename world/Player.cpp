/*
 * Reads and writes a player's file record and edits his packed fields in place: names, age outside
 * the common date range, traits, positions, skill levels, salary, extension options and strength
 * offset. One field list drives both writing and reading, so the stored order is the same both
 * ways. Save games put the season state ahead of the fixed fields.
 */
#include "world/Player.h"

#include <algorithm>
#include <utility>

#include "platform/BinaryFile.h"
#include "platform/Date.h"
#include "platform/FileFields.h"
#include "world/GameDate.h"
#include "world/Vocabulary.h"

namespace {

constexpr int kMinNicknameLength = 2;

}  // namespace

namespace {

// The running game's values of a player; save games put them first.
template <typename Io, typename Player>
void SeasonStateFields(Io& io, Player& p) {
    io(p.suspensions, p.league7mGoals, p.bonusTens, p.honours[3], p.leagueMatches, p.intlClubMatches, p.allMatches,
       p.honours[2], p.intlGoals, p.honours[6], p.salaryHundreds, p.fixedFeeHundreds, p.formByte, p.averageForm,
       p.positionExperience, p.freshness, p.honours[0], p.fitness, p.nationalMatches, p.nationalGoals,
       p.honours[5], p.motivation, p.averageGrade, p.honours[4], p.cupGoals, p.cards, p.leagueGoals, p.status,
       p.honours[1], p.attributes, p.skillTraining, p.skillProgress, p.contractYears);
}

template <typename Io, typename Player>
bool PlayerFields(Io&& io, Player& p, uint8_t saveGame) {
    // The season block comes first and exists only in save games; a failed read stops before the
    // fixed fields.
    if (saveGame) {
        SeasonStateFields(io, p);
        if (!io.Ok())
            return false;
    }
    io(p.strengthOffset, p.characterTraits, p.styleTraits, p.birthday, p.handAndSlot, p.height, p.popularityHealth,
       p.nationality, p.secondNationality, p.positions, p.number, p.skillWords, p.strengthTalent, p.contractFlags,
       p.firstName, p.nickname, p.lastName);
    return io.Ok();
}

}  // namespace

// The same template with a writer or a reader keeps the two field orders from drifting apart.
bool CPlayer::Write(BinaryFile& f, uint8_t saveGame) const { return PlayerFields(FieldWriter(f), *this, saveGame); }

bool CPlayer::Read(BinaryFile& f, uint8_t saveGame) { return PlayerFields(FieldReader(f), *this, saveGame); }

bool CPlayer::HasNickname() const { return nickname.size() >= kMinNicknameLength; }

std::string CPlayer::GetDisplayName(bool withNickname) const {
    // For example, first "A", nickname "Bo", last "C" gives "A 'Bo' C".
    if (withNickname && HasNickname())
        return firstName + " '" + nickname + "' " + lastName;
    return firstName + " " + lastName;
}

// A birthday that is not surely a date goes through UnpackDate, which
// also reads one that is no date.
int AgeFromUncommonPackedDate(uint32_t packedBirthday) {
    const Date& today = g_gameDate;
    const Date born = UnpackDate(packedBirthday);
    // Comparing month and day keeps a 29 February birthday and a game date
    // of 29 February both right, whatever the years.
    const bool birthdayToCome = std::pair(today.Month(), today.Day()) < std::pair(born.Month(), born.Day());
    // Born (3, 10) with today (3, 9): the birthday is still to come, so 2020 − 1990 − 1 gives 29.
    return today.Year() - born.Year() - (birthdayToCome ? 1 : 0);
}

bool CPlayer::SetTrait(bool characterList, int trait, bool checkOnly) {
    const int count = characterList ? int{kCharacterTraitCount} : int{kStyleTraitCount};
    // A negative index would shift the trait bit out of the word.
    if (trait < 0 || trait >= count)
        return false;
    uint16_t& word = characterList ? characterTraits : styleTraits;
    // True when the trait bit is still clear.
    if (checkOnly)
        return !(word & TraitBit(trait));
    word |= TraitBit(trait);
    // The two traits earliest in the list stay.
    int found = 0;
    // Trait i is bit 15 − i, so with at most 11 traits the loop never touches the low status bits.
    // If traits 1 and 4 are set and 2 is added, 1 and 2 stay and 4 is cleared. A newly set trait
    // can itself be dropped, yet true is returned.
    for (int i = 0; i < count; ++i) {
        if (!(word & TraitBit(i)))
            continue;
        if (++found > 2)
            word &= ~TraitBit(i);
    }
    return true;
}

void CPlayer::LearnPosition(int position) {
    const int regular = GetPosition();
    if (position == regular)
        return;
    // Regular position 3 with alternative 5 is stored as 0x63. Learning 5 swaps them, giving 0x45.
    // Learning 7 keeps 3 and makes 7 the alternative, giving 0x83.
    if (position == GetAltPosition())
        positions = static_cast<uint8_t>((regular + 1) << 4 | position);
    else
        positions = static_cast<uint8_t>((position + 1) << 4 | regular);
}

std::string CPlayer::GetLastPositionName() const {
    // The top three bits hold the position; 0 reads as none.
    const int position = positionExperience >> 5;
    if (position == 0)
        return "no position";
    return PositionCode(position);
}

void CPlayer::SetSkillLevel(int skill, int level) {
    if (skill < 0 || skill >= kSkillCount)
        return;
    uint32_t value = SkillValue(skillWords);
    value &= ~(7u << SkillShift(skill));
    // The level is cut to three bits, so a level of 8 stores as 0.
    value |= static_cast<uint32_t>(level & 7) << SkillShift(skill);
    // The 30-bit value splits into its top and low 15 bits, one per word.
    skillWords[0] = static_cast<uint16_t>(value >> 15);
    skillWords[1] = static_cast<uint16_t>(value & 0x7FFF);
}

// For example, 7000000 becomes 70000 hundreds, which is capped at 65535 and reads back as 6553500.
void CPlayer::SetSalary(uint32_t amount) {
    // A salary beyond the stored width is kept at the largest one, not wrapped.
    salaryHundreds = static_cast<uint16_t>(std::min<uint32_t>(amount / 100, UINT16_MAX));
}

bool CPlayer::HasExtensionOption(bool playerOption) const {
    if (!IsProfessional())
        return false;
    // The stored option bits count only for a professional.
    return contractFlags & (playerOption ? kPlayerOption : kClubOption);
}

void CPlayer::ClearExtensionOption(bool playerOption) {
    contractFlags &= static_cast<uint8_t>(~(playerOption ? kPlayerOption : kClubOption));
}

void CPlayer::AddStrengthOffset(int delta) {
    // The clamp is done in int before the narrowing cast, so 20 + 10 gives 25 rather than
    // wrapping.
    strengthOffset =
        static_cast<int8_t>(std::clamp(strengthOffset + delta, kMinStrengthOffset, kMaxStrengthOffset));
}
