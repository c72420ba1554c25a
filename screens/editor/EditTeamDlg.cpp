/*
 * Runs the club editor dialog. The constructor sets every caption, fills the combo lists and
 * registers the controls in paint order. OnInitDialog sizes and places the window, copies `values`
 * into the controls, fills the squad list and loads the map. Open runs the dialog modally and
 * reports OK through `confirmed_`. Control events go through OnControlEvent, which calls a handler
 * per button and collects the picture pieces they changed into one Repaint. OK copies the controls
 * back into `values` through TakeControls.
 */
#include "screens/editor/EditTeamDlg.h"

#include <utility>

#include "editor/EditContext.h"
#include "editor/TeamBudget.h"
#include "finance/FormatMoney.h"
#include "platform/Text.h"
#include "screens/editor/EditorComboRows.h"
#include "ui/DialogUnits.h"
#include "ui/IntegerExchange.h"

using namespace EditorComboRows;

namespace {

// Seven rows, so fanAmount and maxFanAmount in TeamEditValues hold positions 0 to 6 of this list.
constexpr const char* kFanAmounts[] = {"no fans", "few fans",  "small groups",    "modest amount",
                                       "normal",  "many fans", "fantastic fandom"};
// Eight rows, matching the 0 to 7 range of fansMood.
constexpr const char* kFansMoods[] = {"normal",   "loud",       "euphorical",   "success-spoiled",
                                      "faithful", "frustrated", "fastidiously", "success-addicted"};

}  // namespace

CEditTeamDlg::CEditTeamDlg() {
    // Each label paired with its caption, so a label can be added or moved in the table without
    // touching the loop.
    const std::pair<StaticText*, const char*> labels[] = {
        {&nameLabel_, "name of the club"},
        {&articleLabel_, "article of the club (the)"},
        {&yearLabel_, "year of  foundation"},
        {&chiefFirstLabel_, "firstname club chief"},
        {&chiefLastLabel_, "lastname club chief"},
        {&amateurLabel_, "amateur team"},
        {&shorthandLabel_, "shorthand for the club"},
        {&nicknameLabel_, "nick name - fans"},
        {&fanAmountLabel_, "fan amount"},
        {&maxFansLabel_, "max. amount of fans"},
        {&moodLabel_, "fan's attitude"},
        {&financeLabel_, "fin. environment"},
        {&capitalLabel_, "starting capital"},
        {&thousandsLabel_, "thou. Euro"},
        {&logoLabel_, "logo file"},
        {&coachFirstLabel_, "first name"},
        {&coachLastLabel_, "name"},
        {&coachBirthdayLabel_, "birthday"},
        {&coachCompetenceLabel_, "competence"},
        {&coachAttitudeLabel_, "attitude"},
        {&managerFirstLabel_, "first name"},
        {&managerLastLabel_, "name"},
        {&managerBirthdayLabel_, "birthday"},
        {&managerCompetenceLabel_, "competence"},
        {&playerPreview_, "player preview"},
        {&location_, "location"},
    };
    for (const auto& [label, text] : labels)
        label->SetText(text);
    // The loop runs to headers_.size(), which is 6, so this array must keep at least six captions
    // in column order.
    const char* const headers[] = {"position", "st", "tal", "no", "nation", "name"};
    for (size_t i = 0; i < headers_.size(); ++i)
        headers_[i].SetText(headers[i]);
    coachBox_.SetText("coach");
    managerBox_.SetText("manager");
    cupTeam_.SetText("cup team");
    mediaTown_.SetText("media town");
    const std::pair<PushButton*, const char*> buttons[] = {
        {&newPlayer_, "new"}, {&editPlayer_, "edit"}, {&deletePlayer_, "delete"},
        {&randomPlayer_, "+ random player"}, {&toCache_, "in cache"}, {&fromCache_, "from cache"},
        {&editStadium_, "edit stadium"}, {&searchLogo_, "search"}, {&ok_, "OK"}, {&cancel_, "Cancel"},
    };
    for (const auto& [button, text] : buttons)
        button->SetText(text);

    // Row 0 is "none" and row 1 is "the"; values.article holds this row number.
    article_.AddString("none");
    article_.AddString("the");
    AddRows(fanAmount_, kFanAmounts);
    // The template's second row of the maximum is spelt so.
    for (int i = 0; i < static_cast<int>(std::size(kFanAmounts)); ++i)
        maxFans_.AddString(i == 1 ? "few Fans" : kFanAmounts[i]);
    AddRows(mood_, kFansMoods);
    AddRows(finance_, g_financialGradeNames);
    AddRows(coachAttitude_, kCoachAttitudes);
    AddCompetenceRows(coachCompetence_);
    AddCompetenceRows(managerCompetence_);
    // These stops must match kStops in PlaceHeaders, which places the column titles over them;
    // change both together.
    squad_.SetTabStops({30, 40, 55, 70, 95});

    // Labels and boxes first, so that the fields are painted over them.
    controls_.Add({&coachBox_, &managerBox_, &nameLabel_, &articleLabel_, &yearLabel_, &chiefFirstLabel_,
                   &chiefLastLabel_, &amateurLabel_, &shorthandLabel_, &nicknameLabel_, &fanAmountLabel_,
                   &maxFansLabel_, &moodLabel_, &financeLabel_, &capitalLabel_, &thousandsLabel_, &logoLabel_,
                   &coachFirstLabel_, &coachLastLabel_, &coachBirthdayLabel_, &coachCompetenceLabel_,
                   &coachAttitudeLabel_, &managerFirstLabel_, &managerLastLabel_, &managerBirthdayLabel_,
                   &managerCompetenceLabel_, &playerPreview_, &location_});
    // The column titles go in with the labels, before the fields.
    for (StaticText& header : headers_)
        controls_.Add(header);
    controls_.Add({&name_, &article_, &year_, &chiefFirst_, &chiefLast_, &cupTeam_, &mediaTown_, &amateur_,
                   &shorthand_, &logo_, &searchLogo_, &nickname_, &fanAmount_, &maxFans_, &mood_, &finance_,
                   &capital_, &editStadium_, &coachFirst_, &coachLast_, &coachBirthday_, &coachCompetence_,
                   &coachAttitude_, &managerFirst_, &managerLast_, &managerBirthday_, &managerCompetence_, &squad_,
                   &newPlayer_, &editPlayer_, &deletePlayer_, &randomPlayer_, &toCache_, &fromCache_, &ok_,
                   &cancel_});
}

bool CEditTeamDlg::Open() {
    // Reset first, so a second Open cannot report an earlier OK.
    confirmed_ = false;
    // A runner without a window answers through Accept instead of the controls, so `values` come
    // back as they went in.
    CurrentModalRunner().Run(*this);
    return confirmed_;
}

// The record names the dialog and carries the club's name as its text.
ModalRecord CEditTeamDlg::Describe() const {
    ModalRecord r;
    r.kind = "edit team";
    r.title = "edit team";
    r.text = values.name;
    return r;
}

// Takes only the answer's verdict; TakeControls is not run on this path.
void CEditTeamDlg::Accept(const ModalAnswer& answer) { confirmed_ = answer.ok; }

void CEditTeamDlg::OnInitDialog() {
    // The 510 by 345 dialog units become pixels; the window is put at the origin and then centred.
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    // Controls are placed before ShowValues fills them.
    PlaceControls();
    ShowValues();
    FillSquadList();
    EnableCacheButtons();
    LoadMap();
    // Zero until the first whole paint, which calls UpdateBudget and sets the real estimate.
    lastBudget_ = 0;
    controls_.FocusFirst();
}

// Three columns of fields above; the squad, the map and the colours below.
void CEditTeamDlg::PlaceControls() {
    // Nine rows on a 13-unit pitch. The null rows 1 and 5 are skipped here and filled below by the
    // article combo and the two checkboxes.
    const std::pair<StaticText*, EditLine*> clubLines[] = {
        {&nameLabel_, &name_}, {nullptr, nullptr}, {&yearLabel_, &year_}, {&chiefFirstLabel_, &chiefFirst_},
        {&chiefLastLabel_, &chiefLast_}, {nullptr, nullptr}, {&amateurLabel_, &amateur_},
        {&shorthandLabel_, &shorthand_}, {&nicknameLabel_, &nickname_},
    };
    // Labels sit 2 units below their field's top. For example, row 2 (year) puts the field at 20 +
    // 2 * 13 = 46 and its label at 48.
    constexpr int kTop = 20, kRow = 13, kHeight = 12;
    for (int row = 0; row < static_cast<int>(std::size(clubLines)); ++row) {
        if (!clubLines[row].first)
            continue;
        PlaceInDialogUnits(*clubLines[row].first, 6, kTop + row * kRow + 2, 88, 10);
        PlaceInDialogUnits(*clubLines[row].second, 96, kTop + row * kRow, 76, kHeight);
    }
    PlaceInDialogUnits(articleLabel_, 6, kTop + kRow + 2, 88, 10);
    // A combo's height includes its dropped list, not just the closed box.
    PlaceInDialogUnits(article_, 96, kTop + kRow, 76, kDroppedListHeight);
    PlaceInDialogUnits(cupTeam_, 6, kTop + 5 * kRow, 70, kHeight);
    PlaceInDialogUnits(mediaTown_, 96, kTop + 5 * kRow, 76, kHeight);
    PlaceInDialogUnits(logoLabel_, 6, kTop + 9 * kRow + 2, 88, 10);
    // The logo line (46 wide) and the search button (144 to 172) together end at 172, the right
    // edge of the other fields (96 + 76).
    PlaceInDialogUnits(logo_, 96, kTop + 9 * kRow, 46, kHeight);
    PlaceInDialogUnits(searchLogo_, 144, kTop + 9 * kRow, 28, kHeight);

    // The second column starts at x 178 on the same rows 0 to 3; capital follows on row 4 and the
    // stadium button on row 6.
    const std::pair<StaticText*, ComboBox*> fanLines[] = {
        {&fanAmountLabel_, &fanAmount_}, {&maxFansLabel_, &maxFans_}, {&moodLabel_, &mood_},
        {&financeLabel_, &finance_}};
    for (int row = 0; row < static_cast<int>(std::size(fanLines)); ++row) {
        PlaceInDialogUnits(*fanLines[row].first, 178, kTop + row * kRow + 2, 84, 10);
        PlaceInDialogUnits(*fanLines[row].second, 264, kTop + row * kRow, 78, kDroppedListHeight);
    }
    PlaceInDialogUnits(capitalLabel_, 178, kTop + 4 * kRow + 2, 84, 10);
    PlaceInDialogUnits(capital_, 264, kTop + 4 * kRow, 32, kHeight);
    // The capital field ends at 296; this label runs from 298 to 342, the right edge of the combos
    // (264 + 78).
    PlaceInDialogUnits(thousandsLabel_, 298, kTop + 4 * kRow + 2, 44, 10);
    PlaceInDialogUnits(editStadium_, 264, kTop + 6 * kRow, 76, 14);

    // The coach box spans y 16 to 92 and the manager box 94 to 158; the rows below start inside
    // them.
    PlaceInDialogUnits(coachBox_, 346, 16, 158, 76);
    PlaceInDialogUnits(managerBox_, 346, 94, 158, 64);
    const std::pair<StaticText*, Control*> staffLines[] = {
        {&coachFirstLabel_, &coachFirst_},           {&coachLastLabel_, &coachLast_},
        {&coachBirthdayLabel_, &coachBirthday_},     {&coachCompetenceLabel_, &coachCompetence_},
        {&coachAttitudeLabel_, &coachAttitude_},     {&managerFirstLabel_, &managerFirst_},
        {&managerLastLabel_, &managerLast_},         {&managerBirthdayLabel_, &managerBirthday_},
        {&managerCompetenceLabel_, &managerCompetence_},
    };
    for (int row = 0; row < static_cast<int>(std::size(staffLines)); ++row) {
        // Rows 0 to 4 are the coach's, from y 27; rows 5 to 8 are the manager's, from y 105. For
        // example, row 6 (manager's name) gets y = 105 + 13 = 118.
        const int y = row < 5 ? 27 + row * kRow : 105 + (row - 5) * kRow;
        // Only combos get the dropped-list height; edit lines and date pickers get kHeight.
        const bool combo = dynamic_cast<ComboBox*>(staffLines[row].second) != nullptr;
        PlaceInDialogUnits(*staffLines[row].first, 352, y + 2, 46, 10);
        PlaceInDialogUnits(*staffLines[row].second, 400, y, 98, combo ? kDroppedListHeight : kHeight);
    }

    PlaceInDialogUnits(location_, 213, 155, 50, 10);
    PlaceInDialogUnits(playerPreview_, 263, 155, 60, 10);
    PlaceInDialogUnits(squad_, 6, 166, 200, 124);
    PlaceHeaders();
    PushButton* const firstRow[] = {&newPlayer_, &editPlayer_, &deletePlayer_};
    // Buttons 64 wide on a 68 pitch start at x 6, 74 and 142; the last ends at 206, the squad
    // list's right edge.
    for (int i = 0; i < 3; ++i)
        PlaceInDialogUnits(*firstRow[i], 6 + i * 68, 293, 64, 14);
    // The second row's first caption is the longest.
    PlaceInDialogUnits(randomPlayer_, 6, 309, 90, 14);
    PlaceInDialogUnits(toCache_, 100, 309, 52, 14);
    PlaceInDialogUnits(fromCache_, 156, 309, 50, 14);
    // Cancel ends at 438 + 66 = 504, the right edge of the coach and manager boxes.
    PlaceInDialogUnits(ok_, 366, 293, 66, 14);
    PlaceInDialogUnits(cancel_, 438, 293, 66, 14);
}

// The column titles over the list's tab stops; the first, wider than its
// column, starts at the list's edge.
void CEditTeamDlg::PlaceHeaders() {
    // Entry 0 and the five tab stops, then 200, the list's width; entry i + 1 is the right end of
    // header i. Header 2 ("tal") gets left 8 + 40 = 48 and width 8 + 55 - 48 = 15. Header 0 starts
    // at 6 and is 32 wide.
    constexpr int kStops[] = {0, 30, 40, 55, 70, 95, 200};
    for (size_t i = 0; i < headers_.size(); ++i) {
        const int left = i == 0 ? 6 : 8 + kStops[i];
        PlaceInDialogUnits(headers_[i], left, 155, 8 + kStops[i + 1] - left, 10);
    }
}

// Map position and jersey colours are not copied into controls; the picture code draws them from
// `values` directly.
void CEditTeamDlg::ShowValues() {
    const TeamEditValues& v = values;
    name_.SetText(v.name);
    SelectRow(article_, v.article);
    WriteInteger(year_, v.foundingYear);
    chiefFirst_.SetText(v.chiefFirstName);
    chiefLast_.SetText(v.chiefSurname);
    cupTeam_.SetChecked(v.cupTeam);
    mediaTown_.SetChecked(v.mediaTown);
    amateur_.SetText(v.amateurTeamName);
    shorthand_.SetText(v.shorthand);
    nickname_.SetText(v.fansNickname);
    SelectRow(fanAmount_, v.fanAmount);
    SelectRow(maxFans_, v.maxFanAmount);
    SelectRow(mood_, v.fansMood);
    SelectRow(finance_, v.financialEnvironment);
    WriteInteger(capital_, v.capitalThousands);
    coachFirst_.SetText(v.coachFirstName);
    coachLast_.SetText(v.coachSurname);
    coachBirthday_.SetDate(v.coachBirthday);
    // Stored as a list position. TakeControls reads it back as ChosenCompetence minus 1, so the
    // two sides must change together.
    SelectRow(coachCompetence_, v.coachCompetence);
    SelectRow(coachAttitude_, v.coachAttitude);
    managerFirst_.SetText(v.managerFirstName);
    managerLast_.SetText(v.managerSurname);
    managerBirthday_.SetDate(v.managerBirthday);
    SelectRow(managerCompetence_, v.managerCompetence);
    logo_.SetText(v.logoFile);
}

// Both numbers are parsed before any field is written, so a refused year or capital leaves
// `values` unchanged.
bool CEditTeamDlg::TakeControls() {
    const std::optional<int> year = ReadInteger(year_);
    if (!year)
        return false;
    const std::optional<int> capital = ReadInteger(capital_);
    if (!capital)
        return false;
    TeamEditValues& v = values;
    v.name = name_.GetText();
    v.article = ChosenRow(article_);
    v.foundingYear = *year;
    v.chiefFirstName = chiefFirst_.GetText();
    v.chiefSurname = chiefLast_.GetText();
    v.cupTeam = cupTeam_.IsChecked();
    v.mediaTown = mediaTown_.IsChecked();
    v.amateurTeamName = amateur_.GetText();
    v.shorthand = shorthand_.GetText();
    v.fansNickname = nickname_.GetText();
    v.fanAmount = ChosenRow(fanAmount_);
    v.maxFanAmount = ChosenRow(maxFans_);
    v.fansMood = ChosenRow(mood_);
    v.financialEnvironment = ChosenRow(finance_);
    v.capitalThousands = *capital;
    v.coachFirstName = coachFirst_.GetText();
    v.coachSurname = coachLast_.GetText();
    v.coachBirthday = coachBirthday_.GetDate();
    // Minus 1 turns the chosen competence into the list position kept in `values`.
    v.coachCompetence = ChosenCompetence(coachCompetence_) - 1;
    v.coachAttitude = ChosenRow(coachAttitude_);
    v.managerFirstName = managerFirst_.GetText();
    v.managerSurname = managerLast_.GetText();
    v.managerBirthday = managerBirthday_.GetDate();
    v.managerCompetence = ChosenCompetence(managerCompetence_) - 1;
    // Map position and colours are not read here: clicks on the pictures write them into `values`
    // at once.
    v.logoFile = logo_.GetText();
    return true;
}

// The estimate follows the combos as they stand, not the club's stored values.
// Only the combos are read: taking every control on each paint would refuse
// a half-typed year or capital with a box every time.
void CEditTeamDlg::UpdateBudget() {
    // Cleared first, so without a league the line stays empty and only the strip is drawn.
    budgetLine_.clear();
    if (!g_editLeague)
        return;
    BudgetInputs inputs;
    inputs.fanAmount = ChosenRow(fanAmount_);
    inputs.fansMood = ChosenRow(mood_);
    inputs.financialEnvironment = ChosenRow(finance_);
    // Competence goes to the estimate as ChosenCompetence, without the minus 1 used for `values`.
    inputs.coachCompetence = ChosenCompetence(coachCompetence_);
    inputs.managerCompetence = ChosenCompetence(managerCompetence_);
    // Dereferences team_, so SetTeam must come before Open.
    const BudgetEstimate estimate = EstimateTeamBudget(*team_, *g_editLeague, inputs);
    lastBudget_ = estimate.budget;
    // The doubled percent sign prints a literal "%" after the profit.
    budgetLine_ = "budget : " + FormatMoney(estimate.budget) + Format(" , profit expectation %d%%", estimate.profit);
}

// A refused number leaves the dialog open with the line's text selected.
unsigned CEditTeamDlg::TakeOk() {
    // A failed take neither sets confirmed_ nor ends the dialog.
    if (TakeControls()) {
        confirmed_ = true;
        // confirmed_ is set before EndModal, so Open returns true.
        EndModal(true);
    }
    // No piece of its own; OnControlEvent already repaints the controls.
    return kNothing;
}

// Enter presses the focused button, else OK.
void CEditTeamDlg::OnOK() {
    // The cast gives null for a focused field that is not a button, and then OK is pressed.
    auto* button = dynamic_cast<PushButton*>(controls_.Focused());
    // The made-up click takes the same path as a mouse click, including TakeOk's checks.
    OnControlEvent({button ? button : &ok_, Reaction::Clicked});
}

// Buttons open their dialogs; a combo that feeds the estimate redraws the
// budget line; a squad row shows its player. The controls paint themselves
// again with the pieces the event changed; the rest of the picture stays.
void CEditTeamDlg::OnControlEvent(const ControlEvent& e) {
    // OnMouseMove passes every move's result here, most of them empty.
    if (!e)
        return;
    // Each button is mapped to a member handler that returns the pieces it changed.
    const std::pair<PushButton*, unsigned (CEditTeamDlg::*)()> actions[] = {
        {&newPlayer_, &CEditTeamDlg::OnNewPlayer},       {&editPlayer_, &CEditTeamDlg::OnEditPlayer},
        {&deletePlayer_, &CEditTeamDlg::OnDeletePlayer}, {&randomPlayer_, &CEditTeamDlg::OnRandomPlayer},
        {&toCache_, &CEditTeamDlg::OnToCache},           {&fromCache_, &CEditTeamDlg::OnFromCache},
        {&editStadium_, &CEditTeamDlg::OnEditStadium},   {&searchLogo_, &CEditTeamDlg::OnSearchLogo},
        {&ok_, &CEditTeamDlg::TakeOk},
    };
    // Kept so a handler that switches between map and card can be detected after the dispatch.
    const bool showedMap = showsMap_;
    // The controls are always repainted, since any event may change how one looks.
    unsigned pieces = kControls;
    for (const auto& [button, action] : actions)
        if (e.Is(*button, Reaction::Clicked))
            pieces |= (this->*action)();
    // Cancel skips TakeControls; confirmed_ stays false from Open.
    if (e.Is(cancel_, Reaction::Clicked))
        EndModal(false);
    // The handler returns the pieces the newly selected row changed.
    if (e.Is(squad_, Reaction::Changed))
        pieces |= SelectPlayerRow(squad_.Selected());
    // A double click on a row acts like the edit button.
    if (e.Is(squad_, Reaction::DoubleClicked))
        pieces |= OnEditPlayer();
    // Only these five combos feed the estimate; article, maximum fans and coach attitude do not.
    for (const ComboBox* feeding : {&fanAmount_, &mood_, &finance_, &coachCompetence_, &managerCompetence_})
        if (e.Is(*feeding, Reaction::Changed)) {
            UpdateBudget();
            pieces |= kBudget;
        }
    // A refilled list selects no row, and the map comes back in place of a card.
    if (showsMap_ != showedMap)
        pieces |= kMapOrCard;
    // Draws the collected pieces straight onto the surface, not through a whole paint.
    Repaint(pieces);
}

void CEditTeamDlg::OnLButtonDown(unsigned flags, Point p) {
    // The controls get the click first; only a click none of them took reaches the pictures.
    const ControlEvent e = controls_.OnLButtonDown(flags, p);
    if (e)
        return OnControlEvent(e);
    // ClickPicture returns kNothing outside the map, swatches and palette, so nothing is
    // repainted.
    if (const unsigned pieces = ClickPicture(p))
        Repaint(pieces);
}

// Moving over the map area brings the map back in place of a card.
void CEditTeamDlg::OnMouseMove(unsigned flags, Point p) {
    OnControlEvent(controls_.OnMouseMove(flags, p));
    // Only while a card is shown; moving over a map already shown does nothing more.
    if (!showsMap_ && kMapFrame.Contains(p)) {
        ShowMap();
        // kControls as well, because ShowMap switches which of the two labels over the picture is
        // enabled.
        Repaint(kMapOrCard | kControls);
    }
}

// Group boxes, column titles and labels other than playerPreview_ and location_ have no id here
// and get null.
Control* CEditTeamDlg::ControlById(int id) {
    switch (id) {
    case kName: return &name_;
    case kArticle: return &article_;
    case kFoundingYear: return &year_;
    case kChiefFirstName: return &chiefFirst_;
    case kChiefSurname: return &chiefLast_;
    case kCupTeam: return &cupTeam_;
    case kMediaTown: return &mediaTown_;
    case kAmateurTeam: return &amateur_;
    case kFansNickname: return &nickname_;
    case kFanAmount: return &fanAmount_;
    case kMaxFanAmount: return &maxFans_;
    case kNewPlayer: return &newPlayer_;
    case kEditPlayer: return &editPlayer_;
    case kDeletePlayer: return &deletePlayer_;
    case kSquad: return &squad_;
    case kFansMood: return &mood_;
    case kCoachFirstName: return &coachFirst_;
    case kFinancialEnvironment: return &finance_;
    case kCapital: return &capital_;
    case kCoachSurname: return &coachLast_;
    case kShorthand: return &shorthand_;
    case kCoachBirthday: return &coachBirthday_;
    case kCoachCompetence: return &coachCompetence_;
    case kCoachAttitude: return &coachAttitude_;
    case kEditStadium: return &editStadium_;
    case kLogoFile: return &logo_;
    case kSearchLogo: return &searchLogo_;
    case kManagerFirstName: return &managerFirst_;
    case kManagerSurname: return &managerLast_;
    case kManagerBirthday: return &managerBirthday_;
    case kManagerCompetence: return &managerCompetence_;
    case kPlayerPreview: return &playerPreview_;
    case kLocation: return &location_;
    case kRandomPlayer: return &randomPlayer_;
    case kToCache: return &toCache_;
    case kFromCache: return &fromCache_;
    case kOk: return &ok_;
    case kCancel: return &cancel_;
    default: return nullptr;
    }
}
