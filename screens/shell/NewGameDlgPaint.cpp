/*
 * Lays out and paints the three pages of the new-game wizard in the skin's colours and bitmaps.
 * LayOut derives every rectangle from pageRect_ in units of a tenth of its height and stores the
 * clickable ones in hit_, which the click and wheel handlers then read. OnPaint runs it before
 * each full paint, so the areas follow the dialog's size and current page. RepaintLists redraws
 * only a page's lists onto the dialog's surface and reuses the areas of the last layout. Nation,
 * league and club texts come from world_ through keys whose high byte is a continent index and
 * whose low byte is a nation index within it.
 */
#include <algorithm>

#include "screens/shell/NewGameDlg.h"
#include "ui/BoxMeasures.h"
#include "ui/DialogFrame.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/Vocabulary.h"
#include "world/World.h"

// The wizard paints its pages itself in the skin's colours and pictures; a
// full paint lays the current page out and stores its click areas.

namespace {

constexpr int kTitleHeight = 30;
constexpr int kButtonSize = 50;
constexpr int kPageInset = 5;
// ORed into a row's skin colour to brighten the selected nation.
constexpr Colour kLighten = 0x606060;
constexpr Point kBackPicture{0, 50};
constexpr Point kNextPicture{0, 0};
// Size of one flag cell in g_bmpFlags; the cells sit ten to a row, as PaintNationRows reads them.
constexpr int kFlagWidth = 60;
constexpr int kFlagHeight = 40;

// kTitles is indexed by page, 0 to 2; kColumnCaptions by page 2 column.
const char* const kTitles[] = {"Start - name and game-type", "Start - adjust game world", "Start - select club"};
const char* const kColumnCaptions[] = {"nation", "league", "team", "continent", "national team"};

// A list box with its caption above and its scroll bar on the left.
struct ListParts {
    Rect caption, list, bar, up, down;
};

// E.g. r {0,0,100,200}, caption 20, bar 10 gives caption {0,0,100,20}, up {0,20,10,30}, bar
// {0,30,10,190}, down {0,190,10,200}, list {10,20,100,200}.
ListParts LayOutList(const Rect& r, int captionHeight, int barWidth) {
    ListParts p;
    p.caption = {r.left, r.top, r.right, r.top + captionHeight};
    const int top = p.caption.bottom;
    p.up = {r.left, top, r.left + barWidth, top + barWidth};
    p.down = {r.left, r.bottom - barWidth, r.left + barWidth, r.bottom};
    p.bar = {r.left, p.up.bottom, r.left + barWidth, p.down.top};
    p.list = {r.left + barWidth, top, r.right, r.bottom};
    return p;
}

// The down arrow goes into the area after up, the numbering the click handlers depend on; the
// caption is not stored, and CaptionOf rebuilds it from the list and arrow.
void PutList(std::array<Rect, CNewGameDlg::kHitAreaCount>& hit, const ListParts& p, int list, int bar, int up) {
    hit[list] = p.list;
    hit[bar] = p.bar;
    hit[up] = p.up;
    hit[up + 1] = p.down;
}

// The caption stands over the whole box, its scroll bar included.
Rect CaptionOf(const Rect& list, const Rect& upArrow, int height) {
    // Fed the list and up arrow from LayOutList, this gives back the same rectangle as its
    // caption.
    return {upArrow.left, list.top - height, list.right, list.top};
}

// A heading bar with its shadow down and to the right, kept inside the page.
void PaintHeading(DeviceContext& dc, const Rect& page, int top, int height, const char* text) {
    const Rect bar{page.left, top, page.right - height, top + height};
    DrawShadowedGradientRect(bar, Skin(3), kShadeLimit, false, false, false, dc);
    dc.DrawText(text, bar, TextCentred);
}

// A list row's text, a little in from the row's left edge; a selected row
// is inverted with its text, which keeps the text readable.
void PaintRowText(DeviceContext& dc, const Rect& row, const std::string& text, bool selected) {
    // The indent is a quarter of the row height, e.g. 5 px for 20 px rows; inverting after drawing
    // turns the text along with its ground.
    const Rect inside{row.left + row.Height() / 4, row.top, row.right, row.bottom};
    dc.DrawText(text, inside, TextLeft | TextVCenter | TextSingleLine);
    if (selected)
        dc.InvertRect(row);
}

void Blit(DeviceContext& dc, const Rect& target, const Bitmap& picture, Point cell, int w, int h) {
    // An empty picture is skipped and leaves the target as it was.
    if (!picture.IsEmpty())
        dc.StretchBlt(target, picture, Rect{cell.x, cell.y, cell.x + w, cell.y + h}, RasterOp::Copy);
}

// The size grows five per pixel of row height with a floor of 60: 20 px rows give 100, 8 px rows
// give 60.
Font RowFont(int rowHeight) { return Font::Point(g_fontFaceName, std::max(60, rowHeight * 5)); }

}  // namespace

// There is no range check here; OnPaint calls it only for pages from 0 up to kFinished.
const char* CNewGameDlg::PageTitle(int page) { return kTitles[page]; }

std::string CNewGameDlg::ContinentName(int continent) const { return world_->continents[continent]->name; }

// Clearing hit_ first keeps the areas of another page from catching clicks; the back and next
// buttons then take the bottom corners.
void CNewGameDlg::LayOut() {
    const Rect client = ClientRect();
    hit_.fill(Rect{});
    backRect_ = {kButtonMargin, client.bottom - kButtonMargin - kButtonSize, kButtonMargin + kButtonSize,
                 client.bottom - kButtonMargin};
    nextRect_ = {client.right - kButtonMargin - kButtonSize, backRect_.top, client.right - kButtonMargin,
                 backRect_.bottom};
    // The page ends above the back and next buttons: reaching to the dialog's
    // foot, its lists would run under them and its texts would outgrow their rows.
    pageRect_ = {client.left + kPageInset, kTitleHeight + kPageInset, client.right - kPageInset,
                 backRect_.top - kPageInset};
    const Rect& pa = pageRect_;
    // u is the layout unit, a tenth of the page height; scroll bars are half a unit wide but at
    // least 8 px.
    const int u = pa.Height() / 10;
    const int bar = std::max(8, u / 2);
    // Page 0: the two start options are a third of the page wide, centred, at 6u and 7u, each a
    // sixteenth of the page high.
    if (page_ == 0) {
        const int w = pa.Width() / 3, h = pa.Height() / 16;
        const int left = pa.Center().x - w / 2;
        hit_[kRealCareer] = {left, pa.top + 6 * u, left + w, pa.top + 6 * u + h};
        hit_[kSelectClub] = {left, pa.top + 7 * u, left + w, pa.top + 7 * u + h};
    } else if (page_ == 1) {
        hit_[kPassivateOthers] = {pa.left, pa.top + u, pa.right, pa.top + 3 * u / 2};
        // Page 1's lists run from 2u to 9u: continents take the left 9/20, and the active and
        // inactive boxes the rest less one unit, each 2/5 of that height at its top and its
        // bottom.
        const int top = pa.top + 2 * u, bottom = pa.top + 9 * u;
        const int split = pa.left + pa.Width() * 9 / 20;
        PutList(hit_, LayOutList({pa.left, top, split, bottom}, u / 2, bar), kContinentList, kContinentBar,
                kContinentUp);
        const int boxHeight = (bottom - top) * 2 / 5;
        const Rect activeBox{split + u, top, pa.right, top + boxHeight};
        const Rect passiveBox{split + u, bottom - boxHeight, pa.right, bottom};
        PutList(hit_, LayOutList(activeBox, u / 2, bar), kActiveList, kActiveBar, kActiveUp);
        PutList(hit_, LayOutList(passiveBox, u / 2, bar), kPassiveList, kPassiveBar, kPassiveUp);
        const int gapTop = activeBox.bottom + u / 4, gapBottom = passiveBox.top - u / 4;
        // The activate and deactivate squares fill the gap between the boxes less a quarter unit
        // on each side, at least 10 px, on either side of the active box's centre; e.g. u 40 gives
        // boxes 112 high, a gap from 122 to 158 below the lists' top and 36 px squares.
        const int side = std::max(10, gapBottom - gapTop);
        const int mid = activeBox.Center().x;
        hit_[kActivate] = {mid - side - u / 2, gapTop, mid - u / 2, gapTop + side};
        hit_[kDeactivate] = {mid + u / 2, gapTop, mid + u / 2 + side, gapTop + side};
    } else {
        const int top = pa.top + u, middle = pa.top + 11 * u / 2, bottom = pa.bottom;
        const int gap = u / 2;
        for (int i = 0; i < kColumnCount; ++i) {
            // Page 2: nation, league and team split the upper band (top to 5.5u) into thirds,
            // continent and national team the lower band into halves; e.g. 600 px gives 200 px and
            // 300 px slots, each narrowed by half a unit.
            const bool upper = i < kContinentColumn;
            const int across = upper ? 3 : 2;
            const int slot = pa.Width() / across;
            const int k = upper ? i : i - kContinentColumn;
            const Rect box{pa.left + k * slot + gap / 2, upper ? top : middle + gap, pa.left + (k + 1) * slot - gap / 2,
                           upper ? middle : bottom};
            // Column i gets list i, bar 5+i and arrows 10+2i and 11+2i.
            PutList(hit_, LayOutList(box, u / 2, bar), i, 5 + i, 10 + 2 * i);
        }
    }
}

void CNewGameDlg::SelectPaintTools(DeviceContext& dc) const {
    // Text draws without a box behind it, stretched bitmaps scale by nearest pixel, and text takes
    // skin colour 7.
    dc.SetBackMode(BackMode::Transparent);
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetTextColour(Skin(7));
}

void CNewGameDlg::PaintBackground(DeviceContext& dc) const {
    const Rect client = ClientRect();
    // A skin without the dialog picture would leave the last page showing beneath.
    if (!DrawDialogBackground(dc, client))
        dc.FillRect(client, Rgb(150, 170, 195));
}

void CNewGameDlg::OnPaint(DeviceContext& dc) {
    // Laying out on each full paint makes hit_ match the current size and page before anything
    // reads it; Save and Restore undo the tools and fonts selected below.
    LayOut();
    const int saved = dc.Save();
    SelectPaintTools(dc);
    PaintBackground(dc);
    const Rect client = ClientRect();
    const Rect title{client.left, client.top, client.right, kTitleHeight};
    // A page out of range, such as kFinished, gets an empty title.
    DrawDialogTitle(dc, title, page_ >= 0 && page_ < kFinished ? PageTitle(page_) : "");
    Blit(dc, backRect_, g_bmpDButtons, kBackPicture, kButtonSize, kButtonSize);
    Blit(dc, nextRect_, g_bmpDButtons, kNextPicture, kButtonSize, kButtonSize);
    if (page_ == 0)
        PaintPage0(dc);
    else if (page_ == 1)
        PaintPage1(dc);
    else if (page_ == 2)
        PaintPage2(dc);
    dc.Restore(saved);
}

// Onto the dialog's picture alone, after a click or a turn of the wheel:
// the current page's lists, each laying its own ground.
void CNewGameDlg::RepaintLists() {
    // Draws onto the dialog's surface rather than into a paint call, with hit_ as the last LayOut
    // left it.
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    SelectPaintTools(dc);
    if (page_ == 0) {
        // The inverted edge beside a button lies outside what the button
        // paints: the background goes back under both first.
        for (int area : {kRealCareer, kSelectClub}) {
            dc.SetClipRect(hit_[area]);
            PaintBackground(dc);
        }
        dc.SetClipRect({});
        PaintStartOptions(dc);
    } else if (page_ == 1) {
        PaintNationLists(dc);
    } else if (page_ == 2) {
        // Captions are not redrawn here; PaintColumn draws them on full paints.
        for (int i = 0; i < kColumnCount; ++i)
            PaintColumnList(dc, i);
    }
    dc.Restore(saved);
}

void CNewGameDlg::PaintPage0(DeviceContext& dc) {
    const Rect& pa = pageRect_;
    const int u = pa.Height() / 10;
    // The headings and start buttons use the half-unit font.
    dc.SelectFont(RowFont(u / 2));
    PaintHeading(dc, pa, pa.top, u / 2, "name and birthday");
    PaintHeading(dc, pa, pa.top + 5 * u, u / 2, "starting options");
    PaintStartOptions(dc);
    controls_.Paint(dc);
}

void CNewGameDlg::PaintStartOptions(DeviceContext& dc) const {
    const char* labels[] = {"real career", "select first club"};
    // Both buttons are drawn plain, then only the chosen option is inverted, so exactly one shows
    // as selected.
    for (int area : {kRealCareer, kSelectClub})
        DrawBevelButton(hit_[area], labels[area], Skin(1), dc, kShadeLimit);
    dc.InvertRect(hit_[startWithClub_ ? kSelectClub : kRealCareer]);
}

void CNewGameDlg::PaintScrollParts(DeviceContext& dc, int listArea, int barArea, int upArea, int count, int shown,
                                   int scroll) const {
    const Rect& bar = hit_[barArea];
    FillGradientRectHorz(bar, Skin(3), false, kShadeLimit, dc);
    Blit(dc, hit_[upArea], g_bmpScrollBar, kScrollUpCell, kScrollBarCell, kScrollBarCell);
    Blit(dc, hit_[upArea + 1], g_bmpScrollBar, kScrollDownCell, kScrollBarCell, kScrollBarCell);
    // A thumb appears only when the list overflows: a square of the bar's width placed in
    // proportion to scroll over count - shown, e.g. a bar 200 high and 10 wide, 20 items in 6 rows
    // and scroll 7 put it 190*7/14 = 95 px down.
    if (count > shown) {
        const int w = bar.Width();
        const int y = bar.top + (bar.Height() - w) * scroll / std::max(1, count - shown);
        Blit(dc, Rect{bar.left, y, bar.right, y + w}, g_bmpScrollBar, kScrollThumbCell, kScrollBarCell, kScrollBarCell);
    }
    // The list frame is drawn last, over the scroll parts' ground.
    DrawEdgedBox(dc, hit_[listArea], Skin(25), Skin(6));
}

void CNewGameDlg::PaintNationRows(DeviceContext& dc, const std::vector<uint16_t>& list, int scroll, int selected,
                                  const Rect& box, int colourIndex) const {
    // Rows start at the scroll index and skip other continents' nations, so only the selected
    // continent fills them, each row inset 2 px.
    const int rowHeight = box.Height() / kNationRows;
    dc.SelectFont(RowFont(rowHeight - 4));
    int row = 0;
    for (int i = std::max(0, scroll); i < static_cast<int>(list.size()) && row < kNationRows; ++i) {
        if (!OnSelectedContinent(list[i]))
            continue;
        const Rect r{box.left + 2, box.top + row * rowHeight + 2, box.right - 2, box.top + (row + 1) * rowHeight - 2};
        const Colour c = i == selected ? (Skin(colourIndex) | kLighten) : Skin(colourIndex);
        DrawShadedRoundRect(r, c, 2, kShadeLimit, dc);
        const int country = CountryOf(list[i]);
        // A flag 1.5 times the row height wide stands at each end; country 23 reads the cell in
        // column 3, row 2 of the sheet, at (180, 80).
        const int fw = r.Height() * 3 / 2;
        const Point cell{country % 10 * kFlagWidth, country / 10 * kFlagHeight};
        Blit(dc, Rect{r.left + 2, r.top, r.left + 2 + fw, r.bottom}, g_bmpFlags, cell, kFlagWidth, kFlagHeight);
        Blit(dc, Rect{r.right - 2 - fw, r.top, r.right - 2, r.bottom}, g_bmpFlags, cell, kFlagWidth, kFlagHeight);
        dc.DrawText(NationName(country), r, TextCentred);
        ++row;
    }
}

void CNewGameDlg::PaintPage1(DeviceContext& dc) {
    const Rect& pa = pageRect_;
    const int u = pa.Height() / 10;
    dc.SelectFont(RowFont(u / 2));
    PaintHeading(dc, pa, pa.top, u / 2, "select active countries");
    DrawBevelButton(hit_[kPassivateOthers], "Passivate all not selected countries", Skin(1), dc, kShadeLimit);
    const int captionHeight = u / 2;
    DrawCushionButton(CaptionOf(hit_[kContinentList], hit_[kContinentUp], captionHeight), "continents (act/ina)",
                      Skin(3), dc, kShadeLimit);
    DrawCushionButton(CaptionOf(hit_[kActiveList], hit_[kActiveUp], captionHeight), "active", Skin(3), dc,
                      kShadeLimit);
    DrawCushionButton(CaptionOf(hit_[kPassiveList], hit_[kPassiveUp], captionHeight), "inactive", Skin(3), dc,
                      kShadeLimit);
    // Activate and deactivate reuse the scroll bar's up and down arrow pictures.
    Blit(dc, hit_[kActivate], g_bmpScrollBar, kScrollUpCell, kScrollBarCell, kScrollBarCell);
    Blit(dc, hit_[kDeactivate], g_bmpScrollBar, kScrollDownCell, kScrollBarCell, kScrollBarCell);
    PaintNationLists(dc);

    // A legend under the lists puts swatches in the second and fourth fifths of the width, in the
    // skin colours 11 and 12 that the active and inactive rows use.
    const int legendTop = pa.top + 9 * u + u / 4;
    dc.SelectFont(RowFont(u / 2));
    const int w = pa.Width() / 5;
    const Rect activeSwatch{pa.left + w, legendTop, pa.left + 2 * w, legendTop + u / 2};
    const Rect activatableSwatch{pa.left + 3 * w, legendTop, pa.left + 4 * w, legendTop + u / 2};
    DrawShadedRoundRect(activeSwatch, Skin(11), 2, kShadeLimit, dc);
    dc.DrawText("active", activeSwatch, TextCentred);
    DrawShadedRoundRect(activatableSwatch, Skin(12), 2, kShadeLimit, dc);
    dc.DrawText("activatable", activatableSwatch, TextCentred);
}

// The continents and the two nation lists with their scroll bars.
void CNewGameDlg::PaintNationLists(DeviceContext& dc) const {
    const int continents = static_cast<int>(world_->continents.size());
    PaintScrollParts(dc, kContinentList, kContinentBar, kContinentUp, continents, kContinentRows, scroll_[0]);
    // Nation scrolls are indexes into the full vectors, so their thumbs run over count - 1
    // positions.
    PaintScrollParts(dc, kActiveList, kActiveBar, kActiveUp, static_cast<int>(active_.size()), 1, scroll_[1]);
    PaintScrollParts(dc, kPassiveList, kPassiveBar, kPassiveUp, static_cast<int>(passivate_.size()), 1, scroll_[2]);
    const Rect& list = hit_[kContinentList];
    const int rowHeight = list.Height() / kContinentRows;
    dc.SelectFont(RowFont(rowHeight));
    for (int row = 0; row < kContinentRows && scroll_[0] + row < continents; ++row) {
        const int c = scroll_[0] + row;
        const Rect r{list.left + 2, list.top + row * rowHeight, list.right - 2, list.top + (row + 1) * rowHeight};
        char counts[32];
        // Each continent row adds its counts of active and inactive nations.
        std::snprintf(counts, sizeof counts, " (%d/%d nat.)", ActiveCount(c), PassiveCount(c));
        PaintRowText(dc, r, ContinentName(c) + counts, c == selection_[0]);
    }
    PaintNationRows(dc, active_, scroll_[1], selection_[1], hit_[kActiveList], 11);
    PaintNationRows(dc, passivate_, scroll_[2], selection_[2], hit_[kPassiveList], 12);
}

std::string CNewGameDlg::LeagueName(int row) const {
    // The nation column lists active_, so the selected nation's key gives the continent (high
    // byte) and nation index (low byte) to look the league up.
    const uint16_t key = active_[selection_[kNationColumn]];
    return world_->continents[key >> 8]->nations[key & 0xFF]->leagues[row]->name;
}

std::string CNewGameDlg::TeamName(int row) const {
    const uint16_t key = active_[selection_[kNationColumn]];
    // The row indexes the clubs of the league selected within that nation.
    return world_->continents[key >> 8]->nations[key & 0xFF]->leagues[selection_[kLeagueColumn]]->clubs[row]->name;
}

void CNewGameDlg::PaintColumn(DeviceContext& dc, int column, const char* caption) const {
    // The caption height pageRect_.Height() / 10 / 2 equals the u / 2 that LayOut gives captions.
    DrawCushionButton(CaptionOf(hit_[column], hit_[10 + 2 * column], pageRect_.Height() / 10 / 2), caption, Skin(3),
                      dc, kShadeLimit);
    PaintColumnList(dc, column);
}

void CNewGameDlg::PaintColumnList(DeviceContext& dc, int column) const {
    const int rows = ColumnRows(column);
    const int count = GetColumnCount(column);
    const Rect& list = hit_[column];
    PaintScrollParts(dc, column, 5 + column, 10 + 2 * column, count, rows, scroll_[column]);
    const int rowHeight = list.Height() / rows;
    dc.SelectFont(RowFont(rowHeight));
    for (int row = 0; row < rows && scroll_[column] + row < count; ++row) {
        const int at = scroll_[column] + row;
        const Rect r{list.left + 2, list.top + row * rowHeight, list.right - 2, list.top + (row + 1) * rowHeight};
        std::string text;
        switch (column) {
            case kNationColumn: text = NationName(CountryOf(active_[at])); break;
            case kLeagueColumn: text = LeagueName(at); break;
            case kTeamColumn: text = TeamName(at); break;
            case kContinentColumn: text = ContinentName(at); break;
            // In the national-team column row 0 reads "none", and row n names nation n - 1 of the
            // selected continent.
            default:
                text = at == 0 ? "none"
                               : NationName(world_->continents[selection_[kContinentColumn]]->nations[at - 1]->nationNumber);
        }
        PaintRowText(dc, r, text, at == selection_[column]);
    }
}

void CNewGameDlg::PaintPage2(DeviceContext& dc) {
    const Rect& pa = pageRect_;
    const int u = pa.Height() / 10;
    dc.SelectFont(RowFont(u / 2));
    PaintHeading(dc, pa, pa.top, u / 2, "select first club");
    // Captions come from kColumnCaptions in column order.
    for (int i = 0; i < kColumnCount; ++i)
        PaintColumn(dc, i, kColumnCaptions[i]);
}
