/*
 * Characterises a player by a label of two adjectives and a noun. ScoreCharacterisation turns his
 * figures into one score per aspect, each starting at a neutral 100. CharacterisationLabel takes
 * the three aspects that deviate most from the scores' integer mean and grades each as far above,
 * above, below or far below. CPlayer::MakeCharacterisation chains the two. Aspect and grade index
 * the word tables, and the noun's entry also picks, through g_labelEndingClass, the ending both
 * adjectives take.
 */
#include "squad/PlayerCharacterisation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/GameOptions.h"
#include "world/Player.h"

// Read at the noun's word entry, shifted by kLabelWordCount in the women's game; the value indexes
// g_labelEndings.
const uint8_t g_labelEndingClass[2 * kLabelWordCount] = {
    0, 0, 0, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0,
    0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    1, 1, 1, 1, 2, 1, 1, 1, 1, 0, 0, 2, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 1, 0,
    1, 0, 1, 1, 0, 1, 1, 1, 2, 0, 1, 1, 0, 1, 0, 0, 1, 2, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1,
};

namespace {

// An aspect whose condition fails scores the neutral value.
constexpr int kNeutral = 100;
constexpr int kPicks = 3;
constexpr int kTraitBonus = 10;
constexpr int kStrongHealthBonus = 20;
// Exclusions sit in the low three bits of p.cards and red cards from bit 3 on, so cards 0x0B count
// 3 exclusions and 1 red card.
constexpr uint8_t kExclusionBits = 0x07;
constexpr int kRedCardShift = 3;
constexpr uint8_t kPositionExperienceCount = 0x1F;

// An aspect's value is its index in the scores, and aspect × kLabelGrades + grade is its word
// entry.
enum Aspect : int {
    kStamina, kFreshness, kAge, kStanding, kShareOfMatches, kMood, kRoughness, kPhysicalPlay, kScoring,
    kGrades, kForm, kHealth, kHeight, kPace, kExperience, kCareer, kGameIntelligence, kVersatility,
};

int Bonus(bool has) { return has ? kTraitBonus : 0; }

// High nibble times high plus low nibble times low: 0x23 with 10 and 15 gives 20 + 45 = 65.
int Nibbles(uint8_t value, int high, int low) { return high * (value >> 4) + low * (value & 0x0F); }

int SkillLevelsAboveNormal(const CPlayer& p) {
    int sum = 0;
    for (int s = 0; s < kSkillCount; ++s)
        sum += p.GetSkillLevel(s) - kNormalSkill;
    return sum;
}

// The honours counted as the label's experience: the leading club cup,
// the tournaments, the championships, the national cups and the awards.
int HonoursWeight(const CPlayer& p) {
    const auto& h = p.honours;
    return 10 * h[kHonourLeadingClubCup] + Nibbles(h[kHonourTournaments], 10, 15) +
           5 * h[kHonourChampionships] + 5 * h[kHonourNationalCups] + Nibbles(h[kHonourAwards], 5, 5);
}

}  // namespace

CharacterisationScores ScoreCharacterisation(const CPlayer& p, int referenceStrength, int matchDays) {
    CharacterisationScores s;
    s.fill(kNeutral);
    const int age = p.GetAge();
    const int strength = p.GetStrengthClass();
    const int leagueMatches = p.leagueMatches;
    const bool field = !p.IsGoalkeeper();
    const int classGap = strength - referenceStrength;

    s[kStamina] = p.fitness * 16 / 10 + 5 * p.GetSkillLevel(kSkillFitness) + p.GetAttribute(1);
    s[kFreshness] = p.freshness * 2;
    s[kAge] = age * 8 - 106;
    s[kStanding] = classGap * 15 + (strength >= 10 ? 15 : 0) + 100;
    if (matchDays > 3)
        s[kShareOfMatches] = leagueMatches * 200 / matchDays;
    // Motivation below 100 counts double and above it five-fold: 90 gives 80, 110 gives 150.
    s[kMood] = p.motivation < 100 ? 100 - (100 - p.motivation) * 2 : 100 + (p.motivation - 100) * 5;
    if (matchDays > 3 && leagueMatches > 0 && field) {
        const int exclusions = p.cards & kExclusionBits, reds = p.cards >> kRedCardShift;
        // The rate is cut to an integer before the ×10: one suspension, one red card and one
        // exclusion in 10 matches give 90 / 10 = 9, so 90.
        s[kRoughness] = ((p.suspensions * 10 + reds * 30 + exclusions * 50) / leagueMatches) * 10 +
                        Bonus(p.HasStyleTrait(kBadBoy)) + Bonus(p.HasCharacterTrait(kTroubleSpot)) -
                        Bonus(p.HasStyleTrait(kFairPlayer));
    }
    s[kPhysicalPlay] = 3 * p.GetAttribute(3) + 10 * p.GetSkillLevel(kSkillDuelling) + 75 +
                       Bonus(p.HasStyleTrait(kFighter)) + (180 - p.height) * 2;
    if (leagueMatches > 0 && field)
        s[kScoring] = (p.leagueGoals * 10 / leagueMatches) * (classGap * 5 + 25) / 10;
    if (leagueMatches > 0)
        s[kGrades] = static_cast<int>(200 - p.averageGrade * 30);
    s[kForm] = static_cast<int>(p.averageForm * 10);
    const int health = p.GetHealthType();
    // Days out count half and the international ban bits four times; a strong health type adds 20,
    // and an often-injured or weak one costs 10.
    s[kHealth] = 127 - (p.status >> CPlayer::kDaysOutShift) / 2 - 4 * (p.status & CPlayer::kInternationalBan) +
                 (health == kStrong ? kStrongHealthBonus : 0) - age - Bonus(health == kOftenInjured) -
                 Bonus(health == kWeakHealth);
    s[kHeight] = p.height * 4 - 640 + (IsWomensGame() ? 40 : 0);
    // floor keeps a negative half rounding down: freshness 45 gives -3, not -2.
    s[kPace] = 3 * p.GetAttribute(0) + 10 * p.GetSkillLevel(kSkillAcceleration) + 75 +
               static_cast<int>(std::floor((p.freshness - 50) / 2.0));
    // Strength class times the years above 17, over four, lowers it; the kOlympicTitles bits of
    // characterTraits add 15 per unit.
    s[kExperience] = 100 - (age - 17) * strength / 4 + HonoursWeight(p) +
                     15 * (p.characterTraits & CPlayer::kOlympicTitles) + (p.nationalMatches >> 2) +
                     3 * SkillLevelsAboveNormal(p);
    if (p.allMatches > 30)
        s[kCareer] = 100 - (age - 17) * strength / 3 + (p.allMatches >> 4) + (p.nationalMatches >> 2) +
                     (p.intlClubMatches >> 2);
    const int intelligence = 3 * p.GetAttribute(2) + 3 * p.GetAttribute(9) + 150 +
                             10 * p.GetSkillLevel(kSkillCreativity) + 10 * p.GetSkillLevel(kSkillTechnique);
    s[kGameIntelligence] = static_cast<int>(std::floor(intelligence / 2.0)) + Bonus(p.HasCharacterTrait(kModelPlayer)) +
                           Bonus(p.HasCharacterTrait(kSteelNerves)) - Bonus(p.HasCharacterTrait(kHothead));
    if (leagueMatches > 2)
        s[kVersatility] = (100 - age + p.skillProgress / 10 + Bonus(p.GetAltPosition() >= 0) +
                           Bonus(p.HasStyleTrait(kAllrounder)) + Bonus(p.HasStyleTrait(kFlexible)) -
                           Bonus(p.HasStyleTrait(kSpecialist)) + (p.positionExperience & kPositionExperienceCount) +
                           3 * SkillLevelsAboveNormal(p)) * 2 - 100;
    return s;
}

std::string CharacterisationLabel(const CharacterisationScores& scores, bool womensGame) {
    int sum = 0;
    for (int score : scores)
        sum += score;
    // Integer mean of all scores; a deviation beyond half of it takes a far grade.
    const int mean = sum / kLabelAspectCount;
    const int half = mean / 2;

    // The three largest deviations; a tie keeps the earlier aspect first.
    int picks[kPicks] = {-1, -1, -1};
    int kept = 0;
    for (int a = 0; a < kLabelAspectCount; ++a) {
        const int d = std::abs(scores[static_cast<size_t>(a)] - mean);
        int at = 0;
        // A new aspect goes behind each pick whose deviation is at least his. One landing behind
        // the third is dropped, and the shift from the last place pushes the old third out.
        while (at < kept && std::abs(scores[static_cast<size_t>(picks[at])] - mean) >= d)
            ++at;
        if (at >= kPicks)
            continue;
        for (int i = std::min(kept, kPicks - 1); i > at; --i)
            picks[i] = picks[i - 1];
        picks[at] = a;
        kept = std::min(kept + 1, kPicks);
    }
    const auto entry = [&](int pick) {
        const int d = scores[static_cast<size_t>(pick)] - mean;
        // With mean 100 and half 50, scores 160, 130, 70 and 40 take grades 0, 1, 2 and 3.
        int grade = d >= 0 ? 1 : 2;
        if (std::abs(d) > half)
            grade = d >= 0 ? 0 : 3;
        return pick * kLabelGrades + grade;
    };
    // The largest deviation gives the noun and the ending; the third and then the second give the
    // adjectives.
    const int nounEntry = entry(picks[0]);
    const int ending = g_labelEndingClass[nounEntry + (womensGame ? kLabelWordCount : 0)];
    const std::string suffix = g_labelEndings[ending];
    const char* noun = (womensGame ? g_labelNounsAlt : g_labelNouns)[nounEntry];
    return std::string(g_labelAdjectives[entry(picks[2])]) + suffix + " " + g_labelAdjectives[entry(picks[1])] +
           suffix + " " + noun;
}

void CPlayer::MakeCharacterisation(std::string& label, int referenceStrength, int matchDays) const {
    label = CharacterisationLabel(ScoreCharacterisation(*this, referenceStrength, matchDays), IsWomensGame());
}
