#include "screens/career/ClubScreen.h"

#include <algorithm>
#include <string>

#include "engine/ScreenWords.h"
#include "platform/Text.h"
#include "screens/money/FinancePageParts.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

constexpr int kNameTenthsPerUnit = 3;
constexpr int kHeadingTenthsPerUnit = 2;
constexpr int kFactRows = 10;
// The icon rows of the facts panel: the picture changes as the row fills,
// from the cell two to the right for the first two icons, one to the right
// for the next two, to the row's own cell; the mask stands three to the right.
constexpr int kFirstIconsShift = 2 * kIconCell;
constexpr int kNextIconsShift = kIconCell;
constexpr int kMaskShift = 3 * kIconCell;
// The successes' masks stand in the fourth cell of the picture's group of four.
constexpr int kIconGroupWidth = 4 * kIconCell;
constexpr int kEmptySuccessRow = 4;
constexpr int kMaxFinancialEnvironment = 7;
constexpr int kMaxMediaAttention = 7;

Rect Row(const Rect& panel, int height, int i) {
    return {panel.left, panel.top + i * height, panel.right, panel.top + (i + 1) * height};
}

// A label on the left and a value on the right of a row, each on one line.
void DrawLabelled(const Rect& row, const std::string& label, const std::string& value, DeviceContext& dc) {
    if (!label.empty())
        dc.DrawText(label, row, TextLeft | TextVCenter | TextSingleLine);
    if (!value.empty())
        dc.DrawText(value, row, TextRight | TextVCenter | TextSingleLine);
}

// Where icon k of a row of count icons stands: squares of the row's height
// from the right, closer together than their width when half the row would
// not hold them side by side.
Rect IconSquare(const Rect& row, int count, int k) {
    const int step = std::min(row.Width() / 2 / count, row.Height());
    const int left = row.right - (k + 1) * step;
    return {left, row.top, left + row.Height(), row.bottom};
}

Rect IconCell(Point p) { return {p.x, p.y, p.x + kIconCell, p.y + kIconCell}; }

// A count of the facts as icons, and the rest up to its maximum as their
// shadows; nothing at all for a count of 0.
void DrawFactIcons(const Rect& row, int count, int maximum, Point cell, DeviceContext& dc) {
    if (count <= 0)
        return;
    const Point mask{cell.x + kMaskShift, cell.y};
    for (int k = 0; k < count; ++k) {
        const int shift = k < 2 ? kFirstIconsShift : k < 4 ? kNextIconsShift : 0;
        DrawMaskedIcon(dc, IconSquare(row, count, k), {mask, {cell.x + shift, cell.y}});
    }
    for (int k = count; k < maximum; ++k)
        dc.StretchBlt(IconSquare(row, count, k), g_bmpPics, IconCell(mask), RasterOp::And);
}

void DrawSuccessIcons(const Rect& row, int count, Point cell, DeviceContext& dc) {
    const Point mask{cell.x / kIconGroupWidth * kIconGroupWidth + kMaskShift, cell.y};
    for (int k = 0; k < count; ++k)
        DrawMaskedIcon(dc, IconSquare(row, count, k), {mask, cell});
}

// The rows of a panel in gradient bars, and the rest below the last whole
// row in the panel's colour.
void FillPanelRows(const Rect& panel, int rowHeight, int rows, int darkTopRow, DeviceContext& dc) {
    for (int i = 0; i < rows; ++i)
        FillGradientRect(Row(panel, rowHeight, i), Skin(kPanelColour), i == darkTopRow, kShadeLimit, dc);
    dc.FillRect({panel.left, panel.top + rows * rowHeight, panel.right, panel.bottom}, Skin(kPanelColour));
}

// The heading stands in a band a third of a unit high that ends at
// headingBottom, just above the panel.
void DrawPanelFrame(const Rect& panel, int u, const char* heading, int headingBottom, DeviceContext& dc) {
    DrawShadowFrame(panel, u / 3, Skin(kPanelColour), kShadeLimit, dc);
    dc.SelectFont(Font::Point(g_fontFaceName, kHeadingTenthsPerUnit * u));
    dc.DrawText(heading, {panel.left, panel.top - u / 3, panel.right, headingBottom}, TextCentred);
}

// A mood or attitude past the named ones (up to 15 in an edited or damaged world) shows the last name.
const char* NameOf(const char* const* names, int count, int index) {
    return names[std::clamp(index, 0, count - 1)];
}

void DrawFacts(const CTeam& team, const Rect& facts, int u, DeviceContext& dc) {
    DrawPanelFrame(facts, u, "facts", facts.top, dc);
    // A panel lower than its rows would give rows of no height to divide by.
    const int r = std::max(facts.Height() / kFactRows, 1);
    const int rows = std::max(facts.Height() / r, kFactRows);
    FillPanelRows(facts, r, rows, -1, dc);
    dc.SelectFont(Font::Point(g_fontFaceName, kTenthsPerPixelOfHeight * r));
    const auto row = [&](int i) { return Row(facts, r, i); };
    DrawLabelled(row(0), "year of  foundation", Format("%d", team.foundingYear), dc);
    DrawLabelled(row(1), "amateur team", team.amateurTeamName, dc);
    DrawLabelled(row(2), "club chief", team.chiefFirstName + " " + team.chiefSurname, dc);
    DrawLabelled(row(3), "amount of fans", "", dc);
    DrawFactIcons(row(3), team.GetFanAmount(), team.GetMaxFanAmount(), {320, 40}, dc);
    DrawLabelled(row(4), "fan's attitude", NameOf(g_fanMoodNames, kFanMoodCount, team.GetFanMood()), dc);
    DrawLabelled(row(5), "fan reputation", Format("%d", team.fanReputation), dc);
    DrawLabelled(row(6), "club confidence", Format("%d", team.clubConfidence), dc);
    DrawLabelled(row(7), "club board attitude", NameOf(g_nervesNames, kBoardAttitudeCount, team.GetBoardAttitude()),
                 dc);
    DrawLabelled(row(8), "financial environment", "", dc);
    DrawFactIcons(row(8), team.GetFinancialEnvironment(), kMaxFinancialEnvironment, {0, 80}, dc);
    DrawLabelled(row(9), "media attention", "", dc);
    DrawFactIcons(row(9), team.GetMediaAttention(), kMaxMediaAttention, {160, 40}, dc);
}

// This season's league and cups as the manager's place in the world knows
// them, and the titles of all seasons.
void DrawSuccesses(const CTeam& team, const Rect& successes, int u, DeviceContext& dc) {
    DrawPanelFrame(successes, u, "successes", successes.top - 1, dc);
    // A unit below 3 px would give rows of no height to divide by.
    const int r = std::max(u / 3, 1);
    const int rows = successes.Height() / r;
    FillPanelRows(successes, r, rows, kEmptySuccessRow, dc);
    dc.SelectFont(Font::Point(g_fontFaceName, kTenthsPerPixelOfHeight * r));
    const auto row = [&](int i) { return Row(successes, r, i); };
    const CLeague* league = g_manager.league;
    DrawLabelled(row(0), "latest rank", league ? Format("%d.", league->GetTablePositionAfterUpdate(&team)) : "", dc);
    DrawLabelled(row(1), "actual league", league ? league->name : "", dc);
    DrawLabelled(row(2), "national cup", g_manager.nation ? g_manager.nation->FormatNationalCupRound(&team) : "", dc);
    DrawLabelled(row(3), "continental cup", g_manager.continent ? g_manager.continent->GetTeamCupCaption(&team) : "",
                 dc);
    DrawLabelled(row(5), "position last year", league ? Format("%d.", league->GetTablePosition(&team)) : "", dc);
    struct Titles {
        const char* label;
        int counter;
        Point picture;
    };
    const Titles titles[] = {
        {"championships", kTitleChampionships, {160, 80}},
        {"national cups", kTitleNationalCups, {320, 80}},
        {"supercups", kTitleSupercups, {360, 80}},
        {"champion cups", kTitleChampionCups, {160, 80}},
        {"european championships", kTitleEuropeanChampionships, {320, 80}},
        {"contin. supercup", kTitleContinentalSupercups, {360, 80}},
        {"misc. cups", kTitleMiscCups, {400, 80}},
    };
    int i = kEmptySuccessRow + 2;
    for (const Titles& t : titles) {
        DrawLabelled(row(i), t.label, "", dc);
        DrawSuccessIcons(row(i), team.titles[static_cast<size_t>(t.counter)], t.picture, dc);
        ++i;
    }
}

// The name band's shadowed strip along its bottom, and the name over it.
void DrawNameBand(const CTeam& team, const Rect& rect, int u, DeviceContext& dc) {
    const int quarter = rect.Width() / 4;
    const Rect band{rect.left + quarter, rect.top + u, rect.right - quarter, rect.top + 2 * u};
    DrawShadowedGradientRect({band.left, band.bottom - u / 8, band.right, band.bottom}, Skin(kPanelColour),
                             kShadeLimit, true, false, false, dc);
    dc.SelectFont(Font::Point(g_fontFaceName, kNameTenthsPerUnit * u));
    dc.DrawText(team.name, band, TextCentred);
}

void DrawCrestSquare(const CTeam& team, const Rect& rect, int u, DeviceContext& dc) {
    const Rect square{rect.right - u / 2 - 2 * u, rect.top + u / 2, rect.right - u / 2, rect.top + u / 2 + 2 * u};
    DrawShadowFrame(square, u / 8, Skin(kPanelColour), kShadeLimit, dc);
    Bitmap crest;
    const Size size = team.GetCrestBitmap(crest);
    const StretchMode old = dc.SetStretchMode(StretchMode::Filtered);
    dc.StretchBlt(square, crest, {0, 0, size.width, size.height}, RasterOp::Copy);
    dc.SetStretchMode(old);
}

// The button asks for an extension, or, at a club of his own, lets the
// board give him notice; it looks disabled once he changes club.
void DrawContractButton(const CTeam& team, const Rect& facts, int u, DeviceContext& dc) {
    ScreenButton(kClubContractButton) = {facts.left, facts.bottom + u, facts.right, facts.bottom + u + u / 2};
    const Rect& button = ScreenButton(kClubContractButton);
    DrawShadowFrame(button, u / 3, Skin(kPanelColour), kShadeLimit, dc);
    const char* text = IsClubJobSafe(team) ? "get subject of noticeness" : "contract extension";
    const int colour = g_manager.hasNextContract ? kDisabledButtonColour : kButtonColour;
    DrawBevelButton(button, text, Skin(colour), dc, kShadeLimit);
}

// The strip of charts with its scroll bar on top: arrows at both ends, the
// thumb on the track at the first chart shown.
void DrawGraphStrip(const CTeam& team, const Rect& rect, int u, DeviceContext& dc) {
    g_screenListRect = {rect.left, rect.bottom - rect.Height() / 3, rect.right, rect.bottom};
    const Rect& strip = g_screenListRect;
    FillGradientRect(strip, Skin(kPanelColour), true, kShadeLimit, dc);
    const Rect bar{rect.left, strip.top, rect.right, strip.top + u / 2};
    FillGradientRect(bar, Skin(kPanelColour), true, kShadeLimit, dc);
    const int h = bar.Height();
    ScreenButton(kClubGraphsLeftArrow) = {rect.left, strip.top, rect.left + h, strip.top + h};
    ScreenButton(kClubGraphsRightArrow) = {rect.right - h, strip.top, rect.right, strip.top + h};
    ScreenButton(kClubGraphsTrack) = {rect.left + h, strip.top, rect.right - h, strip.top + h};
    const Rect& track = ScreenButton(kClubGraphsTrack);
    DrawScrollBarCell(dc, ScreenButton(kClubGraphsLeftArrow), kScrollLeftCell);
    DrawScrollBarCell(dc, ScreenButton(kClubGraphsRightArrow), kScrollRightCell);
    const int thumb = track.left + (track.Width() - h) * g_clubGraphScroll / kLastClubGraphScroll;
    DrawScrollBarCell(dc, {thumb, track.top, thumb + h, track.top + h}, kScrollAcrossThumbCell);
    const int width = rect.Width();
    for (int k = 0; k < kClubGraphsShown; ++k)
        team.DrawWeeklyValueChart(g_clubGraphScroll + k,
                                  {rect.left + k * width / kClubGraphsShown, strip.top + h,
                                   rect.left + (k + 1) * width / kClubGraphsShown, rect.bottom},
                                  Skin(kPanelColour), dc);
}

}  // namespace

bool IsClubJobSafe(const CTeam& team) {
    return IsUserTeam(&team) && (team.flags & kTeamJobSafetyCounter) == kTeamJobSafetyCounter;
}

void DrawClubScreen(const CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    const int u = rect.Height() / kScreenUnitsPerHeight;
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    if (full) {
        const int half = rect.Width() / 2;
        const Rect facts{rect.left + u / 2, rect.top + 3 * u, rect.right - half - u / 2, (rect.top + rect.bottom) / 2};
        const Rect successes{facts.left + half, facts.top, facts.right + half, facts.bottom + u + u / 2};
        DrawNameBand(team, rect, u, dc);
        DrawFacts(team, facts, u, dc);
        DrawContractButton(team, facts, u, dc);
        DrawSuccesses(team, successes, u, dc);
        DrawCrestSquare(team, rect, u, dc);
    }
    DrawGraphStrip(team, rect, u, dc);
    dc.Restore(saved);
}
