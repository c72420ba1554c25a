#include <algorithm>
#include <string>

#include "app/ContinueControl.h"
#include "app/GameView.h"
#include "app/MatchDayFigures.h"
#include "platform/Text.h"
#include "screens/market/PlayerRowTexts.h"
#include "ui/CupPageRows.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Manager.h"

namespace {

constexpr int kTableRows = 15;
// The round page's rows in the same room: its heading and three whole
// pairings, so that no pairing's boxes run into the match days below.
constexpr int kRoundPageRows = CupRoundPageRows(3);
constexpr int kFigureRows = 30;
constexpr int kMostSpectatorsRow = 2;
constexpr int kBestPlayersRow = 4;
constexpr int kFirstPlayerRow = 6;
constexpr int kRowsPerPlayer = 3;
constexpr int kMargin = 8;
constexpr int kFiguresButtonShade = 16;

Rect RowRect(const Rect& area, int row, int rowHeight) {
    return {area.left, area.top + row * rowHeight, area.right, area.top + (row + 1) * rowHeight};
}

// The day just played: the competition's match day has moved on past it.
int DayPlayed(int currentMatchDay) { return std::max(1, currentMatchDay - 1); }

void DrawLeagueTables(const CLeague& league, FigureLists& lists, const Rect& table, const Rect& days,
                      DeviceContext& dc) {
    league.ComputeStandings();
    std::string title;
    FigureList& t = lists[kFigureTables];
    FigureList& d = lists[kFigureMatchDays];
    league.DrawLatestTable(kTableRows, t.first, t.rows, t.page, title, table, dc);
    league.DrawMatchDays(kTableRows, d.first, d.rows, d.page, title, days, dc);
}

void DrawCupTables(const CCup& cup, FigureLists& lists, const Rect& table, const Rect& days, DeviceContext& dc) {
    FigureList& t = lists[kFigureTables];
    FigureList& d = lists[kFigureMatchDays];
    cup.DrawGroupTables(kRoundPageRows, t.first, t.rows, t.page, table, dc);
    cup.DrawMatchDays(kTableRows, d.first, d.rows, d.page, days, dc);
}

// A kept player of the day in his three rows: name and position, club,
// grade.
void DrawDayFigure(const FigureEntry& entry, const Rect& box, int row, int h, DeviceContext& dc) {
    Rect name = RowRect(box, row, h);
    name.Inflate(-kMargin, 0);
    DrawCupCell(dc, entry.name, name);
    dc.DrawText(entry.position, name, TextRight | TextVCenter | TextSingleLine);
    Rect team = RowRect(box, row + 1, h);
    team.Inflate(-kMargin, 0);
    DrawCupCell(dc, entry.team, team);
    Rect grade = RowRect(box, row + 2, h);
    grade.Inflate(-kMargin, 0);
    dc.DrawText(entry.grade, grade, TextRight | TextVCenter | TextSingleLine);
}

std::string MostSpectatorsText(const ShownCompetition& shown) {
    const int crowd = shown.IsCup() ? shown.cup->bestCrowd : shown.league->bestAttendance;
    const std::string& host = shown.IsCup() ? shown.cup->bestCrowdHost : shown.league->bestAttendanceHost;
    // A competition that played no match that day would show "0 (" and the previous day's host.
    return crowd > 0 ? Format("%d (", crowd) + host + ")" : std::string();
}

// The figures box: its title, the day's most spectators and best players
// as the competition recorded them.
void DrawFiguresBox(const ShownCompetition& shown, const Rect& box, DeviceContext& dc) {
    const int h = box.Height() / kFigureRows;
    for (int row = 0; row < kFigureRows; ++row)
        BeginCupRow(dc, RowRect(box, row, h), h, row % 2 == 0, false);
    CupHeading("match day figures").draw(dc, RowRect(box, 0, h), h);
    CupHeading("most spectators").draw(dc, RowRect(box, kMostSpectatorsRow, h), h);
    dc.SelectFont(CupRowFont(h));
    dc.SetTextColour(Skin(kCupTextColour));
    Rect spectators = RowRect(box, kMostSpectatorsRow + 1, h);
    spectators.Inflate(-kMargin, 0);
    DrawCupCell(dc, MostSpectatorsText(shown), spectators);
    CupHeading("best players").draw(dc, RowRect(box, kBestPlayersRow, h), h);
    dc.SelectFont(CupRowFont(h));
    dc.SetTextColour(Skin(kCupTextColour));
    for (int k = 0; k < kFigurePlayers; ++k)
        if (const auto entry = DayFigure(shown, k))
            DrawDayFigure(*entry, box, kFirstPlayerRow + k * kRowsPerPlayer, h, dc);
}

void DrawNextRoundButton(const Rect& r, DeviceContext& dc) {
    FillTubeRect(Skin(kButtonColour), r, dc, kFiguresButtonShade);
    dc.SelectFont(CupRowFont(r.Height() / 2));
    dc.SetTextColour(Skin(kCupTextColour));
    dc.DrawText("next round", r, TextCentred);
}

}  // namespace

void CGameView::PlaceFigures() {
    figureLists_ = PlaceFigureLists(shownCompetition_, g_manager.club);
}

// A cup's next round is due once the completed day has drawn it.
bool CGameView::FiguresNextRoundDue() const {
    return shownCompetition_.IsCup() &&
           static_cast<int>(shownCompetition_.cup->drawnRounds.size()) > figureLists_[kFigureTables].page;
}

void CGameView::DrawMatchDayFigures(DeviceContext& dc) {
    const Rect client = ClientRect();
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    // The rows leave a strip below them that the previous screen must not show through.
    dc.FillRect(client, Skin(kCupOddRowColour));
    const int h = client.Height() / (2 * kTableRows + 1);
    const Rect left{client.left + kMargin, client.top, client.left + client.Width() * 2 / 3, client.bottom};
    const int listRight = left.right - h;  // the bars beside the lists
    const Rect heading = RowRect(left, 0, h);
    const Rect table{left.left, heading.bottom, listRight, heading.bottom + kTableRows * h};
    const Rect days{left.left, table.bottom, listRight, table.bottom + kTableRows * h};
    const std::string name = shownCompetition_.IsCup() ? shownCompetition_.cup->name : shownCompetition_.league->name;
    const int day = DayPlayed(shownCompetition_.IsCup() ? shownCompetition_.cup->currentMatchDay
                                                         : shownCompetition_.league->currentMatchDay);
    CupHeading(name + Format(", %d. match day", day)).draw(dc, heading, h);
    if (shownCompetition_.IsCup())
        DrawCupTables(*shownCompetition_.cup, figureLists_, table, days, dc);
    else
        DrawLeagueTables(*shownCompetition_.league, figureLists_, table, days, dc);
    controlRects_ = {};
    controlRects_[kFiguresTablesBar] = {listRight, table.top, left.right, table.bottom};
    controlRects_[kFiguresMatchDaysBar] = {listRight, days.top, left.right, days.bottom};
    const FigureList& t = figureLists_[kFigureTables];
    const FigureList& d = figureLists_[kFigureMatchDays];
    // The pages hand back their scroll ranges: one first row shows at a time.
    DrawListScrollBar(dc, controlRects_[kFiguresTablesBar], t.first, t.rows, 1);
    DrawListScrollBar(dc, controlRects_[kFiguresMatchDaysBar], d.first, d.rows, 1);
    const Rect box{left.right + kMargin, client.top, client.right - kMargin, ContinueStripTop(client)};
    DrawFiguresBox(shownCompetition_, box, dc);
    controlRects_[kContinueControl] = ContinueControlRect(client);
    PaintContinueControl(dc, controlRects_[kContinueControl]);
    if (FiguresNextRoundDue()) {
        const Rect& go = controlRects_[kContinueControl];
        controlRects_[kFiguresNextRound] = {box.left, go.top, box.left + box.Width() / 2, go.bottom};
        DrawNextRoundButton(controlRects_[kFiguresNextRound], dc);
    }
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
