#pragma once

#include <string>
#include <vector>

#include "ui/ControlDialog.h"
#include "ui/EditLine.h"
#include "ui/ListBox.h"

// Picks the face of every font the painters make, from the font families
// installed, each listed once and in order, with a sample of the face
// chosen. A runner without a window keeps the face unless its answer's
// text names a listed family.
//
//     CFontSelectDlg fonts;
//     if (fonts.Open(g_fontFaceName))
//         face = fonts.FaceName();
class CFontSelectDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{350, 235};
    static constexpr Rect kFaceLineInDialogUnits{80, 30, 80 + 182, 30 + 14};
    static constexpr Rect kListInDialogUnits{35, 55, 35 + 270, 55 + 90};

    CFontSelectDlg();

    // Lists the installed families and runs the dialog; true when its OK
    // picture ended it.
    bool Open(const std::string& faceName);
    const std::string& FaceName() const { return faceName_; }
    // The families once each in the list's order; the one of the current
    // face selected.
    void FillFontList(const std::vector<std::string>& families);
    const ListBox& FontList() const { return fontList_; }
    ListBox& FontList() { return fontList_; }

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;

    Rect OkPicture() const;
    Rect CancelPicture() const;
    Rect SampleRect() const;

private:
    Rect Inner() const;
    void OnSelChange();
    // A new face: the sample, the list and the face line painted again
    // alone onto the dialog's picture.
    void RepaintChoice();
    void DrawSample(DeviceContext& dc) const;
    void OnControlEvent(const ControlEvent& e) override;

    std::string faceName_;
    EditLine faceLine_;
    ListBox fontList_;
};
