#pragma once

#include <cstdint>
#include <vector>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/market/TransferListLayout.h"
#include "screens/market/TransferListRows.h"

class CNation;
class CTeam;

// A nation's transfer market: its listed players, then its free players,
// seventeen rows at a time, sorted by the clicked header (strength at
// first) and cut at the minimum strength of the buttons "1" to "10",
// which stays set for the next opening. A click selects a row; "negotiate"
// or a double click on the list acts on it: an own player may be taken
// off the list, with another player the meeting day is fixed and the
// talks start. A right click on a listed player shows his card; the close
// picture ends the dialog.
//
//     CTransferListDlg dlg;
//     dlg.Open(g_manager.nation, team);
//
// A runner without a window is told the shown players in their order, and
// its choice acts on that player as "negotiate" would.
class CTransferListDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{620, 400};
    static constexpr int kShownRows = TransferListLayout::kRows;

    // Shows the market until the close picture ends it.
    void Open(CNation* nation, CTeam* team);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;
    void OnRButtonDown(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;

    // What the last layout placed, and the state the tests check.
    const TransferListLayout& PaintedLayout() const { return layout_; }
    const std::vector<TransferListRow>& Rows() const { return rows_; }
    const std::vector<uint16_t>& Order() const { return order_; }

    int sortColumn = kTransferListStrengthColumn;
    int selectedRow = -1;  // an index into the order
    int firstShownRow = 0;

private:
    void FillList();
    void SortList();
    void ActOnSelection();
    // Asks whether to take the own player off the list, and does.
    void OfferWithdrawal(const TransferListRow& row);
    // Fixes the day and opens the talks with another club's or a free player.
    void StartTalks(const TransferListRow& row);
    int LastFirstRow() const;
    // The row of the order a point of the list stands on; -1 off the rows.
    int RowAt(Point p) const;

    void DrawStrip(DeviceContext& dc) const;
    void DrawHeader(DeviceContext& dc) const;
    void DrawList(DeviceContext& dc) const;
    void DrawRow(DeviceContext& dc, int line, const TransferListRow& row) const;
    void DrawScrollBar(DeviceContext& dc) const;
    // Onto the dialog's picture alone: a rectangle inverted (the minimum's
    // button, the selected row when shown), or the list on its ground.
    void InvertOnPicture(const Rect& r);
    void InvertMinimumButton();
    void InvertSelectedRow();
    void RepaintList();
    void SelectPaintTools(DeviceContext& dc) const;
    Rect Background() const;

    CNation* nation_ = nullptr;
    CTeam* team_ = nullptr;
    std::vector<TransferListRow> rows_;
    std::vector<uint16_t> order_;
    TransferListLayout layout_;
};
