#include <cstdlib>
#include <utility>

#include "app/DayCalendar.h"
#include "app/GameView.h"
#include "app/Highscore.h"
#include "app/MessageDlg.h"
#include "app/SaveGameFile.h"
#include "app/StatusPanelContents.h"
#include "app/StatusPanelLayout.h"
#include "app/UnhappyPlayers.h"
#include "engine/SeasonCalendar.h"
#include "platform/DeviceContext.h"
#include "platform/GameOptions.h"
#include "platform/WindowSystem.h"
#include "screens/career/CalendarScreen.h"
#include "screens/squad/PlayerDevelopmentDlg.h"
#include "screens/shell/ScreenState.h"
#include "squad/LineupSlots.h"
#include "squad/Training.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

namespace {

constexpr int kInfoIcon = 4;
constexpr int kTeamIcon = 1;
constexpr int kDaysOfAWeek = 7;

bool HasClub(const CTeam* team) { return team && team != &g_noClubTeam; }

}  // namespace

void CGameView::LetTimeRun() {
    running_ = true;
    screenId_ = kStatusScreen;
    SetTimer(kDayTimer, kDayTickMs);
}

void CGameView::OnTimer(unsigned id) {
    // A box over the window (the quit question, a card, a message) holds
    // the game: no day and no minute of a match passes behind it.
    if ((id == kDayTimer || id == kMatchTimer) && CurrentWindowSystem().RunsModal())
        return;
    if (id == kDayTimer)
        DayTick();
    else if (id == kMatchTimer)
        MatchTick();
    else if (id == kToolTipTimer)
        ShowToolTip();
    else if (id == kMusicStartTimer)
        StartMusicOnShow();
}

// A day takes 2 x TicksPerDay() ticks: its steps begin in the first, the
// new status panel opens in the first half and the second half pauses.
// The weekly report follows Sunday's steps, in the tick that ends the
// reveal. The day's work may take a few ticks; the reveal and the next
// day wait for it.
void CGameView::DayTick() {
    const DayWork::Clock::time_point deadline = DayWork::Clock::now() + dayTickBudget_;
    const int n = TicksPerDay();
    if (dayTick_ == 0 && !dayWork_.Pending()) {
        nextPanelPainted_ = false;
        QueueDatedSteps();
    }
    const bool worked = dayWork_.Pending();
    dayWork_.Run(deadline);
    if (dayTick_ < n && !dayWork_.Pending())
        RevealStatusPanel(dayTick_);
    const int next = dayTick_ + 1;
    if (dayWork_.Pending() && (next == n || next == 2 * n))
        return;
    dayTick_ = next;
    if (dayTick_ == n) {
        // The report begins at once unless this tick has worked already.
        if (g_gameDate.DayOfWeek() == Weekday::kMonday) {
            QueueWeeklyReport();
            if (!worked)
                dayWork_.Run(deadline);
        }
        Invalidate();
    }
    if (dayTick_ >= 2 * n)
        dayTick_ = 0;
}

// The status panel of the day that has just begun, painted aside while the
// window still shows the day before: a piece at a time, so that a new size
// or skin, whose frames take a while, holds no tick up.
void CGameView::PaintNextStatusPanel() {
    // Only on the status screen: after a match day the match screen or the
    // figures page stands, and the calendar would be painted over it.
    if (!running_ || screenId_ != kStatusScreen || ClientRect().IsEmpty())
        return;
    const auto contents = std::make_shared<const StatusPanelContents>(
        ReadStatusPanelContents(*userTeam_, statusLines_, g_manager.daysToNextMatch));
    steppedDate_ = g_gameDate;
    steppedNextMatch_ = contents->nextMatch;
    PaintStatusPanelPieces(contents);
}

void CGameView::PaintStatusPanelPieces(const StatusPanelPicture::Contents& contents) {
    const Rect client = ClientRect();
    if (!running_ || screenId_ != kStatusScreen || client.IsEmpty())
        return;
    if (statusPanel_.PaintPiece({client.Width(), client.Height()}, contents)) {
        dayWork_.PutFirst([this, contents] { PaintStatusPanelPieces(contents); });
        return;
    }
    calendarRect_ = statusPanel_.Layout().calendar;
    calendarRepainted_ = statusPanel_.TakeRepainted(StatusPanelPart::kCalendar);
    nextPanelPainted_ = true;
    revealed_ = Rect{};
}

// Tick by tick the new day's calendar opens on the window from its middle.
// Each tick copies only the columns the strip gained (a tick that had no
// turn is made up by the next), and of them only the rows the day's paint
// changed: a sheet that keeps its colour changes only in the rows of the
// day's words, and the window shows the rest since the panel was last
// copied to it whole, at the middle of the day before.
void CGameView::RevealStatusPanel(int tick) {
    if (!nextPanelPainted_ || !running_ || screenId_ != kStatusScreen)
        return;
    Rect strip = RevealStrip(calendarRect_, TicksPerDay(), tick);
    strip = strip.Intersect({strip.left, calendarRepainted_.top, strip.right, calendarRepainted_.bottom});
    DeviceContext dc(&Surface());
    for (const Rect& gained : RevealGain(revealed_, strip))
        if (!gained.IsEmpty())
            dc.BitBlt(gained.left, gained.top, gained.Width(), gained.Height(), statusPanel_.Picture(), gained.left,
                      gained.top, RasterOp::Copy);
    revealed_ = strip;
}

// A step that may open a box runs with the timer stopped.
void CGameView::QueuePaused(DayWork::Step step) {
    dayWork_.Add([this, step = std::move(step)] { Paused(step); });
}

// The world's weekly steps come in parts of a club or a nation, cut when
// their turn comes: a change of season before them may have moved the
// clubs. Each part runs with the timer stopped, as it may open a box.
void CGameView::QueuePausedParts(StepParts (CWorld::*cut)()) {
    dayWork_.Add([this, cut] { dayWork_.PutFirstPaused((*world_.*cut)()); });
}

void CGameView::QueueDatedSteps() {
    const uint32_t steps = DatedStepsOf(g_gameDate);
    const int dayIndex = GetSeasonDayIndex(g_gameDate);
    if (steps & DayStep::kSeasonChange)
        QueuePaused([this] { ChangeSeason(); });
    if (steps & DayStep::kHalfYear)
        QueuePaused([this] { RunHalfYearStep(); });
    if (steps & DayStep::kTransferListWarning)
        QueuePaused([this] { WarnTransferListClosing(); });
    if (steps & DayStep::kUnhappyPlayers)
        QueuePaused([this] { WarnUnhappyPlayers(); });
    if (steps & DayStep::kTransferLists)
        dayWork_.Add([this] { world_->UpdateTransferLists(); });
    if (steps & DayStep::kNationalSquads)
        dayWork_.Add([this] { world_->NominateNationalSquads(false, false); });
    if (steps & DayStep::kSeasonHonours)
        QueuePaused([this] { world_->AwardSeasonHonours(); });
    if (steps & DayStep::kWeekly)
        QueuePausedParts(&CWorld::WeeklyStepParts);
    if (steps & DayStep::kTraining)
        QueuePaused([this] { RunTrainingOfTheDay(); });
    // The slot is read when its turn comes: the weekly step before it may
    // book today. The first days of July may count past the diary's slots.
    if (SeasonDaySlot(dayIndex, CManager::kDiaryDays) >= 0)
        dayWork_.Add([this, dayIndex] {
            if (g_manager.daySlots[static_cast<size_t>(dayIndex)] != 0)
                Paused([dayIndex] { g_manager.HoldAppointment(dayIndex); });
        });
    dayWork_.Add([this, dayIndex] {
        if (CarriesMatches(GetDayCode(dayIndex)))
            StartMatchDay();
        g_gameDate = g_gameDate.AddDays(1);
        // The panel shows the new date's count before the day's sales lower
        // it: the count held between days is that from tomorrow.
        PaintNextStatusPanel();
        SellAdvanceTickets();
        SellSeasonTickets();
    });
}

void CGameView::ChangeSeason() {
    world_->AwardContinentalTitles();
    if (g_manager.UpdateHighscore(g_highscores))
        WriteHighscoreFile(kHighscorePath, g_highscores);
    g_manager.UpdateHistoryRecords();
    world_->CarryOutAgreedTransfers();
    world_->EndSeason();
    world_->StartNewSeason();
    userTeam_ = world_->FindNextUserMatch();
}

// A day with matches stops the day timer until the match day is over;
// the user first sees his team to set the lineup.
void CGameView::StartMatchDay() {
    competitionMask_ = GetDayCode(GetSeasonDayIndex(g_gameDate));
    // The other clubs are lined up with the players free for today's matches.
    g_dayMatchMask = competitionMask_;
    RunMatchDay();
    if (todaysMatches_.empty())
        return;
    KillTimer(kDayTimer);
    if (userPlaysToday_) {
        screenId_ = kTeamScreen;
        // The stand-in for no club has no lineup to check.
        if (HasClub(userTeam_))
            userTeam_->ValidateLineup();
    } else {
        // The match timer starts with the day, not with the match screen's paint:
        // a repaint during a break would set the match running again.
        SetTimer(kMatchTimer, kMatchTickMs);
    }
    Invalidate();
}

// The user's players develop with the league's; the report then tells
// what became of each of them.
void CGameView::RunHalfYearStep() {
    if (std::optional<SquadDevelopment> squad = world_->DoHalfYearLeagueStep()) {
        CPlayerDevelopmentDlg report;
        report.CollectPlayers(*squad);
    }
}

void CGameView::WarnTransferListClosing() {
    CMessageDlg box;
    box.title = "transfer list closed";
    box.text = "After next week the transfer list will be closed. All negotiations from then on will "
               "concern the next season.";
    box.Open(MSG_BLUE | MSG_OK | MSG_MESSAGE, kInfoIcon);
}

void CGameView::WarnUnhappyPlayers() {
    // Without a club there is no squad to be unhappy, nor a league to weigh it.
    if (!HasClub(g_manager.club) || !g_manager.league)
        return;
    const int count = CountUnhappyPlayers(*g_manager.club, *g_manager.league, g_manager.GetInflationPermille());
    if (count == 0)
        return;
    const UnhappyPlayersMessage message = MakeUnhappyPlayersMessage(count, IsWomensGame());
    CMessageDlg box;
    box.title = message.title;
    box.text = message.text;
    box.Open(MSG_GREEN | MSG_OK | MSG_TEAM, kTeamIcon);
}

// The user's team trains a fifth of its week each weekday; the computer's
// teams train their whole week in the week steps. Without a club the
// stand-in team trains: it has nobody to change, but the day's draws stay.
void CGameView::RunTrainingOfTheDay() {
    // Until a game is started or loaded the view holds no team at all.
    if (!userTeam_)
        return;
    const TrainingUnitRange units = TrainingUnitsOfDay(g_gameDate.DayOfWeek());
    if (units.to > units.from)
        userTeam_->RunTrainingUnits(units.from, units.to);
}

// The new date is a day nearer the user's match; on its day the tickets
// sold in advance reach the expected crowd.
void CGameView::SellAdvanceTickets() {
    if (g_manager.daysToNextMatch < 0)
        return;
    --g_manager.daysToNextMatch;
    g_manager.advanceSalesNextMatch =
        AdvanceSales(g_manager.advanceSalesNextMatch, g_manager.spectatorsNextMatch, g_manager.daysToNextMatch);
}

// The season-ticket sale of the user's club runs for the days its season
// start gives it; a sale that claims more than two months is ended after
// one more day. Without a club it runs on the stand-in's account, which
// books nothing; a manager who never had a club has no league to count.
void CGameView::SellSeasonTickets() {
    constexpr int32_t kLongestSale = 60;
    int32_t& daysLeft = g_manager.seasonTicketDaysLeft;
    CTeam* club = g_manager.club;
    if (daysLeft < 0 || !club || !g_manager.league)
        return;
    if (daysLeft > kLongestSale)
        daysLeft = -1;
    const int32_t sold = SeasonTicketsAfterDay(club->account.GetSeasonTicketsSold(), g_manager.seasonTicketTarget);
    club->account.SellSeasonTickets(sold, g_manager.league->GetTeamCount() - 1);
    --daysLeft;
}

// The week's records of the user's club and its training plan, then the
// computer clubs' week of talks, accounts and squads; the game stops until
// the user lets time run again.
void CGameView::QueueWeeklyReport() {
    dayWork_.Add([this] {
        const int week = GetCurrentSeasonWeek();
        g_planWeek = week;
        g_shownMonth = g_gameDate.Month();
        // Without a club the stand-in loads its free week, so that a club
        // taken mid-week does not train on the old club's units. Until a game
        // is started or loaded the view holds no team at all.
        if (userTeam_) {
            userTeam_->LoadCurrentWeekTraining();
            userTeam_->ValidateLineup();
        }
        g_manager.RecordWeek(week);
        // Talks of the week gone by that were not held are dropped.
        const int today = GetSeasonDayIndex(g_gameDate);
        g_manager.CancelMeetings(std::abs(today - kDaysOfAWeek), today);
    });
    QueuePausedParts(&CWorld::WeeklyClubStepParts);
    dayWork_.Add([this] { StopForWeeklyReport(); });
}

void CGameView::StopForWeeklyReport() {
    KillTimer(kDayTimer);
    g_manager.AwardWorkSkills();
    g_manager.LoadClubLogo();
    // The save's box stands over the days that ran up to the report.
    if (AutosaveDue(state_.options, static_cast<uint32_t>(GetCurrentSeasonWeek())))
        SaveGame(true);
    screenId_ = HasClub(userTeam_) ? kTeamScreen : kNoClubScreen;
    running_ = false;
    Invalidate();
}
