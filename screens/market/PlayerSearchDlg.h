#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/market/PlayerSearchLayout.h"
#include "ui/ComboBox.h"
#include "ui/ControlDialog.h"
#include "ui/EditLine.h"

class CPlayer;
class CTeam;

// "search player": the filters of the world-wide player search as buttons
// that toggle (a set one is shown inverted), a name line and two lists each
// of playing-style qualities and of character traits; "search" fills the
// list of eight rows with every league player who passes them all, in the
// world's order. A click selects a row, a right click shows the player's
// card, a double click or "negotiation" starts transfer talks with him
// (StartTransferTalks), "information" shows the selected player's card.
//
//     CPlayerSearchDlg dlg;
//     dlg.Open(club);
//
// A runner without a window is told the results; its choice starts talks
// with that one as "negotiation" would.
class CPlayerSearchDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{640, 440};
    static constexpr int kShownRows = PlayerSearchLayout::kRows;
    // Ages 17-21, 22-25, 26-32 and 33 on, as bits of age - 17.
    static constexpr uint32_t kAgeBandMasks[PlayerSearchLayout::kAgeBands] = {0x1F, 0x1E0, 0xFE00, 0xFFFF0000};

    CPlayerSearchDlg();

    // Clears the filters and shows the search for the team until the close
    // picture ends it.
    void Open(CTeam* team);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;
    void OnRButtonDown(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;

    // Reads the name and the lists and searches the world with the filters.
    void RunSearch();

    // What the last layout placed, and the state the tests check and set.
    const PlayerSearchLayout& PaintedLayout() const { return layout_; }
    const std::vector<CPlayer*>& Results() const { return results_; }
    const std::vector<std::string>& ResultClubNames() const { return resultClubNames_; }
    EditLine& NameLine() { return nameEdit_; }

    int selectedRow = -1;  // an index into the results
    int firstShownRow = 0;
    uint16_t nationNumber = 0;
    bool domesticOnly = false;
    uint16_t characterMask = 0;
    uint16_t styleMask = 0;
    uint32_t ageMask = 0;
    uint16_t skillMask = 0;
    uint8_t positionMask = 0;
    uint16_t strengthMask = 0;
    uint8_t talentMask = 0;
    bool fixedFeeOnly = false;
    bool endingContractOnly = false;

private:
    // A filter button under the point toggles its filter; its rectangle, or
    // null when there is none.
    const Rect* ToggleFilter(Point p);
    // Whether a control gave up the focus.
    bool DropFocus();
    int RowAt(Point p) const;
    void ShowCardOf(int result);
    void StartNegotiation();

    void DrawPanels(DeviceContext& dc) const;
    void DrawFilterButtons(DeviceContext& dc) const;
    void DrawResultList(DeviceContext& dc) const;
    // Onto the dialog's picture alone: a rectangle inverted, or the result
    // list on its ground.
    void InvertOnPicture(const Rect& r);
    void RepaintList();
    void SelectPaintTools(DeviceContext& dc) const;
    Rect Background() const;
    void DrawScrollBar(DeviceContext& dc) const;

    CTeam* team_ = nullptr;
    std::vector<CPlayer*> results_;
    std::vector<std::string> resultClubNames_;
    std::vector<uint8_t> resultLeagueLevels_;
    PlayerSearchLayout layout_;
    EditLine nameEdit_;
    std::array<ComboBox, PlayerSearchLayout::kTraitLists> qualityLists_;
    std::array<ComboBox, PlayerSearchLayout::kTraitLists> characterLists_;
};
