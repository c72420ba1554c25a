/*
 * Draws the blocks of rows that the cup pages are stacked from, and the cells those pages share. A
 * page is a list of CupPageBlock, each a row count with a drawing function. DrawCupPage counts the
 * rows, clamps the first row and hands the list to DrawCupRows. DrawCupRows gives every row the
 * same height and calls a block's draw only when some of its rows show. The block factories
 * capture what they draw by value, so a block can be drawn after the call that made it. Badges are
 * cut from two shared bitmaps: a flag sheet for international cups and a cup badge sheet for
 * national ones.
 */
#include "ui/CupPageRows.h"

#include <algorithm>

#include "platform/Text.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Cup.h"
#include "world/Team.h"

namespace {

// Flag and cup-badge cells.
constexpr int kBadgeWidth = 60;
constexpr int kBadgeHeight = 40;
// In a national cup, a participant's nation entry of 0 marks an amateur side instead of a league
// level.
constexpr int kAmateurLevel = 0;

// International cups show flags. A playoff counts as one only when its stage settings mark it as
// played between national teams.
bool IsInternational(const CCup& cup) {
    switch (cup.kind) {
        case kCupContinental:
        case kCupContinentalSuper:
        case kCupChampionship:
        case kCupWorldCup:
        case kCupOlympia:
            return true;
        case kCupPlayoff:
            // A playoff without stage settings counts as national instead of indexing an empty
            // vector.
            return !cup.stageSettings.empty() && cup.stageSettings[kPlayoffNationalTeams] == 1;
        default:
            return false;
    }
}

}  // namespace

Font CupRowFont(int rowHeight) {
    // The font is three quarters of the row height and at least one pixel: a 20-pixel row gives
    // 15, scaled to the font's tenths.
    return Font::Point(g_fontFaceName, std::max(1, rowHeight * 3 / 4) * kTenthsPerPixelOfHeight);
}

int CupPageRowCount(const std::vector<CupPageBlock>& blocks) {
    int rows = 0;
    for (const CupPageBlock& b : blocks)
        rows += b.rows;
    return rows;
}

void DrawCupRows(const std::vector<CupPageBlock>& blocks, int visibleRows, int firstRow, const Rect& r,
                 DeviceContext& dc) {
    // The device context's state is saved, so the clip, modes, fonts and colours the blocks choose
    // do not outlast the call.
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    // Rows without a painter of their own show the plain colour too.
    dc.FillRect(r, Skin(kCupOddRowColour));
    // Without rows there is no height to divide the area by.
    if (visibleRows > 0 && !blocks.empty()) {
        dc.SetClipRect(r);
        // Integer division leaves the remainder below the last row unused: 205 pixels over 10 rows
        // gives 20-pixel rows and 5 pixels over.
        const int rowHeight = r.Height() / visibleRows;
        // row is the on-screen row of the current block's first row, negative for rows scrolled
        // off above: with firstRow 3, the first block starts at row -3.
        int row = -firstRow;
        for (const CupPageBlock& b : blocks) {
            // A block is drawn when any of its rows overlaps rows 0 to visibleRows-1. A block cut
            // at the top gets a rectangle reaching above r, and the clip rectangle trims it.
            if (row + b.rows > 0 && row < visibleRows) {
                const int top = r.top + row * rowHeight;
                b.draw(dc, {r.left, top, r.right, top + b.rows * rowHeight}, rowHeight);
            }
            row += b.rows;
        }
        // A row's shading reaches one line past its bottom: the rest of the
        // area is filled after the last row.
        const int end = r.top + std::min(row, visibleRows) * rowHeight;
        if (end < r.bottom)
            dc.FillRect({r.left, std::max(r.top, end), r.right, r.bottom}, Skin(kCupOddRowColour));
    }
    dc.Restore(saved);
}

void DrawCupPage(const std::vector<CupPageBlock>& blocks, int visibleRows, int& firstRow, int& scrollRange,
                 const Rect& r, DeviceContext& dc) {
    const int total = CupPageRowCount(blocks);
    // 30 rows with 12 visible clamp firstRow to 0..18; when there are fewer rows than visible
    // ones, total - visibleRows is negative and firstRow becomes 0.
    firstRow = std::max(0, std::min(firstRow, total - visibleRows));
    DrawCupRows(blocks, visibleRows, firstRow, r, dc);
    // PageScrollRange(30, 12) gives 30 - 11 = 19, one position for each first row from 0 to 18.
    scrollRange = PageScrollRange(total, visibleRows);
}

const CTeam* CupParticipant(const CCup& cup, int participant) {
    // An index outside the participant list gives null, which DrawCupTeamCell draws as an empty
    // cell.
    return participant >= 0 && participant < static_cast<int>(cup.participants.size())
               ? cup.participants[static_cast<size_t>(participant)]
               : nullptr;
}

bool IsUserParticipant(const CCup& cup, int participant) { return IsUserTeam(CupParticipant(cup, participant)); }

void DrawCupBadge(const CCup& cup, int participant, const Rect& r, DeviceContext& dc) {
    // The nation is read from participantNations, which is bounds-checked on its own, apart from
    // the participant list.
    if (participant < 0 || participant >= static_cast<int>(cup.participantNations.size()))
        return;
    const int nation = cup.participantNations[static_cast<size_t>(participant)];
    if (IsInternational(cup)) {
        if (nation == kUnknownNation)
            return;
        // The flag sheet holds kFlagsPerRow flags of 60 × 40 pixels in each row, so the nation
        // number picks a column by remainder and a row by quotient.
        const int x = nation % kFlagsPerRow * kBadgeWidth, y = nation / kFlagsPerRow * kBadgeHeight;
        dc.StretchBlt(r, g_bmpFlags, {x, y, x + kBadgeWidth, y + kBadgeHeight}, RasterOp::Copy);
        return;
    }
    // In a national super cup, an entry of 0 picks the sheet's second badge, 40 pixels down, and
    // that badge is drawn without a label.
    const bool superCupSide = cup.kind == kCupNationalSuper && nation == kAmateurLevel;
    const int y = superCupSide ? kBadgeHeight : 0;
    dc.StretchBlt(r, g_bmpPkView, {0, y, kBadgeWidth, y + kBadgeHeight}, RasterOp::Copy);
    if (superCupSide)
        return;
    const Colour old = dc.SetTextColour(kWhite);
    dc.DrawText(nation == kAmateurLevel ? std::string("A") : Format("%d", nation), r, TextCentred);
    // The caller's text colour is restored, so the team name drawn next keeps the colour its row
    // chose.
    dc.SetTextColour(old);
}

void DrawCupTeamCell(const CCup& cup, int participant, const Rect& r, DeviceContext& dc) {
    const CTeam* team = CupParticipant(cup, participant);
    if (!team)
        return;
    // The badge is 3/2 of the cell height, the same proportion as the 60 × 40 badges: a 24-pixel
    // cell gives a 36-pixel badge inset one pixel top and bottom, and the name starts 4 pixels
    // after it.
    const int badgeWidth = r.Height() * 3 / 2;
    DrawCupBadge(cup, participant, {r.left, r.top + 1, r.left + badgeWidth, r.bottom - 1}, dc);
    dc.DrawText(team->name, {r.left + badgeWidth + 4, r.top, r.right, r.bottom},
                TextLeft | TextVCenter | TextSingleLine);
}

CupPageBlock CupHeading(const std::string& text, int colour) {
    // The text is captured by value, so the block does not depend on the caller's string when it
    // is drawn later.
    return {1, [text, colour](DeviceContext& dc, const Rect& r, int rowHeight) {
                FillGradientRect(r, Skin(colour), true, kShadeLimit, dc);
                dc.SelectFont(CupRowFont(rowHeight));
                dc.SetTextColour(g_skinColours[kCupTextColour]);
                dc.DrawText(text, r, TextCentred);
            }};
}

CupPageBlock CupColumnHeads(std::vector<std::string> heads, std::function<Rect(int, const Rect&)> cells,
                            int colour) {
    // cells maps a column index and the row rectangle to that column's cell; heads and cells are
    // moved into the block, which owns them.
    return {1, [heads = std::move(heads), cells = std::move(cells), colour](DeviceContext& dc, const Rect& r,
                                                                           int rowHeight) {
                FillGradientRect(r, Skin(colour), false, kShadeLimit, dc);
                dc.SelectFont(CupRowFont(rowHeight));
                dc.SetTextColour(g_skinColours[kCupTextColour]);
                for (size_t c = 0; c < heads.size(); ++c)
                    DrawFittingText(dc, heads[c], cells(static_cast<int>(c), r), TextLeft | TextVCenter | TextSingleLine);
            }};
}

std::string CupGroupName(int group, bool secondStage) {
    // Second-stage groups count letters from 1: group 1 is A and group 3 is C.
    return secondStage ? "group " + std::string(1, static_cast<char>('A' + group - 1)) : Format("group %d", group);
}

void BeginCupRow(DeviceContext& dc, const Rect& row, int rowHeight, bool even, bool user) {
    // The user's team colour overrides the even and odd colours, and its text is black.
    const int colour = user ? kCupHighlightColour : even ? kCupEvenRowColour : kCupOddRowColour;
    FillGradientRect(row, g_skinColours[static_cast<size_t>(colour)], true, kShadeLimit, dc);
    dc.SelectFont(CupRowFont(rowHeight));
    dc.SetTextColour(user ? kBlack : g_skinColours[kCupTextColour]);
}

void DrawCupCell(DeviceContext& dc, const std::string& text, const Rect& cell) {
    DrawFittingText(dc, text, cell, TextLeft | TextVCenter | TextSingleLine);
}

CupPageBlock CupGap(int rows) {
    // Draws nothing; its rows show the odd-row colour that DrawCupRows filled the whole area with
    // first.
    return {rows, [](DeviceContext&, const Rect&, int) {}};
}
