#include <array>
#include <string>
#include <vector>

#include "screens/squad/HospitalDlg.h"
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
constexpr size_t kDaysColumn = 2;  // centred; the name and the injury start at the left
constexpr Point kHospitalClosePicture{0, 0};
constexpr Point kHospitalUpPicture{200, 0};
constexpr Point kHospitalDownPicture{250, 0};

constexpr const char* kPatientHeadings[HospitalLayout::kColumns] = {"player", "injury/illness", "days"};
constexpr const char* kNoPatients = "all players are healthy at the moment";
constexpr const char* kVisitLabel = "visit player";

void DrawHospitalPicture(DeviceContext& dc, const Rect& r, const Bitmap& pictures, Point cell) {
    dc.BitBlt(r.left, r.top, r.Width(), r.Height(), pictures, cell.x, cell.y, RasterOp::Copy);
}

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
    DrawVisitButton(dc);
    PaintList(dc);
    dc.Restore(saved);
}

// The button is higher than its label is long: the label is written as
// large as its width allows, at most half the button's height.
void CHospitalDlg::DrawVisitButton(DeviceContext& dc) const {
    const Rect& r = layout_.visit;
    DrawBevelButton(r, "", Skin(visitAllowed_ ? kVisitColour : kNoVisitColour), dc, kShadeLimit);
    FittingTenths(dc, {kVisitLabel}, r.Width() - 2 * kPatientCellPadding, kTenthsPerPixelOfHeight * r.Height() / 2);
    dc.DrawText(kVisitLabel, r, TextCentred);
}

// Each column's texts are written smaller only where one of them would not
// fit that column; the other columns keep their size.
void CHospitalDlg::PaintList(DeviceContext& dc) const {
    const HospitalLayout& l = layout_;
    for (int c = 0; c < HospitalLayout::kColumns; ++c)
        DrawCushionButton(l.headings[static_cast<size_t>(c)], kPatientHeadings[c], Skin(kPatientHeadingColour), dc,
                          kShadeLimit);
    std::vector<PatientColumns> shown;
    for (int line = 0; line < kLines && topIndex_ + line < PatientCount(); ++line)
        shown.push_back(PatientTexts(topIndex_ + line));
    const int lineTenths = kTenthsPerPixelOfHeight * l.lines[0].Height();
    std::array<int, HospitalLayout::kColumns> tenths{};
    for (size_t c = 0; c < HospitalLayout::kColumns; ++c) {
        std::vector<std::string> column;
        for (const PatientColumns& texts : shown)
            column.push_back(texts[c]);
        const int width = l.Cell(static_cast<int>(c), l.list).Width() - 2 * kPatientCellPadding;
        tenths[c] = FittingTenths(dc, column, width, lineTenths);
    }
    if (shown.empty()) {
        dc.SelectFont(Font::Point(g_fontFaceName, lineTenths));
        DrawPatientText(dc, kNoPatients, l.lines[0]);
    }
    for (size_t line = 0; line < shown.size(); ++line) {
        const Rect& r = l.lines[line];
        for (size_t c = 0; c < HospitalLayout::kColumns; ++c) {
            dc.SelectFont(Font::Point(g_fontFaceName, tenths[c]));
            const Rect cell = l.Cell(static_cast<int>(c), r);
            if (c == kDaysColumn)
                dc.DrawText(shown[line][c], cell, TextCentred);
            else
                DrawPatientText(dc, shown[line][c], cell);
        }
    }
    if (selectedLine_ >= 0)
        dc.InvertRect(l.lines[static_cast<size_t>(selectedLine_)]);
}
