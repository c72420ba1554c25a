/*
 * Edits one continent: OnInitDialog copies the public name, shorthand, president and birthday into
 * the fields, and OnOK copies them back before ending the dialog with true, so the caller sets
 * them before Open and reads them after. The continent itself is reached through continent_, which
 * Open sets. The nations' and cups' buttons change that continent at once, and FillNationList or
 * FillCupList then rebuild the list from it. The nations' list shows them in the order
 * NationRowsByCoefficient gives, and nationRows_ maps each row back to its index in
 * continent_->nations; OnControlEvent dispatches clicks and double clicks, then repaints.
 */
#include "screens/editor/EditContinentDlg.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "editor/EditContext.h"
#include "editor/NationOrder.h"
#include "platform/Text.h"
#include "screens/editor/WorldPartTransfer.h"
#include "ui/ControlLook.h"
#include "ui/DialogUnits.h"
#include "ui/EditorFrame.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/Nation.h"
#include "world/Vocabulary.h"

namespace {

// The lists' tab stops in dialog units, and where their last column ends.
constexpr int kNationStops[] = {25, 50, 75};
// Each stop array has one entry fewer than its heading array: the nations' three stops split four
// columns, these two split the cups' three, and PlaceHeadings runs the last column on to
// kListWidth.
constexpr int kCupStops[] = {25, 50};
// Also the width of both lists and of the championship button, so the last heading ends at the
// list's right edge.
constexpr int kListWidth = 180;
// The cups' headings sit lower because the fixed cups' buttons take the rows at 70 and 86 above
// their list.
constexpr int kHeadingsTop[] = {69, 104};  // nations, cups

}  // namespace

CEditContinentDlg::CEditContinentDlg() {
    nationsBox_.SetText("nations");
    cupsBox_.SetText("continental competition");
    nameLabel_.SetText("name of the continent");
    shorthandLabel_.SetText("shorthand");
    presidentLabel_.SetText("name of the president");
    birthdayLabel_.SetText("birthday");
    // The order matches the columns FillNationList writes: coefficient, maximum division, average
    // league strength, then the name.
    const char* const nationHeadings[] = {"points", "depthn", "st.-Av", "nation"};
    for (size_t i = 0; i < nationHeadings_.size(); ++i)
        nationHeadings_[i].SetText(nationHeadings[i]);
    // Matches FillCupList's columns: one-based position, number of participants, name.
    const char* const cupHeadings[] = {"rank", "Ptnr", "name"};
    for (size_t i = 0; i < cupHeadings_.size(); ++i)
        cupHeadings_[i].SetText(cupHeadings[i]);
    const std::pair<PushButton*, const char*> buttons[] = {
        {&newNation_, "new"},
        {&editNation_, "edit"},
        {&deleteNation_, "delete"},
        {&exportNation_, "export"},
        {&importNation_, "import"},
        {&cupOfCupChampions_, "cup of cup champions"},
        {&superCup_, "super cup"},
        {&championship_, "continental championship (national teams)"},
        {&newCup_, "new"},
        {&editCup_, "edit"},
        {&deleteCup_, "delete"},
        {&exportCup_, "export"},
        {&importCup_, "import"},
        {&cupUp_, "position up"},
        {&cupDown_, "position down"},
        {&ok_, "OK"},
        {&cancel_, "Cancel"},
    };
    for (const auto& [button, text] : buttons)
        button->SetText(text);
    // The same stop arrays feed PlaceHeadings, so headings and row columns line up.
    nations_.SetTabStops({std::begin(kNationStops), std::end(kNationStops)});
    cups_.SetTabStops({std::begin(kCupStops), std::end(kCupStops)});

    // The boxes and labels first, so that what lies on them is painted over them.
    controls_.Add({&nationsBox_, &cupsBox_, &nameLabel_, &shorthandLabel_, &presidentLabel_, &birthdayLabel_});
    for (StaticText& heading : nationHeadings_)
        controls_.Add(heading);
    for (StaticText& heading : cupHeadings_)
        controls_.Add(heading);
    controls_.Add({&name_, &shorthand_, &president_, &birthday_, &nations_, &newNation_, &editNation_,
                   &deleteNation_, &exportNation_, &importNation_, &cupOfCupChampions_, &superCup_, &championship_,
                   &cups_, &newCup_, &editCup_, &deleteCup_, &exportCup_, &importCup_, &cupUp_, &cupDown_, &ok_,
                   &cancel_});
}

// The continent is stored before running, since OnInitDialog and every handler dereference
// continent_.
bool CEditContinentDlg::Open(CContinent& continent) {
    continent_ = &continent;
    return CurrentModalRunner().Run(*this);
}

// The record carries the name as it was set before Open; a name typed since is not in it until
// OnOK copies it.
ModalRecord CEditContinentDlg::Describe() const {
    ModalRecord r;
    r.kind = kCaption;
    r.title = kCaption;
    r.text = name;
    return r;
}

Control* CEditContinentDlg::ControlById(int id) {
    switch (id) {
    case kName: return &name_;
    case kNationList: return &nations_;
    case kNewNation: return &newNation_;
    case kEditNation: return &editNation_;
    case kDeleteNation: return &deleteNation_;
    case kExportNation: return &exportNation_;
    case kImportNation: return &importNation_;
    case kShorthand: return &shorthand_;
    case kPresident: return &president_;
    case kCupList: return &cups_;
    case kCupOfCupChampions: return &cupOfCupChampions_;
    case kSuperCup: return &superCup_;
    case kChampionship: return &championship_;
    case kNewCup: return &newCup_;
    case kEditCup: return &editCup_;
    case kDeleteCup: return &deleteCup_;
    case kExportCup: return &exportCup_;
    case kImportCup: return &importCup_;
    case kBirthday: return &birthday_;
    case kCupUp: return &cupUp_;
    case kCupDown: return &cupDown_;
    case kOk: return &ok_;
    case kCancel: return &cancel_;
    default: return nullptr;
    }
}

// The public values must be set before Open: they are written into the fields here, after the
// controls are placed, and both lists are filled from continent_.
void CEditContinentDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    PlaceControls();
    name_.SetText(name);
    shorthand_.SetText(shorthand);
    president_.SetText(president);
    birthday_.SetDate(presidentBirthday);
    FillNationList();
    FillCupList();
    controls_.FocusFirst();
}

void CEditContinentDlg::PlaceControls() {
    PlaceInDialogUnits(nameLabel_, 8, 22, 84, 10);
    PlaceInDialogUnits(name_, 94, 20, 110, 13);
    PlaceInDialogUnits(shorthandLabel_, 214, 22, 84, 10);
    PlaceInDialogUnits(shorthand_, 300, 20, 60, 13);
    PlaceInDialogUnits(presidentLabel_, 8, 39, 84, 10);
    PlaceInDialogUnits(president_, 94, 37, 110, 13);
    PlaceInDialogUnits(birthdayLabel_, 214, 39, 84, 10);
    PlaceInDialogUnits(birthday_, 300, 37, 90, 13);

    // Five 34-unit buttons with 2-unit gaps span 5*34 + 4*2 = 178 units, so from x 16 the row ends
    // at 194, inside the box that ends at 204; the cups' row from 220 ends at 398, inside 408.
    const int buttonWidth = 34, gap = 2;
    PlaceInDialogUnits(nationsBox_, 8, 58, 196, 180);
    PlaceHeadings(nationHeadings_, kNationStops, 16, kHeadingsTop[0]);
    PlaceInDialogUnits(nations_, 16, 80, kListWidth, 126);
    int x = 16;
    for (PushButton* b : {&newNation_, &editNation_, &deleteNation_, &exportNation_, &importNation_}) {
        PlaceInDialogUnits(*b, x, 214, buttonWidth, 14);
        x += buttonWidth + gap;
    }

    PlaceInDialogUnits(cupsBox_, 212, 58, 196, 180);
    PlaceInDialogUnits(cupOfCupChampions_, 220, 70, 89, 14);
    PlaceInDialogUnits(superCup_, 311, 70, 89, 14);
    PlaceInDialogUnits(championship_, 220, 86, kListWidth, 14);
    PlaceHeadings(cupHeadings_, kCupStops, 220, kHeadingsTop[1]);
    PlaceInDialogUnits(cups_, 220, 115, kListWidth, 85);
    x = 220;
    for (PushButton* b : {&newCup_, &editCup_, &deleteCup_, &exportCup_, &importCup_}) {
        PlaceInDialogUnits(*b, x, 204, buttonWidth, 14);
        x += buttonWidth + gap;
    }
    PlaceInDialogUnits(cupUp_, 220, 220, 89, 14);
    PlaceInDialogUnits(cupDown_, 311, 220, 89, 14);

    PlaceInDialogUnits(ok_, 278, 248, 60, 14);
    PlaceInDialogUnits(cancel_, 348, 248, 60, 14);
}

// For the nations (listLeft 16, stops 25, 50, 75) the headings span 16-43, 43-68, 68-93 and 93 to
// 196, the list's right edge; each later column starts kTextIndent past its stop, as the row text
// does.
void CEditContinentDlg::PlaceHeadings(std::span<StaticText> headings, std::span<const int> stops, int listLeft,
                                      int top) {
    // A row's text starts two units inside the list's frame.
    constexpr int kTextIndent = 2;
    int textEnd = 0;  // where the heading before ends, in pixels
    for (size_t i = 0; i < headings.size(); ++i) {
        const int left = i == 0 ? listLeft : listLeft + kTextIndent + stops[i - 1];
        const int right = i < stops.size() ? listLeft + kTextIndent + stops[i] : listLeft + kListWidth;
        PlaceInDialogUnits(headings[i], left, top, right - left, 10);
        // A heading wider than its column ("depthn") pushes the next one on.
        Rect r = headings[i].GetRect();
        // Push is zero while the previous heading's text plus a space ends before this heading's
        // left; otherwise the heading moves right by the overlap, and its right edge grows to
        // cover its own text.
        const int push = std::max(0, textEnd + ControlTextWidth(" ") - r.left);
        textEnd = r.left + push + ControlTextWidth(headings[i].GetText());
        r.left += push;
        r.right = std::max(r.right + push, textEnd);
        headings[i].SetRect(r);
    }
}

// nationRows_ is rebuilt together with the rows, so SelectedNation maps the rows now shown; each
// row is tab-separated to match kNationStops.
void CEditContinentDlg::FillNationList() {
    nationRows_ = NationRowsByCoefficient(*continent_);
    nations_.Clear();
    for (const uint8_t index : nationRows_) {
        const CNation& n = *continent_->nations[index];
        nations_.AddString(Format("%.1f\t%d\t%.1f\t", n.GetCoefficient(), n.GetMaxDivision(),
                                  n.GetAverageLeagueStrength()) +
                           NationName(n.nationNumber));
    }
}

// Rows are numbered from 1 by position in clubCups, so after a move or a delete the numbers follow
// the new order.
void CEditContinentDlg::FillCupList() {
    cups_.Clear();
    for (size_t i = 0; i < continent_->clubCups.size(); ++i) {
        const CCup& cup = *continent_->clubCups[i];
        cups_.AddString(Format("%zu\t%zu\t", i + 1, cup.participants.size()) + cup.name);
    }
}

// Maps the list row back through nationRows_; no selection, or a row past the map, gives -1.
int CEditContinentDlg::SelectedNation() const {
    const int row = nations_.Selected();
    return row >= 0 && row < static_cast<int>(nationRows_.size()) ? nationRows_[static_cast<size_t>(row)] : -1;
}

// The cups' list shows clubCups in order, so the row is the index itself.
int CEditContinentDlg::SelectedCup() const {
    const int row = cups_.Selected();
    return row >= 0 && row < static_cast<int>(continent_->clubCups.size()) ? row : -1;
}

void CEditContinentDlg::OnNewNation() {
    // The world file counts the nations in a byte: a 256th would spoil it.
    if (continent_->nations.size() >= CContinent::kMaxListSize)
        return;
    // A nation whose editing ends false is dropped with its unique_ptr; the list is refilled
    // either way.
    auto nation = std::make_unique<CNation>();
    if (nation->Edit())
        continent_->nations.push_back(std::move(nation));
    FillNationList();
}

void CEditContinentDlg::OnEditNation() {
    const int nation = SelectedNation();
    if (nation < 0)
        return;
    // The row is read before the refill, which orders by coefficient again, and the same row
    // position is selected afterwards.
    const int row = nations_.Selected();
    continent_->nations[static_cast<size_t>(nation)]->Edit();
    FillNationList();
    nations_.Select(row);
}

void CEditContinentDlg::OnDeleteNation() {
    const int nation = SelectedNation();
    if (nation < 0)
        return;
    // The edit context may point into the nation's leagues.
    ResetEditContext();
    // Erasing shifts later nations' indices down by one; the refill rebuilds nationRows_ to match.
    continent_->nations.erase(continent_->nations.begin() + nation);
    FillNationList();
}

// With no nation selected nothing is exported.
void CEditContinentDlg::OnExportNation() {
    if (const int nation = SelectedNation(); nation >= 0)
        ExportNation(*continent_->nations[static_cast<size_t>(nation)]);
}

void CEditContinentDlg::OnImportNation() {
    // The refill shows whatever the import added.
    ImportNation(*continent_);
    FillNationList();
}

void CEditContinentDlg::OnNewCup() {
    // The world file counts the cups in a byte: a 256th would spoil it.
    if (continent_->clubCups.size() >= CContinent::kMaxListSize)
        return;
    // A new further cup is a continental club cup; if its editing ends false it is dropped and the
    // list stays as it was.
    auto cup = std::make_unique<CCup>(kCupContinental);
    if (!cup->Edit(*continent_))
        return;
    continent_->clubCups.push_back(std::move(cup));
    FillCupList();
}

void CEditContinentDlg::OnEditCup() {
    const int cup = SelectedCup();
    if (cup < 0)
        return;
    // Editing keeps the cup's position in clubCups, so the same row is selected again.
    continent_->clubCups[static_cast<size_t>(cup)]->Edit(*continent_);
    FillCupList();
    cups_.Select(cup);
}

void CEditContinentDlg::OnDeleteCup() {
    const int cup = SelectedCup();
    if (cup < 0)
        return;
    continent_->clubCups.erase(continent_->clubCups.begin() + cup);
    FillCupList();
}

void CEditContinentDlg::OnExportCup() {
    if (const int cup = SelectedCup(); cup >= 0)
        ExportCup(*continent_->clubCups[static_cast<size_t>(cup)]);
}

void CEditContinentDlg::OnImportCup() {
    ImportCup(*continent_);
    FillCupList();
}

// Example with three cups: row 0 with step -1 gives other -1, row 2 with step 1 gives 3; both
// return unchanged. Otherwise the two swap and the selection follows the moved cup to other.
void CEditContinentDlg::MoveCup(int step) {
    const int cup = SelectedCup();
    const int other = cup + step;
    if (cup < 0 || other < 0 || other >= static_cast<int>(continent_->clubCups.size()))
        return;
    std::swap(continent_->clubCups[static_cast<size_t>(cup)], continent_->clubCups[static_cast<size_t>(other)]);
    FillCupList();
    cups_.Select(other);
}

// The three fixed cups are members of the continent, not entries of clubCups, so editing them
// leaves the cups' list as it is.
void CEditContinentDlg::OnCupOfCupChampions() { EditFixedCup(continent_->clubCup); }
void CEditContinentDlg::OnSuperCup() { EditFixedCup(continent_->superCup); }
void CEditContinentDlg::OnChampionship() { EditFixedCup(continent_->championship); }

void CEditContinentDlg::EditFixedCup(CCup& cup) { cup.Edit(*continent_); }

// The fields are copied back only here; Cancel ends with false and leaves the public values as
// they were set before Open.
void CEditContinentDlg::OnOK() {
    name = name_.GetText();
    shorthand = shorthand_.GetText();
    president = president_.GetText();
    presidentBirthday = birthday_.GetDate();
    EndModal(true);
}

void CEditContinentDlg::OnControlEvent(const ControlEvent& e) {
    // Each button whose click matches runs its action; OK's entry sends a click to the same OnOK
    // as Enter.
    const std::pair<PushButton*, void (CEditContinentDlg::*)()> actions[] = {
        {&newNation_, &CEditContinentDlg::OnNewNation},
        {&editNation_, &CEditContinentDlg::OnEditNation},
        {&deleteNation_, &CEditContinentDlg::OnDeleteNation},
        {&exportNation_, &CEditContinentDlg::OnExportNation},
        {&importNation_, &CEditContinentDlg::OnImportNation},
        {&cupOfCupChampions_, &CEditContinentDlg::OnCupOfCupChampions},
        {&superCup_, &CEditContinentDlg::OnSuperCup},
        {&championship_, &CEditContinentDlg::OnChampionship},
        {&newCup_, &CEditContinentDlg::OnNewCup},
        {&editCup_, &CEditContinentDlg::OnEditCup},
        {&deleteCup_, &CEditContinentDlg::OnDeleteCup},
        {&exportCup_, &CEditContinentDlg::OnExportCup},
        {&importCup_, &CEditContinentDlg::OnImportCup},
        {&cupUp_, &CEditContinentDlg::OnCupUp},
        {&cupDown_, &CEditContinentDlg::OnCupDown},
        {&ok_, &CEditContinentDlg::OnOK},
    };
    for (const auto& [button, action] : actions)
        if (e.Is(*button, Reaction::Clicked))
            (this->*action)();
    // Cancel is kept out of the table because it ends with false instead of taking the fields.
    if (e.Is(nations_, Reaction::DoubleClicked))
        OnEditNation();
    else if (e.Is(cups_, Reaction::DoubleClicked))
        OnEditCup();
    else if (e.Is(cancel_, Reaction::Clicked))
        EndModal(false);
    // Any event that converts to true repaints the dialog, so list and field changes show.
    if (e)
        Invalidate();
}

// Controls are placed again at each paint, then drawn over the frame in the order they were added.
void CEditContinentDlg::OnPaint(DeviceContext& dc) {
    PlaceControls();
    PaintEditorFrame(dc, ClientRect(), kCaption);
    controls_.Paint(dc);
}
