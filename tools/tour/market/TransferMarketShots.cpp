#include "tools/tour/market/TransferMarketShots.h"

#include <array>
#include <cstdint>
#include <vector>

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/MeetingDateDlg.h"
#include "screens/market/TransferListDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferMarket.h"

namespace {

constexpr int kSelectedListRow = 3;
constexpr int kBookedCard = 2;
constexpr int kTalksCard = 3;
constexpr uint32_t kPrice = 150000;

// A new game's market is empty until the clubs list players: for the
// picture, a player of each club of the league is offered (for a price,
// on loan or on a free transfer by turn), the user's club opens talks
// about another club's one, and a meeting with one of his own players is
// booked. Everything is put back before the tour goes on.
class StockedMarket {
public:
    StockedMarket(CNation& nation, CLeague& league) : nation_(nation) {
        int turn = 0;
        for (const auto& club : league.clubs) {
            const size_t size = club->squad.size();
            CPlayer* p = size == 0 ? nullptr : club->squad[static_cast<size_t>(turn) % size].get();
            if (p && nation.AddToTransferList(p, kPrice, turn % 3 == 1, turn % 3 == 2, false))
                listed_.push_back(p);
            ++turn;
        }
        const std::array<uint16_t, CManager::kDiaryDays> before = g_manager.daySlots;
        for (CPlayer* p : listed_)
            if (!IsUserClubPlayer(p) && nation.OpenTransferTalks(p, g_manager.club, kTalksCard + 1, true)) {
                talks_ = p;
                break;
            }
        g_manager.BookPlayerMeeting(MeetingDayIndex(kBookedCard + 1), g_manager.club->squad.front().get());
        for (int day = 0; day < CManager::kDiaryDays; ++day)
            if (before[static_cast<size_t>(day)] == 0 && g_manager.daySlots[static_cast<size_t>(day)] != 0)
                booked_.push_back(day);
    }
    ~StockedMarket() {
        for (int day : booked_)
            g_manager.CancelAppointment(day);
        std::erase_if(nation_.transferTalks, [&](const TransferPair& t) { return t.player == talks_; });
        for (CPlayer* p : listed_)
            nation_.RemoveFromTransferList(p);
    }

private:
    CNation& nation_;
    std::vector<CPlayer*> listed_;
    CPlayer* talks_ = nullptr;
    std::vector<int> booked_;
};

}  // namespace

// Each dialog runs on the window system until its first paint, then Escape
// ends it; the list's row is selected through its handler and painted.
std::vector<DialogPicture> ShowTransferMarket(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club || club->squad.empty() || !g_manager.nation || !g_manager.league)
        return {};
    StockedMarket market(*g_manager.nation, *g_manager.league);
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    CMeetingDateDlg dateDlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dateDlg.Open(0);
    CTransferListDlg listDlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    listDlg.Open(g_manager.nation, club);
    SetModalRunner(previous);

    listDlg.OnLButtonDown(0, listDlg.PaintedLayout().Row(kSelectedListRow).Center());
    DeviceContext dc(&listDlg.Surface());
    listDlg.OnPaint(dc);
    const Bitmap& window = game.View().Surface();
    return {{"fix meeting", "meeting-date", DialogOverWindow(window, dateDlg.Surface())},
            {"transfer list", "transfer-list", DialogOverWindow(window, listDlg.Surface())}};
}
