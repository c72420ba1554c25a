#pragma once

#include <array>
#include <string>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/squad/HospitalLayout.h"

class CPlayer;
class CTeam;

// The club's injured and ill players, ten lines at a time, each with the
// injury or illness and the days he is still out, and a visit to the one
// selected: "visit player" (or a double click on the list) asks for a day
// in the meeting date dialog and books the visit in the manager's diary.
// One visit within the coming five days is the most he makes: while one
// stands there the button is grey and does nothing.
//
//     CHospitalDlg dlg;
//     dlg.Open(club);
//
// A runner without a window is told the patients; its choice visits that
// patient, a plain answer nobody.
class CHospitalDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{400, 280};
    static constexpr int kLines = HospitalLayout::kLines;

    CHospitalDlg() = default;
    CHospitalDlg(const CHospitalDlg&) = delete;
    CHospitalDlg& operator=(const CHospitalDlg&) = delete;

    // True when it ended with its close picture.
    bool Open(CTeam& club);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;

    // Visits are allowed unless the diary holds a hospital visit on one of
    // the five days from today.
    void UpdateVisitAllowed();

    int PatientCount() const;
    // The patient's player, null for an entry whose squad index lies past
    // the squad.
    const CPlayer* Patient(int patient) const;
    // A patient's line: his name, the injury or illness and the days he
    // is still out; empty texts for an entry past the squad.
    using PatientColumns = std::array<std::string, HospitalLayout::kColumns>;
    PatientColumns PatientTexts(int patient) const;
    // "name: injury (days)", as a runner without a window reads it.
    std::string PatientText(int patient) const;

    // What the last layout placed, and the state the tests check.
    const HospitalLayout& PaintedLayout() const { return layout_; }
    bool VisitAllowed() const { return visitAllowed_; }
    int TopIndex() const { return topIndex_; }
    int SelectedLine() const { return selectedLine_; }

private:
    // The line whose rectangle holds the point, -1 when none.
    int LineAt(Point p) const;
    void OnVisitButton();
    // Books a visit to the patient on the selected line on the day the
    // meeting date dialog gives.
    void BookVisit();

    void DrawVisitButton(DeviceContext& dc) const;
    void PaintList(DeviceContext& dc) const;

    CTeam* club_ = nullptr;
    bool visitAllowed_ = true;
    int selectedLine_ = -1;
    int topIndex_ = 0;
    HospitalLayout layout_;
};
