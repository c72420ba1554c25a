#pragma once

#include <array>
#include <string>

#include "platform/Colour.h"
#include "platform/Geometry.h"

// Where the status panel, shown while game time runs, puts its parts: the
// calendar day in the middle and the boxes around it, all sized from the
// panel's rectangle.
struct StatusPanelLayout {
    Rect calendar;
    Rect conditionBars;
    Rect statusBox;  // the shaded box of the status lines
    int statusRings = 0;
    Rect firstStatusLine;  // each further line lies one line height lower
    int statusLineTenths = 0;
    Rect trainingBox;
    Rect infoPanel;
    Rect nextMatchBox;
    Rect firstMatchRow;  // each further row lies one row height lower
    int matchRowTenths = 0;
    Rect coachingBox;
};

// The manager's coaching level inside the level box: the shaded box's
// rings, the badge in the level's colour within them, and inside the badge
// the level picture (twice as wide as high) above the manager's name and
// then "level N", each line as wide as the badge's inside.
struct CoachingBadgeLayout {
    int rings = 0;
    Rect badge;
    Rect picture;
    Rect nameLine;
    Rect levelLine;
    int textTenths = 0;
};
CoachingBadgeLayout LayOutCoachingBadge(const Rect& levelBox);

// Fewer than four status lines take the room of four.
constexpr int kMinStatusLines = 4;
StatusPanelLayout LayOutStatusPanel(const Rect& panel, int statusLineCount);

// The middle strip of the panel's calendar that stands revealed `tick`
// ticks (0 to ticksPerDay - 1) into a new day, with the calendar's full
// height: the new day opens from the middle outwards.
Rect RevealStrip(const Rect& calendar, int ticksPerDay, int tick);
// What a strip adds to the one revealed before it, which it contains: the
// columns it gained on the left and on the right. With nothing revealed
// yet, the whole strip (and an empty rectangle).
std::array<Rect, 2> RevealGain(const Rect& revealed, const Rect& strip);

// Cell i (0 to 9) of the squad's attribute picture in the training box, and
// the ball inside it for an average attribute a (0 to 15).
Rect TrainingAttributeCell(const Rect& trainingBox, int i);
Rect TrainingAttributeBall(const Rect& cell, int average);

// A status line ends in three characters that give its colour: red, green,
// blue. The text is what comes before them.
Colour StatusLineColour(const std::string& line);
std::string ColouredStatusLine(const std::string& text, Colour c);
std::string StatusLineText(const std::string& line);

// The advance sales of the next match as marks: one per unit of its
// thousands, hundreds and tens digit, in that order.
using SalesMarks = std::array<int, 3>;
SalesMarks AdvanceSalesMarks(int sales);
// How wide each of `count` marks of height h is drawn in a row that wide.
int SalesMarkWidth(int count, int h, int rowWidth);
