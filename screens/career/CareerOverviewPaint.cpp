// The career dialog's frame and its career overview: the two lists with
// their scroll bars, the successes of the selected line with a row of
// pictures under each title count.
#include <algorithm>
#include <string>

#include "platform/Text.h"
#include "screens/career/CareerDlg.h"
#include "screens/career/CareerDlgPaintParts.h"
#include "screens/market/MarketColours.h"
#include "screens/market/PlayerRowTexts.h"
#include "ui/DialogFrame.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"

namespace {

using OverviewParts = CareerOverviewLayout;

constexpr int kYearWidth = 48;
constexpr int kIconIndent = 4;
constexpr int kMostIcons = 200;
constexpr const char* kListHeadings[CareerOverview::kLists] = {"clubs", "national teams"};

// Labels are looked up by counter index, so their order must match the order of Successes::counts.
constexpr const char* kClubLabels[CareerOverview::kClubCounters] = {
    "reached contract targets", "promotions", "championships", "cups", "champion cups", "continental cups",
    "misc. cups", "matches", "points"};
constexpr const char* kNationalLabels[CareerOverview::kNationalCounters] = {
    "continental championships", "world championships", "olympic champion", "international matches"};
// The pictures of the title counts, in the order of the labels.
constexpr IconCells kClubIcons[] = {
    {{480, 0}, {360, 0}},  {{480, 0}, {320, 0}},  {{280, 80}, {160, 80}}, {{440, 80}, {320, 80}},
    {{440, 80}, {320, 80}}, {{440, 80}, {360, 80}}, {{440, 80}, {400, 80}}};
// The national pictures cover only the first three counts; international matches has none.
constexpr IconCells kNationalIcons[] = {{{440, 80}, {400, 80}}, {{440, 80}, {360, 80}}, {{440, 80}, {320, 80}}};

// One picture for each unit, at most 200, from the line's left: spaced so
// that they fill half the line, but never wider apart than a picture.
void DrawIconRow(DeviceContext& dc, const Rect& line, const IconCells& cells, uint32_t count) {
    // Counts above 200 still draw 200 pictures. A count of zero draws nothing, which also keeps
    // the division below from seeing zero.
    const int shown = static_cast<int>(std::min<uint32_t>(count, kMostIcons));
    if (shown == 0)
        return;
    const int side = line.Height();
    const int step = std::min(line.Width() / 2 / shown, side);
    for (int i = 0; i < shown; ++i) {
        const int left = line.left + kIconIndent + i * step;
        DrawMaskedIcon(dc, {left, line.top, left + side, line.bottom}, cells);
    }
}

// The order decides the text: a current post shows a dash whatever its other fields hold.
// Otherwise a dismissal wins over a normal ending, whose wording depends on the list.
std::string OutletText(const CareerOverview::Successes& s, bool national) {
    if (s.current)
        return "-";
    if (s.dismissed)
        return Format("dismissal (%d)", s.endYear);
    return Format(national ? "resign (%d)" : "contract ended (%d)", s.endYear);
}

}  // namespace

// The frame comes first, then the mode's content, then the button pictures on top. Save and
// Restore around everything keep the fonts selected by the painters from outliving this paint.
void CCareerDlg::OnPaint(DeviceContext& dc) {
    const int saved = dc.Save();
    DrawDialogFrame(dc, ClientRect(), overviewLayout_.titleBand, Title());
    if (mode_ == kOverview)
        PaintOverview(dc);
    else
        PaintPage(dc);
    const Rect ok = CareerOkButton(ClientRect());
    dc.BitBlt(ok.left, ok.top, ok.Width(), ok.Height(), g_bmpDButtons, kOkPicture.x, kOkPicture.y,
              RasterOp::Copy);
    // Only the own-club mode gets a cancel picture, at the lower left.
    if (mode_ == kOwnClub) {
        const Rect cancel = CareerCancelButton(ClientRect());
        dc.BitBlt(cancel.left, cancel.top, cancel.Width(), cancel.Height(), g_bmpDButtons, kCancelPicture.x,
                  kCancelPicture.y, RasterOp::Copy);
    }
    dc.Restore(saved);
}

void CCareerDlg::PaintOverview(DeviceContext& dc) const {
    for (int list = 0; list < CareerOverview::kLists; ++list)
        PaintList(dc, list);
    PaintSuccesses(dc);
}

// The heading and the gradient background come first. Then the visible rows follow from
// Scroll(list) onward, each with its year in a 48-pixel column and the name after it.
void CCareerDlg::PaintList(DeviceContext& dc, int list) const {
    const OverviewParts& l = overviewLayout_;
    const OverviewParts::List& part = l.lists[static_cast<size_t>(list)];
    DrawCareerHeading(dc, part.heading, kListHeadings[list]);
    FillGradientRect(part.area, Skin(kMarketEvenRowColour), true, kShadeLimit, dc);
    const int lineCount = overview_.LineCount(list);
    const int first = Scroll(list);
    dc.SelectFont(FontForHeight(l.ListRow(list, 0).Height()));
    // Because of <=, the loop reaches index lineCount, so it draws lineCount + 1 lines in all;
    // this matches the total given to the scroll bar below.
    for (int row = 0; row < kShownLines && first + row <= lineCount; ++row) {
        const Rect line = l.ListRow(list, row);
        const CareerOverview::Line shown = overview_.LineAt(list, first + row);
        DrawCellLeft(dc, Format("%d", shown.year), {line.left, line.top, line.left + kYearWidth, line.bottom});
        DrawCellLeft(dc, shown.name, {line.left + kYearWidth, line.top, line.right, line.bottom});
        // Only the selected line of the selected list is inverted, so the other list shows no
        // highlight.
        if (list == selectedList_ && first + row == selectedLine_)
            dc.InvertRect(line);
    }
    DrawScrollArrows(dc, part.up, part.down);
    DrawListScrollBar(dc, part.bar, first, lineCount + 1, kShownLines);
}

// A club's nine counts and how it ended in nineteen lines, a title count's
// pictures in the line under it; a national team's four in nine.
void CCareerDlg::PaintSuccesses(DeviceContext& dc) const {
    const OverviewParts& l = overviewLayout_;
    DrawCareerHeading(dc, l.successesHeading, "successes");
    FillGradientRect(l.successes, Skin(kMarketOddRowColour), true, kShadeLimit, dc);
    // The successes always follow the selected line, so the list holding the selection decides
    // between the club and national labels and pictures.
    const bool national = selectedList_ == CareerOverview::kNationalTeams;
    const CareerOverview::Successes s = overview_.SuccessesAt(selectedList_, selectedLine_);
    const int counters = static_cast<int>(s.counts.size());
    // Each counter takes a label line with an icon line under it, plus one outlet line at the end.
    // A club's nine counters give 19 lines; a national team's four give 9.
    const int lines = 2 * counters + 1;
    // Only the first counters have pictures: seven of the club's nine (matches and points have
    // none) and three of the national four.
    const int iconRows = static_cast<int>(national ? std::size(kNationalIcons) : std::size(kClubIcons));
    // The font is sized for four thirds of one line's height.
    dc.SelectFont(FontForHeight(l.SuccessLine(0, lines).Height() * 4 / 3));
    for (int k = 0; k < counters; ++k) {
        const Rect line = l.SuccessLine(2 * k, lines);
        DrawCellLeft(dc, national ? kNationalLabels[k] : kClubLabels[k], line);
        DrawCellRight(dc, Format("%d", s.counts[static_cast<size_t>(k)]), line);
        if (k < iconRows)
            DrawIconRow(dc, l.SuccessLine(2 * k + 1, lines), national ? kNationalIcons[k] : kClubIcons[k],
                        s.counts[static_cast<size_t>(k)]);
    }
    // The outlet takes the last line, index lines - 1, after the last counter's icon line.
    const Rect outlet = l.SuccessLine(lines - 1, lines);
    DrawCellLeft(dc, "outlet", outlet);
    DrawCellRight(dc, OutletText(s, national), outlet);
}
