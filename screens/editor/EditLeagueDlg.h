#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/ControlDialog.h"
#include "ui/EditLine.h"
#include "ui/GroupBox.h"
#include "ui/ListBox.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"

class CLeague;
class CTeam;

// The league's values as the league editor shows them: combo entries as
// list positions, the flag bits one by one, the area in map units.
// CLeague::Edit fills them and takes them back on OK.
struct LeagueEditValues {
    std::string name;
    int level = 0;               // 1 = top division
    int trainingUnitsRow = 0;    // units per week - 3
    int playersPerMatchRow = 0;  // players - 12
    bool professional = false;
    bool passive = false;
    int rounds = 0;
    int storedTeams = 0;  // the field a passive league plays with
    bool championshipPlayoff = false;
    int championshipParticipants = 0;
    int championshipGroup = 0;  // 0 knock-out ("playoff"), 1 one group ("league")
    int championshipMatches = 0;
    bool upperRelegationPlayoff = false;  // not shown; kept as it came
    int upperParticipants = 0;
    int relegatedTeams = 0;
    bool relegation = false;
    int relegationOption = 0;
    bool relegationPlayoff = false;
    int relegationParticipants = 0;
    int relegationGroup = 0;
    int relegationMatches = 0;
    Rect area;  // on the nation map, 0..250

    bool operator==(const LeagueEditValues&) const = default;
};

// The league's fields as the dialog shows them, and back (LeagueEdit.cpp):
// the flag byte is rebuilt whole from the eight bits.
LeagueEditValues LeagueEditValuesOf(const CLeague& league);
void TakeLeagueEditValues(CLeague& league, const LeagueEditValues& values);
// A value for a one-byte field of the league, stopped at the byte's ends.
uint8_t LeagueByte(int value);

// "edit league": one league's name, level, settings, promotion and
// relegation options, its area on the nation map, and its clubs in table
// order.
//
//     CEditLeagueDlg dlg;
//     dlg.values = ...;   // what CLeague::Edit copies in
//     dlg.SetLeague(&league);
//     if (dlg.Open())
//         ...;            // take dlg.values back
//
// The values reach the league only through the caller on OK. The club
// buttons (new, edit, delete, the moves, import) act on the league at once
// and stay after Cancel. The map stands at g_editMapRect (LeagueMap.h); a
// click on it moves the area's nearer edges. A nation without its map file
// shows a light grey square there, as the club editor does. A runner
// without a window answers OK with the values as they came.
class CEditLeagueDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{560, 300};
    // The template's ids of the controls.
    static constexpr int kName = 1004;
    static constexpr int kLevel = 1081;
    static constexpr int kTrainingUnits = 1082;
    static constexpr int kProfessional = 1083;
    static constexpr int kPassive = 1084;
    static constexpr int kTeams = 1085;
    static constexpr int kNewTeam = 1086;
    static constexpr int kDeleteTeam = 1087;
    static constexpr int kEditTeam = 1088;
    static constexpr int kRelegatedTeams = 1089;
    static constexpr int kStoredTeams = 1090;
    static constexpr int kStoredTeamsLabel = 1091;
    static constexpr int kPositionDown = 1092;
    static constexpr int kPositionUp = 1093;
    static constexpr int kExportTeam = 1094;
    static constexpr int kImportTeam = 1095;
    static constexpr int kRounds = 1096;
    static constexpr int kRelegationOption = 1097;
    static constexpr int kRelegation = 1098;
    static constexpr int kRelegationPlayoff = 1099;
    static constexpr int kChampionshipPlayoff = 1101;
    static constexpr int kUpperRelegationPlayoff = 1102;
    static constexpr int kRelegationParticipantsLabel = 1103;
    static constexpr int kRelegationParticipants = 1104;
    static constexpr int kChampionshipParticipantsLabel = 1105;
    static constexpr int kChampionshipParticipants = 1106;
    static constexpr int kChampionshipTypeLabel = 1107;
    static constexpr int kChampionshipType = 1108;
    static constexpr int kRelegationTypeLabel = 1109;
    static constexpr int kRelegationType = 1110;
    static constexpr int kChampionshipMatchesLabel = 1111;
    static constexpr int kChampionshipMatches = 1112;
    static constexpr int kRelegationMatchesLabel = 1113;
    static constexpr int kRelegationMatches = 1114;
    static constexpr int kUpperParticipantsLabel = 1115;
    static constexpr int kUpperParticipants = 1116;
    static constexpr int kPlayersPerMatch = 1117;
    static constexpr int kGrid = 1118;
    static constexpr int kOtherLeagues = 1119;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    CEditLeagueDlg();

    // The league whose clubs the buttons work on; set before Open.
    void SetLeague(CLeague* league) { league_ = league; }
    // True on OK, with `values` as the controls left them.
    bool Open();

    LeagueEditValues values;

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    // Enter presses the focused button, else OK.
    void OnOK() override;

    // The controls by their template ids; null for another id.
    Control* ControlById(int id);
    const Control* ControlById(int id) const;
    const EditLine& NameLine() const { return name_; }
    ListBox& TeamList() { return teams_; }
    const ListBox& TeamList() const { return teams_; }
    // The club a list row shows; null for no row.
    CTeam* TeamAtRow(int row) const;
    // The other leagues framed on the map at the last paint.
    const std::vector<const CLeague*>& FramedLeagues() const { return framed_; }

private:
    void PlaceControls();
    void PlaceGroups();
    void PlaceTeamSide();
    void ShowValues();
    // False, with the refusal told, when a number field holds no integer.
    bool TakeControls();
    void TakeOk();
    void OnControlEvent(const ControlEvent& e) override;
    void ShowOptionGroups();
    void EnableStoredTeams();

    // The clubs (EditLeagueTeams.cpp).
    void FillTeamList();
    // The table-order place of a list row; -1 for no row.
    int EntryAtRow(int row) const;
    void OnNewTeam();
    void OnEditTeam();
    void OnDeleteTeam();
    void OnPositionDown();
    void OnPositionUp();
    void SwapRows(int row, int other);
    void OnExportTeam();
    void OnImportTeam();
    // Runs the club editor with the dialog's level, rounds, field and the
    // two flag bits in the league for the time of it; false when a number
    // field refused its text and no editor ran.
    bool EditTeamInDialogContext(CTeam& team);

    // The map (EditLeagueDlgPaint.cpp).
    void LoadMap();
    void DrawMap(DeviceContext& dc);
    void DrawGrid(DeviceContext& dc) const;
    void DrawOtherLeagues(DeviceContext& dc);
    bool ClickMap(Point p);

    CLeague* league_ = nullptr;
    bool confirmed_ = false;
    Bitmap map_;
    Size mapSize_;
    std::vector<int> rowEntries_;  // table-order place of each list row
    std::vector<const CLeague*> framed_;

    GroupBox promotionBox_, relegationBox_;
    StaticText nameLabel_, levelLabel_, trainingLabel_, playersLabel_, roundsLabel_, storedTeamsLabel_;
    StaticText championshipParticipantsLabel_, championshipTypeLabel_, championshipMatchesLabel_;
    StaticText upperParticipantsLabel_, relegatedLabel_, relegationOptionLabel_;
    StaticText relegationParticipantsLabel_, relegationTypeLabel_, relegationMatchesLabel_, areaLabel_;
    std::array<StaticText, 4> headers_;
    EditLine name_, level_, rounds_, storedTeams_, championshipParticipants_, championshipMatches_;
    EditLine upperParticipants_, relegated_, relegationOption_, relegationParticipants_, relegationMatches_;
    ComboBox training_, players_, championshipType_, relegationType_;
    CheckBox professional_, passive_, championshipPlayoff_, upperRelegationPlayoff_, relegation_, relegationPlayoff_;
    ListBox teams_;
    PushButton newTeam_, editTeam_, deleteTeam_, positionDown_, positionUp_, exportTeam_, importTeam_;
    PushButton grid_, otherLeagues_, ok_, cancel_;
};

// A row of the club list: table position, average strength and squad size,
// then the club's name, between tabs.
std::string LeagueTeamRowText(int position, const CTeam& team);
