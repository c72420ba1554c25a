/*
 * Takes the calendar pictures by staging a near match in the live game and putting it back
 * afterwards. ShowCalendarDays finds the first day with an entry, then builds a KeptGame, which
 * copies the club's account, the date, the shown month and the diary fields. It moves the date
 * three days before that match and books one appointment of each kind on the free days after it.
 * It paints the calendar plain and mid-drag, then the weekly overview. When KeptGame's scope
 * closes the saved state is written back, and only then is the view invalidated and refreshed, so
 * the live window repaints the restored game.
 */
#include "tools/tour/career/CalendarShots.h"

#include <algorithm>
#include <string>

#include "app/GameView.h"
#include "career/CalendarDayEntry.h"
#include "platform/DeviceContext.h"
#include "screens/career/CalendarScreen.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "ui/PaintSettings.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

// The date is set this many days before the match, so the match day (say day 20 of the month, with
// today on day 17) and the appointments that follow it share the shown month and week.
constexpr int kDaysBeforeMatch = 3;

// What the pictures change, put back when they are taken.
class KeptGame {
public:
    explicit KeptGame(CTeam& club) : club_(club), account_(club.account), manager_(g_manager) {}
    ~KeptGame() {
        club_.account = account_;
        g_gameDate = date_;
        g_shownMonth = month_;
        g_manager.diary = manager_.diary;
        g_manager.daySlots = manager_.daySlots;
        g_manager.remainingCount = manager_.remainingCount;
        g_manager.commitmentVariant = manager_.commitmentVariant;
    }
    KeptGame(const KeptGame&) = delete;
    KeptGame& operator=(const KeptGame&) = delete;

private:
    struct Diary {
        explicit Diary(const CManager& m)
            : diary(m.diary),
              daySlots(m.daySlots),
              remainingCount(m.remainingCount),
              commitmentVariant(m.commitmentVariant) {}
        decltype(CManager::diary) diary;
        decltype(CManager::daySlots) daySlots;
        decltype(CManager::remainingCount) remainingCount;
        decltype(CManager::commitmentVariant) commitmentVariant;
    };
    CTeam& club_;
    CFinance account_;
    Date date_ = g_gameDate;
    int month_ = g_shownMonth;
    Diary manager_;
};

// Only the returned flag counts; the label and colour the lookup fills are thrown away.
bool HasEntry(const Date& d) {
    std::string label;
    Colour colour{};
    return GetCalendarDayEntry(label, GetSeasonDayIndex(d), colour, g_skinColours);
}

// The first day from today on that shows an entry, which before any
// booking is a match.
bool FindNextMatchDay(Date& day) {
    // Offset 0 is today, so a match today counts. No entry within kDiaryDays days gives false and
    // no pictures.
    for (int ahead = 0; ahead < CManager::kDiaryDays; ++ahead)
        if (HasEntry(g_gameDate.AddDays(ahead))) {
            day = g_gameDate.AddDays(ahead);
            return true;
        }
    return false;
}

// Each booking on the first day from `from` on that shows nothing yet, so
// that each day shows one colour.
void Book(int kind, Date from, const CPlayer* player = nullptr, const CTeam* otherClub = nullptr) {
    g_manager.remainingCount[static_cast<size_t>(kind)] = 1;
    // Days that already show an entry are skipped, so successive bookings spread out: with the
    // match on day 10, work books day 11. If day 11 were taken it would move to day 12. If no day
    // within kDiaryDays accepts it, nothing is booked and nothing is reported.
    for (int ahead = 0; ahead < CManager::kDiaryDays; ++ahead)
        if (!HasEntry(from.AddDays(ahead)) &&
            g_manager.BookAppointment(kind, GetSeasonDayIndex(from.AddDays(ahead)), player, otherClub))
            return;
}

// The cards show the season's bookings as they start.
void BookEachColour(CTeam& club, const Date& match) {
    constexpr int kPressConference = DiaryKind::kFirstCommitment;
    Book(DiaryKind::kFirstWorkEngagement, match.AddDays(1));
    if (!club.squad.empty())
        Book(DiaryKind::kHospitalVisit, match.AddDays(2), club.squad.front().get());
    if (g_manager.league && g_manager.league->clubs.size() > 1)
        Book(DiaryKind::kJobTalks, match.AddDays(3), nullptr, g_manager.league->clubs.back().get());
    // Commitment kinds are indexed by their offset from kFirstCommitment, so kind kFirstCommitment
    // + 2 is given variant 2. All of them start at match + 4 and, since Book skips filled days,
    // land on the next free days in turn.
    for (int variant = 0; variant < kCommitmentVariants; ++variant) {
        g_manager.commitmentVariant[static_cast<size_t>(variant)] = variant;
        Book(kPressConference + variant, match.AddDays(4));
    }
    Book(DiaryKind::kTrainingCamp, match.AddDays(5));
    // One more commitment goes the day after the staged date, which is two days before the match,
    // so the weekly overview shows an appointment beside the match.
    Book(kPressConference, g_gameDate.AddDays(1));
    // After the bookings the counts go back to their season-start values, so the cards show full
    // stocks rather than the single count Book left.
    std::copy(g_commitmentStartCounts.begin(), g_commitmentStartCounts.end(), g_manager.remainingCount.begin());
}

// Paints onto a copy of the view's surface, so the live window bitmap is not drawn on.
Bitmap Paint(HeadlessGameWindow& game, CTeam& club, int screenId, bool drag) {
    Bitmap picture = game.View().Surface();
    DeviceContext dc(&picture);
    club.DrawScreen(game.View().SurfaceLayout().screenArea, screenId, dc, true);
    // The drag presses on the card after kFirstCommitmentCard and moves to two thirds across and a
    // third down the list. It copies the picture there, so the returned bitmap shows the card
    // mid-drag. It then releases one pixel below the card's corner, so the following Paint does
    // not start with a drag under way.
    if (drag) {
        bool redraw = true;
        const Rect card = g_screenButtonRects[kFirstCommitmentCard + 1];
        club.OnScreenLButtonDown(card.Center(), screenId, &redraw);
        const Rect& list = g_screenListRect;
        club.OnScreenMouseMove({list.left + list.Width() * 2 / 3, list.top + list.Height() / 3}, dc, screenId);
        Bitmap midDrag = picture;
        club.OnScreenLButtonUp({card.right, card.bottom + 1}, dc, screenId, &redraw);
        return midDrag;
    }
    return picture;
}

}  // namespace

std::vector<DialogPicture> ShowCalendarDays(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    Date match;
    // No user club, no managed club, or no entry day ahead each give an empty list.
    if (!club || !g_manager.HasClub() || !FindNextMatchDay(match))
        return {};
    std::vector<DialogPicture> pictures;
    {
        KeptGame kept(*club);
        g_gameDate = match.AddDays(-kDaysBeforeMatch);
        g_shownMonth = match.Month();
        BookEachColour(*club, match);
        pictures.push_back(
            {"calendar: match days and appointments", "calendar-entries", Paint(game, *club, kScreenCalendar, false)});
        pictures.push_back({"calendar: a commitment card dragged over the days", "calendar-drag",
                            Paint(game, *club, kScreenCalendar, true)});
        pictures.push_back({"weekly overview: a match and an appointment", "week-overview-entries",
                            Paint(game, *club, kScreenWeekOverview, false)});
    }
    game.View().Invalidate();
    game.System().Refresh();
    return pictures;
}
