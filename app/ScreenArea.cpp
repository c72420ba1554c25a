/*
 * Paints the screen area's mode buttons and the user team's gauges and score line.
 */
#include "app/ScreenArea.h"

#include "world/Match.h"
#include "world/Team.h"

void PaintModeButtons(DeviceContext& dc, const ScreenAreaLayout& layout, const Bitmap& modeButtons, int screenId) {
    // The bitmap is a grid of kModeButtonCount cells across and kModeButtonRows down.
    const int cellWidth = modeButtons.Width() / kModeButtonCount;
    const int cellHeight = modeButtons.Height() / kModeButtonRows;
    const StretchMode old = dc.SetStretchMode(StretchMode::Nearest);
    for (int i = 0; i < kModeButtonCount; ++i) {
        const Point corner = layout.controlRects[i].TopLeft();
        // The button of the open screen (screenId i + 1) takes its cell from the second row, e.g.
        // screen 3 lights button 2.
        const int cellTop = screenId == i + 1 ? cellHeight : 0;
        dc.StretchBlt({corner.x, corner.y, corner.x + layout.buttonWidth, corner.y + layout.buttonHeight}, modeButtons,
                      {i * cellWidth, cellTop, (i + 1) * cellWidth, cellTop + cellHeight}, RasterOp::Copy);
    }
    // Puts back the stretch mode that was set before.
    dc.SetStretchMode(old);
}

void PaintRunningTeamPanel(DeviceContext& dc, const ScreenAreaLayout& layout, CTeam& userTeam,
                           const CMatch* shownMatch) {
    constexpr bool kLineup = false;  // the gauges count the lineup, not the whole squad
    // The flag chooses the offence bar (true) or the defence bar (false).
    userTeam.DrawAttackDefenceBar(layout.offenceBar, dc, true);
    userTeam.DrawAttackDefenceBar(layout.defenceBar, dc, false);
    userTeam.DrawConditionGauge(kGaugeFreshness, kLineup, dc, layout.freshness);
    userTeam.DrawConditionGauge(kGaugeFitness, kLineup, dc, layout.fitness);
    userTeam.DrawConditionGauge(kGaugeFightingSpirit, kLineup, dc, layout.fightingSpirit);
    userTeam.DrawConditionGauge(kGaugeTeamSpirit, kLineup, dc, layout.teamSpirit);
    // The score line is drawn only while a match is shown.
    if (shownMatch)
        shownMatch->DrawScoreLine(layout.scoreLine, dc);
}
