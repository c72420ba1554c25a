#pragma once

#include <string>

#include "platform/Geometry.h"

// What the match report shows of a player's grade (0-119, lower is better,
// 50 for a player who did not play): a number of stars and a school mark
// with its tendency.

// 0 to 15 stars; none for a player who did not play.
int GradeStarCount(int grade);
// Where star i of count stands in the area: five in a row, the second
// five (the next look) in a row below, the rest in a third row.
Rect GradeStarRect(const Rect& area, int count, int i);
// "1+" to "6"; "-" for a player who did not play.
std::string GradeMarkText(int grade);
