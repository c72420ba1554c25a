/*
 * Draws the statistics screen and handles its clicks and wheel turns. Three selection lists across
 * the top (league, club and statistics page on the teams page) sit above a scrollable table; in
 * bookmark mode one wide list of the manager's bookmarks replaces them. Painting and input share
 * globals: the lists' selections and scroll positions, the page, the table's top row, row count
 * and sort column, and the rectangles LayOut stores in g_screenButtonRects on each paint for the
 * handlers to hit-test. A paint lays out, rebuilds the lists from the world, draws the table, then
 * the frame, scroll controls and lists. Handlers only change that state and answer whether they
 * acted.
 */
#include "screens/StatisticsScreen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ScreenWords.h"
#include "platform/Text.h"
#include "screens/PlayerStatisticsTable.h"
#include "screens/ScreenFramework.h"
#include "screens/ScreenIds.h"
#include "screens/ScreenState.h"
#include "screens/StatisticsBookmarks.h"
#include "screens/StatisticsSelection.h"
#include "ui/Buttons.h"
#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

constexpr int kHeaderColour = 1;
constexpr int kBoxColour = 3;  // and the rows, tracks and frames
constexpr int kSelectedColour = 6;
constexpr int kOwnEntryColour = 17;
constexpr int kPastLastColour = 76;
constexpr int kShade = 16;
constexpr int kMarginDivisor = 30;  // of the screen's width
constexpr int kListBoxRows = 8;  // a heading and seven entries
constexpr int kListClickMarginDivisor = 20;  // of a box's width
constexpr int kNumberedEvery = 5;
constexpr int kStripSteps = 16;
// Cells of the scroll bar bitmap for the thumbs: the first serves the list strips and the table's
// left strip, the second its right strip.
constexpr Point kThumbCell{120, 0};
constexpr Point kSecondThumbCell{80, 0};
constexpr const char* kBookmarkMark = "F";
constexpr int kToggleColour = 1;

// Every rectangle of this screen is a slot in g_screenButtonRects; list boxes and strips take
// consecutive slots from their first index.
Rect& Button(int entry) { return g_screenButtonRects[static_cast<size_t>(entry)]; }
Rect& ListBox(int list) { return Button(kFirstSelectionList + list); }
Rect& ListStrip(int list) { return Button(kFirstSelectionStrip + list); }

// In bookmark mode the first list box shows the bookmarks, and alone.
int ShownLists() { return g_statisticsBookmarkMode ? 1 : kStatisticsSelectionLists; }
StatisticsSelection& ListState(int list) {
    return g_statisticsBookmarkMode ? g_statisticsBookmarkList : g_statisticsSelections[list];
}

int MarginOf(const Rect& screen) { return screen.Width() / kMarginDivisor; }

// Recomputes every rectangle on each paint, so clicks are tested where the last paint drew. With w
// a thirtieth of the width, the table starts a quarter plus a thirty-second of the height down;
// each list takes a third of the width, its strip w wide at the left and its box the rest, down to
// w above the table.
void LayOut(const Rect& r, bool full) {
    const int w = MarginOf(r);
    Rect& content = g_screenListRect;
    content = {r.left + w, r.top + r.Height() / 4 + r.Height() / 32, r.right - w, r.bottom - w};
    const int third = r.Width() / 3;
    for (int list = 0; list < kStatisticsSelectionLists; ++list) {
        const int left = r.left + third * list;
        // The last list runs to the right edge, so the rounding of the thirds leaves no gap.
        const int right = list == kStatisticsSelectionLists - 1 ? r.right : left + third;
        ListBox(list) = {left + w, r.top, right, content.top - w};
        ListStrip(list) = {left, r.top, left + w, content.top - w};
    }
    Button(kContentLeftStrip) = {content.left - w, content.top, content.left, content.bottom};
    Button(kContentRightStrip) = {content.right, content.top, content.right + w, content.bottom};
    Button(kContentUpLeft) = {content.left - w, content.top - w, content.left, content.top};
    Button(kContentDownLeft) = {content.left - w, content.bottom, content.left, content.bottom + w};
    Button(kContentUpRight) = {content.right, content.top - w, content.right + w, content.top};
    Button(kContentDownRight) = {content.right, content.bottom, content.right + w, content.bottom + w};
    // The bookmark list spans all three columns.
    if (g_statisticsBookmarkMode)
        ListBox(0).right = r.right;
    // Where a step button would stand below the content, moved left.
    const int centre = (content.left + content.right) / 2;
    // With w 20 and a table 600 wide, the toggle runs from 220 to 80 pixels left of the centre and
    // is one margin high, below the table.
    Button(kFavouritesToggle) = {centre - w - content.Width() / 3, content.bottom, centre + w - content.Width() / 6,
                                 content.bottom + w};
    if (full)
        for (int page = 0; page < kStatisticsPageCount; ++page)
            Button(kFirstStatisticsPageButton + page) = Rect{};
}

// An entry's caption and whether it is the user's own.
struct ListEntry {
    std::string caption;
    bool own = false;
};
using ListEntries = std::vector<ListEntry>;

// The league at list 0's selection in the manager's nation, or null when there is no nation or the
// selection lies outside its leagues.
CLeague* SelectedLeague() {
    const CNation* nation = g_manager.nation;
    const StatisticsSelection& s = g_statisticsSelections[0];
    if (!nation || s.selected < 0 || s.selected >= static_cast<int>(nation->leagues.size()))
        return nullptr;
    return nation->leagues[static_cast<size_t>(s.selected)].get();
}

// The club at list 1's selection in the selected league; a null league or an out-of-range
// selection gives null.
const CTeam* SelectedClub() {
    const CLeague* league = SelectedLeague();
    const StatisticsSelection& s = g_statisticsSelections[1];
    if (!league || s.selected < 0 || s.selected >= static_cast<int>(league->clubs.size()))
        return nullptr;
    return league->clubs[static_cast<size_t>(s.selected)].get();
}

// The teams page's lists from the world as it stands; a list whose upper
// list has no entries has none either.
std::array<ListEntries, kStatisticsSelectionLists> TeamsPageEntries(CTeam& team) {
    std::array<ListEntries, kStatisticsSelectionLists> entries;
    if (const CNation* nation = g_manager.nation)
        for (const auto& league : nation->leagues)
            entries[0].push_back({league->name, league.get() == g_manager.league});
    // Each list's count is set, and ClampStatisticsSelection called for it, before the next list
    // is built from that list's selection.
    g_statisticsSelections[0].count = static_cast<int>(entries[0].size());
    team.ClampStatisticsSelection(0);
    if (const CLeague* league = SelectedLeague())
        for (const auto& club : league->clubs)
            entries[1].push_back({club->name, club.get() == g_manager.club});
    g_statisticsSelections[1].count = static_cast<int>(entries[1].size());
    team.ClampStatisticsSelection(1);
    // Page names appear only once a club is chosen, so without one list 2 stays empty.
    if (SelectedClub())
        for (const char* name : g_playerStatPageNames)
            entries[2].push_back({name});
    g_statisticsSelections[2].count = static_cast<int>(entries[2].size());
    team.ClampStatisticsSelection(2);
    return entries;
}

// The chosen bookmark's view becomes the page and its lists' selections.
void ShowChosenBookmark() {
    const std::vector<uint32_t>& keys = g_manager.statisticsBookmarks;
    StatisticsSelection& s = g_statisticsBookmarkList;
    // The count comes from the bookmark keys each time. With none, or with a selection still past
    // the end after ClampSelection, nothing changes.
    s.count = static_cast<int>(keys.size());
    ClampSelection(s);
    if (s.selected >= s.count)
        return;
    const uint32_t key = keys[static_cast<size_t>(s.selected)];
    // The key decodes into the page and one entry per list, and these overwrite the lists'
    // selections.
    g_statisticsPage = StatisticsBookmarkPage(key);
    const StatisticsEntries entries = StatisticsBookmarkEntries(key);
    for (int list = 0; list < kStatisticsSelectionLists; ++list)
        g_statisticsSelections[list].selected = entries[list];
}

std::array<ListEntries, kStatisticsSelectionLists> PageEntries(CTeam& team) {
    // In bookmark mode the chosen bookmark is applied first, so the lists built below follow it.
    if (g_statisticsBookmarkMode)
        ShowChosenBookmark();
    if (g_statisticsPage == kStatisticsTeamsPage)
        return TeamsPageEntries(team);
    // Pages other than the teams page have no lists: every count drops to zero and the entries are
    // empty.
    for (StatisticsSelection& s : g_statisticsSelections)
        s.count = 0;
    return {};
}

// Copies one kScrollBarCell-square tile of the scroll bar bitmap, found at cell, stretched to fill
// r.
void StretchCell(DeviceContext& dc, const Rect& r, Point cell) {
    dc.StretchBlt(r, g_bmpScrollBar, {cell.x, cell.y, cell.x + kScrollBarCell, cell.y + kScrollBarCell},
                  RasterOp::Copy);
}

// The strip's arrows stand in its top and bottom squares, the track between.
void DrawListStrip(DeviceContext& dc, int list, int w, bool full) {
    const Rect& strip = ListStrip(list);
    // Arrows are drawn only on full paints; the track and thumb are redrawn every time.
    if (full) {
        StretchCell(dc, {strip.left, strip.top, strip.right, strip.top + w}, kScrollUpCell);
        StretchCell(dc, {strip.left, strip.bottom - w, strip.right, strip.bottom}, kScrollDownCell);
    }
    const Rect track{strip.left, strip.top + w, strip.right, strip.bottom - w};
    FillGradientRectHorz(track, Skin(kBoxColour), true, kShade, dc);
    const StatisticsSelection& s = ListState(list);
    if (s.count > kVisibleSelectionEntries) {
        // The thumb travels the track less its own height in proportion to first, reaching the
        // bottom at count - kVisibleSelectionEntries. With a track 100 high and 10 wide, 5 scroll
        // positions and first 2, it starts 90 * 2 / 5 = 36 down.
        const int y = track.top + (track.Height() - track.Width()) * s.first / (s.count - kVisibleSelectionEntries);
        StretchCell(dc, {track.left, y, track.right, y + track.Width()}, kThumbCell);
    }
}

// Entry 0, and each entry whose one-based number is a multiple of five, carries its number: 1, 5,
// 10, 15.
bool IsNumbered(int entry) { return entry == 0 || (entry + 1) % kNumberedEvery == 0; }

// An entry of the deepest list whose view the manager keeps as a bookmark.
bool IsBookmarked(int list, int entry) {
    // Only the deepest list with entries holds bookmarked views: this is the last list, or one
    // whose next list is empty.
    const bool deepest = list == kStatisticsSelectionLists - 1 || g_statisticsSelections[list + 1].count == 0;
    if (!deepest)
        return false;
    StatisticsEntries entries;
    // The view is made of the selections of the lists above, this entry, and kNoStatisticsEntry
    // for the lists below. Its key is then looked up among the manager's bookmarks.
    for (int k = 0; k < kStatisticsSelectionLists; ++k)
        entries[k] = k < list ? g_statisticsSelections[k].selected : k == list ? entry : kNoStatisticsEntry;
    const std::vector<uint32_t>& keys = g_manager.statisticsBookmarks;
    return std::find(keys.begin(), keys.end(), StatisticsBookmarkKey(g_statisticsPage, entries)) != keys.end();
}

// The bookmarks by their names; the first row asks for some while there
// are none.
ListEntries BookmarkEntries() {
    ListEntries entries;
    for (const std::string& name : g_manager.statisticsBookmarkNames)
        entries.push_back({name});
    return entries;
}

// False when the list has no entries, which ends the lists; the bookmark
// list is shown even without any.
bool DrawList(DeviceContext& dc, int list, const ListEntries& entries, int w, int rowHeight) {
    const Rect& box = ListBox(list);
    // Rows are drawn inside half a margin of the box. The box is filled even when the list has no
    // entries, which blanks what it showed before.
    const Rect inner{box.left + w / 2, box.top + w / 2, box.right - w / 2, box.bottom - w / 2};
    dc.FillRect(inner, Skin(kBoxColour));
    const StatisticsSelection& s = ListState(list);
    if (s.count == 0 && !g_statisticsBookmarkMode)
        return false;
    // The list's slot in g_statisticsEntryCaptions is rebuilt with the captions drawn, in row
    // order; bookmark mode records none.
    std::vector<std::string>& captions = g_statisticsEntryCaptions[list];
    captions.clear();
    for (int row = 0; row < kListBoxRows; ++row) {
        const Rect line{inner.left, inner.top + row * rowHeight, inner.right, inner.top + (row + 1) * rowHeight};
        // Row 0 is the heading, so row 1 shows entry first; rows past count get kPastLastColour.
        const int entry = s.first + row - 1;
        const bool listed = row > 0 && entry < s.count;
        const int fill = row == 0 ? kHeaderColour : !listed ? kPastLastColour
                                                 : entry == s.selected ? kSelectedColour : kBoxColour;
        FillGradientRect(line, Skin(fill), true, kShade, dc);
        if (row > 0 && IsNumbered(entry)) {
            dc.SetTextColour(Skin(kTextColour));
            dc.DrawText(Format("%d", entry + 1), line, TextLeft | TextVCenter | TextSingleLine);
        }
        if (row == 0) {
            dc.SetTextColour(Skin(kTextColour));
            dc.DrawText(g_statisticsBookmarkMode ? "favorites"
                                                 : g_statisticsMenuNames[StatisticsCaptionEntry(g_statisticsPage, list)],
                        line, TextCentred);
        } else if (g_statisticsBookmarkMode && s.count == 0 && row == 1) {
            // An empty bookmark list shows a hint in its first row instead of entries.
            dc.SetTextColour(Skin(kTextColour));
            dc.DrawText("Please select your favorites by a right click.", line, TextCentred);
        } else if (listed) {
            const ListEntry& e = entries[static_cast<size_t>(entry)];
            dc.SetTextColour(Skin(e.own ? kOwnEntryColour : kTextColour));
            dc.DrawText(e.caption, line, TextCentred);
            // Bookmark rows get neither a recorded caption nor the bookmark mark.
            if (g_statisticsBookmarkMode)
                continue;
            captions.push_back(e.caption);
            if (IsBookmarked(list, entry)) {
                dc.SetTextColour(Skin(kTextColour));
                dc.DrawText(kBookmarkMark, line, TextRight | TextVCenter | TextSingleLine);
            }
        }
    }
    return true;
}

void DrawLists(DeviceContext& dc, const std::array<ListEntries, kStatisticsSelectionLists>& entries, int w,
               bool full) {
    // The row height is the box's height less the margin the inner rectangle loses, split into the
    // heading and entry rows; the font is sized from it.
    const int rowHeight = (ListBox(0).Height() - w) / kListBoxRows;
    KeepTools keep(dc);
    dc.SelectFont(Font::Point(g_fontFaceName, rowHeight * kTenthsPerPixelOfHeight));
    // All caption lists are cleared first, so lists not drawn this time keep none.
    for (auto& captions : g_statisticsEntryCaptions)
        captions.clear();
    for (int list = 0; list < ShownLists(); ++list) {
        DrawListStrip(dc, list, w, full);
        const ListEntries& shown = g_statisticsBookmarkMode ? BookmarkEntries() : entries[static_cast<size_t>(list)];
        // The first list without entries stops the loop and the lists below it are not drawn. On
        // the teams page an empty list already leaves every deeper list empty.
        if (!DrawList(dc, list, shown, w, rowHeight))
            break;
    }
}

void DrawFavouritesToggle(DeviceContext& dc) {
    dc.SetTextColour(Skin(kTextColour));
    // The label names the mode a click switches to.
    DrawBevelButton(Button(kFavouritesToggle), g_statisticsBookmarkMode ? "all statistics" : "only favorites",
                    Skin(kToggleColour), dc, kShade);
}

void DrawContentThumbs(DeviceContext& dc, int w) {
    const int rows = g_statisticsTableRows;
    // No thumbs are drawn when the table has at most one row or its top is at or past the row
    // count.
    if (rows <= g_statisticsTableTop || rows <= 1)
        return;
    for (const auto& [strip, cell] : {std::pair{kContentLeftStrip, kThumbCell}, std::pair{kContentRightStrip,
                                                                                          kSecondThumbCell}}) {
        const Rect& s = Button(strip);
        // Both thumbs sit at the same offset: the strip's height less a thumb, scaled by top over
        // rows - 1. A strip 300 high with w 20, 15 rows and top 7 gives 280 * 7 / 14 = 140.
        const int offset = std::max(0, (s.Height() - w) * g_statisticsTableTop / (rows - 1));
        StretchCell(dc, {s.left, s.top + offset, s.left + w, s.top + offset + w}, cell);
    }
}

void DrawCaption(DeviceContext& dc, const std::string& caption, int w) {
    if (caption.empty())
        return;
    const Rect& content = g_screenListRect;
    KeepTools keep(dc);
    dc.SelectFont(Font::Point(g_fontFaceName, w * kTenthsPerPixelOfHeight));
    dc.SetTextColour(Skin(kTextColour));
    // The caption fills the margin band just above the table, in a font one margin high.
    dc.DrawText(caption, {content.left, content.top - w, content.right, content.top}, TextCentred);
}

// The table of the chosen club on the chosen page; its name is the caption.
std::string DrawTeamsPageContent(DeviceContext& dc) {
    // The drawn club is kept for OnTableHeader. The row count is reset so that a page without a
    // table leaves zero rows for the thumbs and the strip clicks.
    g_statisticsTeam = SelectedClub();
    g_statisticsTableRows = 0;
    const StatisticsSelection& page = g_statisticsSelections[2];
    if (!g_statisticsTeam || page.selected < 0 || page.selected >= page.count)
        return {};
    // The selected page and the screen's table globals are passed by pointer.
    g_statisticsTeam->DrawPlayerStatistics(&page.selected, &kStatisticsTableRows, &g_statisticsTableTop,
                                           &g_statisticsSortColumn, &g_statisticsTableRows, g_screenListRect, dc);
    return g_statisticsTeam->name;
}

// The entry row under y of a list box: inside a margin of a twentieth of
// its width (of the third box's, where the bookmarks span all three) the
// heading and seven entries; the heading stands for the entry above the
// first shown.
int ListRowAt(const Rect& box, int y) {
    const int width = g_statisticsBookmarkMode ? ListBox(kStatisticsSelectionLists - 1).Width() : box.Width();
    const int m = width / kListClickMarginDivisor;
    const int rowHeight = (box.Height() - 2 * m) / kListBoxRows;
    // A box 170 high and 200 wide has a margin of 10 and rows 18 high, so y 50 below its top gives
    // row 2, which is entry first + 1. A zero row height gives row 0.
    return rowHeight > 0 ? (y - (box.top + m)) / rowHeight : 0;
}

void OnListStrip(StatisticsSelection& s, const Rect& strip, int y) {
    const int side = strip.Width();
    const int d = y - strip.top;
    // The top square scrolls up one, the bottom square down one as far as the last full page, and
    // the track jumps in proportion to where it was hit.
    if (d < side) {
        if (s.first > 0)
            --s.first;
    } else if (d > strip.Height() - side) {
        s.first = std::clamp(s.first + 1, 0, std::max(s.count - kVisibleSelectionEntries, 0));
    } else if (strip.Height() > 2 * side) {
        // With 5 scroll positions past the first page, a 120-pixel track and a click 60 into it,
        // first becomes 6 * 60 / 120 = 3. The guard above keeps the divisor from being zero.
        s.first = std::max((s.count - kVisibleSelectionEntries + 1) * (d - side) / (strip.Height() - 2 * side), 0);
    }
}

bool OnLists(Point p) {
    for (int list = 0; list < ShownLists(); ++list) {
        StatisticsSelection& s = ListState(list);
        // Strips are tested before boxes, list by list, and only the shown lists respond.
        if (ListStrip(list).Contains(p)) {
            OnListStrip(s, ListStrip(list), p.y);
            return true;
        }
        if (ListBox(list).Contains(p)) {
            // The hit row maps to entry first + row - 1, so the heading selects the entry above
            // the first one shown; the index is not checked against count here.
            s.selected = s.first + ListRowAt(ListBox(list), p.y) - 1;
            return true;
        }
    }
    return false;
}

bool OnContentControls(Point p) {
    if (Button(kContentUpLeft).Contains(p) || Button(kContentUpRight).Contains(p)) {
        // The up arrows stop at row 0; the down arrows have no upper bound here.
        g_statisticsTableTop = std::max(g_statisticsTableTop - 1, 0);
        return true;
    }
    if (Button(kContentDownLeft).Contains(p) || Button(kContentDownRight).Contains(p)) {
        ++g_statisticsTableTop;
        return true;
    }
    for (const int strip : {kContentLeftStrip, kContentRightStrip}) {
        const Rect& s = Button(strip);
        if (!s.Contains(p) || g_statisticsTableRows == 0)
            continue;
        // A strip click moves the top in proportion to the click's height in the strip. A strip
        // 320 high with 40 rows gives a step of 128, so a click 160 down gives top 20. Tables with
        // zero rows skip the strip, and a zero step gives top 0.
        const int step = s.Height() * kStripSteps / g_statisticsTableRows;
        g_statisticsTableTop = step > 0 ? (p.y - s.top) * kStripSteps / step : 0;
        return true;
    }
    return false;
}

// A header button of the table ranks it by its column.
bool OnTableHeader(Point p) {
    // Header clicks count only on the teams page while a club's table is drawn.
    if (g_statisticsPage != kStatisticsTeamsPage || !g_statisticsTeam)
        return false;
    const int column = PlayerStatSortColumnAt(g_statisticsSelections[2].selected, g_screenListRect,
                                              kStatisticsTableRows, p);
    // A negative column means no header was hit.
    if (column < 0)
        return false;
    g_statisticsSortColumn = column;
    return true;
}

}  // namespace

void DrawStatisticsScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    LayOut(rect, full);
    const int w = MarginOf(rect);
    const Rect& content = g_screenListRect;
    // A full paint fills the list boxes. A partial paint restores the frame's background over the
    // table and its side and top margins.
    if (full) {
        for (int list = 0; list < ShownLists(); ++list)
            FillSoftEdgedRect(dc, ListBox(list), Skin(kBoxColour), w / 2);
    } else {
        // The table and its caption may be shorter than the last ones.
        RestoreScreenFrame(dc, rect, kScreenStatistics, {content.left - w, content.top - w, content.right + w,
                                                         content.bottom});
    }
    // The entries are built before the table because building them fixes the selections the table
    // reads.
    const std::array<ListEntries, kStatisticsSelectionLists> entries = PageEntries(team);
    const std::string caption = g_statisticsPage == kStatisticsTeamsPage ? DrawTeamsPageContent(dc) : std::string();
    // Clearing the team on other pages makes OnTableHeader ignore clicks.
    if (g_statisticsPage != kStatisticsTeamsPage)
        g_statisticsTeam = nullptr;
    DrawShadowFrame(content, w, Skin(kBoxColour), kShade, dc);
    for (const int arrow : {kContentUpLeft, kContentUpRight})
        StretchCell(dc, Button(arrow), kScrollUpCell);
    for (const int arrow : {kContentDownLeft, kContentDownRight})
        StretchCell(dc, Button(arrow), kScrollDownCell);
    DrawContentThumbs(dc, w);
    // The transparent background applies to all the text below: the toggle, the caption and the
    // lists.
    dc.SetBackMode(BackMode::Transparent);
    DrawFavouritesToggle(dc);
    DrawCaption(dc, caption, w);
    DrawLists(dc, entries, w, full);
}

bool OnStatisticsClick(Point p, bool* redrawBackground) {
    for (int page = 0; page < kStatisticsPageCount; ++page) {
        if (!Button(kFirstStatisticsPageButton + page).Contains(p))
            continue;
        // A page button leaves bookmark mode, shows the page from its first table row and asks for
        // the background to be redrawn.
        g_statisticsBookmarkMode = false;
        g_statisticsPage = page;
        g_statisticsTableTop = 0;
        *redrawBackground = true;
        return true;
    }
    if (Button(kFavouritesToggle).Contains(p)) {
        // The toggle flips bookmark mode, returns to the first page and resets every list's
        // selection, the bookmark list's included, to its first entry.
        g_statisticsBookmarkMode = !g_statisticsBookmarkMode;
        g_statisticsPage = 0;
        for (StatisticsSelection& s : g_statisticsSelections)
            s.selected = 0;
        g_statisticsBookmarkList.selected = 0;
        *redrawBackground = true;
        return true;
    }
    *redrawBackground = false;
    // Other clicks need no background. The lists, the table controls and the table header are
    // tried in that order, and the first that acts answers true.
    return OnLists(p) || OnContentControls(p) || OnTableHeader(p);
}

bool OnStatisticsWheel(Point p, int rows) {
    if (g_screenListRect.Contains(p)) {
        // Over the table the wheel moves the top row but refuses any turn that would pass row 0:
        // top 1 with rows -3 changes nothing and answers false.
        if (g_statisticsTableTop + rows < 0)
            return false;
        g_statisticsTableTop += rows;
        return true;
    }
    for (int list = 0; list < ShownLists(); ++list) {
        StatisticsSelection& s = ListState(list);
        const int first = s.first + rows;
        // Over a list the wheel scrolls only while first stays between 0 and count -
        // kVisibleSelectionEntries; any other turn is ignored.
        if (ListBox(list).Contains(p) && first >= 0 && first <= s.count - kVisibleSelectionEntries) {
            s.first = first;
            return true;
        }
    }
    return false;
}
