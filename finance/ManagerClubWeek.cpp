// The user's club's week with its manager: in the 44th week the club may
// use its option to keep him a season longer, late in the season it may
// ask to talk about extending his contract, every eighth week one more
// transfer talk of another club about one of his players may open without
// him, sponsors join the pool early in the season, and a board that no
// longer backs him warns him, or sends him away.
#include <string>

#include "finance/ClubWeek.h"
#include "platform/PlayerMessages.h"
#include "platform/Random.h"
#include "squad/Training.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr int kAllowanceWeeks = 8;
constexpr uint32_t kManagerBox = MSG_RED | MSG_OK | MSG_MESSAGE;
constexpr int kWarningIcon = 5;

// The club decides on its option while his last season has some weeks to run.
constexpr int kClubOptionWeek = 44;
constexpr int kClubOptionIcon = 2;

void TakeClubOption(int seasonWeek) {
    const CManager& m = g_manager;
    if (seasonWeek != kClubOptionWeek || m.contractYears > 1 || m.hasNextContract || m.clubExtensionOption != 1)
        return;
    g_manager.UseExtensionOption(false);
    TellPlayer({"club takes its one-year extension option",
                "Your club uses the option on prolongation of a contract and extends your contract by 1 year.",
                kManagerBox, kClubOptionIcon});
}

// From the 30th week on, every third week, a club whose fans stand behind
// him asks to talk about extending a contract that runs out: the sooner
// the more they do.
constexpr int kInquiryFirstWeek = 30;
constexpr int kInquiryWeekStep = 3;
constexpr int kInquiryFanThreshold = 115;
constexpr int kInquiryDaysAhead = 5;
constexpr int kInquiryIcon = 3;

void SendExtensionInquiry(const ClubWeek& week, int seasonWeek) {
    const CManager& m = g_manager;
    if (seasonWeek < kInquiryFirstWeek || seasonWeek % kInquiryWeekStep != 0 || m.contractYears > 1 ||
        m.hasNextContract || week.team.GetSupportLevel() <= kInquiryFanThreshold - seasonWeek)
        return;
    const int day = GetSeasonDayIndex(g_gameDate.AddDays(RandBelow(kInquiryDaysAhead)));
    if (!g_manager.BookAppointment(DiaryKind::kOwnExtensionInquiry, day))
        return;
    TellPlayer({"Inquiry for extension of your contract",
                week.team.GetArticle() + " " + week.team.name +
                    " would like to continue good cooperation and a sets a meeting for next week.",
                kManagerBox, kInquiryIcon});
}

// A warned manager is called to the managing committee within the next
// days while the season leaves him such a talk.
constexpr int kCommitteeTalk = DiaryKind::kLastWorkEngagement;
constexpr int kCommitteeTalkDaysAhead = 5;

void CheckJobSecurity(ClubWeek& week) {
    if (week.team.IsCoachJobSafe())
        return;
    if (RandBelow(2) == 0) {
        g_manager.Dismiss();
        week.user = false;
        return;
    }
    std::string warning =
        "The managing committee of the club does not stand any longer fully behind you.  During further bad "
        "achievement your dismissal is inevitable.";
    if (g_manager.remainingCount[kCommitteeTalk] > 0 &&
        g_manager.BookAppointment(kCommitteeTalk, GetSeasonDayIndex(g_gameDate) + RandBelow(kCommitteeTalkDaysAhead)))
        warning += " There will be a discussion with the executive committee in the next days.";
    TellPlayer({"unsafe job", warning, kManagerBox, kWarningIcon});
}

}  // namespace

void RunManagerWeek(ClubWeek& week) {
    const int seasonWeek = GetCurrentSeasonWeek();
    TakeClubOption(seasonWeek);
    SendExtensionInquiry(week, seasonWeek);
    if (seasonWeek % kAllowanceWeeks == 0)
        ++g_manager.transferTalksLeft;
    // Every fourth week the board's evaluation may move his coaching level.
    if (seasonWeek % kLevelCheckWeeks == 0)
        g_manager.CheckLevelUp(g_manager.LevelChangeChance());
    WelcomePoolSponsors(week.team.account);
    CheckJobSecurity(week);
}
