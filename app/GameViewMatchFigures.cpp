#include <algorithm>
#include <string>

#include "app/ContinueControl.h"
#include "app/GameView.h"
#include "platform/Text.h"
#include "ui/PaintSettings.h"
#include "ui/CupPageRows.h"
#include "ui/SkinBitmaps.h"
#include "world/Cup.h"
#include "world/League.h"

namespace {

constexpr int kTableRows = 15;
// The round page's rows in the same room: its heading and three whole
// pairings, so that no pairing's boxes run into the match days below.
constexpr int kRoundPageRows = CupRoundPageRows(3);
constexpr int kFigureRows = 30;
constexpr int kMostSpectatorsRow = 2;
constexpr int kBestPlayersRow = 4;
constexpr int kMargin = 8;

Rect RowRect(const Rect& area, int row, int rowHeight) {
    return {area.left, area.top + row * rowHeight, area.right, area.top + (row + 1) * rowHeight};
}

// The day just played: the competition's match day has moved on past it.
int DayPlayed(int currentMatchDay) { return std::max(1, currentMatchDay - 1); }

// The league's table and the match day just played, alone: the next day's
// list would be cut off at the bottom.
void DrawLeagueTables(const CLeague& league, const Rect& table, const Rect& days, DeviceContext& dc) {
    league.ComputeStandings();
    int first = 0, total = 0, page = 0;
    std::string title;
    league.DrawLatestTable(kTableRows, first, total, page, title, table, dc);
    const int clubs = static_cast<int>(league.clubs.size());
    const int dayRows = (clubs + 1) / 2 + 3;  // heading, gap, pairings, gap
    const int shownRows = std::min(dayRows, kTableRows);
    first = dayRows * (DayPlayed(league.currentMatchDay) - 1);
    const Rect dayBlock{days.left, days.top, days.right, days.top + days.Height() / kTableRows * shownRows};
    league.DrawMatchDays(shownRows, first, total, page, title, dayBlock, dc);
}

// The round's tables and its match days, from the given one on.
void DrawCupTables(const CCup& cup, int round, int matchDayRow, const Rect& table, const Rect& days,
                   DeviceContext& dc) {
    int first = 0, total = 0;
    cup.DrawGroupTables(kRoundPageRows, first, total, round, table, dc);
    first = matchDayRow;
    cup.DrawMatchDays(kTableRows, first, total, round, days, dc);
}

// The figures box: its title, the day's most spectators where the
// competition recorded them, and the heading of the day's best players.
void DrawFiguresBox(const ShownCompetition& shown, const Rect& box, DeviceContext& dc) {
    const int h = box.Height() / kFigureRows;
    for (int row = 0; row < kFigureRows; ++row)
        BeginCupRow(dc, RowRect(box, row, h), h, row % 2 == 0, false);
    CupHeading("match day figures").draw(dc, RowRect(box, 0, h), h);
    CupHeading("most spectators").draw(dc, RowRect(box, kMostSpectatorsRow, h), h);
    if (shown.league && shown.league->bestAttendance > 0) {
        BeginCupRow(dc, RowRect(box, kMostSpectatorsRow + 1, h), h, false, false);
        DrawCupCell(dc, Format("%d (", shown.league->bestAttendance) + shown.league->bestAttendanceHost + ")",
                    RowRect(box, kMostSpectatorsRow + 1, h));
    }
    CupHeading("best players").draw(dc, RowRect(box, kBestPlayersRow, h), h);
}

}  // namespace

// The round being played is the latest drawn.
void CGameView::RememberCupFigures() {
    cupFigures_ = {};
    if (!shownCompetition_.IsCup())
        return;
    const CCup& cup = *shownCompetition_.cup;
    cupFigures_.round = static_cast<int>(cup.drawnRounds.size());
    cupFigures_.matchDayRow = cup.MatchDayRow(cupFigures_.round, cup.currentMatchDay);
}

void CGameView::DrawMatchDayFigures(DeviceContext& dc) {
    const Rect client = ClientRect();
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    // The rows leave a strip below them that the previous screen must not show through.
    dc.FillRect(client, g_skinColours[kCupOddRowColour]);
    const int h = client.Height() / (2 * kTableRows + 1);
    const Rect left{client.left + kMargin, client.top, client.left + client.Width() * 2 / 3, client.bottom};
    const Rect heading = RowRect(left, 0, h);
    const Rect table{left.left, heading.bottom, left.right, heading.bottom + kTableRows * h};
    const Rect days{left.left, table.bottom, left.right, table.bottom + kTableRows * h};
    const std::string name = shownCompetition_.IsCup() ? shownCompetition_.cup->name : shownCompetition_.league->name;
    const int day = DayPlayed(shownCompetition_.IsCup() ? shownCompetition_.cup->currentMatchDay
                                                         : shownCompetition_.league->currentMatchDay);
    CupHeading(name + Format(", %d. match day", day)).draw(dc, heading, h);
    if (shownCompetition_.IsCup())
        DrawCupTables(*shownCompetition_.cup, cupFigures_.round, cupFigures_.matchDayRow, table, days, dc);
    else
        DrawLeagueTables(*shownCompetition_.league, table, days, dc);
    DrawFiguresBox(shownCompetition_,
                   {left.right + kMargin, client.top, client.right - kMargin, ContinueStripTop(client)}, dc);
    ShowContinueControl(dc);
    dc.Restore(saved);
}

void CGameView::DrawMatchReportPage(DeviceContext& dc) {
    const Rect client = ClientRect();
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.StretchBlt(client, g_bmpBackGame, {0, 0, g_bmpBackGame.Width(), g_bmpBackGame.Height()}, RasterOp::Copy);
    reportMatch_->DrawReport({client.left, client.top, client.right, ContinueStripTop(client)}, dc);
    ShowContinueControl(dc);
    dc.Restore(saved);
}

// The pages after a match day show where the game waits for the click
// that goes on.
void CGameView::ShowContinueControl(DeviceContext& dc) {
    controlRects_ = {};
    controlRects_[kContinueControl] = ContinueControlRect(ClientRect());
    PaintContinueControl(dc, controlRects_[kContinueControl]);
}
