#include "screens/market/PlayerSearchLayout.h"

#include <cstddef>

namespace {

using L = PlayerSearchLayout;

constexpr int kMargin = 10;
constexpr int kCaption = 24;  // a panel's caption above its contents
constexpr int kPanelRowHeight = 150;
constexpr int kSecondRowHeight = 160;
constexpr int kPanelGap = 10;
constexpr int kButtonHeight = 30;
constexpr int kButtonGap = 6;
constexpr int kEditHeight = 22;
constexpr int kComboDrop = 200;  // the combo box's rectangle reaches over its dropped list
constexpr int kComboGap = 12;
constexpr int kSkillCell = 24;
constexpr int kSkillGap = 4;
constexpr int kBadge = 34;
constexpr int kBadgeGap = 18;
constexpr int kStripButtonWidth = 160;
constexpr int kScrollBarWidth = 20;
// Widths in the panel rows, from the left; the last of a row takes the rest.
constexpr int kNameWidth = 220;
constexpr int kStrengthWidth = 200;
constexpr int kAgeWidth = 150;
constexpr int kSkillWidth = 300;
constexpr int kAttributesWidth = 380;
constexpr int kTalentHeight = 64;
constexpr int kContractButtonHeight = 24;
// Column widths of the result list in sixteenths; the club takes the rest.
constexpr int kColumnUnits[L::kColumns - 1] = {5, 2, 1, 1, 1, 1, 1};
constexpr int kUnitsAcross = 16;
// The court: line player at the top, the back court's five in a row, the
// goalkeeper below them; position numbers from the left.
constexpr int kBackCourt[] = {5, 4, 3, 2, 1};

Rect Box(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

// Buttons of equal size in rows of perRow inside a panel's contents.
template <size_t N>
void Grid(std::array<Rect, N>& buttons, const Rect& panel, int perRow) {
    const int width = (panel.Width() - 2 * kMargin - (perRow - 1) * kButtonGap) / perRow;
    for (size_t i = 0; i < N; ++i) {
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        buttons[i] = Box(panel.left + kMargin + column * (width + kButtonGap),
                         panel.top + kCaption + kButtonGap + row * (kButtonHeight + kButtonGap + kButtonGap), width,
                         kButtonHeight + kButtonGap);
    }
}

void LayOutPositions(L& l) {
    const Rect& panel = l.panels[L::kPositionPanel];
    const int perRow = static_cast<int>(std::size(kBackCourt));
    const int width = (panel.Width() - 2 * kMargin - (perRow - 1) * kButtonGap) / perRow;
    const int top = panel.top + kCaption;
    const int step = kButtonHeight + kButtonGap;
    const int middle = panel.left + (panel.Width() - width) / 2;
    l.positions[6] = Box(middle, top, width, kButtonHeight);
    for (int i = 0; i < perRow; ++i)
        l.positions[static_cast<size_t>(kBackCourt[i])] =
            Box(panel.left + kMargin + i * (width + kButtonGap), top + step, width, kButtonHeight);
    l.positions[0] = Box(middle, top + 2 * step, width, kButtonHeight);
}

void LayOutSkillsAndTraits(L& l) {
    const Rect& skills = l.panels[L::kSkillPanel];
    for (int i = 0; i < L::kSkills; ++i) {
        const int column = i % L::kFieldSkills;
        const int row = i / L::kFieldSkills;
        l.skills[static_cast<size_t>(i)] =
            Box(skills.left + kMargin + column * (kSkillCell + kSkillGap),
                skills.top + kCaption + kButtonGap + row * (kSkillCell + 3 * kSkillGap), kSkillCell, kSkillCell);
    }
    const Rect& attributes = l.panels[L::kAttributes];
    const int half = (attributes.Width() - 3 * kMargin) / 2;
    const int top = attributes.top + kCaption;
    l.panels[L::kQualities] = Box(attributes.left + kMargin, top, half, attributes.bottom - kMargin - top);
    l.panels[L::kCharacter] = Box(attributes.left + 2 * kMargin + half, top, half, attributes.bottom - kMargin - top);
    for (size_t i = 0; i < L::kTraitLists; ++i) {
        const int offset = kCaption + static_cast<int>(i) * (kEditHeight + kComboGap);
        for (auto [lists, panel] : {std::pair{&l.qualityLists, L::kQualities}, std::pair{&l.characterLists, L::kCharacter}}) {
            const Rect& p = l.panels[panel];
            (*lists)[i] = Box(p.left + kMargin, p.top + offset, p.Width() - 2 * kMargin, kComboDrop);
        }
    }
}

void LayOutTalentAndContract(L& l) {
    const Rect& talent = l.panels[L::kTalentPanel];
    const int across = L::kTalents * kBadge + (L::kTalents - 1) * kBadgeGap;
    for (int i = 0; i < L::kTalents; ++i)
        l.talents[static_cast<size_t>(i)] =
            Box(talent.left + (talent.Width() - across) / 2 + i * (kBadge + kBadgeGap), talent.top + kCaption, kBadge,
                kBadge);
    const Rect& contract = l.panels[L::kContract];
    const int width = contract.Width() - 2 * kMargin;
    l.fixedFee = Box(contract.left + kMargin, contract.top + kCaption, width, kContractButtonHeight);
    l.endingContract = Box(contract.left + kMargin, l.fixedFee.bottom + kButtonGap, width, kContractButtonHeight);
}

void LayOutList(L& l, const Rect& content, int top) {
    const int rowHeight = (content.bottom - top) / (L::kRows + 1);
    const int right = content.right - kScrollBarWidth;
    const int unit = (right - content.left) / kUnitsAcross;
    int left = content.left;
    for (int c = 0; c < L::kColumns; ++c) {
        const int columnRight = c == L::kColumns - 1 ? right : left + kColumnUnits[c] * unit;
        l.headers[static_cast<size_t>(c)] = {left, top, columnRight, top + rowHeight};
        left = columnRight;
    }
    l.list = {content.left, top + rowHeight, right, top + rowHeight * (L::kRows + 1)};
    l.scrollBar = {right, l.list.top, content.right, l.list.bottom};
}

}  // namespace

Rect PlayerSearchLayout::Row(int row) const {
    const int h = RowHeight();
    return {list.left, list.top + row * h, list.right, list.top + (row + 1) * h};
}

Rect PlayerSearchLayout::Cell(int column, const Rect& row) const {
    const Rect& head = headers[static_cast<size_t>(column)];
    return {head.left, row.top, head.right, row.bottom};
}

PlayerSearchLayout LayOutPlayerSearch(const Rect& client) {
    L l;
    l.titleBand = {client.left, client.top, client.right, client.top + L::kTitleHeight};
    const Rect content{client.left + kMargin, l.titleBand.bottom + kMargin, client.right - kMargin,
                       client.bottom - kMargin};

    int top = content.top;
    int left = content.left;
    for (auto [panel, width] : {std::pair{L::kName, kNameWidth}, std::pair{L::kStrength, kStrengthWidth},
                                std::pair{L::kAge, kAgeWidth}, std::pair{L::kPositionPanel, 0}}) {
        const int right = width == 0 ? content.right : left + width;
        l.panels[panel] = {left, top, right, top + kPanelRowHeight};
        left = right + kPanelGap;
    }
    const Rect& name = l.panels[L::kName];
    l.nameEdit = Box(name.left + kMargin, name.top + kCaption + kButtonGap, name.Width() - 2 * kMargin, kEditHeight);
    l.domestic = Box(name.left + kMargin, name.bottom - kMargin - kButtonHeight, name.Width() - 2 * kMargin,
                     kButtonHeight);
    Grid(l.strength, l.panels[L::kStrength], L::kStrengthButtons / 2);
    Grid(l.ages, l.panels[L::kAge], L::kAgeBands / 2);
    LayOutPositions(l);

    top += kPanelRowHeight + kPanelGap;
    l.panels[L::kSkillPanel] = Box(content.left, top, kSkillWidth, kSecondRowHeight);
    left = content.left + kSkillWidth + kPanelGap;
    l.panels[L::kAttributes] = Box(left, top, kAttributesWidth, kSecondRowHeight);
    left += kAttributesWidth + kPanelGap;
    l.panels[L::kTalentPanel] = {left, top, content.right, top + kTalentHeight};
    l.panels[L::kContract] = {left, top + kTalentHeight + kPanelGap, content.right, top + kSecondRowHeight};
    LayOutSkillsAndTraits(l);
    LayOutTalentAndContract(l);

    top += kSecondRowHeight + kPanelGap;
    l.close = Box(content.right - L::kButtonSize, top, L::kButtonSize, L::kButtonSize);
    const int buttonTop = top + (L::kButtonSize - kButtonHeight) / 2;
    l.search = Box(content.left, buttonTop, kStripButtonWidth, kButtonHeight);
    l.negotiation = Box(l.search.right + kPanelGap, buttonTop, kStripButtonWidth, kButtonHeight);
    l.information = Box(l.negotiation.right + kPanelGap, buttonTop, kStripButtonWidth, kButtonHeight);
    LayOutList(l, content, l.close.bottom + kPanelGap);
    return l;
}
