#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Date.h"
#include "ui/ControlDialog.h"
#include "ui/DatePicker.h"
#include "ui/EditLine.h"
#include "ui/GroupBox.h"
#include "ui/ListBox.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"

class CContinent;
class CCup;

// "edit continent": one continent's name and federation, its nations and
// its continental competitions.
//
//     CEditContinentDlg dlg;
//     dlg.name = continent.name;   // and the federation's values
//     if (dlg.Open(continent))
//         ...;                     // take them back, order the nations
//
// The nations' list shows them by coefficient, best first; "new", "edit",
// "delete", "export" and "import" act on the continent at once. So do the
// further cups' buttons (a new cup is a continental club cup), "position
// up" and "position down", and the three buttons of the fixed cups: what
// they change stays after Cancel. Double clicking a row edits it.
class CEditContinentDlg : public ControlDialog {
public:
    static constexpr const char* kCaption = "edit continent";
    static constexpr Size kSizeInDialogUnits{416, 270};
    // The template's ids of the controls.
    static constexpr int kName = 1004;
    static constexpr int kNationList = 1140;
    static constexpr int kNewNation = 1141;
    static constexpr int kEditNation = 1142;
    static constexpr int kDeleteNation = 1143;
    static constexpr int kExportNation = 1144;
    static constexpr int kImportNation = 1145;
    static constexpr int kShorthand = 1146;
    static constexpr int kPresident = 1147;
    static constexpr int kCupList = 1148;
    static constexpr int kCupOfCupChampions = 1149;
    static constexpr int kSuperCup = 1150;
    static constexpr int kChampionship = 1151;
    static constexpr int kNewCup = 1152;
    static constexpr int kEditCup = 1153;
    static constexpr int kDeleteCup = 1154;
    static constexpr int kExportCup = 1155;
    static constexpr int kImportCup = 1156;
    static constexpr int kBirthday = 1157;
    static constexpr int kCupUp = 1158;
    static constexpr int kCupDown = 1159;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    CEditContinentDlg();

    // Runs the dialog on the continent; true unless it ended with Cancel.
    bool Open(CContinent& continent);

    // The values CContinent::Edit copies in and takes back.
    std::string name;
    std::string shorthand;
    std::string president;
    Date presidentBirthday;

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    // Enter ends the dialog as "OK" does.
    void OnOK() override;

    // The controls by their template ids; null for another id.
    Control* ControlById(int id);
    const Control* ControlById(int id) const { return const_cast<CEditContinentDlg*>(this)->ControlById(id); }
    ListBox& NationList() { return nations_; }
    ListBox& CupList() { return cups_; }
    // The nation index shown in each row of the nations' list.
    const std::vector<uint8_t>& NationRows() const { return nationRows_; }

private:
    void PlaceControls();
    // The column titles over a list's tab stops; the first over the list's edge.
    static void PlaceHeadings(std::span<StaticText> headings, std::span<const int> stops, int listLeft, int top);
    void FillNationList();
    void FillCupList();
    // The selected nation's index, or -1.
    int SelectedNation() const;
    // The selected further cup's index, or -1.
    int SelectedCup() const;
    void OnNewNation();
    void OnEditNation();
    void OnDeleteNation();
    void OnExportNation();
    void OnImportNation();
    void OnNewCup();
    void OnEditCup();
    void OnDeleteCup();
    void OnExportCup();
    void OnImportCup();
    // Swaps the selected further cup with its neighbour step rows away.
    void MoveCup(int step);
    void OnCupUp() { MoveCup(-1); }
    void OnCupDown() { MoveCup(1); }
    void OnCupOfCupChampions();
    void OnSuperCup();
    void OnChampionship();
    void EditFixedCup(CCup& cup);
    void OnControlEvent(const ControlEvent& e) override;

    CContinent* continent_ = nullptr;
    std::vector<uint8_t> nationRows_;

    GroupBox nationsBox_, cupsBox_;
    StaticText nameLabel_, shorthandLabel_, presidentLabel_, birthdayLabel_;
    std::array<StaticText, 4> nationHeadings_;
    std::array<StaticText, 3> cupHeadings_;
    EditLine name_, shorthand_, president_;
    DatePicker birthday_;
    ListBox nations_, cups_;
    PushButton newNation_, editNation_, deleteNation_, exportNation_, importNation_;
    PushButton cupOfCupChampions_, superCup_, championship_;
    PushButton newCup_, editCup_, deleteCup_, exportCup_, importCup_, cupUp_, cupDown_;
    PushButton ok_, cancel_;
};
