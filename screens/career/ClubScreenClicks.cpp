#include <algorithm>

#include "platform/PlayerMessages.h"
#include "screens/career/ClubScreen.h"
#include "screens/shell/MeetingDateDlg.h"
#include "screens/shell/ScreenState.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr const char* kRefusalTitle = "extension not possible";
constexpr uint32_t kRefusalFlags = MSG_RED | MSG_OK | MSG_MESSAGE;
constexpr uint32_t kQuestionFlags = MSG_RED | MSG_OK | MSG_CANCEL | MSG_MESSAGE;
constexpr int kQuestionIcon = 0;
constexpr int kNotThisWeekIcon = 1;
constexpr int kStillLongIcon = 2;
constexpr int kChangingClubIcon = 4;
constexpr int kReservedIcon = 5;
// The board talks about an extension while its backing of him is at least
// this, less a point for every five days of the season gone by.
constexpr int kSeasonStartSupport = 80;
constexpr int kDaysPerSupportPoint = 5;

bool HasOwnOption() { return g_manager.managerExtensionOption == 1; }

// His own option extends the contract by a season when he wants it.
void OfferOwnOption() {
    if (TellPlayer({"Extension by option",
                    "You can extend the contract by your contract option. Do you like to do that ?", kQuestionFlags,
                    kQuestionIcon}))
        g_manager.UseExtensionOption(true);
}

// The talks on a day he chooses, today or one of the next four free days.
void ArrangeContractTalks(int seasonDay) {
    CMeetingDateDlg dlg;
    if (!dlg.Open(0))
        return;
    if (!g_manager.BookAppointment(DiaryKind::kOwnContractTalks, seasonDay + dlg.chosenDay - 1))
        TellPlayer({kRefusalTitle, "A contract extension isn't possible this week anymore.", kRefusalFlags,
                    kNotThisWeekIcon});
}

// With more than a season left the board sees no reason to talk, though
// his own option still extends it, and at a club of his own the board
// gives him notice: his contract then runs out with this season. True when
// the notice changed the screen.
bool RequestWithLongContract(CTeam& club) {
    bool notice = false;
    if (HasOwnOption()) {
        OfferOwnOption();
    } else if (IsClubJobSafe(club)) {
        club.flags &= static_cast<uint8_t>(~kTeamJobSafetyCounter);
        g_manager.contractYears = 1;
        notice = true;
    }
    if (g_manager.contractYears > 1)
        TellPlayer({kRefusalTitle,
                    "The duration of the contract is still long. The clubs managing committee doesn't see any "
                    "reason for an extension.",
                    kRefusalFlags, kStillLongIcon});
    return notice;
}

// The board talks in its last season while it backs him enough for the
// time of the season.
bool RequestContractExtension(CTeam& club) {
    const int seasonDay = GetSeasonDayIndex(g_gameDate);
    if (g_manager.contractYears > 1)
        return RequestWithLongContract(club);
    if (g_manager.hasNextContract) {
        TellPlayer({kRefusalTitle, "You will change the club next season. No extension of the contract possible.",
                    kRefusalFlags, kChangingClubIcon});
        return false;
    }
    if (HasOwnOption())
        OfferOwnOption();
    if (g_manager.contractYears >= 2)
        return false;
    if (club.GetSupportLevel() < kSeasonStartSupport - seasonDay / kDaysPerSupportPoint) {
        TellPlayer({"managing committee is reserved", "The managing committee doesn't want to extend the contract now.",
                    kRefusalFlags, kReservedIcon});
        return false;
    }
    ArrangeContractTalks(seasonDay);
    return false;
}

bool SetGraphScroll(int position) {
    if (position < 0 || position > kLastClubGraphScroll)
        return false;
    g_clubGraphScroll = position;
    return true;
}

}  // namespace

// An arrow at the end of the charts still repaints them.
bool OnClubScreenClick(CTeam& team, Point p, bool* redrawBackground) {
    *redrawBackground = true;
    bool changed = false;
    if (ScreenButton(kClubContractButton).Contains(p))
        changed = RequestContractExtension(team);
    const auto scrolled = [&] {
        changed = true;
        *redrawBackground = false;
    };
    if (ScreenButton(kClubGraphsLeftArrow).Contains(p)) {
        g_clubGraphScroll = std::max(g_clubGraphScroll - 1, 0);
        scrolled();
    }
    if (ScreenButton(kClubGraphsRightArrow).Contains(p)) {
        g_clubGraphScroll = std::min(g_clubGraphScroll + 1, kLastClubGraphScroll);
        scrolled();
    }
    const Rect& track = ScreenButton(kClubGraphsTrack);
    if (track.Contains(p) && track.Width() > 0 &&
        SetGraphScroll((p.x - track.left) * (kLastClubGraphScroll + 1) / track.Width()))
        scrolled();
    return changed;
}

bool OnClubScreenWheel(Point p, int rows) {
    return g_screenListRect.Contains(p) && SetGraphScroll(g_clubGraphScroll + rows);
}
