/*
 * Paints the staff search dialog and places the rectangles its click handlers test. OnPaint draws
 * the title, background and the OK and cancel pictures, then DrawFrame places the list, its scroll
 * bar and header, and DrawList places the fourteen row rectangles and fills them from RowTexts.
 * Hit testing therefore uses whatever the last full paint placed, and RepaintList, which redraws
 * only the list, relies on listRect_ from that paint. Column widths are tenths of the list's
 * width, so header titles and row cells start at the same x and line up.
 */
#include <algorithm>

#include "engine/ScreenWords.h"
#include "platform/Text.h"
#include "screens/money/FinancePageParts.h"
#include "screens/money/StaffSearchDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"
#include "world/Nation.h"
#include "world/Player.h"

// The search paints itself in the skin's colours and pictures; every font
// is sized from the height of what it writes.

namespace {

constexpr int kSearchTitleHeight = 30;
constexpr int kSearchInset = 5;
constexpr int kSearchPictureSize = 50;
constexpr int kSearchPictureInset = 10;
constexpr int kSearchButtonRoom = 60;  // below the list, for the two pictures
constexpr int kSearchHeadColour = 3;
constexpr int kSearchFrameColour = 3;
constexpr int kSearchEvenRowColour = 3;
constexpr int kSearchOddRowColour = 4;
constexpr int kSearchSelectionColour = 11;
constexpr int kSearchCellPadding = 4;
// The content height in rows: the list's unit.
constexpr int kSearchContentRows = 20;

// A column's header title and its share of the row's width.
struct SearchColumn {
    const char* title;
    int tenths;  // of the list's width, the scroll bar's included; 0 the rest
};
// The fixed columns add up to eight tenths in both tables; the salary column, marked 0, takes what
// remains of the row.
constexpr SearchColumn kSearchCoachColumns[] = {{"name", 3}, {"attitude", 2}, {"comp.", 1}, {"age", 1}, {"length", 1}, {"salary", 0}};
constexpr SearchColumn kSearchKeeperColumns[] = {{"name", 5}, {"comp.", 2}, {"length", 1}, {"salary", 0}};

template <size_t N>
std::vector<Rect> SearchColumnCells(const SearchColumn (&columns)[N], const Rect& row, int listWidth) {
    std::vector<Rect> cells;
    int left = row.left;
    for (const SearchColumn& c : columns) {
        // The width per tenth is rounded down before it is multiplied: a list 385 pixels wide
        // gives 38 per tenth, so a name column of 3 tenths is 114 pixels.
        const int right = c.tenths == 0 ? row.right : left + listWidth / 10 * c.tenths;
        cells.push_back({left, row.top, right, row.bottom});
        left = right;
    }
    return cells;
}

std::vector<Rect> SearchCells(bool keeperCoach, const Rect& row, int listWidth) {
    return keeperCoach ? SearchColumnCells(kSearchKeeperColumns, row, listWidth)
                       : SearchColumnCells(kSearchCoachColumns, row, listWidth);
}

// Copies the picture at its natural size from g_bmpDButtons, starting at the given point in that
// bitmap, with r's width and height.
void SearchBlit(DeviceContext& dc, const Rect& r, Point picture) {
    dc.BitBlt(r.left, r.top, r.Width(), r.Height(), g_bmpDButtons, picture.x, picture.y, RasterOp::Copy);
}

// Only the sides are padded; the text stays vertically centred in the full height.
Rect SearchPadded(Rect r) {
    r.left += kSearchCellPadding;
    r.right -= kSearchCellPadding;
    return r;
}

}  // namespace

void CStaffSearchDlg::OnPaint(DeviceContext& dc) {
    // The saved state is restored at the end, so the modes and text colour set here do not leak to
    // the caller's context.
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    const Rect client = ClientRect();
    const Rect band{client.left, client.top, client.right, client.top + kSearchTitleHeight};
    DrawDialogTitle(dc, band, keeperCoach_ ? "search for goalkeeper coach" : "search for a assistant coach");
    DrawDialogBackground(dc, Rect{client.left, band.bottom, client.right, client.bottom});
    // The inner rectangle starts at the client's top, but the frame below is given only the part
    // under the title band.
    const Rect inner{client.left + kSearchInset, client.top, client.right - kSearchInset, client.bottom - kSearchInset};
    const int pictureTop = inner.bottom - kSearchPictureInset - kSearchPictureSize;
    // The two 50-pixel pictures sit 10 pixels in from the inner rectangle's bottom corners, cancel
    // on the left and OK on the right, and these rectangles are what the click handler tests.
    cancelRect_ = {inner.left + kSearchPictureInset, pictureTop, inner.left + kSearchPictureInset + kSearchPictureSize,
                   pictureTop + kSearchPictureSize};
    okRect_ = {inner.right - kSearchPictureInset - kSearchPictureSize, pictureTop, inner.right - kSearchPictureInset,
               pictureTop + kSearchPictureSize};
    SearchBlit(dc, cancelRect_, kCancelPicture);
    SearchBlit(dc, okRect_, kOkPicture);
    // DrawFrame must run before DrawList, which reads the list and scroll bar rectangles that
    // DrawFrame sets.
    DrawFrame(Rect{inner.left, band.bottom, inner.right, inner.bottom}, dc);
    DrawList(dc);
    dc.Restore(saved);
}

void CStaffSearchDlg::RepaintList() {
    // Draws straight on the window's surface, outside a paint, with no title, frame or pictures
    // redrawn.
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    const Rect client = ClientRect();
    // Only the background under listRect_ is restored, which wipes the rows and the bar before
    // they are drawn again.
    DrawDialogBackgroundUnder(dc, Rect{client.left, client.top + kSearchTitleHeight, client.right, client.bottom},
                              listRect_);
    DrawList(dc);
    dc.Restore(saved);
}

// The header row stands on the list's box, both in one shadowed frame.
void CStaffSearchDlg::DrawFrame(const Rect& content, DeviceContext& dc) {
    // The row unit r is one twentieth of the content height: for 400 pixels, r is 20, the list
    // starts 40 below the content's top, its header takes the 20 above that, and the list ends 80
    // above the content's bottom to leave the buttons' room.
    const int r = content.Height() / kSearchContentRows;
    listRect_ = {content.left + r, content.top + 2 * r, content.right - r, content.bottom - r - kSearchButtonRoom};
    // The scroll bar is r wide at the list's left edge, so rows and titles both start r to its
    // right.
    scrollBarRect_ = {listRect_.left, listRect_.top, listRect_.left + r, listRect_.bottom};
    const Rect header{listRect_.left, listRect_.top - r, listRect_.right, listRect_.top};
    DrawShadowFrame(Rect{header.left, header.top, listRect_.right, listRect_.bottom}, 4, Skin(kSearchFrameColour),
                    kShadeLimit, dc);
    dc.SelectFont(FontForHeight(r * 3 / 4));
    const Rect titles{header.left + r, header.top, header.right, header.bottom};
    const std::vector<Rect> cells = SearchCells(keeperCoach_, titles, listRect_.Width());
    for (size_t c = 0; c < cells.size(); ++c)
        DrawCushionButton(cells[c], keeperCoach_ ? kSearchKeeperColumns[c].title : kSearchCoachColumns[c].title,
                          Skin(kSearchHeadColour), dc, kShadeLimit);
}

// A candidate's cells, in the columns' order.
std::vector<std::string> CStaffSearchDlg::RowTexts(int i) const {
    const StaffDemand& d = demands_[static_cast<size_t>(i)];
    // A refused candidate keeps his row, with "refused" in place of his salary.
    const std::string salary = d.salary == 0 ? std::string("refused") : FormatEuros(d.salary);
    const std::string length = Format("%d y", d.years);
    const std::string name = StaffCandidateName(*nation_, keeperCoach_, static_cast<size_t>(i));
    if (keeperCoach_)
        return {name, Format("%d", nation_->keeperCoachPool[static_cast<size_t>(i)].code & 0x0F), length, salary};
    const StaffPerson& p = nation_->coachPool[static_cast<size_t>(i)];
    // A world file may hold an attitude beyond the eight names.
    return {name, g_staffAttitudeNames[(p.code >> 4) % kStaffAttitudeCount], Format("%d", p.GetCompetence()),
            Format("%d", AgeFromPackedDate(p.birthday)), length, salary};
}

// Only the candidates' rows are painted; below the last one the dialog's
// picture shows. Each column is written at half the row's height, smaller
// only where one of its texts would be cut.
void CStaffSearchDlg::DrawList(DeviceContext& dc) {
    const int size = PoolSize();
    // The row height is rounded down, so up to 13 pixels at the list's bottom stay unpainted.
    const int rowHeight = listRect_.Height() / kRows;
    const Rect rows{scrollBarRect_.right, listRect_.top, listRect_.right, listRect_.bottom};
    // With 20 candidates and scrollPos_ 10, ten rows get text and the last four stay empty.
    const int shown = std::clamp(size - scrollPos_, 0, kRows);
    std::vector<std::vector<std::string>> texts;
    for (int k = 0; k < shown; ++k)
        texts.push_back(RowTexts(scrollPos_ + k));
    const std::vector<Rect> columns = SearchCells(keeperCoach_, rows, listRect_.Width());
    // The first column is left-aligned and the last right-aligned, both padded; the others are
    // centred in their full cell, and the fitting below measures the same width each column is
    // drawn in.
    const size_t last = columns.size() - 1;
    std::vector<int> tenths;
    for (size_t c = 0; c < columns.size(); ++c) {
        std::vector<std::string> column;
        for (const std::vector<std::string>& row : texts)
            column.push_back(row[c]);
        const Rect cell = c == 0 || c == last ? SearchPadded(columns[c]) : columns[c];
        tenths.push_back(FittingTenths(dc, column, cell.Width(), kTenthsPerPixelOfHeight * rowHeight));
    }
    const Colour text = dc.SetTextColour(Skin(kTextColour));
    for (int k = 0; k < kRows; ++k) {
        const int top = listRect_.top + k * rowHeight;
        const Rect row{rows.left, top, rows.right, top + rowHeight};
        // Every one of the fourteen rectangles is stored, empty rows too, so a click on an empty
        // row yields -1 from ChoiceAt rather than -2.
        rowRects_[static_cast<size_t>(k)] = row;
        if (k >= shown)
            continue;
        const int i = scrollPos_ + k;
        // The stripe follows the candidate's index rather than the row's place, so a candidate
        // keeps his colour while the list scrolls; the selection colour overrides both.
        const int colour = i == selected_ ? kSearchSelectionColour : i % 2 == 0 ? kSearchEvenRowColour : kSearchOddRowColour;
        FillGradientRect(row, Skin(colour), false, kShadeLimit, dc);
        const std::vector<Rect> cells = SearchCells(keeperCoach_, row, listRect_.Width());
        for (size_t c = 0; c < cells.size(); ++c) {
            dc.SelectFont(Font::Point(g_fontFaceName, tenths[c]));
            const std::string& t = texts[static_cast<size_t>(k)][c];
            if (c == 0)
                dc.DrawText(t, SearchPadded(cells[c]), TextLeft | TextVCenter | TextSingleLine);
            else if (c == last)
                dc.DrawText(t, SearchPadded(cells[c]), TextRight | TextVCenter | TextSingleLine);
            else
                dc.DrawText(t, cells[c], TextCentred);
        }
    }
    dc.SetTextColour(text);

    // A list clicked beyond its end on its bar starts at its end.
    scrollPos_ = std::clamp(scrollPos_, 0, std::max(size, 0));
    const Rect& bar = scrollBarRect_;
    FillGradientRectHorz(bar, Skin(kSearchFrameColour), true, kShadeLimit, dc);
    // The knob is drawn only when the pool has more candidates than rows.
    if (size <= kRows)
        return;
    const int side = bar.Width();
    // A list that starts past its last full page keeps the knob at the bar's end.
    const int y = bar.top + (bar.Height() - side) * std::min(scrollPos_, size - kRows) / (size - kRows);
    // The thumb cell of g_bmpScrollBar is stretched to a square as wide as the bar.
    dc.StretchBlt(Rect{bar.left, y, bar.right, y + side}, g_bmpScrollBar,
                  Rect{kScrollThumbCell.x, kScrollThumbCell.y, kScrollThumbCell.x + kScrollBarCell,
                       kScrollThumbCell.y + kScrollBarCell},
                  RasterOp::Copy);
}
