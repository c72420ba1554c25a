/*
 * The game options dialog edits a copy of the caller's values. Open copies them into values_ and
 * runs the dialog, and copies them back only when given_ is set. given_ is set only by the OK
 * picture or by a windowless answer that chose it. ShowValues writes values_ into the controls and
 * TakeControls reads the controls back into values_. Both sub-dialogs, the skin browser and the
 * font selector, take the controls first, change one field of values_ and then show everything
 * again. ControlById maps control ids to the members, and the typed lookups build on it.
 */
#include "screens/shell/GameOptionsDlg.h"

#include <utility>

#include "platform/GameOptions.h"
#include "screens/shell/FileBrowserDlg.h"
#include "screens/shell/FontSelectDlg.h"
#include "ui/DialogFrame.h"
#include "ui/DialogUnits.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"

namespace {

constexpr int kTempoMost = 60;
constexpr int kTempoPage = 8;
constexpr int kTextSpeedPage = 4;
constexpr int kDaySpeedPage = 2;
// Distance of both pictures from the client's bottom corners and side edges.
constexpr int kPictureMargin = 15;
constexpr int kTitleBandHeight = 30;
// Stored skin folders begin with this prefix; OnSearchSource strips it for the browser and puts it
// back in front of the result.
constexpr const char* kSkinsFolder = "Bitmaps\\";
// The value the byte-sized options hold when switched on.
constexpr uint8_t kOn = 1;

}  // namespace

CGameOptionsDlg::CGameOptionsDlg() {
    otherDaysBox_.SetText("display - match days without participation");
    userDaysBox_.SetText("display - match days with participation");
    timeLineBox_.SetText("time line");
    matchDisplayBox_.SetText("match display");
    skinBox_.SetText("grafic source");
    fontBox_.SetText("font");
    autosaveBox_.SetText("autosave");
    otherBox_.SetText("other options");
    otherDaysLive_.SetText("match simulation");
    otherDaysResults_.SetText("only final screen");
    otherDaysHidden_.SetText("don't display");
    for (StaticText* label : {&otherDaysTempoLabel_, &userDaysTempoLabel_})
        label->SetText("simulation speed");
    textSpeedLabel_.SetText("textspeed");
    daySpeedLabel_.SetText("speed");
    showOverview_.SetText("dialog-box at the game start");
    matchDetails_.SetText("show match details");
    showMatch_.SetText("simulation of the match");
    showReport_.SetText("display of the match information after the end");
    showFigures_.SetText("display of the final screen");
    // The two card options are kept in the options file and the save game
    // only: no card painter reads them.
    smallBorder_.SetText("players shirts with small border");
    showSkills_.SetText("show individual skills at players shirt");
    toolTips_.SetText("show tooltips");
    alternativeLines_.SetText("alternativ line-design");
    searchSkin_.SetText("search for source");
    changeFont_.SetText("change font");
    autosaveNever_.SetText("never");
    autosaveTwoWeeks_.SetText("every 2 weeks");
    autosaveFourWeeks_.SetText("every 4 weeks");
    taxOption_.SetText("show calculation / end of season");
    showEvents_.SetText("show events");
    chooseNations_.SetText("permit selection of the active countries at the beginning");
    expertMode_.SetText("negotiation expert mode");
    reassignClubs_.SetText("reassign the teams of the leagues at the end of a season");
    shirtPictures_.SetText("f\xFCr die Spielertrikots Grafiken verwenden");
    skinFolder_.SetReadOnly(true);
    fontFace_.SetReadOnly(true);
    // The group's Value and SetValue carry the same 0 to 2 choice that TwoBitChoice and
    // WithTwoBitChoice keep in the option word.
    for (RadioButton* b : {&otherDaysLive_, &otherDaysResults_, &otherDaysHidden_})
        otherDays_.Add(*b);
    for (RadioButton* b : {&autosaveNever_, &autosaveTwoWeeks_, &autosaveFourWeeks_})
        autosave_.Add(*b);
    otherDaysTempo_.SetRange(0, kTempoMost);
    otherDaysTempo_.SetPageSize(kTempoPage);
    userDaysTempo_.SetRange(0, kTempoMost);
    userDaysTempo_.SetPageSize(kTempoPage);
    textSpeed_.SetRange(0, kTextSpeedMost);
    textSpeed_.SetPageSize(kTextSpeedPage);
    // The day slider uses kDaySpeedLeast to kDaySpeedMost, so its position goes straight into
    // TicksPerDayAt.
    daySpeed_.SetRange(kDaySpeedLeast, kDaySpeedMost);
    daySpeed_.SetPageSize(kDaySpeedPage);
    // Hidden controls are still placed, shown and taken: the hidden fontFace_ still carries
    // fontFaceName through TakeControls.
    for (Control* hidden : std::initializer_list<Control*>{&fontBox_, &fontFace_, &changeFont_, &shirtPictures_})
        hidden->Show(false);
    // The boxes first, so that what lies on them is painted over them.
    controls_.Add({&userDaysBox_, &otherDaysBox_, &timeLineBox_, &matchDisplayBox_, &skinBox_, &fontBox_,
                   &autosaveBox_, &otherBox_});
    controls_.Add({&otherDaysLive_, &otherDaysResults_, &otherDaysHidden_, &otherDaysTempoLabel_, &otherDaysTempo_,
                   &showOverview_, &matchDetails_, &showMatch_, &showReport_, &showFigures_, &userDaysTempoLabel_,
                   &userDaysTempo_, &textSpeedLabel_, &textSpeed_, &daySpeedLabel_, &daySpeed_, &smallBorder_,
                   &showSkills_, &toolTips_, &alternativeLines_, &skinFolder_, &searchSkin_, &fontFace_, &changeFont_,
                   &autosaveNever_, &autosaveTwoWeeks_, &autosaveFourWeeks_, &taxOption_, &showEvents_,
                   &chooseNations_, &expertMode_, &reassignClubs_, &shirtPictures_});
}

bool CGameOptionsDlg::Open(GameOptionValues& values) {
    // given_ is reset on every Open, so an earlier confirmation does not carry over.
    values_ = values;
    given_ = false;
    // The runner's own result is not used; only given_ decides whether the caller's values change.
    CurrentModalRunner().Run(*this);
    if (given_)
        values = values_;
    return given_;
}

ModalRecord CGameOptionsDlg::Describe() const {
    ModalRecord r;
    r.kind = "game options";
    r.title = "game options";
    return r;
}

void CGameOptionsDlg::Accept(const ModalAnswer& answer) {
    // A windowless answer counts only when it picked the OK picture's choice.
    given_ = answer.ok && answer.choice == kOkPictureChoice;
}

void CGameOptionsDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    // The controls must be placed before ShowValues fills them and the first one takes the focus.
    PlaceControls();
    ShowValues();
    controls_.FocusFirst();
}

void CGameOptionsDlg::PlaceControls() {
    // The four numbers are left, top, width and height in dialog units: otherDaysBox_ spans 250 to
    // 460 across, and its controls, from 258 to 455, lie inside it.
    PlaceInDialogUnits(otherDaysBox_, 250, 20, 210, 60);
    PlaceInDialogUnits(otherDaysLive_, 258, 31, 95, 10);
    PlaceInDialogUnits(otherDaysResults_, 258, 43, 95, 10);
    PlaceInDialogUnits(otherDaysHidden_, 258, 55, 95, 10);
    PlaceInDialogUnits(otherDaysTempoLabel_, 360, 31, 95, 10);
    PlaceInDialogUnits(otherDaysTempo_, 355, 43, 100, 20);

    PlaceInDialogUnits(userDaysBox_, 30, 20, 209, 120);
    PlaceInDialogUnits(showOverview_, 38, 30, 195, 11);
    PlaceInDialogUnits(matchDetails_, 38, 41, 195, 11);
    PlaceInDialogUnits(showMatch_, 38, 52, 195, 11);
    PlaceInDialogUnits(showReport_, 38, 63, 195, 11);
    PlaceInDialogUnits(showFigures_, 38, 74, 195, 11);
    PlaceInDialogUnits(userDaysTempoLabel_, 38, 97, 70, 10);
    PlaceInDialogUnits(userDaysTempo_, 110, 93, 122, 18);
    PlaceInDialogUnits(textSpeedLabel_, 38, 118, 70, 10);
    PlaceInDialogUnits(textSpeed_, 110, 114, 122, 18);

    PlaceInDialogUnits(timeLineBox_, 250, 85, 210, 35);
    PlaceInDialogUnits(daySpeedLabel_, 258, 100, 40, 10);
    PlaceInDialogUnits(daySpeed_, 300, 96, 152, 20);

    PlaceInDialogUnits(matchDisplayBox_, 30, 145, 210, 105);
    PlaceInDialogUnits(smallBorder_, 38, 157, 195, 11);
    PlaceInDialogUnits(showSkills_, 38, 170, 195, 11);
    PlaceInDialogUnits(toolTips_, 38, 183, 195, 11);
    PlaceInDialogUnits(alternativeLines_, 38, 196, 195, 11);

    PlaceInDialogUnits(skinBox_, 115, 255, 280, 33);
    PlaceInDialogUnits(skinFolder_, 123, 268, 180, 14);
    PlaceInDialogUnits(searchSkin_, 308, 267, 80, 15);

    // The font group is placed although its controls are hidden.
    PlaceInDialogUnits(fontBox_, 0, 240, 175, 55);
    PlaceInDialogUnits(fontFace_, 8, 255, 110, 14);
    PlaceInDialogUnits(changeFont_, 8, 272, 110, 15);

    PlaceInDialogUnits(autosaveBox_, 250, 125, 210, 30);
    PlaceInDialogUnits(autosaveNever_, 258, 137, 45, 10);
    PlaceInDialogUnits(autosaveTwoWeeks_, 305, 137, 72, 10);
    PlaceInDialogUnits(autosaveFourWeeks_, 380, 137, 75, 10);

    PlaceInDialogUnits(otherBox_, 250, 160, 210, 90);
    PlaceInDialogUnits(taxOption_, 258, 171, 195, 11);
    PlaceInDialogUnits(showEvents_, 258, 183, 195, 11);
    PlaceInDialogUnits(chooseNations_, 258, 195, 195, 18);
    PlaceInDialogUnits(expertMode_, 258, 214, 195, 11);
    PlaceInDialogUnits(reassignClubs_, 258, 226, 195, 18);
    PlaceInDialogUnits(shirtPictures_, 345, 280, 130, 10);
}

void CGameOptionsDlg::ShowValues() {
    const GameOptionValues& v = values_;
    const uint32_t o = v.options;
    otherDays_.SetValue(TwoBitChoice(o, kOtherDaysShift));
    otherDaysTempo_.SetPos(v.matchTempo[0]);
    // Several option bits mean "off" (No..., Quick...), so a set bit clears their box.
    showOverview_.SetChecked(!(o & kOptNoOverview));
    matchDetails_.SetChecked(o & kOptMatchDetails);
    showMatch_.SetChecked(!(o & kOptQuickUserMatch));
    showReport_.SetChecked(!(o & kOptNoReport));
    showFigures_.SetChecked(!(o & kOptNoFigures));
    userDaysTempo_.SetPos(v.matchTempo[1]);
    // The text speed slider runs the other way round: a textSpeed of 10 shows at position 20, and
    // TextSpeedAtSlider undoes this.
    textSpeed_.SetPos(kTextSpeedMost - v.textSpeed);
    // A tick count outside the slider's range is clamped, so 40 ticks show at position 4.
    daySpeed_.SetPos(DaySpeedPosition(v.ticksPerDay));
    // cardOption1 is checked at 0; any other value shows unchecked and is written back as kOn.
    smallBorder_.SetChecked(v.cardOption1 == 0);
    showSkills_.SetChecked(v.cardOption2 == kOn);
    toolTips_.SetChecked(o & kOptToolTips);
    alternativeLines_.SetChecked(o & kOptionGradientStrips);
    skinFolder_.SetText(v.skinFolder);
    fontFace_.SetText(v.fontFaceName);
    autosave_.SetValue(TwoBitChoice(o, kAutosaveShift));
    taxOption_.SetChecked(v.taxOption == kOn);
    showEvents_.SetChecked(v.showEvents);
    chooseNations_.SetChecked(o & kOptChooseActiveNations);
    expertMode_.SetChecked(o & kOptContractExpertMode);
    reassignClubs_.SetChecked(o & kOptReassignLeagueClubs);
    shirtPictures_.SetChecked(o & kOptShirtPictures);
}

void CGameOptionsDlg::TakeControls() {
    GameOptionValues& v = values_;
    // Sets or clears one bit and leaves the rest of the word as it is.
    const auto setIf = [](uint32_t& word, uint32_t bit, bool on) { word = on ? word | bit : word & ~bit; };
    // Starting from the stored word keeps any bits that no control owns.
    uint32_t o = v.options;
    v.matchTempo = {static_cast<uint8_t>(otherDaysTempo_.GetPos()), static_cast<uint8_t>(userDaysTempo_.GetPos())};
    v.textSpeed = TextSpeedAtSlider(textSpeed_.GetPos());
    // Writing a radio group clears both of its bits before setting the chosen one.
    o = WithTwoBitChoice(o, kOtherDaysShift, otherDays_.Value());
    setIf(o, kOptNoOverview, !showOverview_.IsChecked());
    setIf(o, kOptQuickUserMatch, !showMatch_.IsChecked());
    setIf(o, kOptNoReport, !showReport_.IsChecked());
    setIf(o, kOptNoFigures, !showFigures_.IsChecked());
    o = WithTwoBitChoice(o, kAutosaveShift, autosave_.Value());
    setIf(o, kOptToolTips, toolTips_.IsChecked());
    // Position 32 gives 4 ticks a day, the fastest.
    v.ticksPerDay = TicksPerDayAt(daySpeed_.GetPos());
    v.cardOption1 = smallBorder_.IsChecked() ? 0 : kOn;
    v.cardOption2 = showSkills_.IsChecked() ? kOn : 0;
    v.skinFolder = skinFolder_.GetText();
    v.fontFaceName = fontFace_.GetText();
    v.taxOption = taxOption_.IsChecked() ? kOn : 0;
    v.showEvents = showEvents_.IsChecked();
    setIf(o, kOptMatchDetails, matchDetails_.IsChecked());
    setIf(o, kOptChooseActiveNations, chooseNations_.IsChecked());
    setIf(o, kOptContractExpertMode, expertMode_.IsChecked());
    setIf(o, kOptReassignLeagueClubs, reassignClubs_.IsChecked());
    setIf(o, kOptionGradientStrips, alternativeLines_.IsChecked());
    setIf(o, kOptShirtPictures, shirtPictures_.IsChecked());
    v.options = o;
}

void CGameOptionsDlg::TakeOkPicture() {
    // The controls are taken before EndModal, so values_ holds the edits when Open copies them
    // back.
    TakeControls();
    given_ = true;
    EndModal(true);
}

// The browser offers the skins' folders with the current one named in its
// name line as the skin field holds it below the skins' folder, backslash
// and all; it gives a folder back with its backslash too.
void CGameOptionsDlg::OnSearchSource() {
    // Taking the controls first keeps unsaved edits, because ShowValues later rewrites every
    // control from values_.
    TakeControls();
    CFileBrowserDlg browser;
    browser.title = "select grafic folder";
    const std::string prefix = kSkinsFolder;
    // The name line gets what follows the prefix: "Bitmaps\Dark\" gives "Dark\"; a folder no
    // longer than the prefix gives an empty name.
    browser.chosenName = values_.skinFolder.size() > prefix.size() ? values_.skinFolder.substr(prefix.size()) : "";
    if (browser.Open(FileBrowserMode::Load, "", kSkinsFolder) &&
        FitsStoredPath(prefix + browser.GetFileName(), "game options")) {
        values_.skinFolder = prefix + browser.GetFileName();
        ShowValues();
    }
}

void CGameOptionsDlg::OnChangeFont() {
    // The same pattern as the skin browser: take the edits first, and rewrite the controls only
    // when a face was chosen.
    TakeControls();
    CFontSelectDlg fonts;
    if (fonts.Open(values_.fontFaceName)) {
        values_.fontFaceName = fonts.FaceName();
        ShowValues();
    }
}

// The title band, the skin's dialog picture and the two pictures; the
// controls lie on top.
void CGameOptionsDlg::OnPaint(DeviceContext& dc) {
    PlaceControls();
    const int saved = dc.Save();
    const Rect client = ClientRect();
    DrawDialogFrame(dc, client, Rect{client.left, client.top, client.right, client.top + kTitleBandHeight},
                    "game options");
    // Both pictures are copied from their cells in g_bmpDButtons: cancel at the bottom left, OK at
    // the bottom right.
    for (const auto& [where, picture] :
         {std::pair{CancelPicture(), kCancelPicture}, std::pair{OkPicture(), kOkPicture}})
        dc.BitBlt(where.left, where.top, where.Width(), where.Height(), g_bmpDButtons, picture.x, picture.y,
                  RasterOp::Copy);
    controls_.Paint(dc);
    dc.Restore(saved);
}

Rect CGameOptionsDlg::OkPicture() const {
    // The OK picture sits kPictureMargin in from the client's right and bottom edges.
    const Rect c = ClientRect();
    return {c.right - kPictureMargin - kDialogPictureSide, c.bottom - kPictureMargin - kDialogPictureSide,
            c.right - kPictureMargin, c.bottom - kPictureMargin};
}

Rect CGameOptionsDlg::CancelPicture() const {
    const Rect c = ClientRect();
    return {c.left + kPictureMargin, c.bottom - kPictureMargin - kDialogPictureSide,
            c.left + kPictureMargin + kDialogPictureSide, c.bottom - kPictureMargin};
}

void CGameOptionsDlg::OnLButtonDown(unsigned flags, Point p) {
    // A click that a control took repaints the whole dialog and is not tested against the
    // pictures.
    if (controls_.OnLButtonDown(flags, p))
        return Invalidate();
    // The cancel picture ends the dialog without setting given_, so Open leaves the caller's
    // values as they were.
    if (CancelPicture().Contains(p))
        return EndModal(true);
    if (OkPicture().Contains(p))
        TakeOkPicture();
}

void CGameOptionsDlg::OnOK() {
    // Return pressed while the search button has the focus opens the skin browser instead of
    // closing the dialog.
    if (searchSkin_.HasFocus())
        return OnSearchSource();
    EndModal(true);
}

// A button pressed opens its dialog; whatever a control took is painted.
void CGameOptionsDlg::OnControlEvent(const ControlEvent& e) {
    // Each button opens its own dialog; both are tested, and any event is then repainted.
    if (e.Is(searchSkin_, Reaction::Clicked))
        OnSearchSource();
    if (e.Is(changeFont_, Reaction::Clicked))
        OnChangeFont();
    if (e)
        Invalidate();
}

// Each cast yields null when the id names a control of another type or none at all.
CheckBox* CGameOptionsDlg::CheckById(int id) { return dynamic_cast<CheckBox*>(ControlById(id)); }
TrackBar* CGameOptionsDlg::SliderById(int id) { return dynamic_cast<TrackBar*>(ControlById(id)); }
RadioButton* CGameOptionsDlg::RadioById(int id) { return dynamic_cast<RadioButton*>(ControlById(id)); }

// The group boxes and the labels have no id here and, like any unknown id, give null.
Control* CGameOptionsDlg::ControlById(int id) {
    switch (id) {
    case kOtherDaysLive: return &otherDaysLive_;
    case kOtherDaysResults: return &otherDaysResults_;
    case kOtherDaysHidden: return &otherDaysHidden_;
    case kOtherDaysTempo: return &otherDaysTempo_;
    case kShowMatch: return &showMatch_;
    case kShowReport: return &showReport_;
    case kShowFigures: return &showFigures_;
    case kShowOverview: return &showOverview_;
    case kUserDaysTempo: return &userDaysTempo_;
    case kTextSpeed: return &textSpeed_;
    case kDaySpeed: return &daySpeed_;
    case kShowSkills: return &showSkills_;
    case kSmallBorder: return &smallBorder_;
    case kShowEvents: return &showEvents_;
    case kSkinFolder: return &skinFolder_;
    case kSearchSkin: return &searchSkin_;
    case kFontFace: return &fontFace_;
    case kChangeFont: return &changeFont_;
    case kTaxOption: return &taxOption_;
    case kAutosaveNever: return &autosaveNever_;
    case kAutosaveTwoWeeks: return &autosaveTwoWeeks_;
    case kAutosaveFourWeeks: return &autosaveFourWeeks_;
    case kToolTips: return &toolTips_;
    case kMatchDetails: return &matchDetails_;
    case kChooseNations: return &chooseNations_;
    case kExpertMode: return &expertMode_;
    case kReassignClubs: return &reassignClubs_;
    case kAlternativeLines: return &alternativeLines_;
    case kShirtPictures: return &shirtPictures_;
    default: return nullptr;
    }
}
