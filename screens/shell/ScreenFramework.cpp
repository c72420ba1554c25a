/*
 * Paints the common frame of the manager screens: the screen's background bitmap stretched over
 * its rectangle, then the title and an optional second line at the top. kFrames holds one entry
 * per screen, indexed by screen id minus one. Lineup and tactics backgrounds go through a smoothly
 * stretching cache, the rest through a nearest-pixel one, and each cache keeps its result between
 * paints until ForgetScreenBackgrounds drops it. RestoreScreenFrame repaints the same frame
 * clipped to one area.
 */
#include "screens/shell/ScreenFramework.h"

#include <array>

#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "ui/StretchedBackground.h"
#include "ui/TrainingUnitIcons.h"

namespace {

struct ScreenFrame {
    const Bitmap* background;
    // Index into g_layoutPoints; its size gives the part of the bitmap that is stretched.
    LayoutPoint size;
    const char* title;
    const char* secondLine;
};

constexpr int kScreenFrameworkTitleColour = 7;
constexpr int kTitleUnits = 4;  // the title font, in tenths of a point per unit
constexpr int kSecondLineUnits = 2;
// The lineup and tactics screens show a court, which is stretched smoothly:
// once for the size the screens are painted at, then copied.
constexpr int kLastCourtScreen = kScreenOffenceTactics;
StretchedBackground g_courtBackground;
// The other screens' backgrounds are stretched plainly, and kept as well.
StretchedBackground g_frameBackground(StretchMode::Nearest);

// Entry k is screen k + 1, so the order must follow ScreenIds.h. A null title draws no title band.
const std::array<ScreenFrame, kLastScreenId> kFrames = {{
    {&g_bmpBackTeam, kLayoutBackTeam, nullptr, nullptr},
    {&g_bmpBackTeam, kLayoutBackTeam, nullptr, nullptr},
    {&g_bmpBackTeam, kLayoutBackTeam, nullptr, nullptr},
    {&g_bmpBackGame, kLayoutBackGame, "training plan yearly", nullptr},
    {&g_bmpBackGame, kLayoutBackGame, "training plan weekly", "training unit"},
    {&g_bmpBackGame, kLayoutBackGame, "Player - individual skills", nullptr},
    {&g_bmpBackFinance, kLayoutBackFinance, "year overview", nullptr},
    {&g_bmpBackFinance, kLayoutBackFinance, "finance", nullptr},
    {&g_bmpBackFinance, kLayoutBackFinance, "pool of players / planning", nullptr},
    {&g_bmpBackClub, kLayoutBackClub, "stadium / spactators", nullptr},
    {&g_bmpBackClub, kLayoutBackClub, "skills", nullptr},
    {&g_bmpBackClub, kLayoutBackClub, "club", nullptr},
    {&g_bmpBackClub, kLayoutBackClub, "personal", nullptr},
    {&g_bmpBackStatistics, kLayoutBackStatistics, nullptr, nullptr},
    {&g_bmpBackStatistics, kLayoutBackStatistics, "weekly overview", nullptr},
    {&g_bmpBackStatistics, kLayoutBackStatistics, nullptr, nullptr},
    {&g_bmpBackStatistics, kLayoutBackStatistics, nullptr, nullptr},
    {&g_bmpBackGame, kLayoutBackGame, "national team", nullptr},
}};

struct Titles {
    std::string title;
    std::string secondLine;
};

// The game menu names its page; the calendar writes its own titles, as
// its month is the one it shows.
Titles TitlesOf(int screenId, const ScreenFrame& frame) {
    // The game menu's title follows g_gameMenuPage at paint time, so it cannot live in the fixed
    // table.
    if (screenId == kScreenGameMenu)
        return {g_gameMenuPage == kHighscorePage ? "highscore" : "options", {}};
    return {frame.title ? frame.title : "", frame.secondLine ? frame.secondLine : ""};
}

void DrawTitles(DeviceContext& dc, const Rect& rect, const Titles& titles) {
    // The band is measured in twelfths of the height. For a 600-pixel screen the unit is 50: the
    // title font is 4 * 50 = 200, the title line spans top to top + 50, and the second line spans
    // top + 100 to top + 200, a third of the height.
    const int unit = rect.Height() / kScreenUnitsPerHeight;
    dc.SetBackMode(BackMode::Transparent);
    dc.SelectFont(Font::Point(g_fontFaceName, kTitleUnits * unit));
    dc.SetTextColour(g_skinColours[kScreenFrameworkTitleColour]);
    dc.DrawText(titles.title, Rect{rect.left, rect.top, rect.right, rect.top + unit},
                TextLeft | TextVCenter | TextSingleLine);
    // An empty second line leaves the band below the title untouched.
    if (!titles.secondLine.empty())
        dc.DrawText(titles.secondLine,
                    Rect{rect.left, rect.top + kSecondLineUnits * unit, rect.right, rect.top + rect.Height() / 3},
                    TextLeft | TextTop | TextSingleLine);
}

}  // namespace

void DrawScreenFrame(DeviceContext& dc, const Rect& rect, int screenId) {
    // Ids outside 1-18 would index past kFrames, so nothing is painted for them.
    if (screenId < kFirstScreenId || screenId > kLastScreenId)
        return;
    const ScreenFrame& frame = kFrames[screenId - kFirstScreenId];
    // Save and Restore keep the stretch mode, font, colours and back mode set here from leaking
    // into the screen's own painting.
    const int saved = dc.Save();
    const Size size = g_layoutPoints[frame.size];
    const Rect part{0, 0, size.width, size.height};
    dc.SetStretchMode(StretchMode::Nearest);
    // Screens 1-3 are the court screens and share the smooth cache.
    if (screenId <= kLastCourtScreen)
        g_courtBackground.Paint(dc, rect, *frame.background, part);
    else
        g_frameBackground.Paint(dc, rect, *frame.background, part);
    const Titles titles = TitlesOf(screenId, frame);
    // A second line is drawn only along with a title.
    if (!titles.title.empty())
        DrawTitles(dc, rect, titles);
    dc.Restore(saved);
}

void ForgetScreenBackgrounds() {
    g_courtBackground.Forget();
    g_frameBackground.Forget();
    // The training unit icons are cached as well and are dropped here too.
    ForgetTrainingUnitIcons();
}

// An empty clip would let the whole frame through.
void RestoreScreenFrame(DeviceContext& dc, const Rect& rect, int screenId, const Rect& area) {
    if (area.IsEmpty())
        return;
    // The saved state holds the previous clip, so the clip to area ends with this call.
    const int saved = dc.Save();
    dc.SetClipRect(area);
    DrawScreenFrame(dc, rect, screenId);
    dc.Restore(saved);
}
