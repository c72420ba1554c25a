#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Geometry.h"

class BinaryFile;
class CPlayer;
class CTeam;
class DeviceContext;

// One coaching skill of the manager: a card he can play once, with up to
// two benefits and at most one downside, acting on one player of his club
// or on the club as a whole. The manager's list owns the skills.
class CCoachingSkill {
public:
    static constexpr int kEffectSlots = 3;  // slots 0 and 1 benefits, 2 the downside of a new skill
    static constexpr int kMaxBenefitKind = 60;
    static constexpr int kMaxDownsideKind = 45;
    static constexpr uint8_t kMaxSelectionRule = 7;
    static constexpr int kFirstClubKind = 15;
    static constexpr int kFirstBrightSpotKind = 46;
    static constexpr int kEngagements = 6;  // diary kinds 5-10
    // The level of bright spots and of most engagement skills.
    static constexpr uint8_t kTopLevel = 10;

    CCoachingSkill() = default;
    // A skill made at random for the level and group (Generate).
    CCoachingSkill(int level, int group);

    // The random making of a fresh skill of level L and group g (career/):
    // a budget of 100 L, raised by a player-selection rule, spent on one
    // or two benefits the level and group allow, and raised again by a
    // downside drawn with a chance of 6 in L + 10. Once in 85 - 4 L it is a
    // bright spot, one special effect of the club. Level 0, a seminar's
    // lesser skill, always has a downside and draws as level 10. The level
    // may go beyond 10 for a title's skill.
    void Generate(int level, int group);
    // A fresh skill for work engagement 0-5 (diary kinds 5-10), at the
    // manager's coaching level; false when the engagement brought nothing.
    bool GenerateForEngagement(int engagement);
    // The display name: adjective, its ending and noun of its effects.
    std::string GetName() const;

    // The kinds first..last that a skill of level and group may draw as a
    // benefit (or downside), into list; nothing when first is 0.
    static void CollectKinds(std::vector<uint8_t>& list, int level, int group, int first, int last, bool benefit);
    // One kind of the list, the cheaper ones likelier; 0 for an empty list.
    static int DrawKind(const std::vector<uint8_t>& list, bool benefit);

    // Its card (ui/): the name, a row for each effect, the rule of a
    // one-player skill and a footer with group and level.
    void DrawCard(const Rect& r, DeviceContext& dc) const;
    // A skill just gained shown to the player (career/, through the
    // CoachingSkillDialogs): from an engagement, from work, from a title.
    void ShowEngagementSkill() const;
    void ShowWorkSkill() const;
    void ShowHonourSkill(const std::string& caption) const;

    // Whether the skill may be played (career/): on player, a player of
    // club, for a one-player skill, else on club itself. Some refusals say
    // why in reason.
    bool CanApplyTo(CTeam& club, CPlayer* player, std::string& reason) const;
    // Carries out the effect in slot 0-2 (career/) on player for a
    // one-player skill, else on club, and writes what happened into
    // message. True when the outcome is good for the manager: a benefit
    // that took effect or a downside that did not. An empty slot changes
    // nothing and is good.
    bool ApplyEffect(int slot, CTeam& club, CPlayer* player, std::string& message) const;
    // The coaching skill dialog in which the player plays the skill on his
    // club or one of its players (screens/); true when it was used.
    bool RunUseDialog(CTeam& club) const;

    // Its 13 bytes in the manager's share of the save game. A skill whose
    // group, rule or effect kinds the skill tables do not know is refused;
    // a failed read leaves the skill as it was.
    bool Write(BinaryFile& f) const;
    bool Read(BinaryFile& f);

    bool operator==(const CCoachingSkill&) const = default;

    uint8_t fromEngagement = 0;  // 1: earned by a work engagement of the diary
    uint8_t level = 0;           // the level the skill was made for
    uint8_t group = 0;           // skill group 0-5
    uint8_t isBrightSpot = 0;    // 1: one special effect of the club
    uint8_t ruleParam = 0;       // parameter of the player-selection rule
    uint8_t selectionRule = 0;   // 0 none, 1-7 which players it may act on
    uint8_t isOnePlayer = 0;     // 1: acts on one player, 0: on the club
    std::array<uint8_t, kEffectSlots> amounts{};
    // 1-60 a benefit, -1..-45 a downside of that kind, 0 an empty slot:
    // the sign, not the slot, tells them apart.
    std::array<int8_t, kEffectSlots> kinds{};
};
