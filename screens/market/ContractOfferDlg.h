#pragma once

#include <cstdint>
#include <optional>

#include "platform/Bitmap.h"
#include "platform/Colour.h"
#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/market/ContractOfferLayout.h"
#include "transfers/ContractNegotiation.h"
#include "ui/TipBox.h"

// An offer's terms before this one are sums of money.
constexpr int kMoneyTermCount = 4;
// The monitor's ground and the skin colour of its marks.
constexpr Colour kMonitorGreen = Rgb(0, 32, 0);
constexpr int kYellow = 12;

// The window in which the user negotiates a contract by hand: the other
// side's heartbeat on a monitor, the terms as a table with marker balls,
// the selected term's value as notes, and a status panel. In expert mode
// the user drags notes into the "+" or "-" box (or clicks the small buttons
// above and below them); in easy mode a click on a term makes an offer.
//
//     CContractOfferDlg dlg;
//     dlg.title = "1. offer";
//     dlg.terms[0] = 200'000;
//     dlg.interest[0] = 1000;
//     if (dlg.Open(factor, kind))
//         ...book dlg.terms
//
// A tip over the note cells tells how, when the user wants tips.
//
// Without a window the runner's accept choice means the other side signs
// the terms as they stand; any other answer is a cancel.
class CContractOfferDlg : public ModalDialog, public Window, public ContractNegotiation {
public:
    static constexpr int kAcceptChoice = 1;
    static constexpr Size kSizeInDialogUnits{534, 370};
    static constexpr unsigned kMonitorTimer = 105;
    static constexpr unsigned kCloseTimer = 106;
    static constexpr unsigned kCloseTickMs = 30;
    static constexpr unsigned kTipTimer = 108;
    static constexpr unsigned kTipDelayMs = 1000;
    static constexpr int kCloseTicks = 50;
    static constexpr int kSweepStep = 6;  // pixels the trace moves each tick

    CContractOfferDlg() = default;
    CContractOfferDlg(const CContractOfferDlg&) = delete;
    CContractOfferDlg& operator=(const CContractOfferDlg&) = delete;

    // factor: the other side's patience in per mille. True when the other
    // side signed; the caller then reads the terms back.
    bool Open(int32_t& factor, int32_t& kind);
    // A note dropped at `p`: into the "+" or "-" box it changes the selected term.
    void DropNote(Point p, bool redraw);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }
    bool ScriptMayAnswer() const override { return true; }

    void OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonUp(unsigned flags, Point p) override;
    void OnMouseMove(unsigned flags, Point p) override;
    void OnTimer(unsigned id) override;

    // The heart's curve at `x` of a beat `period` pixels long, `height` high:
    // flat once the talks have failed.
    int GetHeartbeatAmplitude(int x, int period, int height) const;
    // Paces the monitor's timer to `bpm` and colours its trace; 0 keeps the pace.
    void SetHeartRate(int bpm);

    // What the last layout placed, and the state the tests check.
    const ContractOfferLayout& PaintedLayout() const { return layout_; }
    bool IsExpert() const;
    bool IsDragging() const { return dragging_; }
    int SweepPosition() const { return sweep_; }
    unsigned MonitorInterval() const { return interval_; }
    int CloseCountdown() const { return closeCountdown_; }
    bool IsTipShown() const { return tip_.IsShown(); }

protected:
    void OnPlayerContent() override;

private:
    void LayOut();
    void MonitorTick();
    void DrawTrace(DeviceContext& dc);
    void DrawTimeBar(DeviceContext& dc) const;
    void DrawMonitorGrid(DeviceContext& dc) const;

    void PaintFrame(DeviceContext& dc) const;
    void PaintBackground(DeviceContext& dc) const;
    void DrawContents(DeviceContext& dc, bool full);
    // After a change: the contents painted again over the window's picture,
    // the monitor left as it is.
    void RedrawContents();
    void PaintTable(DeviceContext& dc) const;
    void PaintRow(DeviceContext& dc, const ContractTermRow& row) const;
    void PaintMarker(DeviceContext& dc, int term) const;
    void PaintValuePanel(DeviceContext& dc) const;
    void PaintEasyHelp(DeviceContext& dc) const;
    void PaintNoteColumns(DeviceContext& dc) const;
    void PaintStatus(DeviceContext& dc) const;
    void PaintBoxes(DeviceContext& dc) const;

    // Term markers, flags and note clicks; true when the click was used.
    bool ClickNotes(Point p);
    void StartDrag(int note);
    void DrawDraggedNote(Point p);
    void RestoreUnderNote();
    // The tip over the note cells, while the user wants tips in expert mode.
    bool TipsOn() const;
    Rect NoteRow() const;
    void MoveTip(Point p);

    ContractOfferLayout layout_;
    int selectedTerm_ = 0;
    bool answered_ = false;  // a runner without a window decided
    bool signed_ = false;

    // The heart monitor.
    int sweep_ = 0;
    Point previous_;
    Point current_;
    Colour glow_ = Rgb(64, 16, 16);
    Colour line_ = Rgb(196, 64, 64);
    unsigned interval_ = 0;

    // The dragged note and what its picture covers.
    bool dragging_ = false;
    int dragNote_ = 0;
    std::optional<Point> noteCorner_;
    Bitmap underNote_;

    int closeCountdown_ = 0;

    TipBox tip_;
    Point tipPointer_;
};
