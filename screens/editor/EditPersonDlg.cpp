/*
 * A modal editor for one pool entry, or for a single number. The constructor fills the labels and
 * combo rows and registers every control. Open stores the mode and hands the dialog to the current
 * modal runner. With a window, OnInitDialog lays out and shows only the mode's fields and then
 * loads the public members into the controls; OK copies the visible fields back and ends with
 * true. Without a window, Describe and Accept stand in, and only the name travels.
 */
#include "screens/editor/EditPersonDlg.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Text.h"
#include "screens/editor/EditorComboRows.h"
#include "screens/shell/FileBrowserDlg.h"
#include "ui/DialogUnits.h"
#include "ui/EditorFrame.h"
#include "ui/IntegerExchange.h"

using namespace EditorComboRows;

namespace {

// Bit sets of modes: a field is shown when its set shares a bit with the dialog's mode.
constexpr uint16_t kPersonsWithBirthday = CEditPersonDlg::kCoach | CEditPersonDlg::kManager;
constexpr uint16_t kRatedPersons = CEditPersonDlg::kRefereePair | CEditPersonDlg::kCoach |
                                   CEditPersonDlg::kManager | CEditPersonDlg::kGoalkeeperCoach;

// The fields one under the other, each shown in the modes named.
struct PersonField {
    // The control's template id, which is also the key for ControlById and LabelFor.
    int id;
    // The modes that show this field; the name row's 0xFFFF matches every mode.
    uint16_t modes;
};
// The order here is the order from top to bottom, and the last combo in it sets how far the dialog
// reaches down.
constexpr PersonField kPersonFields[] = {
    {CEditPersonDlg::kFirstName, kPersonsWithBirthday},
    {CEditPersonDlg::kName, 0xFFFF},
    {CEditPersonDlg::kSecondName, CEditPersonDlg::kRefereePair},
    {CEditPersonDlg::kBirthday, kPersonsWithBirthday},
    {CEditPersonDlg::kCompetence, kRatedPersons},
    {CEditPersonDlg::kToughness, CEditPersonDlg::kRefereePair},
    {CEditPersonDlg::kAttitude, CEditPersonDlg::kCoach},
    {CEditPersonDlg::kFinancialSituation, CEditPersonDlg::kSponsor},
    {CEditPersonDlg::kLogoFile, CEditPersonDlg::kSponsor},
};

// The layout in dialog units: a label column and a field column below the
// caption bar, the buttons under the last field.
constexpr int kPersonWidth = 184;
constexpr int kPersonTop = kEditorCaptionUnits + 6;
constexpr int kPersonRow = 14;
constexpr int kPersonLineHeight = 12;
constexpr int kPersonLabelLeft = 6, kPersonLabelWidth = 70;
constexpr int kPersonFieldLeft = 78, kPersonFieldWidth = 100;
constexpr int kSearchWidth = 32;
constexpr int kPersonButtonWidth = 50, kPersonButtonHeight = 14;
constexpr int kPersonMargin = 6;
// Room below the lowest combo for its dropped list: about six rows.
constexpr int kPersonDroppedList = 56;

}  // namespace

CEditPersonDlg::CEditPersonDlg() {
    // The name and second-name labels are set in PlaceControls instead, because the name label
    // depends on the mode.
    for (const auto& [label, text] : {std::pair<StaticText*, const char*>{&firstNameLabel_, "first name"},
                                      {&birthdayLabel_, "birthday"},
                                      {&competenceLabel_, "competence"},
                                      {&toughnessLabel_, "toughness"},
                                      {&attitudeLabel_, "attitude"},
                                      {&financeLabel_, "financial situation"},
                                      {&logoLabel_, "logo file"}})
        label->SetText(text);
    AddCompetenceRows(competence_);
    AddCompetenceRows(toughness_);
    AddRows(attitude_, kCoachAttitudes);
    AddRows(finance_, g_financialGradeNames);
    search_.SetText("search");
    ok_.SetText("OK");
    cancel_.SetText("Cancel");
    // Labels go in first, then fields and buttons; FocusFirst in OnInitDialog works on this
    // collection.
    controls_.Add({&nameLabel_, &firstNameLabel_, &secondNameLabel_, &birthdayLabel_, &competenceLabel_,
                   &toughnessLabel_, &attitudeLabel_, &financeLabel_, &logoLabel_});
    controls_.Add({&firstName_, &name_, &secondName_, &birthday_, &competence_, &toughness_, &attitude_, &finance_,
                   &logo_, &search_, &ok_, &cancel_});
}

// The mode is set before the runner starts, so layout, Describe and the caption all see it.
bool CEditPersonDlg::Open(uint16_t m) {
    mode = m;
    return CurrentModalRunner().Run(*this);
}

// Only a single mode's exact value has a caption; a combination of bits gives "".
const char* CEditPersonDlg::CaptionOf(uint16_t m) {
    switch (m) {
    case kRefereePair: return "referee team";
    case kSponsor: return "sponsor";
    case kCoach: return "coach";
    case kManager: return "manager";
    case kAmateurTeam: return "amateur team";
    case kGoalkeeperCoach: return "goalkeeper coach";
    case kValue: return "type in value";
    default: return "";
    }
}

// The record a runner without a window works from: the name goes in as both text and input text,
// and extra carries the mode.
ModalRecord CEditPersonDlg::Describe() const {
    ModalRecord r;
    r.kind = "edit person";
    r.title = CaptionOf(mode);
    r.text = name;
    r.inputText = name;
    r.extra = mode;
    return r;
}

// Only the name comes back; OK without input text leaves it unchanged, and the other members keep
// what the caller set.
void CEditPersonDlg::Accept(const ModalAnswer& answer) {
    if (answer.ok && answer.inputText)
        name = *answer.inputText;
}

// PlaceControls must come first: it sets which controls are visible, and TakeValues reads back
// only visible ones.
void CEditPersonDlg::OnInitDialog() {
    PlaceControls();
    ShowValues();
    controls_.FocusFirst();
}

// The fields of the mode one under the other, the buttons under the last.
// A combo's list drops inside the dialog, so a dialog with combos is tall
// enough for the lowest one to show several rows; its lists reach down to
// the dialog's foot.
void CEditPersonDlg::PlaceControls() {
    // In value mode the single line is labelled "value".
    nameLabel_.SetText(mode == kValue ? "value" : "name");
    secondNameLabel_.SetText("name");
    int y = kPersonTop;
    int lowestList = 0;
    std::vector<std::pair<ComboBox*, int>> combos;  // with their tops
    for (const PersonField& field : kPersonFields) {
        Control& control = *ControlById(field.id);
        StaticText& label = *LabelFor(field.id);
        // Value mode (0x40) shares a bit with the name row only, so it shows the name line and
        // buttons alone.
        const bool shown = (field.modes & mode) != 0;
        control.Show(shown);
        label.Show(shown);
        if (field.id == kLogoFile)
            search_.Show(shown);
        if (!shown)
            continue;
        PlaceInDialogUnits(label, kPersonLabelLeft, y + 2, kPersonLabelWidth, 10);
        // The logo line gives up room for the search button: 100 - 32 - 2 = 66 units.
        const int width = field.id == kLogoFile ? kPersonFieldWidth - kSearchWidth - 2 : kPersonFieldWidth;
        PlaceInDialogUnits(control, kPersonFieldLeft, y, width, kPersonLineHeight);
        if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
            combos.emplace_back(combo, y);
            // Fields go downward, so the last combo met sets the lowest list: its top plus one
            // line plus six rows of drop.
            lowestList = y + kPersonLineHeight + kPersonDroppedList;
        }
        if (field.id == kLogoFile)
            PlaceInDialogUnits(search_, kPersonFieldLeft + width + 2, y, kSearchWidth, kPersonLineHeight);
        y += kPersonRow;
    }
    // Coach mode, with C as the caption units: five rows end at y = C+76 and the attitude combo at
    // C+62 needs C+130, so the height is C+136.
    const int height = std::max(y + 4 + kPersonButtonHeight, lowestList) + kPersonMargin;
    for (const auto& [combo, top] : combos)
        PlaceInDialogUnits(*combo, kPersonFieldLeft, top, kPersonFieldWidth, height - kPersonMargin - top);
    // The buttons sit on the bottom margin, under the last field or, with combos, below the lists'
    // room.
    const int buttons = height - kPersonMargin - kPersonButtonHeight;
    const int right = kPersonFieldLeft + kPersonFieldWidth;
    PlaceInDialogUnits(cancel_, right - kPersonButtonWidth, buttons, kPersonButtonWidth, kPersonButtonHeight);
    // With right edge 178, Cancel starts at 128 and OK at 74, four units to its left.
    PlaceInDialogUnits(ok_, right - 2 * kPersonButtonWidth - 4, buttons, kPersonButtonWidth, kPersonButtonHeight);
    // The size is computed in dialog units and converted once; the window is moved to the origin
    // before it is centred.
    const Size size = DialogUnits::ToPixels(Size{kPersonWidth, height});
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
}

// Every control is loaded, hidden or not; hiding happened in PlaceControls.
void CEditPersonDlg::ShowValues() {
    name_.SetText(name);
    firstName_.SetText(firstName);
    secondName_.SetText(secondName);
    logo_.SetText(logoFile);
    SelectRow(competence_, competence);
    SelectRow(toughness_, toughness);
    SelectRow(attitude_, attitude);
    SelectRow(finance_, financialSituation);
    birthday_.SetDate(birthday);
}

// Only the mode's fields come back; the others stay as the caller set them.
void CEditPersonDlg::TakeValues() {
    name = name_.GetText();
    // The value is read even for a hidden control, but it is assigned only when the control is
    // visible.
    const auto take = [](const Control& c, auto& member, auto value) {
        if (c.IsVisible())
            member = value;
    };
    take(firstName_, firstName, firstName_.GetText());
    take(secondName_, secondName, secondName_.GetText());
    take(logo_, logoFile, logo_.GetText());
    take(competence_, competence, competence_.Selected());
    take(toughness_, toughness, toughness_.Selected());
    take(attitude_, attitude, attitude_.Selected());
    take(finance_, financialSituation, finance_.Selected());
    take(birthday_, birthday, birthday_.GetDate());
}

void CEditPersonDlg::OnSearch() {
    CFileBrowserDlg browser;
    browser.title = "search for icon";
    // The chosen file replaces the logo text only if the browser ended with a file and
    // FitsStoredPath accepts its name.
    if (browser.Open(FileBrowserMode::Load, "bmp", kLogoFolder) && FitsStoredPath(browser.GetFileName(), browser.title))
        logo_.SetText(browser.GetFileName());
}

void CEditPersonDlg::OnOK() {
    // Enter with Search or Cancel focused acts as a click on that button instead of accepting.
    if (auto* button = dynamic_cast<PushButton*>(controls_.Focused()); button && button != &ok_)
        return OnControlEvent({button, Reaction::Clicked});
    TakeValues();
    EndModal(true);
}

void CEditPersonDlg::OnControlEvent(const ControlEvent& e) {
    if (e.Is(search_, Reaction::Clicked))
        OnSearch();
    else if (e.Is(ok_, Reaction::Clicked))
        OnOK();
    else if (e.Is(cancel_, Reaction::Clicked))
        EndModal(false);
    // Any event that converts to true repaints the dialog, not only the three handled here.
    if (e)
        Invalidate();
}

void CEditPersonDlg::OnPaint(DeviceContext& dc) {
    PaintEditorFrame(dc, ClientRect(), CaptionOf(mode));
    controls_.Paint(dc);
}

Control* CEditPersonDlg::ControlById(int id) {
    switch (id) {
    case kName: return &name_;
    case kFirstName: return &firstName_;
    case kToughness: return &toughness_;
    case kCompetence: return &competence_;
    case kSecondName: return &secondName_;
    case kAttitude: return &attitude_;
    case kFinancialSituation: return &finance_;
    case kLogoFile: return &logo_;
    case kBirthday: return &birthday_;
    case kSearch: return &search_;
    case kOk: return &ok_;
    case kCancel: return &cancel_;
    default: return nullptr;
    }
}

StaticText* CEditPersonDlg::LabelFor(int id) {
    switch (id) {
    case kName: return &nameLabel_;
    case kFirstName: return &firstNameLabel_;
    case kToughness: return &toughnessLabel_;
    case kCompetence: return &competenceLabel_;
    case kSecondName: return &secondNameLabel_;
    case kAttitude: return &attitudeLabel_;
    case kFinancialSituation: return &financeLabel_;
    case kLogoFile: return &logoLabel_;
    case kBirthday: return &birthdayLabel_;
    default: return nullptr;
    }
}

// The current number goes in as the name text; after OK, ParseInteger alone decides the result,
// and Cancel gives nullopt.
std::optional<int> EnterNumber(int current) {
    CEditPersonDlg dlg;
    dlg.name = Format("%d", current);
    if (!dlg.Open(CEditPersonDlg::kValue))
        return std::nullopt;
    return ParseInteger(dlg.name);
}
