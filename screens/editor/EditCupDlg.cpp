/*
 * Edits one cup of any kind in a modal dialog: Open keeps the cup and its owner, picks the caption
 * from the cup's kind, runs the dialog and returns confirmed_. OnInitDialog writes the public
 * values into the controls and shows the points and losers controls only for a continental club
 * cup. TakeOk reads the values back and sets confirmed_ only when both group numbers are integers.
 * Besides dispatching clicks and changes, OnControlEvent watches the focus, so leaving the
 * teams-per-group or groups field refits points and round modes; ShowGroupFields makes the group
 * and main-round fields follow their check boxes.
 */
#include "screens/editor/EditCupDlg.h"

#include <algorithm>
#include <utility>

#include "platform/Text.h"
#include "screens/editor/EditorComboRows.h"
#include "ui/DialogUnits.h"
#include "ui/EditorFrame.h"
#include "ui/IntegerExchange.h"
#include "world/Cup.h"

namespace {

// The rounds combo lists 1 to 10; a row index is one less than its number, as ShownRounds uses.
constexpr int kMaxRounds = 10;
// Both legs combos list 1 to 7.
constexpr int kMaxLegs = 7;
// The sheet size combo lists kDefaultSheetSize and the two sizes above it.
constexpr int kSheetSizes = 3;
// Vertical step between the rows down the left in PlaceControls.
constexpr int kRowHeight = 14;
constexpr int kEditCupLineHeight = 12;

// Adds from to to inclusive, one row each; from above to adds nothing.
void AddNumbers(ComboBox& combo, int from, int to) {
    for (int n = from; n <= to; ++n)
        combo.AddString(std::to_string(n));
}

// Kinds not listed get the plain caption.
const char* CaptionOfKind(uint8_t kind) {
    switch (kind) {
    case kCupContinental: return "edit continental cup";
    case kCupContinentalSuper: return "edit continental super cup";
    case kCupNational: return "edit national cup";
    case kCupNationalSuper: return "edit national super cup";
    case kCupChampionship: return "edit continental championship";
    case kCupWorldCup: return "edit world cup";
    case kCupOlympia: return "edit olympia";
    default: return "edit cup";
    }
}

}  // namespace

CEditCupDlg::CEditCupDlg() {
    const std::pair<StaticText*, const char*> labels[] = {
        {&nameLabel_, "name"},
        {&roundsLabel_, "rounds"},
        {&legsLabel_, "matches against each other"},
        {&sheetLabel_, "max. amount of players"},
        {&groupRoundLabel_, "amount of rounds"},
        {&groupsLabel_, "amount of groups"},
        {&teamsPerGroupLabel_, "teams per group"},
        {&groupLegsLabel_, "matches against each other"},
        {&teamsGoingOnLabel_, "teams per group"},
        {&roundModeLabel_, "round mode"},
        {&pointsTitle_, "points for reaching"},
        {&losersTitle_, "loser in another competition"},
        {&placesHeads_[0], "number"}, {&placesHeads_[1], "source"},
        {&entryHeads_[0], "round"}, {&entryHeads_[1], "team"},
        {&pointsHeads_[0], "points"}, {&pointsHeads_[1], "round"},
        {&losersHeads_[0], "round"}, {&losersHeads_[1], "competition"},
    };
    for (const auto& [label, text] : labels)
        label->SetText(text);
    continentalBox_.SetText("continental-cup-specifically");
    mainRoundBox_.SetText("main round in the group phase");
    groupPhase_.SetText("group phase");
    // OnInitDialog replaces this with "organizer" for kinds with an organiser.
    extraPlace_.SetText("titleholder");
    mainRound_.SetText("let the main round taking place");
    const std::pair<PushButton*, const char*> buttons[] = {
        {&placesPlus_, "plus 1"}, {&placesMinus_, "minus 1"}, {&placesChange_, "change"},
        {&entryPlus_, "plus 1"},  {&entryMinus_, "minus 1"},  {&entryChange_, "change"},
        {&pointsChange_, "change"}, {&losersChange_, "change"}, {&ok_, "OK"}, {&cancel_, "Cancel"},
    };
    for (const auto& [button, text] : buttons)
        button->SetText(text);
    AddNumbers(rounds_, 1, kMaxRounds);
    AddNumbers(legs_, 1, kMaxLegs);
    AddNumbers(groupLegs_, 1, kMaxLegs);
    AddNumbers(sheetSize_, CCup::kDefaultSheetSize, CCup::kDefaultSheetSize + kSheetSizes - 1);
    // Each list's first stop is 0, so its first column starts at the list's edge.
    places_.SetTabStops({0, 25});
    entryRounds_.SetTabStops({0, 25});
    points_.SetTabStops({0, 30});
    losers_.SetTabStops({0, 30});

    // Boxes and labels first, so that the fields are painted over them.
    controls_.Add({&continentalBox_, &mainRoundBox_, &nameLabel_, &roundsLabel_, &legsLabel_, &sheetLabel_,
                   &groupRoundLabel_, &groupsLabel_, &teamsPerGroupLabel_, &groupLegsLabel_, &teamsGoingOnLabel_,
                   &roundModeLabel_, &pointsTitle_, &losersTitle_});
    // Each head array holds two titles, for the first and second column.
    for (StaticText* heads : {placesHeads_, entryHeads_, pointsHeads_, losersHeads_})
        controls_.Add({&heads[0], &heads[1]});
    controls_.Add({&name_, &rounds_, &legs_, &sheetSize_, &groupPhase_, &extraPlace_, &groupRound_, &groups_,
                   &teamsPerGroup_, &groupLegs_, &ok_, &cancel_, &mainRound_, &teamsGoingOn_, &roundMode_, &places_,
                   &placesPlus_, &placesMinus_, &placesChange_, &entryRounds_, &entryPlus_, &entryMinus_,
                   &entryChange_, &points_, &pointsChange_, &losers_, &losersChange_});
}

// confirmed_ is cleared before each run, so a reused dialog does not report an earlier OK; only
// TakeOk or Accept set it, and Run's own result is not used.
bool CEditCupDlg::Open(CCup& cup, const CupEditOwner& owner) {
    cup_ = &cup;
    owner_ = owner;
    caption_ = CaptionOfKind(cup.kind);
    confirmed_ = false;
    CurrentModalRunner().Run(*this);
    return confirmed_;
}

ModalRecord CEditCupDlg::Describe() const {
    ModalRecord r;
    r.kind = "edit cup";
    r.title = caption_;
    r.text = values.name;
    return r;
}

// A runner that answers instead of showing the dialog decides the result through answer.ok.
void CEditCupDlg::Accept(const ModalAnswer& answer) { confirmed_ = answer.ok; }

void CEditCupDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    const uint8_t kind = cup_->kind;
    // One check box stands for the organizer or the titleholder, depending on the kind.
    extraPlace_.SetText(CupHasOrganiser(kind) ? "organizer" : "titleholder");
    // For every kind but the continental club cup these controls stay hidden.
    const bool continental = kind == kCupContinental;
    for (Control* c : std::initializer_list<Control*>{&continentalBox_, &pointsTitle_, &losersTitle_, &pointsHeads_[0],
                                                      &pointsHeads_[1], &losersHeads_[0], &losersHeads_[1], &points_,
                                                      &losers_, &pointsChange_, &losersChange_})
        c->Show(continental);
    PlaceControls();
    // Values come before the lists and the group fields, since ShowGroupFields reads the check
    // boxes ShowValues sets.
    ShowValues();
    FitArrays();
    FillLists();
    ShowMainRound();
    ShowGroupFields();
    controls_.FocusFirst();
    // Recording the first focus keeps the first event from taking the initial focus for a change.
    lastFocus_ = controls_.Focused();
}

// The simple fields down the left, OK and Cancel at the right; the
// sequence of events between them, the main round under it and the four
// lists across the foot.
void CEditCupDlg::PlaceControls() {
    constexpr int kLabelX = 6, kLabelWidth = 112, kFieldX = 120, kFieldWidth = 30;
    PlaceInDialogUnits(nameLabel_, kLabelX, 20, 28, 10);
    PlaceInDialogUnits(name_, 36, 18, 114, kEditCupLineHeight);
    // The empty fourth row leaves y 34 + 3*14 = 76 free for the group phase and extra place check
    // boxes.
    const std::pair<StaticText*, Control*> rows[] = {
        {&roundsLabel_, &rounds_},         {&legsLabel_, &legs_},          {&sheetLabel_, &sheetSize_},
        {nullptr, nullptr},                {&groupRoundLabel_, &groupRound_}, {&groupsLabel_, &groups_},
        {&teamsPerGroupLabel_, &teamsPerGroup_}, {&groupLegsLabel_, &groupLegs_},
    };
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
        const int y = 34 + row * kRowHeight;
        if (!rows[row].first)
            continue;
        // A combo's height includes its dropped list, so it gets the dropped-list height instead
        // of a line's.
        const bool combo = dynamic_cast<ComboBox*>(rows[row].second) != nullptr;
        // Labels sit two units lower so their text lines up with the field's.
        PlaceInDialogUnits(*rows[row].first, kLabelX, y + 2, kLabelWidth, 10);
        PlaceInDialogUnits(*rows[row].second, kFieldX, y, kFieldWidth,
                           combo ? EditorComboRows::kDroppedListHeight : kEditCupLineHeight);
    }
    PlaceInDialogUnits(groupPhase_, kLabelX, 34 + 3 * kRowHeight, 70, kEditCupLineHeight);
    PlaceInDialogUnits(extraPlace_, 80, 34 + 3 * kRowHeight, 70, kEditCupLineHeight);
    PlaceInDialogUnits(ok_, 428, 18, 46, 14);
    PlaceInDialogUnits(cancel_, 428, 36, 46, 14);
    PlaceMainRound();
    PlaceLists();
}

void CEditCupDlg::PlaceMainRound() {
    PlaceInDialogUnits(mainRoundBox_, 154, 164, 320, 40);
    PlaceInDialogUnits(mainRound_, 160, 174, 150, kEditCupLineHeight);
    PlaceInDialogUnits(teamsGoingOnLabel_, 316, 176, 64, 10);
    PlaceInDialogUnits(teamsGoingOn_, 382, 174, 30, EditorComboRows::kDroppedListHeight);
    PlaceInDialogUnits(roundModeLabel_, 160, 190, 50, 10);
    PlaceInDialogUnits(roundMode_, 212, 188, 150, EditorComboRows::kDroppedListHeight);
}

// Each list with its column titles over the tab stops and its buttons
// below; a title wider than its column pushes the next one on.
void CEditCupDlg::PlaceLists() {
    // In dialog units, from top to foot: titles, column heads, lists, buttons.
    constexpr int kTitleY = 203, kHeadY = 222, kListY = 232, kListHeight = 68, kButtonY = 303;
    struct Column {
        ListBox* list;
        StaticText* heads;
        // secondHead is the first head's width, where the second head begins.
        int x, width, secondHead;
        std::vector<PushButton*> buttons;
    };
    const Column columns[] = {
        {&places_, placesHeads_, 6, 140, 32, {&placesPlus_, &placesMinus_, &placesChange_}},
        {&entryRounds_, entryHeads_, 150, 140, 25, {&entryPlus_, &entryMinus_, &entryChange_}},
        {&points_, pointsHeads_, 300, 84, 30, {&pointsChange_}},
        {&losers_, losersHeads_, 388, 82, 30, {&losersChange_}},
    };
    for (const Column& c : columns) {
        PlaceInDialogUnits(*c.list, c.x, kListY, c.width, kListHeight);
        PlaceInDialogUnits(c.heads[0], c.x + 2, kHeadY, c.secondHead, 10);
        // Example, places: heads at 8, 32 wide, and at 40, 140 - 2 - 32 = 106 wide.
        PlaceInDialogUnits(c.heads[1], c.x + 2 + c.secondHead, kHeadY, c.width - 2 - c.secondHead, 10);
        // Three 36-unit buttons with 2-unit gaps need 112 units and fit a 140-unit list; a lone
        // button is 40 wide.
        const int buttonWidth = c.buttons.size() == 1 ? 40 : 36;
        for (size_t i = 0; i < c.buttons.size(); ++i)
            PlaceInDialogUnits(*c.buttons[i], c.x + static_cast<int>(i) * (buttonWidth + 2), kButtonY, buttonWidth,
                               14);
    }
    // Placed for every kind; OnInitDialog's Show decides whether it appears.
    PlaceInDialogUnits(continentalBox_, 294, 194, 180, 126);
    PlaceInDialogUnits(pointsTitle_, 300, kTitleY, 84, 18);
    PlaceInDialogUnits(losersTitle_, 388, kTitleY, 82, 18);
}

// groupRound_ is filled before a row is selected in it; the numbers of groups and teams go in as
// text.
void CEditCupDlg::ShowValues() {
    const CupEditValues& v = values;
    name_.SetText(v.name);
    EditorComboRows::SelectRow(rounds_, v.rounds);
    EditorComboRows::SelectRow(legs_, v.legs);
    EditorComboRows::SelectRow(sheetSize_, v.sheetSize);
    groupPhase_.SetChecked(v.groupPhase);
    extraPlace_.SetChecked(v.extraPlace);
    FillGroupRoundCombo();
    EditorComboRows::SelectRow(groupRound_, v.groupRound);
    WriteInteger(groups_, v.groups);
    WriteInteger(teamsPerGroup_, v.teamsPerGroup);
    EditorComboRows::SelectRow(groupLegs_, v.groupLegs);
}

// The group phase's fields while it is played; the main round's box for the
// championships with a group phase, its combos while a main round follows.
void CEditCupDlg::ShowGroupFields() {
    const bool grouped = groupPhase_.IsChecked();
    for (Control* c : std::initializer_list<Control*>{&groupRoundLabel_, &groupRound_, &groupsLabel_, &groups_,
                                                      &teamsPerGroupLabel_, &teamsPerGroup_, &groupLegsLabel_,
                                                      &groupLegs_})
        c->Show(grouped);
    // Example: group phase on for a kind without a main round shows the group fields but hides the
    // whole main-round box.
    const bool box = grouped && CupHasMainRound(cup_->kind);
    mainRoundBox_.Show(box);
    mainRound_.Show(box);
    const bool combos = box && mainRound_.IsChecked();
    for (Control* c : std::initializer_list<Control*>{&teamsGoingOnLabel_, &teamsGoingOn_, &roundModeLabel_,
                                                      &roundMode_})
        c->Show(combos);
}

// Both numbers are read before anything is stored, so a failure leaves values untouched.
bool CEditCupDlg::TakeControls() {
    const std::optional<int> groups = ReadInteger(groups_);
    if (!groups)
        return false;
    const std::optional<int> teamsPerGroup = ReadInteger(teamsPerGroup_);
    if (!teamsPerGroup)
        return false;
    CupEditValues& v = values;
    v.name = name_.GetText();
    v.rounds = EditorComboRows::ChosenRow(rounds_);
    v.legs = EditorComboRows::ChosenRow(legs_);
    v.sheetSize = EditorComboRows::ChosenRow(sheetSize_);
    v.groupPhase = groupPhase_.IsChecked();
    v.extraPlace = extraPlace_.IsChecked();
    // No round chosen is no group round: the cup gets none the user did not choose.
    v.groupRound = groupRound_.Selected();
    v.groups = *groups;
    v.teamsPerGroup = *teamsPerGroup;
    v.groupLegs = EditorComboRows::ChosenRow(groupLegs_);
    v.mainRound = mainRound_.IsChecked();
    return true;
}

// A field that is no integer keeps the dialog open and only repaints it.
void CEditCupDlg::TakeOk() {
    if (!TakeControls())
        return Invalidate();
    TakeMainRound();
    confirmed_ = true;
    EndModal(true);
}

// Enter presses the focused button, else OK.
void CEditCupDlg::OnOK() {
    // The click is sent through OnControlEvent, so focus tracking and repainting run as for a real
    // click.
    if (auto* button = dynamic_cast<PushButton*>(controls_.Focused()); button && button != &ok_)
        return OnControlEvent({button, Reaction::Clicked});
    TakeOk();
}

// Example: row 0 is one round.
int CEditCupDlg::ShownRounds() const { return EditorComboRows::ChosenRow(rounds_) + 1; }

int CEditCupDlg::ShownGroupRound() const {
    // 0 stands for no group round while the group phase is off.
    return groupPhase_.IsChecked() ? groupRound_.Selected() + 1 : 0;
}

// A field's number as far as it is one; what is no number counts as none.
int CEditCupDlg::ShownNumber(const EditLine& edit) const {
    // Example: "300" gives 255, "-5" and "abc" give 0, keeping counts within a byte.
    return std::clamp(ParseInteger(edit.GetText()).value_or(0), 0, static_cast<int>(UINT8_MAX));
}

// Runs when the focus leaves the teams-per-group field rather than on each keystroke, so a
// half-typed number does not refit the lists.
void CEditCupDlg::OnTeamsPerGroupLeft() {
    if (cup_->kind == kCupContinental && groupPhase_.IsChecked()) {
        FitPositionPoints();
        FillPoints();
    }
    if (CupHasMainRound(cup_->kind)) {
        FillTeamsGoingOn();
        FillRoundMode();
    }
}

// A continental cup's group phase ranks its positions; without a group
// phase no main round follows.
void CEditCupDlg::ToggleGroupPhase() {
    if (groupPhase_.IsChecked() && cup_->kind == kCupContinental)
        FitPositionPoints();
    // The main round is unchecked through ToggleMainRound, so its own handling runs before
    // ShowGroupFields hides it.
    if (!groupPhase_.IsChecked() && mainRound_.IsChecked()) {
        mainRound_.SetChecked(false);
        ToggleMainRound();
    }
    FillPoints();
    ShowGroupFields();
}

void CEditCupDlg::OnControlEvent(const ControlEvent& e) {
    // Focus is checked before the event's own action, so a click that takes the focus from a
    // number field first refits from what was typed there.
    if (Control* now = controls_.Focused(); now != lastFocus_) {
        const Control* left = std::exchange(lastFocus_, now);
        if (left == &teamsPerGroup_)
            OnTeamsPerGroupLeft();
        else if (left == &groups_ && CupHasMainRound(cup_->kind))
            FillRoundMode();
    }
    // Change buttons and double clicks on their lists share one action.
    const auto clickedOrOpened = [&e](const PushButton& button, const ListBox& list) {
        return e.Is(button, Reaction::Clicked) || e.Is(list, Reaction::DoubleClicked);
    };
    // The else-if chain runs at most one action per event.
    if (e.Is(placesPlus_, Reaction::Clicked))
        ChangePlaces(1, false);
    else if (e.Is(placesMinus_, Reaction::Clicked))
        ChangePlaces(-1, false);
    else if (clickedOrOpened(placesChange_, places_))
        ChangePlaces(0, true);
    else if (e.Is(entryPlus_, Reaction::Clicked))
        ChangeEntryRound(1, false);
    else if (e.Is(entryMinus_, Reaction::Clicked))
        ChangeEntryRound(-1, false);
    else if (clickedOrOpened(entryChange_, entryRounds_))
        ChangeEntryRound(0, true);
    else if (clickedOrOpened(pointsChange_, points_))
        ChangePoints();
    else if (clickedOrOpened(losersChange_, losers_))
        StepLoserLink();
    else if (e.Is(extraPlace_, Reaction::Changed))
        ToggleExtraPlace();
    else if (e.Is(rounds_, Reaction::Changed))
        OnRoundsChanged();
    else if (e.Is(groupPhase_, Reaction::Changed))
        ToggleGroupPhase();
    else if (e.Is(groupRound_, Reaction::Changed))
        FillPoints();
    else if (e.Is(mainRound_, Reaction::Changed))
        ToggleMainRound();
    else if (e.Is(teamsGoingOn_, Reaction::Changed))
        FillRoundMode();
    else if (e.Is(roundMode_, Reaction::Changed))
        ChooseRoundMode();
    else if (e.Is(ok_, Reaction::Clicked))
        TakeOk();
    else if (e.Is(cancel_, Reaction::Clicked))
        EndModal(false);
    if (e)
        Invalidate();
}

// Built from the controls as shown, not from values, so the balance follows edits not yet
// confirmed; 8 groups of 4 teams give groupTeams 32.
std::vector<RoundBalance> CEditCupDlg::Balance() const {
    CupRoundLayout layout;
    layout.rounds = ShownRounds();
    layout.groupRound = ShownGroupRound();
    layout.groupTeams = ShownNumber(groups_) * ShownNumber(teamsPerGroup_);
    if (cup_) {
        layout.entryRounds = cup_->entryRounds;
        // Teams coming in from the owner count only for continental club cups.
        if (cup_->kind == kCupContinental)
            layout.incoming = owner_.incoming;
    }
    return BalanceRounds(layout);
}

int CEditCupDlg::TotalPlaces() const {
    // The last entry of cumulativePlaces, or 0 without a cup or entries.
    return cup_ && !cup_->cumulativePlaces.empty() ? cup_->cumulativePlaces.back() : 0;
}

Rect CEditCupDlg::SequenceRect() const {
    // kSequenceArea is measured from below the caption bar; the offset moves it into client
    // coordinates.
    Rect r = kSequenceArea;
    r.Offset(0, EditorCaptionBar(ClientRect()).bottom);
    return r;
}

// Ids not listed give null.
Control* CEditCupDlg::ControlById(int id) {
    switch (id) {
    case kName: return &name_;
    case kRounds: return &rounds_;
    case kLegs: return &legs_;
    case kSheetSize: return &sheetSize_;
    case kGroupPhase: return &groupPhase_;
    case kExtraPlace: return &extraPlace_;
    case kGroupRound: return &groupRound_;
    case kGroups: return &groups_;
    case kTeamsPerGroup: return &teamsPerGroup_;
    case kGroupLegs: return &groupLegs_;
    case kPlaces: return &places_;
    case kPlacesPlus: return &placesPlus_;
    case kPlacesMinus: return &placesMinus_;
    case kPlacesChange: return &placesChange_;
    case kEntryRounds: return &entryRounds_;
    case kEntryPlus: return &entryPlus_;
    case kEntryMinus: return &entryMinus_;
    case kEntryChange: return &entryChange_;
    case kPoints: return &points_;
    case kPointsChange: return &pointsChange_;
    case kLosers: return &losers_;
    case kLosersChange: return &losersChange_;
    case kMainRound: return &mainRound_;
    case kTeamsGoingOn: return &teamsGoingOn_;
    case kRoundMode: return &roundMode_;
    case kOk: return &ok_;
    case kCancel: return &cancel_;
    default: return nullptr;
    }
}
