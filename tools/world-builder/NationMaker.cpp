/*
 * Fills in a nation's people and a cup's settings for the world builder. MakeNationPeople sets the
 * federation shorthand and president, builds the national team with its coach, and adds referee
 * pairs for every nation. Only an active nation then gets sponsors, the world's fixed list
 * followed by drawn local firms, and its coach, manager and keeper-coach pools. The order of steps
 * matters because the draws use the shared random generator. MakeCup copies a cup plan into the
 * cup and expands its slots into one entry round per place.
 */
#include "engine/GeneratedPeople.h"
#include "platform/Random.h"
#include "tools/world-builder/BuildSteps.h"
#include "world/Cup.h"
#include "world/Nation.h"
#include "world/Referee.h"
#include "world/Sponsor.h"
#include "world/Vocabulary.h"

namespace {

constexpr float kNationalCoachCompetence = 7.0f;
constexpr int kMinRefereeRating = 3;
constexpr int kRefereeRatingRange = 6;  // 3-8
constexpr int kMinPoolCompetence = 2;
constexpr int kPoolCompetenceRange = 8;  // 2-9
constexpr int kLocalSponsorLevels = 5;   // local firms are of levels 0-4

std::string FullName(const StaffPerson& person) { return person.firstName + " " + person.surname; }

// A whole-number competence from 2 to 9, drawn afresh for each pool person.
float PoolCompetence() { return static_cast<float>(kMinPoolCompetence + RandBelow(kPoolCompetenceRange)); }

// Each referee entry holds several names, each drawn separately, sharing one competence and one
// toughness rating. Both ratings run from 3 to 8, and competence is drawn first. The names bypass
// NameMaker, so they are not recorded as taken.
void AddReferees(CNation& nation, int count) {
    for (int i = 0; i < count; ++i) {
        auto pair = std::make_unique<CReferee>();
        for (std::string& name : pair->names) {
            std::string first, surname;
            GeneratePersonName(first, surname);
            name = first + " " + surname;
        }
        pair->competence = static_cast<uint8_t>(kMinRefereeRating + RandBelow(kRefereeRatingRange));
        pair->toughness = static_cast<uint8_t>(kMinRefereeRating + RandBelow(kRefereeRatingRange));
        nation.referees.push_back(std::move(pair));
    }
}

// The world description's fixed sponsors come first, each at its planned level. Then localSponsors
// made-up firms follow at a level from 0 to 4. Each local firm uses up a fresh town through
// NameMaker, so no later club can get that town.
void AddSponsors(CNation& nation, const WorldDescription& world, NameMaker& names) {
    for (const SponsorPlan& plan : world.sponsors) {
        auto sponsor = std::make_unique<CSponsor>();
        sponsor->name = plan.name;
        sponsor->logoFile = plan.logo;
        sponsor->financialSituation = static_cast<uint8_t>(plan.level);
        nation.sponsors.push_back(std::move(sponsor));
    }
    for (int i = 0; i < world.pools.localSponsors; ++i) {
        auto sponsor = std::make_unique<CSponsor>();
        // The firm's kind is drawn before its town, in this order whatever
        // the compiler: the shipped world must not depend on it.
        const std::string kind = names.Pick(world.words.firmKinds);
        sponsor->name = names.NewTown() + " " + kind;
        sponsor->financialSituation = static_cast<uint8_t>(RandBelow(kLocalSponsorLevels));
        nation.sponsors.push_back(std::move(sponsor));
    }
}

// Keeper coaches are stored only as a full name and a competence, not as a whole person.
void AddStaffPools(CNation& nation, const PoolPlan& pools) {
    for (int i = 0; i < pools.coaches; ++i)
        nation.coachPool.push_back(nation.CreateRandomPerson(PoolCompetence(), true));
    for (int i = 0; i < pools.managers; ++i)
        nation.managerPool.push_back(nation.CreateRandomPerson(PoolCompetence(), false));
    for (int i = 0; i < pools.keeperCoaches; ++i) {
        const StaffPerson person = nation.CreateRandomPerson(PoolCompetence(), false);
        nation.keeperCoachPool.push_back({FullName(person), static_cast<uint8_t>(person.GetCompetence())});
    }
}

// The national team takes the nation's name and code, and its coach has the fixed competence 7.
void MakeNationalTeam(CNation& nation) {
    CTeam& team = nation.nationalTeam;
    team.name = NationName(nation.nationNumber);
    team.shorthand = NationCode(nation.nationNumber);
    const StaffPerson coach = nation.CreateRandomPerson(kNationalCoachCompetence, true);
    team.coachFirstName = coach.firstName;
    team.coachSurname = coach.surname;
    team.coachCode = coach.code;
    team.coachBirthday = coach.birthday;
}

}  // namespace

void MakeNationPeople(CNation& nation, const WorldDescription& world, NameMaker& names) {
    // The federation shorthand is the nation code followed by HF.
    nation.shorthand = NationCode(nation.nationNumber) + "HF";
    const StaffPerson president = nation.CreateRandomPerson(kPresidentCompetence, false);
    nation.president = FullName(president);
    nation.presidentBirthday = president.birthday;
    MakeNationalTeam(nation);
    AddReferees(nation, world.pools.referees);
    if (nation.IsInactive())
        return;
    AddSponsors(nation, world, names);
    AddStaffPools(nation, world.pools);
}

// The plan's slots become running totals plus one entry round per place. Slots of 4 places
// entering round 1 and 2 places entering round 3 give cumulativePlaces 4, 6 and entryRounds
// 1,1,1,1,3,3. An extra place adds one more round-1 entry without changing the totals.
void MakeCup(const CupPlan& plan, CCup& cup) {
    cup.name = plan.name;
    cup.roundCount = static_cast<uint8_t>(plan.rounds);
    cup.legs = static_cast<uint8_t>(plan.legs);
    cup.groupRound = static_cast<uint8_t>(plan.groupRound);
    cup.groups = static_cast<uint8_t>(plan.groups);
    cup.teamsPerGroup = static_cast<uint8_t>(plan.teamsPerGroup);
    cup.groupLegs = static_cast<uint8_t>(plan.groupLegs);
    cup.sheetSize = static_cast<uint8_t>(plan.sheetSize);
    cup.flags = plan.extraPlace ? kCupExtraPlace : 0;
    // Clearing first means entries already held by the cup are replaced rather than added to.
    cup.cumulativePlaces.clear();
    cup.entryRounds.clear();
    int total = 0;
    for (const SlotPlan& slot : plan.slots) {
        total += slot.places;
        cup.cumulativePlaces.push_back(static_cast<uint16_t>(total));
        cup.entryRounds.insert(cup.entryRounds.end(), slot.places, static_cast<uint8_t>(slot.entryRound));
    }
    if (plan.extraPlace)
        cup.entryRounds.push_back(1);
    cup.roundPoints.assign(plan.roundPoints.begin(), plan.roundPoints.end());
    cup.stageSettings.assign(plan.secondStage.begin(), plan.secondStage.end());
}
