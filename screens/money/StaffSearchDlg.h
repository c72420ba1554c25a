#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "squad/StaffHiring.h"

class CLeague;
class CNation;

// The free coaches or goalkeeper coaches of a nation, each with the yearly
// salary and the years he asks of the club, for the user to pick one. One
// dialog object serves a whole search: it draws the demands when it first
// opens and keeps them, and the refusals the caller marks, each time it
// opens again.
//
//     CStaffSearchDlg search;
//     for (int i; (i = search.BuildCandidateList(nation, league, false)) >= 0;)
//         if (!negotiate(i))
//             search.MarkRefused(i);
//
// Without a window the runner's choice picks the candidate.
class CStaffSearchDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{400, 300};
    static constexpr int kRows = 14;

    CStaffSearchDlg() = default;
    CStaffSearchDlg(const CStaffSearchDlg&) = delete;
    CStaffSearchDlg& operator=(const CStaffSearchDlg&) = delete;

    // Runs the dialog on the pool; the candidate chosen when it ended with
    // OK, else -1.
    int BuildCandidateList(CNation& nation, const CLeague& league, bool keeperCoach);
    // The candidate turned the club down: he shows "refused" and cannot be
    // chosen again.
    void MarkRefused(int candidate);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }
    bool ScriptMayAnswer() const override { return true; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;

    // What the last paint placed and what the search holds.
    const std::vector<StaffDemand>& Demands() const { return demands_; }
    int Selected() const { return selected_; }
    int ScrollPos() const { return scrollPos_; }

    // The list's rows and scroll bar; a click or the wheel repaints them
    // alone, over the dialog's picture, which shows below the last row.
    void DrawList(DeviceContext& dc);

private:
    void RepaintList();
    int PoolSize() const;
    // The candidate of the row under the point when he may be chosen, else -1.
    int ChoiceAt(Point p) const;
    std::vector<std::string> RowTexts(int candidate) const;
    void DrawFrame(const Rect& content, DeviceContext& dc);

    Rect scrollBarRect_;
    std::array<Rect, kRows> rowRects_{};
    int scrollPos_ = 0;
    Rect listRect_;
    Rect cancelRect_;
    Rect okRect_;
    const CLeague* league_ = nullptr;
    bool keeperCoach_ = false;
    int selected_ = -1;
    std::vector<StaffDemand> demands_;
    CNation* nation_ = nullptr;
};
