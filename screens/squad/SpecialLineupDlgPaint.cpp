#include "screens/squad/DefenceSystemButtons.h"
#include "screens/squad/SpecialLineupDlg.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"

// The dialog paints itself in the skin's colours and pictures; the lists lie
// on the controls' fill, and the criteria are the lineup screen's buttons.

namespace {

void DrawSpecialLineupBand(DeviceContext& dc, const Rect& band, const char* text) {
    FillGradientRect(band, Skin(kBandColour), true, kShadeLimit, dc);
    dc.SelectFont(FontForHeight(band.Height()));
    dc.DrawText(text, band, TextCentred);
}

}  // namespace

void CSpecialLineupDlg::OnPaint(DeviceContext& dc) {
    LayOut();
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    PaintFrame(dc);
    PaintCriteria(dc);
    controls_.Paint(dc);
    dc.Restore(saved);
}

// The title band, the background, the lists' captions and the cancel picture.
void CSpecialLineupDlg::PaintFrame(DeviceContext& dc) const {
    const SpecialLineupLayout& l = layout_;
    const Rect client = ClientRect();
    DrawDialogTitle(dc, l.titleBand, "special lineup");
    DrawDialogBackground(dc, Rect{client.left, l.titleBand.bottom, client.right, client.bottom});
    // The two lists hold the same rows: only their captions, on bands that
    // set them apart from the lists, tell which selection marks a player
    // to be always nominated and which never.
    DrawSpecialLineupBand(dc, l.alwaysCaption, "always nominate");
    DrawSpecialLineupBand(dc, l.neverCaption, "never nominate");
    dc.BitBlt(l.cancel.left, l.cancel.top, l.cancel.Width(), l.cancel.Height(), g_bmpDButtons, kCancelPicture.x,
              kCancelPicture.y, RasterOp::Copy);
}

// The heading on the background, the buttons of the choices offered and
// the coach's line.
void CSpecialLineupDlg::PaintCriteria(DeviceContext& dc) const {
    const SpecialLineupLayout& l = layout_;
    dc.SelectFont(FontForHeight(l.heading.Height()));
    dc.DrawText(" citerion", l.heading, TextCentred);
    dc.SelectFont(FontForHeight(l.coachLine.Height()));
    dc.DrawText(HasAssistantCoach() ? "assistant coach" : "no assistant coach", l.coachLine, TextCentred);
    for (int choice : OfferedChoices())
        DrawScreenButton(dc, l.Criterion(choice), SpecialLineupChoiceName(choice));
}
