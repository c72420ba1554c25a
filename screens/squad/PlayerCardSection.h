#pragma once

#include <string>
#include <vector>

#include "platform/DeviceContext.h"
#include "screens/squad/PlayerCardLines.h"
#include "ui/DialogFrame.h"

// How the player card draws a section: its title on a bar, then its lines
// in rows of one height, in white. Each line's font starts at the given
// tenths of a point per pixel of the row's height and shrinks until that
// line fits the width beside its picture.
struct CardRows {
    int header = 0;  // the bar's height
    int row = 0;
    int tenthsPerPixel = 0;
};

// Paints the section from the top of area; returns where its last row ends.
int PaintCardSection(DeviceContext& dc, const Rect& area, const std::string& title,
                     const std::vector<CardLine>& lines, const CardRows& rows);
// The rows of a section whose lines share 17 sixtieths of the page height.
CardRows SharedRows(int pageHeight, int header, size_t lines, int tenthsPerPixel);

// The card's font in tenths of a point; FittingTenths (ui/DialogFrame.h)
// gives the size that fits text in width.
Font CardFont(int tenths);
