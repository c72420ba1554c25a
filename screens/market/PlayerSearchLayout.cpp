/*
 * Works out every rectangle of the player search from the client rectangle alone, using fixed
 * pixel sizes. LayOutPlayerSearch places the title band, the first and second rows of panels, the
 * button strip and the result list, each taking its top from the one above. The helper functions
 * fill in panels that must already be placed, so they run after those panels are set.
 * LayOutSkillsAndTraits also overwrites the qualities and character panels as two halves inside
 * the attributes panel. Row and Cell derive the list's rows and cells from the list rectangle and
 * the header columns, so painting and hit tests use the same boxes.
 */
#include "screens/market/PlayerSearchLayout.h"

#include <cstddef>

#include "ui/BoxMeasures.h"

namespace {

constexpr int kPlayerSearchCaption = 24;  // a panel's caption above its contents
constexpr int kPanelRowHeight = 150;
constexpr int kSecondRowHeight = 160;
constexpr int kPanelGap = 10;
constexpr int kPlayerSearchButtonHeight = 30;
constexpr int kButtonGap = 6;
constexpr int kEditHeight = 22;
constexpr int kComboDrop = 200;  // the combo box's rectangle reaches over its dropped list
constexpr int kComboGap = 12;
constexpr int kSkillCell = 24;
constexpr int kSkillGap = 4;
constexpr int kBadge = 34;
constexpr int kBadgeGap = 18;
constexpr int kStripButtonWidth = 160;
constexpr int kPlayerSearchScrollBarWidth = 20;
// Widths in the panel rows, from the left; the last of a row takes the rest.
constexpr int kNameWidth = 220;
constexpr int kStrengthWidth = 200;
constexpr int kAgeWidth = 150;
constexpr int kSkillWidth = 300;
constexpr int kAttributesWidth = 380;
constexpr int kTalentHeight = 64;
constexpr int kContractButtonHeight = 24;
// Column widths of the result list in sixteenths; the club takes the rest.
constexpr int kPlayerSearchColumnUnits[PlayerSearchLayout::kColumns - 1] = {5, 2, 1, 1, 1, 1, 1};
constexpr int kPlayerSearchUnitsAcross = 16;
// The court: line player at the top, the back court's five in a row, the
// goalkeeper below them; position numbers from the left.
constexpr int kBackCourt[] = {5, 4, 3, 2, 1};

Rect Box(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// Buttons of equal size in rows of perRow inside a panel's contents.
template <size_t N>
void PlayerSearchGrid(std::array<Rect, N>& buttons, const Rect& panel, int perRow) {
    // The panel's inner width, less the gaps between buttons, is shared equally; for example, the
    // 150-wide age panel with two to a row gives (150 - 2 * kBoxMargin - 6) / 2.
    const int width = (panel.Width() - 2 * kBoxMargin - (perRow - 1) * kButtonGap) / perRow;
    for (size_t i = 0; i < N; ++i) {
        // Buttons fill row by row; with five to a row, button 7 goes to column 2 of row 1.
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        // Each button is 36 high (30 plus a gap) while rows step 42, which leaves 6 between rows;
        // the first row starts 6 below the caption.
        buttons[i] = Box(
            panel.left + kBoxMargin + column * (width + kButtonGap),
            panel.top + kPlayerSearchCaption + kButtonGap + row * (kPlayerSearchButtonHeight + kButtonGap + kButtonGap),
            width, kPlayerSearchButtonHeight + kButtonGap);
    }
}

void LayOutPositions(PlayerSearchLayout& l) {
    const Rect& panel = l.panels[PlayerSearchLayout::kPositionPanel];
    // All seven position buttons take the width of a button in the five-wide back-court row.
    const int perRow = static_cast<int>(std::size(kBackCourt));
    const int width = (panel.Width() - 2 * kBoxMargin - (perRow - 1) * kButtonGap) / perRow;
    const int top = panel.top + kPlayerSearchCaption;
    const int step = kPlayerSearchButtonHeight + kButtonGap;
    // This left edge centres one button across the panel; it is used for the top and bottom
    // buttons.
    const int middle = panel.left + (panel.Width() - width) / 2;
    // Position 6 stands alone at the top. The five back-court positions fill the middle row, from
    // 5 at the left to 1 at the right, and position 0 stands alone in the third row.
    l.positions[6] = Box(middle, top, width, kPlayerSearchButtonHeight);
    for (int i = 0; i < perRow; ++i)
        l.positions[static_cast<size_t>(kBackCourt[i])] =
            Box(panel.left + kBoxMargin + i * (width + kButtonGap), top + step, width, kPlayerSearchButtonHeight);
    l.positions[0] = Box(middle, top + 2 * step, width, kPlayerSearchButtonHeight);
}

void LayOutSkillsAndTraits(PlayerSearchLayout& l) {
    const Rect& skills = l.panels[PlayerSearchLayout::kSkillPanel];
    for (int i = 0; i < PlayerSearchLayout::kSkills; ++i) {
        // Ten icons go to a row: field skills 0-9 fill the first row and keeper skills 10-14 start
        // at the left of the second. Rows step 36 (24 plus 12).
        const int column = i % PlayerSearchLayout::kFieldSkills;
        const int row = i / PlayerSearchLayout::kFieldSkills;
        l.skills[static_cast<size_t>(i)] =
            Box(skills.left + kBoxMargin + column * (kSkillCell + kSkillGap),
                skills.top + kPlayerSearchCaption + kButtonGap + row * (kSkillCell + 3 * kSkillGap), kSkillCell,
                kSkillCell);
    }
    const Rect& attributes = l.panels[PlayerSearchLayout::kAttributes];
    // Two halves, with a margin at each side and one between them.
    const int half = (attributes.Width() - 3 * kBoxMargin) / 2;
    const int top = attributes.top + kPlayerSearchCaption;
    l.panels[PlayerSearchLayout::kQualities] =
        Box(attributes.left + kBoxMargin, top, half, attributes.bottom - kBoxMargin - top);
    l.panels[PlayerSearchLayout::kCharacter] =
        Box(attributes.left + 2 * kBoxMargin + half, top, half, attributes.bottom - kBoxMargin - top);
    // List i sits 34 lower than list i - 1 (the edit height plus the gap), starting under the
    // caption. Both halves use the same offsets, so their lists line up.
    for (size_t i = 0; i < PlayerSearchLayout::kTraitLists; ++i) {
        const int offset = kPlayerSearchCaption + static_cast<int>(i) * (kEditHeight + kComboGap);
        for (auto [lists, panel] : {std::pair{&l.qualityLists, PlayerSearchLayout::kQualities},
                                    std::pair{&l.characterLists, PlayerSearchLayout::kCharacter}}) {
            // Each list rectangle is 200 high, reaching over its dropped list rather than only the
            // closed box.
            const Rect& p = l.panels[panel];
            (*lists)[i] = Box(p.left + kBoxMargin, p.top + offset, p.Width() - 2 * kBoxMargin, kComboDrop);
        }
    }
}

void LayOutTalentAndContract(PlayerSearchLayout& l) {
    const Rect& talent = l.panels[PlayerSearchLayout::kTalentPanel];
    // The badges and their gaps span 4 * 34 + 3 * 18 = 190 pixels, centred in the talent panel.
    const int across = PlayerSearchLayout::kTalents * kBadge + (PlayerSearchLayout::kTalents - 1) * kBadgeGap;
    for (int i = 0; i < PlayerSearchLayout::kTalents; ++i)
        l.talents[static_cast<size_t>(i)] = Box(talent.left + (talent.Width() - across) / 2 + i * (kBadge + kBadgeGap),
                                                talent.top + kPlayerSearchCaption, kBadge, kBadge);
    const Rect& contract = l.panels[PlayerSearchLayout::kContract];
    const int width = contract.Width() - 2 * kBoxMargin;
    // The two contract buttons are stacked 6 apart, each as wide as the panel's inner width.
    l.fixedFee = Box(contract.left + kBoxMargin, contract.top + kPlayerSearchCaption, width, kContractButtonHeight);
    l.endingContract = Box(contract.left + kBoxMargin, l.fixedFee.bottom + kButtonGap, width, kContractButtonHeight);
}

void LayOutSearchList(PlayerSearchLayout& l, const Rect& content, int top) {
    // The space from top to the content bottom is divided by nine, one row for the header and
    // eight for the list; for example, 270 gives rows of 30, and any remainder is left unused at
    // the bottom.
    const int rowHeight = (content.bottom - top) / (PlayerSearchLayout::kRows + 1);
    const int right = content.right - kPlayerSearchScrollBarWidth;
    // A sixteenth of the width left of the scroll bar; for example, 960 gives 60, so name is 300,
    // pos 120 and the other five fixed columns 60 each.
    const int unit = (right - content.left) / kPlayerSearchUnitsAcross;
    int left = content.left;
    for (int c = 0; c < PlayerSearchLayout::kColumns; ++c) {
        // The club column ends at the scroll bar, taking the four sixteenths that are left plus
        // any rounding remainder.
        const int columnRight =
            c == PlayerSearchLayout::kColumns - 1 ? right : left + kPlayerSearchColumnUnits[c] * unit;
        l.headers[static_cast<size_t>(c)] = {left, top, columnRight, top + rowHeight};
        left = columnRight;
    }
    l.list = {content.left, top + rowHeight, right, top + rowHeight * (PlayerSearchLayout::kRows + 1)};
    // The bar is as high as the list beside it and does not run up beside the header.
    l.scrollBar = {right, l.list.top, content.right, l.list.bottom};
}

}  // namespace

// The list is set to exactly eight row heights, so RowHeight gives back the same height and the
// rows tile the list exactly.
Rect PlayerSearchLayout::Row(int row) const {
    const int h = RowHeight();
    return {list.left, list.top + row * h, list.right, list.top + (row + 1) * h};
}

// A cell takes its left and right from the column's header and its top and bottom from the row.
Rect PlayerSearchLayout::Cell(int column, const Rect& row) const {
    const Rect& head = headers[static_cast<size_t>(column)];
    return {head.left, row.top, head.right, row.bottom};
}

PlayerSearchLayout LayOutPlayerSearch(const Rect& client) {
    PlayerSearchLayout l;
    l.titleBand = {client.left, client.top, client.right, client.top + PlayerSearchLayout::kTitleHeight};
    // Everything except the title band lies inside a margin on every side.
    const Rect content{client.left + kBoxMargin, l.titleBand.bottom + kBoxMargin, client.right - kBoxMargin,
                       client.bottom - kBoxMargin};

    int top = content.top;
    int left = content.left;
    // A width of 0 marks the positions panel, which takes the rest of the row up to the content's
    // right edge.
    for (auto [panel, width] :
         {std::pair{PlayerSearchLayout::kName, kNameWidth}, std::pair{PlayerSearchLayout::kStrength, kStrengthWidth},
          std::pair{PlayerSearchLayout::kAge, kAgeWidth}, std::pair{PlayerSearchLayout::kPositionPanel, 0}}) {
        const int right = width == 0 ? content.right : left + width;
        l.panels[panel] = {left, top, right, top + kPanelRowHeight};
        left = right + kPanelGap;
    }
    const Rect& name = l.panels[PlayerSearchLayout::kName];
    // The name edit sits under the caption, and the Domestic button sits at the foot of the panel.
    l.nameEdit = Box(name.left + kBoxMargin, name.top + kPlayerSearchCaption + kButtonGap,
                     name.Width() - 2 * kBoxMargin, kEditHeight);
    l.domestic = Box(name.left + kBoxMargin, name.bottom - kBoxMargin - kPlayerSearchButtonHeight,
                     name.Width() - 2 * kBoxMargin, kPlayerSearchButtonHeight);
    // Strength gets two rows of five buttons, and age two rows of two.
    PlayerSearchGrid(l.strength, l.panels[PlayerSearchLayout::kStrength], PlayerSearchLayout::kStrengthButtons / 2);
    PlayerSearchGrid(l.ages, l.panels[PlayerSearchLayout::kAge], PlayerSearchLayout::kAgeBands / 2);
    LayOutPositions(l);

    top += kPanelRowHeight + kPanelGap;
    // In the second row, skills is 300 wide and attributes 380, with talent above contract in the
    // rest. Talent is 64 high, and contract fills the 160-high row below a gap of 10, so it is 86
    // high.
    l.panels[PlayerSearchLayout::kSkillPanel] = Box(content.left, top, kSkillWidth, kSecondRowHeight);
    left = content.left + kSkillWidth + kPanelGap;
    l.panels[PlayerSearchLayout::kAttributes] = Box(left, top, kAttributesWidth, kSecondRowHeight);
    left += kAttributesWidth + kPanelGap;
    l.panels[PlayerSearchLayout::kTalentPanel] = {left, top, content.right, top + kTalentHeight};
    l.panels[PlayerSearchLayout::kContract] = {left, top + kTalentHeight + kPanelGap, content.right,
                                               top + kSecondRowHeight};
    LayOutSkillsAndTraits(l);
    LayOutTalentAndContract(l);

    top += kSecondRowHeight + kPanelGap;
    // In the strip, the 50-pixel close picture sits at the right, and the three 160-wide buttons
    // run from the left, 10 below the strip's top so they are centred on it.
    l.close = Box(content.right - PlayerSearchLayout::kButtonSize, top, PlayerSearchLayout::kButtonSize,
                  PlayerSearchLayout::kButtonSize);
    const int buttonTop = top + (PlayerSearchLayout::kButtonSize - kPlayerSearchButtonHeight) / 2;
    l.search = Box(content.left, buttonTop, kStripButtonWidth, kPlayerSearchButtonHeight);
    l.negotiation = Box(l.search.right + kPanelGap, buttonTop, kStripButtonWidth, kPlayerSearchButtonHeight);
    l.information = Box(l.negotiation.right + kPanelGap, buttonTop, kStripButtonWidth, kPlayerSearchButtonHeight);
    // The list fills the space from 10 below the strip to the content bottom.
    LayOutSearchList(l, content, l.close.bottom + kPanelGap);
    return l;
}
