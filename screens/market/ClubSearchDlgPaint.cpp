/*
 * Paints the club search dialog. OnPaint lays out every part from the client rectangle into
 * layout_, then draws the frame, each shown column, the selected team's card in kSearchTeam mode
 * and the footer with the mode's buttons. RepaintColumns paints a range of columns straight onto
 * the window's surface, using the same tools that SelectColumnTools gives the whole paint, so a
 * change of selection needs no full repaint. Each column starts at its firstShown entry and shows
 * its selection inverted. A player row's colour comes from his nomination status in the
 * international mode and from his transfer state in the other modes.
 */
#include <algorithm>
#include <string>

#include "platform/Text.h"
#include "screens/market/ClubSearchDlg.h"
#include "screens/market/MarketColours.h"
#include "screens/market/PlayerPoolPages.h"
#include "screens/market/PlayerRowTexts.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

// The columns in the skin's colours; the selected entry of each is shown
// inverted, a player's colour tells his transfer state or, when the
// national squad is chosen, his standing for it.

namespace {

// The gap, in pixels, that DrawLeft leaves between a cell's left edge and its text.
constexpr int kCellPadding = 3;
// Headings in column order; the player column draws kPlayerHeadings over its five fields instead
// of its entry here.
constexpr const char* kColumnHeadings[ClubSearchLayout::kColumns] = {"continent", "nation", "league", "team", "name"};
constexpr const char* kPlayerHeadings[ClubSearchLayout::kPlayerFields] = {"name", "pos", "st", "tal", "ag"};
// Skin colours of the nomination statuses other than "available".
constexpr int kNominationColours[] = {9, 16, 14, 15};

// The cell is taken by value, so the padding moves only this copy's left edge; the text stays on
// one line, centred vertically.
void DrawLeft(DeviceContext& dc, const std::string& text, Rect cell) {
    cell.left += kCellPadding;
    dc.DrawText(text, cell, TextLeft | TextVCenter | TextSingleLine);
}

// The cushion button gets no caption of its own and the heading is drawn centred over it; an empty
// text gives a plain header piece.
void DrawHeader(DeviceContext& dc, const Rect& r, const char* text) {
    DrawCushionButton(r, "", Skin(kMarketHeaderColour), dc, kShadeLimit);
    dc.DrawText(text, r, TextCentred);
}

}  // namespace

// The layout is worked out again on each paint from the current client rectangle, so a resized
// window is laid out anew. The save and restore keep the modes and font chosen here out of the
// caller's device context.
void CClubSearchDlg::OnPaint(DeviceContext& dc) {
    layout_ = LayOutClubSearch(ClientRect());
    const int saved = dc.Save();
    DrawDialogFrame(dc, ClientRect(), layout_.titleBand, Title());
    SelectColumnTools(dc);
    // ColumnCount leaves out the player column in kSearchTeam mode, where the team's card is
    // painted in its place.
    for (int column = 0; column < ColumnCount(); ++column)
        DrawColumn(dc, column);
    if (mode_ == kSearchTeam) {
        // The last argument is 0 when the selected team is the manager's own club and 1 for any
        // other club.
        if (const CTeam* team = SelectedTeam())
            team->DrawInfoPanel(layout_.infoPanel, Skin(kMarketPanelColour), dc, team == g_manager.club ? 0 : 1);
    }
    DrawFooter(dc);
    dc.Restore(saved);
}

// The font is three quarters of the row height, so rows 12 pixels high get a font 9 high.
void CClubSearchDlg::SelectColumnTools(DeviceContext& dc) const {
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    dc.SelectFont(FontForHeight(layout_.rowHeight * 3 / 4));
}

// Each column fills its own ground, headers to scroll bar, so nothing of
// what stood there before stays.
void CClubSearchDlg::RepaintColumns(int first, int last) {
    // The drawing goes onto the window's own surface rather than through a paint message; the save
    // and restore confine the selected tools to this repaint.
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    SelectColumnTools(dc);
    for (int column = first; column <= last; ++column)
        DrawColumn(dc, column);
    dc.Restore(saved);
}

void CClubSearchDlg::DrawColumn(DeviceContext& dc, int column) const {
    const auto c = static_cast<size_t>(column);
    if (column == kPlayerColumn) {
        for (int f = 0; f < ClubSearchLayout::kPlayerFields; ++f)
            DrawHeader(dc, layout_.playerHeaders[static_cast<size_t>(f)], kPlayerHeadings[f]);
        // The strip from the rows' right edge to the header's right edge, above the scroll bar, is
        // filled as an empty header so the header line spans the whole column.
        DrawHeader(dc, Rect{layout_.columns[c].right, layout_.headers[c].top, layout_.headers[c].right,
                            layout_.headers[c].bottom},
                   "");
    } else {
        DrawHeader(dc, layout_.headers[c], kColumnHeadings[column]);
    }
    // The ground is filled before any row, and the row text is drawn transparently over it.
    FillGradientRect(layout_.columns[c], Skin(kMarketEvenRowColour), true, kShadeLimit, dc);
    const int count = GetColumnCount(column);
    // At most kShownRows rows are drawn, counted from firstShown; the loop stops at the end of the
    // list, so a short list leaves the lower ground empty.
    for (int line = 0; line < ClubSearchLayout::kShownRows; ++line) {
        const int entry = firstShown[c] + line;
        if (entry >= count)
            break;
        const Rect row = layout_.Row(column, line);
        if (column == kPlayerColumn)
            DrawPlayerRow(dc, row, *SelectedTeam()->squad[static_cast<size_t>(entry)]);
        else
            DrawLeft(dc, EntryName(column, entry), row);
        // The inversion has to come after the text is drawn. A selection outside the shown rows
        // leaves every row uninverted.
        if (entry == selection[c])
            dc.InvertRect(row);
    }
    DrawScrollBar(dc, column);
}

void CClubSearchDlg::DrawPlayerRow(DeviceContext& dc, const Rect& row, const CPlayer& player) const {
    Colour colour = Skin(kTextColour);
    // In the international mode the nomination status alone decides the colour and the transfer
    // state is not shown. Any status except kAvailable indexes kNominationColours in enum order,
    // so kOtherNationality takes the first entry.
    if (mode_ == kSelectInternational) {
        const Nomination status = NominationOf(player);
        if (status != kAvailable)
            colour = Skin(kNominationColours[status]);
    } else if (player.HasChangedTeam()) {
        colour = Skin(kChangedTeamColour);
    } else if (player.IsOnTransferList(false)) {
        colour = Skin(kListedColour);
    }
    dc.SetTextColour(colour);
    DrawLeft(dc, player.GetDisplayName(false), layout_.Field(0, row));
    dc.DrawText(PositionWithAlternative(player), layout_.Field(1, row), TextCentred);
    dc.DrawText(Format("%d", player.GetStrengthClass()), layout_.Field(2, row), TextCentred);
    DrawRowTalentBadge(dc, layout_.Field(3, row), player.GetTalent());
    dc.DrawText(Format("%d", player.GetAge()), layout_.Field(4, row), TextCentred);
    // The skin's text colour is set back so that the next row, and anything drawn after the rows,
    // starts from it.
    dc.SetTextColour(Skin(kTextColour));
}

void CClubSearchDlg::DrawScrollBar(DeviceContext& dc, int column) const {
    const Rect& bar = layout_.scrollBars[static_cast<size_t>(column)];
    FillGradientRectHorz(bar, Skin(kMarketBarColour), true, kShadeLimit, dc);
    // LastFirstShown is the highest first row the column can have; a value of zero or less means
    // the column has no thumb, only the bar's ground.
    const int last = LastFirstShown(column);
    if (last <= 0)
        return;
    const int side = bar.Width();
    // A column keeps where it stood when a shorter list takes its place: the
    // thumb stays at the bar's end rather than below it.
    const int shown = std::min(firstShown[static_cast<size_t>(column)], last);
    // The thumb is a square as wide as the bar, moving over the bar's height less its own side.
    // With a bar 288 high and 14 wide, shown 5 and last 10, y = top + 274 * 5 / 10 = top + 137.
    const int y = bar.top + (bar.Height() - side) * shown / last;
    dc.StretchBlt(Rect{bar.left, y, bar.right, y + side}, g_bmpScrollBar,
                  Rect{kScrollThumbCell.x, kScrollThumbCell.y, kScrollThumbCell.x + kScrollBarCell,
                       kScrollThumbCell.y + kScrollBarCell},
                  RasterOp::Copy);
}

void CClubSearchDlg::DrawFooter(DeviceContext& dc) const {
    if (mode_ == kSelectInternational) {
        // The status line is drawn only in the international mode; the selected player's name and
        // status go in front of the squad line.
        std::string line = SquadLine();
        if (const CPlayer* player = SelectedPlayer())
            line = player->GetDisplayName(false) + ": " + NominationText(NominationOf(*player)) + "     " + line;
        DrawLeft(dc, line, layout_.statusLine);
    }
    // One row of labels per mode; a null label leaves that button undrawn.
    static constexpr const char* kLabels[][ClubSearchLayout::kActionButtons] = {
        {"negotiate", "information"}, {"nominate", nullptr}, {"inquiry", nullptr}};
    // kSearchByClub uses row 0 and kSelectInternational row 1; any other mode, kSearchTeam
    // included, uses row 2.
    const int modeRow = mode_ == kSearchByClub ? 0 : mode_ == kSelectInternational ? 1 : 2;
    // The button font is two thirds of the button height. It replaces the column font for the rest
    // of the paint, and OnPaint's restore then gives the caller back its own font.
    dc.SelectFont(FontForHeight(layout_.actions[0].Height() * 2 / 3));
    for (int b = 0; b < ClubSearchLayout::kActionButtons; ++b)
        if (const char* label = kLabels[modeRow][b])
            DrawBevelButton(layout_.actions[static_cast<size_t>(b)], label, Skin(kMarketPanelColour), dc, 0);
    const Rect& close = layout_.close;
    // The close picture is copied unscaled from the buttons bitmap at kCancelPicture, at the close
    // rectangle's size.
    dc.BitBlt(close.left, close.top, close.Width(), close.Height(), g_bmpDButtons, kCancelPicture.x, kCancelPicture.y,
              RasterOp::Copy);
}
