// The manager's Monday: his national coach's post and pay, the characters
// of his squad, his costs of living and the week of his possessions.
#include "career/JobOfferDialogs.h"
#include "platform/PlayerMessages.h"
#include "platform/Random.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/WorldWalk.h"

namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kNationalDismissalIcon = 5;

// What the characters of a squad do to its club in a week.
struct SquadMood {
    int teamSpirit = 0;
    int fightingSpirit = 0;
    int mediaAttention = 0;
    int fanReputation = 0;
};

SquadMood WeighCharacters(const CTeam& club) {
    const auto weigh = [](int& sum, bool up, bool down) { sum += (up ? 1 : 0) - (down ? 1 : 0); };
    SquadMood mood;
    for (const PlayerPtr& player : club.squad) {
        const CPlayer& p = *player;
        weigh(mood.teamSpirit, p.HasCharacterTrait(kCheerfulPlayer), p.HasCharacterTrait(kTroubleSpot));
        weigh(mood.fightingSpirit, p.HasCharacterTrait(kLeader), p.HasCharacterTrait(kApathy));
        weigh(mood.fightingSpirit, p.HasStyleTrait(kFighter), p.HasStyleTrait(kLazyPlayer));
        weigh(mood.mediaAttention, p.HasCharacterTrait(kScandalous), p.HasCharacterTrait(kApathy));
        weigh(mood.fanReputation, p.HasCharacterTrait(kModelPlayer), p.HasCharacterTrait(kScandalous));
    }
    return mood;
}

void LiveWithCharacters(CTeam& club) {
    const SquadMood mood = WeighCharacters(club);
    if (mood.teamSpirit != 0)
        club.ChangeTeamSpirit(mood.teamSpirit);
    if (mood.fightingSpirit != 0)
        club.ChangeFightingSpirit(mood.fightingSpirit);
    if (mood.mediaAttention != 0)
        club.ChangeMediaAttention(mood.mediaAttention);
    if (mood.fanReputation != 0)
        club.ChangeFanReputation(mood.fanReputation);
}

// What he cannot pay leaves him with nothing.
void PayLivingCosts(CManager& m) {
    const int64_t costs = m.GetMonthlyLivingCosts();
    m.balance = m.balance >= costs ? static_cast<int32_t>(m.balance - costs) : 0;
}

constexpr int kInvestmentLostIcon = 1;

// What has lost all its value is taken away, with a word to him.
void DropLostProperty(std::vector<std::unique_ptr<CProperty>>& items) {
    for (auto it = items.begin(); it != items.end();) {
        if ((*it)->HasValueLeft()) {
            ++it;
            continue;
        }
        TellPlayer({"investment lost", "Caused by its age your investment '" + (*it)->GetName() + "' became useless.",
                    MSG_RED | MSG_OK | MSG_MESSAGE, kInvestmentLostIcon});
        it = items.erase(it);
    }
}

// Clubs look for him all year while he has none, but in July, and in the
// spring before his contract's last season ends; a week in three one does.
constexpr int kJobOfferChance = 3;
constexpr int kNoOffersMonth = 7;
constexpr int kFirstSpringMonth = 2;
constexpr int kLastSpringMonth = 6;

bool MayGetClubOffers(const CManager& m) {
    if (m.hasNextContract)
        return false;
    const int month = g_gameDate.Month();
    return (!m.HasClub() && month != kNoOffersMonth) ||
           (m.contractYears < 2 && month >= kFirstSpringMonth && month <= kLastSpringMonth);
}

void OfferClubJobs(const CManager& m) {
    std::vector<CTeam*> offers;
    if (MayGetClubOffers(m) && RandBelow(kJobOfferChance) == 0 && m.CollectJobOffers(offers, false, false))
        OfferJobs(offers, false);
}

CNation* NationOf(const CWorld* world, const CTeam* nationalTeam) {
    CNation* owner = nullptr;
    if (world)
        VisitNations(*world, [&](CNation& nation) {
            if (&nation.nationalTeam == nationalTeam)
                owner = &nation;
        });
    return owner;
}

}  // namespace

void CManager::DoWeeklyStep() {
    const bool firstWeekOfMonth = g_gameDate.Day() <= kFirstWeekLastDay;
    if (HasNationalTeam()) {
        if (!nationalTeam->IsCoachJobSafe()) {
            TellPlayer({"no national coach anymore",
                        "Caused by a lack of confidence into your person and after the bad results lately your "
                        "contract as national coach was dissolved.",
                        MSG_RED | MSG_OK | MSG_MESSAGE, kNationalDismissalIcon});
            RecordCareerStation(false, true, true);
            LeaveNationalTeam();
        }
        // The month he is sent away is still paid.
        if (firstWeekOfMonth)
            balance += nationalCoachSalary / kMonthsPerYear;
    }
    OfferClubJobs(*this);
    if (HasClub())
        LiveWithCharacters(*club);
    if (firstWeekOfMonth)
        PayLivingCosts(*this);
    CTeam& his = club ? *club : g_noClubTeam;
    for (const auto& item : usedProperty)
        item->ApplyWeeklyEffect(*this, his);
    for (const auto& item : furtherProperty)
        item->ApplyWeeklyEffect(*this, his);
    if (firstWeekOfMonth) {
        DropLostProperty(usedProperty);
        DropLostProperty(furtherProperty);
    }
}

void CManager::LeaveNationalTeam() {
    if (!HasNationalTeam())
        return;
    CTeam& team = *nationalTeam;
    team.coachFirstName.clear();
    team.coachSurname.clear();
    if (CNation* owner = NationOf(world, &team))
        owner->AppointStaffFromPool(team, StaffPost::kCoach);
    if (shownTeam && *shownTeam == &team)
        *shownTeam = club;
    nationalTeam = &g_noClubTeam;
}
