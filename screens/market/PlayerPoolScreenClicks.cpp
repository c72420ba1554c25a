/*
 * Turns clicks and wheel turns on the player pool screen into scrolling, player actions, action
 * choices, page switches and dialogs. Everything is hit-tested against the rectangles the last
 * paint stored in ScreenButton and g_screenListRect. The page handler runs first and may clear
 * *redrawBackground to ask for a list-only repaint; the button handler runs after it and sets the
 * flag back to true whenever it takes the click. Scroll positions are kept in g_screenListTop for
 * page 0 and in g_planningFirstRows for page 1.
 */
#include <algorithm>
#include <array>

#include "screens/market/PlayerPoolDialogs.h"
#include "screens/market/PlayerPoolPages.h"
#include "screens/market/PlayerPoolScreen.h"
#include "screens/shell/ScreenState.h"
#include "screens/squad/SquadEvaluationDlg.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kPoolColumns = kPoolPlayerColumns + 1;

int PlayerPoolSquadSize(const CTeam& team) { return static_cast<int>(team.squad.size()); }
// The largest first index: a squad of 10 gives 4, and a squad of six or fewer gives 0.
int LastPoolTop(const CTeam& team) { return std::max(PlayerPoolSquadSize(team) - kPoolPlayerColumns, 0); }

int CountAtPosition(const CTeam& team, int position) {
    return static_cast<int>(std::count_if(team.squad.begin(), team.squad.end(),
                                          [position](const auto& p) { return p->GetPosition() == position; }));
}

// The n-th squad player of a position, counting from 0.
CPlayer* PlayerOfPosition(const CTeam& team, int position, int n) {
    // n counts down only on players of the position; a position with n or fewer players returns
    // null.
    for (const auto& player : team.squad)
        if (player->GetPosition() == position && n-- == 0)
            return player.get();
    return nullptr;
}

// A player's action repaints the list: his rows may have changed.
bool ActOn(CPlayer* player, bool* redrawBackground) {
    // An empty line or an action that asks for no repaint returns false and leaves the redraw flag
    // untouched.
    if (!player || !RunPlayerPoolAction(*player))
        return false;
    *redrawBackground = false;
    return true;
}

bool OnPoolHeader(const CTeam& team, Point p, bool* redrawBackground) {
    const Rect& row = ScreenButton(kPoolHeaderRow);
    const int r = row.Height();
    // Each arrow is an r by r square, and a click on one steps one column and repaints only the
    // list. A click between the arrows jumps the list and keeps the full repaint.
    if (p.x < row.left + r) {
        g_screenListTop = std::max(g_screenListTop - 1, 0);
        *redrawBackground = false;
    } else if (p.x >= row.right - r) {
        g_screenListTop = std::min(g_screenListTop + 1, LastPoolTop(team));
        *redrawBackground = false;
    } else {
        // Maps x across the row onto a first column and clamps it into range. For example, a squad
        // of 10 with width 700 and a click 350 in gives 350 * 5 / 700 = 2.
        g_screenListTop =
            std::clamp((p.x - row.left) * (PlayerPoolSquadSize(team) - 5) / row.Width(), 0, LastPoolTop(team));
    }
    return true;
}

bool OnPoolPage(const CTeam& team, Point p, bool* redrawBackground) {
    if (ScreenButton(kPoolHeaderRow).Contains(p))
        return OnPoolHeader(team, p, redrawBackground);
    const Rect& list = g_screenListRect;
    if (!list.Contains(p))
        return false;
    // Example: width 700 over 7 columns, a click 250 in gives column 250 * 7 / 700 = 2, which is
    // squad index 1 + g_screenListTop. Column 0 holds the labels.
    const int column = (p.x - list.left) * kPoolColumns / list.Width();
    if (column < 1)
        return false;
    const int index = column - 1 + g_screenListTop;
    return index < PlayerPoolSquadSize(team) && ActOn(team.squad[static_cast<size_t>(index)].get(), redrawBackground);
}

// The strip scrolls only a box of more lines than it shows; its middle
// sets the first line in proportion. The paint may leave the first line one
// past the arrows' last (a player left the box); the down arrow must not
// pull it back up a line.
bool OnScrollStrip(const Rect& row, int hh, Point p, int count, int& first) {
    if (count <= kPlanningLinesShown)
        return false;
    // The largest first line that still fills the box's shown lines.
    const int last = count - kPlanningLinesShown;
    if (p.y < row.top + hh) {
        first = std::max(first - 1, 0);
    } else if (p.y >= row.bottom - hh) {
        if (first < last)
            ++first;
    } else {
        // A row no higher than its two arrows leaves the middle no height to divide by.
        first = std::clamp((p.y - row.top - hh) * (last + 1) / std::max(row.Height() - 2 * hh, 1), 0, last);
    }
    return true;
}

bool OnPlanningPage(const CTeam& team, Point p, bool* redrawBackground) {
    // The header row's height serves both as one line's height and as the width of each box's
    // scroll strip and its arrows.
    const int hh = ScreenButton(kPlanningHeaderRow).Height();
    for (int position = 0; position < kPositionCount; ++position) {
        const Rect& row = ScreenButton(kFirstPositionRow + position);
        if (!row.Contains(p))
            continue;
        int& first = g_planningFirstRows[static_cast<size_t>(position)];
        // The scroll strip runs hh wide down each box's left side.
        if (p.x < row.left + hh) {
            if (!OnScrollStrip(row, hh, p, CountAtPosition(team, position), first))
                return false;
            *redrawBackground = false;
            return true;
        }
        // A small window may squeeze the header row, whose height is a line's, to nothing.
        const int line = (p.y - row.top) / std::max(hh, 1) + first;
        // A line below the position's last player finds null and does nothing.
        return ActOn(PlayerOfPosition(team, position, line), redrawBackground);
    }
    return false;
}

// The dialogs ask for no repaint.
bool OnButtons(CTeam& team, Point p) {
    // Picking an action returns at once; after that, each dialog button is tested in turn.
    for (int i = 0; i < kActionButtonCount; ++i)
        if (ScreenButton(kFirstActionButton + i).Contains(p)) {
            g_squadPoolAction = i;
            return true;
        }
    if (ScreenButton(kPlayersEvaluationButton).Contains(p)) {
        CSquadEvaluationDlg dlg;
        dlg.EvaluateTeam(team, *g_manager.league);
    }
    if (ScreenButton(kTransferListButton).Contains(p))
        OpenTransferList(team);
    if (ScreenButton(kPlayerSearchButton).Contains(p))
        OpenPlayerSearch(team);
    if (ScreenButton(kClubSearchButton).Contains(p))
        OpenClubSearch();
    if (ScreenButton(kTransferPlanButton).Contains(p))
        OpenTransferPlan(team);
    for (int page = kPoolPage; page <= kPlanningPage; ++page)
        if (ScreenButton(kFirstPoolPageButton + page).Contains(p)) {
            g_squadPoolPage = page;
            return true;
        }
    return false;
}

}  // namespace

bool OnPlayerPoolClick(CTeam& team, Point p, bool* redrawBackground) {
    *redrawBackground = true;
    const bool onPage = g_squadPoolPage == kPlanningPage ? OnPlanningPage(team, p, redrawBackground)
                                                          : OnPoolPage(team, p, redrawBackground);
    // Runs even when the page took the click, and a hit here forces the full repaint.
    const bool onButton = OnButtons(team, p);
    if (onButton)
        *redrawBackground = true;
    return onPage || onButton;
}

bool OnPlayerPoolWheel(const CTeam& team, Point p, int rows) {
    if (g_squadPoolPage == kPoolPage) {
        // On page 0 the wheel moves the first column by rows, and a move out of range is refused
        // rather than clamped. With a squad of 10 at top 4, rows = 1 gives 5 and returns false.
        const int top = g_screenListTop + rows;
        if (!g_screenListRect.Contains(p) || top < 0 || top > PlayerPoolSquadSize(team) - kPoolPlayerColumns)
            return false;
        g_screenListTop = top;
        return true;
    }
    for (int position = 0; position < kPositionCount; ++position) {
        const int count = CountAtPosition(team, position);
        // Only boxes with more lines than they show can scroll. The box under the pointer takes
        // the wheel, returning true even when the move would leave the range and is skipped.
        if (!ScreenButton(kFirstPositionRow + position).Contains(p) || count <= kPlanningLinesShown)
            continue;
        int& first = g_planningFirstRows[static_cast<size_t>(position)];
        if (first + rows >= 0 && first + rows <= count - kPlanningLinesShown)
            first += rows;
        return true;
    }
    return false;
}
