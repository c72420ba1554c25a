#include <cstddef>

#include "platform/PlayerMessages.h"
#include "screens/career/CoachingSkillsScreen.h"
#include "screens/shell/MeetingDateDlg.h"
#include "screens/shell/ScreenState.h"
#include "screens/career/SkillLevelsDlg.h"
#include "world/Diary.h"
#include "world/Manager.h"

namespace {

constexpr uint32_t kBookingRefusedFlags = MSG_RED | MSG_OK | MSG_MESSAGE;
constexpr int kBookingRefusedIcon = 1;

const Rect& SkillScreenButton(int entry) { return g_screenButtonRects[static_cast<size_t>(entry)]; }

int SkillCount() { return static_cast<int>(g_manager.coachingSkills.size()); }

// The first card shown moves only while three cards stay in view.
bool ScrollSkillsTo(int first) {
    if (first < 0 || first > SkillCount() - kSkillCardsShown)
        return false;
    g_manager.skillScroll = first;
    return true;
}

// The band spreads the row's positions over its width less twice its
// height, so that its right end reaches the last; a position beyond is not
// taken.
bool ScrollSkillsToBand(Point p) {
    const Rect& band = SkillScreenButton(kSkillRowBand);
    const int length = band.Width() - 2 * band.Height();
    // A band no wider than twice its height leaves no length to divide by.
    if (SkillCount() <= kSkillCardsShown || length <= 0)
        return false;
    return ScrollSkillsTo((p.x - band.left) * (SkillCount() - kSkillCardsShown) / length);
}

// The day he chooses, today or one of the next four free days; true when
// the engagement was booked.
bool BookEngagement(int engagement) {
    CMeetingDateDlg dlg;
    if (!dlg.Open(0))
        return false;
    if (g_manager.BookAppointment(DiaryKind::kFirstWorkEngagement + engagement, MeetingDayIndex(dlg.chosenDay)))
        return true;
    TellPlayer({"not possible", "That appointment isn't possible anymore this year.", kBookingRefusedFlags,
                kBookingRefusedIcon});
    return false;
}

bool OnSkillRow(CTeam& club, Point p) {
    const Rect& list = g_screenListRect;
    if (!list.Contains(p))
        return false;
    const int index = (p.x - list.left) * kSkillCardsShown / list.Width() + FirstShownSkill();
    if (index < 0 || index >= SkillCount() || !g_manager.coachingSkills[static_cast<size_t>(index)]->RunUseDialog(club))
        return false;
    RemoveUsedSkill(static_cast<size_t>(index));
    return true;
}

}  // namespace

void RemoveUsedSkill(size_t index) {
    auto& skills = g_manager.coachingSkills;
    skills.erase(skills.begin() + static_cast<std::ptrdiff_t>(index));
    g_manager.skillScroll = FirstShownSkill();
}

bool OnCoachingSkillsScreenClick(CTeam& club, Point p, bool* redrawBackground) {
    *redrawBackground = true;
    bool changed = false;
    const auto scrolled = [&] {
        changed = true;
        *redrawBackground = false;
    };
    const int first = FirstShownSkill();
    if (SkillScreenButton(kSkillRowLeftArrow).Contains(p) && ScrollSkillsTo(first - 1))
        scrolled();
    if (SkillScreenButton(kSkillRowRightArrow).Contains(p) && ScrollSkillsTo(first + 1))
        scrolled();
    if (SkillScreenButton(kSkillRowBand).Contains(p) && ScrollSkillsToBand(p))
        scrolled();
    for (int group = 0; group < CManager::kSkillGroups; ++group)
        if (SkillScreenButton(kFirstGroupChangeButton + group).Contains(p)) {
            CSkillLevelsDlg dlg;
            changed = dlg.Open(true, group) || changed;
        }
    for (int engagement = 0; engagement < CCoachingSkill::kEngagements; ++engagement)
        if (SkillScreenButton(kFirstEngagementButton + engagement).Contains(p) && IsEngagementBookable(engagement))
            changed = BookEngagement(engagement) || changed;
    if (OnSkillRow(club, p)) {
        changed = true;
        *redrawBackground = true;
    }
    return changed;
}

bool OnCoachingSkillsScreenWheel(Point p, int rows) {
    return g_screenListRect.Contains(p) && ScrollSkillsTo(FirstShownSkill() + rows);
}
