/*
 * Paints two panels of the manager's cards and composes each over the main window. The commitment
 * panel draws the training-camp card with each variant and then with no bookings left. It first
 * saves the manager's variant and count arrays and writes them back after drawing. The property
 * panel draws made-up property items, empty slots and the manager's advantage list, without
 * changing him.
 */
#include "tools/tour/career/ManagerCardShots.h"

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "ui/PaintSettings.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Property.h"

namespace {

constexpr int kTrainingCamp = DiaryKind::kTrainingCamp - DiaryKind::kFirstCommitment;
constexpr int kPanelColour = 3;

// A panel of cards a sixth of the window wide, with a card's margin round them.
struct Panel {
    Bitmap picture;
    int cardWidth;
    int cardHeight;
    int margin;

    // A 1200-wide window gives 200-wide cards with a margin of 16. Four cards at 12 tenths are 240
    // high, so the picture is 4 × 216 + 16 = 880 by 256.
    Panel(const Bitmap& window, int cards, int heightTenths, int rows = 1)
        : cardWidth(window.Width() / 6), cardHeight(cardWidth * heightTenths / 10), margin(cardWidth / 12) {
        picture.Create(cards * (cardWidth + margin) + margin, rows * (cardHeight + margin) + margin,
                       Skin(kPanelColour));
    }
    Rect Card(int column, int row = 0) const {
        const int left = margin + column * (cardWidth + margin);
        const int top = margin + row * (cardHeight + margin);
        return {left, top, left + cardWidth, top + cardHeight};
    }
};

Bitmap CommitmentCards(const Bitmap& window) {
    CManager& m = g_manager;
    const auto variants = m.commitmentVariant;
    const auto counts = m.remainingCount;
    Panel panel(window, 4, 12);
    DeviceContext dc(&panel.picture);
    Rect variantBox;
    // Columns 0 to kCommitmentVariants − 1 hold one variant each. The box the call fills is not
    // read.
    for (int variant = 0; variant < kCommitmentVariants; ++variant) {
        m.commitmentVariant[kTrainingCamp] = variant;
        m.DrawCommitmentOptions(kTrainingCamp, panel.Card(variant), variantBox, dc);
    }
    // With no bookings left, column 3 shows the card booked out.
    m.remainingCount[DiaryKind::kTrainingCamp] = 0;
    m.DrawCommitmentOptions(kTrainingCamp, panel.Card(3), variantBox, dc);
    m.commitmentVariant = variants;
    m.remainingCount = counts;
    return panel.picture;
}

CProperty Item(uint8_t kind, uint32_t stored, bool used) {
    CProperty item;
    item.kind = kind;
    item.storedValue = stored;
    item.used = used ? 1 : 0;
    // Both items date from the current game year.
    item.purchaseYear = static_cast<uint16_t>(g_gameDate.Year());
    return item;
}

Bitmap PropertyCards(const Bitmap& window) {
    Panel panel(window, 4, 8, 2);
    DeviceContext dc(&panel.picture);
    const CProperty villa = Item(4, 250000, true);
    const CProperty printer = Item(49, 8000, false);
    villa.DrawCard(panel.Card(0), false, dc);
    villa.DrawCard(panel.Card(1), true, dc);
    printer.DrawCard(panel.Card(2), false, dc);
    printer.DrawCard(panel.Card(3), true, dc);
    DrawEmptyPropertyCard(panel.Card(0, 1), false, dc);
    DrawEmptyPropertyCard(panel.Card(1, 1), true, dc);
    // The advantage list spans the last two card slots of the second row.
    const Rect list{panel.Card(2, 1).left, panel.Card(2, 1).top, panel.Card(3, 1).right, panel.Card(3, 1).bottom};
    g_manager.DrawPropertyAdvantages(list, dc);
    return panel.picture;
}

}  // namespace

std::vector<DialogPicture> ShowManagerCards(HeadlessGameWindow& game) {
    const Bitmap& window = game.View().Surface();
    return {
        {"commitment cards: cheap, appropriate, exclusive, none left", "commitment-cards",
         DialogOverWindow(window, CommitmentCards(window))},
        {"property cards: used, selected, not used, selected; empty, selected; advantages", "property-cards",
         DialogOverWindow(window, PropertyCards(window))},
    };
}
