/*
 * Splits the client rectangle into three parts: a row of mode buttons along the bottom, a panel
 * column at the left above them, and the screen area filling the rest to its right. The panel is
 * cut from the top into equal rows: an optional score line when a match is live, the offence bar,
 * the defence bar, and two gauge bands, each halved into left and right gauges.
 */
#include "app/ScreenAreaLayout.h"

#include <algorithm>

#include "app/GameSurfaceLayout.h"

namespace {

constexpr int kPanelRows = 6;  // two bars and two gauge bands of two rows each
constexpr int kGaugeBandRows = 2;

}  // namespace

ScreenAreaLayout LayOutScreenArea(const Rect& client, Size modeButtons, Size leftColumn, Size infoPanel,
                                  bool liveMatch) {
    const int w = client.Width();
    const int h = client.Height();
    ScreenAreaLayout l;
    const int bw = w / kModeButtonCount;
    const int bh = RatioOrZero(w, modeButtons.height / kModeButtonRows, modeButtons.width);
    // The panel stays inside the window, however low or narrow it is.
    const int pw = std::clamp(RatioOrZero(leftColumn.width >> 1, h - bh - infoPanel.height, leftColumn.height), 0, w);
    l.buttonWidth = bw;
    l.buttonHeight = bh;
    l.panelWidth = pw;

    const int buttonsTop = client.bottom - bh;
    for (int i = 0; i < kModeButtonCount; ++i)
        l.controlRects[i] = Rect{client.left + i * bw, buttonsTop, client.left + (i + 1) * bw, client.bottom};
    // The last button reaches the client's right edge, so the pixels left over by the integer
    // division of the width go to it.
    l.controlRects[kModeButtonCount - 1].right = client.right;

    // With 700 pixels above the buttons, a live match gives 7 rows of 100 pixels, otherwise 6 rows
    // of 116.
    const int row = (h - bh) / (kPanelRows + (liveMatch ? 1 : 0));
    const int left = client.left, right = client.left + pw, middle = client.left + (pw >> 1);
    int top = client.top;
    // Hands out strips of the panel's width, one after another from the top, each a whole number
    // of rows high.
    const auto nextRows = [&](int rows) {
        const Rect r{left, top, right, top + rows * row};
        top += rows * row;
        return r;
    };
    if (liveMatch)
        l.scoreLine = nextRows(1);
    l.offenceBar = nextRows(1);
    l.defenceBar = nextRows(1);
    const Rect band = nextRows(kGaugeBandRows);
    l.freshness = Rect{left, band.top, middle, band.bottom};
    l.fitness = Rect{middle, band.top, right, band.bottom};
    // The lower gauge band runs down to the buttons, so it takes every row and pixel the strips
    // above did not use.
    l.teamSpirit = Rect{left, band.bottom, middle, buttonsTop};
    l.fightingSpirit = Rect{middle, band.bottom, right, buttonsTop};

    l.screenArea = Rect{right, client.top, client.right, buttonsTop};
    return l;
}
