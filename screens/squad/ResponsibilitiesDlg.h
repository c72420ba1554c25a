#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/squad/ResponsibilitiesLayout.h"

class CPlayer;
class CTeam;

// The team's responsibilities: the three ranked lists the match takes its
// captain, its 7m takers and its 7m goalkeeper from, one tab each, twelve
// rows at a time with rank, name, positions, strength class, special
// skills and age. The user selects a row and moves it up or down, or sends
// it to the first rank with a double click; in the captain list a former
// captain keeps his place and is drawn in grey. The lists are changed in
// place, so OK only closes the dialog.
//
//     CResponsibilitiesDlg dlg;
//     dlg.RunForTeam(club);
//
// Every squad player not yet listed is added at the end of each list
// before it opens (the 7m goalkeeper list takes goalkeepers only). A runner
// without a window leaves the lists so completed.
class CResponsibilitiesDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{360, 270};
    static constexpr int kRows = ResponsibilitiesLayout::kRows;

    CResponsibilitiesDlg() = default;
    CResponsibilitiesDlg(const CResponsibilitiesDlg&) = delete;
    CResponsibilitiesDlg& operator=(const CResponsibilitiesDlg&) = delete;

    void RunForTeam(CTeam& team);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;
    void OnRButtonDown(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;

    // The player of the listed row under the point; null elsewhere.
    CPlayer* PlayerAt(Point p) const;

    // What the last layout placed, and the state the tests check.
    const ResponsibilitiesLayout& PaintedLayout() const { return layout_; }
    int Role() const { return role_; }
    int FirstRow() const { return firstRow_[static_cast<size_t>(role_)]; }
    int Selection() const { return selection_[static_cast<size_t>(role_)]; }

private:
    const std::vector<uint8_t>& List() const;
    int EntryCount() const { return static_cast<int>(List().size()); }
    int LastFirstRow() const { return EntryCount() - kRows; }
    int& First() { return firstRow_[static_cast<size_t>(role_)]; }
    int& Selected() { return selection_[static_cast<size_t>(role_)]; }
    // The entry of the shown row under the point, -1 when none.
    int EntryAt(Point p) const;

    // One click on the scroll bar, the list or a move button; true when it
    // changed something.
    bool OnListClick(Point p);
    bool OnMoveClick(Point p);

    void PaintFrame(DeviceContext& dc) const;
    void PaintTabs(DeviceContext& dc) const;
    void PaintList(DeviceContext& dc) const;
    void PaintRow(DeviceContext& dc, int entry, const Rect& row) const;
    void PaintScrollBar(DeviceContext& dc) const;

    CTeam* team_ = nullptr;
    int role_ = kCaptainRole;
    std::array<int, kResponsibilityRoleCount> firstRow_{};
    std::array<int, kResponsibilityRoleCount> selection_{-1, -1, -1};
    ResponsibilitiesLayout layout_;
};
