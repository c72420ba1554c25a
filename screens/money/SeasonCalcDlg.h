#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ModalRunner.h"
#include "platform/Window.h"

class CLeague;
class CTeam;

// The season's calculation of the user's club: the forecast's revenues and
// expenses in a table with the gain or loss they come to. In forecast mode
// a row's label opens the club finances dialog on the row's page, where the
// user changes what the forecast reckons with; in figures mode, at the
// season end, each cell shows what was booked with the forecast in
// brackets:
//
//     CSeasonCalcDlg dlg;
//     dlg.Open(club, league, true);
class CSeasonCalcDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{480, 380};
    static constexpr int kRows = 13;
    static constexpr int kColumns = 3;
    static constexpr int kTitleHeight = 30;
    // The gain or loss row.
    static constexpr int kBalanceRow = kRows - 1;

    // With the forecast flag the forecast is worked out first. True when
    // closed with OK.
    bool Open(CTeam* team, const CLeague* league, bool forecast);
    // Shows the forecast as it stands, without working it out first.
    bool Show(CTeam* team, const CLeague* league, bool forecast);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;

    // The texts of a row's revenue and expense cells as the mode shows
    // them; empty where the row has none.
    std::string RevenueText(int row) const;
    std::string ExpenseText(int row) const;
    std::string LabelText(int row) const;

    // What the last paint placed: the label cell of row r at index r.
    const std::array<Rect, kRows>& LabelRects() const { return labelRects_; }
    const Rect& CloseRect() const { return closeRect_; }

private:
    // The page word of the club finances dialog that a row's label opens;
    // 0 for none.
    static int PageOfRow(int row);
    std::string Caption() const;
    Rect Cell(const Rect& table, int row, int column) const;
    void PaintTable(DeviceContext& dc, const Rect& table);
    void PaintRow(DeviceContext& dc, const Rect& table, int row);
    // A value cell's text, its colour and the colour of the bar under it.
    struct ValueLook {
        std::string text;
        Colour textColour;
        Colour barColour;
    };
    void PaintValue(DeviceContext& dc, const Rect& cell, const ValueLook& look, int column, int64_t booked,
                    int64_t forecast);

    CTeam* team_ = nullptr;
    const CLeague* league_ = nullptr;
    uint8_t forecastMode_ = 1;
    std::array<Rect, kRows> labelRects_{};
    Rect closeRect_;
};
