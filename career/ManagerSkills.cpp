// The manager's coaching level and skill groups: the board moves his
// level, his work and his titles bring new coaching skills, and his group
// points follow his level.
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "career/CoachingSkillDialogs.h"
#include "career/CoachingSkillTables.h"
#include "career/ManagerPosts.h"
#include "platform/EffectSounds.h"
#include "platform/Random.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

constexpr int kTopCoachingLevel = 10;
// Each coaching level is worth one point per skill group, the total that RebalanceSkillPoints aims
// for.
constexpr int kPointsPerLevel = CManager::kSkillGroups;
constexpr int kLeastGroupPoints = 1;
// Bounds each group's points while rebalancing.
constexpr int kMostGroupPoints = 15;
// Ends the rebalancing when the bounds keep the total from being reached.
constexpr int kRebalanceRounds = 1001;
constexpr int kManagerSkillsPerMille = 1000;
// A group he does not work in makes a week without progress likelier.
constexpr int kIdleGroupRange = 100;
constexpr int kChancePerLevel = 10;

// The first group whose cumulated share passes x; kSkillGroups when none.
size_t GroupByShare(const std::array<int, CManager::kSkillGroups>& cumulative, int x) {
    // The cumulative shares never fall, so the first share above x names the group whose slice
    // holds x: with shares 300, 700, 1000 and x = 450, group 1.
    const auto found = std::find_if(cumulative.begin(), cumulative.end(), [x](int share) { return share > x; });
    return static_cast<size_t>(found - cumulative.begin());
}

// Keeps the groups within his new level; on a rise a group one below it
// rises with it.
void FollowLevel(CManager& m, bool rise) {
    // A group above the new level is cut down to it; on a rise, a group exactly one below climbs
    // to it.
    for (uint8_t& level : m.skillGroupLevel) {
        if (level > m.coachingLevel)
            level = m.coachingLevel;
        if (rise && level + 1 == m.coachingLevel)
            level = m.coachingLevel;
    }
    if (m.HasClub()) {
        m.club->managerCompetence = m.coachingLevel;
        // Without an assistant coach the club's coach code follows his level.
        if (!m.club->HasAssistantCoach())
            m.club->coachCode = m.coachingLevel;
    }
    if (m.HasNationalTeam())
        m.nationalTeam->coachCode = m.coachingLevel;
}

std::string HonourCaption(const CManager& m, const std::string& competition, bool championship, bool promotion) {
    if (championship)
        return "championship " + (m.nation ? NationName(m.nation->nationNumber) : std::string());
    if (promotion)
        return "promotion " + (m.league ? m.league->name : std::string());
    return "victory " + competition;
}

}  // namespace

// Only a damaged save holds a level beyond the table's last.
size_t CManager::UsableSkillCount() const {
    return g_usableSkillsByLevel[std::min<size_t>(coachingLevel, g_usableSkillsByLevel.size() - 1)];
}

int CManager::LevelChangeChance() const {
    // Levels is EvaluateWork's result minus his level; each level adds 10 and each raises the
    // chance by a fifth: 2 gives 20, then 24, then 28; -2 gives -28.
    const int levels = EvaluateWork() - coachingLevel;
    int chance = kChancePerLevel * levels;
    for (int i = 0; i < std::abs(levels); ++i)
        chance = chance * 12 / 10;
    return chance;
}

bool CManager::CheckLevelUp(int chance) {
    // At his own club a fall is never rolled, and false is returned with nothing changed.
    if (HasClub() && IsOwnClub(*club) && chance < 0)
        return false;
    const int before = coachingLevel;
    // The chance's size is a percentage and its sign picks a rise or a fall; a fall stops at level
    // 1.
    if (RandBelow(100) < std::abs(chance)) {
        const int after = before + (chance > 0 ? 1 : -1);
        // Beyond the top level he is held there and false is returned, with no follow-up of his
        // groups or points.
        if (after > kTopCoachingLevel) {
            coachingLevel = kTopCoachingLevel;
            return false;
        }
        coachingLevel = static_cast<uint8_t>(std::max(after, 1));
    }
    // True also when the roll failed and nothing changed.
    if (coachingLevel == before)
        return true;
    FollowLevel(*this, coachingLevel > before);
    PlayEffect(kEffectCheering2, false);
    DistributeSkillPoints();
    return true;
}

void CManager::AwardWorkSkills() {
    std::array<int, kSkillGroups> cumulative{};
    int points = 0;
    // Only groups with a level share the points; each idle group widens the draw range instead.
    for (size_t g = 0; g < kSkillGroups; ++g)
        if (skillGroupLevel[g] != 0)
            points += skillGroupPoints[g];
    if (points > 0) {
        int range = kManagerSkillsPerMille;
        int sum = 0;
        for (size_t g = 0; g < kSkillGroups; ++g) {
            if (skillGroupLevel[g] != 0)
                sum += skillGroupPoints[g] * kManagerSkillsPerMille / points;
            else
                range += kIdleGroupRange;
            cumulative[g] = sum;
        }
        // One draw per coaching level.
        for (int i = 0; i < coachingLevel; ++i) {
            const size_t g = GroupByShare(cumulative, RandBelow(range));
            if (g < kSkillGroups)
                ++skillGroupProgress[g];
        }
    }
    for (size_t g = 0; g < kSkillGroups; ++g) {
        const int level = skillGroupLevel[g];
        // A group needs more progress than the threshold for its level; the progress resets even
        // when the skill list is full and no skill is added.
        if (level == 0 || skillGroupProgress[g] <= g_skillProgressThresholds[static_cast<size_t>(level)])
            continue;
        skillGroupProgress[g] = 0;
        if (coachingSkills.size() >= UsableSkillCount())
            continue;
        coachingSkills.push_back(std::make_unique<CCoachingSkill>(level, static_cast<int>(g)));
        coachingSkills.back()->ShowWorkSkill();
    }
}

void CManager::AddHonourSkill(const std::string& competition, int levelBonus, bool championship, bool promotion) {
    // The skill's level is his level plus the bonus.
    const int level = coachingLevel + levelBonus;
    // At least one: only a damaged save holds no points at all, and it must
    // not divide by nought.
    const int points = std::max(std::accumulate(skillGroupPoints.begin(), skillGroupPoints.end(), 0), 1);
    std::array<int, kSkillGroups> cumulative{};
    int sum = 0;
    for (size_t g = 0; g < kSkillGroups; ++g) {
        sum += skillGroupPoints[g] * kManagerSkillsPerMille / points;
        cumulative[g] = sum;
    }
    // Integer shares may sum below 1000; a draw past the last share falls to group 0.
    size_t group = GroupByShare(cumulative, RandBelow(kManagerSkillsPerMille));
    if (group >= kSkillGroups)
        group = 0;
    if (coachingSkills.size() >= UsableSkillCount())
        return;
    coachingSkills.push_back(std::make_unique<CCoachingSkill>(level, static_cast<int>(group)));
    coachingSkills.back()->ShowHonourSkill(HonourCaption(*this, competition, championship, promotion));
}

void CManager::RebalanceSkillPoints() {
    // Positive means points to add, negative points to remove; each round moves every group by one
    // toward the total while it stays within its bounds.
    int missing = kPointsPerLevel * coachingLevel - std::accumulate(skillGroupPoints.begin(), skillGroupPoints.end(), 0);
    for (int round = 0; round < kRebalanceRounds && missing != 0; ++round)
        for (uint8_t& points : skillGroupPoints) {
            if (missing == 0)
                break;
            const int step = missing > 0 ? 1 : -1;
            const int moved = points + step;
            // A group at its bound is passed over, so if every group is, the rounds run out with
            // the total still off.
            if (moved < kLeastGroupPoints || moved > kMostGroupPoints)
                continue;
            points = static_cast<uint8_t>(moved);
            missing -= step;
        }
}

void CCoachingSkill::ShowEngagementSkill() const {
    AnnounceSkill(*this, SkillAnnouncement::kCommitment, "Commitment successful");
}

void CCoachingSkill::ShowWorkSkill() const { AnnounceSkill(*this, SkillAnnouncement::kWork, "successful work"); }

void CCoachingSkill::ShowHonourSkill(const std::string& caption) const {
    AnnounceSkill(*this, SkillAnnouncement::kSuccess, caption);
}
