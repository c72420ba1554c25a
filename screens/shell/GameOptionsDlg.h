#pragma once

#include <array>

#include "screens/shell/GameOptionValues.h"
#include "ui/CheckBox.h"
#include "ui/ControlDialog.h"
#include "ui/EditLine.h"
#include "ui/GroupBox.h"
#include "ui/PushButton.h"
#include "ui/RadioGroup.h"
#include "ui/StaticText.h"
#include "ui/TrackBar.h"

// "game options": how match days are shown, how fast days and matches run,
// the skin, how often the game saves itself and a few other switches. The
// dialog works on a copy of the values; only its OK picture gives them
// back. The cancel picture and Enter end it with nothing given back,
// whatever was moved, and so does Escape.
//
//     GameOptionValues values = CurrentValues();
//     CGameOptionsDlg dlg;
//     if (dlg.Open(values))
//         Apply(values);
//
// "search for source" picks a skin folder under "Bitmaps\" in the file
// browser. The font's box, line and button stay hidden, as the program has
// always had them. A runner without a window answers as Enter does, unless
// its answer is the choice of the OK picture, which gives the values back
// unchanged.
class CGameOptionsDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{490, 295};
    static constexpr int kOkPictureChoice = 0;
    // The template's ids of the controls the tests reach.
    static constexpr int kOtherDaysLive = 1202;
    static constexpr int kOtherDaysResults = 1203;
    static constexpr int kOtherDaysHidden = 1204;
    static constexpr int kOtherDaysTempo = 1205;
    static constexpr int kShowMatch = 1206;
    static constexpr int kShowReport = 1207;
    static constexpr int kShowFigures = 1208;
    static constexpr int kShowOverview = 1209;
    static constexpr int kUserDaysTempo = 1210;
    static constexpr int kTextSpeed = 1211;
    static constexpr int kDaySpeed = 1212;
    static constexpr int kShowSkills = 1213;
    static constexpr int kSmallBorder = 1214;
    static constexpr int kShowEvents = 1215;
    static constexpr int kSkinFolder = 1216;
    static constexpr int kSearchSkin = 1217;
    static constexpr int kFontFace = 1218;
    static constexpr int kChangeFont = 1219;
    static constexpr int kTaxOption = 1220;
    static constexpr int kAutosaveNever = 1221;
    static constexpr int kAutosaveTwoWeeks = 1222;
    static constexpr int kAutosaveFourWeeks = 1223;
    static constexpr int kToolTips = 1224;
    static constexpr int kMatchDetails = 1225;
    static constexpr int kChooseNations = 1226;
    static constexpr int kExpertMode = 1227;
    static constexpr int kReassignClubs = 1228;
    static constexpr int kAlternativeLines = 1229;
    static constexpr int kShirtPictures = 1230;

    CGameOptionsDlg();

    // True when the OK picture ended the dialog; `values` holds what the
    // user set then, and is left as it was otherwise.
    bool Open(GameOptionValues& values);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    // Enter presses "search for source" while it has the focus; else it
    // ends the dialog as the cancel picture does.
    void OnOK() override;

    Rect OkPicture() const;
    Rect CancelPicture() const;
    // The controls by their template ids; null for another id.
    CheckBox* CheckById(int id);
    TrackBar* SliderById(int id);
    RadioButton* RadioById(int id);
    Control* ControlById(int id);
    const TrackBar& DaySpeedBar() const { return daySpeed_; }

private:
    void PlaceControls();
    // Between the copy of the values and the controls.
    void ShowValues();
    void TakeControls();
    void OnSearchSource();
    void OnChangeFont();
    void TakeOkPicture();
    void OnControlEvent(const ControlEvent& e) override;

    GameOptionValues values_;
    bool given_ = false;

    GroupBox otherDaysBox_, userDaysBox_, timeLineBox_, matchDisplayBox_, skinBox_, fontBox_, autosaveBox_, otherBox_;
    RadioGroup otherDays_;
    RadioButton otherDaysLive_, otherDaysResults_, otherDaysHidden_;
    StaticText otherDaysTempoLabel_, userDaysTempoLabel_, textSpeedLabel_, daySpeedLabel_;
    TrackBar otherDaysTempo_, userDaysTempo_, textSpeed_, daySpeed_;
    CheckBox showOverview_, matchDetails_, showMatch_, showReport_, showFigures_;
    CheckBox smallBorder_, showSkills_, toolTips_, alternativeLines_;
    EditLine skinFolder_, fontFace_;
    PushButton searchSkin_, changeFont_;
    RadioGroup autosave_;
    RadioButton autosaveNever_, autosaveTwoWeeks_, autosaveFourWeeks_;
    CheckBox taxOption_, showEvents_, chooseNations_, expertMode_, reassignClubs_, shirtPictures_;
};
