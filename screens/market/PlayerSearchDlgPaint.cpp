/*
 * Paints the player search. OnPaint works out the layout anew from the client rectangle and keeps
 * it in layout_, which the hit tests and PaintedLayout then read. It draws the title, background,
 * captioned panels, filter buttons and result list, and only then the controls. Each filter's
 * state comes from the dialog's public masks and flags, and a set filter is shown by inverting its
 * drawn button, icon or badge. RepaintList and InvertOnPicture draw straight onto the dialog's
 * surface between full paints, so the list or a single rectangle can change without a whole
 * repaint.
 */
#include <string>

#include "platform/Text.h"
#include "screens/market/MarketColours.h"
#include "screens/market/PlayerPoolPages.h"
#include "screens/market/PlayerRowTexts.h"
#include "screens/market/PlayerSearchDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"
#include "ui/TalentColours.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

// The dialog paints itself in the skin's colours; a set filter shows its
// button inverted.

namespace {

// The skin colour of every second strength button; the others use the panel colour.
constexpr int kSecondButtonColour = 2;
constexpr int kPlayerSearchCellPadding = 4;
constexpr int kCaptionHeight = 20;
// Every skill icon is drawn at this one level, as a button rather than a player's value.
constexpr int kShownSkillLevel = 2;

constexpr const char* kPanelCaptions[PlayerSearchLayout::kPanelCount] = {
    "name", "strength", "age", "positions", "skills", "attributes", "qualities", "character", "talent", "contract"};
constexpr const char* kAgeLabels[PlayerSearchLayout::kAgeBands] = {"< 22", "22-25", "26-32", ">32"};
constexpr const char* kPlayerSearchHeadings[PlayerSearchLayout::kColumns] = {"name", "pos", "st", "ta",
                                                                             "ag",   "cl",  "lg", "club"};

// The text is left aligned four pixels inside the cell, centred vertically on one line; cell is a
// copy, so the caller's rectangle is unchanged.
void DrawPlayerSearchLeft(DeviceContext& dc, const std::string& text, Rect cell) {
    cell.left += kPlayerSearchCellPadding;
    dc.DrawText(text, cell, TextLeft | TextVCenter | TextSingleLine);
}

// The panel gets a shaded fill and a one-pixel shadow frame, then its caption in a font of 16
// (four fifths of 20) on a band 20 high, two pixels in from the top left.
void DrawPlayerSearchPanel(DeviceContext& dc, const Rect& r, const char* caption) {
    FillGradientRect(r, Skin(kMarketPanelColour), true, kShadeLimit, dc);
    DrawShadowFrame(r, 1, Skin(kMarketPanelColour), kShadeLimit, dc);
    dc.SelectFont(FontForHeight(kCaptionHeight * 4 / 5));
    DrawPlayerSearchLeft(dc, caption, Rect{r.left + 2, r.top + 2, r.right, r.top + 2 + kCaptionHeight});
}

// Inverting after the bevel is drawn is what marks a set filter; drawing the same button unset
// shows it plain.
void DrawButton(DeviceContext& dc, const Rect& r, const std::string& text, int colour, bool set) {
    DrawBevelButton(r, text, Skin(colour), dc, 0);
    if (set)
        dc.InvertRect(r);
}

// A player who has changed team takes that colour even when he is also on the transfer list;
// listed players come next, and all others use the text colour.
Colour RowColour(const CPlayer& p) {
    if (p.HasChangedTeam())
        return Skin(kChangedTeamColour);
    return Skin(p.IsOnTransferList(false) ? kListedColour : kTextColour);
}

}  // namespace

// The layout is recomputed on every paint, so a resized client moves every hit area with it. The
// saved state is restored before the controls paint, so they start from the device context as it
// came.
void CPlayerSearchDlg::OnPaint(DeviceContext& dc) {
    layout_ = LayOutPlayerSearch(ClientRect());
    const int saved = dc.Save();
    SelectPaintTools(dc);
    DrawDialogTitle(dc, layout_.titleBand, "search player");
    DrawDialogBackground(dc, Background());
    DrawPanels(dc);
    DrawFilterButtons(dc);
    DrawResultList(dc);
    dc.Restore(saved);
    controls_.Paint(dc);
}

// The full paint and RepaintList share these tools, so both draw text on a transparent ground in
// the skin's text colour.
void CPlayerSearchDlg::SelectPaintTools(DeviceContext& dc) const {
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
}

// Everything below the title band, across the whole client width.
Rect CPlayerSearchDlg::Background() const {
    const Rect client = ClientRect();
    return {client.left, layout_.titleBand.bottom, client.right, client.bottom};
}

// Inverting twice restores the picture, so a toggled state needs only one inversion of the same
// rectangle.
void CPlayerSearchDlg::InvertOnPicture(const Rect& r) {
    DeviceContext dc(&Surface());
    dc.InvertRect(r);
}

// The rows' texts stand on the background: it goes back under the
// headers, the rows and the bar first.
void CPlayerSearchDlg::RepaintList() {
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    SelectPaintTools(dc);
    const Rect& first = layout_.headers.front();
    // The cleared area runs from the first header's top left to the scroll bar's right and the
    // list's bottom, so the headers, rows and bar are all drawn again.
    DrawDialogBackgroundUnder(dc, Background(),
                              Rect{first.left, first.top, layout_.scrollBar.right, layout_.list.bottom});
    DrawResultList(dc);
    dc.Restore(saved);
}

void CPlayerSearchDlg::DrawPanels(DeviceContext& dc) const {
    for (int panel = 0; panel < PlayerSearchLayout::kPanelCount; ++panel)
        DrawPlayerSearchPanel(dc, layout_.panels[static_cast<size_t>(panel)], kPanelCaptions[panel]);
}

void CPlayerSearchDlg::DrawFilterButtons(DeviceContext& dc) const {
    // The strength, age, position and Domestic buttons share a font two thirds of the search
    // button's height.
    dc.SelectFont(FontForHeight(layout_.search.Height() * 2 / 3));
    // Button i is labelled i + 1 and reads bit i + 1 of strengthMask, so bit 0 is never shown; for
    // example, button 3 (i = 2) shows set when bit 3 is.
    for (int i = 0; i < PlayerSearchLayout::kStrengthButtons; ++i)
        DrawButton(dc, layout_.strength[static_cast<size_t>(i)], Format("%d", i + 1),
                   i % 2 == 0 ? kMarketPanelColour : kSecondButtonColour, strengthMask & (1u << (i + 1)));
    // A band shows set when any of its age bits is set; for example, ageMask 0x20 (bit 5, age 22)
    // marks the 22-25 band.
    for (int i = 0; i < PlayerSearchLayout::kAgeBands; ++i)
        DrawButton(dc, layout_.ages[static_cast<size_t>(i)], kAgeLabels[i], kMarketPanelColour,
                   (ageMask & kAgeBandMasks[i]) != 0);
    for (int p = 0; p < PlayerSearchLayout::kPositions; ++p)
        DrawButton(dc, layout_.positions[static_cast<size_t>(p)], PositionCode(p), kMarketPanelColour,
                   positionMask & (1u << p));
    // The first kFieldSkills icons are field skills; the ones after are keeper skills numbered
    // again from 0, so icon 12 is keeper skill 2.
    for (int i = 0; i < PlayerSearchLayout::kSkills; ++i) {
        const Rect& icon = layout_.skills[static_cast<size_t>(i)];
        const bool keeper = i >= PlayerSearchLayout::kFieldSkills;
        DrawSkillIcon(dc, icon, keeper, keeper ? i - PlayerSearchLayout::kFieldSkills : i, kShownSkillLevel);
        if (skillMask & (1u << i))
            dc.InvertRect(icon);
    }
    // Badge t takes its colour from g_talentColours at index t and reads bit t of talentMask.
    for (int t = 0; t < PlayerSearchLayout::kTalents; ++t) {
        const Rect& badge = layout_.talents[static_cast<size_t>(t)];
        DrawShadedOctagon(g_talentColours[static_cast<size_t>(t)], badge, dc);
        if (talentMask & (1u << t))
            dc.InvertRect(badge);
    }
    DrawButton(dc, layout_.domestic, "Domestic", kMarketPanelColour, domesticOnly);
    // The two contract buttons get a font fitted to their own, lower height.
    dc.SelectFont(FontForHeight(layout_.fixedFee.Height() * 2 / 3));
    DrawButton(dc, layout_.fixedFee, "fixed transfer fee", kMarketPanelColour, fixedFeeOnly);
    DrawButton(dc, layout_.endingContract, "ending contract", kMarketPanelColour, endingContractOnly);
    dc.SelectFont(FontForHeight(layout_.search.Height() * 2 / 3));
    DrawButton(dc, layout_.search, "search", kMarketPanelColour, false);
    DrawButton(dc, layout_.negotiation, "negotiation", kMarketPanelColour, false);
    DrawButton(dc, layout_.information, "information", kMarketPanelColour, false);
    const Rect& close = layout_.close;
    // The close button is copied from the cancel picture in the dialog-button bitmap, not drawn as
    // a button.
    dc.BitBlt(close.left, close.top, close.Width(), close.Height(), g_bmpDButtons, kCancelPicture.x,
              kCancelPicture.y, RasterOp::Copy);
}

void CPlayerSearchDlg::DrawResultList(DeviceContext& dc) const {
    // The headings and rows share a font two thirds of a row's height.
    dc.SelectFont(FontForHeight(layout_.RowHeight() * 2 / 3));
    for (int c = 0; c < PlayerSearchLayout::kColumns; ++c) {
        const Rect& head = layout_.headers[static_cast<size_t>(c)];
        DrawCushionButton(head, "", Skin(kMarketHeaderColour), dc, kShadeLimit);
        dc.DrawText(kPlayerSearchHeadings[c], head, TextCentred);
    }
    for (int line = 0; line < kShownRows; ++line) {
        const Rect r = layout_.Row(line);
        // Lines past the end of the results stay as background, so an empty list draws only the
        // headings.
        const int entry = firstShownRow + line;
        if (entry >= static_cast<int>(results_.size()))
            continue;
        const CPlayer& p = *results_[static_cast<size_t>(entry)];
        // Club names and league levels are read at the player's own index, so the three result
        // vectors must stay the same length.
        const auto index = static_cast<size_t>(entry);
        auto cell = [&](int column) { return layout_.Cell(column, r); };
        dc.SetTextColour(RowColour(p));
        DrawPlayerSearchLeft(dc, p.GetDisplayName(false), cell(0));
        dc.DrawText(PositionWithAlternative(p), cell(1), TextCentred);
        dc.DrawText(Format("%d", p.GetStrengthClass()), cell(2), TextCentred);
        DrawRowTalentBadge(dc, cell(3), p.GetTalent());
        dc.DrawText(Format("%d", p.GetAge()), cell(4), TextCentred);
        // A player who is not professional shows 1 in the contract column.
        dc.DrawText(Format("%d", p.IsProfessional() ? p.contractYears : 1), cell(5), TextCentred);
        dc.DrawText(Format("%d", resultLeagueLevels_[index]), cell(6), TextCentred);
        DrawPlayerSearchLeft(dc, resultClubNames_[index], cell(7));
        // The colour is set back after each row, before the next row picks its own.
        dc.SetTextColour(Skin(kTextColour));
        // The selection is inverted over the drawn texts. selectedRow counts results, not shown
        // lines, so a selection scrolled out of view is not drawn.
        if (entry == selectedRow)
            dc.InvertRect(r);
    }
    DrawScrollBar(dc);
}

// The bar stands only beside a list longer than its rows.
void CPlayerSearchDlg::DrawScrollBar(DeviceContext& dc) const {
    const int count = static_cast<int>(results_.size());
    // For example, 12 results with 8 rows shown draw the bar, but 8 results do not.
    if (count > kShownRows)
        DrawListScrollBar(dc, layout_.scrollBar, firstShownRow, count, kShownRows);
}
