// The founding of the manager's own club: it takes the place of a club of
// the lowest division, its investments buy its climate, arena and first
// players, and he takes it over at once with his private money spent.
#include <algorithm>
#include <array>
#include <memory>

#include "career/ManagerPosts.h"
#include "career/OwnClubFounding.h"
#include "career/OwnClubSteps.h"
#include "engine/GeneratedPeople.h"
#include "finance/IncomeFormulae.h"
#include "finance/InterestRates.h"
#include "platform/BinaryFile.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

enum Share : size_t { kCapitalShare, kFinanceShare, kMatchPlaceShare, kFansShare, kYouthShare };

constexpr int kMostFinancialEnvironment = 7;
constexpr uint32_t kFanThreshold = 2;  // times the average income
constexpr int kMostFans = 6;
constexpr uint8_t kFanMaximumNibble = 0x60;
constexpr uint32_t kMediaThreshold = 4;
constexpr int kMostMediaAttention = 7;
constexpr uint8_t kFounderBoard = 5;
constexpr uint8_t kFounderConfidence = 100;
constexpr uint8_t kFounderReputation = 60;
constexpr uint32_t kYouthThreshold = 2;
constexpr int kFewestYoungPlayers = 3;
constexpr int kMostYoungPlayers = 8;
constexpr int kSquadPlayers = 3;
// His contract runs as long as he likes; the bonuses are shares of the
// salary.
constexpr int32_t kOwnClubContractYears = 100;
constexpr int32_t kPlacingBonusDivisor = 6;
constexpr int32_t kTitleBonusDivisor = 8;
constexpr int32_t kPointBonusDivisor = 26;
// The new players: about the league's level, a little stronger the more
// young players the youth share brings.
constexpr int kSquadAgeCentre = 25;
constexpr int kSquadAgeSpread = 7;
constexpr int kSquadStrengthSpread = 2;
constexpr float kSquadTalentSpread = 1.3f;

bool HoldsLeague(const CNation& nation, const CLeague* league) {
    return std::any_of(nation.leagues.begin(), nation.leagues.end(),
                       [league](const auto& held) { return held.get() == league; });
}

std::string RefusalOf(const CManager& m, const OwnClubPlan& plan) {
    if (!m.world || !m.nation || m.nation->leagues.empty())
        return "Your nation has no league in which a new club could play.";
    if (!plan.league || !HoldsLeague(*m.nation, plan.league))
        return "Please choose the league of your club on the map.";
    if (plan.league->clubs.empty())
        return "The league has no club whose place a new club could take.";
    if (plan.league->IsPassive())
        return "The league plays no matches. It is not possible to work as a coach in it.";
    if (m.nation->extraTeams.size() >= CNation::kMaxListSize)
        return "Your nation has no room for another club.";
    if (plan.startingCapital > static_cast<uint32_t>(std::max(m.balance, 0)))
        return "You do not have that much money.";
    return {};
}

// The average calculated season income of the league's clubs, and the
// club at the last place that is not relegated (the first club when no
// place is).
struct LeagueSurvey {
    uint32_t averageIncome = 0;
    size_t displaced = 0;
};

LeagueSurvey SurveyLeague(const CLeague& league) {
    LeagueSurvey survey;
    // The incomes of a league of rich clubs may pass 32 bits in sum.
    uint64_t sum = 0;
    const int lastSafePlace = league.GetTeamCount() - league.relegatedPlaces;
    bool found = false;
    for (size_t i = 0; i < league.clubs.size(); ++i) {
        const CTeam& club = *league.clubs[i];
        sum += club.account.CalcSeasonIncome(league, club, g_interestRates.investmentBase);
        if (!found && league.GetTablePositionAfterUpdate(&club) == lastSafePlace) {
            survey.displaced = i;
            found = true;
        }
    }
    survey.averageIncome = static_cast<uint32_t>(sum / league.clubs.size());
    return survey;
}

// Names, climate, place and people the founder chose or the money buys.
void DescribeClub(CTeam& club, const CManager& m, const OwnClubPlan& plan,
                  const std::array<uint32_t, OwnClubPlan::kShares>& amounts, uint32_t averageIncome) {
    // Cut like every name the program makes: a longer one would fail every save.
    club.amateurTeamName = FitStoredString(plan.clubName + " II");
    club.article = static_cast<uint8_t>(plan.article);
    club.flags |= kTeamActiveLeague;
    club.fansNickname = plan.fansNickname;
    const int environment =
        CountInvestmentSteps(amounts[kFinanceShare], averageIncome, 1, 0, kMostFinancialEnvironment);
    club.fansAndFinance = static_cast<uint8_t>(environment << 4 | (club.fansAndFinance & 0x0F));
    const int fans = CountInvestmentSteps(amounts[kFansShare], averageIncome, kFanThreshold, 0, kMostFans);
    club.fanAmount = static_cast<uint8_t>(kFanMaximumNibble | fans);
    club.foundingYear = static_cast<uint16_t>(g_gameDate.Year());
    club.capital = static_cast<int32_t>(amounts[kCapitalShare]);
    club.shorthand = MakeShorthand(plan.clubName);
    club.name = plan.clubName;
    const Point position = NationMapPosition(plan.mapPoint, plan.mapSize);
    club.mapPosition = static_cast<uint16_t>(position.x + (position.y << 8));
    // The media weigh the whole capital the founder brings, not its first share.
    const int media =
        CountInvestmentSteps(plan.startingCapital, averageIncome, kMediaThreshold, 0, kMostMediaAttention);
    club.boardAndMedia = static_cast<uint8_t>(media << 4 | kFounderBoard);
    club.clubConfidence = kFounderConfidence;
    club.fanReputation = kFounderReputation;
    club.chiefFirstName = m.firstName;
    club.chiefSurname = m.lastName;
    club.logoFile = plan.logoFile;
    club.arena.SetName(plan.arenaName);
}

void AgreeOwnClubContract(CManager& m, CTeam& club, const CLeague& league) {
    m.nextClub = &club;
    m.hasNextContract = 1;
    m.nextContractYears = kOwnClubContractYears;
    m.nextClubExtensionOption = 0;
    m.nextManagerExtensionOption = 0;
    const auto salary = static_cast<int32_t>(CalcStaffSalary(m.coachingLevel, league.division, league.IsProfessional()));
    m.nextSalary = salary;
    m.nextPlacingBonus = salary / kPlacingBonusDivisor;
    m.nextTitleBonus = salary / kTitleBonusDivisor;
    m.nextPointBonus = salary / kPointBonusDivisor;
    m.nextTargetPlace = league.GetTablePositionAfterUpdate(&club);
}

// The youth share pays for 3-8 young players, youth and amateurs alike, and
// three squad players; the founder's names go to them in turn.
void AddFirstPlayers(CTeam& club, CNation& nation, const CLeague& league, uint32_t youthShare,
                     uint32_t averageIncome, const std::vector<std::string>& names, int32_t inflationPermille) {
    const int young = CountInvestmentSteps(youthShare, averageIncome, kYouthThreshold, kFewestYoungPlayers,
                                           kMostYoungPlayers);
    const uint32_t youthBudget = youthShare / static_cast<uint32_t>(young);
    club.account.Book(kIncomeMiscellaneous, youthBudget);
    club.account.Book(kCostYouthTeam, youthBudget);
    std::vector<CPlayer*> youth;
    for (int i = 0; i < young; ++i)
        if (nation.CreateYouthPlayer(club, club.account.GetFigure(kCostYouthTeam)))
            youth.push_back(club.youth.back().get());

    PlayerRecipe recipe;
    recipe.strengthCentre = (league.GetAverageStrength() + static_cast<float>(young - kFewestYoungPlayers)) / 2;
    recipe.strengthSpread = kSquadStrengthSpread;
    recipe.ageCentre = kSquadAgeCentre;
    recipe.ageSpread = kSquadAgeSpread;
    recipe.talentCentre = league.GetAverageTalent() / 2;
    recipe.talentSpread = kSquadTalentSpread;
    recipe.talentLimit = kSquadTalentLimit;
    recipe.inflationPermille = inflationPermille;
    std::vector<CPlayer*> amateurs;
    for (int i = 0; i < young + kSquadPlayers; ++i) {
        recipe.position = DrawRandomPosition();
        PlayerPtr player(nation.GeneratePlayer(recipe, false).release());
        if (i < young) {
            amateurs.push_back(player.get());
            club.amateurs.push_back(std::move(player));
        } else {
            player->RandomizeCondition();
            club.AddPlayer(std::move(player));
        }
    }

    const size_t named = std::min(names.size(), 2 * static_cast<size_t>(young));
    for (size_t j = 0; j < named; ++j) {
        const std::vector<CPlayer*>& list = j % 2 == 0 ? youth : amateurs;
        if (j / 2 < list.size())
            GiveName(*list[j / 2], names[j]);
    }
}

}  // namespace

void GiveName(CPlayer& player, const std::string& fullName) {
    const size_t blank = fullName.find(' ');
    player.firstName = blank == std::string::npos ? std::string() : fullName.substr(0, blank);
    player.lastName = blank == std::string::npos ? fullName : fullName.substr(blank + 1);
}

std::string FoundOwnClub(CManager& m, const OwnClubPlan& plan) {
    if (std::string refusal = RefusalOf(m, plan); !refusal.empty())
        return refusal;
    CLeague& league = *plan.league;
    CNation& nation = *m.nation;
    const LeagueSurvey survey = SurveyLeague(league);
    std::array<uint32_t, OwnClubPlan::kShares> amounts{};
    for (size_t k = 0; k < amounts.size(); ++k)
        amounts[k] = InvestmentAmount(plan.startingCapital, plan.shares[k]);

    // The displaced club stays in the world, outside the leagues.
    nation.extraTeams.push_back(std::move(league.clubs[survey.displaced]));
    league.clubs[survey.displaced] = std::make_unique<CTeam>();
    CTeam& club = *league.clubs[survey.displaced];

    DescribeClub(club, m, plan, amounts, survey.averageIncome);
    // The staff its first season start appoints and his taking it over
    // each start a new manager's climate; the founder's club keeps the one
    // its founding gave it.
    const uint8_t confidence = club.clubConfidence;
    const uint8_t reputation = club.fanReputation;
    const uint8_t boardAndMedia = club.boardAndMedia;
    BuildOwnClubArena(club.arena, amounts[kMatchPlaceShare], survey.averageIncome, m.GetInflationPermille());
    AgreeOwnClubContract(m, club, league);
    m.TogglePlayerManager(true);
    club.InitForGameStart();
    club.PrepareNewSeason();
    club.account.StartSeason(club, league, nation);
    club.capital = static_cast<int32_t>(amounts[kCapitalShare]);
    AddFirstPlayers(club, nation, league, amounts[kYouthShare], survey.averageIncome, plan.namePool,
                    m.GetInflationPermille());
    m.balance -= static_cast<int32_t>(plan.startingCapital);
    if (m.HasClub())
        CancelOldClubAppointments(m);
    m.StartNextContract();
    club.clubConfidence = confidence;
    club.fanReputation = reputation;
    club.boardAndMedia = boardAndMedia;
    club.flags |= kTeamJobSafetyCounter;
    // The tools that play without a window show no team.
    if (m.shownTeam)
        *m.shownTeam = &club;
    return {};
}
