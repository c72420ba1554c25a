/*
 * Builds one club of a league from the league's level plan: its names, colours, map spot and fan
 * climate, an arena grown towards a drawn capacity, a squad with shirt numbers, and its staff.
 * MakeClub runs its steps in a fixed order because they draw from the shared random generator, so
 * reordering them changes every later value for the same seed. The squad is sorted before it is
 * numbered, so shirt numbers follow the sorted order.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GeneratedPeople.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "tools/world-builder/BuildSteps.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// Every squad has two players of each position, then a few more.
constexpr int kPlayersPerPosition = 2;
constexpr int kMinExtraPlayers = 2;
constexpr int kExtraPlayersRange = 3;  // 16-18 players in all
constexpr int kAgeCentre = 26;
constexpr int kAgeSpread = 6;
// Goalkeepers wear these numbers; field players count up around them.
constexpr std::array<int, 3> kKeeperNumbers = {1, 12, 16};

constexpr int kFirstFoundingYear = 1880;
constexpr int kFoundingYearRange = 100;
constexpr int kCapitalSpreadPercent = 20;
constexpr int kArenaSpreadPercent = 10;
// Towns lie on the nation map away from its edge (stored at 3/5 of pixels).
constexpr int kMapMargin = 12;
constexpr int kMapRange = 127;
constexpr int kShadesPerComponent = 3;  // 0, 127, 254: the club editor's palette
constexpr int kShadeStep = 127;
constexpr int kNormalBoard = 3;
constexpr int kMaxMood = 7;
constexpr uint32_t kFansWordMultiplier = 31;

// Fills the bytes at shifts 0, 8 and 16, each with a palette shade, giving 27 possible colours;
// the top byte stays zero.
uint32_t DrawPaletteColour() {
    uint32_t colour = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        colour |= static_cast<uint32_t>(RandBelow(kShadesPerComponent) * kShadeStep) << shift;
    return colour;
}

// Moves value by a whole percent drawn evenly from -percent to +percent. For example, value 1000
// with percent 20 gives 800 to 1200 in steps of 10, and integer division truncates towards zero.
int Spread(int value, int percent) {
    return value + value * (RandBelow(2 * percent + 1) - percent) / 100;
}

void AddPlayers(CTeam& club, const CNation& nation, const LeaguePlan& league, const LevelPlan& level,
                NameMaker& names) {
    // The two guaranteed players of each position come first, then the drawn extras. This order is
    // also the order in which players are created and their names drawn.
    std::vector<int> positions;
    for (int p = 0; p < kPositionCount; ++p)
        positions.insert(positions.end(), kPlayersPerPosition, p);
    const int extra = kMinExtraPlayers + RandBelow(kExtraPlayersRange);
    for (int i = 0; i < extra; ++i)
        positions.push_back(DrawRandomPosition());

    // One recipe serves the whole squad; only the position changes from player to player.
    PlayerRecipe recipe;
    recipe.strengthCentre = level.strength;
    recipe.strengthSpread = level.strengthSpread;
    recipe.ageCentre = kAgeCentre;
    recipe.ageSpread = kAgeSpread;
    recipe.talentCentre = level.talent;
    recipe.talentSpread = level.talentSpread;
    recipe.professional = league.professional;
    for (int position : positions) {
        auto player = std::make_unique<CPlayer>();
        names.NewPlayerName(player->firstName, player->lastName);
        player->nationality = nation.nationNumber;
        recipe.position = position;
        DrawPlayerValues(*player, recipe);
        club.AddPlayer(std::move(player));
    }
}

// The first three goalkeepers get 1, 12 and 16. Every other player, including any fourth keeper,
// takes the next number from 2 upwards and skips those three numbers even when they are unused.
// With two keepers and 16 field players, the field numbers run 2-11, 13-15 and 17-19.
void NumberSquad(CTeam& club) {
    size_t keepers = 0;
    int next = 2;
    for (const PlayerPtr& p : club.squad) {
        if (p->IsGoalkeeper() && keepers < kKeeperNumbers.size()) {
            p->number = static_cast<uint8_t>(kKeeperNumbers[keepers++]);
            continue;
        }
        while (std::find(kKeeperNumbers.begin(), kKeeperNumbers.end(), next) != kKeeperNumbers.end())
            ++next;
        p->number = static_cast<uint8_t>(next++);
    }
}

// Adds one grid line per turn, cycling sides 0 to 3, with seats on even sides and standing on odd
// ones, until capacity reaches places. It stops after four turns in a row add nothing, one try on
// each side, so the arena can end below places.
void GrowArena(CArena& arena, int places) {
    // Around the field, one side after the other: seats, then standing.
    constexpr std::array<ArenaBlockKind, 2> kFill = {kSeatsMiddle, kStandingLarge};
    int side = 0, failed = 0;
    while (static_cast<int>(arena.GetCapacity()) < places && failed < 4) {
        const bool grown = arena.AddGridLine(side == 1, side == 3, side == 0, side == 2, kFill[side % 2]);
        failed = grown ? 0 : failed + 1;
        side = (side + 1) % 4;
    }
}

// Coach, manager and keeper coach are each drawn at the level's staff competence, and the flag
// true is passed only for the coach. The chief gets just a name, taken from the nation's players.
void AppointPeople(CTeam& club, const CNation& nation, const LevelPlan& level) {
    const StaffPerson coach = nation.CreateRandomPerson(static_cast<float>(level.staff), true);
    club.coachFirstName = coach.firstName;
    club.coachSurname = coach.surname;
    club.coachCode = coach.code;
    club.coachBirthday = coach.birthday;
    const StaffPerson manager = nation.CreateRandomPerson(static_cast<float>(level.staff), false);
    club.managerFirstName = manager.firstName;
    club.managerSurname = manager.surname;
    club.managerCompetence = static_cast<uint8_t>(manager.GetCompetence());
    club.managerBirthday = manager.birthday;
    const StaffPerson keeperCoach = nation.CreateRandomPerson(static_cast<float>(level.staff), false);
    club.keeperCoach = keeperCoach.firstName + " " + keeperCoach.surname;
    club.keeperCoachCompetence = static_cast<uint8_t>(keeperCoach.GetCompetence());
    const PersonName chief = nation.DrawNameFromPlayers(false);
    club.chiefFirstName = chief.firstName;
    club.chiefSurname = chief.surname;
}

// Each fan byte packs two 4-bit values, high nibble first. With level fans 5, fanAmount holds 5
// and then 4 or 5, the environment is 5 or 6, and media is 4 or 5; environment and media are
// capped at kMaxMood.
void SetClimate(CTeam& club, const LevelPlan& level) {
    const int most = level.fans;
    const int amount = std::max(most - 1 + RandBelow(2), 0);
    club.fanAmount = static_cast<uint8_t>(most << 4 | amount);
    const int mood = RandBelow(2) == 0 ? kMoodNormal : kMoodFaithful;
    const int environment = std::min(most + RandBelow(2), kMaxMood);
    club.fansAndFinance = static_cast<uint8_t>(environment << 4 | mood);
    const int media = std::min(most - 1 + RandBelow(2), kMaxMood);
    club.boardAndMedia = static_cast<uint8_t>(media << 4 | kNormalBoard);
    club.capital = Spread(level.capital, kCapitalSpreadPercent);
}

// The fans are called after their town, with a word that the town's
// letters choose rather than a draw, so that their name leaves every drawn
// value of the world as the seed gives it.
std::string FansName(const std::string& town, const std::vector<std::string>& words) {
    // Hashes the town's bytes as a base-31 polynomial in unsigned 32-bit arithmetic, which wraps
    // on overflow, so a given town always picks the same word. The words list must not be empty.
    uint32_t letters = 0;
    for (const char c : town)
        letters = letters * kFansWordMultiplier + static_cast<unsigned char>(c);
    return town + " " + words[letters % words.size()];
}

}  // namespace

void MakeClub(CNation& nation, const LeaguePlan& league, const LevelPlan& level, NameMaker& names, int serial,
              CTeam& club) {
    // The town is drawn once and reused for the club, fans and arena names.
    const std::string town = names.NewTown();
    club.name = names.Pick(names.Words().clubPrefixes) + " " + town;
    club.shorthand = MakeShorthand(club.name);
    club.amateurTeamName = club.name + " II";
    club.fansNickname = FansName(town, names.Words().fansWords);
    club.foundingYear = static_cast<uint16_t>(kFirstFoundingYear + RandBelow(kFoundingYearRange));
    club.homeColour = DrawPaletteColour();
    // Redraws until the away colour differs from the home colour.
    do
        club.awayColour = DrawPaletteColour();
    while (club.awayColour == club.homeColour);
    // Each coordinate is 12 to 138, and x is drawn before y because declarators run in order. y
    // goes in the high byte and x in the low byte.
    const int x = kMapMargin + RandBelow(kMapRange), y = kMapMargin + RandBelow(kMapRange);
    club.mapPosition = static_cast<uint16_t>(y << 8 | x);
    // Nation number and serial are padded to three digits each, so nation 7 with serial 12 gives
    // n007c012.bmp.
    club.logoFile = Format("n%03dc%03d.bmp", nation.nationNumber, serial);
    SetClimate(club, level);

    club.arena.SetName(town + " " + names.Pick(names.Words().arenaWords));
    club.arena.SetScoreBoard(static_cast<uint8_t>(level.scoreBoard));
    GrowArena(club.arena, Spread(level.arenaPlaces, kArenaSpreadPercent));

    AddPlayers(club, nation, league, level, names);
    club.SortSquad();
    NumberSquad(club);
    AppointPeople(club, nation, level);
    club.Normalize();
}
