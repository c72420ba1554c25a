/*
 * Builds and runs the league editor dialog. The constructor gives the labels, boxes, checks and
 * buttons their text, fills the fixed combo rows and registers every control with controls_;
 * OnInitDialog then sizes the window from dialog units, places the controls, copies `values` into
 * them and sets which option fields are shown. While the dialog runs, OnControlEvent sends clicks
 * and check changes to the club handlers, the map toggles, ShowOptionGroups or EnableStoredTeams,
 * and repaints after each event. On OK, TakeControls reads every field into a copy of `values` and
 * commits that copy only when every number field holds an integer; Cancel ends the dialog without
 * writing `values`.
 */
#include "screens/editor/EditLeagueDlg.h"

#include <array>
#include <optional>
#include <utility>

#include "editor/EditContext.h"
#include "screens/editor/EditorComboRows.h"
#include "screens/editor/LeagueMap.h"
#include "ui/DialogUnits.h"
#include "ui/IntegerExchange.h"
#include "world/League.h"

namespace {

// All positions are in dialog units. Each line of the left column is kLeagueRow below the one
// before, and a field's height leaves a unit of gap before the next line.
constexpr int kLeagueTop = 18, kLeagueRow = 13, kLeagueFieldHeight = 12, kLeagueLabelHeight = 10;
// Labels run from 6 to 130 and fields start at 132, so a label never overlaps its field; a normal
// field ends at 192.
constexpr int kLeagueLabelLeft = 6, kLeagueLabelWidth = 124, kLeagueFieldLeft = 132, kLeagueFieldWidth = 60,
              kLeagueNumberWidth = 30;
// Labels inside the two group boxes are indented 6 units more and are 6 units narrower, so they
// still end at 130.
constexpr int kLeagueGroupLabelLeft = 12, kLeagueGroupLabelWidth = 118;
// The promotion box starts below the six lines of general values: 18 + 6 * 13 = 96.
constexpr int kPromotionTop = kLeagueTop + 6 * kLeagueRow;
// 96 + 5 * 13 + 3 = 164, which leaves two units between the promotion box (96 to 162) and the
// relegation box.
constexpr int kRelegationTop = kPromotionTop + 5 * kLeagueRow + 3;
constexpr int kLeagueMapLeftUnits = 200;  // under the map: its label and buttons
constexpr int kTeamSideLeft = 376;        // the club list and its buttons
constexpr int kTeamSideWidth = 178;
constexpr int kTeamListTop = 27;
constexpr int kTeamListHeight = 190;
constexpr int kLeagueButtonHeight = 14;
// The club list's columns in dialog units; its headings stand over them.
constexpr int kLeagueTabStops[] = {20, 45, 70};
// Four headings for the four columns the three tab stops make; headers_ has the same four entries.
constexpr const char* kLeagueHeadings[] = {"pos.", "st.-Av", "players", "club"};
// Row 0 is "playoff" and row 1 is "league", so a selected row is the play-off group value the
// combo stands for.
constexpr const char* kLeaguePlayoffTypes[] = {"playoff", "league"};

// The label sits 2 units lower than the field so their text lines up. A combo's height also covers
// its dropped list, so it gets the list height instead of a line's.
void PlaceLeagueLine(StaticText& label, Control& field, int labelLeft, int labelWidth, int y, int width) {
    PlaceInDialogUnits(label, labelLeft, y + 2, labelWidth, kLeagueLabelHeight);
    const bool combo = dynamic_cast<ComboBox*>(&field) != nullptr;
    PlaceInDialogUnits(field, kLeagueFieldLeft, y, width,
                       combo ? EditorComboRows::kDroppedListHeight : kLeagueFieldHeight);
}

// A play-off's participants, type and matches per round, a line each from
// y down; the type's combo is wider than the numbers' lines.
void PlacePlayoffLines(const std::array<std::pair<StaticText*, Control*>, 3>& lines, int y) {
    // Lines are placed top down, one kLeagueRow apart, so the three lines of a play-off always
    // fill three rows below y.
    for (const auto& [label, field] : lines) {
        const bool combo = dynamic_cast<ComboBox*>(field) != nullptr;
        PlaceLeagueLine(*label, *field, kLeagueGroupLabelLeft, kLeagueGroupLabelWidth, y,
                        combo ? kLeagueFieldWidth : kLeagueNumberWidth);
        y += kLeagueRow;
    }
}

}  // namespace

// The label texts are set from a table of control and text pairs, so a label is renamed by
// changing its entry here.
CEditLeagueDlg::CEditLeagueDlg() {
    const std::pair<StaticText*, const char*> labels[] = {
        {&nameLabel_, "name of the league"},
        {&levelLabel_, "position of the league"},
        {&trainingLabel_, "training units in the league"},
        {&playersLabel_, "max. allowed players per match"},
        {&roundsLabel_, "rounds"},
        {&storedTeamsLabel_, "teams"},
        {&championshipParticipantsLabel_, "participants"},
        {&championshipTypeLabel_, "type"},
        {&championshipMatchesLabel_, "matches p. round"},
        {&upperParticipantsLabel_, "participants"},
        {&relegatedLabel_, "relegated teams"},
        {&relegationOptionLabel_, "relegation options"},
        {&relegationParticipantsLabel_, "participants"},
        {&relegationTypeLabel_, "type of playoff"},
        {&relegationMatchesLabel_, "matches per round"},
        {&areaLabel_, "area of the league"},
    };
    // Structured bindings over the pairs; each SetText happens once, before the dialog window
    // exists.
    for (const auto& [label, text] : labels)
        label->SetText(text);
    // headers_ and kLeagueHeadings both have four entries; the index runs over headers_.
    for (size_t i = 0; i < headers_.size(); ++i)
        headers_[i].SetText(kLeagueHeadings[i]);
    promotionBox_.SetText("promotion/champion");
    relegationBox_.SetText("relegation");
    // The leading blank in the upper league's text is part of the shown string.
    const std::pair<CheckBox*, const char*> checks[] = {
        {&professional_, "professional league"},
        {&passive_, "passively"},
        {&championshipPlayoff_, "playoff"},
        {&upperRelegationPlayoff_, " participation at the relegation playoff of the upper league"},
        {&relegation_, "relegation"},
        {&relegationPlayoff_, "playoff"},
    };
    for (const auto& [check, text] : checks)
        check->SetText(text);
    const std::pair<PushButton*, const char*> buttons[] = {
        {&newTeam_, "new"},
        {&editTeam_, "edit"},
        {&deleteTeam_, "delete"},
        {&positionDown_, "pos. down"},
        {&positionUp_, "position up"},
        {&exportTeam_, "export"},
        {&importTeam_, "import"},
        {&grid_, "grid"},
        {&otherLeagues_, "other leagues"},
        {&ok_, "OK"},
        {&cancel_, "Cancel"},
    };
    for (const auto& [button, text] : buttons)
        button->SetText(text);

    // The rows run from the minimum upward, so row 0 is kMinTrainingUnits and a value's row is the
    // value minus that minimum; ShowValues and TakeControls exchange these rows.
    for (int units = CLeague::kMinTrainingUnits; units <= CLeague::kMaxTrainingUnits; ++units)
        training_.AddString(std::to_string(units));
    // Same scheme: row 0 is kMinPlayersPerMatch.
    for (int count = CLeague::kMinPlayersPerMatch; count <= CLeague::kMaxPlayersPerMatch; ++count)
        players_.AddString(std::to_string(count));
    // Both play-off combos get the same two rows in the same order.
    for (const char* type : kLeaguePlayoffTypes) {
        championshipType_.AddString(type);
        relegationType_.AddString(type);
    }
    // The list's tab stops are the same numbers PlaceTeamSide uses for the headings, so headings
    // and columns stay in step.
    teams_.SetTabStops({std::begin(kLeagueTabStops), std::end(kLeagueTabStops)});
    // The upper league's play-off is kept, never edited here.
    upperRelegationPlayoff_.Show(false);
    // The field stays hidden for the whole dialog; ShowOptionGroups only switches its label.
    upperParticipants_.Show(false);

    // Labels and boxes first, so that the fields are painted over them.
    controls_.Add({&promotionBox_, &relegationBox_, &nameLabel_, &levelLabel_, &trainingLabel_, &playersLabel_,
                   &roundsLabel_, &storedTeamsLabel_, &championshipParticipantsLabel_, &championshipTypeLabel_,
                   &championshipMatchesLabel_, &upperParticipantsLabel_, &relegatedLabel_, &relegationOptionLabel_,
                   &relegationParticipantsLabel_, &relegationTypeLabel_, &relegationMatchesLabel_, &areaLabel_});
    // The headings come after the other labels and before any field in controls_.
    for (StaticText& header : headers_)
        controls_.Add(header);
    // Fields, checks, the list and buttons, in the order they are added to controls_.
    controls_.Add({&name_,
                   &level_,
                   &training_,
                   &players_,
                   &professional_,
                   &passive_,
                   &rounds_,
                   &storedTeams_,
                   &championshipPlayoff_,
                   &upperRelegationPlayoff_,
                   &championshipParticipants_,
                   &championshipType_,
                   &championshipMatches_,
                   &upperParticipants_,
                   &relegated_,
                   &relegation_,
                   &relegationOption_,
                   &relegationPlayoff_,
                   &relegationParticipants_,
                   &relegationType_,
                   &relegationMatches_,
                   &grid_,
                   &otherLeagues_,
                   &teams_,
                   &newTeam_,
                   &editTeam_,
                   &deleteTeam_,
                   &positionDown_,
                   &positionUp_,
                   &exportTeam_,
                   &importTeam_,
                   &ok_,
                   &cancel_});
}

// confirmed_ is reset first, so an OK from an earlier run of the same dialog cannot carry over;
// TakeOk or Accept sets it while Run is going.
bool CEditLeagueDlg::Open() {
    confirmed_ = false;
    CurrentModalRunner().Run(*this);
    return confirmed_;
}

// The record the modal runner uses: kind, title and the league's current name as text.
ModalRecord CEditLeagueDlg::Describe() const {
    ModalRecord r;
    r.kind = "edit league";
    r.title = "edit league";
    r.text = values.name;
    return r;
}

// A runner answers here without the controls, so `values` stays as the caller set it and only the
// answer's ok flag is returned.
void CEditLeagueDlg::Accept(const ModalAnswer& answer) { confirmed_ = answer.ok; }

// The order matters: the controls are placed before ShowValues fills them, and EnableStoredTeams
// and ShowOptionGroups come after ShowValues because they read the check states it just set.
void CEditLeagueDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    PlaceControls();
    ShowValues();
    FillTeamList();
    EnableStoredTeams();
    ShowOptionGroups();
    // The global follows the professional check from here on; OnControlEvent keeps it in step when
    // the check changes.
    g_editLeagueProfessional = professional_.IsChecked();
    LoadMap();
    controls_.FocusFirst();
}

// The league's values at the left, the map in the middle, the clubs at the
// right.
void CEditLeagueDlg::PlaceControls() {
    // The name's label is short; its field takes the room.
    constexpr int kNameLeft = 86;
    // The name label is 86 - 6 = 80 units wide.
    PlaceInDialogUnits(nameLabel_, kLeagueLabelLeft, kLeagueTop + 2, kNameLeft - kLeagueLabelLeft, kLeagueLabelHeight);
    // Width 132 + 60 - 86 = 106, so the name field's right edge lines up with the other fields'
    // right edge at 192.
    PlaceInDialogUnits(name_, kNameLeft, kLeagueTop, kLeagueFieldLeft + kLeagueFieldWidth - kNameLeft,
                       kLeagueFieldHeight);
    PlaceLeagueLine(levelLabel_, level_, kLeagueLabelLeft, kLeagueLabelWidth, kLeagueTop + kLeagueRow,
                    kLeagueNumberWidth);
    // The training and players combos are 10 units wider than a number field.
    PlaceLeagueLine(trainingLabel_, training_, kLeagueLabelLeft, kLeagueLabelWidth, kLeagueTop + 2 * kLeagueRow,
                    kLeagueNumberWidth + 10);
    PlaceLeagueLine(playersLabel_, players_, kLeagueLabelLeft, kLeagueLabelWidth, kLeagueTop + 3 * kLeagueRow,
                    kLeagueNumberWidth + 10);
    // The professional check stands in the label column and the passive check in the field column,
    // both on the fifth line.
    PlaceInDialogUnits(professional_, kLeagueLabelLeft, kLeagueTop + 4 * kLeagueRow, 90, kLeagueFieldHeight);
    PlaceInDialogUnits(passive_, kLeagueFieldLeft, kLeagueTop + 4 * kLeagueRow, kLeagueFieldWidth, kLeagueFieldHeight);
    // The rounds and the passive league's field share a line.
    const int roundsTop = kLeagueTop + 5 * kLeagueRow;
    // The rounds label is only 40 wide, so its field starts at 48 rather than in the field column.
    PlaceInDialogUnits(roundsLabel_, kLeagueLabelLeft, roundsTop + 2, 40, kLeagueLabelHeight);
    PlaceInDialogUnits(rounds_, kLeagueLabelLeft + 42, roundsTop, kLeagueNumberWidth, kLeagueFieldHeight);
    // The stored-teams label ends at 130, right where the normal label column ends, and its field
    // takes the normal field column.
    PlaceInDialogUnits(storedTeamsLabel_, kLeagueFieldLeft - 32, roundsTop + 2, 30, kLeagueLabelHeight);
    PlaceInDialogUnits(storedTeams_, kLeagueFieldLeft, roundsTop, kLeagueNumberWidth, kLeagueFieldHeight);
    PlaceGroups();
    // The area label and the two map buttons sit below the map at x 200.
    PlaceInDialogUnits(areaLabel_, kLeagueMapLeftUnits, 173, 100, kLeagueLabelHeight);
    PlaceInDialogUnits(grid_, kLeagueMapLeftUnits, 186, 50, kLeagueButtonHeight);
    PlaceInDialogUnits(otherLeagues_, kLeagueMapLeftUnits + 56, 186, 70, kLeagueButtonHeight);
    PlaceTeamSide();
    // OK ends at 480 and Cancel at 488 + 66 = 554, the right edge of the club list.
    PlaceInDialogUnits(ok_, 414, 280, 66, kLeagueButtonHeight);
    PlaceInDialogUnits(cancel_, 488, 280, 66, kLeagueButtonHeight);
}

// The play-off settings of both groups; a field that is not shown keeps
// its place.
void CEditLeagueDlg::PlaceGroups() {
    // The box is 194 wide from x 4, ending at 198, just right of the fields' edge at 192; 5 * 13 +
    // 1 = 66 high covers the check plus three play-off lines.
    PlaceInDialogUnits(promotionBox_, kLeagueLabelLeft - 2, kPromotionTop, 194, 5 * kLeagueRow + 1);
    // The first line is 10 units below the box top, which leaves room for the box's caption.
    int y = kPromotionTop + 10;
    // Both checks share one place; upperRelegationPlayoff_ is hidden, so only the championship
    // check is seen there.
    PlaceInDialogUnits(championshipPlayoff_, kLeagueGroupLabelLeft, y, 60, kLeagueFieldHeight);
    PlaceInDialogUnits(upperRelegationPlayoff_, kLeagueGroupLabelLeft, y, 60, kLeagueFieldHeight);
    PlaceInDialogUnits(upperParticipantsLabel_, kLeagueFieldLeft, y + 2, 50, kLeagueLabelHeight);
    PlaceInDialogUnits(upperParticipants_, kLeagueFieldLeft + 50, y, 18, kLeagueFieldHeight);
    // The three play-off lines fall at 119, 132 and 145; the last ends at 157, inside the box that
    // ends at 162.
    PlacePlayoffLines({{{&championshipParticipantsLabel_, &championshipParticipants_},
                        {&championshipTypeLabel_, &championshipType_},
                        {&championshipMatchesLabel_, &championshipMatches_}}},
                      y + kLeagueRow);

    // 8 * 13 + 1 = 105 high, from 164 to 269.
    PlaceInDialogUnits(relegationBox_, kLeagueLabelLeft - 2, kRelegationTop, 194, 8 * kLeagueRow + 1);
    // From here the lines fall at 174, 187, 200, 213, then 226, 239 and 252; the last ends at 264,
    // inside the box.
    y = kRelegationTop + 10;
    PlaceLeagueLine(relegatedLabel_, relegated_, kLeagueGroupLabelLeft, kLeagueGroupLabelWidth, y, kLeagueNumberWidth);
    // Each `y += kLeagueRow` in an argument moves y down one row before the control is placed
    // there, so the next line starts from the new y.
    PlaceInDialogUnits(relegation_, kLeagueGroupLabelLeft, y += kLeagueRow, 80, kLeagueFieldHeight);
    PlaceLeagueLine(relegationOptionLabel_, relegationOption_, kLeagueGroupLabelLeft, kLeagueGroupLabelWidth,
                    y += kLeagueRow, kLeagueNumberWidth);
    PlaceInDialogUnits(relegationPlayoff_, kLeagueGroupLabelLeft, y += kLeagueRow, 80, kLeagueFieldHeight);
    PlacePlayoffLines({{{&relegationParticipantsLabel_, &relegationParticipants_},
                        {&relegationTypeLabel_, &relegationType_},
                        {&relegationMatchesLabel_, &relegationMatches_}}},
                      y + kLeagueRow);
}

// The club list under its headings, the buttons below it. The last
// heading stands a little right of its column, clear of the one before.
void CEditLeagueDlg::PlaceTeamSide() {
    // With the shift the stops are 0, 20, 45, 77 and 174. Heading i spans stops[i] to stops[i +
    // 1], so "club" is 97 units wide starting at x 455.
    constexpr int kLastHeadingShift = 7;
    const int stops[] = {0, kLeagueTabStops[0], kLeagueTabStops[1], kLeagueTabStops[2] + kLastHeadingShift,
                         kTeamSideWidth - 4};
    // Four headings read five stops; the last stop, kTeamSideWidth - 4, gives the last heading its
    // width.
    for (size_t i = 0; i < headers_.size(); ++i)
        PlaceInDialogUnits(headers_[i], kTeamSideLeft + 2 + stops[i], kTeamListTop - 11, stops[i + 1] - stops[i],
                           kLeagueLabelHeight);
    // The list spans x 376 to 554 and y 27 to 217; the headings sit 11 units above it at y 16.
    PlaceInDialogUnits(teams_, kTeamSideLeft, kTeamListTop, kTeamSideWidth, kTeamListHeight);
    // The first button row is at 221: three 56-wide buttons at 376, 437 and 498, the last ending
    // at 554.
    int y = kTeamListTop + kTeamListHeight + 4;
    PushButton* const firstRow[] = {&newTeam_, &editTeam_, &deleteTeam_};
    for (int i = 0; i < 3; ++i)
        PlaceInDialogUnits(*firstRow[i], kTeamSideLeft + i * 61, y, 56, kLeagueButtonHeight);
    const std::pair<PushButton*, PushButton*> pairs[] = {{&positionDown_, &positionUp_}, {&exportTeam_, &importTeam_}};
    for (const auto& [left, right] : pairs) {
        // Each pair gets its own row, at 237 and then 253, with two units between rows.
        y += kLeagueButtonHeight + 2;
        // The two 86-wide halves start at 376 and 468, so the right button also ends at 554.
        PlaceInDialogUnits(*left, kTeamSideLeft, y, 86, kLeagueButtonHeight);
        PlaceInDialogUnits(*right, kTeamSideLeft + 92, y, 86, kLeagueButtonHeight);
    }
}

// Every number goes through WriteInteger and every combo through SelectRow with its stored row;
// the area is not a control and is shown by the map.
void CEditLeagueDlg::ShowValues() {
    const LeagueEditValues& v = values;
    name_.SetText(v.name);
    WriteInteger(level_, v.level);
    EditorComboRows::SelectRow(training_, v.trainingUnitsRow);
    EditorComboRows::SelectRow(players_, v.playersPerMatchRow);
    professional_.SetChecked(v.professional);
    passive_.SetChecked(v.passive);
    WriteInteger(rounds_, v.rounds);
    WriteInteger(storedTeams_, v.storedTeams);
    championshipPlayoff_.SetChecked(v.championshipPlayoff);
    WriteInteger(championshipParticipants_, v.championshipParticipants);
    EditorComboRows::SelectRow(championshipType_, v.championshipGroup);
    WriteInteger(championshipMatches_, v.championshipMatches);
    upperRelegationPlayoff_.SetChecked(v.upperRelegationPlayoff);
    WriteInteger(upperParticipants_, v.upperParticipants);
    WriteInteger(relegated_, v.relegatedTeams);
    relegation_.SetChecked(v.relegation);
    WriteInteger(relegationOption_, v.relegationOption);
    relegationPlayoff_.SetChecked(v.relegationPlayoff);
    WriteInteger(relegationParticipants_, v.relegationParticipants);
    EditorComboRows::SelectRow(relegationType_, v.relegationGroup);
    WriteInteger(relegationMatches_, v.relegationMatches);
}

// A table of each number field and the member it fills lets one loop read all ten.
bool CEditLeagueDlg::TakeControls() {
    const std::pair<EditLine*, int LeagueEditValues::*> numbers[] = {
        {&level_, &LeagueEditValues::level},
        {&rounds_, &LeagueEditValues::rounds},
        {&storedTeams_, &LeagueEditValues::storedTeams},
        {&championshipParticipants_, &LeagueEditValues::championshipParticipants},
        {&championshipMatches_, &LeagueEditValues::championshipMatches},
        {&upperParticipants_, &LeagueEditValues::upperParticipants},
        {&relegated_, &LeagueEditValues::relegatedTeams},
        {&relegationOption_, &LeagueEditValues::relegationOption},
        {&relegationParticipants_, &LeagueEditValues::relegationParticipants},
        {&relegationMatches_, &LeagueEditValues::relegationMatches},
    };
    // The work is done on a copy, so `values` changes only when every field is read; on the first
    // field that fails, nothing is written.
    LeagueEditValues v = values;
    for (const auto& [line, field] : numbers) {
        const std::optional<int> number = ReadInteger(*line);
        // A field that holds no whole number is not stored as some number it is not.
        if (!number)
            return false;
        // The pointer to member writes the number into the copy's matching field, e.g.
        // &LeagueEditValues::rounds for rounds_.
        v.*field = *number;
    }
    // Text, combo rows and checks cannot fail, so they are read only after all numbers passed.
    v.name = name_.GetText();
    v.trainingUnitsRow = EditorComboRows::ChosenRow(training_);
    v.playersPerMatchRow = EditorComboRows::ChosenRow(players_);
    v.professional = professional_.IsChecked();
    v.passive = passive_.IsChecked();
    v.championshipPlayoff = championshipPlayoff_.IsChecked();
    v.championshipGroup = EditorComboRows::ChosenRow(championshipType_);
    v.upperRelegationPlayoff = upperRelegationPlayoff_.IsChecked();
    v.relegation = relegation_.IsChecked();
    v.relegationPlayoff = relegationPlayoff_.IsChecked();
    v.relegationGroup = EditorComboRows::ChosenRow(relegationType_);
    values = v;
    return true;
}

// When a field refuses, the dialog repaints and stays open, so the user can correct the field.
void CEditLeagueDlg::TakeOk() {
    if (!TakeControls())
        return Invalidate();
    confirmed_ = true;
    EndModal(true);
}

// Enter presses the focused button, else OK.
void CEditLeagueDlg::OnOK() {
    // A focused push button other than OK receives a click as if pressed. OK itself, or focus on a
    // control that is not a button, falls through to TakeOk.
    if (auto* button = dynamic_cast<PushButton*>(controls_.Focused()); button && button != &ok_)
        return OnControlEvent({button, Reaction::Clicked});
    TakeOk();
}

// Each group shows its play-off's fields only while the play-off is on;
// the relegation and its play-off exclude each other.
void CEditLeagueDlg::ShowOptionGroups() {
    // Example: with relegation ticked, its option line shows and the relegation play-off check is
    // greyed; with neither ticked, both checks stay enabled.
    const bool relegation = relegation_.IsChecked(), relegationPlayoff = relegationPlayoff_.IsChecked();
    relegationOptionLabel_.Show(relegation);
    relegationOption_.Show(relegation);
    // The six play-off fields and their labels show only while the relegation play-off is ticked.
    for (Control* c :
         std::initializer_list<Control*>{&relegationParticipantsLabel_, &relegationParticipants_, &relegationTypeLabel_,
                                         &relegationType_, &relegationMatchesLabel_, &relegationMatches_})
        c->Show(relegationPlayoff);
    relegation_.Enable(!relegationPlayoff);
    relegationPlayoff_.Enable(!relegation);

    const bool championship = championshipPlayoff_.IsChecked(), upper = upperRelegationPlayoff_.IsChecked();
    for (Control* c : std::initializer_list<Control*>{&championshipParticipantsLabel_, &championshipParticipants_,
                                                      &championshipTypeLabel_, &championshipType_,
                                                      &championshipMatchesLabel_, &championshipMatches_})
        c->Show(championship);
    // While the hidden upper play-off check is on, the championship play-off cannot be switched.
    championshipPlayoff_.Enable(!upper);
    upperParticipantsLabel_.Show(upper);
}

// Only a passive league plays with a field of its own size.
void CEditLeagueDlg::EnableStoredTeams() {
    // Field and label are enabled together, following the passive check.
    storedTeams_.Enable(passive_.IsChecked());
    storedTeamsLabel_.Enable(passive_.IsChecked());
}

void CEditLeagueDlg::OnControlEvent(const ControlEvent& e) {
    // Each club button, and OK, maps to the member function that handles its click.
    const std::pair<PushButton*, void (CEditLeagueDlg::*)()> actions[] = {
        {&newTeam_, &CEditLeagueDlg::OnNewTeam},       {&editTeam_, &CEditLeagueDlg::OnEditTeam},
        {&deleteTeam_, &CEditLeagueDlg::OnDeleteTeam}, {&positionDown_, &CEditLeagueDlg::OnPositionDown},
        {&positionUp_, &CEditLeagueDlg::OnPositionUp}, {&exportTeam_, &CEditLeagueDlg::OnExportTeam},
        {&importTeam_, &CEditLeagueDlg::OnImportTeam}, {&ok_, &CEditLeagueDlg::TakeOk},
    };
    // Every entry is tested, and the one whose button the event names runs its handler through the
    // member pointer.
    for (const auto& [button, action] : actions)
        if (e.Is(*button, Reaction::Clicked))
            (this->*action)();
    if (e.Is(cancel_, Reaction::Clicked))
        EndModal(false);
    // A double click on a club row edits that club, the same as the edit button.
    if (e.Is(teams_, Reaction::DoubleClicked))
        OnEditTeam();
    // Each click moves the map to the next grid setting NextMapGrid gives.
    if (e.Is(grid_, Reaction::Clicked))
        g_editMapGrid = NextMapGrid(g_editMapGrid);
    // Turns the framing of the other leagues on the map on or off.
    if (e.Is(otherLeagues_, Reaction::Clicked))
        g_editShowOtherLeagues = !g_editShowOtherLeagues;
    if (e.Is(professional_, Reaction::Changed))
        g_editLeagueProfessional = professional_.IsChecked();
    if (e.Is(passive_, Reaction::Changed))
        EnableStoredTeams();
    // The hidden upper play-off check is not in the list; only these three change which option
    // fields show.
    for (const CheckBox* option : {&championshipPlayoff_, &relegation_, &relegationPlayoff_})
        if (e.Is(*option, Reaction::Changed))
            ShowOptionGroups();
    // Any event the controls report ends in a repaint, so the map and fields reflect the change.
    if (e)
        Invalidate();
}

// The controls get the click first; only a click none of them takes reaches the map.
void CEditLeagueDlg::OnLButtonDown(unsigned flags, Point p) {
    const ControlEvent e = controls_.OnLButtonDown(flags, p);
    if (e)
        return OnControlEvent(e);
    // ClickMap reports whether the area changed, and only then is the dialog repainted.
    if (ClickMap(p))
        Invalidate();
}

// The const overload forwards to the non-const one and hands the pointer back as const.
const Control* CEditLeagueDlg::ControlById(int id) const { return const_cast<CEditLeagueDlg*>(this)->ControlById(id); }

// Template ids map to members. The group boxes, the headings and the labels not listed here have
// no id in this switch, so asking for them, or for any other id, returns null.
Control* CEditLeagueDlg::ControlById(int id) {
    switch (id) {
    case kName: return &name_;
    case kLevel: return &level_;
    case kTrainingUnits: return &training_;
    case kProfessional: return &professional_;
    case kPassive: return &passive_;
    case kTeams: return &teams_;
    case kNewTeam: return &newTeam_;
    case kDeleteTeam: return &deleteTeam_;
    case kEditTeam: return &editTeam_;
    case kRelegatedTeams: return &relegated_;
    case kStoredTeams: return &storedTeams_;
    case kStoredTeamsLabel: return &storedTeamsLabel_;
    case kPositionDown: return &positionDown_;
    case kPositionUp: return &positionUp_;
    case kExportTeam: return &exportTeam_;
    case kImportTeam: return &importTeam_;
    case kRounds: return &rounds_;
    case kRelegationOption: return &relegationOption_;
    case kRelegation: return &relegation_;
    case kRelegationPlayoff: return &relegationPlayoff_;
    case kChampionshipPlayoff: return &championshipPlayoff_;
    case kUpperRelegationPlayoff: return &upperRelegationPlayoff_;
    case kRelegationParticipantsLabel: return &relegationParticipantsLabel_;
    case kRelegationParticipants: return &relegationParticipants_;
    case kChampionshipParticipantsLabel: return &championshipParticipantsLabel_;
    case kChampionshipParticipants: return &championshipParticipants_;
    case kChampionshipTypeLabel: return &championshipTypeLabel_;
    case kChampionshipType: return &championshipType_;
    case kRelegationTypeLabel: return &relegationTypeLabel_;
    case kRelegationType: return &relegationType_;
    case kChampionshipMatchesLabel: return &championshipMatchesLabel_;
    case kChampionshipMatches: return &championshipMatches_;
    case kRelegationMatchesLabel: return &relegationMatchesLabel_;
    case kRelegationMatches: return &relegationMatches_;
    case kUpperParticipantsLabel: return &upperParticipantsLabel_;
    case kUpperParticipants: return &upperParticipants_;
    case kPlayersPerMatch: return &players_;
    case kGrid: return &grid_;
    case kOtherLeagues: return &otherLeagues_;
    case kOk: return &ok_;
    case kCancel: return &cancel_;
    default: return nullptr;
    }
}
