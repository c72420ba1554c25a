#pragma once

#include <array>

#include "screens/editor/EditPlayerValues.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/ControlDialog.h"
#include "ui/DatePicker.h"
#include "ui/EditLine.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"

// The editor's "edit player" dialog. CPlayer::EditInDialog fills the values,
// runs Open and, on OK, takes the values back into the player.
//
// The talent limits the strength (1 to 2 x talent + 4) and the levels a
// special skill may have; a goalkeeper chooses from the goalkeeper's skills
// and has no alternative position. Choosing a wing or back sets the hand
// that belongs to it, and a hand that does not fit the position mirrors the
// position to the other side. OK refuses a number that is no number, the
// same regular and alternative position, one nation twice and a height
// outside 150-236 cm, each with a warning, and the dialog stays open; only
// then the values change. Cancel and Escape leave them as they were.
//
// A runner without a window answers in place of the user: OK gives the
// values back as they were filled in.
class CEditPlayerDlg : public EditPlayerValues, public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{428, 232};
    static constexpr const char* kEditPlayerTitle = "edit player";
    static constexpr int kMinHeight = 150;
    static constexpr int kMaxHeight = 236;
    // The template's ids, by which the tests reach the controls.
    static constexpr int kFirstName = 1002;
    static constexpr int kBirthday = 1003;
    static constexpr int kLastName = 1004;
    static constexpr int kStageName = 1005;
    static constexpr int kTalent = 1006;
    static constexpr int kStrength = 1007;
    static constexpr int kHeight = 1008;
    static constexpr int kPosition = 1009;
    static constexpr int kAltPosition = 1010;
    static constexpr int kFieldSkill1 = 1011;
    static constexpr int kFieldSkill2 = 1012;
    static constexpr int kLevel1 = 1013;
    static constexpr int kLevel2 = 1014;
    static constexpr int kKeeperSkill1 = 1015;
    static constexpr int kKeeperSkill2 = 1016;
    static constexpr int kHand = 1017;
    static constexpr int kNationality = 1018;
    static constexpr int kSecondNationality = 1019;
    static constexpr int kCharacter1 = 1020;
    static constexpr int kCharacter2 = 1021;
    static constexpr int kQualities1 = 1022;
    static constexpr int kQualities2 = 1023;
    static constexpr int kHealth = 1024;
    static constexpr int kPopularity = 1025;
    static constexpr int kNumber = 1026;
    static constexpr int kInternational = 1030;
    static constexpr int kFormerInternational = 1031;
    static constexpr int kFormerCaptain = 1032;
    static constexpr int kStrengthOffset = 1033;
    static constexpr int kProfessional = 1034;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    static constexpr const char* kSamePositionText = "Regular - and alternative position can't be the same.";
    static constexpr const char* kNationalityTwiceText = "The player can possess a nationality only once.";
    static constexpr const char* kHeightText = "The height has not a realistic value";

    CEditPlayerDlg();

    // Runs the dialog modally; true on OK, false on cancel.
    virtual bool Open();

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    // The club editor's tests and tools decide it by a script.
    bool ScriptMayAnswer() const override { return true; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    // Enter presses OK, with its checks.
    void OnOK() override;

    // The controls by their template ids; null for another id.
    Control* ControlById(int id);
    ComboBox* ComboById(int id);
    EditLine* EditById(int id);
    CheckBox* CheckById(int id);
    const EditLine& HeightEdit() const { return height_; }
    const PushButton& OkButton() const { return ok_; }

private:
    void PlaceControls();
    void ShowValues();
    // Reads the controls into the values after the checks; false (a box
    // told why) when one of them refuses.
    bool TakeControls();
    int ShownTalent() const;
    void FillForTalent(int strengthRow, const std::array<int, 2>& levelRows);
    void ShowSkillControls();
    void ShowPositionControls();
    void OnTalentChanged();
    void OnPositionChanged();
    void OnHandChanged();
    void OnAltPositionLeft();
    void OnControlEvent(const ControlEvent& e) override;

    std::array<StaticText, 23> labels_;
    StaticText altPositionLabel_;
    EditLine firstName_, stageName_, lastName_, height_, number_, strengthOffset_;
    DatePicker birthday_;
    ComboBox talent_, strength_, position_, altPosition_, hand_;
    std::array<ComboBox, 2> fieldSkills_, keeperSkills_, levels_;
    ComboBox nationality_, secondNationality_, health_, popularity_;
    std::array<ComboBox, 2> characters_, qualities_;
    CheckBox international_, formerInternational_, formerCaptain_, professional_;
    PushButton ok_, cancel_;
    Control* focusBefore_ = nullptr;
};
