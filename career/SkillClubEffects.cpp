// The club effects of the coaching skills: each kind to its theme, and the
// club's climate.
#include "career/SkillClubEffects.h"

#include <algorithm>

#include "career/CoachingSkillTables.h"
#include "engine/ScreenWords.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace club_skill {

namespace {

// Upper limit for the fighting spirit and the team spirit. The climate step clamps these values to
// it.
constexpr int kTopSpirit = 200;
constexpr int kTopPercentValue = 100;  // fan reputation and club confidence
// A fan mood drawn for the downside of kind 17: one of moods 1-6.
constexpr int kDrawnMoods = 6;

// A climate value that moves by the amount within its limits.
struct ClimateValue {
    // Member pointer to the CTeam byte that this entry moves. Through club.*value, one routine can
    // serve all four values.
    uint8_t CTeam::*value;
    int top;
    const char* rise;
    const char* fall;
};

// Maps a climate kind to its table entry. Any other kind gives null, so ApplyClimate goes on to
// its switch. The table is a function-local static, built once on the first call.
const ClimateValue* FindClimateValue(int kind) {
    static const ClimateValue kValues[] = {
        {&CTeam::fightingSpirit, kTopSpirit, "The fighting spirit is increasing from %d to %d.",
         "The fighting spirit is decreasing from %d to %d."},
        {&CTeam::teamSpirit, kTopSpirit, "The team spirit is increasing from %d to %d.",
         "The team spirit is decreasing from %d to %d."},
        {&CTeam::fanReputation, kTopPercentValue, "The fan reputation is increasing from %d to %d.",
         "The fan reputation is decreasing from %d to %d."},
        {&CTeam::clubConfidence, kTopPercentValue, "The managing committee's confidence is increasing from %d to %d.",
         "The managing committee's confidence is decreasing from %d to %d."},
    };
    switch (kind) {
    case kFightingSpirit: return &kValues[0];
    case kTeamSpirit: return &kValues[1];
    case kFanReputation: return &kValues[2];
    case kBoardConfidence: return &kValues[3];
    default: return nullptr;
    }
}

void MoveClimateValue(const ClimateValue& v, const SkillEffect& effect, CTeam& club, std::string& message) {
    uint8_t& value = club.*v.value;
    const int old = value;
    // The sum is taken in int and clamped before the cast, so the uint8_t cannot wrap. For
    // example, spirit 195 with a benefit of 10 gives 205, which is clamped to 200. Spirit 4 with a
    // downside of 10 gives -6, which is clamped to 0.
    value = static_cast<uint8_t>(std::clamp(old + (effect.benefit ? effect.amount : -effect.amount), 0, v.top));
    // The message shows the old value and the clamped new one, so a capped step reads as 195 to
    // 200.
    message = Format(effect.benefit ? v.rise : v.fall, old, int{value});
}

int SignedAmount(const SkillEffect& effect) { return effect.benefit ? effect.amount : -effect.amount; }

// A grade of the club that moves one step with a chance of the amount.
bool MoveGrade(const SkillEffect& effect, CTeam& club, std::string& message) {
    // The change methods get the signed amount, so a downside passes a negative delta.
    const int delta = SignedAmount(effect);
    // The default arm serves kFinancialEnvironment. ApplyClimate sends only these four kinds here.
    switch (effect.kind) {
    case kMediaAttention:
        // A false return means the grade did not move. The message says it stayed unchanged, and
        // false reports that the effect did not take place.
        if (!club.ChangeMediaAttention(delta)) {
            message = "The media attention is remaining unchanged.";
            return false;
        }
        message = std::string("The media attention ") + (effect.benefit ? "is increasing" : "is decreasing") +
                  " to '" + GradeName(g_mediaAttentionNames, club.GetMediaAttention()) + "'.";
        return true;
    case kBoardAttitude:
        if (!club.ChangeBoardAttitude(delta)) {
            message = "The managing committee's confidence is remaining unchanged.";
            return false;
        }
        message = std::string("The managing committee's confidence ") +
                  (effect.benefit ? "is increasing" : "is decreasing") + " to '" +
                  GradeName(g_nervesNames, club.GetBoardAttitude()) + "'.";
        return true;
    case kFanCount:
        if (!club.ChangeFanCount(delta)) {
            message = "The amount of fans remains the same.";
            return false;
        }
        message = std::string("The amount of fans ") + (effect.benefit ? "increases" : "decreases ") + " to '" +
                  GradeName(g_fanAmountNames, club.GetFanAmount()) + "'.";
        return true;
    default:
        if (!club.ChangeFinancialEnvironment(delta)) {
            message = "The financial environment remains unchanged.";
            return false;
        }
        message = std::string("The financial environment ") + (effect.benefit ? "increases" : "decreases") +
                  " to " + GradeName(g_financialGradeNames, club.GetFinancialEnvironment()) + ".";
        return true;
    }
}

// The fans take a mood with a chance of the amount.
bool ChangeFanMood(const SkillEffect& effect, CTeam& club, std::string& message) {
    int mood = kMoodNormal;
    switch (effect.kind) {
    // RandBelow(kDrawnMoods) + 1 gives moods 1 to 6 on the downside of calm fans. Both of the
    // other kinds pick a fixed mood for each side.
    case kCalmFans: mood = effect.benefit ? kMoodNormal : RandBelow(kDrawnMoods) + 1; break;
    case kEuphoricFans: mood = effect.benefit ? kMoodEuphorical : kMoodFrustrated; break;
    default: mood = effect.benefit ? kMoodFaithful : kMoodSuccessSpoiled; break;
    }
    // The mood and the amount go to the club together. A false return leaves the fans as they were
    // and reports that the effect did not take place.
    if (!club.SetFanMood(mood, effect.amount)) {
        message = "The fans are not impressed.";
        return false;
    }
    // The downside of calm fans names the drawn mood. Euphoric fans name the mood that was set.
    // The default case reads the mood back from the club.
    if (effect.kind == kCalmFans)
        message = effect.benefit ? std::string("The fans are acting normal again.")
                                 : std::string("The fans are acting ") + GradeName(g_fanMoodNames, mood) + ".";
    else if (effect.kind == kEuphoricFans)
        message = std::string("The fan's attitude changes to '") + GradeName(g_fanMoodNames, mood) + "'.";
    else
        message = std::string("The fans are ") + GradeName(g_fanMoodNames, club.GetFanMood()) + ".";
    return true;
}

}  // namespace

// The draw is compared with percent. For example, 30 succeeds when the draw is 0 to 29.
bool DrawChance(int percent) { return RandBelow(100) < percent; }

CPlayer* DrawPlayer(const PlayerList& list) {
    if (list.empty())
        return nullptr;
    // The empty check above keeps RandBelow from getting a size of zero. The returned pointer
    // comes from get() and does not take ownership.
    return list[static_cast<size_t>(RandBelow(static_cast<int>(list.size())))].get();
}

bool ApplyClimate(const SkillEffect& effect, CTeam& club, std::string& message) {
    // The four climate values are tried first. They always report true, even when the clamp leaves
    // the value where it was.
    if (const ClimateValue* value = FindClimateValue(effect.kind)) {
        MoveClimateValue(*value, effect, club, message);
        return true;
    }
    switch (effect.kind) {
    case kCalmFans:
    case kEuphoricFans:
    case kFaithfulFans: return ChangeFanMood(effect, club, message);
    case kMediaAttention:
    case kBoardAttitude:
    case kFanCount:
    case kFinancialEnvironment: return MoveGrade(effect, club, message);
    // A kind this function does not know changes nothing but still reports true.
    default: return true;
    }
}

}  // namespace club_skill

// Routes kinds 15 to 45 by theme. Any kind not listed among youth, amateurs and squad, arena or
// money falls to ApplyClimate. That includes the spirits, fans, media, board and financial
// environment, and ApplyClimate returns true for kinds it does not handle itself.
bool ApplyClubEffect(const SkillEffect& effect, CTeam& club, std::string& message) {
    using namespace club_skill;
    switch (effect.kind) {
    case kYouthArrival:
    case kYouthStrength:
    case kYouthCard:
    case kYouthDefence: return ApplyYouth(effect, club, message);
    case kAmateurArrival:
    case kAmateurCard:
    case kAmateurStrength:
    case kSquadQuality:
    case kFreeListing: return ApplyAmateursAndSquad(effect, club, message);
    case kArenaBlocks:
    case kArenaLine:
    case kScoreBoard: return ApplyArena(effect, club, message);
    case kAssetRate:
    case kDrawingCreditRate:
    case kLendingRate:
    case kArenaSponsor:
    case kMainSponsor:
    case kAssistantCoach:
    case kKeeperCoach:
    case kOwnSalary: return ApplyMoney(effect, club, message);
    default: return ApplyClimate(effect, club, message);
    }
}
