/*
 * The font dialog keeps the chosen face in faceName_. Open sets it, fills the sorted list with
 * each installed family once and selects the row that matches it, then hands the dialog to the
 * modal runner. When the dialog has a window, a change in the list copies the row into faceName_
 * and the face line, and repaints only the sample and the two controls. When it has none, Describe
 * offers the face and every row, and Accept takes back only a text that names a row. FaceName
 * reads the result after Open returns.
 */
#include "screens/shell/FontSelectDlg.h"

#include <algorithm>
#include <set>

#include "platform/FontEngine.h"
#include "ui/ControlLook.h"
#include "ui/DialogFrame.h"
#include "ui/DialogUnits.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"

namespace {

constexpr const char* kFontDialogTitle = "Schriftart ausw\xE4hlen";
constexpr Colour kBorderColour = 0x80FFFF;
// Width in pixels of the frame on every side of Inner; the title is drawn in the top band of this
// height.
constexpr int kBorder = 30;
constexpr int kFontTitleTenths = 150;
constexpr int kSampleColour = 3;
constexpr int kPictureInset = 10;
// Horizontal inset of the sample rectangle from both sides of Inner.
constexpr int kSampleInset = 80;
constexpr const char* kSampleLines[] = {"abcdefghijklmn", "opqrstuvwxyz\xF6\xFC\xE4\x80"};

}  // namespace

CFontSelectDlg::CFontSelectDlg() {
    // The face line is read-only, so the face changes only through the list or Accept.
    faceLine_.SetReadOnly(true);
    fontList_.SetSorted(true);
    controls_.Add({&faceLine_, &fontList_});
}

bool CFontSelectDlg::Open(const std::string& faceName) {
    faceName_ = faceName;
    FillFontList(InstalledFontFamilies());
    return CurrentModalRunner().Run(*this);
}

// A family that has fonts for many character sets or styles is listed once.
void CFontSelectDlg::FillFontList(const std::vector<std::string>& families) {
    fontList_.Clear();
    // The set drops duplicate names and orders them by byte comparison; an empty families vector
    // leaves the list empty and nothing selected.
    for (const std::string& family : std::set<std::string>(families.begin(), families.end()))
        fontList_.AddString(family);
    // Stays kNone when faceName_ names no listed family; after the set at most one row can match.
    int current = ListBox::kNone;
    for (int row = 0; row < fontList_.Count(); ++row)
        if (fontList_.Row(row) == faceName_)
            current = row;
    fontList_.Select(current);
    // The face line shows faceName_ even when no row matches it.
    faceLine_.SetText(faceName_);
}

ModalRecord CFontSelectDlg::Describe() const {
    // The record carries the current face as input text and every list row as a choice label, in
    // list order.
    ModalRecord r;
    r.kind = "font";
    r.title = kFontDialogTitle;
    r.inputText = faceName_;
    for (int row = 0; row < fontList_.Count(); ++row)
        r.choiceLabels.push_back(fontList_.Row(row));
    return r;
}

void CFontSelectDlg::Accept(const ModalAnswer& answer) {
    // A cancelled answer or one without text leaves faceName_; a text that matches no row is
    // ignored as well.
    if (!answer.ok || !answer.inputText)
        return;
    for (int row = 0; row < fontList_.Count(); ++row)
        if (fontList_.Row(row) == *answer.inputText)
            faceName_ = *answer.inputText;
}

void CFontSelectDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    faceLine_.SetRectInDialogUnits(kFaceLineInDialogUnits);
    fontList_.SetRectInDialogUnits(kListInDialogUnits);
    controls_.SetFocus(&fontList_);
}

void CFontSelectDlg::OnSelChange() {
    // Nothing is selected after FillFontList found no match; the face then stays as it was.
    const int row = fontList_.Selected();
    if (row == ListBox::kNone)
        return;
    faceName_ = fontList_.Row(row);
    faceLine_.SetText(faceName_);
}

Rect CFontSelectDlg::Inner() const {
    const Rect c = ClientRect();
    return {c.left + kBorder, c.top + kBorder, c.right - kBorder, c.bottom - kBorder};
}

Rect CFontSelectDlg::OkPicture() const {
    const Rect in = Inner();
    // The OK picture sits in the bottom-left corner of Inner, kPictureInset in from its left and
    // bottom edges; CancelPicture mirrors it on the right.
    const int top = in.bottom - kDialogPictureSide - kPictureInset;
    return {in.left + kPictureInset, top, in.left + kPictureInset + kDialogPictureSide, top + kDialogPictureSide};
}

Rect CFontSelectDlg::CancelPicture() const {
    const Rect in = Inner();
    const int top = in.bottom - kDialogPictureSide - kPictureInset;
    return {in.right - kPictureInset - kDialogPictureSide, top, in.right - kPictureInset, top + kDialogPictureSide};
}

Rect CFontSelectDlg::SampleRect() const {
    const Rect in = Inner();
    const int height = in.Height();
    // The sample runs from a third above Inner's bottom to a sixteenth above it: for an Inner 300
    // high its top is bottom - 100 and its bottom is bottom - 18, which makes it 82 high.
    return {in.left + kSampleInset, in.bottom - height / 3, in.right - kSampleInset, in.bottom - (height >> 4)};
}

void CFontSelectDlg::OnPaint(DeviceContext& dc) {
    const int saved = dc.Save();
    const Rect client = ClientRect();
    const Rect in = Inner();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kDarkTextColour));
    // The shaded band takes the outer half of the border; the dialog's own
    // face shows in the inner half, under the title's lower part.
    dc.FillRect(client, kControlFill);
    DrawShadedBorder(client, kBorderColour, kBorder, dc);
    dc.SelectFont(Font::Point(g_fontFaceName, kFontTitleTenths));
    dc.DrawText(kFontDialogTitle, Rect{client.left, client.top, client.right, client.top + kBorder}, TextCentred);
    // The whole skin bitmap is stretched over Inner with nearest-pixel sampling.
    dc.StretchBlt(in, g_bmpBackStatistics, Rect{0, 0, g_bmpBackStatistics.Width(), g_bmpBackStatistics.Height()},
                  RasterOp::Copy);
    for (const auto& [where, picture] :
         {std::pair{OkPicture(), kOkPicture}, std::pair{CancelPicture(), kCancelPicture}})
        dc.BitBlt(where.left, where.top, where.Width(), where.Height(), g_bmpDButtons, picture.x, picture.y,
                  RasterOp::Copy);
    // The sample comes before the controls, so the controls are painted on top.
    DrawSample(dc);
    controls_.Paint(dc);
    dc.Restore(saved);
}

// The face's name and the alphabet in three shaded bands, in the face.
void CFontSelectDlg::DrawSample(DeviceContext& dc) const {
    const Rect r = SampleRect();
    // Each of the three bands is a third of the sample, and the last takes the remainder: a height
    // of 82 gives s = 27 and bands of 27, 27 and 28, a frame width of 6 and a font argument of
    // 162.
    const int s = r.Height() / 3;
    DrawShadowFrame(r, s >> 2, Skin(kSampleColour), kShadeLimit, dc);
    dc.SelectFont(Font::Point(faceName_, 6 * s));
    const std::string lines[] = {faceName_, kSampleLines[0], kSampleLines[1]};
    for (int i = 0; i < 3; ++i) {
        const Rect band{r.left, r.top + i * s, r.right, i == 2 ? r.bottom : r.top + (i + 1) * s};
        FillGradientRect(band, Skin(kSampleColour), true, kShadeLimit, dc);
        dc.DrawText(lines[i], band, TextCentred);
    }
}

void CFontSelectDlg::OnControlEvent(const ControlEvent& e) {
    // A double click only takes the row, as a change does; it does not end the dialog.
    if (e.Is(fontList_, Reaction::Changed) || e.Is(fontList_, Reaction::DoubleClicked)) {
        OnSelChange();
        return RepaintChoice();
    }
    // Any other event the controls report repaints the whole dialog.
    if (e)
        Invalidate();
}

// The sample fills its own bands and the two controls their wells, so
// nothing of the face shown before stays.
void CFontSelectDlg::RepaintChoice() {
    // Paints straight onto the dialog's surface outside a paint message, with the same text
    // settings OnPaint uses.
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kDarkTextColour));
    DrawSample(dc);
    fontList_.Paint(dc);
    faceLine_.Paint(dc);
    dc.Restore(saved);
}

void CFontSelectDlg::OnLButtonDown(unsigned flags, Point p) {
    // The controls see the click first; only a click that none of them took is tested against the
    // two pictures.
    const ControlEvent e = controls_.OnLButtonDown(flags, p);
    if (e)
        return OnControlEvent(e);
    if (OkPicture().Contains(p))
        EndModal(true);
    else if (CancelPicture().Contains(p))
        EndModal(false);
}

