#pragma once

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/match/MatchOverviewLayout.h"

class CMatch;
class CTeam;

// The overview before the user's match: two pages that set the home team
// (left half) against the away team (right half). The strength page shows
// the teams' strength, formations, goalkeeper, spirits, training condition
// and coach, with the referees, the spectators and the prize money across
// the middle; the club page shows each club's card, its town on the nation
// map, its manager, cash, worth and media attention, with the betting
// quotas across the middle, and draws a red line from the away club's town
// to the home club's. Three pictures act as buttons: OK (right), cancel
// (left, strength page only) and the page switch.
//
//     CMatchOverviewDlg dlg;
//     if (dlg.Open(match))
//         ... the match day goes on ...
//
// A runner without a window is told the two teams; its answer decides.
class CMatchOverviewDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{500, 325};
    static constexpr unsigned kTravelTimer = 108;
    static constexpr unsigned kTravelTickMs = 100;

    // True when the user confirmed the match.
    bool Open(CMatch& match);
    // Paints the whole dialog for the current page into the area.
    void Draw(const Rect& area, DeviceContext& dc);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnTimer(unsigned id) override;

    // What the last layout placed, and the state the tests check.
    const MatchOverviewLayout& PaintedLayout() const { return layout_; }
    bool OnStrengthPage() const { return strengthPage_; }
    Point HomeTown() const { return homeTown_; }
    Point AwayTown() const { return awayTown_; }
    // The end of the travel line drawn so far; (0, 0) before it starts.
    Point TravelPoint() const { return travelPoint_; }
    int TravelSteps() const { return travelSteps_; }

private:
    void TurnPage();

    void DrawStrengthHalf(DeviceContext& dc, CTeam& team, int side);
    void DrawGeneral(DeviceContext& dc) const;
    void DrawClubHalf(DeviceContext& dc, const CTeam& team, int side) const;
    void DrawMaps(DeviceContext& dc);
    void DrawQuotas(DeviceContext& dc) const;
    static void DrawTravelLine(DeviceContext& dc, Point from, Point to);

    CMatch* match_ = nullptr;
    bool strengthPage_ = true;
    MatchOverviewLayout layout_;
    Point homeTown_{};
    Point awayTown_{};
    Point travelPoint_{};
    int travelSteps_ = 2;
    int travelStep_ = 0;
};
