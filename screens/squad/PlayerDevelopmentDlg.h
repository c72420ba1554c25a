#pragma once

#include <vector>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/squad/PlayerDevelopmentLayout.h"
#include "world/PlayerDevelopment.h"

// The report of the user's players' half year, "player's development":
// one row per squad player with his position, name, the trend his draw went
// by, his strength class before, a growing row of pictures of the kind of
// his development and, once the row is complete, his class now. The rows
// fill in one after the other, a picture every half second; a player whose
// class changed gets ten pictures and one more beside his new class.
//
//     if (std::optional<SquadDevelopment> squad = world.DoHalfYearLeagueStep()) {
//         CPlayerDevelopmentDlg report;
//         report.CollectPlayers(*squad);
//     }
//
// The changes are made before it opens; it only tells them. OK while the
// rows still fill in completes them all, the next OK closes the report.
class CPlayerDevelopmentDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{420, 340};
    static constexpr unsigned kTimerId = 103;
    static constexpr unsigned kTickMs = 500;
    static constexpr int kRows = PlayerDevelopmentLayout::kRows;
    // A row is complete, its new class shown, once its steps pass this.
    static constexpr int kLastPictureStep = 9;

    CPlayerDevelopmentDlg() = default;
    CPlayerDevelopmentDlg(const CPlayerDevelopmentDlg&) = delete;
    CPlayerDevelopmentDlg& operator=(const CPlayerDevelopmentDlg&) = delete;

    // Takes the squad's rows and runs the report.
    void CollectPlayers(const SquadDevelopment& squad);

    ModalRecord Describe() const override;
    // A runner without a window has nothing to decide.
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnPaint(DeviceContext& dc) override;
    void OnTimer(unsigned id) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;

    // What the last layout placed, and the state the tests check.
    const PlayerDevelopmentLayout& PaintedLayout() const { return layout_; }
    int FirstRow() const { return firstRow_; }
    int AnimatedRow() const { return animRow_; }
    int Steps(int row) const { return steps_[static_cast<size_t>(row)]; }
    bool IsAnimating() const { return animRow_ < RowCount(); }

private:
    int RowCount() const { return static_cast<int>(squad_.players.size()); }
    // Scrolls so that `row` is the first shown, as far as the rows reach.
    void ScrollTo(int row);
    void CompleteAllRows();
    // The table, or one of its rows, painted onto the window's picture alone.
    void RepaintTable();
    void RepaintRow(int index);

    void PaintFrame(DeviceContext& dc) const;
    void PaintTable(DeviceContext& dc) const;
    void PaintScrollColumn(DeviceContext& dc) const;
    void PaintRow(DeviceContext& dc, int index, const Rect& row) const;
    void PaintPictures(DeviceContext& dc, const PlayerDevelopment& player, int steps, const Rect& cell) const;

    SquadDevelopment squad_;
    std::vector<int> steps_;  // per row: the timer steps shown
    int animRow_ = 0;
    int firstRow_ = 0;
    PlayerDevelopmentLayout layout_;
};
