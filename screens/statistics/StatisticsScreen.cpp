#include "screens/statistics/StatisticsScreen.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ScreenWords.h"
#include "platform/Text.h"
#include "screens/statistics/PlayerStatisticsTable.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/statistics/StatisticsBookmarks.h"
#include "screens/statistics/StatisticsPages.h"
#include "screens/statistics/StatisticsSelection.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/KeepTools.h"
#include "ui/LeagueRankingTables.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr int kStatisticsHeaderColour = 1;
constexpr int kStatisticsBoxColour = 3;  // and the rows, tracks and frames
constexpr int kSelectedColour = 6;
constexpr int kOwnEntryColour = 17;
constexpr int kInapplicableColour = 24;
constexpr int kPastLastColour = 76;
constexpr int kMarginDivisor = 30;  // of the screen's width
constexpr int kListClickMarginDivisor = 20;  // of a box's width
constexpr int kNumberedEvery = 5;
constexpr int kStripSteps = 16;
constexpr Point kStatisticsThumbCell{120, 0};
constexpr Point kSecondThumbCell{80, 0};
constexpr const char* kBookmarkMark = "F";
constexpr int kToggleColour = 1;
constexpr Point kStepCell{80, 200};
constexpr int kStepCellWidth = 80;
// The match days run eight rows to a wheel notch, a pairing block at a time.
constexpr int kMatchDayWheelRows = 8;

Rect& SelectionListBox(int list) { return ScreenButton(kFirstSelectionList + list); }
Rect& ListStrip(int list) { return ScreenButton(kFirstSelectionStrip + list); }

// In bookmark mode the first list box shows the bookmarks, and alone.
int ShownLists() { return g_statisticsBookmarkMode ? 1 : kStatisticsSelectionLists; }
StatisticsSelection& ListState(int list) {
    return g_statisticsBookmarkMode ? g_statisticsBookmarkList : g_statisticsSelections[list];
}

int MarginOf(const Rect& screen) { return screen.Width() / kMarginDivisor; }

void LayOut(const Rect& r, bool full) {
    const int w = MarginOf(r);
    Rect& content = g_screenListRect;
    content = {r.left + w, r.top + r.Height() / 4 + r.Height() / 32, r.right - w, r.bottom - w};
    const int third = r.Width() / 3;
    for (int list = 0; list < kStatisticsSelectionLists; ++list) {
        const int left = r.left + third * list;
        const int right = list == kStatisticsSelectionLists - 1 ? r.right : left + third;
        SelectionListBox(list) = {left + w, r.top, right, content.top - w};
        ListStrip(list) = {left, r.top, left + w, content.top - w};
    }
    ScreenButton(kContentLeftStrip) = {content.left - w, content.top, content.left, content.bottom};
    ScreenButton(kContentRightStrip) = {content.right, content.top, content.right + w, content.bottom};
    ScreenButton(kContentUpLeft) = {content.left - w, content.top - w, content.left, content.top};
    ScreenButton(kContentDownLeft) = {content.left - w, content.bottom, content.left, content.bottom + w};
    ScreenButton(kContentUpRight) = {content.right, content.top - w, content.right + w, content.top};
    ScreenButton(kContentDownRight) = {content.right, content.bottom, content.right + w, content.bottom + w};
    if (g_statisticsBookmarkMode)
        SelectionListBox(0).right = r.right;
    // The step button stands below the content's centre, the toggle left of it.
    const int centre = (content.left + content.right) / 2;
    ScreenButton(kContentStep) = {centre - w, content.bottom, centre + w, content.bottom + w};
    ScreenButton(kFavouritesToggle) = ScreenButton(kContentStep);
    ScreenButton(kFavouritesToggle).left -= content.Width() / 3;
    ScreenButton(kFavouritesToggle).right -= content.Width() / 6;
    if (full)
        for (int page = 0; page < kStatisticsPageCount; ++page)
            ScreenButton(kFirstStatisticsPageButton + page) = Rect{};
}

// The chosen bookmark's view becomes the page and its lists' selections.
void ShowChosenBookmark() {
    const std::vector<uint32_t>& keys = g_manager.statisticsBookmarks;
    StatisticsSelection& s = g_statisticsBookmarkList;
    s.count = static_cast<int>(keys.size());
    ClampSelection(s);
    if (s.selected >= s.count)
        return;
    const uint32_t key = keys[static_cast<size_t>(s.selected)];
    g_statisticsPage = StatisticsBookmarkPage(key);
    const StatisticsEntries entries = StatisticsBookmarkEntries(key);
    for (int list = 0; list < kStatisticsSelectionLists; ++list)
        g_statisticsSelections[list].selected = entries[list];
}

StatisticsPageLists PageEntries(CTeam& team) {
    if (g_statisticsBookmarkMode)
        ShowChosenBookmark();
    return StatisticsPageEntries(team);
}

void StretchStatisticsCell(DeviceContext& dc, const Rect& r, Point cell, int width = kScrollBarCell) {
    dc.StretchBlt(r, g_bmpScrollBar, {cell.x, cell.y, cell.x + width, cell.y + kScrollBarCell}, RasterOp::Copy);
}

int EntryColour(EntryTone tone) {
    return tone == EntryTone::Own ? kOwnEntryColour : tone == EntryTone::Inapplicable ? kInapplicableColour
                                                                                       : kTextColour;
}

// The strip's arrows stand in its top and bottom squares, the track between.
void DrawListArrows(DeviceContext& dc, int list, int w) {
    const Rect& strip = ListStrip(list);
    StretchStatisticsCell(dc, {strip.left, strip.top, strip.right, strip.top + w}, kScrollUpCell);
    StretchStatisticsCell(dc, {strip.left, strip.bottom - w, strip.right, strip.bottom}, kScrollDownCell);
}

void DrawListTrack(DeviceContext& dc, int list, int w) {
    const Rect& strip = ListStrip(list);
    const Rect track{strip.left, strip.top + w, strip.right, strip.bottom - w};
    FillGradientRectHorz(track, Skin(kStatisticsBoxColour), true, kShadeLimit, dc);
    const StatisticsSelection& s = ListState(list);
    if (s.count > kVisibleSelectionEntries) {
        const int y = track.top + (track.Height() - track.Width()) * s.first / (s.count - kVisibleSelectionEntries);
        StretchStatisticsCell(dc, {track.left, y, track.right, y + track.Width()}, kStatisticsThumbCell);
    }
}

bool IsNumbered(int entry) { return entry == 0 || (entry + 1) % kNumberedEvery == 0; }

// An entry of the deepest list whose view the manager keeps as a bookmark.
bool IsBookmarked(int list, int entry) {
    const bool deepest = list == kStatisticsSelectionLists - 1 || g_statisticsSelections[list + 1].count == 0;
    if (!deepest)
        return false;
    StatisticsEntries entries;
    for (int k = 0; k < kStatisticsSelectionLists; ++k)
        entries[k] = k < list ? g_statisticsSelections[k].selected : k == list ? entry : kNoStatisticsEntry;
    const std::vector<uint32_t>& keys = g_manager.statisticsBookmarks;
    return std::find(keys.begin(), keys.end(), StatisticsBookmarkKey(g_statisticsPage, entries)) != keys.end();
}

// The bookmarks by their names; the first row asks for some while there
// are none.
StatisticsListEntries BookmarkEntries() {
    StatisticsListEntries entries;
    for (const std::string& name : g_manager.statisticsBookmarkNames)
        entries.push_back({name});
    return entries;
}

// The middle of a row, clear of a number at its left and the favourite's
// mark at its right on both sides, so that a centred caption meets
// neither.
Rect CaptionRoom(const DeviceContext& dc, const Rect& line) {
    const int aside = std::max(dc.MeasureText("999").x, dc.MeasureText(kBookmarkMark).x);
    return {line.left + aside, line.top, line.right - aside, line.bottom};
}

// False when the list has no entries, which ends the lists; the bookmark
// list is shown even without any, unless its page has nothing to choose.
bool DrawStatisticsList(DeviceContext& dc, int list, const StatisticsListEntries& entries, int w, int rowHeight) {
    const Rect& box = SelectionListBox(list);
    const Rect inner{box.left + w / 2, box.top + w / 2, box.right - w / 2, box.bottom - w / 2};
    dc.FillRect(inner, Skin(kStatisticsBoxColour));
    const StatisticsSelection& s = ListState(list);
    if ((g_statisticsBookmarkMode ? g_statisticsSelections[0].count : s.count) == 0)
        return false;
    std::vector<std::string>& captions = g_statisticsEntryCaptions[list];
    captions.clear();
    for (int row = 0; row < kListBoxRows; ++row) {
        const Rect line{inner.left, inner.top + row * rowHeight, inner.right, inner.top + (row + 1) * rowHeight};
        const int entry = s.first + row - 1;
        const bool listed = row > 0 && entry < s.count;
        const int fill = row == 0 ? kStatisticsHeaderColour : !listed ? kPastLastColour
                                                 : entry == s.selected ? kSelectedColour : kStatisticsBoxColour;
        FillGradientRect(line, Skin(fill), true, kShadeLimit, dc);
        if (row > 0 && IsNumbered(entry)) {
            dc.SetTextColour(Skin(kTextColour));
            dc.DrawText(Format("%d", entry + 1), line, TextLeft | TextVCenter | TextSingleLine);
        }
        if (row == 0) {
            dc.SetTextColour(Skin(kTextColour));
            DrawFittingText(dc,
                            g_statisticsBookmarkMode
                                ? "favorites"
                                : g_statisticsMenuNames[StatisticsCaptionEntry(g_statisticsPage, list)],
                            line, TextCentred);
        } else if (g_statisticsBookmarkMode && s.count == 0 && row == 1) {
            dc.SetTextColour(Skin(kTextColour));
            dc.DrawText("Please select your favorites by a right click.", line, TextCentred);
        } else if (listed) {
            const StatisticsListEntry& e = entries[static_cast<size_t>(entry)];
            dc.SetTextColour(Skin(EntryColour(e.tone)));
            // Rows as high as a tall window makes them hold a long caption
            // only smaller, clear of the number and the favourite's mark.
            DrawFittingText(dc, e.caption, CaptionRoom(dc, line), TextCentred);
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

// Lists below an empty one are not drawn. A paint of the lists alone gives
// them what the whole paint shows there (their ground, the box, the
// arrows): they would keep the rows of the list they showed before.
void ClearListsFrom(DeviceContext& dc, const Rect& screen, int from, int w) {
    for (int list = from; list < ShownLists(); ++list) {
        const Rect& box = SelectionListBox(list);
        RestoreScreenFrame(dc, screen, kScreenStatistics, {ListStrip(list).left, box.top, box.right, box.bottom});
        FillSoftEdgedRect(dc, box, Skin(kStatisticsBoxColour), w / 2);
        DrawListArrows(dc, list, w);
    }
}

void DrawLists(DeviceContext& dc, const Rect& screen, const StatisticsPageLists& entries, int w, bool full) {
    const int rowHeight = (SelectionListBox(0).Height() - w) / kListBoxRows;
    KeepTools keep(dc);
    dc.SelectFont(Font::Point(g_fontFaceName, rowHeight * kTenthsPerPixelOfHeight));
    for (auto& captions : g_statisticsEntryCaptions)
        captions.clear();
    // Every shown box has its arrows, also those after an empty list,
    // which ends the lists drawn.
    if (full)
        for (int list = 0; list < ShownLists(); ++list)
            DrawListArrows(dc, list, w);
    for (int list = 0; list < ShownLists(); ++list) {
        DrawListTrack(dc, list, w);
        const StatisticsListEntries& shown =
            g_statisticsBookmarkMode ? BookmarkEntries() : entries[static_cast<size_t>(list)];
        if (!DrawStatisticsList(dc, list, shown, w, rowHeight)) {
            if (!full)
                ClearListsFrom(dc, screen, list + 1, w);
            break;
        }
    }
}

void DrawFavouritesToggle(DeviceContext& dc) {
    dc.SetTextColour(Skin(kTextColour));
    DrawBevelButton(ScreenButton(kFavouritesToggle), g_statisticsBookmarkMode ? "all statistics" : "only favorites",
                    Skin(kToggleColour), dc, kShadeLimit);
}

void DrawContentThumbs(DeviceContext& dc, int w) {
    const int rows = g_statisticsTableRows;
    if (rows <= g_statisticsTableTop || rows <= 1)
        return;
    for (const auto& [strip, cell] : {std::pair{kContentLeftStrip, kStatisticsThumbCell}, std::pair{kContentRightStrip,
                                                                                          kSecondThumbCell}}) {
        const Rect& s = ScreenButton(strip);
        const int offset = std::max(0, (s.Height() - w) * g_statisticsTableTop / (rows - 1));
        StretchStatisticsCell(dc, {s.left, s.top + offset, s.left + w, s.top + offset + w}, cell);
    }
}

void DrawCaption(DeviceContext& dc, const std::string& caption, int w) {
    if (caption.empty())
        return;
    const Rect& content = g_screenListRect;
    KeepTools keep(dc);
    dc.SelectFont(Font::Point(g_fontFaceName, w * kTenthsPerPixelOfHeight));
    dc.SetTextColour(Skin(kTextColour));
    dc.DrawText(caption, {content.left, content.top - w, content.right, content.top}, TextCentred);
}

// The entry row under y of a list box: inside a margin of a twentieth of
// its width (of the third box's, where the bookmarks span all three) the
// heading and seven entries; the heading stands for the entry above the
// first shown.
int ListRowAt(const Rect& box, int y) {
    const int width = g_statisticsBookmarkMode ? SelectionListBox(kStatisticsSelectionLists - 1).Width() : box.Width();
    const int m = width / kListClickMarginDivisor;
    const int rowHeight = (box.Height() - 2 * m) / kListBoxRows;
    // A box too low for its rows takes the click as its first row rather than
    // dividing by nought.
    return rowHeight > 0 ? (y - (box.top + m)) / rowHeight : 0;
}

// A strip no taller than its two arrows has no track to place the list by.
void OnListStrip(StatisticsSelection& s, const Rect& strip, int y) {
    const int side = strip.Width();
    const int d = y - strip.top;
    if (d < side) {
        if (s.first > 0)
            --s.first;
    } else if (d > strip.Height() - side) {
        s.first = std::clamp(s.first + 1, 0, std::max(s.count - kVisibleSelectionEntries, 0));
    } else if (strip.Height() > 2 * side) {
        s.first = std::max((s.count - kVisibleSelectionEntries + 1) * (d - side) / (strip.Height() - 2 * side), 0);
    }
}

bool OnLists(Point p) {
    for (int list = 0; list < ShownLists(); ++list) {
        StatisticsSelection& s = ListState(list);
        if (ListStrip(list).Contains(p)) {
            OnListStrip(s, ListStrip(list), p.y);
            return true;
        }
        if (SelectionListBox(list).Contains(p)) {
            s.selected = s.first + ListRowAt(SelectionListBox(list), p.y) - 1;
            return true;
        }
    }
    return false;
}

// The left half of the step button steps back, the right half on; the
// page's table bounds the step.
bool OnStepButton(Point p) {
    const Rect& step = ScreenButton(kContentStep);
    if (!step.Contains(p))
        return false;
    if (p.x - step.left < step.Width() / 2) {
        if (g_statisticsStep > 0)
            --g_statisticsStep;
    } else {
        ++g_statisticsStep;
    }
    return true;
}

bool OnContentControls(Point p) {
    if (ScreenButton(kContentUpLeft).Contains(p) || ScreenButton(kContentUpRight).Contains(p)) {
        g_statisticsTableTop = std::max(g_statisticsTableTop - 1, 0);
        return true;
    }
    if (ScreenButton(kContentDownLeft).Contains(p) || ScreenButton(kContentDownRight).Contains(p)) {
        ++g_statisticsTableTop;
        return true;
    }
    for (const int strip : {kContentLeftStrip, kContentRightStrip}) {
        const Rect& s = ScreenButton(strip);
        // An empty table, or a strip too short for its steps, has nothing to
        // scroll to and no step to divide by.
        if (!s.Contains(p) || g_statisticsTableRows == 0)
            continue;
        const int step = s.Height() * kStripSteps / g_statisticsTableRows;
        g_statisticsTableTop = step > 0 ? (p.y - s.top) * kStripSteps / step : 0;
        return true;
    }
    return false;
}

// A header button of a ranked table ranks it by its column.
int SortColumnAt(Point p) {
    const Rect& area = g_screenListRect;
    switch (g_statisticsPage) {
    case kStatisticsTeamsPage:
        return g_statisticsTeam ? PlayerStatSortColumnAt(g_statisticsSelections[2].selected, area,
                                                         kStatisticsTableRows, p)
                                : -1;
    // Both show a table once their three lists have entries.
    case kStatisticsLeaguesPage:
        return g_statisticsSelections[2].count > 0
                   ? LeagueStatisticsSortColumnAt(g_statisticsSelections[2].selected, area, kStatisticsTableRows, p)
                   : -1;
    case kStatisticsFinancePage:
        return g_statisticsSelections[2].count > 0
                   ? FinanceRankingSortColumnAt(g_statisticsSelections[0].selected, area, kStatisticsTableRows, p)
                   : -1;
    default: return -1;
    }
}

bool OnTableHeader(Point p) {
    const int column = SortColumnAt(p);
    if (column < 0)
        return false;
    g_statisticsStep = column;
    return true;
}

}  // namespace

void DrawStatisticsScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    LayOut(rect, full);
    const int w = MarginOf(rect);
    const Rect& content = g_screenListRect;
    if (full) {
        for (int list = 0; list < ShownLists(); ++list)
            FillSoftEdgedRect(dc, SelectionListBox(list), Skin(kStatisticsBoxColour), w / 2);
    } else {
        // The table and its caption may be shorter than the last ones.
        RestoreScreenFrame(dc, rect, kScreenStatistics, {content.left - w, content.top - w, content.right + w,
                                                         content.bottom});
    }
    const StatisticsPageLists entries = PageEntries(team);
    const std::string caption = DrawStatisticsPageContent(team, dc);
    g_statisticsCaption = caption;
    DrawShadowFrame(content, w, Skin(kStatisticsBoxColour), kShadeLimit, dc);
    for (const int arrow : {kContentUpLeft, kContentUpRight})
        StretchStatisticsCell(dc, ScreenButton(arrow), kScrollUpCell);
    for (const int arrow : {kContentDownLeft, kContentDownRight})
        StretchStatisticsCell(dc, ScreenButton(arrow), kScrollDownCell);
    StretchStatisticsCell(dc, ScreenButton(kContentStep), kStepCell, kStepCellWidth);
    DrawContentThumbs(dc, w);
    dc.SetBackMode(BackMode::Transparent);
    DrawFavouritesToggle(dc);
    DrawCaption(dc, caption, w);
    DrawLists(dc, rect, entries, w, full);
}

bool OnStatisticsClick(Point p, bool* redrawBackground) {
    for (int page = 0; page < kStatisticsPageCount; ++page) {
        if (!ScreenButton(kFirstStatisticsPageButton + page).Contains(p))
            continue;
        g_statisticsBookmarkMode = false;
        g_statisticsPage = page;
        g_statisticsTableTop = 0;
        *redrawBackground = true;
        return true;
    }
    if (ScreenButton(kFavouritesToggle).Contains(p)) {
        g_statisticsBookmarkMode = !g_statisticsBookmarkMode;
        g_statisticsPage = 0;
        for (StatisticsSelection& s : g_statisticsSelections)
            s.selected = 0;
        g_statisticsBookmarkList.selected = 0;
        // The page buttons' column still marks the old page: lay the surface out anew.
        // Screens also run without a window (tools, tests): no layout to empty.
        if (g_pLayoutRect)
            *g_pLayoutRect = Rect{};
        *redrawBackground = true;
        return true;
    }
    *redrawBackground = false;
    return OnLists(p) || OnStepButton(p) || OnContentControls(p) || OnTableHeader(p);
}

bool OnStatisticsWheel(Point p, int rows) {
    if (g_screenListRect.Contains(p)) {
        // The match days' drawer bounds their rows itself.
        if (g_statisticsPage == kStatisticsMatchDaysPage) {
            g_statisticsTableTop += kMatchDayWheelRows * rows;
            return true;
        }
        if (g_statisticsTableTop + rows < 0)
            return false;
        g_statisticsTableTop += rows;
        return true;
    }
    for (int list = 0; list < ShownLists(); ++list) {
        StatisticsSelection& s = ListState(list);
        const int first = s.first + rows;
        if (SelectionListBox(list).Contains(p) && first >= 0 && first <= s.count - kVisibleSelectionEntries) {
            s.first = first;
            return true;
        }
    }
    return false;
}
