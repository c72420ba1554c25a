#pragma once

#include <array>
#include <string>

#include "platform/DeviceContext.h"
#include "platform/Geometry.h"

class CMatch;

// What the match report shows of a player's grade (0-119, lower is better,
// 50 for a player who did not play): a number of stars and a school mark
// with its tendency.

// 0 to 15 stars; none for a player who did not play.
int GradeStarCount(int grade);
// Where star i stands in the area: all in one line from the left, each as
// large as the area lets fifteen be side by side, centred in its height,
// so that every row's stars are of one size whatever their number.
Rect GradeStarRect(const Rect& area, int i);
// "1+" to "6-"; "-" for a player who did not play.
std::string GradeMarkText(int grade);

// How the report's four columns (home goals, home penalties and grades,
// away goals, away penalties and grades) share the width under the team
// band, and how each row of them is divided: the name as wide as the
// widest name on the page, then the icons of goals, cards and stars, all
// of one size, and at the right end the number of goals or the mark. A
// page too narrow for that at the page's font takes a smaller one.
struct ReportColumns {
    static constexpr int kColumnCount = 4;
    static constexpr int kGoalIconRoom = 4;  // balls side by side before they crowd together

    Rect area;  // the heads' row and the sheet's rows
    int rowHeight = 0;
    Font font;
    int nameWidth = 0;
    int iconSide = 0;
    int figureTextWidth = 0;
    int cardSlots = 0;  // the most card icons of a row on the page
    std::array<Rect, kColumnCount> columns;

    // Row 0 the heads, row k the sheet's place k - 1.
    Rect Line(int column, int row) const;
    Rect NameCell(int column, int row) const;
    // Where the icons stand, iconSide high, between the name and the text.
    Rect IconCell(int column, int row) const;
    Rect FigureTextCell(int column, int row) const;
    // The stars' part of a penalties column's icons, after the cards.
    Rect StarCell(int column, int row) const;
};

// The columns of the match's report in the area, at rows of rowHeight.
ReportColumns LayOutReportColumns(DeviceContext& dc, const CMatch& match, const Rect& area, int rowHeight);
