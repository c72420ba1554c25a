#include <algorithm>
#include <sstream>

#include "app/GameView.h"
#include "app/MatchOptionBars.h"
#include "engine/MatchOptions.h"
#include "platform/GameOptions.h"
#include "ui/SkinBitmaps.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/Team.h"

void CGameView::DrawMatchScreen(DeviceContext& dc, bool background) {
    const Rect client = ClientRect();
    matchLayout_ = LayOutMatchScreen(client, userPlaysToday_);
    controlRects_ = matchLayout_.controls;
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    if (background) {
        const Size back = g_layoutPoints[kLayoutBackGame];
        dc.StretchBlt(client, g_bmpBackGame, Rect{0, 0, back.width, back.height}, RasterOp::Copy);
    }
    PaintScoreboard(dc);
    DrawMatchOptions(dc, matchLayout_, CurrentMatchOptions(), matchPictures_);
    PaintMatchLists(dc);
    if (userPlaysToday_ && shownMatch_)
        PaintMatchCourt(dc);
    dc.Restore(saved);
}

// The panels a tick of the live day brings up to date.
void CGameView::PaintMatchPanels(DeviceContext& dc) {
    PaintScoreboard(dc);
    PaintMatchLists(dc);
}

void CGameView::PaintScoreboard(DeviceContext& dc) {
    const CMatch* shown = userPlaysToday_ ? shownMatch_ : nullptr;
    DrawScoreboard(dc, matchLayout_.scoreboard, matchClock_.Time(), shown, court_.BoardScore());
}

// The results, the table and the user's lineup.
void CGameView::PaintMatchLists(DeviceContext& dc) {
    PaintResultsList(dc);
    PaintMatchDayTable(dc);
    if (userPlaysToday_ && shownMatch_)
        DrawLineupTable(dc, matchLayout_.lineup, *shownMatch_, *userTeam_, competitionMask_);
}

void CGameView::PaintResultsList(DeviceContext& dc) {
    const int lastTop = std::max(0, static_cast<int>(todaysMatches_.size()) - VisibleResultLines(matchLayout_));
    resultsTop_ = std::clamp(resultsTop_, 0, lastTop);
    DrawResultsList(dc, matchLayout_, todaysMatches_, resultsTop_);
}

// The table's painter keeps its first line within the table.
void CGameView::PaintMatchDayTable(DeviceContext& dc) {
    tableLines_ = DrawMatchDayTable(dc, matchLayout_, shownCompetition_, tableTop_);
}

void CGameView::PaintMatchCourt(DeviceContext& dc) {
    DrawCourtPanel(dc, matchLayout_.court, court_, ShowsMatchDetails(), shownMatch_, matchPictures_);
}

// Before the match screen's first paint has laid it out there is nothing
// to redraw: the paint draws it whole.
void CGameView::RedrawMatchCourt() {
    if (screenId_ != kMatchScreen || !userPlaysToday_ || !shownMatch_ || matchLayout_.scoreboard.IsEmpty())
        return;
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    PaintMatchCourt(dc);
    dc.Restore(saved);
    Trace();
}

// A tick of the live day brings the scoreboard, the results, the table
// and the user's lineup up to date; the background, the options and the
// court stay. Another screen shown meanwhile is painted whole.
void CGameView::RedrawMatchPanels() {
    if (screenId_ != kMatchScreen || matchLayout_.scoreboard.IsEmpty())
        return Invalidate();
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    PaintMatchPanels(dc);
    dc.Restore(saved);
    Trace();
}

MatchOptionValues CGameView::CurrentMatchOptions() const {
    MatchOptionValues v;
    v.userPlays = userPlaysToday_;
    v.sliceUnits = g_matchSliceSize[userPlaysToday_ ? 1 : 0];
    v.commentChance = g_commentChance;
    v.textSpeed = g_textSpeed;
    v.showPenalties = g_matchReportOn;
    v.showDetails = (state_.options & kOptMatchDetails) != 0;
    v.paused = matchPaused_;
    v.hasAssistant = userTeam_->HasAssistantCoach();
    v.assistantSubstitutes = g_assistantSubstitutes != 0;
    return v;
}

// The lineup button leaves the match for the team screens; the match goes
// on when the user starts it from there again. Any other control redraws
// its own panel only ("show details" the court too): the results and the
// table, like the scoreboard, wait for the report lines still held.
void CGameView::OnLiveMatchClick(Point p) {
    if (userPlaysToday_ && matchLayout_.controls[kMatchToLineup].Contains(p)) {
        matchPaused_ = false;
        KillTimer(kMatchTimer);
        screenId_ = kTeamScreen;
        DeviceContext dc(&Surface());
        DrawScreenArea(dc, true);
        return;
    }
    const bool details = matchLayout_.controls[kMatchShowDetails].Contains(p);
    const bool option = OnMatchOptionClick(p);
    const bool results = OnResultsClick(p);
    const bool table = OnTableClick(p);
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    if (option)
        DrawMatchOptions(dc, matchLayout_, CurrentMatchOptions(), matchPictures_);
    if (details && userPlaysToday_ && shownMatch_)
        PaintMatchCourt(dc);
    if (results)
        PaintResultsList(dc);
    if (table)
        PaintMatchDayTable(dc);
    dc.Restore(saved);
}

bool CGameView::OnMatchOptionClick(Point p) {
    const ControlRects& c = matchLayout_.controls;
    const auto hit = [&](int control) { return c[static_cast<size_t>(control)].Contains(p); };
    bool changed = false;
    if (hit(kMatchSpeed)) {
        g_matchSliceSize[userPlaysToday_ ? 1 : 0] = SpeedAt(c[kMatchSpeed], p.x);
        changed = true;
    }
    changed |= hit(kMatchEvents) || hit(kMatchTextSpeed) || hit(kMatchShowPenalties) || hit(kMatchShowDetails);
    if (hit(kMatchEvents))
        g_commentChance = CommentChanceAt(c[kMatchEvents], p.x);
    if (hit(kMatchTextSpeed))
        g_textSpeed = TextSpeedAt(c[kMatchTextSpeed], p.x);
    if (hit(kMatchShowPenalties))
        g_matchReportOn = !g_matchReportOn;
    if (hit(kMatchShowDetails))
        state_.options ^= kOptMatchDetails;
    // The assistant's icon is laid out only with the user's match.
    if (hit(kMatchAssistant)) {
        if (userTeam_->HasAssistantCoach())
            g_assistantSubstitutes = !g_assistantSubstitutes;
        changed = true;
    }
    if (hit(kMatchBreak)) {
        ToggleMatchPause();
        changed = true;
    }
    return changed;
}

void CGameView::ToggleMatchPause() {
    if (matchPaused_)
        SetTimer(kMatchTimer, kMatchTickMs);
    else
        KillTimer(kMatchTimer);
    matchPaused_ = !matchPaused_;
}

bool CGameView::OnResultsClick(Point p) {
    const auto& r = matchLayout_.resultsControls;
    if (r[kResultsDown].Contains(p)) {
        ++resultsTop_;
    } else if (r[kResultsUp].Contains(p)) {
        resultsTop_ = std::max(0, resultsTop_ - 1);
    } else if (r[kResultsBar].Contains(p)) {
        // With fewer results than the bar counts as shown, the list stays at its top.
        const int hidden = std::max(0, static_cast<int>(todaysMatches_.size()) - ResultsBarShownLines(matchLayout_));
        resultsTop_ = (p.y - r[kResultsBar].top) * hidden / std::max(1, r[kResultsBar].Height());
    } else {
        return false;
    }
    return true;
}

// The table stays between its first and its last line.
bool CGameView::OnTableClick(Point p) {
    const auto& t = matchLayout_.tableControls;
    const auto hit = [&](int control) { return t[static_cast<size_t>(control)].Contains(p); };
    // A day with no competition of the manager's to show draws no table and no buttons.
    if (shownCompetition_.IsNone())
        return false;
    if (hit(kTableDown))
        ++tableTop_;
    else if (hit(kTableUp))
        --tableTop_;
    else if (hit(kTablePrevious) || hit(kTableNext))
        shownCompetition_ =
            FindNextCompetition(shownCompetition_, competitionMask_, g_manager, *world_, hit(kTableNext));
    else if (hit(kTableBar))
        tableTop_ = (p.y - t[kTableBar].top) * tableLines_ / std::max(1, t[kTableBar].Height());
    else
        return false;
    tableTop_ = std::clamp(tableTop_, 0, std::max(0, tableLines_ - 1));
    return true;
}

// The live match's lists and the figures page's lists move by the wheel
// within their ends; each painter pulls its first row back into the list.
// The live match repaints the list turned alone, as its clicks do; true
// asks for the figures page to be repainted whole, which happens only when
// its turn survives the paint.
bool CGameView::OnMatchDayWheel(Point p, int rows) {
    if (rows == 0)
        return false;
    DeviceContext dc(&Surface());
    if (screenId_ == kMatchScreen) {
        const bool results = matchLayout_.results.Contains(p);
        if (!results && !matchLayout_.table.Contains(p))
            return false;
        int& first = results ? resultsTop_ : tableTop_;
        first = std::max(0, first + rows);
        const int saved = dc.Save();
        dc.SetStretchMode(StretchMode::Nearest);
        if (results)
            PaintResultsList(dc);
        else
            PaintMatchDayTable(dc);
        dc.Restore(saved);
        return false;
    }
    if (screenId_ != kMatchFiguresScreen)
        return false;
    const auto within = [&p](const Rect& r) { return p.y > r.top && p.y < r.bottom; };
    FigureList* list = within(controlRects_[kFiguresTablesBar])      ? &figureLists_[kFigureTables]
                       : within(controlRects_[kFiguresMatchDaysBar]) ? &figureLists_[kFigureMatchDays]
                                                                     : nullptr;
    if (!list)
        return false;
    const int before = list->first;
    list->first = std::max(0, list->first + rows);
    DrawMatchDayFigures(dc);
    return list->first != before;
}

// "match H A clock C phase F lines N speed S events E text T pause P
// details D penalties X report H A scorers N live-table F N live-results F
// figure-list P F N figure-list P F N match-options S0 S1 E X start-picture
// P": the shown match's score as its scoreboard shows it (0 0 without
// one), the time of the day's phase and the phase (MatchDayClock::Phase),
// the report lines on the court, the options'
// values and switches, the report page, the lists of the live match and of
// the figures page, and the match options kept between match days: the
// speeds of days without and with the user's match, the events' chance and
// whether penalties are shown; and whether the start picture still stands
// over the window (1) or not (0), as a click there only takes it away.
std::string CGameView::MatchTraceWords() const {
    std::ostringstream out;
    const CMatch* shown = userPlaysToday_ ? shownMatch_ : nullptr;
    const MatchOptionValues v = CurrentMatchOptions();
    const MatchScore board = shown ? court_.BoardScore() : MatchScore{};
    out << "match " << board.home << ' ' << board.away << " clock "
        << matchClock_.Time() << " phase " << static_cast<int>(matchClock_.CurrentPhase()) << " lines "
        << court_.Lines().size() << " speed " << v.sliceUnits << " events " << v.commentChance << " text "
        << v.textSpeed << " pause " << v.paused << " details " << v.showDetails << " penalties "
        << v.showPenalties << " ticks-per-day " << state_.ticksPerDay;
    // The report page's score and how many players it shows with goals.
    const CMatch* report = reportMatch_.get();
    int scorers = 0;
    if (report)
        for (const MatchSide* side : {&report->home, &report->away})
            scorers += static_cast<int>(std::count_if(side->goalsPerPlayer.begin(), side->goalsPerPlayer.end(),
                                                      [](uint8_t goals) { return goals > 0; }));
    out << " report " << (report ? report->home.goals : 0) << ' ' << (report ? report->away.goals : 0)
        << " scorers " << scorers;
    // Where the live table and the figures page's lists stand: first rows
    // and scroll ranges, and the figures' pages.
    out << " live-table " << tableTop_ << ' ' << tableLines_ << " live-results " << resultsTop_;
    for (const FigureList& list : figureLists_)
        out << " figure-list " << list.page << ' ' << list.first << ' ' << list.rows;
    out << " match-options " << static_cast<int>(g_matchSliceSize[0]) << ' ' << static_cast<int>(g_matchSliceSize[1])
        << ' ' << static_cast<int>(g_commentChance) << ' ' << g_matchReportOn;
    out << " start-picture " << (startPicture_.IsVisible() ? 1 : 0);
    return out.str();
}
