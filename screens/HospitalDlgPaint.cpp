/*
 * Paints the hospital dialog. OnPaint recomputes the layout from the current client rectangle and
 * keeps it in layout_. It draws the frame, the close, up and down pictures and the visit button.
 * PaintList then writes the column headings and the visible patients from topIndex_ onward.
 */
#include <string>

#include "screens/HospitalDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"

// The hospital paints itself in the skin's colours and pictures; the
// lines' font is half as many points as a line is high.

namespace {

constexpr int kPatientHeadingColour = 3;
constexpr int kVisitColour = 1;
constexpr int kNoVisitColour = 9;
constexpr int kPatientCellPadding = 4;
constexpr Point kHospitalClosePicture{0, 0};
constexpr Point kHospitalUpPicture{200, 0};
constexpr Point kHospitalDownPicture{250, 0};

constexpr const char* kPatientHeadings[HospitalLayout::kColumns] = {"player", "injury/illness", "days"};
constexpr const char* kNoPatients = "all players are healthy at the moment";

// Copies a region of the target's size from the picture sheet, starting at cell.
void DrawHospitalPicture(DeviceContext& dc, const Rect& r, const Bitmap& pictures, Point cell) {
    dc.BitBlt(r.left, r.top, r.Width(), r.Height(), pictures, cell.x, cell.y, RasterOp::Copy);
}

// cell is passed by value, so the padding does not move the caller's rectangle.
void DrawPatientText(DeviceContext& dc, const std::string& text, Rect cell) {
    cell.left += kPatientCellPadding;
    dc.DrawText(text, cell, TextLeft | TextVCenter | TextSingleLine);
}

}  // namespace

void CHospitalDlg::OnPaint(DeviceContext& dc) {
    layout_ = LayOutHospital(ClientRect());
    const int saved = dc.Save();
    DrawDialogFrame(dc, ClientRect(), layout_.titleBand, "hospital");
    const HospitalLayout& l = layout_;
    DrawHospitalPicture(dc, l.close, g_bmpDButtons, kHospitalClosePicture);
    DrawHospitalPicture(dc, l.up, g_bmpTButtons, kHospitalUpPicture);
    DrawHospitalPicture(dc, l.down, g_bmpTButtons, kHospitalDownPicture);
    // The visit button takes another skin colour when visitAllowed_ is false.
    DrawBevelButton(l.visit, "visit player", Skin(visitAllowed_ ? kVisitColour : kNoVisitColour), dc, kShadeLimit);
    PaintList(dc);
    dc.Restore(saved);
}

void CHospitalDlg::PaintList(DeviceContext& dc) const {
    const HospitalLayout& l = layout_;
    const int lineHeight = l.lines[0].Height();
    dc.SelectFont(FontForHeight(lineHeight));
    for (int c = 0; c < HospitalLayout::kColumns; ++c)
        DrawCushionButton(l.headings[static_cast<size_t>(c)], kPatientHeadings[c], Skin(kPatientHeadingColour), dc, kShadeLimit);
    if (PatientCount() == 0)
        DrawPatientText(dc, kNoPatients, l.lines[0]);
    for (int line = 0; line < kLines && topIndex_ + line < PatientCount(); ++line) {
        const Rect& r = l.lines[static_cast<size_t>(line)];
        const PatientColumns texts = PatientTexts(topIndex_ + line);
        DrawPatientText(dc, texts[0], l.Cell(0, r));
        DrawPatientText(dc, texts[1], l.Cell(1, r));
        dc.DrawText(texts[2], l.Cell(2, r), TextCentred);
    }
    // selectedLine_ counts lines on screen, not patients; a negative value inverts nothing.
    if (selectedLine_ >= 0)
        dc.InvertRect(l.lines[static_cast<size_t>(selectedLine_)]);
}
