#include "screens/squad/IndividualSkillsScreen.h"

#include <algorithm>
#include <utility>

#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/squad/SquadPlayers.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr Point kLeftThumbCell{120, 0};
constexpr Point kRightThumbCell{80, 0};
// A click on a bar finds its row in sixteenths, as the thumb moves.
constexpr int kBarSteps = 16;

// An empty squad still has one (empty) row.
int GridRows(const CTeam& team) {
    const int n = static_cast<int>(team.squad.size());
    return std::max(1, (n + kSkillPanelsPerRow - 1) / kSkillPanelsPerRow);
}

// The first row shown leaves no empty row at the bottom while the squad
// fills three.
void ClampTopRow(const CTeam& team) {
    g_skillListRows = GridRows(team);
    g_skillListTopRow = std::max(std::min(g_skillListTopRow, g_skillListRows - kSkillRowsShown), 0);
}

CPlayer* PanelPlayer(const CTeam& team, int panel) {
    return SquadPlayer(team, g_skillListTopRow * kSkillPanelsPerRow + panel);
}

// The grid stands below the title band; its cells become squares when the
// screen is wide, and it keeps a quarter cell free at both sides for the bars.
void LayOutPanels(const Rect& r) {
    const int u = r.Height() / kScreenUnitsPerHeight;
    Rect grid{r.left, r.top + u, r.right, r.bottom};
    int ch = grid.Height() / kSkillRowsShown;
    const int cw = grid.Width() / 4;
    if (cw < ch) {
        grid.top += (ch - cw) * 3 / 2;
        grid.bottom -= (ch - cw) * 3 / 2;
        ch = cw;
    }
    grid.left += cw / 4;
    grid.right -= cw / 4;
    for (int k = 0; k < kSkillPanelCount; ++k) {
        const int left = grid.left + grid.Width() / kSkillPanelsPerRow * (k % kSkillPanelsPerRow);
        const int top = grid.top + grid.Height() / kSkillRowsShown * (k / kSkillPanelsPerRow);
        ScreenButton(kFirstSkillPanel + k) = Rect{left, top, left + cw, top + ch};
    }
}

// A bar with its arrows at both ends; its click area is what lies between.
void DrawBar(DeviceContext& dc, int bar, int up, int down, const Rect& area, bool darkLeft, int side) {
    FillGradientRectHorz(area, g_skinColours[kBarColour], darkLeft, kShadeLimit, dc);
    ScreenButton(up) = Rect{area.left, area.top, area.left + side, area.top + side};
    ScreenButton(down) = Rect{area.left, area.bottom - side, area.left + side, area.bottom};
    StretchScrollBarCell(dc, ScreenButton(up), kScrollUpCell);
    StretchScrollBarCell(dc, ScreenButton(down), kScrollDownCell);
    ScreenButton(bar) = Rect{area.left, area.top + side, area.right, area.bottom - side};
}

void DrawIndividualSkillsBars(DeviceContext& dc, const Rect& r) {
    const int side = ScreenButton(kFirstSkillPanel).Width() / 4 / 2;
    const int top = r.top + r.Height() / 8;
    DrawBar(dc, kLeftSkillBar, kLeftSkillBarUp, kLeftSkillBarDown, {r.left, top, r.left + side, r.bottom}, true,
            side);
    DrawBar(dc, kRightSkillBar, kRightSkillBarUp, kRightSkillBarDown, {r.right - side, top, r.right, r.bottom},
            false, side);
    const int scrollRows = g_skillListRows - kSkillRowsShown;
    const int offset =
        scrollRows > 0 ? (ScreenButton(kLeftSkillBar).Height() - side) * g_skillListTopRow / scrollRows : 0;
    for (const auto& [bar, cell] : {std::pair{kLeftSkillBar, kLeftThumbCell}, std::pair{kRightSkillBar, kRightThumbCell}}) {
        const Rect& track = ScreenButton(bar);
        StretchScrollBarCell(dc, {track.left, track.top + offset, track.left + side, track.top + offset + side}, cell);
    }
}

// The row of a bar under y, as the thumb stands for it; a grid of two rows
// or fewer has only its first.
int RowOnBar(const Rect& bar, int y) {
    const int scrollRows = g_skillListRows - 2;
    const int step = scrollRows > 0 ? bar.Height() * kBarSteps / scrollRows : 0;
    return step > 0 ? (y - bar.top) * kBarSteps * kBarSteps / step / kBarSteps : 0;
}

}  // namespace

void DrawIndividualSkillsScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    ClampTopRow(team);
    LayOutPanels(rect);
    const Colour shirt = team.GetMatchColour();
    for (int k = 0; k < kSkillPanelCount; ++k) {
        const Rect& panel = ScreenButton(kFirstSkillPanel + k);
        // A new skill's name must not stand over the old one.
        if (!full)
            RestoreScreenFrame(dc, rect, kScreenIndividual, panel);
        if (CPlayer* player = PanelPlayer(team, k))
            player->DrawSkillTrainingPanel(panel, dc, shirt);
    }
    DrawIndividualSkillsBars(dc, rect);
}

bool OnIndividualSkillsClick(CTeam& team, Point p, bool* redrawBackground) {
    for (int k = 0; k < kSkillPanelCount; ++k) {
        if (!ScreenButton(kFirstSkillPanel + k).Contains(p))
            continue;
        CPlayer* player = PanelPlayer(team, k);
        if (!player)
            return false;
        player->ShowSkillSelection();
        *redrawBackground = false;
        return true;
    }
    int row = g_skillListTopRow;
    if (ScreenButton(kLeftSkillBarUp).Contains(p) || ScreenButton(kRightSkillBarUp).Contains(p))
        --row;
    else if (ScreenButton(kLeftSkillBarDown).Contains(p) || ScreenButton(kRightSkillBarDown).Contains(p))
        ++row;
    else if (ScreenButton(kLeftSkillBar).Contains(p))
        row = RowOnBar(ScreenButton(kLeftSkillBar), p.y);
    else if (ScreenButton(kRightSkillBar).Contains(p))
        row = RowOnBar(ScreenButton(kRightSkillBar), p.y);
    else
        return false;
    g_skillListTopRow = row;
    ClampTopRow(team);
    *redrawBackground = true;
    return true;
}

bool OnIndividualSkillsWheel(const CTeam& team, int rows) {
    g_skillListTopRow += rows;
    ClampTopRow(team);
    return true;
}
