#include "screens/squad/TrainingPlanDlg.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"
#include "world/Team.h"

namespace {

constexpr int kCircleColour = 6;
constexpr int kCirclePen = 3;

}  // namespace

void CTrainingPlanDlg::OnPaint(DeviceContext& dc) {
    layout_ = LayOutTrainingPlan(ClientRect());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    const Rect client = ClientRect();
    DrawDialogTitle(dc, layout_.titleBand, "change training unit");
    DrawDialogBackground(dc, Rect{client.left, layout_.titleBand.bottom, client.right, client.bottom});
    DrawButtonPicture(dc, layout_.ok, kOkPicture);
    DrawButtonPicture(dc, layout_.cancel, kCancelPicture);
    PaintRing(dc);
    dc.Restore(saved);
}

// Inverting a label twice gives its plain look back; the new picture, its
// shaded ground included, covers the old one.
void CTrainingPlanDlg::RepaintChoice(int oldKind) {
    DeviceContext dc(&Surface());
    dc.SetStretchMode(StretchMode::Nearest);
    for (const int kind : {oldKind, Kind()})
        if (kind >= 1 && kind <= kTrainingUnitKindCount)
            dc.InvertRect(layout_.labels[static_cast<size_t>(kind - 1)]);
    if (Kind() >= 1 && Kind() <= kTrainingUnitKindCount)
        CTeam::DrawTrainingUnitIcon(Kind(), layout_.picture, dc);
}

// The captions and the kinds stand on the background; the chosen kind's
// label is inverted, text and background alike, and its picture fills the
// circle.
void CTrainingPlanDlg::PaintRing(DeviceContext& dc) const {
    dc.SelectFont(FontForHeight(layout_.RowHeight() * 3 / 4));
    for (size_t g = 0; g < layout_.captions.size(); ++g)
        dc.DrawText(kTrainingGroupCaptions[g], layout_.captions[g], TextCentred);
    const int chosen = Kind();
    for (int kind = 1; kind <= kTrainingUnitKindCount; ++kind) {
        const Rect& label = layout_.labels[static_cast<size_t>(kind - 1)];
        dc.DrawText(g_trainingUnitNames[kind - 1], label, TextCentred);
        if (kind == chosen)
            dc.InvertRect(label);
    }
    dc.SelectPen(Pen::Solid(kCirclePen, Skin(kCircleColour)));
    dc.SelectBrush(Brush::Hollow());
    dc.Ellipse(layout_.circle);
    if (chosen >= 1 && chosen <= kTrainingUnitKindCount)
        CTeam::DrawTrainingUnitIcon(chosen, layout_.picture, dc);
}
