/*
 * Paints the lend-or-list dialog. OnPaint recomputes the layout from the client rectangle and the
 * case Shown() reports, then draws the frame, then either the framed refusal sentence or the rows
 * with their buttons, and finally the close picture. PaintRows and PaintButton read the layout_
 * that OnPaint has just stored, so they may only run after that step.
 */
#include "finance/FormatMoney.h"
#include "screens/market/LendPlayerDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Player.h"

// The dialog paints itself in the skin's colours; what cannot be chosen
// stands in grey.

namespace {

constexpr int kActiveColour = 1;
constexpr int kInactiveColour = 0;
constexpr int kBoxEdgeColour = 6;
constexpr int kBoxFillColour = 0;
// Text colour for buttons that cannot be chosen; their faces take the skin's inactive colour
// instead of the active one.
constexpr Colour kInactiveText = Rgb(128, 128, 128);
constexpr int kPadding = 8;
constexpr Point kLendPlayerClosePicture{0, 0};

Rect LendPlayerPadded(const Rect& r) {
    return {r.left + kPadding, r.top + kPadding, r.right - kPadding, r.bottom - kPadding};
}

}  // namespace

void CLendPlayerDlg::OnPaint(DeviceContext& dc) {
    // Recomputed on every paint, so a resize or a change of case takes effect at once; PaintButton
    // reads this stored copy.
    layout_ = LayOutLendPlayer(ClientRect(), Shown());
    // The context's state is restored at the end, so the font and text colours chosen here do not
    // carry over to later painting.
    const int saved = dc.Save();
    const Rect client = ClientRect();
    DrawDialogFrame(dc, client, layout_.titleBand, Title());
    // The texts stand a little smaller than the rows they write in.
    dc.SelectFont(FontForHeight(client.Height() / LendPlayerLayout::kRowsPerHeight * 2 / 3));
    // A refused lending places only the refusal box and leaves the rows unplaced; its sentence is
    // wrapped and kept 8 pixels inside the box's edge.
    if (!layout_.refusal.IsEmpty()) {
        DrawEdgedBox(dc, layout_.refusal, Skin(kBoxEdgeColour), Skin(kBoxFillColour));
        dc.DrawText(Sentence(), LendPlayerPadded(layout_.refusal), TextCenter | TextWordBreak);
    } else {
        PaintRows(dc);
    }
    // In every case the close picture is copied unscaled from the dialog button bitmap at its
    // origin, as large as the close button's rectangle.
    const Rect& close = layout_.buttons[kLendClose];
    dc.BitBlt(close.left, close.top, close.Width(), close.Height(), g_bmpDButtons, kLendPlayerClosePicture.x,
              kLendPlayerClosePicture.y, RasterOp::Copy);
    dc.Restore(saved);
}

void CLendPlayerDlg::PaintButton(DeviceContext& dc, int button, const std::string& label, bool active) const {
    const Rect& r = layout_.buttons[static_cast<size_t>(button)];
    // Buttons the layout did not place for the current case stay empty and are skipped here, so
    // PaintRows can ask for every button.
    if (r.IsEmpty())
        return;
    dc.SetTextColour(active ? Skin(kTextColour) : kInactiveText);
    DrawBevelButton(r, label, Skin(active ? kActiveColour : kInactiveColour), dc, kShadeLimit);
}

void CLendPlayerDlg::PaintRows(DeviceContext& dc) const {
    const bool willing = offer_.willing;
    dc.DrawText("put on transfer list", layout_.heading, TextLeft | TextVCenter | TextSingleLine);
    // The first button reads "lend" when lending and is then always active; otherwise it offers
    // the negotiable price, active only if the player is willing.
    PaintButton(dc, kNegotiableOrLend, offer_.lending ? "lend" : "price is basis for negotiations",
                offer_.lending || willing);
    PaintButton(dc, kPriceButton, PriceLabel(), willing);
    // Only a professional's amount can be changed.
    PaintButton(dc, kChangeAmount, "change amount", player_->IsProfessional());
    PaintButton(dc, kFreeButton, "free", true);
    PaintButton(dc, kPayAmount, "pay amount", true);
    PaintButton(dc, kWithoutCosts, "without costs", true);
    dc.SetTextColour(Skin(kTextColour));
    dc.DrawText("Amount: " + FormatMoney(offer_.price), layout_.amount, TextLeft | TextVCenter | TextSingleLine);
    if (!layout_.paymentNote.IsEmpty()) {
        // The note exists only when the layout was told a payment is still due; it is drawn grey,
        // and the text colour is then set back for the sentence.
        dc.SetTextColour(kInactiveText);
        dc.DrawText("Possible to put on the transfer list", layout_.paymentNote, TextCentred);
        dc.SetTextColour(Skin(kTextColour));
    }
    dc.DrawText(Sentence(), layout_.sentence, TextLeft | TextWordBreak);
}
