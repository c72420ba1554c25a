/*
 * Fills a new club's squad and builds the recipe for a new amateur. AddGeneratedSquad hands five
 * fixed positions and then 7-12 drawn ones to the caller's generatePlayer and adds each player it
 * returns, giving 12-17 players. MakeAmateurRecipe scales the club's average strength and talent
 * down, so the amateur is drawn weaker than the squad.
 */
#include "engine/GeneratedPeople.h"
#include "platform/Random.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// Every new club has these five; the rest of the squad is drawn.
constexpr int kFixedPositions[] = {kLinePlayer, kLeftWing, kLeftBack, kCentreBack, kGoalkeeper};
constexpr int kMinDrawnPlayers = 7;
constexpr int kDrawnPlayersRange = 6;  // 7-12 more

// New amateurs: weaker than the squad, of any age from 18 on.
constexpr float kAmateurStrengthDivisor = 3.0f;
constexpr int kAmateurStrengthSpread = 2;
constexpr int kAmateurAge = 25;
constexpr int kAmateurAgeSpread = 7;
constexpr float kAmateurTalentDivisor = 2.0f;
constexpr int kAmateurTalentLimit = 3;

}  // namespace

void AddGeneratedSquad(CTeam& club, const std::function<std::unique_ptr<CPlayer>(int position)>& generatePlayer) {
    for (const int position : kFixedPositions)
        club.AddPlayer(generatePlayer(position));
    // RandBelow(6) adds 0-5 to the seven.
    const int drawn = kMinDrawnPlayers + RandBelow(kDrawnPlayersRange);
    for (int i = 0; i < drawn; ++i)
        club.AddPlayer(generatePlayer(DrawRandomPosition()));
}

PlayerRecipe MakeAmateurRecipe(const CTeam& club, float talentSpread, int inflationPermille) {
    PlayerRecipe recipe;
    recipe.position = DrawRandomPosition();
    // Average strength 9 gives centre 3 and, with the spread of 2, strengths 1-5.
    recipe.strengthCentre = club.GetAverageStrength() / kAmateurStrengthDivisor;
    recipe.strengthSpread = kAmateurStrengthSpread;
    recipe.ageCentre = kAmateurAge;
    recipe.ageSpread = kAmateurAgeSpread;
    // Average talent 2 gives centre 1.0.
    recipe.talentCentre = club.GetAverageTalent() / kAmateurTalentDivisor;
    recipe.talentSpread = talentSpread;
    recipe.talentLimit = kAmateurTalentLimit;
    recipe.inflationPermille = inflationPermille;
    return recipe;
}
