#pragma once

#include <string>
#include <vector>

#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/ControlDialog.h"
#include "ui/EditLine.h"
#include "ui/GroupBox.h"
#include "ui/ListBox.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"
#include "world/CupRoundBalance.h"

class CContinent;
class CCup;
class CNation;
class CWorld;

// A cup's simple fields as the cup editor shows them: combos as list
// positions (rounds - 1, legs - 1, ...). CCup::Edit fills them and takes
// them back on OK.
struct CupEditValues {
    std::string name;
    int rounds = 0;
    int legs = 0;
    int groupRound = 0;  // -1: none chosen
    bool groupPhase = false;
    int groups = 0;
    int teamsPerGroup = 0;
    int groupLegs = 0;
    bool extraPlace = false;  // the titleholder or the organiser takes part
    int sheetSize = 0;        // match-sheet size - 12
    bool mainRound = false;   // championships: a second group stage follows

    bool operator==(const CupEditValues&) const = default;
};

// What the cup editor reads of the cup's owner (screens/editor/CupEdit.cpp).
struct CupEditOwner {
    std::vector<std::string> sources;  // a text per qualification slot
    std::vector<int> maxPlaces;        // national cups: the most places per slot
    // Continental cups: per round index the teams other cups of the
    // continent pass into this one, and those cups, whose index + 1 a loser
    // link holds.
    std::vector<int> incoming;
    std::vector<const CCup*> clubCups;
};

// The cup's simple fields and its owner as the dialog shows them
// (screens/editor/CupEdit.cpp): the world for the world cup and the olympic
// tournament, the continent for its cups and championship, the nation for
// its cups.
CupEditValues CupEditValuesOf(const CCup& cup);
CupEditOwner CupEditOwnerOf(const CCup& cup, const CWorld& world);
CupEditOwner CupEditOwnerOf(const CCup& cup, const CContinent& continent);
CupEditOwner CupEditOwnerOf(const CCup& cup, const CNation& nation);

// "edit cup": one cup's definition. Rounds, legs, sheet size, the group
// phase and the titleholder's (organiser's) place are simple values that
// reach the cup only on OK. The places per source, the round each place
// starts in and, by kind, the ranking points and loser links of a
// continental cup or the main round of a championship are changed on the
// cup at once and stay after Cancel. The area at the top right shows per
// round the teams it needs and misses, framed green when every round is
// full. A "change" asks for the number in the value entry; a number out of
// range is ignored.
//
//     CEditCupDlg dlg;
//     dlg.values = ...;            // what CCup::Edit copies in
//     if (dlg.Open(cup, owner))
//         ...;                     // take dlg.values back
class CEditCupDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{480, 324};
    // The sequence of events, in client pixels below the caption bar.
    static constexpr Rect kSequenceArea{230, 30, 635, 240};
    // The template's ids of the controls.
    static constexpr int kName = 1004;
    static constexpr int kRounds = 1096;
    static constexpr int kLegs = 1098;
    static constexpr int kSheetSize = 1117;
    static constexpr int kGroupPhase = 1160;
    static constexpr int kExtraPlace = 1161;
    static constexpr int kGroupRound = 1097;
    static constexpr int kGroups = 1165;
    static constexpr int kTeamsPerGroup = 1006;
    static constexpr int kGroupLegs = 1099;
    static constexpr int kPlaces = 1167;
    static constexpr int kPlacesPlus = 1169;
    static constexpr int kPlacesMinus = 1170;
    static constexpr int kPlacesChange = 1171;
    static constexpr int kEntryRounds = 1172;
    static constexpr int kEntryPlus = 1174;
    static constexpr int kEntryMinus = 1175;
    static constexpr int kEntryChange = 1176;
    static constexpr int kPoints = 1178;
    static constexpr int kPointsChange = 1183;
    static constexpr int kLosers = 1180;
    static constexpr int kLosersChange = 1184;
    static constexpr int kMainRound = 1198;
    static constexpr int kTeamsGoingOn = 1100;
    static constexpr int kRoundMode = 1101;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr const char* kNoPossibility = "no possibility";

    CEditCupDlg();

    // Runs the dialog on the cup; true on OK, with `values` as the controls
    // left them.
    bool Open(CCup& cup, const CupEditOwner& owner);

    CupEditValues values;

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnOK() override;

    const std::string& Caption() const { return caption_; }
    // The controls by their template ids; null for another id.
    Control* ControlById(int id);
    const Control* ControlById(int id) const { return const_cast<CEditCupDlg*>(this)->ControlById(id); }
    // The cup's places over all sources, the extra place not counted.
    int TotalPlaces() const;
    ListBox& ListById(int id) { return *static_cast<ListBox*>(ControlById(id)); }
    ComboBox& ComboById(int id) { return *static_cast<ComboBox*>(ControlById(id)); }
    // The rounds' figures as the area shows them, first round first.
    std::vector<RoundBalance> Balance() const;
    Rect SequenceRect() const;

private:
    void PlaceControls();
    void PlaceLists();
    void PlaceMainRound();
    void ShowValues();
    // False, with the refusal told, when a number field holds no integer.
    bool TakeControls();
    void TakeOk();
    void ShowGroupFields();
    void ToggleGroupPhase();
    void OnControlEvent(const ControlEvent& e) override;
    // The focus left the "teams per group" edit.
    void OnTeamsPerGroupLeft();
    int ShownRounds() const;
    int ShownGroupRound() const;
    int ShownNumber(const EditLine& edit) const;

    // The cup's arrays as the dialog opens (EditCupLists.cpp).
    void FitArrays();
    void FillLists();
    void FillPlaces();
    void FillEntryRounds();
    void FillPoints();
    void FillLosers();
    void FillGroupRoundCombo();
    void ChangePlaces(int delta, bool enter);
    void SetPlaces(int source, int count);
    void ChangeEntryRound(int delta, bool enter);
    void ToggleExtraPlace();
    void OnRoundsChanged();
    void ChangePoints();
    void StepLoserLink();
    void FitPositionPoints();
    int LastIncomingRound() const;

    // The main round of a championship (EditCupMainRound.cpp).
    void ShowMainRound();
    void FillTeamsGoingOn();
    void FillRoundMode();
    void ChooseRoundMode();
    void ToggleMainRound();
    void TakeMainRound();

    // The sequence of events (EditCupDlgPaint.cpp).
    void DrawSequence(DeviceContext& dc) const;

    CCup* cup_ = nullptr;
    CupEditOwner owner_;
    std::string caption_;
    bool confirmed_ = false;
    Control* lastFocus_ = nullptr;

    GroupBox continentalBox_, mainRoundBox_;
    StaticText nameLabel_, roundsLabel_, legsLabel_, sheetLabel_, groupRoundLabel_, groupsLabel_;
    StaticText teamsPerGroupLabel_, groupLegsLabel_, teamsGoingOnLabel_, roundModeLabel_;
    StaticText pointsTitle_, losersTitle_;
    StaticText placesHeads_[2], entryHeads_[2], pointsHeads_[2], losersHeads_[2];
    EditLine name_, groups_, teamsPerGroup_;
    ComboBox rounds_, legs_, sheetSize_, groupRound_, groupLegs_, teamsGoingOn_, roundMode_;
    CheckBox groupPhase_, extraPlace_, mainRound_;
    ListBox places_, entryRounds_, points_, losers_;
    PushButton placesPlus_, placesMinus_, placesChange_, entryPlus_, entryMinus_, entryChange_;
    PushButton pointsChange_, losersChange_, ok_, cancel_;
};
