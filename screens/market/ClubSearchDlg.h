#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/market/ClubSearchLayout.h"

class CContinent;
class CLeague;
class CNation;
class CPlayer;
class CTeam;
class CWorld;

// The world walked column by column: continents, the selected continent's
// nations, the selected nation's leagues, the selected league's clubs and,
// in modes 1 and 2, the selected club's squad. One dialog for three tasks:
//
// - kSearchByClub: transfer talks with another club's player ("negotiate",
//   a double click on him; StartTransferTalks), his card ("information",
//   a right click);
// - kSelectInternational: "nominate" adds a player of the nation to the
//   national team the manager coaches, up to sixteen; each player's status
//   says whether he may come;
// - kSearchTeam: the selected club's card, and "inquiry" (or a double
//   click) asks it for job talks, booked in the manager's diary for this
//   season or the next when the club and his own let him; a booking ends
//   the dialog.
//
//     CClubSearchDlg dlg;
//     dlg.Open(g_manager.world, CClubSearchDlg::kSearchByClub);
//
// A runner without a window is told the selected column's entries; its
// choice selects that entry of the last column and acts as the mode's
// button would.
class CClubSearchDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{620, 420};
    static constexpr int kColumns = ClubSearchLayout::kColumns;
    static constexpr int kPlayerColumn = ClubSearchLayout::kPlayerColumn;
    static constexpr int kTeamColumn = 3;
    static constexpr size_t kNationalSquadLimit = 16;

    enum Mode : int { kSearchByClub = 1, kSelectInternational = 2, kSearchTeam = 4 };
    // A player's standing for the national team, the first that applies.
    enum Nomination : int { kOtherNationality, kResigned, kAlreadySelected, kExperienced, kAvailable };
    static const char* NominationText(Nomination status);

    // True when the dialog ended with OK: in mode 4, talks were booked.
    bool Open(CWorld* world, int mode);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;
    void OnRButtonDown(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;

    // The entries of a column (0-4); 0 when a selection to its left is out
    // of range.
    int GetColumnCount(int level) const;
    // The selected entry of a column; null when a selection on the way is
    // out of range.
    CContinent* SelectedContinent() const;
    CNation* SelectedNation() const;
    CLeague* SelectedLeague() const;
    CTeam* SelectedTeam() const;
    CPlayer* SelectedPlayer() const;
    std::string EntryName(int level, int index) const;
    Nomination NominationOf(const CPlayer& player) const;
    // "still N free spaces in the squad, average strength W, T".
    std::string SquadLine() const;

    void StartNegotiation();
    void ShowPlayerCard();
    void NominatePlayer();
    void ApproachClub();

    const ClubSearchLayout& PaintedLayout() const { return layout_; }
    int Mode() const { return mode_; }
    CTeam* NationalTeam() const { return nationalTeam_; }
    const char* Title() const;

    std::array<int, kColumns> selection{};
    std::array<int, kColumns> firstShown{};

private:
    int ColumnCount() const { return mode_ == kSearchTeam ? kColumns - 1 : kColumns; }
    // The column and entry under a point; false off the rows.
    bool EntryAt(Point p, int& column, int& index) const;
    int LastFirstShown(int column) const;
    void ActOnButton(int button);
    // Whether his present club lets the manager talk, and for which
    // season; false when it does not or he gave up.
    bool ReleasedForTalks(bool& nextSeason) const;
    // Whether the asked club wants him, judged on its coach and purse.
    bool ClubIsInterested(const CTeam& club, const CLeague& league) const;

    // The tools the columns are painted with, as the whole paint leaves them.
    void SelectColumnTools(DeviceContext& dc) const;
    // Columns first..last painted again alone onto the dialog's picture.
    void RepaintColumns(int first, int last);
    void RepaintAfterAction(int button);
    void DrawColumn(DeviceContext& dc, int column) const;
    void DrawPlayerRow(DeviceContext& dc, const Rect& row, const CPlayer& player) const;
    void DrawScrollBar(DeviceContext& dc, int column) const;
    void DrawFooter(DeviceContext& dc) const;

    CWorld* world_ = nullptr;
    int mode_ = kSearchByClub;
    CTeam* nationalTeam_ = nullptr;
    uint16_t nationNumber_ = 0;
    ClubSearchLayout layout_;
};
