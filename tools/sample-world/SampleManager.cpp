/*
 * Fills a CManager and its place in a given world with fixed, easily told-apart sample values.
 * FillSampleManager runs four steps in order: pointers into the world, numbered weekly and group
 * arrays with a diary, numbered counters and names, then owned coaching skills, property, an own
 * player and history entries. FillOwned copies the names that FillCounters sets, so the counters
 * must be filled first. The world needs at least one continent, nation and league, and that league
 * needs at least three clubs.
 */
#include "tools/sample-world/SampleManager.h"

#include <memory>
#include <type_traits>

#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

// Each array element takes the next value, so no two neighbours are equal.
template <typename Array>
void Number(Array& values, int& next) {
    // The counter is shared across calls, so the arrays that FillRecords numbers one after another
    // continue one sequence: an array of three after an array of two gets 3, 4 and 5. Each value
    // is cast to the element's own type.
    for (auto& v : values)
        v = static_cast<std::remove_reference_t<decltype(v)>>(++next);
}

void FillPlace(CManager& m, CWorld& world) {
    m.world = &world;
    m.continent = world.continents.front().get();
    m.nation = m.continent->nations.front().get();
    m.league = m.nation->leagues.front().get();
    // front() and these indices assume nothing is empty. clubs[1] and clubs[2] make the manager's
    // club and his next club two different clubs of the same league.
    m.club = m.league->clubs[1].get();
    m.nationalTeam = &m.nation->nationalTeam;
    m.nextClub = m.league->clubs[2].get();
}

void FillRecords(CManager& m) {
    // Starting at 0 gives the first element of weeklyTablePosition the value 1.
    int next = 0;
    Number(m.weeklyTablePosition, next);
    Number(m.weeklyTeamSpirit, next);
    Number(m.weeklyFightingSpirit, next);
    Number(m.weeklyStrength, next);
    Number(m.weeklyFanReputation, next);
    Number(m.weeklyConfidence, next);
    Number(m.weeklyFreshness, next);
    Number(m.weeklyFitness, next);
    Number(m.weeklyBalance, next);
    Number(m.remainingCount, next);
    Number(m.skillGroupLevel, next);
    Number(m.skillGroupProgress, next);
    Number(m.skillGroupPoints, next);
    Number(m.commitmentVariant, next);
    Number(m.commitmentCostBase, next);
    Number(m.merchandisePrice, next);
    Number(m.merchandiseStock, next);
    Number(m.merchandiseSold, next);
    Number(m.forecastIncome, next);
    Number(m.forecastCost, next);
    // Four fixed diary words; the day slots below refer to its positions 1 and 3.
    m.diary = {0xFFFFFFFF, 0x0100000F, 2, 0x00030004};
    // The days point at the diary's two entries in turn: a day pointing
    // past it would be freed by a read.
    for (size_t day = 0; day < m.daySlots.size(); ++day)
        m.daySlots[day] = day % 2 == 0 ? 1 : 3;
}

void FillCounters(CManager& m) {
    // Counters take values from 101 upward in list order: nationalCoachSalary 101, balance 117,
    // forecastPoolParticipants 144.
    int next = 100;
    for (int32_t* v : {&m.nationalCoachSalary, &m.clubsManaged, &m.seasonsAtClub, &m.placingBonusCount,
                       &m.promotions, &m.championships, &m.otherContinentalCupTitles, &m.superCupTitles,
                       &m.firstContinentalCupTitles, &m.worldCupTitles, &m.continentalChampionshipTitles,
                       &m.matchesCoached, &m.olympicTitles, &m.markedMatches, &m.pointsWon, &m.nationalCupTitles,
                       &m.balance, &m.targetPlace, &m.nextTargetPlace, &m.contractYears, &m.nextContractYears,
                       &m.placingBonus, &m.titleBonus, &m.pointBonus, &m.nextPlacingBonus, &m.nextTitleBonus,
                       &m.nextPointBonus, &m.salary, &m.nextSalary, &m.freeListingCount, &m.skillScroll,
                       &m.transferTalksLeft, &m.spectatorsNextMatch, &m.advanceSalesNextMatch, &m.daysToNextMatch,
                       &m.seasonTicketTarget, &m.seasonTicketDaysLeft, &m.averageHomeSpectators, &m.homeMatchCount,
                       &m.merchandiseFigure, &m.merchandiseWeekFigure, &m.forecastSpectators,
                       &m.forecastSeasonTickets, &m.forecastPoolParticipants})
        *v = ++next;
    // The byte fields continue the same count, 145 to 151, so each fits in a uint8_t and
    // coachingLevel ends at 151.
    for (uint8_t* v : {&m.clubExtensionOption, &m.managerExtensionOption, &m.nextClubExtensionOption,
                       &m.nextManagerExtensionOption, &m.hasNextContract, &m.noAutoReorder, &m.coachingLevel})
        *v = static_cast<uint8_t>(++next);
    m.nextMatchDayCode = 0x0203;
    m.lastName = "Lindqvist";
    m.firstName = "Erik";
}

void FillOwned(CManager& m) {
    m.DeleteOwnedItems();
    // Two skills that are alike except for their first kind, one positive and one negative.
    for (int8_t kind : {12, -7}) {
        auto skill = std::make_unique<CCoachingSkill>();
        skill->level = 4;
        skill->group = 3;
        skill->selectionRule = 2;
        skill->ruleParam = 21;
        skill->isOnePlayer = 1;
        skill->kinds = {kind, 5, -3};
        skill->amounts = {2, 3, 1};
        m.coachingSkills.push_back(std::move(skill));
    }
    for (uint8_t kind : {3, 22, 47}) {
        auto item = std::make_unique<CProperty>();
        // Kinds below 40 count as used: 3 and 22 land in usedProperty and 47 in furtherProperty,
        // with stored values 3000, 22000 and 47000.
        item->used = kind < 40;
        item->kind = kind;
        item->purchaseYear = static_cast<uint16_t>(2000 + kind);
        item->storedValue = 1000u * kind;
        (item->used ? m.usedProperty : m.furtherProperty).push_back(std::move(item));
    }
    // The own player copies the names that FillCounters set.
    m.ownPlayer = std::make_unique<CPlayer>();
    m.ownPlayer->firstName = m.firstName;
    m.ownPlayer->lastName = m.lastName;
    m.ownPlayer->birthday = 0x07B00402;
    m.ownPlayer->styleTraits = CManager::kOwnPlayerMarks;
    m.history.yearRows = {"Champions", "Cupwinners"};
    m.history.years = {2030};
    m.history.recordNames[3] = "Best";
    m.history.recordValues[3] = 0xDEADBEEF;
}

}  // namespace

void FillSampleManager(CManager& manager, CWorld& world) {
    FillPlace(manager, world);
    FillRecords(manager);
    FillCounters(manager);
    FillOwned(manager);
}
