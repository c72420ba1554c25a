// The top band of the player card: who he is and what he can.
#include <algorithm>
#include <cstdlib>

#include "engine/ScreenWords.h"
#include "platform/Date.h"
#include "platform/Text.h"
#include "screens/squad/PlayerCardLines.h"
#include "squad/SquadVocabulary.h"
#include "world/Player.h"
#include "world/PlayerNames.h"
#include "world/Vocabulary.h"

namespace {

// The card byte: red cards above the exclusions.
constexpr int kRedCardShift = 3;
constexpr uint8_t kExclusions = 0x07;

// A position past the names comes only from a damaged save.
std::string PositionName(int position) {
    return position >= 0 && position < kPositionCount ? g_cardPositionNames[position] : "";
}

// The names of the traits set in a word, from its top bit down.
std::vector<std::string> TraitNames(uint16_t word, const char* const* names, int count) {
    std::vector<std::string> set;
    for (int i = 0; i < count; ++i)
        if (word & CPlayer::TraitBit(i))
            set.emplace_back(names[i]);
    return set;
}

// The label beside the first name, the others alone below it; the word for
// none when nothing is set.
void AddTraitLines(std::vector<CardLine>& lines, const char* label, std::vector<std::string> names,
                   const char* none) {
    if (names.empty())
        names.emplace_back(none);
    lines.push_back({label, names.front()});
    for (size_t i = 1; i < names.size(); ++i)
        lines.push_back({"", names[i]});
}

// The skill levels' suffixes start with the deficit, then levels 2 to 4.
int SuffixOfLevel(int level) { return level == kSkillDeficit ? 0 : level - 1; }

// A number past the last nation has no name to show: the card leaves it
// out, as it does a missing second nationality.
bool IsNation(int nation) { return nation >= 0 && nation < kNationCount; }

}  // namespace

std::vector<CardLine> GeneralLines(const CPlayer& p) {
    std::vector<CardLine> lines;
    const bool hidden = p.styleTraits & CPlayer::kStrengthHidden;
    lines.push_back({"strength", hidden ? "?" : Format("%d", p.GetStrengthClass())});
    // Talents, health types and popularity past their names come only from a damaged save.
    const int talent = std::clamp(p.GetTalent(), 0, kTalentCount - 1);
    lines.push_back({"talent", g_cardTalentNames[talent], true, CardMark::kTalentBadge, talent});
    lines.push_back({"position", PositionName(p.GetPosition())});
    if (p.GetAltPosition() >= 0)
        lines.push_back({"alt. pos.", PositionName(p.GetAltPosition())});
    lines.push_back({"shooting hand", g_cardHandNames[p.ThrowsLeft() ? 1 : 0]});
    lines.push_back({"age", Format("%d", p.GetAge())});
    if (p.strengthOffset != 0)
        lines.push_back({p.strengthOffset > 0 ? "defence bonus" : "defence deficit",
                         Format("%d%%", std::abs(p.strengthOffset))});
    lines.push_back({"height", Format("%.2fm", p.height / 100.0)});
    return lines;
}

std::vector<CardLine> SpecialSkillLines(const CPlayer& p) {
    std::vector<CardLine> lines;
    const bool keeper = p.IsGoalkeeper();
    // The names hold a goalkeeper's five skills only; his others have none.
    const int skills = keeper ? kKeeperSkillCount : kSkillCount;
    for (int skill = 0; skill < skills; ++skill) {
        const int level = p.GetSkillLevel(skill);
        // Levels past the top come only from a damaged save: they have no suffix to name.
        if (level == kNormalSkill || level > kTopSkillLevel)
            continue;
        const int entry = skill + (keeper ? kKeeperSkillNameOffset : 0);
        lines.push_back({"", g_skillNames[entry] + std::string(g_cardSkillLevelSuffixes[SuffixOfLevel(level)]), true,
                         CardMark::kSkillPicture, entry, level});
    }
    if (lines.empty())
        lines.push_back({"", "none", true});
    return lines;
}

const char* NationalitiesTitle(const CPlayer& p) {
    return IsNation(p.secondNationality) ? "nationalities" : "nationality";
}

std::vector<CardLine> NationalityLines(const CPlayer& p) {
    std::vector<CardLine> lines;
    for (int nation : {static_cast<int>(p.nationality), static_cast<int>(p.secondNationality)})
        if (IsNation(nation))
            lines.push_back({"", NationName(nation), true, CardMark::kFlag, nation});
    return lines;
}

std::vector<CardLine> PersonalLines(const CPlayer& p) {
    std::vector<CardLine> lines;
    AddTraitLines(lines, "character", TraitNames(p.characterTraits, g_characterTraitNames, kCharacterTraitCount),
                  "normal");
    AddTraitLines(lines, "qualities", TraitNames(p.styleTraits, g_styleTraitNames, kStyleTraitCount), "none");
    lines.push_back({"average form", Format("%.1f", p.averageForm)});
    const Date birthday = UnpackDate(p.birthday);
    lines.push_back({"birthday", Format("%02d.%02d.%d", birthday.Day(), birthday.Month(), birthday.Year())});
    lines.push_back({"health", g_healthTypeNames[std::clamp(p.GetHealthType(), 0, kHealthTypeCount - 1)]});
    const int popularity = std::clamp<int>(p.GetPopularity(), kPopularityNormal, kUnpopular);
    lines.push_back({"popularity", g_cardPopularityNames[popularity]});
    lines.push_back({"average rating", Format("%.1f", p.averageGrade)});
    lines.push_back({"red cards", Format("%d", p.cards >> kRedCardShift), false, CardMark::kRedCard});
    if (const int exclusions = p.cards & kExclusions)
        lines.push_back({"exclusions", Format("%d", exclusions)});
    return lines;
}
