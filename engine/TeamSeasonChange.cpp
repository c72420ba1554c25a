/*
 * Turns a team over into the next season. ProcessSeasonChange moves youths of age into the
 * amateurs, drops some old amateurs, may mark older captains as former captains and lowers media
 * attention; PrepareNewSeason then readies the squad for play.
 */
#include <algorithm>

#include "platform/Random.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kYouthLeavesAt = 18;
constexpr int kVeteranAbove = 32;
constexpr int kFormerCaptainChanceTop = 30;  // percent for the first captain, divided by (i + 1)²
constexpr int kMediaCalmsAbove = 4;
constexpr int kMediaCalming = -50;

}  // namespace

void CTeam::ProcessSeasonChange() {
    for (auto& player : squad)
        player->StartNewSeason();

    for (auto it = youth.begin(); it != youth.end();) {
        if ((*it)->GetAge() >= kYouthLeavesAt) {
            amateurs.push_back(std::move(*it));
            // erase returns the next element, so the iterator is not advanced again.
            it = youth.erase(it);
        } else {
            ++it;
        }
    }

    std::erase_if(amateurs, [](const PlayerPtr& p) {
        return p->GetAge() > kVeteranAbove && (Rand() >> 14) == 0;
    });

    for (size_t i = 0; i < captains.size(); ++i) {
        // A damaged file may name a captain past the squad.
        if (captains[i] >= squad.size() || squad[captains[i]]->GetAge() <= kVeteranAbove)
            continue;
        // 30 / (i + 1)², truncated: 30 for the first captain, 7 for the second, 3 for the third;
        // from the sixth on it is 0, so none is marked.
        const int chance = kFormerCaptainChanceTop / static_cast<int>((i + 1) * (i + 1));
        if (chance > 0 && RandBelow(100) < chance)
            squad[captains[i]]->popularityHealth |= CPlayer::kFormerCaptain;
    }

    // The count is taken once, so attention 7 gives three calls of -50.
    for (int m = GetMediaAttention(); m > kMediaCalmsAbove; --m)
        ChangeMediaAttention(kMediaCalming);
}

void CTeam::PrepareNewSeason() {
    RebuildResponsibilityLists();
    if (!IsUserTeam(this)) {
        trainingPlan.fill(0);
        MakeYearlyTrainingPlan(true);
        ChooseTrainingSkills();
    }
    MakePlayerNumbersUnique();
    SortSquad();
    // Stays the no-club marker until a next match is found.
    nextOpponent = &g_noClubTeam;
}
