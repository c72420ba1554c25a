/*
 * Paints the player pool screen. It first sets g_screenListRect from the given rectangle, then
 * paints page 0 or page 1 according to g_squadPoolPage. On a full paint it adds the frame and the
 * two button rows, storing each button's rectangle in its ScreenButton slot, where the click code
 * hit-tests it. It also defines the helpers the pages share: dialog labels, the talent badge and
 * the squad costs.
 */
#include "screens/market/PlayerPoolScreen.h"

#include <algorithm>
#include <array>

#include "screens/market/PlayerPoolPages.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"
#include "ui/TalentColours.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// The shadow frame's ring width is the screen unit divided by this.
constexpr int kFrameRingsDivisor = 6;  // of the unit
constexpr int kDialogButtonCount = 5;

constexpr std::array<const char*, kActionButtonCount> kActionLabels = {"extend contract", "to transfer list", "lend"};
// These labels are in the order of buttons 4 to 8, and DialogButtonLabel indexes them that way.
constexpr std::array<const char*, kDialogButtonCount> kDialogLabels = {
    "players evaluation", "transfer list", "search player", "planing", "search by club"};

// count buttons side by side over the list's width, each with an eighth of
// its share left out at both ends.
void DrawButtonRow(DeviceContext& dc, int first, int count, int top, int height, const char* const* labels) {
    const Rect& list = g_screenListRect;
    // With a width of 600 and 3 buttons, share is 200, and each button spans from left+25 to
    // left+175 of its share.
    const int share = list.Width() / count;
    for (int i = 0; i < count; ++i) {
        const int left = list.left + i * share;
        ScreenButton(first + i) = Rect{left + share / 8, top, left + share - share / 8, top + height};
        DrawBevelButton(ScreenButton(first + i), labels[i], Skin(kButtonColour), dc, kShadeLimit);
    }
}

// The actions, the selected one inverted, a separator bar and the dialogs;
// the page buttons have no place on the screen.
void DrawButtonRows(DeviceContext& dc, int h) {
    const Rect& list = g_screenListRect;
    dc.SetTextColour(Skin(kTextColour));
    const int actionsTop = list.bottom + h / 2;
    DrawButtonRow(dc, kFirstActionButton, kActionButtonCount, actionsTop, h / 2, kActionLabels.data());
    // The selected action is inverted after the row is drawn, because drawing the buttons would
    // paint over the inversion.
    dc.InvertRect(ScreenButton(kFirstActionButton + g_squadPoolAction));
    // The separator sits a third of a unit below the action buttons, and the dialog buttons sit a
    // third of a unit below it.
    const int separatorTop = actionsTop + h / 2 + h / 3;
    FillTubeRect(Skin(kFrameColour), Rect{list.left, separatorTop, list.right, separatorTop + h / 8}, dc, 0);
    DrawButtonRow(dc, kPlayersEvaluationButton, kDialogButtonCount, separatorTop + h / 3, h / 3,
                  kDialogLabels.data());
    // The page buttons get empty rectangles, so a click on this screen's surface does not land on
    // them.
    ScreenButton(kFirstPoolPageButton) = ScreenButton(kFirstPoolPageButton + 1) = Rect{};
}

}  // namespace

// Valid only for buttons 4 to 8; button 4 maps to the first label.
const char* DialogButtonLabel(int button) { return kDialogLabels[static_cast<size_t>(button - kPlayersEvaluationButton)]; }

void DrawTalentBadge(DeviceContext& dc, const Rect& cell, int talent, int side) {
    const Point c = cell.Center();
    // The talent is four bits of a byte and may hold up to 15; the table has fewer colours.
    DrawShadedOctagon(g_talentColours[static_cast<size_t>(std::clamp(talent, 0, kTalentCount - 1))],
                      {c.x - side / 2, c.y - side / 2, c.x + side / 2, c.y + side / 2}, dc);
}

// Example: salary 1000, bonus 50, 20 expected matches and a wage bill of 100000 give (1000 + 1000)
// / (100 + 1) = 19, shown as 1.9 %. The + 1 keeps the divisor above zero when the wage bill is
// empty.
uint32_t SquadCosts::ShareOf(const CPlayer& player) const {
    return (player.GetSalary() + player.GetBonus() * expectedMatches) / (wageBill / 1000 + 1);
}

// Without a league the defaults stand: level 1, no match days, no matches and a wage bill of 0.
SquadCosts CostsOf(const CTeam& team, const CLeague* league) {
    SquadCosts costs;
    if (!league)
        return costs;
    costs.leagueLevel = league->division;
    costs.seasonMatchDays = league->GetMatchDayCount(true, true, true);
    costs.expectedMatches = team.GetExpectedMatches(*league);
    costs.wageBill = team.CalcSquadWageBill(*league);
    return costs;
}

void DrawPlayerPoolScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    // h is one screen unit. The list runs from one unit to ten units below the top, inset a
    // quarter unit at each side.
    const int h = rect.Height() / kScreenUnitsPerHeight;
    // Save and Restore bracket the background mode and whatever the pages change, such as the font
    // and the text colour.
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    g_screenListRect = Rect{rect.left + h / 4, rect.top + h, rect.right - h / 4, rect.top + 10 * h};
    if (g_squadPoolPage == kPoolPage) {
        // Only a full paint draws the frame; partial repaints draw over what already stands.
        if (full)
            DrawShadowFrame(g_screenListRect, h / kFrameRingsDivisor, Skin(kFrameColour), kShadeLimit, dc);
        DrawPoolPage(team, dc, g_manager.league);
    } else {
        DrawPlanningPage(team, dc, g_manager.league);
    }
    if (full)
        DrawButtonRows(dc, h);
    dc.Restore(saved);
}
