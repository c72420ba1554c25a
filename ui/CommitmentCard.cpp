// The commitment cards of the calendar: what a commitment does at the
// chosen variant, what it costs and how many are left this season.
#include <algorithm>

#include "engine/ScreenWords.h"
#include "platform/Text.h"
#include "ui/DialogFrame.h"
#include "ui/KeepTools.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/Diary.h"
#include "world/Manager.h"

namespace {

constexpr int kBookableColour = 4;
constexpr int kBookedOutColour = 9;
constexpr int kCommitmentFrameDarkening = 16;
constexpr int kUnitsPerCommitmentCard = 12;
// The variants' own colours, cheap to exclusive, and their names.
constexpr std::array<Colour, kCommitmentVariants> kVariantColours = {Rgb(235, 164, 96), Rgb(196, 196, 196),
                                                                    Rgb(255, 255, 128)};
constexpr std::array<const char*, kCommitmentVariants> kVariantNames = {"cheap", "appropriate", "exclusive"};
// The signal badges of the small pictures: arrow up, arrow down, their mask.
constexpr Point kArrowUp{0, 3 * kIconCell};
constexpr Point kArrowDown{kIconCell, 3 * kIconCell};
constexpr Point kSignalMask{3 * kIconCell, 3 * kIconCell};

// The card's units follow its height: a tall window leaves it narrow for
// them, where a text is written smaller to keep within its row.
void CommitmentText(DeviceContext& dc, const std::string& text, const Rect& r, int pixels, unsigned format) {
    dc.SelectFont(Font::Point(g_fontFaceName, pixels * kTenthsPerPixelOfHeight));
    DrawFittingText(dc, text, r, format);
}

// A row of the card, counted in half units from its top.
Rect Row(const Rect& card, int unit, int firstHalf, int halves) {
    return {card.left + unit / 2, card.top + firstHalf * unit / 2, card.right - unit / 2,
            card.top + (firstHalf + halves) * unit / 2};
}

// Each booking left is a token.
void DrawTokens(DeviceContext& dc, const Rect& r, int count, Colour c) {
    const int size = r.Height();
    for (int i = 0; i < count && r.right - (i + 1) * size >= r.left; ++i) {
        const int right = r.right - i * size;
        DrawShadedDot({right - size + 2, r.top + 2, right - 2, r.bottom - 2}, c, dc);
    }
}

}  // namespace

void CManager::DrawCommitmentOptions(int commitment, const Rect& r, Rect& variantBox, DeviceContext& dc) const {
    // A card lower than its twelve units has a unit of nought: its rows
    // would lie on one another and their texts spill out of it.
    if (commitment < 0 || commitment >= kCommitmentKinds || r.Height() < kUnitsPerCommitmentCard)
        return;
    KeepTools keep(dc);
    const auto index = static_cast<size_t>(commitment);
    const int left = remainingCount[static_cast<size_t>(DiaryKind::kFirstCommitment + commitment)];
    // Only a damaged save holds a variant past "exclusive": it names no
    // colour, and two to its power would overflow the cost.
    const int variant = std::clamp(commitmentVariant[index], 0, kCommitmentVariants - 1);
    const Colour card = Skin(left > 0 ? kBookableColour : kBookedOutColour);
    dc.FillRect(r, card);
    dc.FrameRect(r, Brush::Solid(Darken(card, kCommitmentFrameDarkening)));
    const int u = r.Height() / kUnitsPerCommitmentCard;
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    // A long name is written smaller where a narrow window leaves the card
    // narrow.
    const Rect title = Row(r, u, 0, 4);
    FittingTenths(dc, {g_commitmentNames[index]}, title.Width(), u * 3 / 2 * kTenthsPerPixelOfHeight);
    dc.DrawText(g_commitmentNames[index], title, TextCentred);

    const std::array<int32_t, 2> bases = {g_commitmentEffects[index].first, g_commitmentEffects[index].second};
    int line = 4;
    for (size_t j = 0; j < bases.size(); ++j) {
        const int effect = (variant + 1) * bases[j];
        if (effect == 0)
            continue;
        const Rect row = Row(r, u, line, 5);
        const int icon = 2 * u;
        const int iconTop = row.top + (row.Height() - icon) / 2;
        DrawMaskedIcon(dc, {row.left, iconTop, row.left + icon, iconTop + icon},
                       {kSignalMask, effect > 0 ? kArrowUp : kArrowDown});
        CommitmentText(dc, Format(g_commitmentEffectTexts[2 * index + j], std::abs(effect)),
                       {row.left + icon + u / 2, row.top, row.right, row.bottom}, u * 3 / 4,
                       TextLeft | TextVCenter | TextWordBreak);
        line += 5;
    }

    const Rect costs = Row(r, u, 15, 2);
    CommitmentText(dc, "costs", costs, u, TextLeft | TextSingleLine | TextVCenter);
    dc.SetTextColour(kVariantColours[static_cast<size_t>(variant)]);
    CommitmentText(dc, Format("%d \x80", commitmentCostBase[index] << variant), costs, u,
          TextRight | TextSingleLine | TextVCenter);
    dc.SetTextColour(Skin(kTextColour));
    const Rect available = Row(r, u, 17, 2);
    CommitmentText(dc, "available", available, u, TextLeft | TextSingleLine | TextVCenter);
    DrawTokens(dc, available, left, kVariantColours[static_cast<size_t>(variant)]);

    const Rect variantRow = Row(r, u, 20, 2);
    CommitmentText(dc, "variant", variantRow, u, TextLeft | TextSingleLine | TextVCenter);
    variantBox = {variantRow.left + variantRow.Width() / 3, variantRow.top - u / 4, variantRow.right,
                  variantRow.bottom + u / 4};
    DrawEdgedBox(dc, variantBox, Darken(card, kCommitmentFrameDarkening), kVariantColours[static_cast<size_t>(variant)]);
    dc.SetTextColour(Skin(kDarkTextColour));
    CommitmentText(dc, kVariantNames[static_cast<size_t>(variant)], variantBox, u, TextCentred);
}
