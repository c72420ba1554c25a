/*
 * Shows job-offer dialogs and a national match overview under a WindowModalRunner, restoring the
 * previous runner afterwards. ShowJobOffers needs the world and the manager's nation. It gathers
 * four clubs from the first other league that has enough of them. It also gathers national teams
 * in world order, up to what the dialog shows. At least one club and two nations are required, or
 * nothing is shown. The overview lends the manager his nation's national team as home side for one
 * picture and puts the old pointer back before composing.
 */
#include "tools/tour/career/JobOfferShots.h"

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/career/JobOfferDlg.h"
#include "screens/match/MatchOverviewDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/Nation.h"
#include "world/Referee.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

// Row 1, the second row, is selected in each offer picture.
constexpr int kShownRow = 1;
constexpr size_t kClubOffers = 4;

// Clubs of the first league that is not his, the first offers of a list
// longer than the dialog shows.
std::vector<CTeam*> ClubOffers(const CWorld& world) {
    std::vector<CTeam*> clubs;
    for (const auto& continent : world.continents)
        for (const auto& nation : continent->nations)
            for (const auto& league : nation->leagues) {
                // The manager's own league and any league with fewer than four clubs are skipped.
                // The first league that qualifies supplies its first four clubs and ends the
                // search. With none, the list stays empty.
                if (league.get() == g_manager.league || league->clubs.size() < kClubOffers)
                    continue;
                for (size_t i = 0; i < kClubOffers; ++i)
                    clubs.push_back(league->clubs[i].get());
                return clubs;
            }
    return clubs;
}

std::vector<CTeam*> NationalOffers(const CWorld& world) {
    std::vector<CTeam*> teams;
    for (const auto& continent : world.continents)
        for (const auto& nation : continent->nations)
            if (teams.size() < CJobOfferDlg::kShownOffers)
                teams.push_back(&nation->nationalTeam);
    return teams;
}

// Runs on the window system until its first paint, then Escape ends it;
// the second row is selected for the picture.
Bitmap OfferPicture(HeadlessGameWindow& game, const std::vector<CTeam*>& offers, bool national) {
    CJobOfferDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(offers, national);
    // The row is set after Open returns, so it shows only in the repaint that follows.
    dlg.selectedRow = kShownRow;
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

// The nation's national team against the next nation's, on the overview's
// club page.
Bitmap NationalOverviewPicture(HeadlessGameWindow& game, CNation& home, CNation& away) {
    CMatch match;
    match.home.team = &home.nationalTeam;
    match.away.team = &away.nationalTeam;
    // A copy of the home nation's first referee is used when it has any; otherwise the match keeps
    // its default referees.
    if (!home.referees.empty())
        match.referees = *home.referees.front();
    CTeam* const before = g_manager.nationalTeam;
    // The manager is lent the home national team, so the overview treats that side as his.
    g_manager.nationalTeam = match.home.team;
    CMatchOverviewDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(match);
    // A click on the page control switches the overview to the club page before the repaint.
    dlg.OnLButtonDown(0, dlg.PaintedLayout().page.Center());
    DeviceContext dc(&dlg.Surface());
    dlg.OnPaint(dc);
    g_manager.nationalTeam = before;
    return DialogOverWindow(game.View().Surface(), dlg.Surface());
}

}  // namespace

std::vector<DialogPicture> ShowJobOffers(HeadlessGameWindow& game) {
    CWorld* world = g_manager.world;
    if (!world || !g_manager.nation)
        return {};
    const std::vector<CTeam*> clubs = ClubOffers(*world);
    const std::vector<CTeam*> nations = NationalOffers(*world);
    if (clubs.empty() || nations.size() < 2)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    pictures.push_back({"job offers: clubs", "job-offers-clubs", OfferPicture(game, clubs, false)});
    pictures.push_back({"job offers: nations", "job-offers-nations", OfferPicture(game, nations, true)});
    CNation* other = nullptr;
    // The first nation in world order that is not the manager's becomes the opponent. Later
    // nations are passed over once one is found.
    for (const auto& continent : world->continents)
        for (const auto& nation : continent->nations)
            if (!other && nation.get() != g_manager.nation)
                other = nation.get();
    if (other)
        pictures.push_back({"match overview of the national team, club page", "match-overview-national",
                            NationalOverviewPicture(game, *g_manager.nation, *other)});
    SetModalRunner(previous);
    return pictures;
}
