/*
 * Characterises a player by a label of two adjectives and a noun. Scores builds one score per
 * aspect, using helpers for the longer formulas, and gives a neutral 100 where the player's record
 * offers no basis. LabelFromScores takes the three aspects that deviate most from the scores'
 * integer average and grades each as far above, above, below or far below.
 * CPlayer::MakeCharacterisation chains the two. Aspect and grade index kNouns and kAdjectives.
 */
#include "squad/PlayerLabel.h"

#include <cstdlib>
#include <vector>

#include "platform/GameOptions.h"
#include "world/Player.h"

namespace {

// One word per aspect and grade.
constexpr int kWords = kLabelAspects * kLabelGrades;
constexpr int kPicks = 3;

// Aspect a, grade g at a × 4 + g; the grades run from far above his
// average over above and below to far below.
constexpr const char* kNouns[kWords] = {
    "athlete",      "runner",        "golf player",    "programmer",
    "energy spot",  "jumper",        "sleeping pill",  "bottle",
    "grandfather",  "old star",      "youngster",      "boy",
    "team star",    "achiever",      "support",        "spectator",
    "regular player", "team mate",   "joker",          "substitute",
    "cheerful player", "winner",     "pessimist",      "sad person",
    "danger",       "bad boy",       "colleague",      "peacemaker",
    "bull",         "bull",          "student",        "Hedgehog",
    "canon",        "goal factory",  "fun player",     "scaredy-cat",
    "swot",         "anchor",        "nervous person", "loser",
    "lucky devil",  "helper",        "fan",            "disappointment",
    "nature guy",   "bear",          "patient",        "holiday-maker",
    "giant",        "high-flyer",    "dwarf",          "bonsai",
    "rocket",       "horse",         "donkey",         "snail",
    "champion",     "leader",        "toady",          "jerk",
    "god of handball", "tourist",    "discoverer",     "greenhorn",
    "professor",    "playmaker",     "follower",       "throttel",
    "allrounder",   "adventurer",    "worker",         "specialist",
};
// Laid out as kNouns; the third- and second-largest deviations take their words from here, in that
// order.
constexpr const char* kAdjectives[kWords] = {
    "floating",        "loadable",      "creeping",       "short-winded",
    "ready",           "prepared",      "sad",            "sweating",
    "confessed",       "aging",         "young",          "promising",
    "important",       "helping",       "helping",        "irrelevant",
    "constant",        "appointed",     "waiting",        "sitting",
    "euphorical",      "happy",         "doubting",       "depressive",
    "dangerous",       "tough",         "absorbed",       "peaceful",
    "big",             "piercing",      "reserved",       "fearful",
    "precise",         "feared",        "goalless",       "aimless",
    "high-performing", "satisfying",    "behind",         "low-performing",
    "inspiring",       "substantially", "questionablly",  "disappointing",
    "powerfully",      "healthy",       "ill",            "ailing",
    "enormous",        "big",           "small",          "tiny",
    "fast",            "going",         "walking",        "creeping",
    "masterfully",     "rising",        "cautiously",     "weakly",
    "divinely",        "experienced",   "searching",      "unexperienced",
    "smartly",         "intelligent",   "simply",         "naively",
    "versatile",       "flexible",      "rusted",         "conservative",
};

// An aspect's index and its signed distance from the average; the sign decides above or below.
struct Pick {
    int aspect;
    int deviation;
};

// Division rounded towards minus infinity: -5 / 2 is -2 with remainder -1 and the signs differ, so
// -3; 5 / 2 stays 2.
int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

int SkillSurplus(const CPlayer& p) {
    int sum = 0;
    for (int s = 0; s < kSkillCount; ++s)
        sum += p.GetSkillLevel(s) - kNormalSkill;
    return sum;
}

int HealthScore(const CPlayer& p) {
    // A 27-year-old whose status >> kDaysOutShift is 10, with no ban and strong health, scores 127
    // - 5 - 27 + 20 = 115.
    int s = 127 - (p.status >> CPlayer::kDaysOutShift) / 2 - 4 * (p.status & CPlayer::kInternationalBan) - p.GetAge();
    s += p.GetHealthType() == kStrong ? 20 : 0;
    s -= p.GetHealthType() == kOftenInjured ? 10 : 0;
    s -= p.GetHealthType() == kWeakHealth ? 10 : 0;
    return s;
}

int ExperienceScore(const CPlayer& p) {
    const auto& h = p.honours;
    // Tournaments count 10 per high-nibble unit and 15 per low-nibble unit, awards 5 per unit of
    // either nibble, and the low three bits of characterTraits 15 per unit; strength class times
    // the years above 17, over four, comes off.
    return 100 - (p.GetAge() - 17) * p.GetStrengthClass() / 4 + 10 * h[kHonourLeadingClubCup] +
           10 * (h[kHonourTournaments] >> 4) + 15 * (h[kHonourTournaments] & 0x0F) +
           15 * (p.characterTraits & 0x07) + 5 * h[kHonourChampionships] + 5 * h[kHonourNationalCups] +
           (p.nationalMatches >> 2) + 5 * (h[kHonourAwards] >> 4) + 5 * (h[kHonourAwards] & 0x0F) +
           3 * SkillSurplus(p);
}

int CareerScore(const CPlayer& p) {
    // Neutral 100 up to 30 matches in all.
    if (p.allMatches <= 30)
        return 100;
    return 100 - (p.GetAge() - 17) * p.GetStrengthClass() / 3 + (p.allMatches >> 4) + (p.nationalMatches >> 2) +
           (p.intlClubMatches >> 2);
}

int VersatilityScore(const CPlayer& p) {
    // Neutral 100 up to two league matches.
    if (p.leagueMatches <= 2)
        return 100;
    int v = 100 - p.GetAge() + p.skillProgress / 10 + (p.GetAltPosition() >= 0 ? 10 : 0);
    v += p.HasStyleTrait(kAllrounder) ? 10 : 0;
    v += p.HasStyleTrait(kFlexible) ? 10 : 0;
    v -= p.HasStyleTrait(kSpecialist) ? 10 : 0;
    v += (p.positionExperience & 0x1F) + 3 * SkillSurplus(p);
    // Doubling around 100 spreads the score: a v of 110 gives 120, 90 gives 80.
    return v * 2 - 100;
}

int RoughnessScore(const CPlayer& p, int matchDays) {
    // Neutral 100 with three match days or fewer, for a goalkeeper, or with no league match, which
    // also keeps the division below off zero.
    if (matchDays <= 3 || p.leagueMatches == 0 || p.IsGoalkeeper())
        return 100;
    // Red cards come from bit 3 of cards and exclusions from its low three bits. The rate is an
    // integer before the ×10: one suspension and cards 0x09 in 10 matches give 90 / 10 = 9, so 90.
    int v = ((p.suspensions * 10 + (p.cards >> 3) * 30 + (p.cards & 0x07) * 50) / p.leagueMatches) * 10;
    v += p.HasStyleTrait(kBadBoy) ? 10 : 0;
    v += p.HasCharacterTrait(kTroubleSpot) ? 10 : 0;
    v -= p.HasStyleTrait(kFairPlayer) ? 10 : 0;
    return v;
}

// Each initialiser's place is its aspect index, matching the rows of the word tables.
std::array<int, kLabelAspects> Scores(const CPlayer& p, int reference, int matchDays) {
    const int age = p.GetAge();
    const int strength = p.GetStrengthClass();
    const int m = p.motivation;
    const bool scorer = p.leagueMatches > 0 && !p.IsGoalkeeper();
    int intelligence = FloorDiv(3 * p.GetAttribute(2) + 3 * p.GetAttribute(9) + 150 +
                                    10 * p.GetSkillLevel(kSkillCreativity) + 10 * p.GetSkillLevel(kSkillTechnique),
                                2);
    intelligence += (p.HasCharacterTrait(kModelPlayer) ? 10 : 0) + (p.HasCharacterTrait(kSteelNerves) ? 10 : 0) -
                    (p.HasCharacterTrait(kHothead) ? 10 : 0);
    return {
        p.fitness * 16 / 10 + 5 * p.GetSkillLevel(kSkillFitness) + p.GetAttribute(1),
        p.freshness * 2,
        age * 8 - 106,
        (strength - reference) * 15 + (strength >= 10 ? 15 : 0) + 100,
        matchDays > 3 ? p.leagueMatches * 200 / matchDays : 100,
        m < 100 ? 100 - (100 - m) * 2 : 100 + (m - 100) * 5,
        RoughnessScore(p, matchDays),
        3 * p.GetAttribute(3) + 10 * p.GetSkillLevel(kSkillDuelling) + 75 + (p.HasStyleTrait(kFighter) ? 10 : 0) +
            (180 - p.height) * 2,
        scorer ? (p.leagueGoals * 10 / p.leagueMatches) * ((strength - reference) * 5 + 25) / 10 : 100,
        p.leagueMatches > 0 ? 200 - static_cast<int>(p.averageGrade * 30) : 100,
        static_cast<int>(p.averageForm * 10),
        HealthScore(p),
        p.height * 4 - 640 + (IsWomensGame() ? 40 : 0),
        3 * p.GetAttribute(0) + 10 * p.GetSkillLevel(kSkillAcceleration) + 75 + FloorDiv(p.freshness - 50, 2),
        ExperienceScore(p),
        CareerScore(p),
        intelligence,
        VersatilityScore(p),
    };
}

}  // namespace

// The three largest deviations, largest first; an equal one keeps the
// earlier aspect first.
std::string LabelFromScores(const std::array<int, kLabelAspects>& scores) {
    int sum = 0;
    for (int s : scores)
        sum += s;
    // Integer average of the scores; a deviation beyond half of it takes a far grade.
    const int average = sum / kLabelAspects;
    const int half = average / 2;
    std::vector<Pick> picks;
    for (int a = 0; a < kLabelAspects; ++a) {
        const Pick pick{a, scores[static_cast<size_t>(a)] - average};
        auto at = picks.begin();
        // A new pick goes behind each one whose deviation is at least as large, and a fourth falls
        // off the end.
        while (at != picks.end() && std::abs(at->deviation) >= std::abs(pick.deviation))
            ++at;
        picks.insert(at, pick);
        if (picks.size() > kPicks)
            picks.pop_back();
    }
    const auto word = [half](const Pick& p) {
        const bool far = std::abs(p.deviation) > half;
        // With average 100 and half 50, deviations 60, 30, -30 and -60 give grades 0, 1, 2 and 3.
        const int grade = p.deviation >= 0 ? (far ? 0 : 1) : (far ? 3 : 2);
        return static_cast<size_t>(p.aspect * kLabelGrades + grade);
    };
    // The noun comes from the largest deviation, and the adjectives from the third and then the
    // second.
    return std::string(kAdjectives[word(picks[2])]) + " " + kAdjectives[word(picks[1])] + " " + kNouns[word(picks[0])];
}

void CPlayer::MakeCharacterisation(std::string& label, int referenceStrength, int matchDays) const {
    label = LabelFromScores(Scores(*this, referenceStrength, matchDays));
}
