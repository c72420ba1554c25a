/*
 * Pictures the match day pages for the user's club over the main window. TourMatch sets up a match
 * against the first other league club with players. AddOverview captures the overview dialog
 * before and after it travels to the club page, and AddReport plays the match at once for the
 * report and score line. AddCupPages draws the round, match-day and group pages of the nation's
 * first cup and of the first continental cup with a drawn group round.
 */
#include "tools/tour/match/MatchPageShots.h"

#include <functional>

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/match/MatchOverviewDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/Nation.h"
#include "world/Referee.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

// This is passed as the row count for every cup page.
constexpr int kPageRows = 24;
constexpr int kMatchSlice = 305;
// A cap on time slices, so the report loop ends even if the match is still running.
constexpr int kSliceLimit = 40;
constexpr Size kScoreLine{300, 180};

// A match of the user's club against the next club of his league, whose
// computer lines its team up as on a match day.
struct TourMatch {
    CMatch match;
    bool ready = false;

    // The first other club with players becomes the away side; ready stays false if there is none.
    // The sheet size, crowd and referee are set either way. The away club's lineup from AutoLineup
    // is left in place.
    explicit TourMatch(CTeam& club) {
        if (!g_manager.league)
            return;
        for (const auto& other : g_manager.league->clubs)
            if (other.get() != &club && !other->squad.empty()) {
                match.home.team = &club;
                match.away.team = other.get();
                other->AutoLineup(true);
                ready = true;
                break;
            }
        match.sheetSize = 12;
        // Integer four fifths of capacity: 20000 gives 16000, and 1001 gives 800.
        match.spectators = club.arena.GetCapacity() * 4 / 5;
        if (g_manager.nation && !g_manager.nation->referees.empty())
            match.referees = *g_manager.nation->referees.front();
    }
};

// A page drawn over the screen area of a copy of the window's picture.
Bitmap OverScreenArea(HeadlessGameWindow& game, const std::function<void(const Rect&, DeviceContext&)>& draw) {
    // The window's picture is copied, so drawing here leaves the window itself untouched.
    Bitmap picture = game.View().Surface();
    DeviceContext dc(&picture);
    draw(game.View().SurfaceLayout().screenArea, dc);
    return picture;
}

void AddOverview(HeadlessGameWindow& game, CMatch& match, std::vector<DialogPicture>& pictures) {
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    CMatchOverviewDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(match);
    // The runner goes back right after Open; the paints and clicks below call the handlers
    // directly.
    SetModalRunner(previous);
    DeviceContext dc(&dlg.Surface());
    dlg.OnPaint(dc);
    pictures.push_back({"match overview", "match-overview", DialogOverWindow(game.View().Surface(), dlg.Surface())});
    // A click on the page area starts the travel, and exactly TravelSteps timer ticks run it to
    // the club page before the repaint on the same context.
    dlg.OnLButtonDown(0, dlg.PaintedLayout().page.Center());
    for (int tick = 0; tick < dlg.TravelSteps(); ++tick)
        dlg.OnTimer(CMatchOverviewDlg::kTravelTimer);
    dlg.OnPaint(dc);
    pictures.push_back({"match overview, club page", "match-overview-clubs",
                        DialogOverWindow(game.View().Surface(), dlg.Surface())});
}

// Played at once for the picture; the players' figures stay in the match.
void AddReport(HeadlessGameWindow& game, CMatch& match, std::vector<DialogPicture>& pictures) {
    // Prepare runs before the slices, and the match is then played in slices of 305 until it stops
    // or 40 slices pass.
    match.Prepare();
    for (int slice = 0; slice < kSliceLimit && match.IsRunning(); ++slice)
        match.PlayTimeSlice(kMatchSlice);
    pictures.push_back({"match report", "match-report", OverScreenArea(game, [&](const Rect& r, DeviceContext& dc) {
                            match.DrawReport(r, dc);
                        })});
    // The score line is drawn alone on a 300 by 180 bitmap and laid over the window like a dialog.
    Bitmap line(kScoreLine.width, kScoreLine.height);
    DeviceContext dc(&line);
    match.DrawScoreLine({0, 0, kScoreLine.width, kScoreLine.height}, dc);
    pictures.push_back({"score line", "score-line", DialogOverWindow(game.View().Surface(), line)});
}

void AddCupPages(HeadlessGameWindow& game, const CCup& cup, const char* name, const char* file,
                 std::vector<DialogPicture>& pictures) {
    // A cup with no drawn round gives no pages.
    if (cup.drawnRounds.empty())
        return;
    // The count of drawn rounds: with three drawn, round 3 is passed to every page.
    const int round = static_cast<int>(cup.drawnRounds.size());
    // The page's first and total are only output slots, and their values are not kept.
    const auto shot = [&](const char* page, const char* part, auto draw) {
        pictures.push_back({std::string(name) + ", " + page, std::string(file) + "-" + part,
                            OverScreenArea(game, [&](const Rect& r, DeviceContext& dc) {
                                int first = 0, total = 0;
                                (cup.*draw)(kPageRows, first, total, round, r, dc);
                            })});
    };
    // The round page as the match screens show it, its round in its first row.
    using CupPage = void (CCup::*)(int, int&, int&, int, const Rect&, DeviceContext&) const;
    shot("round", "round", CupPage{&CCup::DrawGroupTables});
    shot("match days", "match-days", CupPage{&CCup::DrawMatchDays});
    // A cup whose groupRound is 0 gets no group phase page.
    if (cup.groupRound != 0)
        pictures.push_back({std::string(name) + ", group phase", std::string(file) + "-group-phase",
                            OverScreenArea(game, [&](const Rect& r, DeviceContext& dc) {
                                int first = 0, total = 0;
                                // The match day after all those up to the round before groupRound:
                                // if they come to 4, the page is drawn for match day 5.
                                cup.DrawGroupPhase(kPageRows, first, total, cup.GetMatchDaysUpToRound(cup.groupRound - 1) + 1,
                                                   r, dc);
                            })});
}

// A continental club cup or championship with a group round drawn.
const CCup* CupWithGroups(CWorld& world) {
    for (const auto& continent : world.continents) {
        // Continents are checked in order, and within each the club cup, then the championship,
        // then the other club cups. The first one that takes place and has a drawn group round
        // wins.
        std::vector<const CCup*> cups = {&continent->clubCup, &continent->championship};
        for (const auto& cup : continent->clubCups)
            cups.push_back(cup.get());
        for (const CCup* cup : cups)
            if (cup->TakesPlace() && cup->groupRound != 0 && !cup->drawnRounds.empty())
                return cup;
    }
    return nullptr;
}

}  // namespace

std::vector<DialogPicture> ShowMatchPages(HeadlessGameWindow& game) {
    std::vector<DialogPicture> pictures;
    CTeam* club = game.View().UserTeam();
    if (!club)
        return pictures;
    // The overview and report are shot only when an opponent was found; the cup pages do not
    // depend on it.
    TourMatch played(*club);
    if (played.ready) {
        AddOverview(game, played.match, pictures);
        AddReport(game, played.match, pictures);
    }
    // Only the nation's first cup is pictured.
    if (g_manager.nation && !g_manager.nation->cups.empty())
        AddCupPages(game, *g_manager.nation->cups.front(), "national cup", "national-cup", pictures);
    if (const CCup* cup = CupWithGroups(game.View().World()))
        AddCupPages(game, *cup, "continental cup", "continental-cup", pictures);
    return pictures;
}
