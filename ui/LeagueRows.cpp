/*
 * Builds the row painters that the league's tables share. Every painter starts by filling its row
 * with a shaded gradient and choosing a font and text colour scaled to the row's height, and only
 * then draws its text, so no text is written in a stale font or colour. Heading rows take the
 * heading colour, and plain rows take the even or odd row colour. A position marker repaints one
 * cell and must come after its row's fill, since the fill would otherwise cover it.
 */
#include "ui/LeagueRows.h"

#include <algorithm>

#include "ui/CupPageRows.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/League.h"

namespace {

// One shading amount for rows, headings and markers, so a marked cell shades the same way as the
// row around it.
constexpr int kRowShade = 16;

}  // namespace

Font LeagueRowFont(int rowHeight) { return Font::Point(g_fontFaceName, rowHeight * kTenthsPerPixelOfHeight); }

void BeginLeagueRow(DeviceContext& dc, const Rect& row, int rowHeight, bool even, bool user) {
    FillGradientRect(row, Skin(even ? kCupEvenRowColour : kCupOddRowColour), false, kRowShade, dc);
    dc.SelectFont(LeagueRowFont(rowHeight));
    dc.SetTextColour(user ? Skin(kCupTextColour) ^ kUserTextFlip : Skin(kCupTextColour));
}

namespace {

void BeginHeading(DeviceContext& dc, const Rect& row, int rowHeight) {
    FillGradientRect(row, Skin(kLeagueHeadingColour), false, kRowShade, dc);
    dc.SelectFont(LeagueRowFont(rowHeight));
    dc.SetTextColour(Skin(kCupTextColour));
}

}  // namespace

CupPageBlock LeagueHeading(const std::string& text, unsigned format) {
    // Text and format are captured by value because the block is drawn later, when the caller's
    // string may no longer exist.
    return {1, [text, format](DeviceContext& dc, const Rect& r, int rowHeight) {
                BeginHeading(dc, r, rowHeight);
                dc.DrawText(text, r, format);
            }};
}

CupPageBlock LeagueColumnHeads(std::vector<std::string> heads, std::function<Rect(int, const Rect&)> cells) {
    // The heads and the cell function are moved into the lambda, so the block owns them for as
    // long as it is kept.
    return {1, [heads = std::move(heads), cells = std::move(cells)](DeviceContext& dc, const Rect& r, int rowHeight) {
                BeginHeading(dc, r, rowHeight);
                // Each heading keeps the row's size unless its own column is
                // too narrow for it.
                for (size_t c = 0; c < heads.size(); ++c)
                    DrawCupCell(dc, heads[c], cells(static_cast<int>(c), r));
            }};
}

CupPageBlock LeagueEmptyRow(bool even) {
    return {1, [even](DeviceContext& dc, const Rect& r, int rowHeight) { BeginLeagueRow(dc, r, rowHeight, even, false); }};
}

void DrawTableMark(const CLeague& league, int position, const Rect& cell, DeviceContext& dc) {
    // The league file may keep fewer markers than the table has positions.
    if (position < 1 || position > static_cast<int>(league.extraBytes.size()))
        return;
    // Positions count from 1 and the markers from 0: position 3 reads extraBytes[2].
    const int marker = league.extraBytes[static_cast<size_t>(position - 1)];
    // A marker past the colours comes only from a damaged save.
    if (marker == 0 || marker >= static_cast<int>(g_tableMarkColours.size()))
        return;
    FillGradientRect(cell, g_tableMarkColours[static_cast<size_t>(marker)], false, kRowShade, dc);
}
