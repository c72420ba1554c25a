#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CPlayer;
class CTeam;

// The generators of people and clubs that the world needs: names from the
// fixed name tables, birthdays and the values of new players. The nation's
// generators (Nation.h) add the names borrowed from its own players.

// Talent runs 0-3 in the whole record; a generated player never gets more.
constexpr int kMaxGeneratedTalent = 3;
// A generated club's squad gets no talent above this.
constexpr int kSquadTalentLimit = 3;
// A generated player's height: backs are taller, and each talent step adds.
constexpr int kBackHeightBonus = 10;
constexpr int kHeightPerTalent = 4;
// Competences of generated people run up to this.
constexpr int kMaxCompetence = 10;
// The competence of every federation's president, the world's, the
// continents' and the nations'.
constexpr float kPresidentCompetence = 5.0f;

// A first name from the men's or, in the women's game, the women's list,
// and a surname of a start, a middle and an ending.
void GeneratePersonName(std::string& firstName, std::string& surname);

// A prefix and the nation's name; when a club of the nation bears it, a
// new prefix with " I", then " II", ... until the name is free.
std::string GenerateClubName(int nationNumber, const std::function<bool(const std::string&)>& isTaken);

// A packed birthday (year << 16 | month << 8 | day) in that year; no one
// is born on 29 February.
uint32_t DrawBirthdayInYear(int year);

// A new youth player's strength class at a youth level (2-9): from class
// 10 down each class comes with a chance that doubles with every class
// below the level, none above it; 1 when none comes; at most his talent's
// cap.
int DrawYouthStrength(int level, int talent);

// What a generated player is drawn around. Centres and spreads of the
// talent are in whole talent steps (0-3), the others in strength classes
// and years.
struct PlayerRecipe {
    int position = 0;
    float strengthCentre = 0;
    int strengthSpread = 0;
    int ageCentre = 0;
    int ageSpread = 0;
    float talentCentre = 0;
    float talentSpread = 0;
    int talentLimit = kMaxGeneratedTalent;
    bool professional = false;
    // The world's price rise, for the contract he asks for.
    int inflationPermille = 0;
};

// Draws everything of a new player but his names and nationality: talent,
// strength, birthday, strength offset, hand, positions, special skills,
// height, traits, shirt number and a contract at 9/10 of his demand.
void DrawPlayerValues(CPlayer& player, const PlayerRecipe& recipe);

// A new amateur of the club (the position drawn now): weaker than its
// squad, of any age from 18 on, his talent around half the squad's within
// talentSpread.
PlayerRecipe MakeAmateurRecipe(const CTeam& club, float talentSpread, int inflationPermille);

// The squad of a new club: a line player, a left wing, a left back, a
// centre back and a goalkeeper, then 7-12 players at random positions, each
// made by generatePlayer (position) and added to the club (12-17 players).
void AddGeneratedSquad(CTeam& club, const std::function<std::unique_ptr<CPlayer>(int position)>& generatePlayer);
