/*
 * Defines the skin's global pictures, the two published pointers and the layout sizes, plus the
 * load counter that lets cached drawings notice a new skin. ResetSkinBitmaps empties all of these
 * and then counts as a load, so anything kept under an earlier SkinLoads() value no longer
 * matches.
 */
#include "ui/SkinBitmaps.h"

#include <initializer_list>

Bitmap g_bmpSkills;
Bitmap g_bmpFlags;
Bitmap g_bmpProperty;
Bitmap g_bmpHall;
Bitmap g_bmpBackGame;
Bitmap g_bmpBackFinance;
Bitmap g_bmpBackClub;
Bitmap g_bmpBackStatistics;
Bitmap g_bmpBackDialog;
Bitmap g_bmpBackTeam;
Bitmap g_bmpTButtons;
Bitmap g_bmpBar;
Bitmap g_bmpTraining;
Bitmap g_bmpSIcon;
Bitmap g_bmpScrollBar;
Bitmap g_bmpPics;
Bitmap g_bmpMoney;
Bitmap g_bmpPkView;
Bitmap g_bmpDButtons;
Bitmap g_bmpFanArticles;
Bitmap g_bmpLogoBall;
Bitmap g_bmpKeyVisual;

Bitmap* g_pCardBitmap = nullptr;
Bitmap* g_pViewBitmap = nullptr;

std::array<Size, kLayoutPointCount> g_layoutPoints{};

namespace {

uint64_t g_skinLoads = 0;

}  // namespace

uint64_t SkinLoads() { return g_skinLoads; }

void NoteSkinLoaded() { ++g_skinLoads; }

void ResetSkinBitmaps() {
    // This list must name every global picture declared in the header; one left out keeps the old
    // skin's pixels after a reset.
    for (Bitmap* b : {&g_bmpSkills, &g_bmpFlags, &g_bmpProperty, &g_bmpHall, &g_bmpBackGame, &g_bmpBackFinance,
                      &g_bmpBackClub, &g_bmpBackStatistics, &g_bmpBackDialog, &g_bmpBackTeam, &g_bmpTButtons,
                      &g_bmpBar, &g_bmpTraining, &g_bmpSIcon, &g_bmpScrollBar, &g_bmpPics, &g_bmpMoney,
                      &g_bmpPkView, &g_bmpDButtons, &g_bmpFanArticles, &g_bmpLogoBall, &g_bmpKeyVisual})
        b->Clear();
    g_pCardBitmap = nullptr;
    g_pViewBitmap = nullptr;
    g_layoutPoints = {};
    // Counted after emptying, so a copy stretched from the old pictures is rebuilt on its next
    // paint.
    NoteSkinLoaded();
}
