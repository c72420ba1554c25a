/*
 * Renames a free week plan after a right click on its button; the question starts with the plan's
 * current name, and only a confirmed answer replaces it.
 */
#include "screens/squad/WeekPlanRename.h"

#include "platform/PlayerMessages.h"
#include "screens/shell/ScreenState.h"
#include "squad/WeekPlanNames.h"

namespace {

constexpr uint32_t kRenameBox = MSG_INPUT | MSG_TEAM | MSG_CANCEL | MSG_OK | MSG_BLUE;
constexpr int kRenameIcon = 4;

bool RenameWeekPlan(int plan) {
    // Plans are numbered from 1, their names from index 0.
    std::string& name = g_weekPlanNames[plan - 1];
    std::string entry = name;
    const PlayerMessage question{"change name", "To which name the training week '" + name + "' shoud be changed ?",
                                 kRenameBox, kRenameIcon};
    if (!AskPlayer(question, entry))
        return false;
    name = entry;
    return true;
}

}  // namespace

bool OnWeekPlanRightClick(Point p) {
    // Plans before kFirstFreeWeekPlan cannot be renamed; the first button that holds the point
    // wins.
    for (int plan = kFirstFreeWeekPlan; plan <= kWeekPlanCount; ++plan)
        if (g_screenButtonRects[plan].Contains(p))
            return RenameWeekPlan(plan);
    return false;
}
