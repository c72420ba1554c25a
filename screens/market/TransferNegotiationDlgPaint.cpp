/*
 * Paints both pages of the transfer negotiation dialog: the offers table and the transfer-costs
 * page, which becomes a plain confirmation when the costs are fixed. OnPaint works out the layout
 * from the client rectangle, keeps it in layout_, draws the frame, title, close picture and
 * caption, and leaves the page to PaintPage, which picks a page by feePage. RepaintPage and
 * PaintRaiseStep draw straight onto the dialog's surface outside a paint pass, so they rely on the
 * layout_ kept by the last OnPaint. The raise bars grow in segments: PaintRaiseBars fills only the
 * part from a given step up to animationStep_.
 */
#include <algorithm>
#include <string>

#include "platform/Text.h"
#include "screens/market/TransferNegotiationDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"
#include "world/Player.h"
#include "world/Team.h"

// Both pages in the skin's colours with white texts; the offers' spreads
// as rows of small balls, the options as round markers.

namespace {

// Colour slots handed to Skin(). Several are separate constants with equal values (marker on and
// own marker, header and worth marker, marker off and counter marker), so changing one leaves its
// partner as it is.
constexpr int kUserRowColour = 6;
constexpr int kTransferNegotiationHeaderColour = 12;
constexpr int kMarkerOnColour = 11;
constexpr int kMarkerOffColour = 13;
constexpr int kTransferNegotiationBarColour = 0;
constexpr int kOwnMarkerColour = 11;
constexpr int kWorthMarkerColour = 12;
constexpr int kCounterMarkerColour = 13;
constexpr Colour kRaiseColour = Rgb(196, 255, 128);
constexpr int kTransferNegotiationPadding = 4;
// With kMaxIcons at 15, the balls fall into at most three groups of five.
constexpr int kIconsPerGroup = 5;
constexpr int kMaxIcons = 15;
constexpr int kIconStep = 2;  // percent of spread per icon

// Indexed in the order of TransferNegotiationLayout::Column, with kColumnCount entries, so a new
// column needs a heading here.
constexpr const char* kTransferNegotiationHeadings[TransferNegotiationLayout::kColumnCount] = {
    "team", "status", "basic salary", "match bonus", "length", "valid", "fixed tr. fee", "prof. pl."};

// With an odd height the bottom half gets the extra pixel: a 41-pixel rectangle splits into 20
// above and 21 below.
Rect TopHalf(const Rect& r) { return {r.left, r.top, r.right, r.top + r.Height() / 2}; }
Rect BottomHalf(const Rect& r) { return {r.left, r.top + r.Height() / 2, r.right, r.bottom}; }
// Padding is horizontal only, so the halves keep their full height for vertical centring.
Rect TransferNegotiationPadded(const Rect& r) {
    return {r.left + kTransferNegotiationPadding, r.top, r.right - kTransferNegotiationPadding, r.bottom};
}

// Formats the unsigned amount with %u followed by the currency byte in the format string.
std::string TransferNegotiationEuros(uint32_t amount) { return Format("%u \x80", amount); }

// Face cells of the mood pictures by how much patience is left.
int PatienceFace(int32_t patience) {
    // The thresholds are tested in rising order, so the first one that matches wins: -1 gives 5,
    // 30 gives 2, 74 gives 0 and 75 or more gives 3.
    if (patience < 0)
        return 5;
    if (patience < 15)
        return 1;
    if (patience < 40)
        return 2;
    if (patience < 75)
        return 0;
    return 3;
}

// 1-15 balls for a spread of 0-33 percent, in groups of five.
void DrawSpreadIcons(DeviceContext& dc, const Rect& line, int spread) {
    // A negative spread draws no balls at all. A spread of 0 still draws one.
    if (spread < 0)
        return;
    // Spreads above 31 count as 31, then one ball per two percent, between 1 and 15. A spread of
    // 10 gives 5 balls, 0 or 1 gives 1, and 40 gives 31 / 2 = 15.
    const int count = std::clamp(std::min(31, spread) / kIconStep, 1, kMaxIcons);
    const int side = std::max(std::min(line.Height() / 2, line.Width() / (count + 2)), 2);
    int x = line.left;
    for (int i = 0; i < count; ++i) {
        // A gap of half a ball comes before the sixth and the eleventh ball, which separates the
        // groups of five.
        if (i > 0 && i % kIconsPerGroup == 0)
            x += side / 2;
        const int top = line.top + (line.Height() - side) / 2;
        DrawShadedDot({x, top, x + side, top + side}, Skin(kMarkerOnColour), dc);
        x += side;
    }
}

// A round marker before its label.
void DrawOption(DeviceContext& dc, const Rect& line, const char* label, bool set) {
    // The marker is half the line's height, at least 2 pixels, centred vertically. The label
    // starts one padding to the right of it.
    const int side = std::max(line.Height() / 2, 2);
    const int top = line.top + (line.Height() - side) / 2;
    DrawShadedDot({line.left, top, line.left + side, top + side}, Skin(set ? kMarkerOnColour : kMarkerOffColour), dc);
    dc.DrawText(label, Rect{line.left + side + kTransferNegotiationPadding, line.top, line.right, line.bottom},
                TextLeft | TextVCenter | TextSingleLine);
}

// A label centred on a marker, kept within its line.
void DrawMarkerLabel(DeviceContext& dc, const Rect& line, const Rect& marker, const std::string& text) {
    // The label box is half the line's width, and its centre is clamped so the box stays inside
    // the line. For a line from 0 to 400, a marker centred at 30 moves the box to 0..200.
    const int half = line.Width() / 4;
    const int centre = std::clamp(marker.Center().x, line.left + half, line.right - half);
    dc.DrawText(text, Rect{centre - half, line.top, centre + half, line.bottom}, TextCentred);
}

}  // namespace

void CTransferNegotiationDlg::OnPaint(DeviceContext& dc) {
    // The layout is recomputed on every paint and stored, because RowOf, RepaintPage and
    // PaintRaiseBars work from it later.
    layout_ = LayOutTransferNegotiation(ClientRect());
    // Save and Restore bracket the paint, so the fonts, modes and colours selected here do not
    // carry over to the next user of dc.
    const int saved = dc.Save();
    SelectPaintTools(dc);
    DrawDialogBackground(dc, ClientRect());
    FillGradientRect(layout_.titleBand, Skin(kTitleBandColour), false, kShadeLimit, dc);
    DrawDialogTitle(dc, layout_.titleBand, Title());
    const Rect& close = layout_.closeBox;
    // Copies the cancel picture out of the shared button bitmap at its own size, with no
    // stretching.
    dc.BitBlt(close.left, close.top, close.Width(), close.Height(), g_bmpDButtons, kCancelPicture.x,
              kCancelPicture.y, RasterOp::Copy);
    dc.SelectFont(FontForHeight(layout_.caption.Height()));
    dc.DrawText(Caption(), layout_.caption, TextLeft | TextVCenter | TextSingleLine);
    PaintPage(dc);
    dc.Restore(saved);
}

// Shared by OnPaint and RepaintPage, so a partial repaint draws text with the same transparent
// background and skin colour as a full one.
void CTransferNegotiationDlg::SelectPaintTools(DeviceContext& dc) const {
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
}

void CTransferNegotiationDlg::PaintPage(DeviceContext& dc) const {
    // Without a player, neither page is drawn. Only the frame painted by OnPaint remains.
    if (!player)
        return;
    if (feePage)
        PaintCosts(dc);
    else
        PaintOffers(dc);
}

// The page's texts stand on the background: it goes back under them first.
void CTransferNegotiationDlg::RepaintPage() {
    // Draws onto the dialog's surface directly rather than inside a paint pass.
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    SelectPaintTools(dc);
    // Restores the background only under layout_.page. Text is drawn transparently, so without
    // this the new text would land on top of the old.
    DrawDialogBackgroundUnder(dc, ClientRect(), layout_.page);
    PaintPage(dc);
    dc.Restore(saved);
}

void CTransferNegotiationDlg::PaintRaiseStep() {
    // Only the segment from the previous step to animationStep_ is filled, so the counter must be
    // advanced before each call, one step at a time. Skipping a step leaves a gap in the bar.
    DeviceContext dc(&Surface());
    PaintRaiseBars(dc, animationStep_ - 1);
}

void CTransferNegotiationDlg::PaintButton(DeviceContext& dc, const Rect& r, const std::string& text) const {
    // The label font is two thirds of the button's height: a 36-pixel button gets 24.
    dc.SelectFont(FontForHeight(r.Height() * 2 / 3));
    DrawBevelButton(r, text, Skin(kButtonColour), dc, kShadeLimit);
}

void CTransferNegotiationDlg::PaintOffers(DeviceContext& dc) const {
    const Rect head = layout_.Header();
    // The font is two fifths of one table line, the same size that PaintSlot uses for the rows.
    dc.SelectFont(FontForHeight(layout_.LineHeight() * 2 / 5));
    // The cushions' own text would follow their height; the headings keep the table's size.
    for (int c = 0; c < TransferNegotiationLayout::kColumnCount; ++c) {
        DrawCushionButton(layout_.Cell(c, head), "", Skin(kTransferNegotiationHeaderColour), dc, kShadeLimit);
        dc.DrawText(kTransferNegotiationHeadings[c], layout_.Cell(c, head), TextCentred);
    }
    // Slots not taking part get no row. RowOf closes up the gaps they leave.
    for (int slot = 0; slot < kSlots; ++slot)
        if (TakesPart(slot))
            PaintSlot(dc, slot);
    // Starting from step 0 redraws each bar up to the current step, because a full paint has wiped
    // out the segments drawn earlier.
    PaintRaiseBars(dc, 0);
    PaintButton(dc, layout_.passOffer, "pass an offer");
    PaintButton(dc, layout_.information, "information");
}

Rect CTransferNegotiationDlg::RowOf(int slot) const {
    // The place is the number of participating slots before this one. If slots 0 and 2 take part
    // and slot 1 does not, slot 2 takes place 1, right under slot 0.
    int place = 0;
    for (int before = 0; before < slot; ++before)
        place += TakesPart(before) ? 1 : 0;
    // The user's slot is shifted one more line down by SlotRow, which leaves a free line above it.
    return layout_.SlotRow(place, slot == kUserSlot);
}

void CTransferNegotiationDlg::PaintSlot(DeviceContext& dc, int slot) const {
    const NegotiationSlot& s = slots[static_cast<size_t>(slot)];
    const Rect row = RowOf(slot);
    // Each row gets its own gradient first, so the cells are drawn onto it.
    FillGradientRect(row, Skin(kRowColour), false, kShadeLimit, dc);
    dc.SelectFont(FontForHeight(layout_.LineHeight() * 2 / 5));
    const auto dashes = [&](int column) {
        dc.DrawText("--", TransferNegotiationPadded(TopHalf(layout_.Cell(column, row))),
                    TextLeft | TextVCenter | TextSingleLine);
    };
    // A club that is out shows dashes in every cell but its status, its
    // name too.
    const Rect team = layout_.Cell(TransferNegotiationLayout::kTeam, row);
    // The user's club is marked by a tube fill behind its team cell, whether or not it is
    // offering.
    if (slot == kUserSlot)
        FillTubeRect(Skin(kUserRowColour), team, dc, kShadeLimit);
    if (s.offering)
        PaintSlotName(dc, slot, team);
    else
        dashes(TransferNegotiationLayout::kTeam);
    dc.DrawText(s.offering ? "offering" : "out",
                TransferNegotiationPadded(TopHalf(layout_.Cell(TransferNegotiationLayout::kStatus, row))),
                TextLeft | TextVCenter | TextSingleLine);
    // A club that is out stops after its status. Every column from salary to the last shows
    // dashes, and PaintOfferCells is not called.
    if (!s.offering) {
        for (int c = TransferNegotiationLayout::kSalary; c < TransferNegotiationLayout::kColumnCount; ++c)
            dashes(c);
        return;
    }
    PaintOfferCells(dc, s, row);
}

// A long name or manager line is written smaller rather than cut.
void CTransferNegotiationDlg::PaintSlotName(DeviceContext& dc, int slot, const Rect& cell) const {
    // The result of ClubOf is dereferenced without a check, so every offering slot must have a
    // club.
    const CTeam* club = ClubOf(slot);
    DrawFittingText(dc, club->name, TransferNegotiationPadded(TopHalf(cell)), TextLeft | TextVCenter | TextSingleLine);
    // The user's own row shows only the club name, with no manager line below it.
    if (slot == kUserSlot)
        return;
    // Joins the manager's first name and surname with a space, then appends ", comp. " and the
    // competence as a number.
    const std::string manager =
        club->managerFirstName + " " + club->managerSurname + Format(", comp. %d", club->managerCompetence);
    DrawFittingText(dc, manager, TransferNegotiationPadded(BottomHalf(cell)), TextLeft | TextVCenter | TextSingleLine);
}

void CTransferNegotiationDlg::PaintOfferCells(DeviceContext& dc, const NegotiationSlot& s, const Rect& row) const {
    const PlayerContract& o = s.offer;
    const unsigned flags = TextLeft | TextVCenter | TextSingleLine;
    auto top = [&](int column) { return TransferNegotiationPadded(TopHalf(layout_.Cell(column, row))); };
    auto bottom = [&](int column) { return TransferNegotiationPadded(BottomHalf(layout_.Cell(column, row))); };
    // A salary or bonus of zero leaves the top half empty, but the spread balls below are still
    // drawn, unless the spread is negative.
    if (o.salary != 0)
        dc.DrawText(TransferNegotiationEuros(o.salary), top(TransferNegotiationLayout::kSalary), flags);
    DrawSpreadIcons(dc, bottom(TransferNegotiationLayout::kSalary), s.salarySpread);
    if (o.bonus != 0)
        dc.DrawText(TransferNegotiationEuros(o.bonus), top(TransferNegotiationLayout::kBonus), flags);
    DrawSpreadIcons(dc, bottom(TransferNegotiationLayout::kBonus), s.bonusSpread);
    // A non-professional contract shows dashes for its length. A professional one with zero years
    // shows nothing.
    if (!o.professional)
        dc.DrawText("--", top(TransferNegotiationLayout::kLength), flags);
    else if (o.years > 0)
        dc.DrawText(Format("%d y", o.years), top(TransferNegotiationLayout::kLength), flags);
    // A clause of 0 means none and shows dashes. Otherwise the clause is printed as a league
    // number, such as "2. league".
    dc.DrawText(o.clause == 0 ? "--" : Format("%d. league", o.clause), top(TransferNegotiationLayout::kValid), flags);
    dc.DrawText(o.fixedFee == 0 ? "--" : TransferNegotiationEuros(o.fixedFee),
                top(TransferNegotiationLayout::kFixedFee), flags);
    dc.DrawText(o.professional ? "yes" : "no", top(TransferNegotiationLayout::kProfessional), flags);
    // The club and player options exist only on professional contracts, so amateur offers end
    // here.
    if (!o.professional)
        return;
    DrawOption(dc, bottom(TransferNegotiationLayout::kLength), "club option", o.clubOption);
    DrawOption(dc, bottom(TransferNegotiationLayout::kFixedFee), "player option", o.playerOption);
}

// The round's progress across the status cells of the clubs still bidding.
void CTransferNegotiationDlg::PaintRaiseBars(DeviceContext& dc, int from) const {
    // Outside the animation no bar is drawn, so an ordinary repaint shows none.
    if (!Animating())
        return;
    // Only the candidate slots below kCandidates are visited for bars.
    for (int slot = 0; slot < kCandidates; ++slot) {
        const NegotiationSlot& s = slots[static_cast<size_t>(slot)];
        // A slot is skipped if it is not taking part, has dropped out, or has a health of 0.
        if (!TakesPart(slot) || !s.offering || s.health == 0)
            continue;
        const Rect cell = BottomHalf(layout_.Cell(TransferNegotiationLayout::kStatus, RowOf(slot)));
        // The bar runs from step from to animationStep_ as fractions of kRaiseSteps of the cell's
        // width. For a 120-pixel cell and kRaiseSteps of 10, the step from 3 to 4 fills pixels 36
        // to 48.
        const int start = cell.Width() * from / kRaiseSteps;
        const int end = cell.Width() * animationStep_ / kRaiseSteps;
        // When integer division puts both ends on the same pixel, nothing is filled.
        if (end > start)
            FillTubeRect(kRaiseColour, Rect{cell.left + start, cell.top, cell.left + end, cell.bottom}, dc,
                         kShadeLimit);
    }
}

void CTransferNegotiationDlg::PaintCosts(DeviceContext& dc) const {
    // With fixed costs there is no scale, patience or counter amount to show, only the
    // confirmation.
    if (HasFixedCosts())
        return PaintFixedCosts(dc);
    PaintScale(dc);
    const unsigned flags = TextLeft | TextVCenter | TextSingleLine;
    dc.SelectFont(FontForHeight(layout_.scaleBar.Height() * 2 / 3));
    dc.DrawText("patience", layout_.patienceLabel, flags);
    // PatienceFace turns the remaining patience into a cell of the mood picture.
    DrawMoodFace(dc, layout_.patiencePicture, PatienceFace(patience));
    dc.DrawText("amount", layout_.amountLabel, flags);
    dc.DrawText(TransferNegotiationEuros(counterAmount), layout_.amountValue, flags);
    // The button labels follow the user's side: a selling user passes demands and accepts offers,
    // a buying user the reverse.
    PaintButton(dc, layout_.propose, selling ? "pass a demand" : "pass an offer");
    PaintButton(dc, layout_.accept, selling ? "accept offer" : "accept demand");
}

void CTransferNegotiationDlg::PaintScale(DeviceContext& dc) const {
    const TransferNegotiationLayout& l = layout_;
    FillTubeRect(Skin(kTransferNegotiationBarColour), l.scaleBar, dc, kShadeLimit);
    dc.SelectFont(FontForHeight(l.scaleBar.Height()));
    DrawBevelButton(l.minus, "-", Skin(kButtonColour), dc, kShadeLimit);
    DrawBevelButton(l.plus, "+", Skin(kButtonColour), dc, kShadeLimit);
    dc.SelectFont(FontForHeight(l.scaleEnds.Height() * 2 / 3));
    // Both ends are drawn into the same rectangle, left-aligned for the low amount and
    // right-aligned for the high one.
    dc.DrawText(TransferNegotiationEuros(scaleLow), l.scaleEnds, TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(TransferNegotiationEuros(scaleHigh), l.scaleEnds, TextRight | TextVCenter | TextSingleLine);
    // Once the negotiation has failed, the bar and its ends stay, but the markers and their labels
    // are replaced by a message.
    if (Failed()) {
        dc.DrawText("negotiation failed", l.ownLabels, TextCentred);
        return;
    }
    // A scale without a range (a player worth nothing) has every marker at its left end.
    const double range = static_cast<double>(scaleHigh) - scaleLow;
    // An amount's share is its distance above scaleLow over the range. With 1000 to 3000, an
    // amount of 2500 gives 0.75. Amounts outside the range give shares below 0 or above 1, which
    // Marker clamps to the ends.
    auto share = [&](uint32_t amount) { return range <= 0 ? 0.0 : (static_cast<double>(amount) - scaleLow) / range; };
    const Rect own = l.Marker(share(ownAmount));
    const Rect worth = l.Marker(share(playerValue));
    const Rect counter = l.Marker(share(counterAmount));
    // The user's own marker is filled last, so it covers the other two where they overlap.
    dc.FillRect(worth, Skin(kWorthMarkerColour));
    dc.FillRect(counter, Skin(kCounterMarkerColour));
    dc.FillRect(own, Skin(kOwnMarkerColour));
    // When buying, the counter label names holdingClub and other is not used, so ClubOf(0) need
    // only give a club when selling.
    const CTeam* other = ClubOf(selling ? selected : 0);
    const std::string ownText = (selling ? "demand " : "offer ") + userClub->name;
    const std::string counterText = selling ? "offer " + other->name : "demand " + holdingClub->name;
    DrawMarkerLabel(dc, l.ownLabels, own, ownText);
    DrawMarkerLabel(dc, l.worthLabels, worth, "worth");
    DrawMarkerLabel(dc, l.counterLabels, counter, counterText);
}

void CTransferNegotiationDlg::PaintFixedCosts(DeviceContext& dc) const {
    const TransferNegotiationLayout& l = layout_;
    dc.SelectFont(FontForHeight(l.fixedFirstLine.Height() * 2 / 3));
    // The first line is the player's display name followed by a fixed sentence.
    dc.DrawText(player->GetDisplayName(false) + " like to change the club", l.fixedFirstLine, TextCentred);
    dc.DrawText(freeTransfer ? std::string("The transfer ist free of charge.")
                             : Format("The transfer cost are %u \x80.", listedPrice),
                l.fixedSecondLine, TextCentred);
    const unsigned flags = TextLeft | TextVCenter | TextSingleLine;
    dc.DrawText("amount", l.amountLabel, flags);
    // A free entry may keep the price it was listed with, but it is never charged.
    dc.DrawText(TransferNegotiationEuros(freeTransfer ? 0 : listedPrice), l.amountValue, flags);
    // The fixed-costs page has only the accept button, labelled "confirm".
    PaintButton(dc, l.accept, "confirm");
}
