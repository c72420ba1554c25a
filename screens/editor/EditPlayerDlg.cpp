#include "screens/editor/EditPlayerDlg.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "screens/editor/EditPlayerWords.h"
#include "squad/SquadVocabulary.h"
#include "ui/DialogUnits.h"
#include "ui/IntegerExchange.h"
#include "world/Vocabulary.h"

namespace {

using namespace EditPlayerWords;

// A warning with one OK, as the refusals of the game's dialogs show.
constexpr uint32_t kPlayerWarningFlags = MSG_RED | MSG_OK | MSG_MESSAGE;
constexpr int kPlayerWarningIcon = 1;
// The figures each field's values need: a shirt number 0-255, a height
// 150-236, an offset of a signed byte down to "-128".
constexpr size_t kNumberFigures = 3;
constexpr size_t kHeightFigures = 3;
constexpr size_t kOffsetFigures = 4;

template <size_t N>
void FillPlayerList(ComboBox& box, const char* const (&rows)[N]) {
    box.Clear();
    for (const char* row : rows)
        box.AddString(row);
}

// A value outside the list shows no row.
void SelectPlayerRow(ComboBox& box, int row) { box.Select(row >= 0 && row < box.Count() ? row : ListBox::kNone); }

// No row counts as the first: only a stored value beyond the list shows
// none, and the row before the first would set every flag of its byte.
int ChosenPlayerRow(const ComboBox& box) { return std::max(box.Selected(), 0); }

// A second nation above this reads as none.
constexpr int kNoSecondNationAbove = 256;

int NationDisplayPlace(int nation) {
    const auto* found = std::find(std::begin(g_nationDisplayOrder), std::end(g_nationDisplayOrder), nation);
    return found == std::end(g_nationDisplayOrder) ? -1 : static_cast<int>(found - std::begin(g_nationDisplayOrder));
}

bool PlaysRightSide(int position) { return position == kRightWing || position == kRightBack; }
bool PlaysLeftSide(int position) { return position == kLeftBack || position == kLeftWing; }

// A wing or back whose hand belongs to the other side moves to that side.
bool HandWantsMirror(int position, bool leftHand) {
    return (PlaysRightSide(position) && !leftHand) || (PlaysLeftSide(position) && leftHand);
}

void WarnAboutPlayer(const char* text) { TellPlayer({CEditPlayerDlg::kEditPlayerTitle, text, kPlayerWarningFlags, kPlayerWarningIcon}); }

}  // namespace

CEditPlayerDlg::CEditPlayerDlg() {
    number_.SetLimit(kNumberFigures);
    height_.SetLimit(kHeightFigures);
    strengthOffset_.SetLimit(kOffsetFigures);
    FillPlayerList(talent_, kTalents);
    FillPlayerList(position_, kPositions);
    altPosition_.AddString("none");
    for (const char* row : kPositions)
        altPosition_.AddString(row);
    FillPlayerList(hand_, kHands);
    for (ComboBox& box : fieldSkills_)
        FillPlayerList(box, kFieldSkills);
    for (ComboBox& box : keeperSkills_)
        FillPlayerList(box, kKeeperSkills);
    FillPlayerList(health_, kHealthRows);
    FillPlayerList(popularity_, kPopularityRows);
    for (ComboBox& box : characters_)
        FillPlayerList(box, kCharacters);
    for (ComboBox& box : qualities_)
        FillPlayerList(box, kQualities);
    international_.SetText("international player");
    formerInternational_.SetText("former intern. player");
    formerCaptain_.SetText("former team captain");
    professional_.SetText("professional contract");
    ok_.SetText("OK");
    cancel_.SetText("Cancel");
    for (StaticText& label : labels_)
        controls_.Add(label);
    controls_.Add(altPositionLabel_);
    controls_.Add({&firstName_, &stageName_, &lastName_, &birthday_, &height_, &number_, &strengthOffset_, &talent_,
                   &strength_, &position_, &altPosition_, &hand_, &fieldSkills_[0], &keeperSkills_[0], &levels_[0],
                   &fieldSkills_[1], &keeperSkills_[1], &levels_[1], &nationality_, &secondNationality_, &health_,
                   &popularity_, &characters_[0], &characters_[1], &qualities_[0], &qualities_[1], &international_,
                   &formerInternational_, &formerCaptain_, &professional_, &ok_, &cancel_});
}

bool CEditPlayerDlg::Open() { return CurrentModalRunner().Run(*this); }

ModalRecord CEditPlayerDlg::Describe() const {
    ModalRecord r;
    r.kind = kEditPlayerTitle;
    r.title = kEditPlayerTitle;
    r.text = firstName + " " + lastName;
    return r;
}

void CEditPlayerDlg::Accept(const ModalAnswer&) {}

void CEditPlayerDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    PlaceControls();
    ShowValues();
    controls_.FocusFirst();
    focusBefore_ = controls_.Focused();
}

void CEditPlayerDlg::ShowValues() {
    firstName_.SetText(firstName);
    stageName_.SetText(nickname);
    lastName_.SetText(lastName);
    birthday_.SetDate(birthday);
    WriteInteger(height_, height);
    WriteInteger(number_, number);
    WriteInteger(strengthOffset_, strengthOffset);
    SelectPlayerRow(talent_, talent);
    SelectPlayerRow(position_, position);
    SelectPlayerRow(altPosition_, altPositionPlusOne);
    hand_.Select(leftHand ? 1 : 0);
    for (size_t i = 0; i < 2; ++i) {
        SelectPlayerRow(fieldSkills_[i], fieldSkills[i]);
        SelectPlayerRow(keeperSkills_[i], keeperSkills[i]);
        SelectPlayerRow(characters_[i], characterTraits[i]);
        SelectPlayerRow(qualities_[i], styleTraits[i]);
    }
    nationality_.Clear();
    secondNationality_.Clear();
    secondNationality_.AddString("none");
    for (const uint8_t nation : g_nationDisplayOrder) {
        nationality_.AddString(g_nationNames[nation]);
        secondNationality_.AddString(g_nationNames[nation]);
    }
    SelectPlayerRow(nationality_, NationDisplayPlace(nationality));
    // "none" for no second nation; a nation the list does not show takes no
    // row, so that OK keeps it as it was, as the first one does.
    const int secondPlace = NationDisplayPlace(secondNationality);
    secondNationality_.Select(secondNationality < 0 || secondNationality > kNoSecondNationAbove ? 0
                              : secondPlace >= 0                                           ? secondPlace + 1
                                                                                           : ListBox::kNone);
    SelectPlayerRow(health_, healthType);
    SelectPlayerRow(popularity_, popularity);
    international_.SetChecked(international);
    formerInternational_.SetChecked(formerInternational);
    formerCaptain_.SetChecked(formerCaptain);
    professional_.SetChecked(professional);
    ShowSkillControls();
    FillForTalent(strengthIndex, skillLevels);
}

// The strength list and the level lists hold what the talent allows; a
// choice that is no longer there gives way to the highest one left. A level
// left with no row would be stored as a deficit: a lowered talent would
// turn a player's best skill into his weakness.
void CEditPlayerDlg::FillForTalent(int strengthRow, const std::array<int, 2>& levelRows) {
    const int t = ShownTalent();
    const int most = 2 * t + 4;
    strength_.Clear();
    for (int s = 1; s <= most; ++s)
        strength_.AddString(Format("%d", s));
    strength_.Select(strengthRow >= 0 && strengthRow < most ? strengthRow : most - 1);
    for (size_t i = 0; i < 2; ++i) {
        const int most = std::min(t, static_cast<int>(std::size(kSkillLevels)) - 1);
        levels_[i].Clear();
        for (int level = 0; level <= most; ++level)
            levels_[i].AddString(kSkillLevels[level]);
        levels_[i].Select(levelRows[i] >= 0 && levelRows[i] <= most ? levelRows[i] : most);
    }
}

// A talent above the list's (a divine player) shows no row and stays as it
// was, with the strengths it allows.
int CEditPlayerDlg::ShownTalent() const {
    return talent_.Selected() >= 0 ? talent_.Selected() : std::clamp(talent, 0, kTalentCount - 1);
}

void CEditPlayerDlg::OnTalentChanged() { FillForTalent(strength_.Selected(), {levels_[0].Selected(), levels_[1].Selected()}); }

// A goalkeeper chooses from the goalkeeper's skills.
void CEditPlayerDlg::ShowSkillControls() {
    const bool keeper = ChosenPlayerRow(position_) == kGoalkeeper;
    for (size_t i = 0; i < 2; ++i) {
        keeperSkills_[i].Show(keeper);
        fieldSkills_[i].Show(!keeper);
    }
}

// A goalkeeper chosen in the dialog has no alternative position.
void CEditPlayerDlg::ShowPositionControls() {
    ShowSkillControls();
    const bool keeper = ChosenPlayerRow(position_) == kGoalkeeper;
    altPosition_.Show(!keeper);
    altPositionLabel_.Show(!keeper);
}

void CEditPlayerDlg::OnPositionChanged() {
    ShowPositionControls();
    const int p = ChosenPlayerRow(position_);
    if (PlaysRightSide(p))
        hand_.Select(1);
    else if (PlaysLeftSide(p))
        hand_.Select(0);
}

void CEditPlayerDlg::OnHandChanged() {
    const bool left = hand_.Selected() == 1;
    if (HandWantsMirror(position_.Selected(), left))
        position_.Select(MirrorPosition(position_.Selected()));
    OnAltPositionLeft();
}

void CEditPlayerDlg::OnAltPositionLeft() {
    const int a = altPosition_.Selected() - 1;
    if (HandWantsMirror(a, hand_.Selected() == 1))
        altPosition_.Select(MirrorPosition(a) + 1);
}

bool CEditPlayerDlg::TakeControls() {
    const std::optional<int> newHeight = ReadInteger(height_);
    if (!newHeight)
        return false;
    const std::optional<int> newNumber = ReadInteger(number_);
    if (!newNumber)
        return false;
    const std::optional<int> newOffset = ReadInteger(strengthOffset_);
    if (!newOffset)
        return false;
    const int newPosition = ChosenPlayerRow(position_);
    const int newAlt = ChosenPlayerRow(altPosition_);
    // A nation the list does not show stays as it was.
    const int newNationality =
        nationality_.Selected() >= 0 ? g_nationDisplayOrder[nationality_.Selected()] : nationality;
    const int newSecond = secondNationality_.Selected() > 0 ? g_nationDisplayOrder[secondNationality_.Selected() - 1]
                          : secondNationality_.Selected() == 0 ? -1
                                                               : secondNationality;
    if (newAlt == newPosition + 1) {
        WarnAboutPlayer(kSamePositionText);
        return false;
    }
    if (newSecond == newNationality) {
        WarnAboutPlayer(kNationalityTwiceText);
        return false;
    }
    if (*newHeight < kMinHeight || *newHeight > kMaxHeight) {
        WarnAboutPlayer(kHeightText);
        return false;
    }
    height = *newHeight;
    number = *newNumber;
    strengthOffset = *newOffset;
    position = newPosition;
    altPositionPlusOne = newAlt;
    nationality = newNationality;
    secondNationality = newSecond;
    firstName = firstName_.GetText();
    nickname = stageName_.GetText();
    lastName = lastName_.GetText();
    birthday = birthday_.GetDate();
    talent = ShownTalent();
    strengthIndex = ChosenPlayerRow(strength_);
    leftHand = hand_.Selected() == 1;
    for (size_t i = 0; i < 2; ++i) {
        fieldSkills[i] = ChosenPlayerRow(fieldSkills_[i]);
        keeperSkills[i] = ChosenPlayerRow(keeperSkills_[i]);
        skillLevels[i] = ChosenPlayerRow(levels_[i]);
        characterTraits[i] = ChosenPlayerRow(characters_[i]);
        styleTraits[i] = ChosenPlayerRow(qualities_[i]);
    }
    healthType = ChosenPlayerRow(health_);
    popularity = ChosenPlayerRow(popularity_);
    international = international_.IsChecked();
    formerInternational = formerInternational_.IsChecked();
    formerCaptain = formerCaptain_.IsChecked();
    professional = professional_.IsChecked();
    return true;
}

void CEditPlayerDlg::OnOK() {
    if (TakeControls())
        EndModal(true);
    Invalidate();
}

// The alternative position is mirrored as it loses the focus, before what
// took the focus acts (OK then reads the mirrored one).
void CEditPlayerDlg::OnControlEvent(const ControlEvent& e) {
    if (focusBefore_ == &altPosition_ && controls_.Focused() != &altPosition_)
        OnAltPositionLeft();
    focusBefore_ = controls_.Focused();
    if (e.Is(talent_, Reaction::Changed))
        OnTalentChanged();
    else if (e.Is(position_, Reaction::Changed))
        OnPositionChanged();
    else if (e.Is(hand_, Reaction::Changed))
        OnHandChanged();
    else if (e.Is(ok_, Reaction::Clicked))
        OnOK();
    else if (e.Is(cancel_, Reaction::Clicked))
        OnCancel();
    if (e)
        Invalidate();
}

