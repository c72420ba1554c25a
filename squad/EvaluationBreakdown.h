#pragma once

#include <array>
#include <string>
#include <vector>

class CPlayer;
struct SquadEvaluation;

// How one player's points and benefit come about, line by line, as the
// players evaluation explains them under its table. A value of 0 is shown
// as an empty cell.

constexpr int kBreakdownLines = 9;

struct BreakdownLine {
    std::string label;
    int value = 0;
};

// A skill picture of the points' skill line: the column and the row of the
// skill picture strip.
struct SkillPicture {
    int column = 0;
    int row = 0;
};

struct PointsBreakdown {
    std::array<BreakdownLine, kBreakdownLines> lines;
    std::vector<SkillPicture> skills;  // at most two
};

// Lines in points: strength and talent, trend, character, qualities, left
// hand, skills, alternative position, defence strength, and the total the
// evaluation gave him (squad index `index`).
PointsBreakdown BreakDownPoints(const CPlayer& p, size_t index, const SquadEvaluation& e);
// Lines in per mille from the normal 1000: motivation, matches, goals,
// grades, form, age, competition at his position, and the limited total.
std::array<BreakdownLine, kBreakdownLines> BreakDownBenefit(const CPlayer& p, const SquadEvaluation& e);
