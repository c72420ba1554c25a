/*
 * Runs the "edit nation" dialog. The constructor gives every control its text and adds them all to
 * `controls_`. OnInitDialog sizes and places the window, shows `values`, fills the league list and
 * the six pool lists, and points the edit context at the nation. OnControlEvent passes clicks and
 * double clicks on to the list and cup handlers. OK goes through TakeControls, which writes the
 * figures back into `values` only when every one parses. `kNationListForms` is indexed by the
 * `Group` enum, so the constructor, PlaceGroup and ControlById all find a group's title, stops,
 * headings and template ids at the same index.
 */
#include "screens/editor/EditNationDlg.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "editor/EditContext.h"
#include "engine/ScreenWords.h"
#include "ui/ControlLook.h"
#include "ui/DialogUnits.h"
#include "ui/EditorFrame.h"
#include "ui/IntegerExchange.h"
#include "ui/WidenedTabStops.h"
#include "world/Nation.h"
#include "world/Vocabulary.h"

namespace {

// Used as the frame's caption and as both the kind and the title of the modal record.
constexpr const char* kEditNationTitle = "edit nation";
constexpr int kNationDroppedHeight = 150;  // dialog units the nation combo's list may reach down
constexpr int kHeadingGap = 4;             // pixels between headings a wide one pushed apart

// How each list is shown: its group's title, the template id of the list
// (its buttons follow it, but the leagues'), tab stops and column headings.
// The stops are widened for our font.
struct NationListForm {
    const char* title;
    int listId;
    std::vector<int> tabStops;  // dialog units
    std::vector<const char*> headings;
};

// The order must follow the `Group` enum: leagues first, then the six pools in the order PoolOf
// numbers them (group minus one).
const NationListForm kNationListForms[] = {
    {"leagues", CEditNationDlg::kLeagueList, WidenedTabStops({20, 35, 60, 85}),
     {"rank", "TM", "status", "str.", "name"}},
    {"referee", CEditNationDlg::kRefereeList, WidenedTabStops({20, 45}), {"auth", "toughn.", "names"}},
    {"free coaches", CEditNationDlg::kCoachList, WidenedTabStops({15, 30, 60}), {"co", "age", "atti.", "names"}},
    {"unemployed manager", CEditNationDlg::kManagerList, WidenedTabStops({15, 30}), {"co", "age", "names"}},
    {"sponsors", CEditNationDlg::kSponsorList, WidenedTabStops({45}), {"financial situation", "name"}},
    {"free goalkeeper coaches", CEditNationDlg::kKeeperCoachList, WidenedTabStops({25}), {"comp.", "name"}},
    {"amateur team", CEditNationDlg::kAmateurTeamList, {}, {"name"}},
};

// The dialog units that cover a width in pixels.
int UnitsCovering(int pixels) {
    // Rounds up, so a pixel width that falls between two unit counts takes the larger count and
    // the text always fits.
    return (pixels * DialogUnits::kUnitsPerBaseX + DialogUnits::kBaseUnitX - 1) / DialogUnits::kBaseUnitX;
}

// A list's tab stops. The coaches' names stand past the widest attitude
// word and a space: even widened, the names' stop left "authoritarianly"
// no room, and the word pushed its coach's name one stop further.
std::vector<int> TabStopsOf(const NationListForm& form) {
    // A copy, so the shared form keeps its stops; only the coaches' list is adjusted below.
    std::vector<int> stops = form.tabStops;
    if (form.listId != CEditNationDlg::kCoachList)
        return stops;
    // The coaches' headings are "co", "age", "atti.", "names", and heading i starts at stop i-1.
    // So the attitude column starts at stop 1 and the names at stop 2.
    constexpr size_t kAttitudeStop = 1, kNamesStop = 2;
    int widest = 0;
    for (const char* word : g_staffAttitudeNames)
        widest = std::max(widest, ControlTextWidth(word));
    // The names' stop never moves left of its widened value; it only moves right when the attitude
    // column plus the widest word and a space reaches past it.
    stops[kNamesStop] = std::max(stops[kNamesStop], stops[kAttitudeStop] + UnitsCovering(widest + ControlTextWidth(" ")));
    return stops;
}

// Stored figures beyond their width stop at its ends.
template <typename T>
T ClampedFigure(int value) {
    // The bounds are taken as int, so for uint8_t 300 becomes 255 and -5 becomes 0; for uint16_t
    // 70000 becomes 65535.
    return static_cast<T>(std::clamp<int>(value, 0, std::numeric_limits<T>::max()));
}

}  // namespace

CEditNationDlg::CEditNationDlg() {
    const std::pair<StaticText*, const char*> labels[] = {
        {&nationLabel_, "nation"},
        {&presidentLabel_, "federation president"},
        {&shorthandLabel_, "shorthand"},
        {&birthdayLabel_, "birthday"},
        {&pointsLabel_, "points for the continental competition"},
        {&countsLabel_, "number of participations"},
    };
    for (const auto& [label, text] : labels)
        label->SetText(text);
    passive_.SetText("passive country");
    // Shown only; TakeControls reads nothing from it.
    passive_.Enable(false);
    const std::pair<PushButton*, const char*> buttons[] = {
        {&groups_[kLeagues].add, "new"},        {&groups_[kLeagues].edit, "edit"},
        {&groups_[kLeagues].remove, "delete"},  {&exportLeague_, "export"},
        {&importLeague_, "import"},             {&nationalCup_, "edit national cup"},
        {&nationalSuperCup_, "edit national supercup"}, {&nationalCoach_, "national coach"},
        {&ok_, "OK"},                           {&cancel_, "Cancel"},
    };
    for (const auto& [button, text] : buttons)
        button->SetText(text);
    // Combo row r names nation `g_nationDisplayOrder[r]`; ShowValues and NationOfRow translate
    // through the same table.
    for (int row = 0; row < kNationCount; ++row)
        nationCombo_.AddString(g_nationNames[g_nationDisplayOrder[row]]);

    // The Add calls fix the order `controls_` holds the controls in: labels, then each group's box
    // and headings, then the fields, then the lists with their buttons, and finally the bottom
    // buttons.
    controls_.Add({&nationLabel_, &presidentLabel_, &shorthandLabel_, &birthdayLabel_, &pointsLabel_, &countsLabel_});
    for (size_t g = 0; g < kGroupCount; ++g) {
        ListGroup& group = groups_[g];
        const NationListForm& form = kNationListForms[g];
        group.box.SetText(form.title);
        group.list.SetTabStops(TabStopsOf(form));
        controls_.Add(group.box);
        for (const char* text : form.headings) {
            group.headings.push_back(std::make_unique<StaticText>());
            group.headings.back()->SetText(text);
            controls_.Add(*group.headings.back());
        }
        // The league group's three buttons got their texts from the table above; the pools'
        // buttons all get the same three words here.
        if (g != kLeagues) {
            group.add.SetText("new");
            group.edit.SetText("edit");
            group.remove.SetText("delete");
        }
    }
    controls_.Add({&nationCombo_, &president_, &shorthand_, &birthday_});
    for (EditLine& line : points_)
        controls_.Add(line);
    for (EditLine& line : counts_)
        controls_.Add(line);
    controls_.Add(passive_);
    for (size_t g = 0; g < kGroupCount; ++g) {
        ListGroup& group = groups_[g];
        controls_.Add({&group.list, &group.add, &group.edit, &group.remove});
        if (g == kLeagues)
            controls_.Add({&exportLeague_, &importLeague_});
    }
    controls_.Add({&nationalCup_, &nationalSuperCup_, &nationalCoach_, &ok_, &cancel_});
}

bool CEditNationDlg::Open(CNation& nation) {
    // Set before the runner starts, since OnInitDialog reads the nation. `confirmed_` is cleared
    // so that an earlier Open's answer does not carry over.
    nation_ = &nation;
    confirmed_ = false;
    CurrentModalRunner().Run(*this);
    return confirmed_;
}

ModalRecord CEditNationDlg::Describe() const {
    ModalRecord r;
    r.kind = kEditNationTitle;
    r.title = kEditNationTitle;
    r.text = NationName(values.nationNumber);
    return r;
}

// The path for a runner without a window: its answer alone decides the result.
void CEditNationDlg::Accept(const ModalAnswer& answer) { confirmed_ = answer.ok; }

// The edit context follows the nation, so that the league, club and
// player editors opened from here know it.
void CEditNationDlg::OnInitDialog() {
    // The window is sized before CenterWindow, so the centring uses the final size.
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    PlaceControls();
    ShowValues();
    FillLeagueList();
    for (const Group g : kPoolGroups)
        FillPoolList(g);
    // Editors opened later from this dialog read the nation number and the league list from these
    // globals.
    g_editNationNumber = nation_->nationNumber;
    g_editLeagueList = &nation_->leagues;
    controls_.FocusFirst();
}

// The nation's own values and the leagues at the left, the six pools in
// two columns at the right.
void CEditNationDlg::PlaceControls() {
    constexpr int kLabelX = 6, kFieldX = 96, kFieldWidth = 110, kLineHeight = 12, kRow = 15;
    const std::pair<StaticText*, Control*> lines[] = {
        {&nationLabel_, &nationCombo_}, {&presidentLabel_, &president_}, {&shorthandLabel_, &shorthand_},
        {&birthdayLabel_, &birthday_}};
    for (int row = 0; row < static_cast<int>(std::size(lines)); ++row) {
        // Rows are 15 units apart starting at 18 (18, 33, 48, 63); each label sits 2 units lower
        // than its field.
        const int y = 18 + row * kRow;
        PlaceInDialogUnits(*lines[row].first, kLabelX, y + 2, kFieldX - kLabelX - 2, 10);
        const bool combo = lines[row].second == &nationCombo_;
        // Row 2, the shorthand, is 60 units wide. The combo is given 150 units of height so that
        // its dropped list has room.
        PlaceInDialogUnits(*lines[row].second, kFieldX, y, row == 2 ? 60 : kFieldWidth,
                           combo ? kNationDroppedHeight : kLineHeight);
    }
    PlaceInDialogUnits(pointsLabel_, kLabelX, 80, 200, 10);
    PlaceInDialogUnits(countsLabel_, kLabelX, 106, 200, 10);
    for (int season = 0; season < static_cast<int>(NationEditValues::kSeasons); ++season) {
        // Season boxes are 40 units wide and 44 apart: x = 6, 50, 94.
        PlaceInDialogUnits(points_[season], kLabelX + season * 44, 91, 40, kLineHeight);
        PlaceInDialogUnits(counts_[season], kLabelX + season * 44, 117, 40, kLineHeight);
    }
    PlaceInDialogUnits(passive_, kLabelX, 133, 120, kLineHeight);

    // PlaceGroup places no buttons for the leagues, so their five buttons are placed here. They
    // are 36 wide with gaps of 2, at x = 12, 50, 88, 126, 164; the last one ends at 200, inside
    // the box's right edge at 206.
    PlaceGroup(kLeagues, 6, 150, 200, 150);
    constexpr int kLeagueButton = 36, kButtonGap = 2;
    PushButton* const leagueButtons[] = {&groups_[kLeagues].add, &groups_[kLeagues].edit, &groups_[kLeagues].remove,
                                         &exportLeague_, &importLeague_};
    for (int i = 0; i < static_cast<int>(std::size(leagueButtons)); ++i)
        PlaceInDialogUnits(*leagueButtons[i], 12 + i * (kLeagueButton + kButtonGap), 280, kLeagueButton, 14);
    PlaceInDialogUnits(nationalCup_, 6, 306, 98, 14);
    PlaceInDialogUnits(nationalSuperCup_, 108, 306, 98, 14);
    PlaceInDialogUnits(nationalCoach_, 6, 324, 98, 14);

    constexpr int kPoolWidth = 228, kPoolHeight = 100, kPoolTop = 16;
    // Two columns at x = 212 and 446, with rows at y = 16, 118 and 220, each 100 units high.
    const Group columns[2][3] = {{kReferees, kCoaches, kManagers}, {kSponsors, kKeeperCoaches, kAmateurTeams}};
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 3; ++row)
            PlaceGroup(columns[column][row], 212 + column * (kPoolWidth + 6), kPoolTop + row * (kPoolHeight + 2),
                       kPoolWidth, kPoolHeight);
    PlaceInDialogUnits(ok_, 546, 324, 60, 14);
    PlaceInDialogUnits(cancel_, 614, 324, 60, 14);
}

// The box, the headings over the tab stops, the list and, in a pool's box,
// its three buttons at the foot. A heading wider than its column pushes the
// next one on rather than run into it.
void CEditNationDlg::PlaceGroup(Group g, int x, int y, int width, int height) {
    ListGroup& group = groups_[g];
    const std::vector<int> stops = TabStopsOf(kNationListForms[g]);
    constexpr int kInset = 6, kHeadingTop = 10, kListTop = 20, kButtons = 14;
    PlaceInDialogUnits(group.box, x, y, width, height);
    const int listX = x + kInset, listWidth = width - 2 * kInset;
    // The buttons' top is 20 units above the box's foot; the list ends 4 units above the buttons.
    const int buttonsY = y + height - kButtons - 6;
    PlaceInDialogUnits(group.list, listX, y + kListTop, listWidth, buttonsY - 4 - (y + kListTop));
    const Rect list = group.list.GetRect();
    int pushed = list.left;
    for (size_t i = 0; i < group.headings.size(); ++i) {
        // Tab stops are in dialog units and are converted here to pixels measured from the list's
        // left edge. The last heading runs to the list's width.
        const int stop = i == 0 ? 0 : DialogUnits::ToPixelsX(stops[i - 1]);
        const int next = i + 1 < group.headings.size() ? DialogUnits::ToPixelsX(stops[i]) : list.Width();
        StaticText& heading = *group.headings[i];
        const int left = std::max(list.left + 2 + stop, pushed);
        // A heading reaches its next stop, or its own text width plus one if that is wider. For
        // example, with list.left 100, stops at 40 and 90 pixels and a first heading 60 pixels
        // wide: right = max(142, 163) = 163, so the second heading starts at max(142, 167) = 167.
        const int right = std::max(list.left + 2 + next, left + ControlTextWidth(heading.GetText()) + 1);
        // Only the vertical span is converted from dialog units; the horizontal span comes from
        // the pixel values above.
        const Rect units = DialogUnits::ToPixels(Rect{0, y + kHeadingTop, 0, y + kHeadingTop + 10});
        // Clipped at the list's right edge, so a pushed heading never extends past the list.
        heading.SetRect(Rect{left, units.top, std::min(right, list.right), units.bottom});
        pushed = right + kHeadingGap;
    }
    if (g == kLeagues)
        return;
    // Three buttons with two 4-unit gaps between them share the list's width.
    const int buttonWidth = (listWidth - 8) / 3;
    PushButton* const buttons[] = {&group.add, &group.edit, &group.remove};
    for (int i = 0; i < 3; ++i)
        PlaceInDialogUnits(*buttons[i], listX + i * (buttonWidth + 4), buttonsY, buttonWidth, kButtons);
}

void CEditNationDlg::ShowValues() {
    // Row 0 is the fallback when `values.nationNumber`, for example the default -1, is not in the
    // display order.
    nationCombo_.Select(0);
    const auto* row = std::find(std::begin(g_nationDisplayOrder), std::end(g_nationDisplayOrder), values.nationNumber);
    if (row != std::end(g_nationDisplayOrder))
        nationCombo_.Select(static_cast<int>(row - std::begin(g_nationDisplayOrder)));
    president_.SetText(values.president);
    shorthand_.SetText(values.shorthand);
    birthday_.SetDate(values.presidentBirthday);
    for (size_t season = 0; season < NationEditValues::kSeasons; ++season) {
        WriteInteger(points_[season], values.seasonPoints[season]);
        WriteInteger(counts_[season], values.clubCounts[season]);
    }
}

bool CEditNationDlg::TakeControls() {
    // Figures are read into a copy; a figure that fails to parse returns before the assignment
    // below, so `values` stays as it was.
    NationEditValues v = values;
    for (size_t season = 0; season < NationEditValues::kSeasons; ++season) {
        const std::optional<int> points = ReadInteger(points_[season]);
        if (!points)
            return false;
        // Clamped to the stored width but kept as int in `values`.
        v.seasonPoints[season] = ClampedFigure<uint16_t>(*points);
    }
    for (size_t season = 0; season < NationEditValues::kSeasons; ++season) {
        const std::optional<int> clubs = ReadInteger(counts_[season]);
        if (!clubs)
            return false;
        v.clubCounts[season] = ClampedFigure<uint8_t>(*clubs);
    }
    v.nationNumber = NationOfRow(nationCombo_.Selected());
    v.president = president_.GetText();
    v.shorthand = shorthand_.GetText();
    v.presidentBirthday = birthday_.GetDate();
    values = v;
    return true;
}

int CEditNationDlg::NationOfRow(int row) const {
    // A negative row gives the first nation in display order; a row past the end gives the last.
    return g_nationDisplayOrder[std::clamp(row, 0, kNationCount - 1)];
}

void CEditNationDlg::TakeOk() {
    // A refused figure leaves the dialog open and repaints it.
    if (!TakeControls())
        return Invalidate();
    confirmed_ = true;
    EndModal(true);
}

void CEditNationDlg::OnOK() {
    // Enter on a focused button other than OK acts as that button's click; with OK or any other
    // control focused, it takes OK.
    if (auto* button = dynamic_cast<PushButton*>(controls_.Focused()); button && button != &ok_)
        return OnControlEvent({button, Reaction::Clicked});
    TakeOk();
}

void CEditNationDlg::OnControlEvent(const ControlEvent& e) {
    // Every event is checked against every entry in the table, and at most one button matches a
    // click. Cancel and the two cups are handled below.
    const std::pair<PushButton*, void (CEditNationDlg::*)()> actions[] = {
        {&groups_[kLeagues].add, &CEditNationDlg::OnNewLeague},
        {&groups_[kLeagues].edit, &CEditNationDlg::OnEditLeague},
        {&groups_[kLeagues].remove, &CEditNationDlg::OnDeleteLeague},
        {&exportLeague_, &CEditNationDlg::OnExportLeague},
        {&importLeague_, &CEditNationDlg::OnImportLeague},
        {&nationalCoach_, &CEditNationDlg::OnNationalCoach},
        {&ok_, &CEditNationDlg::TakeOk},
    };
    for (const auto& [button, action] : actions)
        if (e.Is(*button, Reaction::Clicked))
            (this->*action)();
    if (e.Is(groups_[kLeagues].list, Reaction::DoubleClicked))
        OnEditLeague();
    for (const Group g : kPoolGroups) {
        ListGroup& group = groups_[g];
        if (e.Is(group.add, Reaction::Clicked))
            OnNewEntry(g);
        if (e.Is(group.edit, Reaction::Clicked) || e.Is(group.list, Reaction::DoubleClicked))
            OnEditEntry(g);
        if (e.Is(group.remove, Reaction::Clicked))
            OnDeleteEntry(g);
    }
    if (e.Is(nationalCup_, Reaction::Clicked))
        OnEditCup(CNation::kNationalCup);
    if (e.Is(nationalSuperCup_, Reaction::Clicked))
        OnEditCup(CNation::kNationalSuperCup);
    // The edit context follows the combo at once; `values.nationNumber` changes only through
    // TakeControls on OK.
    if (e.Is(nationCombo_, Reaction::Changed))
        g_editNationNumber = static_cast<uint16_t>(NationOfRow(nationCombo_.Selected()));
    if (e.Is(cancel_, Reaction::Clicked))
        EndModal(false);
    // Repaints after every event that tests true, whichever control it came from.
    if (e)
        Invalidate();
}

void CEditNationDlg::OnPaint(DeviceContext& dc) {
    PaintEditorFrame(dc, ClientRect(), kEditNationTitle);
    controls_.Paint(dc);
}

Control* CEditNationDlg::ControlById(int id) {
    // Ids 1111 to 1113 are the points fields and 1114 to 1116 the club counts, one per season.
    if (id >= kFirstSeasonPoints && id < kFirstSeasonPoints + static_cast<int>(NationEditValues::kSeasons))
        return &points_[static_cast<size_t>(id - kFirstSeasonPoints)];
    if (id >= kFirstClubCount && id < kFirstClubCount + static_cast<int>(NationEditValues::kSeasons))
        return &counts_[static_cast<size_t>(id - kFirstClubCount)];
    // Each pool's ids run from its list id: list, then new, edit and delete. For example, 1126 to
    // 1129 are the coaches' list and buttons.
    for (const Group g : kPoolGroups) {
        ListGroup& group = groups_[g];
        Control* const parts[] = {&group.list, &group.add, &group.edit, &group.remove};
        const int first = kNationListForms[g].listId;
        if (id >= first && id < first + static_cast<int>(std::size(parts)))
            return parts[id - first];
    }
    switch (id) {
    case kNation: return &nationCombo_;
    case kLeagueList: return &groups_[kLeagues].list;
    case kNewLeague: return &groups_[kLeagues].add;
    case kEditLeague: return &groups_[kLeagues].edit;
    case kDeleteLeague: return &groups_[kLeagues].remove;
    case kImportLeague: return &importLeague_;
    case kExportLeague: return &exportLeague_;
    case kEditNationalCup: return &nationalCup_;
    case kEditNationalSuperCup: return &nationalSuperCup_;
    case kShorthand: return &shorthand_;
    case kPresident: return &president_;
    case kBirthday: return &birthday_;
    case kPassiveCountry: return &passive_;
    case kNationalCoach: return &nationalCoach_;
    case kOk: return &ok_;
    case kCancel: return &cancel_;
    default: return nullptr;
    }
}
