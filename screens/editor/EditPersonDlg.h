#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Date.h"
#include "ui/ComboBox.h"
#include "ui/ControlDialog.h"
#include "ui/DatePicker.h"
#include "ui/EditLine.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"

// One small dialog for the persons and named things of a nation's pools
// (referee pairs, sponsors, coaches, managers, amateur teams, goalkeeper
// coaches) and, in its value mode, for typing in one number. The caller
// fills the members, opens it in a mode and reads them back after OK; the
// dialog changes no game object itself.
//
//     CEditPersonDlg dlg;
//     dlg.name = coach.surname;
//     dlg.competence = (coach.code & 0x0F) - 1;
//     if (dlg.Open(CEditPersonDlg::kCoach)) ...
//
// Each mode shows the name line, OK and Cancel and the fields that belong
// to it, one under the other without gaps; the dialog is as tall as they
// need. The combos give back their rows (-1 when none is chosen), the
// fields a mode hides come back as they went in. Cancel gives back
// nothing. A runner without a window, or a scripted one behind a window,
// answers OK with the name line's text as its input text (the other
// fields as they came), or Cancel.
class CEditPersonDlg : public ControlDialog {
public:
    // The modes; each shows the name edit, OK and Cancel and the fields
    // that belong to it.
    static constexpr uint16_t kRefereePair = 0x01;
    static constexpr uint16_t kSponsor = 0x02;
    static constexpr uint16_t kCoach = 0x04;
    static constexpr uint16_t kManager = 0x08;
    static constexpr uint16_t kAmateurTeam = 0x10;
    static constexpr uint16_t kGoalkeeperCoach = 0x20;
    static constexpr uint16_t kValue = 0x40;
    static constexpr uint16_t kModes[] = {kRefereePair, kSponsor,          kCoach, kManager,
                                          kAmateurTeam, kGoalkeeperCoach, kValue};

    // The template's ids of the controls.
    static constexpr int kName = 1004;
    static constexpr int kFirstName = 1002;
    static constexpr int kToughness = 1129;
    static constexpr int kCompetence = 1128;
    static constexpr int kSecondName = 1005;
    static constexpr int kAttitude = 1057;
    static constexpr int kFinancialSituation = 1051;
    static constexpr int kLogoFile = 1003;
    static constexpr int kBirthday = 1135;
    static constexpr int kSearch = 1136;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    // Where "search" looks for sponsors' logos.
    static constexpr const char* kLogoFolder = "Sponsoren\\";

    CEditPersonDlg();

    // True unless it ended with Cancel.
    bool Open(uint16_t mode);

    std::string name;
    std::string firstName;
    int toughness = -1;  // rows of the combos: -1 none chosen
    int competence = -1;
    std::string secondName;
    int attitude = -1;
    int financialSituation = -1;
    std::string logoFile;
    Date birthday;
    uint16_t mode = 0;

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    bool ScriptMayAnswer() const override { return true; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    // Enter presses the focused button, else OK.
    void OnOK() override;

    // The caption of a mode; empty for a value that is no mode.
    static const char* CaptionOf(uint16_t mode);
    // The controls by their template ids; null for another id.
    Control* ControlById(int id);
    const Control* ControlById(int id) const { return const_cast<CEditPersonDlg*>(this)->ControlById(id); }
    // The label beside a control; null for the buttons and other ids.
    const StaticText* LabelOf(int id) const { return const_cast<CEditPersonDlg*>(this)->LabelFor(id); }

private:
    StaticText* LabelFor(int id);
    void PlaceControls();
    void ShowValues();
    void TakeValues();
    void OnSearch();
    void OnControlEvent(const ControlEvent& e) override;

    StaticText nameLabel_, firstNameLabel_, secondNameLabel_, birthdayLabel_, competenceLabel_, toughnessLabel_;
    StaticText attitudeLabel_, financeLabel_, logoLabel_;
    EditLine name_, firstName_, secondName_, logo_;
    ComboBox competence_, toughness_, attitude_, finance_;
    DatePicker birthday_;
    PushButton search_, ok_, cancel_;
};

// The value entry: the current number shown as text; the number typed on
// OK, nothing after Cancel or when the text is no integer.
std::optional<int> EnterNumber(int current);
