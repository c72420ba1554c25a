#include "ui/MatchReportPage.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "platform/Text.h"
#include "squad/LineupSlots.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "world/Match.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr Colour kWinnerColour = 0x78C878;
constexpr Colour kLoserColour = 0x7878C8;
constexpr Colour kDrawColour = 0x78C8C8;
constexpr Colour kScoreColour = 0xC88746;
constexpr Colour kMarkerShade = 0x202020;
constexpr uint16_t kOvertimeClock = 3700;

constexpr int kMaxStars = 15;
constexpr int kGradesPerStar = 7;
constexpr int kStarsPerLook = 5;
constexpr int kMatchReportShade = 24;

// Icons of g_bmpPics: the ball and the seven-metre ball, cards and
// suspensions as signals, three looks of stars (the first five the
// plainest).
constexpr IconCells kBallIcon{{120, 0}, {0, 0}};
constexpr IconCells kPenaltyBallIcon{{120, 0}, {80, 0}};
constexpr IconCells kExclusionIcon{{280, 120}, {200, 120}};
constexpr IconCells kSuspensionIcon{{280, 120}, {240, 120}};
constexpr std::array<IconCells, 3> kStarIcons = {{{{480, 0}, {400, 0}}, {{480, 0}, {360, 0}}, {{480, 0}, {320, 0}}}};
constexpr Colour kYellowCard = Rgb(240, 210, 40);
constexpr Colour kRedCard = Rgb(210, 30, 30);

// The page: a band of the teams and the score, the four columns, the
// bottom line; in rows of the page's height.
constexpr int kTopRows = 3;
constexpr int kBottomRows = 1;

enum MatchReportColumn : int { kHomeGoals, kHomePenalties, kAwayGoals, kAwayPenalties, kMatchReportColumnCount };
constexpr std::array<const char*, kMatchReportColumnCount> kColumnHeads = {"goals", "penalties and grades", "goals",
                                                               "penalties and grades"};

Font PageFont(int pixels) { return Font::Point(g_fontFaceName, pixels * kTenthsPerPixelOfHeight); }

Colour Deeper(Colour c, Colour by) { return c - by; }

// The score line's fonts grow with its width, but no text may stand
// taller than its band or wider than it: in a low, wide panel the bands
// decide.
Font ScoreLineFont(DeviceContext& dc, int tenths, std::initializer_list<std::string> texts, const Rect& band) {
    Font font = Font::Point(g_fontFaceName, std::min(tenths, band.Height() * kTenthsPerPixelOfHeight));
    dc.SelectFont(font);
    int widest = 0;
    for (const std::string& text : texts)
        widest = std::max(widest, dc.MeasureText(text).x);
    if (widest > band.Width())
        font.tenthsOfPoint = std::max(1, font.tenthsOfPoint * band.Width() / widest);
    return font;
}

// The match sheet in the order of the report: the goalkeeper, then the
// offence formation and the substitutes, as many places as the sheet has.
std::vector<int> SheetSlots(int sheetSize) {
    std::vector<int> slots = {kSlotGoalkeeper};
    for (int s = kSlotFirstOffence; static_cast<int>(slots.size()) < sheetSize && s < kLineupSlotCount; ++s)
        slots.push_back(s);
    return slots;
}

const CPlayer* ReportSlotPlayer(const CTeam& team, int slot, int& index) {
    const int entry = team.lineup[static_cast<size_t>(slot)];
    index = entry - 1;
    return entry != 0 && entry <= static_cast<int>(team.squad.size()) ? team.squad[static_cast<size_t>(index)].get()
                                                                       : nullptr;
}

std::string SheetName(const CPlayer& p) {
    const std::string name = p.nickname.size() >= 2 ? p.nickname : p.GetDisplayName(false);
    return name + ", " + PositionCode(p.GetPosition());
}

uint8_t ValueOf(const std::vector<uint8_t>& values, int index, uint8_t fallback) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : fallback;
}

// count icons spread over the cell, at most one icon width apart.
template <typename IconOf>
int DrawIconRun(DeviceContext& dc, const Rect& cell, int count, IconOf iconOf) {
    const int side = cell.Height();
    if (count <= 0 || side <= 0)
        return cell.left;
    const int step = count > 1 ? std::min(side, (cell.Width() - side) / (count - 1)) : side;
    for (int i = 0; i < count; ++i) {
        const int x = cell.left + i * std::max(step, 1);
        DrawMaskedIcon(dc, {x, cell.top, x + side, cell.bottom}, iconOf(i));
    }
    return cell.left + (count - 1) * std::max(step, 1) + side;
}

void DrawGoalsCell(DeviceContext& dc, const Rect& cell, const MatchSide& side, int index) {
    const int goals = side.GoalsOf(index);
    if (goals == 0)
        return;
    const int penalties = ValueOf(side.penaltyGoals, index, 0);
    const int textWidth = cell.Height() * 3 / 2;
    const Rect icons{cell.left, cell.top, cell.right - textWidth, cell.bottom};
    DrawIconRun(dc, icons, goals, [penalties](int i) { return i < penalties ? kPenaltyBallIcon : kBallIcon; });
    dc.DrawText(Format("%d", goals), {cell.right - textWidth, cell.top, cell.right, cell.bottom},
                TextRight | TextVCenter | TextSingleLine);
}

void DrawCard(DeviceContext& dc, const Rect& icon, Colour colour) {
    const int w = icon.Width() / 3;
    const Rect card{icon.left + w, icon.top + 2, icon.right - w, icon.bottom - 2};
    DrawEdgedBox(dc, card, Darken(colour, kMatchReportShade), colour);
}

// Cards and suspensions, then the stars and the mark of his grade.
void DrawPenaltiesCell(DeviceContext& dc, const Rect& cell, const CPlayer& p, uint8_t grade) {
    using namespace MatchMarks;
    const int side = cell.Height();
    Rect icon{cell.left, cell.top, cell.left + side, cell.bottom};
    const auto next = [&] { icon.Offset(side, 0); };
    if (p.matchMarks & kExclusion) {
        DrawMaskedIcon(dc, icon, kExclusionIcon);
        next();
    } else {
        if (p.matchMarks & kYellow) {
            DrawCard(dc, icon, kYellowCard);
            next();
        }
        if (p.matchMarks & (kFirstSuspension | kSecondSuspension)) {
            DrawMaskedIcon(dc, icon, kSuspensionIcon);
            next();
        }
        if (p.matchMarks & kRed) {
            DrawCard(dc, icon, kRedCard);
            next();
        }
    }
    const int textWidth = side * 3 / 2;
    const Rect stars{icon.left, cell.top, cell.right - textWidth, cell.bottom};
    const int count = GradeStarCount(grade);
    for (int i = 0; i < count; ++i)
        DrawMaskedIcon(dc, GradeStarRect(stars, count, i),
                       kStarIcons[static_cast<size_t>(std::min(i / kStarsPerLook, 2))]);
    dc.DrawText(GradeMarkText(grade), {cell.right - textWidth, cell.top, cell.right, cell.bottom},
                TextRight | TextVCenter | TextSingleLine);
}

Rect ColumnRect(const Rect& area, int column) {
    const int w = area.Width() / kMatchReportColumnCount;
    return {area.left + column * w, area.top, area.left + (column + 1) * w, area.bottom};
}

// One side's two columns, a row per place on the sheet under the heads.
void DrawSideColumns(DeviceContext& dc, const Rect& area, const MatchSide& side, int sheetSize, int goalsColumn,
                     int rowHeight) {
    const CTeam& team = *side.team;
    const std::vector<int> slots = SheetSlots(sheetSize);
    for (int column : {goalsColumn, goalsColumn + 1}) {
        const Rect c = ColumnRect(area, column);
        dc.SetTextColour(kWhite);
        dc.DrawText(kColumnHeads[static_cast<size_t>(column)], {c.left, c.top, c.right, c.top + rowHeight},
                    TextCentred);
        for (size_t row = 0; row < slots.size(); ++row) {
            const int top = c.top + static_cast<int>(row + 1) * rowHeight;
            const Rect line{c.left + 2, top + 1, c.right - 2, top + rowHeight - 1};
            FillGradientRect(line, g_skinColours[row % 2 ? kEvenRowColour : kOddRowColour], true, kMatchReportShade,
                             dc);
            int index = -1;
            const CPlayer* p = ReportSlotPlayer(team, slots[row], index);
            if (!p)
                continue;
            const Rect name{line.left + 2, line.top, line.left + line.Width() * 9 / 20, line.bottom};
            const Rect figures{name.right, line.top + 1, line.right - 2, line.bottom - 1};
            dc.SetTextColour(g_skinColours[kTextColour]);
            dc.DrawText(SheetName(*p), name, TextLeft | TextVCenter | TextSingleLine);
            if (column == goalsColumn)
                DrawGoalsCell(dc, figures, side, index);
            else
                DrawPenaltiesCell(dc, figures, *p, ValueOf(side.grades, index, kNeutralGrade));
        }
    }
}

}  // namespace

int GradeStarCount(int grade) {
    if (grade == kNeutralGrade)
        return 0;
    return std::clamp(kMaxStars - grade / kGradesPerStar, 0, kMaxStars);
}

// A row of five for each look, the rows as large as the area lets them be
// side by side, the block centred in the area's height.
Rect GradeStarRect(const Rect& area, int count, int i) {
    const int rows = std::max(1, (count + kStarsPerLook - 1) / kStarsPerLook);
    const int side = std::max(0, std::min(area.Height() / rows, area.Width() / kStarsPerLook));
    const int top = area.top + (area.Height() - rows * side) / 2;
    const int left = area.left + i % kStarsPerLook * side;
    const int y = top + i / kStarsPerLook * side;
    return {left, y, left + side, y + side};
}

std::string GradeMarkText(int grade) {
    if (grade == kNeutralGrade)
        return "-";
    const int n = GradeStarCount(grade);
    std::string text = Format("%d", 6 - (n + 2) / 3);
    if ((n - 1) % 3 == 0)
        text += "-";
    else if (n % 3 == 0 && n != 0)
        text += "+";
    return text;
}

void CMatch::DrawReport(const Rect& r, DeviceContext& dc) const {
    if (!home.team || !away.team || home.goalsPerPlayer.empty() || r.IsEmpty())
        return;
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.StretchBlt(r, g_bmpBackGame, {0, 0, g_bmpBackGame.Width(), g_bmpBackGame.Height()}, RasterOp::Copy);

    const int rows = kTopRows + 1 + std::max<int>(sheetSize, 1) + kBottomRows;
    const int rowHeight = r.Height() / rows;
    const bool drawn = home.goals == away.goals;
    const Colour homeColour = drawn ? kDrawColour : home.goals > away.goals ? kWinnerColour : kLoserColour;
    const Colour awayColour = drawn ? kDrawColour : home.goals > away.goals ? kLoserColour : kWinnerColour;

    // The teams and the score.
    const int third = r.Width() / 3;
    const int bandTop = r.top + rowHeight / 2;
    const int bandBottom = r.top + kTopRows * rowHeight - rowHeight / 2;
    const Rect homeBox{r.left + 4, bandTop, r.left + third - 4, bandBottom};
    const Rect awayBox{r.right - third + 4, bandTop, r.right - 4, bandBottom};
    const Rect scoreBox{r.left + third + third / 4, bandTop, r.right - third - third / 4, bandBottom};
    FillRaisedRect(homeBox, homeColour, false, kMatchReportShade, dc);
    FillRaisedRect(awayBox, awayColour, false, kMatchReportShade, dc);
    FillRaisedRect(scoreBox, kScoreColour, false, kMatchReportShade, dc);
    if (!drawn) {
        const Colour winner = Deeper(kWinnerColour, kMarkerShade);
        const Colour loser = Deeper(kLoserColour, kMarkerShade);
        const bool homeWon = home.goals > away.goals;
        const int mid = (bandTop + bandBottom) / 2;
        const int h = rowHeight / 3;
        dc.FillRect({homeBox.right, mid - h, scoreBox.left, mid + h}, homeWon ? winner : loser);
        dc.FillRect({scoreBox.right, mid - h, awayBox.left, mid + h}, homeWon ? loser : winner);
    }
    dc.SelectFont(PageFont(rowHeight));
    dc.SetTextColour(kBlack);
    dc.DrawText(home.team->name, homeBox, TextCentred);
    dc.DrawText(away.team->name + " (A)", awayBox, TextCentred);
    dc.SetTextColour(kWhite);
    dc.DrawText(Format("%d : %d", home.goals, away.goals) + (clock > kOvertimeClock ? " ot" : ""), scoreBox,
                TextCentred);

    // The players.
    dc.SelectFont(PageFont(rowHeight * 2 / 5));
    const Rect columns{r.left, r.top + kTopRows * rowHeight, r.right, r.bottom - kBottomRows * rowHeight};
    DrawSideColumns(dc, columns, home, sheetSize, kHomeGoals, rowHeight);
    DrawSideColumns(dc, columns, away, sheetSize, kAwayGoals, rowHeight);

    // Referees and spectators.
    const Rect bottom{r.left + 6, r.bottom - kBottomRows * rowHeight, r.right - 6, r.bottom};
    dc.SetTextColour(kWhite);
    std::string crowd = Format("spectators: %d", static_cast<int>(spectators));
    if (spectators >= home.team->arena.GetCapacity())
        crowd += " (sold out)";
    dc.DrawText(crowd, bottom, TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText("referees: " + referees.names[0] + " / " + referees.names[1] +
                    Format(" ( comp. %d, tough. %d )", referees.competence, referees.toughness),
                bottom, TextRight | TextVCenter | TextSingleLine);
    dc.Restore(saved);
}

void CMatch::DrawScoreLine(const Rect& r, DeviceContext& dc) const {
    if (!home.team || !away.team || r.IsEmpty())
        return;
    constexpr Colour kOuter = 0x643214;
    constexpr Colour kInner = 0xE6A05A;
    constexpr Colour kUserColour = 0xFF4040;
    constexpr Colour kOtherColour = 0x4040FF;
    const int saved = dc.Save();
    const int rings = std::max(1, std::min(r.Width(), r.Height()) / 10);
    FillSoftEdgedRect(dc, r, kOuter, rings);
    Rect inner = r;
    inner.Inflate(-rings, -rings);
    FillSoftEdgedRect(dc, inner, kInner, rings);
    dc.SetBackMode(BackMode::Transparent);
    const auto colourOf = [](const CTeam* t) { return IsUserTeam(t) ? kUserColour : kOtherColour; };

    // The names above and below the goals, each in a third of the box.
    const int third = inner.Height() / 3;
    const Rect top{inner.left, inner.top, inner.right, inner.top + third};
    const Rect bottom{inner.left, inner.bottom - third, inner.right, inner.bottom};
    const Rect middle{inner.left, top.bottom, inner.right, bottom.top};
    const std::string& homeName = home.team->name;
    const std::string& awayName = away.team->name;
    dc.SelectFont(ScoreLineFont(dc, r.Width() / 6 * 5, {homeName, awayName}, top));
    dc.SetTextColour(colourOf(home.team));
    dc.DrawText(homeName, top, TextCentred);
    dc.SetTextColour(colourOf(away.team));
    dc.DrawText(awayName, bottom, TextCentred);

    // The goals in the halves left and right of the colon.
    const int half = middle.Width() / 2;
    const Rect homeGoals{middle.left, middle.top, middle.left + half, middle.bottom};
    const Rect awayGoals{middle.left + half, middle.top, middle.right, middle.bottom};
    const std::string homeText = Format("%d", home.goals);
    const std::string awayText = Format("%d", away.goals);
    dc.SelectFont(ScoreLineFont(dc, r.Width() / 6 * 14, {homeText, awayText}, homeGoals));
    dc.SetTextColour(colourOf(home.team));
    dc.DrawText(homeText, homeGoals, TextCentred);
    dc.SetTextColour(colourOf(away.team));
    dc.DrawText(awayText, awayGoals, TextCentred);
    dc.SetTextColour(kWhite);
    dc.DrawText(":", middle, TextCentred);
    dc.Restore(saved);
}
