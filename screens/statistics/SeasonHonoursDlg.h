#pragma once

#include "engine/SeasonHonours.h"
#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/statistics/SeasonHonoursLayout.h"

// The season honours of the user's continent, nation and league: the cards
// of the national and continental players of the year and of the
// goal-getter with their clubs and the goals, the league's all-star team,
// the nation's champion and cup winner with their crests. A right click
// on a card opens the player's card; the OK square closes it.
//
//     CSeasonHonoursDlg dlg;
//     dlg.Open(honours);
//
// A runner without a window is told the honours line by line.
class CSeasonHonoursDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{460, 319};
    // The columns of the cards, left to right.
    enum CardColumn : int { kNationalColumn, kContinentalColumn, kGoalGetterColumn };

    bool Open(const SeasonHonours& honours);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnRButtonDown(unsigned flags, Point p) override;

    const SeasonHonoursLayout& PaintedLayout() const { return layout_; }
    // The player of a card column; null past them.
    CPlayer* PlayerOfColumn(int column) const;

private:
    void DrawPlayerColumns(DeviceContext& dc) const;
    void DrawAllStarTeam(DeviceContext& dc) const;
    void DrawNationalTitles(DeviceContext& dc) const;
    void DrawTeam(DeviceContext& dc, const CTeam& team, const Rect& band, const Rect& name, const Rect& crest) const;
    void SelectTableFont(DeviceContext& dc) const;

    SeasonHonours honours_;
    SeasonHonoursLayout layout_;
};
