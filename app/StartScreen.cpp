/*
 * Lays out, paints and hit-tests the start screen's menu. LayOutStartScreen derives each rectangle
 * from the client size. DrawStartScreen paints the background picture, the menu entries and the
 * version line, and stores the rectangles in controlRects. HitTestStartScreen looks clicks up in
 * those stored rectangles, so hit tests use whatever the last paint stored.
 */
#include "app/StartScreen.h"

#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"

const std::array<std::string, kGameMenuItemCount> g_gameMenuItems = {
    "start new game", "load game", "edit game data", "game options", "sound options", "quit",
};
const std::string g_versionText = "Corvanta - version 2.0";

namespace {

constexpr int kUnitsPerHeight = 20;
constexpr int kFirstEntryUnits = 4;   // the first entry's top, in units
constexpr int kEntryPitchUnits = 2;   // an entry and the gap below it
constexpr int kEntryEdgeColour = 6;
constexpr const char* kVersionSuffix = "S";
constexpr const char* kMensWorld = "Men's handball";
constexpr const char* kWomensWorld = "Women's handball";

}  // namespace

StartScreenLayout LayOutStartScreen(const Rect& client) {
    const int width = client.Width();
    // Sizes are in twentieths of the client height. With a client 600 high, u = 30, the first
    // entry spans 120 to 150, and each next one starts 60 pixels lower.
    const int u = client.Height() / kUnitsPerHeight;
    StartScreenLayout layout;
    Rect entry{client.left + width / 3, client.top + kFirstEntryUnits * u, client.right - width / 3,
               client.top + kFirstEntryUnits * u + u};
    for (int k = 0; k < kGameMenuItemCount; ++k) {
        layout.controls[k] = entry;
        entry.Offset(0, kEntryPitchUnits * u);
    }
    // The version line keeps the bottom unit less a quarter: with u = 30 it starts 30 - 7 = 23
    // pixels above the bottom.
    layout.versionLine = {client.left, client.bottom - u + u / 4, client.right, client.bottom};
    Rect worldSwitch = layout.versionLine;
    // The world switch is a square at the right end of the version line, as wide as the line is
    // high.
    worldSwitch.left = client.right - layout.versionLine.Height();
    layout.controls[kWorldSwitchControl] = worldSwitch;
    return layout;
}

void DrawStartScreen(DeviceContext& dc, const Rect& client, bool variantWorld, ControlRects& controlRects) {
    // The saved state is restored at the end, so the stretch mode, text colour, background mode
    // and font set here do not reach the caller.
    const int saved = dc.Save();
    if (!g_bmpKeyVisual.IsEmpty()) {
        dc.SetStretchMode(StretchMode::Nearest);
        dc.StretchBlt(client, g_bmpKeyVisual, Rect{0, 0, g_bmpKeyVisual.Width(), g_bmpKeyVisual.Height()},
                      RasterOp::Copy);
    }
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(g_skinColours[kTextColour]);

    const StartScreenLayout layout = LayOutStartScreen(client);
    controlRects = layout.controls;
    for (int k = 0; k < kGameMenuItemCount; ++k)
        DrawPushButton(layout.controls[k], g_gameMenuItems[k], g_skinColours[kEntryEdgeColour], dc, true);

    const Rect& line = layout.versionLine;
    dc.SelectFont(Font::Point(g_fontFaceName, line.Height() * kTenthsPerPixelOfHeight));
    dc.DrawText(g_versionText + kVersionSuffix, line, TextLeft | TextVCenter | TextSingleLine);
    Rect label = line;
    // The world name ends just left of the switch square.
    label.right -= line.Height();
    dc.DrawText(variantWorld ? kWomensWorld : kMensWorld, label, TextRight | TextVCenter | TextSingleLine);
    dc.Restore(saved);
}

int HitTestStartScreen(const ControlRects& controlRects, Point p) {
    // Only the menu entries and the world switch answer; other slots of controlRects are skipped.
    // The first matching slot wins, and -1 means no control was hit.
    for (int k = 0; k < kControlRectCount; ++k)
        if ((k < kGameMenuItemCount || k == kWorldSwitchControl) && controlRects[k].Contains(p))
            return k;
    return -1;
}
