#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/ComboBox.h"
#include "ui/ControlDialog.h"
#include "ui/EditLine.h"
#include "ui/PushButton.h"
#include "ui/Spin.h"
#include "ui/StaticText.h"

class CArena;

// The editor's "edit stadium" dialog. CArena::Edit fills the name and the
// score-board level before it runs and takes both back afterwards; the
// dialog changes the grid and the blocks on the arena itself.
//
// Four spins move the grid's edges: the lines left of and above the field
// (0-5 each), the field's columns and those right of it (3-8), the field's
// rows and those below it (2-7); a line comes or goes with empty blocks.
// The fifth spin picks the arena part (0 an empty block, 1-6 the block kinds
// 6 down to 1; it wraps round), shown beside it with its places. A click on
// a block of the grid gives it the part; the field's blocks stay. "back" is
// the only button.
class CEditArenaDlg : public ControlDialog {
public:
    static constexpr const char* kEditArenaTitle = "edit stadium";
    static constexpr Size kSizeInDialogUnits{388, 222};
    // Where the grid is drawn and the part shown, in pixels below the caption bar.
    static constexpr Rect kGridRect{20, 20, 350, 320};
    static constexpr Rect kPartPicture{450, 95, 500, 145};
    static constexpr int kPartCount = 7;
    // The spins by their template ids.
    static constexpr int kColumnsBefore = 1068;
    static constexpr int kColumnsAfter = 1071;
    static constexpr int kRowsBefore = 1072;
    static constexpr int kRowsAfter = 1075;
    static constexpr int kPartSpin = 1074;

    std::string name;
    uint8_t scoreBoard = 0;

    CEditArenaDlg();

    void SetArena(CArena* arena) { arena_ = arena; }

    // Runs the dialog modally; false when Escape or a runner's cancel ended it.
    bool Open();

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    // Enter and "back" take the name and the score board.
    void OnOK() override;
    void OnCancel() override;

    int Part() const { return part_; }
    // The client rectangles of the grid and the part's picture.
    Rect GridRect() const;
    Rect PartRect() const;
    Spin& SpinById(int id);
    const EditLine& SeatsLine() const { return seats_; }
    const EditLine& TotalSeatsLine() const { return totalSeats_; }
    EditLine& NameLine() { return name_; }
    ComboBox& ScoreBoardList() { return scoreBoard_; }
    const PushButton& BackButton() const { return back_; }
    // The places of the part, and of every block of the grid.
    static uint32_t PartPlaces(int part);
    uint32_t TotalPlaces() const;

private:
    void PlaceControls();
    void ShowGrid();
    void ShowPlaces();
    void TakeValues();
    // A spin moved: its grid line comes or goes, or the part turns.
    void OnSpin(const Spin& spin);
    // A click on a block gives it the part; false off the grid or on the field.
    bool SetBlockAt(Point p);
    void OnControlEvent(const ControlEvent& e) override;
    // Paints at once what a change shows: the grid, the part's picture, and
    // the controls, whose lines name the places.
    void Repaint(bool grid, bool part);
    void DrawPart(DeviceContext& dc) const;

    CArena* arena_ = nullptr;
    int part_ = 0;
    StaticText nameLabel_, seatsLabel_, totalSeatsLabel_, scoreBoardLabel_;
    EditLine name_, seats_, totalSeats_;
    ComboBox scoreBoard_;
    Spin columnsBefore_, columnsAfter_, rowsBefore_, rowsAfter_, partSpin_;
    PushButton back_;
};
