/*
 * Paints the six defence-system buttons as a stair and turns a click on one of them into the
 * team's defence system. Drawing stores each button's rectangle in entries 0-5 of
 * g_screenButtonRects, and OnDefenceSystemButton tests those, so a click only works after a paint
 * of the current screen.
 */
#include "screens/squad/DefenceSystemButtons.h"

#include <string>

#include "screens/squad/DefenceSystemLabels.h"
#include "screens/shell/ScreenState.h"
#include "squad/Tactics.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "world/Team.h"

void DrawScreenButton(DeviceContext& dc, const Rect& r, const std::string& text) {
    // The previous text colour is restored afterwards so the caller's colour survives.
    const Colour old = dc.SetTextColour(g_skinColours[kButtonTextColour]);
    DrawBevelButton(r, text, g_skinColours[kButtonFaceColour], dc, kButtonShade);
    dc.SetTextColour(old);
}

void DrawDefenceSystemButtons(DeviceContext& dc, const Rect& screen, int rowsUp, const CTeam& team) {
    const int w = screen.Width() / kButtonsAcross, h = screen.Height() / kButtonsDown;
    // Example: a 1000x800 screen gives w 200 and h 40; with rowsUp 1 the first button spans right
    // - 200 to right, bottom - 80 to bottom - 40.
    Rect button{screen.right - w, screen.bottom - (rowsUp + 1) * h, screen.right, screen.bottom - rowsUp * h};
    for (int k = 0; k < kDefenceSystemCount; ++k) {
        g_screenButtonRects[static_cast<size_t>(k)] = button;
        DrawScreenButton(dc, button, std::string(DefenceSystemLabel(kDefenceSystemCount - k)));
        // Each step up is an eighth of a width narrower on the left and one height higher, so in
        // the example the next button starts 25 pixels further right and 40 higher.
        button.left += w / 8;
        button.Offset(0, -h);
    }
    // A damaged save's system past the buttons names no button rectangle.
    if (team.defenceSystem >= 1 && team.defenceSystem <= kDefenceSystemCount)
        dc.InvertRect(g_screenButtonRects[static_cast<size_t>(DefenceSystemButton(team.defenceSystem))]);
}

bool OnDefenceSystemButton(CTeam& team, Point p) {
    for (int k = 0; k < kDefenceSystemCount; ++k)
        if (g_screenButtonRects[static_cast<size_t>(k)].Contains(p)) {
            // Button k stands for system 6 - k, the reverse of the order drawn. Clearing
            // markingAssignments drops all man-to-man markings, since they depend on the system.
            team.defenceSystem = static_cast<uint8_t>(kDefenceSystemCount - k);
            team.markingAssignments = 0;
            return true;
        }
    return false;
}
