#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "squad/YouthTeams.h"

class CLeague;
class CNation;
class CTeam;

// The club's youth divisions or its amateurs, from which the user takes
// players up into the squad: a youth player of 17 or more, or an amateur,
// on trial until the month ends or under contract, on a Monday; a youth
// player without a salary stays at the club for a yearly amount.
//
//     CYouthAmateurDlg dlg;
//     dlg.OpenForTeam(true, club, league, nation);  // youth mode
//
// Whatever it changes is changed at once; it closes with its close picture.
class CYouthAmateurDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{480, 380};
    static constexpr int kYouthRows = 3;    // player rows of a division
    static constexpr int kAmateurRows = 14;  // from which the knob moves

    CYouthAmateurDlg() = default;
    CYouthAmateurDlg(const CYouthAmateurDlg&) = delete;
    CYouthAmateurDlg& operator=(const CYouthAmateurDlg&) = delete;

    void OpenForTeam(bool youthMode, CTeam& team, const CLeague& league, CNation* nation);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;

    // What the last paint placed and what the dialog holds.
    const Rect& CloseRect() const { return closeRect_; }
    const std::array<Rect, kYouthDivisionCount>& ListRects() const { return listRects_; }
    const std::array<Rect, kYouthDivisionCount>& ScrollBarRects() const { return scrollBarRects_; }
    const YouthDivisions& DivisionLists() const { return divisionLists_; }
    int ScrollPos(int list) const { return scrollPos_[static_cast<size_t>(list)]; }
    bool HasAmateurTeam() const { return hasAmateurTeam_; }

private:
    void RebuildLists();
    Rect ContentRect() const;
    PlayerList& AmateurPool() const;
    void DrawYouthDivisions(DeviceContext& dc);
    void DrawYouthDivision(int division, DeviceContext& dc);
    void DrawAmateurList(const Rect& content, DeviceContext& dc);
    void RedrawYouthDivision(int division);
    void RedrawAmateurList();
    // The clicks of each mode; true when a division or the list was hit.
    void OnYouthClick(Point p);
    void OnAmateurClick(Point p);
    void OnYouthPlayer(int division, size_t squadIndex);
    void OnAmateurPlayer(size_t row);
    // True when the player signed the terms.
    bool OfferContract(CPlayer& player, bool youth, PlayerContract& signedTerms);

    CTeam* amateurTeam_ = nullptr;
    bool hasAmateurTeam_ = false;
    std::array<Rect, kYouthDivisionCount> scrollBarRects_{};
    YouthDivisions divisionLists_;
    std::array<int, kYouthDivisionCount> scrollPos_{};
    std::array<Rect, kYouthDivisionCount> listRects_{};
    Rect closeRect_;
    bool youthMode_ = true;
    CNation* nation_ = nullptr;
    const CLeague* league_ = nullptr;
    CTeam* team_ = nullptr;
};
