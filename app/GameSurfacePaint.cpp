/*
 * Paints the fixed parts of the manager screens at the rectangles a GameSurfaceLayout gives: the
 * navigation bar, the information panel with manager, date, net assets and team, the sub-button
 * column and the club logo. Each sub-button's picture and text colour follow the state
 * StateOfSubButton derives from the current screen, the availability array and, for paged screens,
 * the page globals.
 */
#include "app/GameSurfacePaint.h"

#include "platform/Text.h"
#include "screens/shell/GameMenuScreen.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/statistics/StatisticsScreen.h"
#include "screens/statistics/StatisticsSelection.h"
#include "ui/KeepTools.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

namespace {

constexpr Colour kCurrentText = 0x0064C8C8;
constexpr Colour kUnavailableText = 0x009696C8;
constexpr int kNavSelectedRow = 1;
constexpr int kNavUnavailableRow = 2;
constexpr int kInfoLines = 5;
constexpr char kEuroSign = '\x80';
constexpr int kMaskCellX = 3 * kIconCell;
// The pages of screens 9 and 16 that their action buttons select.
constexpr int kSquadPoolFirstPageButton = 9;

// Targets are 1-based screen ids and the availability array is 0-based, hence target - 1.
bool GroupHasAvailableTarget(int group, const NavAvailability& available) {
    for (int target = 1; target <= kNavTargetCount; ++target)
        if (g_navGroupOfScreen[target] == group && available[target - 1])
            return true;
    return false;
}

// The current screen's group shows its selected row; a group whose own button or any of whose
// targets is available shows row 0; any other group shows the unavailable row.
int NavBarRow(int group, int screenId, const NavAvailability& available) {
    if (g_navGroupOfScreen[screenId] == group)
        return kNavSelectedRow;
    const int button = g_navGroupButton[group];
    return available[button] || GroupHasAvailableTarget(group, available) ? 0 : kNavUnavailableRow;
}

Colour TextColourOf(SubButtonState state) {
    switch (state) {
    case SubButtonState::kCurrent: return kCurrentText;
    case SubButtonState::kUnavailable: return kUnavailableText;
    case SubButtonState::kNormal: break;
    }
    return g_skinColours[kTextColour];
}

std::string NetAssetsLine(const CTeam& userTeam) {
    // The no-club team and the national team get an empty line instead of assets.
    if (&userTeam == &g_noClubTeam || &userTeam == g_manager.nationalTeam)
        return {};
    return Format("%lld ", static_cast<long long>(userTeam.account.GetNetAssets(userTeam.capital))) + kEuroSign;
}

void PaintLabel(DeviceContext& dc, const Rect& row, const std::string& label, bool twoLines) {
    // Text starts past the inset plus half a row, which leaves room for the square mark drawn at
    // the row's left.
    const int textLeft = row.left + kSubButtonInset + row.Height() / 2;
    const size_t slash = label.find('/');
    // A two-line label splits at its first '/': the first part sits on the row's middle line and
    // the second hangs from it. A label without '/' stays on one line.
    if (!twoLines || slash == std::string::npos) {
        dc.DrawText(label, Rect{textLeft, row.top, row.right, row.bottom}, TextLeft | TextVCenter | TextSingleLine);
        return;
    }
    const int middle = row.top + row.Height() / 2;
    dc.DrawText(label.substr(0, slash), Rect{textLeft, row.top, row.right, middle},
                TextLeft | TextBottom | TextSingleLine);
    dc.DrawText(label.substr(slash + 1), Rect{textLeft, middle, row.right, row.bottom},
                TextLeft | TextTop | TextSingleLine);
}

void PaintSubButton(DeviceContext& dc, const Rect& row, const SubButton& button, SubButtonState state) {
    const int rh = row.Height();
    const int mark = rh / 2;
    const Point picture{kIconCell - kIconCell * static_cast<int>(state), 0};
    // The mark is a square half the row's height, centred vertically.
    DrawMaskedIcon(dc, Rect{row.left, row.top + rh / 4, row.left + mark, row.top + rh / 4 + mark},
                   IconCells{{kMaskCellX, 0}, picture});
    dc.SetTextColour(TextColourOf(state));
    PaintLabel(dc, row, g_navLabels[static_cast<size_t>(button.label)], button.twoLines);
}

// The left half of the overlay is its picture, the right half its mask.
void PaintOverlay(DeviceContext& dc, const Rect& column, const Bitmap& overlay, Size size) {
    const int half = size.width / 2;
    // The mask is ANDed first, clearing the place, and then the picture is ORed into it; the other
    // order would mix the picture with what lies underneath.
    dc.StretchBlt(column, overlay, Rect{half, 0, size.width, size.height}, RasterOp::And);
    dc.StretchBlt(column, overlay, Rect{0, 0, half, size.height}, RasterOp::Or);
}

}  // namespace

SubButtonState StateOfSubButton(const SubButton& button, int screenId, const NavAvailability& available) {
    // Buttons name screens 1-based; a target out of range or not available makes the button
    // unavailable.
    if (button.screen < 1 || button.screen > kNavTargetCount || !available[button.screen - 1])
        return SubButtonState::kUnavailable;
    if (button.screen != screenId)
        return SubButtonState::kNormal;
    // A navigation button is current whenever its screen shows; an action button is current only
    // when the screen's page is the one it selects.
    if (button.navigation)
        return SubButtonState::kCurrent;
    int page = -1;
    // For example, on the contracts screen with g_squadPoolPage 1, the button numbered 10 is
    // current.
    if (screenId == kScreenContracts)
        page = g_squadPoolPage + kSquadPoolFirstPageButton;
    else if (screenId == kScreenStatistics)
        page = g_statisticsPage + kFirstStatisticsPageButton;
    else if (screenId == kScreenGameMenu)
        page = g_gameMenuPage + kOptionsPageButton;
    return page == button.button ? SubButtonState::kCurrent : SubButtonState::kNormal;
}

void PaintNavigationBar(DeviceContext& dc, const GameSurfaceLayout& layout, const Bitmap& navBar, Size navBarSize,
                        int screenId, const NavAvailability& available) {
    // The bar picture is a grid with one column per group and kNavBarRows rows; NavBarRow picks
    // the row.
    const int cellWidth = navBarSize.width / kNavGroupCount;
    const int cellHeight = navBarSize.height / kNavBarRows;
    for (int g = 0; g < kNavGroupCount; ++g) {
        const int row = NavBarRow(g, screenId, available);
        const Rect cell{g * cellWidth, row * cellHeight, (g + 1) * cellWidth, (row + 1) * cellHeight};
        dc.StretchBlt(layout.navRects[static_cast<size_t>(g_navGroupButton[g])], navBar, cell, RasterOp::Copy);
    }
}

std::string ShownGameDate() {
    // Day, month and the year's last two digits, each zero-padded to two places.
    return Format("%02d.%02d.%02d", g_gameDate.Day(), g_gameDate.Month(), g_gameDate.Year() % 100);
}

void PaintInfoPanel(DeviceContext& dc, const GameSurfaceLayout& layout, const WindowSkinBitmaps& skin,
                    const CTeam& userTeam) {
    KeepTools keep(dc);
    const Rect& panel = layout.infoPanel;
    const Size picture = g_layoutPoints[kLayoutEdge];
    dc.StretchBlt(panel, skin.edge, Rect{0, 0, picture.width, picture.height}, RasterOp::Copy);
    const int lineHeight = panel.Height() / kInfoLines;
    dc.SelectFont(Font::Point(g_fontFaceName, lineHeight * 5));
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(g_skinColours[kTextColour]);
    const std::string lines[kInfoLines] = {
        g_manager.firstName, g_manager.lastName,
        ShownGameDate(),
        NetAssetsLine(userTeam), userTeam.name,
    };
    for (int i = 0; i < kInfoLines; ++i) {
        const Rect line{panel.left + 5, panel.top + i * lineHeight, panel.right, panel.top + (i + 1) * lineHeight};
        dc.DrawText(lines[i], line, TextLeft | TextVCenter | TextSingleLine);
    }
}

void PaintSubButtonColumn(DeviceContext& dc, const GameSurfaceLayout& layout, const WindowSkinBitmaps& skin,
                          int screenId, const NavAvailability& available) {
    KeepTools keep(dc);
    const Rect& column = layout.subButtonColumn;
    const Size background = g_layoutPoints[kLayoutEmptyLayer];
    dc.StretchBlt(column, skin.emptyLayer, Rect{0, 0, background.width, background.height}, RasterOp::Copy);
    const int rowHeight = column.Height() / kSubButtonCount;
    dc.SelectFont(Font::Point(g_fontFaceName, rowHeight * 5 / 2));
    dc.SetBackMode(BackMode::Transparent);
    const auto& row = g_subButtonTable[static_cast<size_t>(g_navGroupOfScreen[screenId])];
    for (int p = 0; p < kSubButtonCount; ++p) {
        // A zero entry marks an empty place in the group's row and is left unpainted.
        if (row[static_cast<size_t>(p)] == 0)
            continue;
        const SubButton button = DecodeSubButton(row[static_cast<size_t>(p)]);
        PaintSubButton(dc, layout.subButtonRects[static_cast<size_t>(p)], button,
                       StateOfSubButton(button, screenId, available));
    }
    // Painted after the buttons, so the overlay's picture lies over them.
    PaintOverlay(dc, column, skin.layer, g_layoutPoints[kLayoutLayer]);
}

void PaintClubLogo(DeviceContext& dc, const GameSurfaceLayout& layout, const Bitmap& logo, Size logoSize) {
    if (logo.IsEmpty() || logoSize.width <= 0 || logoSize.height <= 0)
        return;
    const Rect& first = layout.subButtonRects[0];
    const int w = first.Width();
    const int h = first.Height();
    // The logo starts at the middle of the first row, is as wide as a row, and reaches from a
    // quarter into the first row to an eighth of a row past the third.
    const int left = first.left + w / 2;
    // Kept in the sub-button column: the screen painted after it would cover the part beyond.
    const Rect target = Rect{left, first.top + h / 4, left + w, layout.subButtonRects[2].bottom + h / 8}.Intersect(
        layout.subButtonColumn);
    if (target.IsEmpty())
        return;
    // Filtered stretching is used for the logo only; the old mode is put back for the painting
    // that follows.
    const StretchMode previous = dc.SetStretchMode(StretchMode::Filtered);
    dc.StretchBlt(target, logo, Rect{0, 0, logoSize.width, logoSize.height}, RasterOp::Copy);
    dc.SetStretchMode(previous);
}
