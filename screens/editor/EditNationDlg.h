#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Date.h"
#include "screens/editor/EditNationLists.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/ControlDialog.h"
#include "ui/DatePicker.h"
#include "ui/EditLine.h"
#include "ui/GroupBox.h"
#include "ui/ListBox.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"

class CNation;

// The nation's values as the nation editor shows them: its number, the
// federation's president, shorthand and president's birthday, and the
// points and clubs of the three seasons before the running one that make
// its coefficient. CNation::Edit fills them and takes them back on OK.
struct NationEditValues {
    static constexpr size_t kSeasons = 3;
    int nationNumber = -1;
    std::string president;
    std::string shorthand;
    Date presidentBirthday;
    std::array<int, kSeasons> seasonPoints{};
    std::array<int, kSeasons> clubCounts{};

    bool operator==(const NationEditValues&) const = default;
};

// The nation's fields as the dialog shows them (screens/editor/NationEdit.cpp).
NationEditValues NationEditValuesOf(const CNation& nation);

// "edit nation": one nation's name (its number), federation and
// coefficient figures, its leagues, its national cup and supercup, the
// national team's coach and the pools of referee pairs, free coaches,
// unemployed managers, sponsors, free goalkeeper coaches and amateur team
// names.
//
//     CEditNationDlg dlg;
//     dlg.values = ...;   // what CNation::Edit copies in
//     if (dlg.Open(nation))
//         ...;            // take dlg.values back
//
// The values reach the nation only through the caller on OK; the lists,
// cups and the coach are changed at once by their buttons and stay after
// Cancel. A double click on a row is that list's "edit". Choosing another
// nation in the combo moves the edit context's nation number at once (the
// players made meanwhile take it) and the values' only on OK. OK refuses a
// figure that is no integer and keeps the dialog open; a figure beyond the
// stored range stops at its ends. "passive country" only shows whether
// every league is passive: it cannot be changed.
// A runner without a window answers OK with the values as they came.
class CEditNationDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{680, 344};
    // The template's ids of the controls.
    static constexpr int kNation = 1104;
    static constexpr int kLeagueList = 1105;
    static constexpr int kNewLeague = 1106;
    static constexpr int kEditLeague = 1107;
    static constexpr int kDeleteLeague = 1108;
    static constexpr int kImportLeague = 1109;
    static constexpr int kExportLeague = 1110;
    static constexpr int kFirstSeasonPoints = 1111;  // to 1113
    static constexpr int kFirstClubCount = 1114;     // to 1116
    static constexpr int kEditNationalCup = 1117;
    static constexpr int kEditNationalSuperCup = 1118;
    static constexpr int kShorthand = 1119;
    static constexpr int kPresident = 1120;
    static constexpr int kBirthday = 1121;
    static constexpr int kRefereeList = 1122;     // then its new, edit, delete
    static constexpr int kCoachList = 1126;       // the same
    static constexpr int kManagerList = 1130;     // the same
    static constexpr int kSponsorList = 1134;     // the same
    static constexpr int kPassiveCountry = 1138;
    static constexpr int kKeeperCoachList = 1142;  // then its new, edit, delete
    static constexpr int kAmateurTeamList = 1146;  // the same
    static constexpr int kNationalCoach = 1150;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    CEditNationDlg();

    // Edits the nation's lists, cups and coach in place; true unless it
    // ended with Cancel, with `values` as the controls left them.
    bool Open(CNation& nation);

    NationEditValues values;

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    // Enter presses the focused button, else OK.
    void OnOK() override;

    // The controls by their template ids; null for another id.
    Control* ControlById(int id);
    const Control* ControlById(int id) const { return const_cast<CEditNationDlg*>(this)->ControlById(id); }
    ListBox& LeagueList() { return groups_[kLeagues].list; }
    const ListBox& LeagueList() const { return groups_[kLeagues].list; }
    // The index into the nation's leagues that a list row shows; -1 for none.
    int LeagueAtRow(int row) const;

private:
    // The seven lists, each in its group box with headings and buttons.
    enum Group : uint8_t { kLeagues, kReferees, kCoaches, kManagers, kSponsors, kKeeperCoaches, kAmateurTeams };
    static constexpr size_t kGroupCount = 7;
    static constexpr Group kPoolGroups[] = {kReferees, kCoaches, kManagers, kSponsors, kKeeperCoaches, kAmateurTeams};
    struct ListGroup {
        GroupBox box;
        std::vector<std::unique_ptr<StaticText>> headings;
        ListBox list;
        PushButton add, edit, remove;
    };
    static NationPool PoolOf(Group group) { return static_cast<NationPool>(group - 1); }

    void PlaceControls();
    void PlaceGroup(Group group, int x, int y, int width, int height);
    void ShowValues();
    // False, with the refusal told, when a figure holds no integer.
    bool TakeControls();
    void TakeOk();
    void OnControlEvent(const ControlEvent& e) override;
    // The nation's number the combo's row names.
    int NationOfRow(int row) const;

    // The lists' buttons (EditNationDlgLists.cpp).
    void FillLeagueList();
    void OnNewLeague();
    void OnEditLeague();
    void OnDeleteLeague();
    void OnExportLeague();
    void OnImportLeague();
    void OnEditCup(size_t cup);
    void FillPoolList(Group group);
    void OnNewEntry(Group group);
    void OnEditEntry(Group group);
    void OnDeleteEntry(Group group);
    void OnNationalCoach();

    CNation* nation_ = nullptr;
    bool confirmed_ = false;
    std::vector<uint8_t> leagueRows_;  // index into the leagues of each list row

    StaticText nationLabel_, presidentLabel_, shorthandLabel_, birthdayLabel_, pointsLabel_, countsLabel_;
    ComboBox nationCombo_;
    EditLine president_, shorthand_;
    DatePicker birthday_;
    std::array<EditLine, NationEditValues::kSeasons> points_, counts_;
    CheckBox passive_;
    std::array<ListGroup, kGroupCount> groups_;
    PushButton exportLeague_, importLeague_, nationalCup_, nationalSuperCup_, nationalCoach_, ok_, cancel_;
};
