#pragma once

#include "app/StatusPanelContents.h"
#include "app/StatusPanelLayout.h"
#include "platform/DeviceContext.h"
#include "ui/FittedText.h"

// The panel the main window shows while game time runs: the calendar day,
// the squad's condition, the day's status lines, the squad's attributes (or
// the season's end), the club's card, the next match and the manager's
// coaching level, each a part in its own rectangle of the layout, on the
// game's background stretched over the panel.
//
// Each part paints in two layers: its frame, which stays from day to day
// (boxes, shading, fixed names, the crest, the calendar's sheet while its
// colour stays), and its contents over it, which stay within the part's
// contents rectangle. StatusPanelPicture keeps the frames and paints again
// only the parts whose contents changed.
// The next-match box is three parts: the days to the match, which change
// every day, the match itself below them, which has the box's frame, and
// the advance sales of a home match at the bottom, which grow from day to
// day before it.
enum class StatusPanelPart {
    kCalendar,
    kCondition,
    kStatusLines,
    kTraining,
    kInfoPanel,
    kNextMatch,
    kDaysToNextMatch,
    kAdvanceSales,
    kCoachingLevel,
};
constexpr int kStatusPanelParts = 9;

// Where a part's contents stand on its frame: they are painted within it.
Rect StatusPanelContentsRect(const StatusPanelLayout& layout, StatusPanelPart part);
// What of its contents rectangle a part painted again changes, going from
// the contents it shows (none: only its ground) to the next: the whole
// rectangle, but of the calendar only the rows of the words of both days.
Rect StatusPanelRepaintRect(const StatusPanelLayout& layout, StatusPanelPart part, const StatusPanelContents* shown,
                            const StatusPanelContents& next);
// Whether the part's frame follows its contents, and whether it is the same
// for both: the calendar's sheet takes the colour of the day's entry, and
// is painted again over its whole place when the next day takes another.
// Every other frame stays as long as the panel's look.
bool StatusPanelFrameFollowsContents(StatusPanelPart part);
bool SameStatusPanelFrame(StatusPanelPart part, const StatusPanelContents& a, const StatusPanelContents& b);
// The game's background stretched over a panel of that size, at its origin.
void PaintStatusPanelBackground(DeviceContext& dc, Size panel);
// The frame of a part, and its contents over the frame. A device context
// for the panel paints transparent text and stretches by the nearest pixel.
void PaintStatusPanelFrame(DeviceContext& dc, const StatusPanelLayout& layout, StatusPanelPart part,
                           const StatusPanelContents& contents);
// The contents' painter keeps the calendar label's fitted size in label.
void PaintStatusPanelContents(DeviceContext& dc, const StatusPanelLayout& layout, StatusPanelPart part,
                              const StatusPanelContents& contents, FittedText& label);
// Whether the part shows the same in both.
bool SameStatusPanelContents(StatusPanelPart part, const StatusPanelContents& a, const StatusPanelContents& b);

// The next-match box (StatusPanelNextMatch.cpp): its first row, which
// tells the days to the match or that there is none, the pairing, the
// strengths and the caption of the sales below it, and the sales' marks
// and figures in the last two rows.
void PaintDaysToNextMatch(DeviceContext& dc, const StatusPanelLayout& layout, const NextMatchContents& next);
void PaintNextMatch(DeviceContext& dc, const StatusPanelLayout& layout, const NextMatchContents& next);
void PaintAdvanceSales(DeviceContext& dc, const StatusPanelLayout& layout, const NextMatchContents& next);
