/*
 * Paints the contract offer dialog. OnPaint lays the dialog out again and draws the frame: title,
 * background, OK and cancel pictures, and the monitor's shadow and empty ground. DrawContents then
 * paints the rest. RedrawContents, called after clicks, redraws only the contents over the
 * window's own surface and leaves the monitor and its trace as they stand. The contents are the
 * terms table, the selected term's value panel, the note columns in expert mode or the help text
 * in easy mode, the status panel and, for a player, his mood face. Term labels and values come
 * from fixed tables chosen by the offer's kind.
 */
#include <algorithm>
#include <string>

#include "finance/FormatMoney.h"
#include "platform/GameOptions.h"
#include "platform/Text.h"
#include "screens/market/ContractOfferDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"

// White text on the skin's row colour for the terms, a yellow header, dark
// boxes for the help and the status; the marker balls are green for the
// selected term or a set flag, red otherwise, grey where a term is locked.

namespace {

// Worded without his or her, so that a women's game can show it unchanged.
constexpr const char* kPlayerHelpText =
    "Click on the ball of a term and the offer to the player is raised a little. The player's heart beats faster "
    "the closer the signature comes, and the player signs unasked once content. Watch the time bar.";

}  // namespace

// Indexed by the offer's kind. Entries four and five hold the same player text, and index
// kPlayerHelp is used for any player in a women's game.
const std::array<const char*, 6> g_contractHelpTexts = {
    "Click on the ball of a term and the sponsor is asked for a little more of it. His heart slows down as his "
    "patience runs out: confirm with OK while it still beats.",
    "Click on the ball of a term and the agency is asked for a little more of it. Its heart slows down as its "
    "patience runs out: confirm with OK while it still beats.",
    "Click on the ball of a term and the club is asked to improve its offer. The board's heart slows down as its "
    "patience runs out: confirm with OK while it still beats.",
    "Click on the ball of a term and the claim is lowered a little. The heart slows down as the patience runs out: "
    "confirm with OK while it still beats.",
    kPlayerHelpText,
    kPlayerHelpText,
};

namespace {

constexpr int kDarkBlue = 0;
constexpr int kGrey = 9;
constexpr int kGreen = 11;
constexpr int kRed = 13;
constexpr int kStatusColour = 25;
constexpr int kMonitorShadow = 10;
constexpr Colour kShadowGrey = Rgb(90, 90, 90);
constexpr int kShadowLimit = 80;
// The index into g_contractHelpTexts used for a player in a women's game.
constexpr int kPlayerHelp = 5;

// Each side moves inward: the rectangle 0,0,100,40 shrunk by 5 and 2 becomes 5,2,95,38.
Rect Shrunk(Rect r, int dx, int dy) {
    r.Inflate(-dx, -dy);
    return r;
}

std::string Money(int32_t euros) { return Format("%d \x80", euros); }

// The sponsor's term 1 carries the fifth term's value times 100 in its label, so a fifth term of
// 120 reads 12000. The sponsor's first flag term has its own label, since kSponsor holds only the
// first five terms.
std::string Label(int32_t kind, int term, const ContractTerms& t) {
    static constexpr const char* kSponsor[] = {"basic sum", "", "continental cup bonus per round",
                                               "cup bonus per round", "term of the contract"};
    static constexpr const char* kManager[] = {"yearly salary",
                                               "bonus for reaching the goal",
                                               "bonus for championship or balance profit",
                                               "bonus per point",
                                               "term of the contract",
                                               "season goal (table place)",
                                               "one-year-extension option - club",
                                               "one-year-extension option - coach"};
    static constexpr const char* kPlayer[] = {"basic sum",      "match bonus",
                                              "fixed transfer fee", "",
                                              "contract length", "validity",
                                              "one-year-extension option - club", "one-year-extension option - player",
                                              "professional contract"};
    switch (kind) {
    case kSponsorOffer:
        if (term == 1)
            return Format("bonus spectators average more then %d", t[kTermFifth] * 100);
        return term == kTermFirstFlag ? "championship bonus" : kSponsor[term];
    case kManagerContract:
        return kManager[term];
    case kPlayerContract:
        return kPlayer[term];
    // Any other kind has two labels only: term 0 is the basic sum and every other term is the
    // contract's term.
    default:
        return term == 0 ? "basic sum" : "term of the contract";
    }
}

// Money terms read as amounts, except the player's second bonus term, which reads "no transfer
// fee" at 0. Years read as a count. The fifth term is a table place for a manager and a league
// limit otherwise, where 0 means no limitation.
std::string Value(int32_t kind, int term, const ContractTerms& t) {
    const int32_t v = t[static_cast<size_t>(term)];
    if (term < kMoneyTermCount)
        return kind == kPlayerContract && term == kTermSecondBonus && v == 0 ? "no transfer fee" : Money(v);
    if (term == kTermYears)
        return Format("%d year(s)", v);
    if (term == kTermFifth && kind == kManagerContract)
        return Format(" %d. rank", v);
    if (term == kTermFifth)
        return v == 0 ? "no limitation" : Format("starting from %d league", v);
    // The sponsor's two flags are weighted 10 and 5 and summed: with both flags at 1 the row reads
    // 15 %. Other terms get an empty value.
    if (kind == kSponsorOffer)
        return Format("%d %%", 10 * t[kTermFirstFlag] + 5 * t[kTermFirstFlag + 1]);
    return "";
}

// Each cell is a square half the bitmap's height. The lower half holds the masks and the upper
// half the pictures, and face selects the column: in a bitmap 64 high, face 2 spans x 64 to 96.
// The mask is ANDed and the picture then ORed, so only the face's shape replaces what lies
// beneath.
void DrawMood(DeviceContext& dc, const Rect& dst, int face) {
    const int s = g_bmpLogoBall.Height() / 2;
    // A skin without the mood pictures has no cell to draw from.
    if (s <= 0)
        return;
    dc.StretchBlt(dst, g_bmpLogoBall, {face * s, s, face * s + s, 2 * s}, RasterOp::And);
    dc.StretchBlt(dst, g_bmpLogoBall, {face * s, 0, face * s + s, s}, RasterOp::Or);
}

// Both kinds of paint start from these tools: nearest-pixel stretching, transparent text
// background and white text.
void SetUpPainting(DeviceContext& dc) {
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(kWhite);
}

// Money terms are drawn as notes and the rest as unit icons, the same split that the dragged note
// uses.
void DrawTermPicture(DeviceContext& dc, int term, int32_t value, const Rect& r) {
    if (term < kMoneyTermCount)
        DrawMoneyNotes(value, r, dc);
    else
        DrawUnitsAsIcons(value, r, dc);
}

}  // namespace

void CContractOfferDlg::OnPaint(DeviceContext& dc) {
    tip_.Forget();
    // The layout is worked out again before anything is drawn, so layout_ matches the current
    // size, mode, kind and professional flag for the hit tests that read it afterwards.
    LayOut();
    const int saved = dc.Save();
    SetUpPainting(dc);
    PaintFrame(dc);
    DrawMonitorGrid(dc);
    // A true argument also paints the plus and minus boxes, which RedrawContents leaves as they
    // are.
    DrawContents(dc, true);
    dc.Restore(saved);
}

// A whole repaint would refill the monitor and wipe the tail of the heart's
// trace. The lower part changes its form with the mode and the selected
// term, and its labels stand on the background: the background goes back
// under it first.
void CContractOfferDlg::RedrawContents() {
    // The tip is hidden before the contents are drawn over it, and the layout is redone because
    // the mode or the selected term may have changed the lower part's form.
    tip_.Hide(Surface());
    LayOut();
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    SetUpPainting(dc);
    // The background goes back only inside the lower part, so the monitor above it keeps its
    // trace. The table and panels are then painted over themselves.
    dc.SetClipRect(layout_.lower);
    PaintBackground(dc);
    dc.SetClipRect({});
    DrawContents(dc, false);
    dc.Restore(saved);
}

void CContractOfferDlg::PaintFrame(DeviceContext& dc) const {
    const ContractOfferLayout& l = layout_;
    DrawDialogTitle(dc, l.titleBand, title);
    PaintBackground(dc);
    dc.BitBlt(l.cancel.left, l.cancel.top, l.cancel.Width(), l.cancel.Height(), g_bmpDButtons,
              kCancelPicture.x, kCancelPicture.y, RasterOp::Copy);
    // The OK picture is drawn only where the layout gave it a rectangle.
    if (!l.ok.IsEmpty())
        dc.BitBlt(l.ok.left, l.ok.top, l.ok.Width(), l.ok.Height(), g_bmpDButtons, kOkPicture.x, kOkPicture.y,
                  RasterOp::Copy);
    DrawShadowFrame(l.monitor, kMonitorShadow, kShadowGrey, kShadowLimit, dc);
    // The monitor gets only its shadow and its green ground here; the trace is drawn elsewhere.
    dc.FillRect(l.monitor, kMonitorGreen);
}

void CContractOfferDlg::PaintBackground(DeviceContext& dc) const {
    const Rect client = ClientRect();
    const Rect below{client.left, layout_.titleBand.bottom, client.right, client.bottom};
    // A skin without the dialog picture would leave the last paint showing beneath.
    if (!DrawDialogBackground(dc, below))
        dc.FillRect(below, Skin(kDarkBlue));
}

void CContractOfferDlg::DrawContents(DeviceContext& dc, bool full) {
    const int r = layout_.RowHeight();
    dc.SelectFont(Font::Point(g_fontFaceName, 4 * r));
    // The heart rate is taken from the talks each time the contents are drawn, so a click that
    // changes them also changes the monitor's pace.
    SetHeartRate(HeartRate());
    PaintTable(dc);
    PaintValuePanel(dc);
    if (IsExpert())
        PaintNoteColumns(dc);
    else
        PaintEasyHelp(dc);
    PaintStatus(dc);
    // Only a player shows a mood face.
    if (IsPlayer())
        DrawMood(dc, layout_.mood, MoodPicture());
    if (full)
        PaintBoxes(dc);
}

void CContractOfferDlg::PaintTable(DeviceContext& dc) const {
    const ContractOfferLayout& l = layout_;
    // The header is black on yellow; white is set back for the rows.
    FillGradientRect(l.header, Skin(kYellow), false, kShadeLimit, dc);
    dc.SetTextColour(kBlack);
    // A staff claim is headed "claim" and every other kind "offer". The mode button names the mode
    // that a click switches to.
    dc.DrawText(kind == kStaffClaim ? "claim" : "offer", l.header, TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(IsExpert() ? "to easy mode" : "to expert mode", l.modeButton, TextRight | TextVCenter | TextSingleLine);
    dc.SetTextColour(kWhite);
    for (const ContractTermRow& row : l.rows)
        PaintRow(dc, row);
}

void CContractOfferDlg::PaintRow(DeviceContext& dc, const ContractTermRow& row) const {
    const int r = layout_.RowHeight();
    FillGradientRect(row.label, Skin(kRowColour), false, kShadeLimit, dc);
    FillGradientRect(row.value, Skin(kRowColour), true, kShadeLimit, dc);
    dc.DrawText(Label(kind, row.term, terms), row.label, TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(Value(kind, row.term, terms), row.value, TextRight | TextVCenter | TextSingleLine);
    PaintMarker(dc, row.term);
    // The sponsor's first flag row also carries the second flag's marker, with "10" between the
    // two balls and "5" after the second, matching the weights in Value.
    if (kind == kSponsorOffer && row.term == kTermFirstFlag) {
        PaintMarker(dc, kTermFirstFlag + 1);
        const Rect& ten = layout_.markers[kTermFirstFlag];
        const Rect& five = layout_.markers[kTermFirstFlag + 1];
        dc.DrawText("10", Rect{ten.right, ten.top, five.left, ten.bottom}, TextCentred);
        dc.DrawText("5", Rect{five.right, five.top, five.right + 2 * r, five.bottom}, TextCentred);
    }
}

// An empty marker is skipped, as for terms the layout left out.
void CContractOfferDlg::PaintMarker(DeviceContext& dc, int term) const {
    const Rect& m = layout_.markers[static_cast<size_t>(term)];
    if (m.IsEmpty())
        return;
    const bool flag = term >= kTermFirstFlag;
    // Grey wins over both other colours: for a player in a money-only negotiation, every term
    // after kTermFirstBonus is locked.
    const bool locked = moneyOnly && IsPlayer() && term > kTermFirstBonus;
    // A flag is green while it is set; any other term is green only while it is the selected term.
    const bool on = flag ? terms[static_cast<size_t>(term)] != 0 : term == selectedTerm_;
    DrawShadedEllipse(dc, m, Skin(locked ? kGrey : on ? kGreen : kRed), true, true);
}

void CContractOfferDlg::PaintValuePanel(DeviceContext& dc) const {
    const Rect& p = layout_.valuePanel;
    const int r = layout_.RowHeight();
    const int32_t value = terms[static_cast<size_t>(selectedTerm_)];
    // A head one row high shows the selected term's number; below it the term's picture is drawn
    // on a dark ground, inset by a quarter row.
    const Rect head{p.left, p.top, p.right, p.top + r};
    FillGradientRect(head, Skin(kRowColour), false, kShadeLimit, dc);
    dc.DrawText(Format("%d", value), head, TextCentred);
    const Rect body{p.left, head.bottom, p.right, p.bottom};
    dc.FillRect(body, Skin(kDarkBlue));
    DrawTermPicture(dc, selectedTerm_, value, Shrunk(body, r / 4, r / 4));
    dc.FrameRect(p, Brush::Solid(Skin(kRowColour)));
}

void CContractOfferDlg::PaintEasyHelp(DeviceContext& dc) const {
    const Rect& box = layout_.lower;
    const int r = layout_.RowHeight();
    FillSoftEdgedRect(dc, box, Skin(kDarkBlue), 3);
    const Rect inner = Shrunk(box, r / 2, r / 4);
    dc.DrawText("easy negotiation", Rect{inner.left, inner.top, inner.right, inner.top + r}, TextCentred);
    // A player in a women's game gets kPlayerHelp; otherwise the kind itself is the index.
    const size_t help = IsPlayer() && IsWomensGame() ? kPlayerHelp : static_cast<size_t>(kind);
    // The larger help font is saved and restored so the status panel drawn next keeps the row
    // font.
    const int saved = dc.Save();
    dc.SelectFont(Font::Point(g_fontFaceName, 5 * r));
    dc.DrawText(g_contractHelpTexts[help], Rect{inner.left, inner.top + r + r / 4, inner.right, inner.bottom},
                TextCenter | TextWordBreak);
    dc.Restore(saved);
}

void CContractOfferDlg::PaintNoteColumns(DeviceContext& dc) const {
    const ContractOfferLayout& l = layout_;
    for (size_t i = 0; i < kContractNoteCount; ++i) {
        // Cells that LayOut emptied for a single-column term are skipped with their buttons and
        // labels.
        if (l.noteCells[i].IsEmpty())
            continue;
        // Each column shows the note value for the selected term at that column.
        const int32_t note = NoteValue(selectedTerm_, static_cast<int>(i));
        DrawPushButton(l.plusButtons[i], "+", Skin(kRowColour), dc, false);
        DrawPushButton(l.minusButtons[i], "-", Skin(kRowColour), dc, false);
        dc.FillRect(l.noteCells[i], Skin(kDarkBlue));
        DrawTermPicture(dc, selectedTerm_, note, l.noteCells[i]);
        dc.DrawText(Format("%d", note), l.noteLabels[i], TextCentred);
    }
}

void CContractOfferDlg::PaintStatus(DeviceContext& dc) const {
    const Rect& p = layout_.statusPanel;
    const int r = layout_.RowHeight();
    dc.FillRect(p, Skin(kStatusColour));
    const Rect head{p.left, p.top, p.right, p.top + r};
    dc.DrawText("status", head, TextCentred);
    std::string text;
    // A failed negotiation shows no target line; a running one shows its target by kind.
    if (!running) {
        text = "negotiation failed\n";
    } else {
        text = "negotiation in progress\n";
        text += kind == kStaffClaim        ? "target:\ndecreasing claim"
                : kind == kPlayerContract ? "task:\nincrease offer"
                                          : "target:\nincreasing amount";
        text += "\n";
    }
    // Yearly costs are shown only for a player with a nonzero number of matches per season.
    if (IsPlayer() && matchesPerSeason != 0)
        text += "yearly costs: " + FormatMoney(YearlyCosts()) + "\n";
    if (PlayerContent())
        text += "negotiation successfully \n";
    // The text wraps within the panel below its head, starting a third of a row in from the left.
    dc.DrawText(text, Rect{p.left + r / 3, head.bottom, p.right - r / 4, p.bottom}, TextLeft | TextWordBreak);
}

// Drawn only by the full paint.
void CContractOfferDlg::PaintBoxes(DeviceContext& dc) const {
    DrawCushionButton(layout_.plusBox, "+", Skin(kRowColour), dc, kShadeLimit);
    DrawCushionButton(layout_.minusBox, "-", Skin(kRowColour), dc, kShadeLimit);
}
