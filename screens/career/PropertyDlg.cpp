/*
 * Runs the private property dialog. Open binds the manager, resets the amount and selection, and
 * passes the dialog to the current modal runner. Each click in OnLButtonDown runs one action that
 * edits the manager's two property lists, his balance or the chosen amount in place, so closing
 * needs no apply step. Slots map to the lists by number: slots below kSlotsPerRow index
 * usedProperty, the others furtherProperty, each at slot modulo kSlotsPerRow. An action that
 * changed anything triggers a full repaint.
 */
#include "screens/career/PropertyDlg.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Text.h"
#include "ui/DialogUnits.h"
#include "world/Manager.h"
#include "world/Property.h"

namespace {

using PropertyList = std::vector<std::unique_ptr<CProperty>>;

// Above this balance the bar's arithmetic divides first, so that it keeps
// to 32 bits.
constexpr int32_t kLargeBalance = 100000;
// Amounts above this go in hundreds, the others in tens.
constexpr int32_t kRoundInHundredsAbove = 1000;
constexpr int32_t kFirstIncrease = 100;
constexpr int kIncreaseTenths = 13;
constexpr int kDecreaseTenths = 7;

// For example, slot 5 with four slots per row is index 1 of the further list. A negative slot must
// be rejected first, as GetItemAt does.
size_t RowOf(int slot) { return static_cast<size_t>(slot % CPropertyDlg::kSlotsPerRow); }
bool InUsedRow(int slot) { return slot >= 0 && slot < CPropertyDlg::kSlotsPerRow; }

int32_t Rounded(int32_t amount) {
    // For example, 1234 becomes 1200, 1000 stays 1000 and 999 becomes 990.
    return amount > kRoundInHundredsAbove ? amount / 100 * 100 : amount / 10 * 10;
}

}  // namespace

bool CPropertyDlg::Open(CManager& manager) {
    manager_ = &manager;
    amount_ = 0;
    selected_ = kNoSlot;
    return CurrentModalRunner().Run(*this);
}

// For runners without a window. The text is the balance, or 0 before Open, and the choices are the
// item names in slot order with empty slots skipped.
ModalRecord CPropertyDlg::Describe() const {
    ModalRecord r;
    r.kind = "property";
    r.title = "property";
    r.text = Format("%d \x80", manager_ ? manager_->balance : 0);
    for (int slot = 0; slot < kSlots; ++slot)
        if (const CProperty* item = GetItemAt(slot))
            r.choiceLabels.push_back(item->GetName());
    return r;
}

void CPropertyDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    // The layout is also recomputed on every paint.
    layout_ = LayOutProperty(ClientRect());
}

CProperty* CPropertyDlg::GetItemAt(int slot) const {
    if (!manager_ || slot < 0 || slot >= kSlots)
        return nullptr;
    const PropertyList& list = InUsedRow(slot) ? manager_->usedProperty : manager_->furtherProperty;
    return RowOf(slot) < list.size() ? list[RowOf(slot)].get() : nullptr;
}

std::array<std::string, CPropertyDlg::kDigitBoxes> CPropertyDlg::BalanceDigits() const {
    std::array<std::string, kDigitBoxes> digits;
    int32_t place = 1;
    // The last box holds the units. For example, 12345 gives 0,0,1,2,3,4,5; digits above the
    // millions do not show.
    for (int k = kDigitBoxes - 1; k >= 0; --k) {
        digits[static_cast<size_t>(k)] = Format("%d", manager_->balance / place % 10);
        place *= 10;
    }
    return digits;
}

const char* CPropertyDlg::UseLabel() const { return InUsedRow(selected_) ? "don't use" : "use"; }

Rect CPropertyDlg::MarkerRect() const {
    const Rect& bar = layout_.bar;
    // The marker is a square as high as the bar, so it travels over the width less its height. For
    // example, a bar 368 by 26 gives a track of 342.
    const int track = std::max(1, bar.Width() - bar.Height());
    const int32_t balance = manager_->balance;
    int offset = 0;
    // For example, a balance of 1,000,000 gives 1000000 / 342 = 2923, and an amount of 500,000
    // then stands 171 pixels from the right end. A balance of 50,000 with 25,000 gives the same
    // 171 through the scaled branch.
    if (balance > kLargeBalance)
        offset = amount_ / std::max(1, balance / track);
    else
        offset = amount_ * 100 / std::max(1, balance * 100 / track);
    // A small balance's steps are coarse; the marker stays on the bar.
    const int right = bar.right - std::min(offset, track);
    return {right - bar.Height(), bar.top, right, bar.bottom};
}

void CPropertyDlg::OnLButtonDown(unsigned, Point p) {
    const PropertyLayout& l = layout_;
    if (l.close.Contains(p))
        return OnOK();
    bool changed = false;
    if (l.bar.Contains(p))
        changed = ChooseOnBar(p.x);
    else if (l.increase.Contains(p))
        changed = Increase();
    else if (l.decrease.Contains(p))
        changed = Decrease();
    else if (l.use.Contains(p))
        changed = MoveSelected();
    else if (l.sell.Contains(p))
        changed = SellSelected();
    else if (l.buy.Contains(p))
        changed = Buy();
    else
        changed = SelectSlot(p);
    // The whole dialog: the description lays no background, so a sold or unselected item's would stay.
    if (changed)
        Invalidate();
}

bool CPropertyDlg::SetAmount(int64_t amount) {
    const int32_t before = amount_;
    // The clamp runs in 64 bits before narrowing, and then the result is rounded down. For
    // example, 1299 against a balance of 5000 becomes 1200, and a balance below zero gives 0.
    amount_ = Rounded(static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(amount, manager_->balance))));
    return amount_ != before;
}

bool CPropertyDlg::ChooseOnBar(int x) {
    const int32_t balance = manager_->balance;
    const int width = std::max(1, layout_.bar.Width());
    const int64_t fromRight = layout_.bar.right - x;
    // The amount grows from the bar's right end. For example, a bar 368 wide, a balance of 50,000
    // and a click 184 from the right give 184 * 50000 / 368 = 25,000.
    return SetAmount(balance > kLargeBalance ? balance / width * fromRight : fromRight * balance / width);
}

// In 64 bits: an amount of a few hundred million would pass 32 bits before
// the tenths are taken; SetAmount holds the result to his money.
bool CPropertyDlg::Increase() {
    const int64_t raised = int64_t{amount_} * kIncreaseTenths / 10;
    // From zero the step starts at kFirstIncrease. After that, 100 becomes 130, and 130 becomes
    // 169, which is rounded to 160.
    return SetAmount(raised == 0 ? kFirstIncrease : raised);
}

// For example, 1000 becomes 700, while 10 becomes 7, which rounds to 0.
bool CPropertyDlg::Decrease() { return SetAmount(int64_t{amount_} * kDecreaseTenths / 10); }

bool CPropertyDlg::MoveSelected() {
    const bool fromUsed = InUsedRow(selected_);
    PropertyList& from = fromUsed ? manager_->usedProperty : manager_->furtherProperty;
    PropertyList& to = fromUsed ? manager_->furtherProperty : manager_->usedProperty;
    // A full target row refuses the move, as does an empty selected slot.
    if (!GetItemAt(selected_) || to.size() >= static_cast<size_t>(kSlotsPerRow))
        return false;
    const auto at = from.begin() + static_cast<std::ptrdiff_t>(RowOf(selected_));
    // The item is moved, not copied. Erasing it shifts the later items of its old row one slot
    // left.
    to.push_back(std::move(*at));
    from.erase(at);
    to.back()->ToggleUsed();
    // The selection follows the item to the end of its new row. For example, used slot 1 moved to
    // a further row of two items becomes slot 4 + 3 - 1 = 6.
    selected_ = (fromUsed ? kSlotsPerRow : 0) + static_cast<int>(to.size()) - 1;
    return true;
}

bool CPropertyDlg::SellSelected() {
    const CProperty* item = GetItemAt(selected_);
    if (!item)
        return false;
    // His money is held to 32 bits: a wrapped sum would turn a fortune into debt.
    manager_->balance = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{manager_->balance} + item->GetValue(), INT32_MIN, INT32_MAX));
    PropertyList& list = InUsedRow(selected_) ? manager_->usedProperty : manager_->furtherProperty;
    // The selection stays on the same slot, which now shows the next item or is empty.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(RowOf(selected_)));
    return true;
}

bool CPropertyDlg::Buy() {
    const auto room = static_cast<size_t>(kSlotsPerRow);
    // A new item goes into use while the used row has room, else into the further row. It is
    // refused when that row is full too, or when no amount is chosen.
    const bool used = manager_->usedProperty.size() < room;
    PropertyList& list = used ? manager_->usedProperty : manager_->furtherProperty;
    if (amount_ < 1 || list.size() >= room)
        return false;
    // The kinds of every owned item go to InitRandom alongside the price and the row.
    std::vector<uint8_t> owned;
    for (const PropertyList* owner : {&manager_->usedProperty, &manager_->furtherProperty})
        for (const auto& item : *owner)
            owned.push_back(item->kind);
    auto item = std::make_unique<CProperty>();
    item->InitRandom(static_cast<uint32_t>(amount_), owned, used);
    list.push_back(std::move(item));
    selected_ = (used ? 0 : kSlotsPerRow) + static_cast<int>(list.size()) - 1;
    manager_->balance -= amount_;
    // If the chosen amount is now more than what is left, it drops to one below the new balance,
    // or to 0.
    if (amount_ > manager_->balance)
        amount_ = std::max(0, manager_->balance - 1);
    return true;
}

// Also an empty slot may be selected; the selected one is left as it is.
bool CPropertyDlg::SelectSlot(Point p) {
    // The first card that contains the point wins. Clicking the already selected slot returns
    // false, so nothing is repainted.
    for (int slot = 0; slot < kSlots; ++slot)
        if (slot != selected_ && layout_.cards[static_cast<size_t>(slot)].Contains(p)) {
            selected_ = slot;
            return true;
        }
    return false;
}
