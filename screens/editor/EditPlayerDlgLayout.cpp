// Where the "edit player" dialog's controls lie, in dialog units, and its paint.
#include "screens/editor/EditPlayerDlg.h"

#include <iterator>
#include <tuple>

#include "ui/DialogUnits.h"
#include "ui/EditorFrame.h"

namespace {

// Three columns of rows, each a label at the left and its control at the right.
constexpr int kPlayerColumnLeft[] = {8, 147, 286};
// The first column's long label ("def. bonus/-deduction") takes more room.
constexpr int kPlayerLabelWidth[] = {72, 60, 60};
// Each column's label width plus control width stays inside its column: 8 + 72 + 62 = 142 before
// 147, 147 + 60 + 74 = 281 before 286, and 286 + 60 + 74 = 420 inside the dialog's width of 428.
constexpr int kPlayerControlWidth[] = {62, 74, 74};
// Row r starts at 20 + 17 * r, so row 8, the last in the middle column, starts at 156.
constexpr int kPlayerFirstRow = 20;
constexpr int kPlayerRowStep = 17;
constexpr int kPlayerLineHeight = 12;
// A label sits 2 units below its row's top, beside its control.
constexpr int kPlayerLabelHeight = 16;
// With a height of 232 this is 228.
constexpr int kPlayerListBottom = CEditPlayerDlg::kSizeInDialogUnits.height - 4;
// The check boxes' row starts at 20 + 17 * 9 = 173, below the middle column's last row.
constexpr int kPlayerCheckRow = 9;
constexpr int kPlayerCheckWidth = 100;
// The four boxes start at 8, 112, 216 and 320, so the last one ends at 420.
constexpr int kPlayerCheckStep = 104;
constexpr int kPlayerButtonTop = 205;
constexpr int kPlayerButtonWidth = 60;
constexpr int kPlayerButtonHeight = 14;
constexpr int kPlayerOkLeft = 142;
constexpr int kPlayerCancelLeft = 222;

// The column indexes the column tables (0 to 2) and the row goes through PlayerRowTop.
struct PlayerLabel {
    const char* text;
    int column;
    int row;
};
// The labels but the alternative position's, which hides with its list.
constexpr PlayerLabel kPlayerLabels[] = {
    {"first name", 0, 0},  {"stage name", 0, 1},  {"last name", 0, 2},   {"birthday", 0, 3},
    {"height in cm", 0, 4}, {"number", 0, 5},     {"def. bonus/-deduction", 0, 6},
    {"talent", 1, 0},      {"strength", 1, 1},    {"position", 1, 2},    {"shoot. hand", 1, 4},
    {"skill", 1, 5},       {"strength", 1, 6},    {"skill", 1, 7},       {"strength", 1, 8},
    {"nationality", 2, 0}, {"nationality", 2, 1}, {"health", 2, 2},      {"popularity", 2, 3},
    {"character", 2, 4},   {"character", 2, 5},   {"qualities", 2, 6},   {"qualities", 2, 7},
};
// ShowPositionControls hides this label with the alternative position's list, so it is kept apart
// from kPlayerLabels.
constexpr PlayerLabel kAltPositionPlayerLabel{"alt. position", 1, 3};

int PlayerRowTop(int row) { return kPlayerFirstRow + row * kPlayerRowStep; }

void PlacePlayerLabel(StaticText& label, const PlayerLabel& l) {
    label.SetText(l.text);
    const int left = kPlayerColumnLeft[l.column];
    label.SetRectInDialogUnits(
        {left, PlayerRowTop(l.row) + 2, left + kPlayerLabelWidth[l.column], PlayerRowTop(l.row) + 2 + kPlayerLabelHeight});
}

// The control begins where its label's width ends; only its bottom differs between single lines
// and lists.
Rect PlayerControlUnits(int column, int row, int bottom) {
    const int left = kPlayerColumnLeft[column] + kPlayerLabelWidth[column];
    return {left, PlayerRowTop(row), left + kPlayerControlWidth[column], bottom};
}

void PlacePlayerLine(Control& c, int column, int row) {
    c.SetRectInDialogUnits(PlayerControlUnits(column, row, PlayerRowTop(row) + kPlayerLineHeight));
}

// A list's rectangle reaches down to the dialog's foot, room for its dropped rows.
void PlacePlayerList(Control& c, int column, int row) { c.SetRectInDialogUnits(PlayerControlUnits(column, row, kPlayerListBottom)); }

}  // namespace

void CEditPlayerDlg::PlaceControls() {
    // kPlayerLabels and labels_ must have the same count, because labels_[i] takes the i-th entry
    // of the table.
    static_assert(std::size(kPlayerLabels) == std::tuple_size_v<decltype(labels_)>);
    for (size_t i = 0; i < labels_.size(); ++i)
        PlacePlayerLabel(labels_[i], kPlayerLabels[i]);
    PlacePlayerLabel(altPositionLabel_, kAltPositionPlayerLabel);
    PlacePlayerLine(firstName_, 0, 0);
    PlacePlayerLine(stageName_, 0, 1);
    PlacePlayerLine(lastName_, 0, 2);
    PlacePlayerLine(birthday_, 0, 3);
    PlacePlayerLine(height_, 0, 4);
    PlacePlayerLine(number_, 0, 5);
    PlacePlayerLine(strengthOffset_, 0, 6);
    PlacePlayerList(talent_, 1, 0);
    PlacePlayerList(strength_, 1, 1);
    PlacePlayerList(position_, 1, 2);
    PlacePlayerList(altPosition_, 1, 3);
    PlacePlayerList(hand_, 1, 4);
    // A field skill and a keeper skill share a cell, since ShowSkillControls shows only one of the
    // two. The skills go in rows 5 and 7 and their levels in rows 6 and 8, under the "skill" and
    // "strength" labels.
    for (int i = 0; i < 2; ++i) {
        const size_t s = static_cast<size_t>(i);
        PlacePlayerList(fieldSkills_[s], 1, 5 + 2 * i);
        PlacePlayerList(keeperSkills_[s], 1, 5 + 2 * i);
        PlacePlayerList(levels_[s], 1, 6 + 2 * i);
        PlacePlayerList(characters_[s], 2, 4 + i);
        PlacePlayerList(qualities_[s], 2, 6 + i);
    }
    PlacePlayerList(nationality_, 2, 0);
    PlacePlayerList(secondNationality_, 2, 1);
    PlacePlayerList(health_, 2, 2);
    PlacePlayerList(popularity_, 2, 3);
    // The check boxes run across the dialog from the first column's left edge, one step of 104
    // apart.
    int left = kPlayerColumnLeft[0];
    for (CheckBox* check : {&international_, &formerInternational_, &formerCaptain_, &professional_}) {
        check->SetRectInDialogUnits({left, PlayerRowTop(kPlayerCheckRow), left + kPlayerCheckWidth, PlayerRowTop(kPlayerCheckRow) + kPlayerLineHeight});
        left += kPlayerCheckStep;
    }
    ok_.SetRectInDialogUnits({kPlayerOkLeft, kPlayerButtonTop, kPlayerOkLeft + kPlayerButtonWidth, kPlayerButtonTop + kPlayerButtonHeight});
    cancel_.SetRectInDialogUnits({kPlayerCancelLeft, kPlayerButtonTop, kPlayerCancelLeft + kPlayerButtonWidth, kPlayerButtonTop + kPlayerButtonHeight});
}

// The frame is painted first, so the controls are drawn over it.
void CEditPlayerDlg::OnPaint(DeviceContext& dc) {
    PaintEditorFrame(dc, ClientRect(), kEditPlayerTitle);
    controls_.Paint(dc);
}

// The typed lookups are tried first; only the birthday picker and the two buttons fall through to
// the switch. Any id none of them knows gives null.
Control* CEditPlayerDlg::ControlById(int id) {
    if (Control* c = ComboById(id))
        return c;
    if (Control* c = EditById(id))
        return c;
    if (Control* c = CheckById(id))
        return c;
    switch (id) {
    case kBirthday:
        return &birthday_;
    case kOk:
        return &ok_;
    case kCancel:
        return &cancel_;
    default:
        return nullptr;
    }
}

// Each pair of ids is consecutive, so the id minus the pair's first id picks element 0 or 1; for
// example, kLevel2 gives 1014 - 1013 = 1.
ComboBox* CEditPlayerDlg::ComboById(int id) {
    switch (id) {
    case kTalent:
        return &talent_;
    case kStrength:
        return &strength_;
    case kPosition:
        return &position_;
    case kAltPosition:
        return &altPosition_;
    case kHand:
        return &hand_;
    case kFieldSkill1:
    case kFieldSkill2:
        return &fieldSkills_[static_cast<size_t>(id - kFieldSkill1)];
    case kKeeperSkill1:
    case kKeeperSkill2:
        return &keeperSkills_[static_cast<size_t>(id - kKeeperSkill1)];
    case kLevel1:
    case kLevel2:
        return &levels_[static_cast<size_t>(id - kLevel1)];
    case kNationality:
        return &nationality_;
    case kSecondNationality:
        return &secondNationality_;
    case kCharacter1:
    case kCharacter2:
        return &characters_[static_cast<size_t>(id - kCharacter1)];
    case kQualities1:
    case kQualities2:
        return &qualities_[static_cast<size_t>(id - kQualities1)];
    case kHealth:
        return &health_;
    case kPopularity:
        return &popularity_;
    default:
        return nullptr;
    }
}

// Only the six single-line edits are found here; the birthday is a DatePicker and ControlById
// reaches it.
EditLine* CEditPlayerDlg::EditById(int id) {
    switch (id) {
    case kFirstName:
        return &firstName_;
    case kStageName:
        return &stageName_;
    case kLastName:
        return &lastName_;
    case kHeight:
        return &height_;
    case kNumber:
        return &number_;
    case kStrengthOffset:
        return &strengthOffset_;
    default:
        return nullptr;
    }
}

// These four ids are 1030 to 1032 and 1034; 1033 belongs to the strength offset's edit line.
CheckBox* CEditPlayerDlg::CheckById(int id) {
    switch (id) {
    case kInternational:
        return &international_;
    case kFormerInternational:
        return &formerInternational_;
    case kFormerCaptain:
        return &formerCaptain_;
    case kProfessional:
        return &professional_;
    default:
        return nullptr;
    }
}
