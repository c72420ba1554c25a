/*
 * Paints the match options panel from a MatchOptionValues snapshot into the rectangles the layout
 * placed. The lineup button and the assistant icon appear only for the user's match, followed by
 * each bar under its label and the three switches. Bar fills come from the *Shown functions, which
 * use the same maxima as the *At functions that read clicks.
 */
#include "app/MatchOptionBars.h"
#include "app/MatchScreenPanels.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/SkinFiles.h"
#include "ui/Shading.h"

namespace {

constexpr Colour kOptionsPanelColour = 0x00584838;
constexpr Colour kOptionsBarColour = 0x00A08060;
constexpr Colour kSwitchColour = 0x00907050;
constexpr Colour kLabelColour = kWhite;
constexpr int kOptionsPanelRings = 6;

void DrawLabel(DeviceContext& dc, const Rect& r, const char* text) {
    dc.SelectFont(Font::Point(g_fontFaceName, r.Height() * 5));
    dc.SetTextColour(kLabelColour);
    dc.DrawText(text, r, TextLeft | TextBottom | TextSingleLine);
}

// The value's part of the bar from its left edge is shown inverted.
void DrawBar(DeviceContext& dc, const Rect& r, int shownWidth) {
    FillRaisedRect(r, kOptionsBarColour, true, 0, dc);
    // Example: a bar 120 wide showing a speed of 30 out of 60 has its left 60 pixels inverted.
    // TextSpeedShown counts from the other end, so a higher text speed inverts less of its bar.
    dc.InvertRect(Rect{r.left, r.top, r.left + shownWidth, r.bottom});
}

void DrawSwitch(DeviceContext& dc, const Rect& r, const char* text, bool on) {
    dc.SetTextColour(kBlack);
    DrawBevelButton(r, text, kSwitchColour, dc, 0);
    // A switch that is on is inverted over its whole rectangle, text included.
    if (on)
        dc.InvertRect(r);
}

}  // namespace

void DrawMatchOptions(DeviceContext& dc, const MatchScreenLayout& l, const MatchOptionValues& v,
                      const Bitmap& pictures) {
    FillSoftEdgedRect(dc, l.options, kOptionsPanelColour, kOptionsPanelRings);
    dc.SetBackMode(BackMode::Transparent);
    const auto& c = l.controls;
    if (v.userPlays) {
        dc.SetTextColour(kBlack);
        DrawBevelButton(c[kMatchToLineup], "lineup", kSwitchColour, dc, 0);
        // The icon needs the loaded pictures; without them its place stays empty. The cell depends
        // on whether the assistant substitutes.
        if (v.hasAssistant && !pictures.IsEmpty())
            dc.StretchBlt(c[kMatchAssistant], pictures, v.assistantSubstitutes ? kAssistantOnIcon : kAssistantOffIcon,
                          RasterOp::Copy);
    }
    DrawLabel(dc, l.labels[kMatchSpeed], "speed");
    DrawBar(dc, c[kMatchSpeed], SpeedShown(c[kMatchSpeed], v.sliceUnits));
    DrawLabel(dc, l.labels[kMatchEvents], "events");
    DrawBar(dc, c[kMatchEvents], CommentChanceShown(c[kMatchEvents], v.commentChance));
    DrawLabel(dc, l.labels[kMatchTextSpeed], "text-speed");
    DrawBar(dc, c[kMatchTextSpeed], TextSpeedShown(c[kMatchTextSpeed], v.textSpeed));
    DrawSwitch(dc, c[kMatchShowPenalties], "show penalties", v.showPenalties);
    DrawSwitch(dc, c[kMatchShowDetails], "show details", v.showDetails);
    DrawSwitch(dc, c[kMatchBreak], "break", v.paused);
}
