#include "ui/MatchReportPage.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "squad/LineupSlots.h"
#include "ui/DialogFrame.h"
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

enum MatchReportColumn : int { kHomeGoals, kHomePenalties, kAwayGoals, kAwayPenalties };
constexpr std::array<const char*, ReportColumns::kColumnCount> kColumnHeads = {
    "goals", "penalties and grades", "goals", "penalties and grades"};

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

constexpr int kLineInset = 2;   // a row's band inside its column
constexpr int kCellPadding = 2;  // the name's and the text's distance from the band's ends
constexpr int kNameGap = 6;      // keeps the first icon off the name's last letter
constexpr int kCardSlotsAtMost = 4;
constexpr int kSmallestFontTenths = 40;
constexpr int kFontStepTenths = 5;
constexpr const char* kWidestFigureTexts[] = {"99", "6-", "5+"};

// count icons spread over the cell, at most one icon width apart.
template <typename IconOf>
void DrawIconRun(DeviceContext& dc, const Rect& cell, int count, IconOf iconOf) {
    const int side = cell.Height();
    if (count <= 0 || side <= 0)
        return;
    const int step = count > 1 ? std::min(side, (cell.Width() - side) / (count - 1)) : side;
    for (int i = 0; i < count; ++i) {
        const int x = cell.left + i * std::max(step, 1);
        DrawMaskedIcon(dc, {x, cell.top, x + side, cell.bottom}, iconOf(i));
    }
}

void DrawGoalsCell(DeviceContext& dc, const ReportColumns& l, int column, int row, const MatchSide& side,
                   int index) {
    const int goals = side.GoalsOf(index);
    if (goals == 0)
        return;
    const int penalties = ValueOf(side.penaltyGoals, index, 0);
    DrawIconRun(dc, l.IconCell(column, row), goals,
                [penalties](int i) { return i < penalties ? kPenaltyBallIcon : kBallIcon; });
    dc.DrawText(Format("%d", goals), l.FigureTextCell(column, row), TextRight | TextVCenter | TextSingleLine);
}

void DrawCard(DeviceContext& dc, const Rect& icon, Colour colour) {
    const int w = icon.Width() / 3;
    const int edge = std::max(1, icon.Height() / 20);
    const Rect card{icon.left + w, icon.top + edge, icon.right - w, icon.bottom - edge};
    DrawEdgedBox(dc, card, Darken(colour, kMatchReportShade), colour);
}

// The card icons a player's marks call for: the exclusion alone, or the
// yellow card, each suspension (both drawn with the one suspension icon)
// and the red card as far as they are set.
int CardIcons(uint16_t marks) {
    using namespace MatchMarks;
    if (marks & kExclusion)
        return 1;
    int icons = 0;
    for (uint16_t mark : {kYellow, kFirstSuspension, kSecondSuspension, kRed})
        icons += (marks & mark) ? 1 : 0;
    return icons;
}

// Cards and suspensions, then the stars and the mark of his grade.
void DrawPenaltiesCell(DeviceContext& dc, const ReportColumns& l, int column, int row, const CPlayer& p,
                       uint8_t grade) {
    using namespace MatchMarks;
    const Rect icons = l.IconCell(column, row);
    const int side = icons.Height();
    Rect icon{icons.left, icons.top, icons.left + side, icons.bottom};
    const auto next = [&] { icon.Offset(side, 0); };
    if (p.matchMarks & kExclusion) {
        DrawMaskedIcon(dc, icon, kExclusionIcon);
        next();
    } else {
        if (p.matchMarks & kYellow) {
            DrawCard(dc, icon, kYellowCard);
            next();
        }
        for (uint16_t suspension : {kFirstSuspension, kSecondSuspension})
            if (p.matchMarks & suspension) {
                DrawMaskedIcon(dc, icon, kSuspensionIcon);
                next();
            }
        if (p.matchMarks & kRed) {
            DrawCard(dc, icon, kRedCard);
            next();
        }
    }
    const Rect stars = l.StarCell(column, row);
    const int count = GradeStarCount(grade);
    for (int i = 0; i < count; ++i)
        DrawMaskedIcon(dc, GradeStarRect(stars, i), kStarIcons[static_cast<size_t>(std::min(i / kStarsPerLook, 2))]);
    dc.DrawText(GradeMarkText(grade), l.FigureTextCell(column, row), TextRight | TextVCenter | TextSingleLine);
}

// One side's two columns, a row per place on the sheet under the heads;
// the rows stand on the page itself.
void DrawSideColumns(DeviceContext& dc, const ReportColumns& l, const MatchSide& side, int sheetSize,
                     int goalsColumn) {
    const CTeam& team = *side.team;
    const std::vector<int> slots = SheetSlots(sheetSize);
    for (int column : {goalsColumn, goalsColumn + 1}) {
        const Rect& c = l.columns[static_cast<size_t>(column)];
        dc.SetTextColour(kWhite);
        dc.DrawText(kColumnHeads[static_cast<size_t>(column)], {c.left, c.top, c.right, c.top + l.rowHeight},
                    TextCentred);
        for (size_t place = 0; place < slots.size(); ++place) {
            const int row = static_cast<int>(place) + 1;
            int index = -1;
            const CPlayer* p = ReportSlotPlayer(team, slots[place], index);
            if (!p)
                continue;
            dc.SetTextColour(g_skinColours[kTextColour]);
            dc.DrawText(SheetName(*p), l.NameCell(column, row), TextLeft | TextVCenter | TextSingleLine);
            if (column == goalsColumn)
                DrawGoalsCell(dc, l, column, row, side, index);
            else
                DrawPenaltiesCell(dc, l, column, row, *p, ValueOf(side.grades, index, kNeutralGrade));
        }
    }
}

// What the layout measures of the page: the names on both sheets and the
// most card icons of a row.
struct SheetContents {
    std::vector<std::string> names;
    int cardSlots = 0;
};

SheetContents ContentsOf(const CMatch& match) {
    SheetContents contents;
    for (const MatchSide* side : {&match.home, &match.away})
        for (int slot : SheetSlots(match.sheetSize)) {
            int index = -1;
            if (const CPlayer* p = ReportSlotPlayer(*side->team, slot, index)) {
                contents.names.push_back(SheetName(*p));
                contents.cardSlots = std::max(contents.cardSlots, CardIcons(p->matchMarks));
            }
        }
    contents.cardSlots = std::min(contents.cardSlots, kCardSlotsAtMost);
    return contents;
}

int WidestText(DeviceContext& dc, const Font& font, const std::vector<std::string>& texts) {
    dc.SelectFont(font);
    int widest = 0;
    for (const std::string& text : texts)
        widest = std::max(widest, dc.MeasureText(text).x);
    return widest;
}

}  // namespace

int GradeStarCount(int grade) {
    if (grade == kNeutralGrade)
        return 0;
    return std::clamp(kMaxStars - grade / kGradesPerStar, 0, kMaxStars);
}

Rect GradeStarRect(const Rect& area, int i) {
    const int side = std::max(0, std::min(area.Height(), area.Width() / kMaxStars));
    const int top = area.top + (area.Height() - side) / 2;
    const int left = area.left + i * side;
    return {left, top, left + side, top + side};
}

std::string GradeMarkText(int grade) {
    if (grade == kNeutralGrade)
        return "-";
    // The worst grades give a count below zero: no stars, but the mark
    // still tells them apart.
    const int n = kMaxStars - grade / kGradesPerStar;
    std::string text = Format("%d", 6 - (n + 2) / 3);
    if ((n - 1) % 3 == 0)
        text += "-";
    else if (n % 3 == 0 && n != 0)
        text += "+";
    return text;
}

Rect ReportColumns::Line(int column, int row) const {
    const Rect& c = columns[static_cast<size_t>(column)];
    const int top = c.top + row * rowHeight;
    return {c.left + kLineInset, top + 1, c.right - kLineInset, top + rowHeight - 1};
}

Rect ReportColumns::NameCell(int column, int row) const {
    const Rect line = Line(column, row);
    const int left = line.left + kCellPadding;
    return {left, line.top, left + nameWidth, line.bottom};
}

Rect ReportColumns::FigureTextCell(int column, int row) const {
    const Rect line = Line(column, row);
    const int right = line.right - kCellPadding;
    return {right - figureTextWidth, line.top, right, line.bottom};
}

Rect ReportColumns::IconCell(int column, int row) const {
    const Rect line = Line(column, row);
    const int top = line.top + (line.Height() - iconSide) / 2;
    return {NameCell(column, row).right + kNameGap, top, FigureTextCell(column, row).left, top + iconSide};
}

Rect ReportColumns::StarCell(int column, int row) const {
    const Rect icons = IconCell(column, row);
    const int left = icons.left + cardSlots * iconSide;
    return {left, icons.top, std::min(icons.right, left + kMaxStars * iconSide), icons.bottom};
}

// The names get the width of the widest, the number of goals and the mark
// that of the widest they can be; what is left of a side's half sets the
// icons' size, at most a row's height. Icons smaller than the letters
// would be hard to tell apart: then the font shrinks until they are not.
// Width left over goes half to the goals column, half to the penalties.
ReportColumns LayOutReportColumns(DeviceContext& dc, const CMatch& match, const Rect& area, int rowHeight) {
    ReportColumns l;
    l.area = area;
    l.rowHeight = rowHeight;
    const SheetContents contents = ContentsOf(match);
    l.cardSlots = contents.cardSlots;
    const int half = area.Width() / 2;
    const int perColumn = 2 * (kLineInset + kCellPadding) + kNameGap;
    const int iconsOfASide = ReportColumns::kGoalIconRoom + l.cardSlots + kMaxStars;
    const std::vector<std::string> figureTexts(std::begin(kWidestFigureTexts), std::end(kWidestFigureTexts));
    for (int tenths = PageFont(rowHeight * 2 / 5).tenthsOfPoint;; tenths -= kFontStepTenths) {
        l.font = Font::Point(g_fontFaceName, std::max(tenths, kSmallestFontTenths));
        l.nameWidth = WidestText(dc, l.font, contents.names);
        l.figureTextWidth = WidestText(dc, l.font, figureTexts);
        const int free = half - 2 * (perColumn + l.nameWidth + l.figureTextWidth);
        l.iconSide = std::clamp(free / iconsOfASide, 0, std::max(0, rowHeight - 2));
        if (l.iconSide >= l.font.PixelSize() || tenths <= kSmallestFontTenths)
            break;
    }
    const int fixed = perColumn + l.nameWidth + l.figureTextWidth;
    const int goals = fixed + ReportColumns::kGoalIconRoom * l.iconSide;
    const int penalties = fixed + (l.cardSlots + kMaxStars) * l.iconSide;
    const int goalsWidth = goals + std::max(0, half - goals - penalties) / 2;
    for (int side = 0; side < 2; ++side) {
        const int left = area.left + side * half;
        l.columns[static_cast<size_t>(2 * side)] = {left, area.top, left + goalsWidth, area.bottom};
        l.columns[static_cast<size_t>(2 * side + 1)] = {left + goalsWidth, area.top, left + half, area.bottom};
    }
    return l;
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
    // The rows follow the page's height: in a tall window a long name is
    // written smaller to keep within its box.
    DrawFittingText(dc, home.team->name, homeBox, TextCentred);
    DrawFittingText(dc, away.team->name + " (A)", awayBox, TextCentred);
    dc.SetTextColour(kWhite);
    dc.DrawText(Format("%d : %d", home.goals, away.goals) + (clock > kOvertimeClock ? " ot" : ""), scoreBox,
                TextCentred);

    // The players.
    const Rect area{r.left, r.top + kTopRows * rowHeight, r.right, r.bottom - kBottomRows * rowHeight};
    const ReportColumns columns = LayOutReportColumns(dc, *this, area, rowHeight);
    dc.SelectFont(columns.font);
    DrawSideColumns(dc, columns, home, sheetSize, kHomeGoals);
    DrawSideColumns(dc, columns, away, sheetSize, kAwayGoals);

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
