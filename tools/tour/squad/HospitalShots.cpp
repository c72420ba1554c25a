/*
 * Takes two hospital pictures of the user's club: one with invented patients and a booked visit,
 * one with no injuries. Each picture is taken inside its own block holding a HospitalPutBack. It
 * records the injury list, each player's status word and the manager's diary and day slots on
 * construction, and writes them back on destruction, so the second picture starts from the club's
 * real state. One window-system modal runner serves both dialogs' Open calls.
 */
#include "tools/tour/squad/HospitalShots.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/HospitalDlg.h"
#include "squad/SquadVocabulary.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kPatients = 12;
constexpr int kSelectedLine = 1;
constexpr int kFirstDaysOut = 3;

// The club's patients and the players' status words, and the manager's
// diary, as they stood before the pictures.
class HospitalPutBack {
public:
    explicit HospitalPutBack(CTeam& club)
        : club_(club), injuries_(club.injuries), diary_(g_manager.diary), daySlots_(g_manager.daySlots) {
        for (const auto& player : club.squad)
            status_.push_back(player->status);
    }
    ~HospitalPutBack() {
        club_.injuries = injuries_;
        // Written back by squad position, for as many players as were recorded.
        for (size_t i = 0; i < status_.size(); ++i)
            club_.squad[i]->status = status_[i];
        g_manager.diary = diary_;
        g_manager.daySlots = daySlots_;
    }
    HospitalPutBack(const HospitalPutBack&) = delete;
    HospitalPutBack& operator=(const HospitalPutBack&) = delete;

private:
    CTeam& club_;
    std::vector<uint16_t> injuries_;
    std::vector<uint16_t> status_;
    std::vector<uint32_t> diary_;
    std::array<uint16_t, CManager::kDiaryDays> daySlots_;
};

// Every kind of injury and illness in turn, the days out growing.
void MakePatients(CTeam& club) {
    club.injuries.clear();
    // A squad smaller than twelve gets one patient per player; for example, nine players give nine
    // patients.
    const int patients = std::min(kPatients, static_cast<int>(club.squad.size()));
    for (int i = 0; i < patients; ++i) {
        // One plus twice the index modulo kInjuryKindCount − 1, so the kind lies between 1 and
        // kInjuryKindCount − 1 and is never 0.
        const int kind = 1 + 2 * i % (kInjuryKindCount - 1);
        club.squad[static_cast<size_t>(i)]->status =
            static_cast<uint16_t>(CPlayer::kInjured | (kFirstDaysOut + 5 * i) << CPlayer::kDaysOutShift);
        // Each entry holds the kind above kInjuryKindShift and the player's squad index below it.
        club.injuries.push_back(static_cast<uint16_t>(kind << CTeam::kInjuryKindShift | i));
    }
}

void BookVisitTomorrow(const CTeam& club) {
    const int tomorrow = GetSeasonDayIndex(g_gameDate) + 1;
    if (tomorrow < 0 || tomorrow >= CManager::kDiaryDays || club.squad.empty())
        return;
    // With a marker first, the slot is at least 1 and indexes the head word, because it is taken
    // as the diary's size just before that word is appended.
    if (g_manager.diary.empty())
        g_manager.diary.push_back(kDiaryMarker);
    g_manager.daySlots[static_cast<size_t>(tomorrow)] = static_cast<uint16_t>(g_manager.diary.size());
    g_manager.diary.push_back(DiaryHeadWord(DiaryKind::kHospitalVisit, 1, 0));
}

// Runs on the window system until its first paint, then Escape ends it;
// clicks through its handlers and a paint show what the user sees after
// them.
Bitmap HospitalPicture(HeadlessGameWindow& game, CTeam& club, bool scrolled) {
    CHospitalDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(club);
    if (scrolled) {
        // The down arrow is clicked first, so the line clicked next is the second of the list
        // scrolled by one.
        dlg.OnLButtonDown(0, dlg.PaintedLayout().down.Center());
        dlg.OnLButtonDown(0, dlg.PaintedLayout().lines[kSelectedLine].Center());
    }
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

}  // namespace

std::vector<DialogPicture> ShowHospital(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    {
        const HospitalPutBack putBack(*club);
        MakePatients(*club);
        BookVisitTomorrow(*club);
        pictures.push_back({"hospital: patients", "hospital", HospitalPicture(game, *club, true)});
    }
    {
        const HospitalPutBack putBack(*club);
        club->injuries.clear();
        pictures.push_back({"hospital: all healthy", "hospital-empty", HospitalPicture(game, *club, false)});
    }
    SetModalRunner(previous);
    return pictures;
}
