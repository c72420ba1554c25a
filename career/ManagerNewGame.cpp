// A new game for the manager, once its set-up has given him his names,
// birthday, level, place, club and national team.
#include <algorithm>

#include "career/ManagerPosts.h"
#include "career/NationalCoachJob.h"
#include "engine/GeneratedPeople.h"
#include "platform/Random.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"

namespace {

// His own player is a weak one of great talent and his own age.
constexpr float kOwnPlayerStrength = 2.0f;
constexpr float kOwnPlayerTalent = 3.0f;
constexpr uint8_t kOwnPlayerTalentBits = 0x03;

std::unique_ptr<CPlayer> MakeOwnPlayer(const CManager& manager, const CNation& nation) {
    PlayerRecipe recipe;
    recipe.position = DrawRandomPosition();
    recipe.strengthCentre = kOwnPlayerStrength;
    recipe.strengthSpread = 1;
    recipe.ageCentre = AgeFromPackedDate(manager.birthday);
    recipe.ageSpread = 1;
    recipe.talentCentre = kOwnPlayerTalent;
    recipe.talentSpread = 1.0f;
    recipe.professional = true;
    recipe.inflationPermille = manager.GetInflationPermille();
    std::unique_ptr<CPlayer> player = nation.GeneratePlayer(recipe, false);
    player->strengthTalent |= kOwnPlayerTalentBits;
    player->styleTraits |= CManager::kOwnPlayerMarks;
    player->firstName = manager.firstName;
    player->lastName = manager.lastName;
    player->birthday = manager.birthday;
    player->handAndSlot |= CPlayer::kNoSlot << CPlayer::kSlotShift;
    player->RandomizeCondition();
    return player;
}

// He starts with one thing of his own, bought for 500 to 1990 euros.
std::unique_ptr<CProperty> MakeFirstProperty() {
    constexpr int kLeastAmount = 500;
    constexpr int kAmountSpread = 1500;
    const auto amount = static_cast<uint32_t>((RandBelow(kAmountSpread) + kLeastAmount) / 10 * 10);
    auto item = std::make_unique<CProperty>();
    item->InitRandom(amount, {}, true);
    return item;
}

// His first stations stand in his career from the start year on, opened
// once the career has been emptied. Without a club he opens no club row: a
// row of no club would never be closed.
void OpenFirstCareerRows(CManager& manager) {
    if (manager.HasClub())
        manager.RecordCareerStation(true, false, false);
    if (manager.HasNationalTeam())
        manager.RecordCareerStation(true, true, false);
}

}  // namespace

void CManager::PrepareNewGame() {
    ResetCareerState();
    DeleteOwnedItems();
    history.Reset();
    if (nation)
        ownPlayer = MakeOwnPlayer(*this, *nation);
    if (HasClub() && league) {
        SetContract(ProposeContractTerms(*league, *club));
        if (club->coachSurname.size() >= CTeam::kShortestStaffName && nation) {
            SendCoachToPool(*club, *nation);
            club->coachFirstName.clear();
            club->coachSurname.clear();
        }
        // A club whose manager bears its name has just been taken over: its
        // season start starts his season there (CNation::StartSeason).
        club->managerSurname = club->name;
        ++clubsManaged;
    }
    // He starts with a skill for every two levels, at least one.
    const int skills = std::max(1, coachingLevel / 2);
    for (int i = 0; i < skills; ++i) {
        const int group = RandBelow(kSkillGroups);
        coachingSkills.push_back(std::make_unique<CCoachingSkill>(coachingLevel, group));
    }
    usedProperty.push_back(MakeFirstProperty());
    if (HasNationalTeam()) {
        TakeNationalCoachPost(*this, *nationalTeam);
        nationalCoachSalary = static_cast<int32_t>(NationalCoachSalary(coachingLevel));
    }
    OpenFirstCareerRows(*this);
}
