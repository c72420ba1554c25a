#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "app/ContinueControl.h"
#include "app/GameView.h"
#include "app/MatchDayClock.h"
#include "app/MessageDlg.h"
#include "engine/MatchOptions.h"
#include "engine/MatchReport.h"
#include "platform/EffectSounds.h"
#include "platform/GameOptions.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/WindowSystem.h"
#include "squad/LineupSlots.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/Team.h"

std::array<uint8_t, 2> g_matchSliceSize = kStartSliceSize;
int g_textSpeed = kStartTextSpeed;

void ResetMatchDayGlobals() {
    g_matchSliceSize = kStartSliceSize;
    g_textSpeed = kStartTextSpeed;
}

namespace {

// The lineup places the start checks: the goalkeeper, the defence
// formation, the offence formation; the first seven stand on the field.
constexpr int kCheckedPlaces = 13;
constexpr int kFieldPlaces = 7;
constexpr int kCompleteLineup = 12;
constexpr int kLeastFieldPlayers = 5;
constexpr size_t kLeastSquadToAsk = 4;
constexpr int kGameViewMatchDayInfoIcon = 4;
constexpr int kChangeLineup = 1;

bool IsUserMatch(const CMatch& m) {
    return (IsUserTeam(m.home.team) || IsUserTeam(m.away.team)) && !m.home.team->squad.empty() &&
           !m.away.team->squad.empty();
}

}  // namespace

uint32_t CGameView::OtherDaysMode() const { return (state_.options >> kOtherDaysShift) & kOtherDaysMask; }

void CGameView::RunMatchDay() {
    shownCompetition_ = FindCompetitionToShow(competitionMask_, g_manager, *world_);
    resultsTop_ = 0;
    tableTop_ = 0;
    userPlaysToday_ = false;
    shownMatch_ = nullptr;
    matchClock_.Start();
    court_.Clear();
    world_->CollectTodaysMatches(todaysMatches_);
    matchesPlayed_ += todaysMatches_.size();
    if (todaysMatches_.empty()) {
        world_->CompleteMatchDay(competitionMask_);
        return;
    }
    for (CMatch* m : todaysMatches_)
        if (IsUserMatch(*m))
            ShowUserMatch(*m);
    if (!userPlaysToday_ && OtherDaysMode() != kOtherDaysLive) {
        KillTimer(kDayTimer);
        SimulateMatches(todaysMatches_);
        ShowMatchDayResults();
        return;
    }
    if (userPlaysToday_ && (state_.options & kOptQuickUserMatch))
        return;
    // A second match of the user's that day (club and national team) is
    // played with the others, so it is prepared as they are.
    for (CMatch* m : todaysMatches_)
        if (m != shownMatch_)
            m->Prepare();
    if (userPlaysToday_) {
        shownMatch_->StartLive();
        if (!userTeam_->HasAssistantCoach())
            g_assistantSubstitutes = 0;
    } else {
        screenId_ = kMatchScreen;
    }
}

// The last of the user's matches is shown; the window follows the team
// that plays it, the club or the national team.
void CGameView::ShowUserMatch(CMatch& m) {
    userPlaysToday_ = true;
    shownMatch_ = &m;
    m.spectators = static_cast<uint32_t>(g_manager.spectatorsNextMatch);
    if (userTeam_ != m.home.team && userTeam_ != m.away.team)
        userTeam_ = IsUserTeam(m.away.team) ? m.away.team : m.home.team;
    g_matchSheetSize = m.sheetSize;
}

bool CGameView::IsAnyMatchRunning() const {
    for (const CMatch* m : todaysMatches_)
        if (m->IsRunning())
            return true;
    return false;
}

// One tick of the live day: every match plays the same slice; each report
// line of the shown match goes to the court and holds the day for
// g_textSpeed ticks. While lines hold it only the court is redrawn, so the
// scoreboard and the results do not run ahead of what the report tells.
// The scoreboard's score is the one the court's lines have told, and the
// match's own only once no line waits, so that a repaint of the whole
// window (one the window system asks for) tells no goal too early.
void CGameView::MatchTick() {
    if (g_reportPauseTicks != 0) {
        if (--g_reportPauseTicks == 0 && !g_matchLines.empty()) {
            court_.ShowNext();
            g_reportPauseTicks = g_textSpeed;
            RedrawMatchCourt();
        }
        ChangeMatchPhase(false);
        return;
    }
    if (matchClock_.CurrentPhase() == MatchDayClock::kShootoutPlayed) {
        KillTimer(kMatchTimer);
        ShowMatchDayResults();
        userPlaysToday_ = false;
        return;
    }
    const int slice = g_matchSliceSize[userPlaysToday_ ? 1 : 0];
    matchClock_.Pass(slice);
    bool redrawPanels = true;
    if (userPlaysToday_) {
        if (shownMatch_->PlayTimeSlice(slice)) {
            court_.ShowNext();
            g_reportPauseTicks = g_textSpeed;
            RedrawMatchCourt();
            redrawPanels = g_matchLines.empty();
        } else if (!g_matchLineWords.empty()) {
            // The court picture moves on without a pause.
            court_.ShowNext();
            RedrawMatchCourt();
        }
        if (g_matchLines.empty())
            court_.CatchUp(MatchScore{shownMatch_->home.goals, shownMatch_->away.goals});
    }
    for (CMatch* m : todaysMatches_)
        if (m != shownMatch_ || !userPlaysToday_)
            m->PlayTimeSlice(slice);
    ChangeMatchPhase(redrawPanels);
}

void CGameView::ChangeMatchPhase(bool redrawPanels) {
    const MatchDayClock::Change change = matchClock_.EndPhaseIfDue(IsAnyMatchRunning());
    bool redraw = redrawPanels && MatchDayClock::Redraws(change);
    switch (change) {
    case MatchDayClock::Change::kHalfTime:
        if (userPlaysToday_)
            redraw = !TakeBreak();
        break;
    case MatchDayClock::Change::kPeriodBreak:
        if (userPlaysToday_ && shownMatch_->IsRunning())
            redraw = !TakeBreak();
        break;
    case MatchDayClock::Change::kPlayShootout:
        for (CMatch* m : todaysMatches_)
            if (m->IsRunning())
                m->PlayPenaltyShootout();
        break;
    case MatchDayClock::Change::kDayOver:
        KillTimer(kMatchTimer);
        ShowMatchDayResults();
        break;
    case MatchDayClock::Change::kNone:
        break;
    }
    if (redraw)
        RedrawMatchPanels();
}

bool CGameView::WaitsForUserMatch() const {
    return userPlaysToday_ && shownMatch_ && screenId_ >= kTeamScreen && screenId_ < kMatchScreen;
}

void CGameView::StartUserMatch() {
    // The start control needs a waiting match; the window's drivers may call this on any day.
    if (!WaitsForUserMatch())
        return;
    const uint32_t options = state_.options;
    screenId_ = kMatchScreen;
    if (!g_matchDayStarted) {
        if (!ConfirmIncompleteLineup()) {
            WaitForUserMatch();
            return;
        }
        // A match that a side without its lineup loses at the kick-off is
        // decided before anyone would look over the teams.
        if (!(options & kOptQuickUserMatch) && !shownMatch_->CheckLineups()) {
            userPlaysToday_ = false;
            shownMatch_ = nullptr;
        }
        if (userPlaysToday_ && !ConfirmOverview()) {
            WaitForUserMatch();
            return;
        }
        // The crowd noise takes the one channel of the waves.
        PlayEffectToEnd(kEffectWhistle);
    }
    // The mode buttons' tips would stay over the match day's pages, whose
    // continue control lies where "match start" was.
    toolTips_.Activate(false);
    if (options & kOptQuickUserMatch) {
        KillTimer(kDayTimer);
        SimulateMatches(todaysMatches_);
        ShowMatchDayResults();
        return;
    }
    if (!g_matchDayStarted) {
        g_matchDayStarted = true;
        music_.Play(GameMusic::kChosenList, false, false);
    }
    // The crowd comes back after every break, and its noise is chosen only
    // when it is heard: a draw with the effects off would change the match.
    if (options & kOptSoundEffects)
        PlayEffect(RandBelow(2) ? kEffectCheering2 : kEffectCheering, true);
    // Started here, not by the match screen's paint: a repaint during a break
    // would set the match running again.
    SetTimer(kMatchTimer, kMatchTickMs);
    Invalidate();
}

// Back on the team screen, where the user may change his lineup.
void CGameView::WaitForUserMatch() {
    screenId_ = kTeamScreen;
    Invalidate();
}

// Fewer than twelve in the lineup: the user may change it or play; with
// fewer than five on the field he plays on to a lost match.
bool CGameView::ConfirmIncompleteLineup() {
    int filled = 0, onField = 0;
    for (int i = 0; i < kCheckedPlaces; ++i)
        if (userTeam_->lineup[static_cast<size_t>(i)] != 0) {
            ++filled;
            onField += i < kFieldPlaces;
        }
    if (filled >= kCompleteLineup || userTeam_->squad.size() < kLeastSquadToAsk)
        return true;
    CMessageDlg box;
    box.title = "incomplete lineup";
    if (onField >= kLeastFieldPlayers) {
        box.text = "Your lineup ist incomplete. Would you like to change the lineup or start the game ?";
        box.choiceLabels = {"start game", "change"};
    } else {
        box.text = "Your lineup ist incomplete. You have less then 5 players on the field. You lose the game with 10:0!";
        box.choiceLabels = {"lose", "change"};
    }
    box.Open(MSG_TEAM | MSG_BLUE, kGameViewMatchDayInfoIcon);
    return box.choice != kChangeLineup;
}

// The overview of both teams, over the team screen; cancelled, the day
// waits for the user.
bool CGameView::ConfirmOverview() {
    if (state_.options & kOptNoOverview)
        return true;
    screenId_ = kTeamScreen;
    const bool confirmed = shownMatch_->ShowOverview();
    screenId_ = kMatchScreen;
    return confirmed;
}

// The user may change his lineup; the match screen brings timer 102 back.
bool CGameView::TakeBreak() {
    KillTimer(kMatchTimer);
    screenId_ = kTeamScreen;
    Invalidate();
    return true;
}

void CGameView::ShowMatchDayResults() {
    g_matchDayStarted = false;
    if (userPlaysToday_)
        shownCompetition_ = FindCompetitionToShow(competitionMask_, g_manager, *world_);
    const uint32_t options = state_.options;
    if (options & kOptSoundEffects) {
        CurrentWindowSystem().Sound().StopWave();
        if (userPlaysToday_ && !(options & kOptQuickUserMatch))
            PlayEffect(kEffectFinalWhistle, false);
    }
    if (userPlaysToday_ && !(options & kOptNoReport)) {
        screenId_ = kMatchReportScreen;
        reportMatch_ = std::make_unique<CMatch>(*shownMatch_);
    }
    PlaceFigures();
    world_->CompleteMatchDay(competitionMask_);
    todaysMatches_.clear();
    // The completed day may have retired the match: nothing may reach it until the next match day.
    shownMatch_ = nullptr;
    if (userPlaysToday_)
        g_manager.advanceSalesNextMatch = 0;
    userTeam_ = world_->FindNextUserMatch();
    const bool goOn = userPlaysToday_ ? (options & kOptNoReport) && (options & kOptNoFigures)
                                      : OtherDaysMode() == kOtherDaysGoOn;
    if (goOn)
        GoOnAfterMatchDay(userPlaysToday_);
    else if (!userPlaysToday_ || (options & kOptNoReport))
        ShowMatchDayFigures(userPlaysToday_);
    Invalidate();
}

// Time runs on; after the user's watched match with the folder's music.
// The report page is left after the user's match only, by which time a
// day ended by a shoot-out has cleared the user-plays flag.
void CGameView::GoOnAfterMatchDay(bool userPlayed) {
    screenId_ = kStatusScreen;
    SetTimer(kDayTimer, kDayTickMs);
    if (userPlayed && !(state_.options & kOptQuickUserMatch))
        music_.Play(GameMusic::kFolderList, false, false);
}

// The day's figures wait for a click while time stands still; with no
// competition to show time runs on at once. Whether the user played is kept
// for the click: a day ended by a shoot-out has cleared the user-plays flag
// by then, and the folder's music comes back all the same.
void CGameView::ShowMatchDayFigures(bool userPlayed) {
    figuresAfterUserMatch_ = userPlayed;
    if (shownCompetition_.IsNone()) {
        GoOnAfterMatchDay(userPlayed);
    } else {
        screenId_ = kMatchFiguresScreen;
        controlRects_ = {};  // the page's own come with its paint
    }
}

// Any click on the report page goes on: to the running time with option
// bit 26, else to the day's figures.
void CGameView::OnMatchReportClick() {
    reportMatch_.reset();
    if (state_.options & kOptNoFigures)
        GoOnAfterMatchDay(true);
    else
        ShowMatchDayFigures(true);
    Invalidate();
}

// The continue control goes on; a bar places its list where it was
// clicked, "next round" turns both lists to the round the day has drawn;
// a click elsewhere stays.
void CGameView::OnMatchDayFiguresClick(Point p) {
    // The control's place does not wait for the page's first paint.
    if (ContinueControlRect(ClientRect()).Contains(p)) {
        GoOnAfterMatchDay(figuresAfterUserMatch_);
    } else if (FiguresNextRoundDue() && controlRects_[kFiguresNextRound].Contains(p)) {
        for (FigureList& list : figureLists_) {
            ++list.page;
            list.first = 0;
        }
    } else {
        const std::pair<int, int> bars[] = {{kFiguresTablesBar, kFigureTables},
                                            {kFiguresMatchDaysBar, kFigureMatchDays}};
        const auto bar = std::find_if(std::begin(bars), std::end(bars),
                                      [&](const auto& b) { return controlRects_[b.first].Contains(p); });
        if (bar == std::end(bars))
            return;
        const Rect& r = controlRects_[bar->first];
        FigureList& list = figureLists_[bar->second];
        list.first = std::max(0, (p.y - r.top) * list.rows / std::max(1, r.Height()));
    }
    Invalidate();
}
