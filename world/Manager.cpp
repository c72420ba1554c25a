/*
 * Holds the single global manager, his starting values and the plain accessors of his contracts.
 * The constructor sets the names, birthday and coaching level before it calls ResetCareerState,
 * which reads the coaching level. It then gives him a fresh own player and g_noClubTeam as his
 * national team. ResetManager rebuilds g_manager in place, and TakeOver moves a loaded manager in
 * while keeping the main window's two pointers.
 */
#include "world/Manager.h"

#include <memory>

#include "platform/Date.h"
#include "world/GameDate.h"
#include "world/NewsLine.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr const char* kDefaultLastName = "plastname";
constexpr const char* kDefaultFirstName = "Pfirstname";
constexpr uint8_t kStartCoachingLevel = 1;
// One price per fan-article kind, in euro cents; ResetCareerState restores them at every career
// start.
constexpr std::array<int32_t, kFanArticleKinds> kDefaultFanArticlePrices = {4500, 1600, 1200, 1400, 600};

}  // namespace

CManager g_manager;

// Destroying and constructing at the same address, rather than swapping in another object, keeps
// every pointer to g_manager valid. The destructor lets the unique_ptr members, such as ownPlayer
// and the property lists, delete their items.
void ResetManager() {
    std::destroy_at(&g_manager);
    std::construct_at(&g_manager);
}

// coachingLevel must already hold its start value when ResetCareerState runs, because the skill
// groups are filled from it.
CManager::CManager()
    : birthday(PackDate(Date(1980, 1, 1))),
      coachingLevel(kStartCoachingLevel),
      lastName(kDefaultLastName),
      firstName(kDefaultFirstName) {
    ResetCareerState();
    ownPlayer = std::make_unique<CPlayer>();
    nationalTeam = &g_noClubTeam;
}

CManager::~CManager() = default;

void CManager::ResetCareerState() {
    nextMatchDayCode = 0;
    merchandisePrice = kDefaultFanArticlePrices;
    noAutoReorder = 0;
    forecastIncome.fill(0);
    forecastCost.fill(0);
    forecastSpectators = forecastSeasonTickets = 0;
    averageHomeSpectators = homeMatchCount = 0;
    // Each group starts at the coaching level: at level 1 the six groups get 1 point each, six in
    // all, which is six times the level, as RebalanceSkillPoints keeps it.
    skillGroupPoints.fill(coachingLevel);
    skillGroupLevel.fill(coachingLevel);
    skillGroupProgress.fill(0);

    skillScroll = freeListingCount = nationalCoachSalary = 0;
    salary = nextSalary = contractYears = nextContractYears = 0;
    targetPlace = nextTargetPlace = 0;
    nextClub = &g_noClubTeam;
    hasNextContract = 0;
    clubExtensionOption = managerExtensionOption = 0;
    nextClubExtensionOption = nextManagerExtensionOption = 0;
    placingBonus = titleBonus = pointBonus = 0;
    nextPlacingBonus = nextTitleBonus = nextPointBonus = 0;

    clubsManaged = seasonsAtClub = placingBonusCount = promotions = championships = 0;
    otherContinentalCupTitles = superCupTitles = firstContinentalCupTitles = 0;
    worldCupTitles = continentalChampionshipTitles = matchesCoached = olympicTitles = 0;
    markedMatches = pointsWon = nationalCupTitles = 0;

    statisticsBookmarks.clear();
    statisticsBookmarkNames.clear();
    clubCareerRows.clear();
    nationalCareerRows.clear();
    clubCareerNames.clear();
    nationalCareerNames.clear();
}

void CManager::DeleteOwnedItems() {
    coachingSkills.clear();
    usedProperty.clear();
    furtherProperty.clear();
}

// Null and g_noClubTeam both count as having no club; HasNationalTeam below applies the same rule.
bool CManager::HasClub() const { return club && club != &g_noClubTeam; }

bool CManager::HasNationalTeam() const { return nationalTeam && nationalTeam != &g_noClubTeam; }

ManagerContract CManager::GetContract() const {
    return {salary, placingBonus, titleBonus, pointBonus, contractYears, targetPlace, clubExtensionOption,
            managerExtensionOption};
}

void CManager::SetContract(const ManagerContract& contract) {
    salary = contract.salary;
    placingBonus = contract.placingBonus;
    titleBonus = contract.titleBonus;
    pointBonus = contract.pointBonus;
    contractYears = contract.years;
    targetPlace = contract.targetPlace;
    clubExtensionOption = contract.clubOption;
    managerExtensionOption = contract.managerOption;
}

ManagerContract CManager::GetNextContract() const {
    return {nextSalary,        nextPlacingBonus, nextTitleBonus,          nextPointBonus,
            nextContractYears, nextTargetPlace,  nextClubExtensionOption, nextManagerExtensionOption};
}

void CManager::AddNews(const std::string& line, uint32_t colour) {
    if (newsList)
        newsList->push_back(NewsLine(line, colour));
}

// Move-assignment would overwrite newsList and shownTeam with the loaded manager's values, so both
// are saved first and put back afterwards.
void CManager::TakeOver(CManager& loaded) {
    std::vector<std::string>* news = newsList;
    CTeam** shown = shownTeam;
    *this = std::move(loaded);
    newsList = news;
    shownTeam = shown;
}
