#include <algorithm>
#include <array>

#include "squad/LineupDraft.h"
#include "squad/LineupRules.h"
#include "squad/LineupSlots.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// Defence systems the lineup may choose: quick players favour the offensive
// ones, tall blockers the flat ones.
constexpr uint8_t kSystem60 = 1;
constexpr uint8_t kSystem51 = 2;
constexpr uint8_t kSystem42 = 3;
constexpr uint8_t kSystem321 = 4;

// An always-nominated player keeps his slot unless someone beats this.
constexpr float kAlwaysNominatedThreshold = 25.0f;
// A substitute takes a defender's slot when his defence value beats the
// defender's strength by more than this, and, for a defender without a
// weak defence, by more than half again.
constexpr float kDefenceMargin = 1.0f;
constexpr float kDefenceFactor = 1.5f;

void ChooseDefenceSystem(CTeam& team) {
    const int h = ReferenceHeight();
    int quick = 0;
    int block = 0;
    for (const auto& player : team.squad) {
        const CPlayer& p = *player;
        if (IsNeverNominated(p))
            continue;
        const int s = p.GetStrengthClass();
        quick += s * (p.GetSkillLevel(kSkillAcceleration) + p.GetSkillLevel(kSkillDuelling) +
                      p.GetSkillLevel(kSkillTechnique) + (h - p.height) / 5 + p.fitness / 20);
        block += s * (p.GetSkillLevel(kSkillCreativity) + p.GetSkillLevel(kSkillBlocking) +
                      p.GetSkillLevel(kSkillJumping) + (p.height - h) / 5 + 5 - p.fitness / 20);
    }
    // Halves rounded down, also for a negative sum.
    if ((quick >> 1) > block)
        team.defenceSystem = kSystem321;
    else if (quick > block)
        team.defenceSystem = kSystem42;
    if ((block >> 1) > quick)
        team.defenceSystem = kSystem60;
    else if (block > quick)
        team.defenceSystem = kSystem51;
    team.markingAssignments = 0;
}

// Squad players outside the starting slots and the substitute goalkeeper's
// who may play, strongest first by base strength, equal strengths in squad
// order. Nobody is stronger at a position than his base strength, so a
// slot's search stops at the first who cannot beat what he must.
class Challengers {
public:
    explicit Challengers(LineupDraft& draft) {
        for (const LineupDraft::RankedPlayer& r : draft.RankingBy(kByStrength))
            if (!draft.Slots().StandsIn(r.squadIndex, 0, kSlotFirstSubstitute))
                Insert({draft.BaseStrengthOf(r.squadIndex), r.squadIndex, 0, {}});
    }

    // Gives slot k to the strongest challenger who beats its holder there.
    void ImproveSlot(LineupDraft& draft, int k, int used) {
        const int choice = StrongestAt(draft, WantedPosition(k), Threshold(draft, k));
        if (choice < 0)
            return;
        const uint8_t value = static_cast<uint8_t>(list_[choice].squadIndex + 1);
        draft.Set(k, value);
        if (k >= kSlotFirstDefence && k <= kSlotLastDefence)
            draft.Set(k + kOffenceSlotOffset, value);
        for (int s = kSlotFirstSubstitute; s < used; ++s)
            if (draft.Team().lineup[s] == value)
                draft.Set(s, 0);
        std::copy(list_.begin() + choice + 1, list_.begin() + count_, list_.begin() + choice);
        --count_;
    }

private:
    // The slots ask for each position twice, so his strength at a
    // position is kept once worked out.
    struct Challenger {
        float base;
        uint8_t squadIndex;
        uint8_t knownPositions;
        std::array<float, kPositionCount> strengthAt;

        float StrengthAt(LineupDraft& draft, int position) {
            const uint8_t bit = static_cast<uint8_t>(1u << position);
            if (!(knownPositions & bit)) {
                strengthAt[position] = draft.StrengthAt(squadIndex, position);
                knownPositions |= bit;
            }
            return strengthAt[position];
        }
    };

    // Before every challenger who is weaker, or as strong and later in the squad.
    void Insert(Challenger c) {
        int at = count_;
        for (; at > 0 && (list_[at - 1].base < c.base ||
                          (list_[at - 1].base == c.base && list_[at - 1].squadIndex > c.squadIndex));
             --at)
            list_[at] = list_[at - 1];
        list_[at] = c;
        ++count_;
    }

    // What a challenger must beat in slot k.
    static float Threshold(LineupDraft& draft, int k) {
        const CTeam& team = draft.Team();
        const int holder = SlotSquadIndex(team, k);
        if (holder < 0)
            return 0.0f;
        const float strength = draft.StrengthAt(holder, WantedPosition(k));
        return IsAlwaysNominated(*team.squad[holder]) ? kAlwaysNominatedThreshold : strength;
    }

    // Index into the list of the strongest challenger at the position above
    // the threshold, the earlier in squad order on equal strengths, as a walk
    // in squad order taking only a stronger one finds him; -1 for none.
    int StrongestAt(LineupDraft& draft, int wanted, float threshold) {
        int choice = -1;
        float best = threshold;
        for (int c = 0; c < count_; ++c) {
            Challenger& ch = list_[c];
            if (ch.base <= threshold || (choice >= 0 && ch.base < best))
                break;
            // A challenger whom the refill placed on the way already holds a slot.
            if (draft.Slots().StandsIn(ch.squadIndex, 0, kSlotFirstSubstitute))
                continue;
            const float strength = ch.StrengthAt(draft, wanted);
            if (strength > best || (choice >= 0 && strength == best && ch.squadIndex < list_[choice].squadIndex)) {
                best = strength;
                choice = c;
            }
        }
        return choice;
    }

    std::array<Challenger, kMaxTeamListSize> list_;
    int count_ = 0;
};

// A substitute who defends clearly better than a defender takes his defence
// slot and stays on the sheet as a substitute; the defender keeps his offence slot.
// A goalkeeper on the bench is none: his strength is that in goal, and his
// skills are a goalkeeper's.
void BringInDefenceSpecialists(LineupDraft& draft, int used) {
    const CTeam& team = draft.Team();
    // The defenders' strengths, each worked out when first compared and
    // again only when another player takes his slot.
    std::array<float, kSlotLastDefence + 1> defence;
    uint32_t known = 0;
    for (int s = kSlotFirstSubstitute; s < used; ++s) {
        const CPlayer* sub = SlotPlayer(team, s);
        // One already standing in a defence slot would take a second defence place.
        if (!sub || sub->IsGoalkeeper() ||
            draft.Slots().StandsIn(SlotSquadIndex(team, s), kSlotFirstDefence, kSlotLastDefence + 1))
            continue;
        const float value = sub->StrengthFor(false) +
                            (sub->GetSkillLevel(kSkillDuelling) + sub->GetSkillLevel(kSkillBlocking) - 2) / 2.0f;
        for (int d = kSlotFirstDefence; d <= kSlotLastDefence; ++d) {
            const CPlayer* defender = SlotPlayer(team, d);
            if (!defender)
                continue;
            if (!(known & 1u << d)) {
                defence[d] = defender->StrengthFor(false);
                known |= 1u << d;
            }
            const float strength = defence[d];
            if (strength + kDefenceMargin < value &&
                (defender->strengthOffset < 0 || strength * kDefenceFactor < value)) {
                draft.Set(d, team.lineup[s]);
                known &= ~(1u << d);
                break;
            }
        }
    }
}

}  // namespace

void CTeam::AutoLineup(bool chooseSystem) {
    ClearLineup();
    if (chooseSystem)
        ChooseDefenceSystem(*this);
    LineupDraft draft(*this);
    // Nothing reads the lineup marks before the defence specialists come
    // in: they are written once, for the lineup the improvements leave.
    draft.DeferMarks();
    draft.Fill(kByStrength);
    const int used = SlotsInUse(g_matchSheetSize);
    Challengers challengers(draft);
    for (int k = kSlotGoalkeeper; k <= kSlotSubstituteGoalkeeper; ++k) {
        challengers.ImproveSlot(draft, k, used);
        draft.Fill(kByStrength);
    }
    draft.WriteMarks();
    BringInDefenceSpecialists(draft, used);
    // The ratings work on the draft's own figures; the goalkeeper keeps his
    // strength in the slot as the rating left it, for the screens that read it.
    if (CPlayer* keeper = SlotPlayer(*this, kSlotGoalkeeper))
        keeper->UpdatePlayingStrength(true);
}
