#include "screens/squad/LineupScreen.h"

#include <algorithm>

#include "engine/MatchOptions.h"
#include "screens/squad/DefenceSystemButtons.h"
#include "screens/squad/LineupList.h"
#include "screens/shell/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kTrackColour = 3;
// The automatic lineups' buttons stand above the stair's fifth button.
constexpr int kStairButtonUnderAuto = 4;
constexpr int kSpecialRowsAbove = 5;

Rect ListRectOf(const Rect& r) {
    return {r.left + r.Width() / 6, r.top + r.Height() / 30, r.right, r.top + r.Height() / 4};
}

// The special lineup, the automatic one and, where the club has an assistant
// coach, his ("Co"), one under the other; none of them while the match is
// live. All three are emptied first, or a button of the screen painted
// before would stand in "Co"'s place unseen and take its clicks.
void DrawLineupButtons(DeviceContext& dc, const CTeam& team) {
    ScreenButton(kSpecialLineupButton) = ScreenButton(kAutoLineupButton) = ScreenButton(kAssistantLineupButton) =
        Rect{};
    if (g_matchDayStarted)
        return;
    Rect button = ScreenButton(kStairButtonUnderAuto);
    button.Offset(0, -kSpecialRowsAbove * button.Height());
    const int h = button.Height();
    ScreenButton(kSpecialLineupButton) = button;
    DrawScreenButton(dc, button, "spec.");
    button.Offset(0, h);
    ScreenButton(kAutoLineupButton) = button;
    DrawScreenButton(dc, button, "auto");
    if (team.HasAssistantCoach()) {
        button.Offset(0, h);
        ScreenButton(kAssistantLineupButton) = button;
        DrawScreenButton(dc, button, "Co");
    }
}

// The arrows are squares as high as the gap above the list, left of it;
// the dialog actions' entries are emptied for the sub-buttons.
void LayOutScrollControls(DeviceContext& dc, const Rect& screen) {
    for (int entry = kHospitalButton; entry <= kResponsibilitiesButton; ++entry)
        ScreenButton(entry) = Rect{};
    const Rect& list = g_screenListRect;
    const int a = list.top - screen.top;
    ScreenButton(kListUpButton) = {list.left - a, list.top, list.left, list.top + a};
    ScreenButton(kListDownButton) = {list.left - a, list.bottom - a, list.left, list.bottom};
    ScreenButton(kListTrack) = {list.left - a, list.top + a, list.left, list.bottom - a};
    StretchScrollBarCell(dc, ScreenButton(kListUpButton), kScrollUpCell);
    StretchScrollBarCell(dc, ScreenButton(kListDownButton), kScrollDownCell);
}

void DrawTrack(DeviceContext& dc, int squadSize) {
    const Rect& track = ScreenButton(kListTrack);
    FillGradientRectHorz(track, Skin(kTrackColour), true, kShadeLimit, dc);
    if (squadSize <= kLineupListRows || g_screenListTop >= squadSize)
        return;
    const int side = track.Width();
    const int travel = std::max(0, track.Height() - side);
    // The list may stand a row further than the thumb's travel; the thumb stays on the track.
    const int y = track.top + std::min(travel, travel * g_screenListTop / (squadSize - kLineupListRows));
    StretchScrollBarCell(dc, {track.left, y, track.right, y + side}, kScrollThumbCell);
}

void DrawColumnHeads(DeviceContext& dc, const Rect& screen) {
    const Rect& list = g_screenListRect;
    for (int i = 0; i < kDetailColumnCount; ++i) {
        const Rect column = DetailColumnRect(i, list.left, list.right, screen.top, list.top - 1);
        DrawCushionButton(column, kDetailColumns[static_cast<size_t>(i)].heading, Skin(kHeadColour), dc, kShadeLimit);
    }
}

void DrawRows(DeviceContext& dc, CTeam& team) {
    const Rect& list = g_screenListRect;
    DrawEdgedBox(dc, list, Skin(kListEdgeColour), Skin(kListFillColour));
    const int rows = static_cast<int>(g_screenListA.size());
    g_screenListTop = std::max(0, std::min(g_screenListTop, rows - (kLineupListRows - 1)));
    const int height = list.Height() / kLineupListRows;
    for (int r = 0; r < kLineupListRows && g_screenListTop + r < rows; ++r) {
        const size_t row = static_cast<size_t>(g_screenListTop + r);
        const int top = list.top + r * height;
        team.squad[g_screenListA[row]]->DrawDetailView({list.left + 1, top, list.right, top + height}, dc,
                                                       g_listMarkColours[g_screenListB[row]]);
    }
}

}  // namespace

void DrawLineupScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kDarkTextColour));
    if (full) {
        DrawDefenceSystemButtons(dc, rect, 0, team);
        DrawLineupButtons(dc, team);
    }
    OrderLineupList(team);
    g_screenListRect = ListRectOf(rect);
    if (full) {
        LayOutScrollControls(dc, rect);
        DrawColumnHeads(dc, rect);
    }
    DrawTrack(dc, static_cast<int>(team.squad.size()));
    DrawRows(dc, team);
    // The places start empty: one another screen drew and this one does not
    // would otherwise take drops, guide lines and right clicks here.
    g_lineupCardRects = {};
    team.DrawDefenceFormation(dc, rect);
    team.DrawOffenceFormation(dc, rect, false);
    dc.Restore(saved);
}
