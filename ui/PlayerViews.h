#pragma once

#include <array>
#include <string>

#include "platform/DeviceContext.h"

class CPlayer;

// What the player's card and his row of a squad list share with the screens
// that lay them out (CPlayer::DrawCard and CPlayer::DrawDetailView, ui/).

// The upper part of a card's rectangle that its compact form covers: its
// two lines, so that the next card of a column can stand close below.
Rect CompactCardRect(const Rect& r);

// The columns of a squad list row, left to right, each with its heading and
// its width in tenths of a twenty-fifth of the row; the last column takes
// what is left of the row.
struct DetailColumn {
    const char* heading;
    int tenths;
};
enum DetailColumnIndex : int {
    kColumnName, kColumnPositions, kColumnClass, kColumnForm, kColumnMotivation, kColumnNumber,
    kColumnStrength, kColumnSkills, kColumnHeight, kColumnTalent, kColumnFreshness, kColumnFitness,
    kColumnMatches, kColumnAge, kColumnNationalMatches, kColumnNations, kDetailColumnCount
};
constexpr int kDetailRowUnits = 25;
extern const std::array<DetailColumn, kDetailColumnCount> kDetailColumns;
// The unit of a row of that width: a twenty-fifth, in whole pixels.
inline int DetailRowUnit(int left, int right) { return (right - left) / kDetailRowUnits; }
// Column i's part of a row whose left edge is left, in the row's whole-pixel
// units; the last column ends at right.
Rect DetailColumnRect(int i, int left, int right, int top, int bottom);

// The skill icon of a special skill's level, from the skills picture:
// field players' skills in its first ten columns, goalkeepers' in the next
// five; rows by level (a deficit in the first). Normal levels have none.
void DrawSkillIcon(DeviceContext& dc, const Rect& r, bool goalkeeper, int skill, int level);
// His special skills off the normal level, as icons from the cell's left
// edge on, as many as the cell takes; nothing when all are normal.
void DrawSpecialSkills(const CPlayer& p, DeviceContext& dc, const Rect& cell);
// The code of his position, with the alternative one after a slash: "CB/LB".
std::string PositionCodes(const CPlayer& p);
// The nation's flag from the flags picture, stretched into r. The picture
// holds ten flags a row, each of these pixels.
constexpr int kFlagCellWidth = 60;
constexpr int kFlagCellHeight = 40;
void DrawNationFlag(DeviceContext& dc, const Rect& r, int nation);
// The playing strength as the views show it: "1.0" while his strength is
// hidden from the user.
std::string ShownStrength(const CPlayer& p);
// Black or white, whichever reads better on the colour.
Colour TextColourOn(Colour background);
