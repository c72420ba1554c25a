#pragma once

#include <array>
#include <vector>

#include "ui/ControlDialog.h"
#include "ui/GroupBox.h"
#include "ui/ListBox.h"
#include "ui/ProgressBar.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"

class CPlayer;
class CTeam;
class CWorld;

// "search for error": the remarks of the world's rules (editor/WorldCheck.h)
// and the players that stand in the world twice, each leading to its
// editor. The rules run each time the dialog is shown; "start search" looks
// for the doubled players, a step of the bar per league. A remark's "edit"
// (or a double click) opens the club's editor, and its OK takes every row of
// that club away; "ignore remarks of this type" takes away every row that
// ends in the selected remark. A doubled player's "edit" opens the player's
// editor, "delete" takes him out of his squad for good. The lists point into
// the world and own nothing; a button that acts on a row does nothing
// without one.
//
//     CWorldCheckDlg check;
//     check.Open(world);
//
// A runner without a window is told the number of remarks.
class CWorldCheckDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{480, 332};
    static constexpr int kRemarkColumns = 4;
    static constexpr int kDoubledColumns = 7;

    CWorldCheckDlg();
    CWorldCheckDlg(const CWorldCheckDlg&) = delete;
    CWorldCheckDlg& operator=(const CWorldCheckDlg&) = delete;

    // Shows the check of the world until OK; true when OK ended it.
    bool Open(CWorld& world);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}

    void OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnPaint(DeviceContext& dc) override;

    // The buttons' work, each on the selected row of its list.
    void EditRemarkedClub();
    void IgnoreRemarkType();
    void SearchDoubledPlayers();
    void EditDoubledPlayer();
    void DeleteDoubledPlayer();

    // The controls and the rows' objects, for the tests and the tour.
    ListBox& RemarkList() { return remarks_; }
    ListBox& DoubledList() { return doubled_; }
    const std::vector<CTeam*>& RemarkedClubs() const { return remarkedClubs_; }
    const std::vector<CPlayer*>& DoubledPlayers() const { return doubledPlayers_; }
    PushButton& EditRemarkButton() { return editRemark_; }
    PushButton& IgnoreButton() { return ignore_; }
    PushButton& SearchButton() { return search_; }
    PushButton& EditPlayerButton() { return editPlayer_; }
    PushButton& DeleteButton() { return delete_; }
    PushButton& OkButton() { return ok_; }
    const ProgressBar& Progress() const { return progress_; }
    int LeaguesVisited() const { return leaguesVisited_; }

protected:
    // The editors the rows lead to; true when the club's editor ended with
    // OK. Tests answer in their place.
    virtual bool EditClub(CTeam& club);
    virtual void EditPlayer(CPlayer& player);

private:
    void PlaceControls();
    void RunRules();
    // Points the editor's context at the club's nation and league; false
    // when the world holds the club in no league.
    bool SetEditContextFor(const CTeam& club) const;
    // The club's editor may have deleted squad players or put them into the
    // cache: their rows go.
    void ForgetPlayersGone();
    void OnControlEvent(const ControlEvent& e) override;

    CWorld* world_ = nullptr;
    int leaguesVisited_ = 0;
    std::vector<CTeam*> remarkedClubs_;    // one per row of remarks_
    std::vector<CPlayer*> doubledPlayers_;  // one per row of doubled_

    GroupBox remarksBox_, doubledBox_;
    std::array<StaticText, kRemarkColumns> remarkHeadings_;
    std::array<StaticText, kDoubledColumns> doubledHeadings_;
    ListBox remarks_, doubled_;
    PushButton editRemark_, ignore_, search_, editPlayer_, delete_, ok_;
    ProgressBar progress_;
};
