#include <algorithm>

#include "app/MatchScreenPanels.h"
#include "engine/MatchReport.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "ui/Shading.h"
#include "world/Match.h"
#include "world/Team.h"

namespace {

constexpr Colour kBoardColour = 0x00202020;
constexpr Colour kScoreboardFrameColour = 0x00A0A0A0;
constexpr Colour kClockLit = 0x0040C0FF;
constexpr Colour kScoreLit = 0x004040FF;
constexpr Colour kPenaltyLit = 0x0040FFFF;
constexpr Colour kUnlit = 0x00303838;
constexpr Colour kNameColour = kWhite;
constexpr int kFrameBand = 6;
constexpr int kSecondsPerMinute = 60;
constexpr int kPenaltySecondsShift = 8;
// Rows the penalty column is divided into; more running penalties make
// the rows smaller.
constexpr int kPenaltyRows = 3;
constexpr int kDigitGapDivisor = 8;

// The last `count` digits of the value side by side, each in its share of
// the rectangle and a little narrower: a matrix fills its rectangle to the
// edge, and touching digits read as one ("07" looked like "00").
void DrawDigits(DeviceContext& dc, const Rect& r, int value, int count, Colour lit) {
    const int share = r.Width() / count;
    const int gap = share / kDigitGapDivisor;
    for (int i = count - 1; i >= 0; --i, value /= 10) {
        const int left = r.left + i * share;
        const int right = i == count - 1 ? r.right : left + share - gap;
        DrawDotMatrixDigit(Rect{i == 0 ? left : left + gap, r.top, right, r.bottom}, lit, kUnlit, value % 10, dc);
    }
}

void DrawTwoDigits(DeviceContext& dc, const Rect& r, int value, Colour lit) { DrawDigits(dc, r, value, 2, lit); }

int DigitCount(int value) {
    int count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return count;
}

// Five cells: minutes, a separator, seconds.
void DrawClock(DeviceContext& dc, const Rect& r, int units) {
    const int cell = r.Width() / 5;
    DrawTwoDigits(dc, Rect{r.left, r.top, r.left + 2 * cell, r.bottom}, units / kSecondsPerMinute, kClockLit);
    const int dot = std::max(2, cell / 5);
    const int x = r.left + 2 * cell + (cell - dot) / 2;
    for (int y : {r.top + r.Height() / 3, r.top + 2 * r.Height() / 3})
        DrawShadedDot(Rect{x, y - dot / 2, x + dot, y + dot - dot / 2}, kClockLit, dc);
    DrawTwoDigits(dc, Rect{r.left + 3 * cell, r.top, r.left + 5 * cell, r.bottom}, units % kSecondsPerMinute,
                  kClockLit);
}

// The whole seconds left of every running time penalty of a side, one
// under the other, each digit as wide as three quarters of its height: a
// two-minute penalty counts down from 120 to 0.
void DrawPenalties(DeviceContext& dc, const Rect& r, const std::vector<uint16_t>& penalties) {
    const int n = static_cast<int>(penalties.size());
    const int h = r.Height() / std::max(kPenaltyRows, n);
    for (int i = 0; i < n; ++i) {
        const int seconds = penalties[static_cast<size_t>(i)] >> kPenaltySecondsShift;
        const int digits = DigitCount(seconds);
        const int w = std::min(r.Width(), digits * h * 3 / 4);
        const Rect cell{r.left + (r.Width() - w) / 2, r.top + i * h, r.left + (r.Width() + w) / 2,
                        r.top + (i + 1) * h - 2};
        DrawDigits(dc, cell, seconds, digits, kPenaltyLit);
    }
}

void DrawTeamName(DeviceContext& dc, const Rect& r, const CTeam* team) {
    if (!team)
        return;
    dc.SelectFont(Font::Point(g_fontFaceName, r.Height() * 4));
    dc.SetTextColour(kNameColour);
    dc.DrawText(team->name, r, TextCentred);
}

}  // namespace

void DrawScoreboard(DeviceContext& dc, const Rect& r, int phaseUnits, const CMatch* shown, const MatchScore& score) {
    dc.FillRect(r, kBoardColour);
    DrawShadedBorder(r, kScoreboardFrameColour, kFrameBand, dc);
    dc.SetBackMode(BackMode::Transparent);
    const int w = r.Width(), h = r.Height();
    const int clockW = w * 3 / 8, clockH = h / 4;
    const int clockLeft = r.left + (w - clockW) / 2;
    const int clockTop = shown ? r.top + h / 10 : r.top + h / 2 + (h / 2 - clockH) / 2;
    DrawClock(dc, Rect{clockLeft, clockTop, clockLeft + clockW, clockTop + clockH}, phaseUnits);
    if (!shown)
        return;
    const int scoreTop = clockTop + clockH + h / 12;
    const int scoreH = h / 4, scoreW = w / 5;
    for (int side = 0; side < 2; ++side) {
        const int centre = r.left + (1 + 2 * side) * w / 4;
        const int goals = side == 0 ? score.home : score.away;
        DrawTwoDigits(dc, Rect{centre - scoreW / 2, scoreTop, centre + scoreW / 2, scoreTop + scoreH}, goals,
                      kScoreLit);
    }
    const int nameTop = scoreTop + scoreH + h / 30, nameH = h / 12;
    DrawTeamName(dc, Rect{r.left + kFrameBand, nameTop, r.left + w / 2, nameTop + nameH}, shown->home.team);
    DrawTeamName(dc, Rect{r.left + w / 2, nameTop, r.right - kFrameBand, nameTop + nameH}, shown->away.team);
    // Home's time penalties at the left edge, away's at the right.
    const int penaltyW = w / 8, edge = 2 * kFrameBand;
    DrawPenalties(dc, Rect{r.left + edge, scoreTop, r.left + edge + penaltyW, scoreTop + scoreH}, g_matchSideWordsB);
    DrawPenalties(dc, Rect{r.right - edge - penaltyW, scoreTop, r.right - edge, scoreTop + scoreH}, g_matchSideWordsA);
}
