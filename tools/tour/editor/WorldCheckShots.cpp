/*
 * Pictures the world check on spoiled data. The first league with at least six clubs is found, and
 * SpoiledClubsPutBack records the names of its first six clubs and of their second players.
 * SpoilForTheCheck then blanks or copies some of those names, and the dialog is opened, clicked
 * and painted. The records are written back when putBack goes out of scope, after the picture has
 * been painted in the return statement. Without such a league, nothing is changed and no picture
 * is taken.
 */
#include "tools/tour/editor/WorldCheckShots.h"

#include <string>

#include "app/GameView.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/WorldCheckDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Arena.h"
#include "world/League.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"
#include "world/WorldWalk.h"

namespace {

constexpr size_t kCheckSpoiledClubs = 6;
constexpr int kCheckSelectedRemark = 2;
constexpr int kCheckSelectedPlayer = 1;

// What the picture changes of a club, kept to be put back.
struct SpoiledClubNames {
    CTeam* club;
    std::string coach, manager, amateurTeam, arena, first, last;
};

// The destructor restores what the constructor recorded; copying is deleted, so the clubs are
// written back only once.
class SpoiledClubsPutBack {
public:
    explicit SpoiledClubsPutBack(CLeague& league) {
        for (size_t i = 0; i < league.clubs.size() && i < kCheckSpoiledClubs; ++i) {
            CTeam& c = *league.clubs[i];
            // at(1) throws std::out_of_range for a club with fewer than two players.
            const CPlayer& p = *c.squad.at(1);
            kept_.push_back({&c, c.coachSurname, c.managerSurname, c.amateurTeamName, c.arena.GetName(),
                             p.firstName, p.lastName});
        }
    }
    ~SpoiledClubsPutBack() {
        for (const SpoiledClubNames& k : kept_) {
            CTeam& c = *k.club;
            c.coachSurname = k.coach;
            c.managerSurname = k.manager;
            c.amateurTeamName = k.amateurTeam;
            c.arena.SetName(k.arena);
            c.squad[1]->firstName = k.first;
            c.squad[1]->lastName = k.last;
        }
    }
    SpoiledClubsPutBack(const SpoiledClubsPutBack&) = delete;
    SpoiledClubsPutBack& operator=(const SpoiledClubsPutBack&) = delete;

    size_t Count() const { return kept_.size(); }

private:
    std::vector<SpoiledClubNames> kept_;
};

// A remark or two for each club, and the second player of the first,
// third and fifth clubs named alike.
void SpoilForTheCheck(CLeague& league, size_t clubs) {
    for (size_t i = 0; i < clubs; ++i) {
        CTeam& c = *league.clubs[i];
        // Clubs 0 and 3 lose the coach's surname; clubs 1 and 4 get their own name as amateur team
        // and no manager's surname; clubs 2 and 5 get an empty arena name.
        switch (i % 3) {
        case 0: c.coachSurname.clear(); break;
        case 1: c.amateurTeamName = c.name; c.managerSurname.clear(); break;
        default: c.arena.SetName(""); break;
        }
        // Clubs 0, 2 and 4 have their second player named after club 0's second player; for club 0
        // this copies the player onto himself.
        if (i % 2 == 0) {
            const CPlayer& model = *league.clubs[0]->squad[1];
            c.squad[1]->firstName = model.firstName;
            c.squad[1]->lastName = model.lastName;
        }
    }
}

void ClickCheckRow(CWorldCheckDlg& dlg, ListBox& list, int row) {
    // A row past the list's end gets no click.
    if (row >= list.Count())
        return;
    ClickThroughHandlers(dlg, list.RowRect(row).Center());
}

void ClickCheckControl(CWorldCheckDlg& dlg, Control& control) { ClickThroughHandlers(dlg, control.GetRect().Center()); }

}  // namespace

std::vector<DialogPicture> ShowWorldCheck(HeadlessGameWindow& game) {
    CWorld& world = game.View().World();
    CLeague* first = nullptr;
    VisitLeagues(world, [&](CNation&, CLeague& league) {
        if (!first && league.clubs.size() >= kCheckSpoiledClubs)
            first = &league;
    });
    if (!first)
        return {};
    SpoiledClubsPutBack putBack(*first);
    SpoilForTheCheck(*first, putBack.Count());

    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    CWorldCheckDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(world);
    ClickCheckRow(dlg, dlg.RemarkList(), kCheckSelectedRemark);
    ClickCheckControl(dlg, dlg.SearchButton());
    ClickCheckRow(dlg, dlg.DoubledList(), kCheckSelectedPlayer);
    SetModalRunner(previous);
    return {{"search for error", "world-check", RepaintedOverWindow(game.View().Surface(), dlg)}};
}
