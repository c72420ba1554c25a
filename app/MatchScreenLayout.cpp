#include "app/MatchScreenLayout.h"

namespace {

constexpr int kResultsMargin = 15;
constexpr int kResultsLineParts = 22;
constexpr int kTableButtonParts = 16;
constexpr int kOptionsMargin = 6;
// The options panel in rows: the lineup button with the assistant's icon,
// three bars under their labels, three switches. Without the user's match
// the top row stays empty and the rest keep their rows.
constexpr int kOptionRows = 10;

Rect Row(const Rect& inner, int rows, int i) {
    const int h = inner.Height() / rows;
    return Rect{inner.left, inner.top + i * h, inner.right, inner.top + (i + 1) * h - 2};
}

void LayOutOptions(MatchScreenLayout& l, bool userPlays) {
    Rect inner = l.options;
    inner.Inflate(-kOptionsMargin, -kOptionsMargin);
    if (userPlays) {
        const Rect top = Row(inner, kOptionRows, 0);
        const int icon = top.Height();
        l.controls[kMatchToLineup] = Rect{top.left, top.top, top.right - icon - kOptionsMargin, top.bottom};
        l.controls[kMatchAssistant] = Rect{top.right - icon, top.top, top.right, top.bottom};
    }
    int row = 1;
    for (int bar : {kMatchSpeed, kMatchEvents, kMatchTextSpeed}) {
        l.labels[static_cast<size_t>(bar)] = Row(inner, kOptionRows, row++);
        l.controls[static_cast<size_t>(bar)] = Row(inner, kOptionRows, row++);
    }
    for (int sw : {kMatchShowPenalties, kMatchShowDetails, kMatchBreak})
        l.controls[static_cast<size_t>(sw)] = Row(inner, kOptionRows, row++);
}

void LayOutResults(MatchScreenLayout& l) {
    const Rect& r = l.results;
    l.resultsLineHeight = r.Width() / kResultsLineParts;
    const int h = l.resultsLineHeight;
    const int right = r.right - kResultsMargin;
    const int top = r.top + kResultsMargin;
    const int bottom = r.bottom - kResultsMargin;
    l.resultsLines = Rect{r.left + kResultsMargin, top, right - h, bottom};
    l.resultsControls[kResultsUp] = Rect{right - h, top, right, top + h};
    l.resultsControls[kResultsDown] = Rect{right - h, bottom - h, right, bottom};
    l.resultsControls[kResultsBar] = Rect{right - h, top + h, right, bottom - h};
}

// The arrows between competitions stand at the top corners, those that
// scroll at the bottom ones, the bar between the right-hand two.
void LayOutTable(MatchScreenLayout& l) {
    const Rect& r = l.table;
    const int a = r.Height() / kTableButtonParts;
    l.tableControls[kTablePrevious] = Rect{r.left, r.top, r.left + a, r.top + a};
    l.tableControls[kTableNext] = Rect{r.right - a, r.top, r.right, r.top + a};
    l.tableControls[kTableUp] = Rect{r.left, r.bottom - a, r.left + a, r.bottom};
    l.tableControls[kTableDown] = Rect{r.right - a, r.bottom - a, r.right, r.bottom};
    l.tableControls[kTableBar] = Rect{r.right - a, r.top + a, r.right, r.bottom - a};
}

}  // namespace

MatchScreenLayout LayOutMatchScreen(const Rect& client, bool userPlays) {
    const int w = client.Width();
    const int h = client.Height();
    MatchScreenLayout l;
    const int boardLeft = client.left + w / 8;
    l.scoreboard = Rect{boardLeft, client.top, boardLeft + w / 2, client.top + h / 3};
    const Rect& s = l.scoreboard;
    l.options = Rect{client.left, client.top, s.left, s.bottom};
    if (userPlays) {
        l.results = Rect{s.right, client.top, client.right, client.top + h / 2};
        l.table = Rect{s.right, client.top + h / 2, client.right, client.bottom};
        l.court = Rect{client.left, s.bottom, s.right, s.bottom + h / 4};
        l.lineup = Rect{client.left, l.court.bottom, s.right, client.bottom};
    } else {
        l.results = Rect{s.right, client.top, client.right, client.bottom};
        l.table = Rect{client.left, s.bottom, s.right, client.bottom};
    }
    LayOutOptions(l, userPlays);
    LayOutResults(l);
    LayOutTable(l);
    return l;
}

int VisibleResultLines(const MatchScreenLayout& layout) {
    const int h = layout.resultsLineHeight;
    // A window a few pixels narrow gives lines of no height to divide by.
    return h > 0 ? layout.resultsLines.Height() / h : 0;
}

// An area without width would divide by zero: it shows nothing.
int ResultsBarShownLines(const MatchScreenLayout& layout) {
    const Rect& r = layout.results;
    return r.Width() > 0 ? (r.Height() - 30) * 22 / r.Width() - 1 : 0;
}
