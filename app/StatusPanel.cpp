/*
 * Paints the status panel one part at a time, with each part split into a frame and contents so
 * either can be redrawn alone. For each StatusPanelPart the file gives the rectangle its contents
 * occupy, a test whether two StatusPanelContents would look alike there, and painters for the
 * frame and the contents. A caller can therefore compare shown and next contents and repaint only
 * what changed. Only the calendar's frame depends on the contents, through the day sheet's colour.
 */
#include "app/StatusPanel.h"

#include "platform/Text.h"
#include "ui/AttributeColour.h"
#include "ui/Buttons.h"
#include "ui/CalendarDay.h"
#include "ui/DialogFrame.h"
#include "ui/InfoPanel.h"
#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/PlayerNames.h"

namespace {

constexpr int kStatusBoxColour = 73;
constexpr int kNextMatchBoxColour = 1;
constexpr int kNextMatchBoxRings = 20;
constexpr int kNextMatchRows = 6;
constexpr int kSalesRows = 2;  // the last of the next match's rows
constexpr int kCardColour = 3;
constexpr Colour kTrainingBoxEdge = 0x00FFB8B8;
constexpr int kSIconWidth = 200;
constexpr int kSIconHeight = 100;
constexpr int kSIconPictureY = 50;
constexpr int kSIconMaskY = 150;
constexpr int kNoLimit = 255;

// Each stored string yields both its colour and its displayed text, and lines are stacked downward
// by the first line's height.
void PaintStatusLines(DeviceContext& dc, const StatusPanelLayout& l, const std::vector<std::string>& lines) {
    dc.SelectFont(Font::Point(g_fontFaceName, l.statusLineTenths));
    Rect line = l.firstStatusLine;
    for (const std::string& text : lines) {
        dc.SetTextColour(StatusLineColour(text));
        dc.DrawText(StatusLineText(text), line, TextLeft | TextSingleLine);
        line.Offset(0, line.Height());
    }
}

void PaintAttributes(DeviceContext& dc, const Rect& box, const TrainingContents& training) {
    // The font is four fifths of cell 0's height and serves every attribute name.
    dc.SelectFont(Font::Point(g_fontFaceName, 4 * TrainingAttributeCell(box, 0).Height() / 5));
    for (int i = 0; i < kAttributeCount; ++i) {
        const Rect cell = TrainingAttributeCell(box, i);
        const int average = training.averages[static_cast<size_t>(i)];
        dc.DrawText(g_skillNamesLong[i], cell, TextCenter | TextBottom | TextSingleLine | TextNoClip);
        // Each name sits at its cell's bottom, with a ball placed and coloured by the attribute's
        // average.
        DrawShadedEllipse(dc, TrainingAttributeBall(cell, average), AttributeColour(average), true, true);
    }
}

void PaintTraining(DeviceContext& dc, const Rect& box, const TrainingContents& training) {
    dc.SelectFont(Font::Point(g_fontFaceName, box.Height() / 3));
    dc.SetTextColour(g_skinColours[kTextColour]);
    // Once the season is over, only the heading changes and the attribute balls are left out.
    dc.DrawText(training.seasonOver ? "end of season" : "training", box, TextCenter | TextTop | TextSingleLine);
    if (!training.seasonOver)
        PaintAttributes(dc, box, training);
}

// Levels 3 and 4 and anything outside 1-10 share the default colour.
Colour LevelColour(int level) {
    switch (level) {
    case 1: case 2: return 0x00A4FFA4;
    case 5: case 6: return 0x00A4CEFF;
    case 7: case 8: return 0x00D8D8D8;
    case 9: case 10: return 0x00A4FFFF;
    default: return 0x00FFA4A4;
    }
}

// A badge in the level's colour: the level picture above the manager's
// name and level, both lines in one size that fits the badge.
void PaintCoachingBadge(DeviceContext& dc, const Rect& box, const CoachingContents& coaching) {
    const CoachingBadgeLayout b = LayOutCoachingBadge(box);
    // A picture a few pixels high leaves no room for the badge.
    if (b.badge.IsEmpty())
        return;
    dc.FillRect(b.badge, LevelColour(coaching.level));
    // The AND pass with the mask strip and then the OR pass with the picture strip of the same
    // bitmap lay the icon over the level colour. The mask has to go first so that the picture's OR
    // lands on cleared pixels.
    dc.StretchBlt(b.picture, g_bmpSIcon, {0, kSIconMaskY, kSIconWidth, kSIconMaskY + kSIconHeight}, RasterOp::And);
    dc.StretchBlt(b.picture, g_bmpSIcon, {0, kSIconPictureY, kSIconWidth, kSIconPictureY + kSIconHeight},
                  RasterOp::Or);
    const std::string level = Format("level %d", coaching.level);
    // Both lines are measured together against the name line's width, so the name and the level
    // share one text size.
    FittingTenths(dc, {coaching.name, level}, b.nameLine.Width(), b.textTenths);
    dc.SetTextColour(kBlack);
    dc.DrawText(coaching.name, b.nameLine, TextCentred);
    dc.DrawText(level, b.levelLine, TextCentred);
}

// Turns the optional day entry into a pointer for the calendar helpers, null when the day has
// none.
const CalendarDayEntry* DayEntryOf(const StatusPanelContents& c) { return c.dayEntry ? &*c.dayEntry : nullptr; }

}  // namespace

Rect StatusPanelContentsRect(const StatusPanelLayout& l, StatusPanelPart part) {
    switch (part) {
    case StatusPanelPart::kCalendar:  // on the sheet, where a day's words may stand
        // Passing true takes in the label rows as well, so the rectangle covers a day's words
        // whether or not the day has any.
        return CalendarDayWordsRows(l.calendar, true);
    case StatusPanelPart::kCondition:
        return ConditionValuesRect(l.conditionBars);
    case StatusPanelPart::kStatusLines: {
        Rect lines = l.statusBox;
        // The status lines lie inside the soft-edge rings.
        lines.Inflate(-l.statusRings, -l.statusRings);
        return lines;
    }
    case StatusPanelPart::kTraining:
        return l.trainingBox;
    case StatusPanelPart::kInfoPanel:
        return InfoPanelRowsRect(l.infoPanel);
    case StatusPanelPart::kNextMatch: {
        const Rect& first = l.firstMatchRow;
        // From the bottom of the first row (the days-to-next-match row) down to the top of the two
        // sales rows: rows 1 to 3 of the six.
        return {first.left, first.bottom, first.right, first.top + (kNextMatchRows - kSalesRows) * first.Height()};
    }
    case StatusPanelPart::kAdvanceSales: {
        const Rect& first = l.firstMatchRow;
        return {first.left, first.top + (kNextMatchRows - kSalesRows) * first.Height(), first.right,
                first.top + kNextMatchRows * first.Height()};
    }
    case StatusPanelPart::kDaysToNextMatch:
        return l.firstMatchRow;
    case StatusPanelPart::kCoachingLevel:
        return LayOutCoachingBadge(l.coachingBox).badge;
    }
    // A value outside the enum gets an empty rectangle.
    return {};
}

Rect StatusPanelRepaintRect(const StatusPanelLayout& l, StatusPanelPart part, const StatusPanelContents* shown,
                            const StatusPanelContents& next) {
    // Only the calendar's repaint area depends on what was shown, and with nothing shown yet it
    // falls back to the full contents rectangle. Otherwise the label rows are included when either
    // the old or the new day has an entry, so a vanishing label is erased too.
    if (part != StatusPanelPart::kCalendar || !shown)
        return StatusPanelContentsRect(l, part);
    const bool label = shown->dayEntry || next.dayEntry;
    return CalendarDayWordsRows(l.calendar, label);
}

bool StatusPanelFrameFollowsContents(StatusPanelPart part) { return part == StatusPanelPart::kCalendar; }

bool SameStatusPanelFrame(StatusPanelPart part, const StatusPanelContents& a, const StatusPanelContents& b) {
    if (!StatusPanelFrameFollowsContents(part))
        return true;
    // The calendar frame counts as unchanged when both days' sheets share a colour, even if their
    // entries differ.
    return CalendarDaySheetColour(DayEntryOf(a)) == CalendarDaySheetColour(DayEntryOf(b));
}

void PaintStatusPanelBackground(DeviceContext& dc, Size panel) {
    // The background bitmap is stretched from its stored layout size over the whole panel.
    const Size back = g_layoutPoints[kLayoutBackGame];
    dc.StretchBlt({0, 0, panel.width, panel.height}, g_bmpBackGame, {0, 0, back.width, back.height},
                  RasterOp::Copy);
}

void PaintStatusPanelFrame(DeviceContext& dc, const StatusPanelLayout& l, StatusPanelPart part,
                           const StatusPanelContents& c) {
    KeepTools keep(dc);
    switch (part) {
    case StatusPanelPart::kCalendar:
        DrawCalendarDaySheet(dc, l.calendar, DayEntryOf(c));
        break;
    case StatusPanelPart::kCondition:
        DrawConditionBox(dc, l.conditionBars);
        break;
    case StatusPanelPart::kStatusLines:
        FillSoftEdgedRect(dc, l.statusBox, g_skinColours[kStatusBoxColour], l.statusRings);
        break;
    case StatusPanelPart::kTraining:
        DrawTexturedBox(l.trainingBox, kTrainingBoxEdge, dc);
        break;
    case StatusPanelPart::kInfoPanel:
        dc.SetTextColour(g_skinColours[kTextColour]);
        // The frame dereferences the crest's club, so contents passed here must carry one.
        DrawInfoPanelCard(dc, l.infoPanel, g_skinColours[kCardColour], *c.crest.club, InfoPanelForm::kOwnTeam);
        break;
    case StatusPanelPart::kNextMatch:
        FillSoftEdgedRect(dc, l.nextMatchBox, g_skinColours[kNextMatchBoxColour], kNextMatchBoxRings);
        break;
    case StatusPanelPart::kDaysToNextMatch:  // on the next match's frame
    // Advance sales also draws on the next match's frame and paints none of its own.
    case StatusPanelPart::kAdvanceSales:
        break;
    case StatusPanelPart::kCoachingLevel:
        // The ring count comes from the badge layout, so the frame's shading matches the badge
        // inside it.
        DrawShadedRoundRect(l.coachingBox, g_skinColours[kCardColour], LayOutCoachingBadge(l.coachingBox).rings,
                            kNoLimit, dc);
        break;
    }
}

void PaintStatusPanelContents(DeviceContext& dc, const StatusPanelLayout& l, StatusPanelPart part,
                              const StatusPanelContents& c, FittedText& label) {
    KeepTools keep(dc);
    switch (part) {
    case StatusPanelPart::kCalendar:
        DrawCalendarDayWords(dc, l.calendar, c.date, DayEntryOf(c), label);
        break;
    case StatusPanelPart::kCondition:
        DrawConditionValues(dc, l.conditionBars, c.condition);
        break;
    case StatusPanelPart::kStatusLines:
        PaintStatusLines(dc, l, c.statusLines);
        break;
    case StatusPanelPart::kTraining:
        PaintTraining(dc, l.trainingBox, c.training);
        break;
    case StatusPanelPart::kInfoPanel:
        dc.SetTextColour(g_skinColours[kTextColour]);
        DrawInfoPanelWords(dc, l.infoPanel, c.infoRows);
        break;
    case StatusPanelPart::kNextMatch:
        PaintNextMatch(dc, l, c.nextMatch);
        break;
    case StatusPanelPart::kDaysToNextMatch:
        PaintDaysToNextMatch(dc, l, c.nextMatch);
        break;
    case StatusPanelPart::kAdvanceSales:
        PaintAdvanceSales(dc, l, c.nextMatch);
        break;
    case StatusPanelPart::kCoachingLevel:
        PaintCoachingBadge(dc, l.coachingBox, c.coaching);
        break;
    }
}

bool SameStatusPanelContents(StatusPanelPart part, const StatusPanelContents& a, const StatusPanelContents& b) {
    switch (part) {
    // Calendar contents are equal only when both the date and the optional day entry match.
    case StatusPanelPart::kCalendar: return a.date == b.date && a.dayEntry == b.dayEntry;
    case StatusPanelPart::kCondition: return a.condition == b.condition;
    case StatusPanelPart::kStatusLines: return a.statusLines == b.statusLines;
    case StatusPanelPart::kTraining: return a.training == b.training;
    case StatusPanelPart::kInfoPanel: return a.infoRows == b.infoRows;
    // The three next-match parts each compare only their own share of nextMatch, so each can be
    // repainted alone.
    case StatusPanelPart::kNextMatch: return a.nextMatch.SameMatch(b.nextMatch);
    case StatusPanelPart::kDaysToNextMatch: return a.nextMatch.daysLine == b.nextMatch.daysLine;
    case StatusPanelPart::kAdvanceSales: return a.nextMatch.SameSales(b.nextMatch);
    case StatusPanelPart::kCoachingLevel: return a.coaching == b.coaching;
    }
    // A value outside the enum counts as changed and is repainted.
    return false;
}
