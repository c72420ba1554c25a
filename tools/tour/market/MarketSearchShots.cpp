/*
 * Pictures the market dialogs for the user's club. These are the player search with a strength and
 * an age filter clicked, the club search in three modes placed on the user's club, and the
 * transfer planning on both of its tabs. All of them run under one WindowModalRunner, each with
 * Escape queued before its Open. The globals changed for the pictures are put back before the
 * previous runner returns: the manager's national team, that team's squad, the planning tab flag
 * and the nation's agreed transfers.
 */
#include "tools/tour/market/MarketSearchShots.h"

#include <algorithm>
#include <string>

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/market/ClubSearchDlg.h"
#include "screens/market/PlayerSearchDlg.h"
#include "screens/market/TransferPlanDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferMarket.h"
#include "world/World.h"

namespace {

// Zero-based, so this is the fourth result; fewer results lower it (see below).
constexpr int kSelectedResult = 3;
// This is the value written into the last column of the club search, the third player.
constexpr int kSelectedPlayer = 2;
constexpr int kStrengthEight = 7;
constexpr int kYoungest = 0;
constexpr size_t kAgreedDeals = 4;

// For the planning's picture: two of the club's players leave for the
// league's next clubs and two of theirs come, agreed in the nation's list;
// taken out again afterwards.
class AgreedDeals {
public:
    // The list's size is recorded first, so the destructor trims back exactly to where the
    // constructor began appending.
    AgreedDeals(CNation& nation, CLeague& league, CTeam& club) : nation_(nation), before_(nation.agreedTransfers.size()) {
        std::vector<CTeam*> others;
        for (const auto& team : league.clubs)
            if (team.get() != &club && !team->squad.empty())
                others.push_back(team.get());
        // Even steps send the club's player i to a club; odd steps bring player i of that club
        // (modulo its squad) to the user's club. With three other clubs and four deals: squad[0]
        // goes to others[0], others[1] sends one, squad[2] goes to others[2], and others[0] sends
        // one. The loop stops early with no other clubs or a squad shorter than i+1.
        for (size_t i = 0; i < kAgreedDeals && !others.empty() && i < club.squad.size(); ++i) {
            CTeam& other = *others[i % others.size()];
            if (i % 2 == 0)
                nation.agreedTransfers.push_back({club.squad[i].get(), &other});
            else
                nation.agreedTransfers.push_back({other.squad[i % other.squad.size()].get(), &club});
        }
    }
    // Resizing removes the entries beyond before_. This holds only if nothing else is appended to
    // or removed from the list while the object lives.
    ~AgreedDeals() { nation_.agreedTransfers.resize(before_); }

private:
    CNation& nation_;
    size_t before_;
};

// Where the club stands in the world, for the columns' selections.
bool FindClub(const CWorld& world, const CTeam& club, std::array<int, CClubSearchDlg::kColumns>& at) {
    // The four loop indexes follow the columns' order: continent, nation, league, team. On no
    // match, at is left as it was.
    for (size_t c = 0; c < world.continents.size(); ++c)
        for (size_t n = 0; n < world.continents[c]->nations.size(); ++n) {
            const CNation& nation = *world.continents[c]->nations[n];
            for (size_t l = 0; l < nation.leagues.size(); ++l)
                for (size_t t = 0; t < nation.leagues[l]->clubs.size(); ++t)
                    if (nation.leagues[l]->clubs[t].get() == &club) {
                        at = {static_cast<int>(c), static_cast<int>(n), static_cast<int>(l), static_cast<int>(t),
                              kSelectedPlayer};
                        return true;
                    }
        }
    return false;
}

template <typename Dialog>
void Repaint(Dialog& dlg) {
    DeviceContext dc(&dlg.Surface());
    dlg.OnPaint(dc);
}

}  // namespace

// Each dialog runs on the window system until its first paint, then Escape
// ends it; what the picture shows is set through the dialog and painted.
std::vector<DialogPicture> ShowMarketSearches(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    CWorld* world = g_manager.world;
    if (!club || club->squad.empty() || !g_manager.nation || !g_manager.league || !world)
        return {};
    std::vector<DialogPicture> pictures;
    const Bitmap& window = game.View().Surface();
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);

    CPlayerSearchDlg search;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    search.Open(club);
    // The eighth strength button and the youngest age button are clicked through their painted
    // positions before the first search.
    search.OnLButtonDown(0, search.PaintedLayout().strength[kStrengthEight].Center());
    search.OnLButtonDown(0, search.PaintedLayout().ages[kYoungest].Center());
    search.RunSearch();
    // With no results, the same age button is clicked once more and the search run again, while
    // the strength click stays.
    if (search.Results().empty()) {
        search.OnLButtonDown(0, search.PaintedLayout().ages[kYoungest].Center());
        search.RunSearch();
    }
    // min(3, size-1): ten results select row 3, two select row 1, and an empty list gives -1.
    search.selectedRow = std::min(kSelectedResult, static_cast<int>(search.Results().size()) - 1);
    Repaint(search);
    pictures.push_back({"search player", "player-search", DialogOverWindow(window, search.Surface())});

    // This is shared by the three modes; it is only copied into the selection when FindClub
    // succeeds in that pass.
    std::array<int, CClubSearchDlg::kColumns> at{};
    CTeam* const nationalTeamBefore = g_manager.nationalTeam;
    CTeam& nationalTeam = g_manager.nation->nationalTeam;
    // The nation's national team is handed to the manager for the international mode. The old
    // pointer is restored after the loop.
    g_manager.nationalTeam = &nationalTeam;
    // Anything added to the squad during the loop, as by NominatePlayer, is popped from the back
    // until the squad has this size again.
    const size_t squadBefore = nationalTeam.squad.size();
    struct Mode {
        int mode;
        const char* name;
        const char* file;
    };
    for (const Mode& m : {Mode{CClubSearchDlg::kSearchByClub, "search by club", "club-search"},
                          Mode{CClubSearchDlg::kSelectInternational, "select international player",
                               "club-search-international"},
                          Mode{CClubSearchDlg::kSearchTeam, "search team", "club-search-team"}}) {
        CClubSearchDlg columns;
        game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
        columns.Open(world, m.mode);
        if (FindClub(*world, *club, at)) {
            columns.selection = at;
            // The job inquiry shows another club's card.
            if (m.mode == CClubSearchDlg::kSearchTeam)
                columns.selection[CClubSearchDlg::kTeamColumn] =
                    (at[CClubSearchDlg::kTeamColumn] + 1) % columns.GetColumnCount(CClubSearchDlg::kTeamColumn);
        }
        if (m.mode == CClubSearchDlg::kSelectInternational)
            columns.NominatePlayer();
        Repaint(columns);
        pictures.push_back({m.name, m.file, DialogOverWindow(window, columns.Surface())});
    }
    while (nationalTeam.squad.size() > squadBefore)
        nationalTeam.RemovePlayer(nationalTeam.squad.back().get());
    g_manager.nationalTeam = nationalTeamBefore;

    // The tab flag is global, so it is saved here and restored after the planning pictures.
    const uint8_t tabBefore = g_transferPlanShowsNation;
    {
        // Scoped so the agreed deals are removed before the tab flag and the modal runner are put
        // back.
        AgreedDeals deals(*g_manager.nation, *g_manager.league, *club);
        for (const uint8_t tab : {uint8_t{0}, uint8_t{1}}) {
            g_transferPlanShowsNation = tab;
            CTransferPlanDlg plan;
            game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
            plan.Open(club, g_manager.nation);
            pictures.push_back({tab == 0 ? "planing, own team" : "planing, nation",
                                tab == 0 ? "transfer-planning-own" : "transfer-planning-nation",
                                DialogOverWindow(window, plan.Surface())});
        }
    }
    g_transferPlanShowsNation = tabBefore;
    SetModalRunner(previous);
    return pictures;
}
