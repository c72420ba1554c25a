#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/statistics/NationInfoLayout.h"

class CContinent;
class CCup;
class CNation;
class CTeam;
class CWorld;

// What the manager learns of his nation at the change of season: its
// champion and cup winner with their titles, the continent's club cups
// (the further ones, then the main one) with the nation's participants in
// the selected cup, the nation's place in the continent's ranking and the
// holder of the last world cup (odd years) or continental championship.
// Both lists scroll by their arrows, tracks and the mouse wheel over them;
// a click on a cup lists its participants; the OK square closes it.
//
//     CNationInfoDlg dlg;
//     dlg.Open(world, continent, nation);
//
// A runner without a window is told the nation's titles and place.
class CNationInfoDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{468, 325};
    static constexpr int kCupRows = 4;          // under the list's heading
    static constexpr int kParticipantRows = 3;  // under the winner and heading
    static constexpr int kWheelNotch = 120;

    bool Open(CWorld& world, CContinent& continent, CNation& nation);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;

    std::string Title() const;
    // The cups of the list: the further club cups, then the main one; null
    // past them.
    int CupCount() const;
    CCup* CupAt(int index) const;
    int SelectedCup() const { return selectedCup_; }
    // The cup whose participants are listed: the selected one, or the last
    // one selected while an empty row is.
    int ListedCup() const { return listedCup_; }
    int CupsTop() const { return cupsTop_; }
    int ParticipantsTop() const { return participantsTop_; }
    // The scroll limits: the further club cups less 2, the nation's
    // participants in the listed cup less 2.
    int CupsLimit() const;
    int ParticipantsLimit() const;
    std::vector<std::string> Participants() const;
    // "national participants" with the places the nation's rank gives and
    // the participants beyond them: " (2 + 1)", or " (2)" when they match.
    std::string ParticipantsHeading() const;
    // The nation's place in the continent's ranking, 0 the best, -1 absent.
    int RankPlace() const;
    std::string RankText() const;
    CTeam& Champion() const;
    CTeam& CupWinner() const;
    // The world cup in odd years, the continental championship in even ones.
    const CCup& TournamentShown() const;
    // How many trophies the last paint gave the champion and the cup winner.
    const std::array<int, 2>& PaintedTrophies() const { return paintedTrophies_; }
    const NationInfoLayout& PaintedLayout() const { return layout_; }

private:
    // Moves a list's top index by steps within its limit.
    static int Scrolled(int top, int steps, int limit);
    void SelectCupAt(Point p);

    void DrawNationalBox(DeviceContext& dc);
    void DrawClubRow(DeviceContext& dc, const Rect& row, const char* label, const CTeam& club, int titles);
    void DrawLists(DeviceContext& dc) const;
    void DrawCupsList(DeviceContext& dc) const;
    void DrawParticipantsList(DeviceContext& dc) const;
    void DrawScrollBars(DeviceContext& dc) const;
    void DrawTrack(DeviceContext& dc, const Rect& track, int top, int limit) const;
    // Onto the dialog's picture alone, after a click or the wheel: the
    // lists' rows and the two tracks, each laying its own ground.
    void RepaintLists();
    void DrawBottomBox(DeviceContext& dc) const;
    void DrawWinner(DeviceContext& dc, const Rect& row, const CTeam* winner) const;
    void SelectFont(DeviceContext& dc, int tenths) const;
    int NationNumberOf(const CTeam& team) const;
    // "%d" with the level of the club's league, "A" outside the leagues.
    std::string LeagueBadge(const CTeam& club) const;

    CWorld* world_ = nullptr;
    CContinent* continent_ = nullptr;
    CNation* nation_ = nullptr;
    int selectedCup_ = 0;
    int listedCup_ = 0;
    int cupsTop_ = 0;
    int participantsTop_ = 0;
    std::array<int, 2> paintedTrophies_{};
    NationInfoLayout layout_;
};
