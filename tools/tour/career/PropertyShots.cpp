/*
 * Takes property-dialog pictures on property lent to the manager. Items builds fresh CProperty
 * lists from the Holding tables, and ShowPropertyDialog swaps them into g_manager along with a
 * fixed balance. PropertyPicture opens the dialog, clicks a card and the amount bar, and repaints
 * it over the window. The manager's own lists and balance stay in locals for the whole run and are
 * moved back at the end, after the earlier modal runner is restored.
 */
#include "tools/tour/career/PropertyShots.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/career/PropertyDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Property.h"

namespace {

using PropertyList = std::vector<std::unique_ptr<CProperty>>;

struct Holding {
    uint8_t kind;
    uint32_t paid;
};

// The longest texts of the kinds: housing with rent, a status item, an
// investment building, a shirt printer with its rent, an item worth
// nothing.
constexpr Holding kUsed[] = {{4, 250000}, {0, 30000}, {14, 1200000}, {38, 52000}};
constexpr Holding kFurther[] = {{47, 2000000}, {49, 8000}, {46, 7000}};
constexpr int32_t kBalance = 1234567;
// Card index kSlotsPerRow + 1 is the second card of the second row of slots.
constexpr int kFurtherSelected = CPropertyDlg::kSlotsPerRow + 1;

PropertyList Items(std::initializer_list<Holding> holdings, bool used) {
    PropertyList list;
    for (const Holding& h : holdings) {
        auto item = std::make_unique<CProperty>();
        item->kind = h.kind;
        item->storedValue = h.paid;
        item->used = used ? 1 : 0;
        // Every item is dated one year before the current game year.
        item->purchaseYear = static_cast<uint16_t>(g_gameDate.Year() - 1);
        list.push_back(std::move(item));
    }
    return list;
}

// Runs on the window system until its first paint, then Escape ends it;
// the slot is selected and the bar clicked at a third of its width.
Bitmap PropertyPicture(HeadlessGameWindow& game, int slot) {
    CPropertyDlg dlg;
    // Escape is queued before Open because Open does not return until the queued key ends its
    // modal loop. The clicks below then act on the layout of that first paint.
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(g_manager);
    dlg.OnLButtonDown(0, dlg.PaintedLayout().cards[static_cast<size_t>(slot)].Center());
    const Rect& bar = dlg.PaintedLayout().bar;
    // For a bar with left 90 and width 300, the click lands at x 190, on the bar's vertical
    // middle.
    dlg.OnLButtonDown(0, {bar.left + bar.Width() / 3, bar.Center().y});
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

}  // namespace

std::vector<DialogPicture> ShowPropertyDialog(HeadlessGameWindow& game) {
    CManager& m = g_manager;
    PropertyList used = std::exchange(m.usedProperty, Items({kUsed[0], kUsed[1], kUsed[2], kUsed[3]}, true));
    PropertyList further = std::exchange(m.furtherProperty, Items({kFurther[0], kFurther[1], kFurther[2]}, false));
    const int32_t balance = std::exchange(m.balance, kBalance);
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    pictures.push_back({"property: four used, three further, one selected, an amount chosen", "property-full",
                        PropertyPicture(game, kFurtherSelected)});
    // This assignment destroys only the lent first-picture items; the manager's own lists stay in
    // used and further.
    m.usedProperty = Items({kUsed[1]}, true);
    m.furtherProperty.clear();
    pictures.push_back({"property: the first item alone, selected", "property-first", PropertyPicture(game, 0)});
    SetModalRunner(previous);
    m.usedProperty = std::move(used);
    m.furtherProperty = std::move(further);
    m.balance = balance;
    return pictures;
}
