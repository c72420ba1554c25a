#pragma once

#include <cstdint>
#include <vector>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/market/TransferPlanLayout.h"
#include "screens/market/TransferPlanRows.h"

class CNation;
class CTeam;

// "planing - upcoming transfers": the transfers agreed for the change of
// season, of the club ("own team") or of its nation ("nation"), fifteen
// rows at a time, sorted by the clicked header among position, strength,
// talent and age (strength at first). The tab chosen last is shown at the
// next opening; a right click shows a player's card. It changes nothing.
//
//     CTransferPlanDlg dlg;
//     dlg.Open(club, nation);
//
// A runner without a window is told the shown players in their order.
class CTransferPlanDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{432, 300};
    static constexpr int kShownRows = TransferPlanLayout::kRows;

    bool Open(CTeam* club, CNation* nation);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnRButtonDown(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;

    const TransferPlanLayout& PaintedLayout() const { return layout_; }
    const std::vector<TransferPlanRow>& Rows() const { return rows_; }
    const std::vector<uint16_t>& Order() const { return order_; }

    int sortColumn = kPlanByStrength;
    int firstRow = 0;

private:
    void FillLists();
    void DrawList(DeviceContext& dc) const;
    // Onto the dialog's picture alone: a rectangle inverted (the shown
    // list's tab, a sort header), or the list, which fills its own ground.
    void InvertOnPicture(const Rect& r);
    void InvertShownTab();
    void RepaintList();

    CTeam* club_ = nullptr;
    CNation* nation_ = nullptr;
    std::vector<TransferPlanRow> rows_;
    std::vector<uint16_t> order_;
    TransferPlanLayout layout_;
};
