#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Date.h"
#include "ui/ControlDialog.h"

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
};

// The value entry: the current number shown as text; the number typed on
// OK, nothing after Cancel or when the text is no number.
std::optional<int> EnterNumber(int current);
