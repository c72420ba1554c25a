/*
 * Lays out a squad list row and draws the small pieces that a player's card and row share: skill
 * icons and flags cut from skin pictures, position codes, the strength as shown and a readable
 * text colour. DetailColumnRect turns the kDetailColumns widths into pixels of one row.
 * DrawSpecialSkills walks a player's skills and hands each level off the normal one to
 * DrawSkillIcon.
 */
#include "ui/PlayerViews.h"

#include <algorithm>

#include "platform/Text.h"
#include "ui/SkinBitmaps.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

namespace {

constexpr int kSkillCell = 24;
constexpr int kKeeperSkillColumn = 10;
// Colours whose channels weigh more than this read black text.
constexpr int kLightColour = 3 * 128;

}  // namespace

// The widths add up to 235 tenths, that is 23.5 of the 25 units. The last column's 0 is never
// used, since that column takes everything from its left edge to the row's right.
const std::array<DetailColumn, kDetailColumnCount> kDetailColumns = {{
    {"name", 70}, {"pos", 20}, {"st", 10}, {"fo", 10}, {"mt", 10}, {"no", 10}, {"rs", 10}, {"ski.", 15},
    {"height", 20}, {"ta", 10}, {"fr", 10}, {"fi", 10}, {"ma", 10}, {"ag", 10}, {"na", 10}, {"nat", 0},
}};

Rect DetailColumnRect(int i, int left, int right, int top, int bottom) {
    const int unit = DetailRowUnit(left, right);
    // Tenths are multiplied before the division so half units keep their pixels: with a 500-pixel
    // row the unit is 20, so "pos." runs from left + 140 to left + 180.
    const auto at = [&](int tenths) { return left + tenths * unit / 10; };
    int tenths = 0;
    for (int k = 0; k < i; ++k)
        tenths += kDetailColumns[static_cast<size_t>(k)].tenths;
    const int to = i == kDetailColumnCount - 1 ? right : at(tenths + kDetailColumns[static_cast<size_t>(i)].tenths);
    return {at(tenths), top, to, bottom};
}

void DrawSkillIcon(DeviceContext& dc, const Rect& r, bool goalkeeper, int skill, int level) {
    // Levels past the top come only from a damaged save: no picture cell holds them.
    if (level == kNormalSkill || level < kSkillDeficit || level > kTopSkillLevel)
        return;
    const int column = skill + (goalkeeper ? kKeeperSkillColumn : 0);
    // A deficit takes row 0, and any other level takes the row one below its number: keeper skill
    // 2 at level 2 is cut from column 12, row 1.
    const int row = level == kSkillDeficit ? 0 : level - 1;
    dc.StretchBlt(r, g_bmpSkills,
                  {column * kSkillCell, row * kSkillCell, (column + 1) * kSkillCell, (row + 1) * kSkillCell},
                  RasterOp::Copy);
}

// A position past the seven codes (a damaged or imported file) has none:
// the table holds no more.
std::string PositionCodes(const CPlayer& p) {
    std::string codes = PositionCode(p.GetPosition());
    if (p.GetAltPosition() >= 0)
        codes += "/" + PositionCode(p.GetAltPosition());
    return codes;
}

void DrawSpecialSkills(const CPlayer& p, DeviceContext& dc, const Rect& cell) {
    const int skills = p.IsGoalkeeper() ? kKeeperSkillCount : kSkillCount;
    const int side = std::min(cell.Height() - 2, cell.Width() / 2);
    Rect icon{cell.left, cell.top + 1, cell.left + side, cell.top + 1 + side};
    // Normal levels are skipped without moving the icon, so the drawn icons stand edge to edge,
    // and drawing stops before one would pass the cell's right edge.
    for (int s = 0; s < skills && icon.right <= cell.right; ++s) {
        const int level = p.GetSkillLevel(s);
        if (level == kNormalSkill)
            continue;
        DrawSkillIcon(dc, icon, p.IsGoalkeeper(), s, level);
        icon.Offset(side, 0);
    }
}

void DrawNationFlag(DeviceContext& dc, const Rect& r, int nation) {
    const int x = nation % kFlagsPerRow * kFlagCellWidth, y = nation / kFlagsPerRow * kFlagCellHeight;
    dc.StretchBlt(r, g_bmpFlags, {x, y, x + kFlagCellWidth, y + kFlagCellHeight}, RasterOp::Copy);
}

std::string ShownStrength(const CPlayer& p) {
    return p.styleTraits & CPlayer::kStrengthHidden ? "1.0" : Format("%.1f", p.playingStrength);
}

Colour TextColourOn(Colour background) {
    // Mid grey (128, 128, 128) sums to exactly 384 and gets white; (200, 200, 0) sums to 400 and
    // gets black.
    return RedOf(background) + GreenOf(background) + BlueOf(background) > kLightColour ? kBlack : kWhite;
}
