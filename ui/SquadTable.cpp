/*
 * Paints a team's squad as a scrolling table: a header row of cushion buttons, then one gradient
 * row per player. Each player row shows position codes, name, class, skill icons, age, form,
 * motivation and a talent badge. Columns sit on a grid of sixteen units of the table's width, and
 * CellOf turns a column index into its rectangle. The caller passes the visible row count and the
 * scroll position by pointer. It gets back the first index, the largest scroll and the title, and
 * the scroll position is clamped in place.
 */
#include <algorithm>
#include <array>

#include "platform/Text.h"
#include "ui/Buttons.h"
#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"
#include "ui/TalentColours.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

// The listed columns take 1+1+7+1+2+1+1+1 = 15 units, so the talent keeps at least one unit plus
// the rounding remainder. For example, a width of 330 gives units of 20 and a talent column from
// 300 to 330.
constexpr int kGridColumns = 16;
constexpr int kHeaderColour = 9;

// The columns in grid units; the talent takes the rest of the row.
struct SquadTableColumnSpec {
    const char* heading;
    int units;
};
// CellOf and the header loop index kSquadTableColumns by these values, so this order must match
// that table's rows.
enum SquadTableColumn : int {
    kSquadTablePos,
    kAlt,
    kName,
    kClass,
    kSkills,
    kAge,
    kForm,
    kMotivation,
    kTalent,
    kSquadTableColumnCount
};
constexpr std::array<SquadTableColumnSpec, kSquadTableColumnCount> kSquadTableColumns = {{
    {"pos", 1}, {"ap", 1}, {"player", 7}, {"st.", 1}, {"skills", 2}, {"age", 1}, {"fo", 1}, {"mot", 1}, {"tal", 0},
}};

// The left edge is the sum of the units before the column. For example, kSkills (4) starts after
// 1+1+7+1 = 10 units, so with a unit of 20 it spans 200–240 from row.left. Only the talent column
// ends at row.right.
Rect CellOf(int column, const Rect& row, int unit) {
    int from = 0;
    for (int c = 0; c < column; ++c)
        from += kSquadTableColumns[static_cast<size_t>(c)].units;
    const int left = row.left + from * unit;
    const int right =
        column == kTalent ? row.right : left + kSquadTableColumns[static_cast<size_t>(column)].units * unit;
    return {left, row.top, right, row.bottom};
}

// Draws only the skills whose level differs from kNormalSkill, as square icons as high as the
// cell. A goalkeeper has kKeeperSkillCount skills to check rather than kSkillCount.
void DrawSkillIcons(const CPlayer& p, DeviceContext& dc, const Rect& cell) {
    const int skills = p.IsGoalkeeper() ? kKeeperSkillCount : kSkillCount;
    const int side = cell.Height();
    Rect icon{cell.left, cell.top, cell.left + side, cell.top + side};
    for (int s = 0; s < skills; ++s) {
        const int level = p.GetSkillLevel(s);
        if (level == kNormalSkill)
            continue;
        DrawSkillIcon(dc, icon, p.IsGoalkeeper(), s, level);
        // Only a drawn icon moves the slot on, so skipped normal skills leave no gaps.
        icon.Offset(side, 0);
    }
}

// The even flag picks between the two alternating skin row colours, and the gradient is darkest at
// the row's top.
void DrawSquadTablePlayerRow(const CPlayer& p, DeviceContext& dc, const Rect& row, int unit, bool even) {
    FillGradientRect(row, Skin(even ? kEvenRowColour : kOddRowColour), true, kShadeLimit, dc);
    const auto text = [&](int column, const std::string& s) {
        dc.DrawText(s, CellOf(column, row, unit), TextLeft | TextVCenter | TextSingleLine);
    };
    // A position past the seven codes (a damaged save) has none.
    text(kSquadTablePos, PositionCode(p.GetPosition()));
    text(kAlt, PositionCode(p.GetAltPosition()));
    // A nickname, when one is set, takes the place of the display name.
    text(kName, p.nickname.empty() ? p.GetDisplayName(false) : p.nickname);
    text(kClass, Format("%d", p.GetStrengthClass()));
    DrawSkillIcons(p, dc, CellOf(kSkills, row, unit));
    text(kAge, Format("%d", p.GetAge()));
    text(kForm, Format("%d", p.GetForm()));
    text(kMotivation, Format("%d", p.motivation));
    // The badge is the row's last unit, the right end of the talent column.
    const Rect badge{row.right - unit, row.top, row.right, row.bottom};
    // The stored talent has four bits, the colours five: a damaged file's
    // talent past them takes the last colour.
    DrawShadedOctagon(g_talentColours[static_cast<size_t>(std::clamp(p.GetTalent(), 0, kTalentCount - 1))], badge,
                      dc);
}

}  // namespace

void CTeam::DrawSquadTable(const int* visibleRows, int* scrollPos, int* firstOut, int* maxScrollOut,
                           std::string& titleOut, const Rect& r, DeviceContext& dc) const {
    const int rows = *visibleRows;
    const int n = static_cast<int>(squad.size());
    *firstOut = 0;
    // The outputs are written before the early return, so even with no rows the caller gets the
    // title, a first index of 0 and the largest scroll. For example, 20 players and 10 rows give
    // 20 - 8 = 12.
    titleOut = name;
    *maxScrollOut = std::max(0, n - (rows - 2));
    // No room for a row: the row height would divide by zero.
    if (rows <= 0)
        return;
    // The division rounds down: a height of 205 over 10 rows gives rows of 20, and the last 5
    // pixels get only the frame.
    const int rowHeight = r.Height() / rows;
    // The scroll is clamped next to 0..n - rows + 1. With 20 players and 10 rows it stops at 11,
    // where the header and players 11–19 still fill all ten rows.
    const int unit = r.Width() / kGridColumns;
    *scrollPos = std::max(0, std::min(*scrollPos, n - rows + 1));
    KeepTools keep(dc);
    // The state is restored only after the frame, so the font, modes and text colour set below do
    // not carry over to the caller.
    const int saved = dc.Save();
    dc.SelectFont(Font::Point(g_fontFaceName, rowHeight * kTenthsPerPixelOfHeight));
    dc.SetBackMode(BackMode::Transparent);
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetTextColour(Skin(kTextColour));
    // The header uses one row, so row at shows player at - 1. n + 1 is therefore the end, which
    // keeps at - 1 below n.
    const int last = std::min(*scrollPos + rows, n + 1);
    for (int at = *scrollPos; at < last; ++at) {
        const int top = r.top + (at - *scrollPos) * rowHeight;
        const Rect row{r.left, top, r.right, top + rowHeight};
        // The first visible row is always the header, whatever the scroll; a scroll of 0 puts the
        // first player directly under it.
        if (at == *scrollPos) {
            for (int c = 0; c < kSquadTableColumnCount; ++c)
                DrawCushionButton(CellOf(c, row, unit), kSquadTableColumns[static_cast<size_t>(c)].heading,
                                  Skin(kHeaderColour), dc, kShadeLimit);
        } else {
            // Parity follows the squad index rather than the screen row, so a player keeps his row
            // colour as the table scrolls.
            DrawSquadTablePlayerRow(*squad[static_cast<size_t>(at - 1)], dc, row, unit, at % 2 == 0);
        }
    }
    // The frame is drawn over all rows, in the odd row colour.
    dc.FrameRect(r, Brush::Solid(Skin(kOddRowColour)));
    dc.Restore(saved);
}
