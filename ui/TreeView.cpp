/*
 * Keeps a tree of items in one vector, each known by its index, which is its order of insertion;
 * parents and children refer to each other by index, and topLevel_ lists the roots. Rows builds
 * and caches the shown items in order, and every change to the tree or to an item's open state
 * calls RowsChanged so the cache is rebuilt. top_ is the first shown row and Range ties it to the
 * scroll strip; mouse and key handlers map points and keys to rows, and rows to items.
 */
#include "ui/TreeView.h"

#include <algorithm>

#include "platform/Input.h"

namespace {

constexpr int kTreeViewTextMargin = 3;
constexpr int kBoxSide = 9;
constexpr int kLeftMargin = 2;
// Children returns a reference, so items out of range get this long-lived empty list.
const std::vector<int> kNoChildren;

}  // namespace

int TreeView::InsertItem(int parent, std::string label, int image, uint32_t data) {
    const int item = Count();
    // The new index is the count before the push; depth counts the ancestors. parent must be kNone
    // or an index already inserted.
    Item entry{std::move(label), image, data, parent, parent == kNone ? 0 : items_[parent].depth + 1, false, {}};
    items_.push_back(std::move(entry));
    (parent == kNone ? topLevel_ : items_[parent].children).push_back(item);
    RowsChanged();
    return item;
}

void TreeView::DeleteAllItems() {
    items_.clear();
    topLevel_.clear();
    // The indexes are gone, so selection and scroll go back to none and the top.
    selected_ = kNone;
    top_ = 0;
    RowsChanged();
}

const std::vector<int>& TreeView::Children(int item) const {
    if (item == kNone)
        return topLevel_;
    return item >= 0 && item < Count() ? items_[item].children : kNoChildren;
}

void TreeView::Expand(int item, bool expand) {
    if (item < 0 || item >= Count() || items_[item].expanded == expand)
        return;
    items_[item].expanded = expand;
    RowsChanged();
    // The walk moves the selection up to the item when it lies below it: with 2 holding 5 holding
    // 9 and 9 selected, closing 2 passes 9, then stops at 5, whose parent is 2, and selects 2.
    if (!expand)
        for (int up = selected_; up != kNone; up = items_[up].parent)
            if (items_[up].parent == item) {
                selected_ = item;
                break;
            }
    // Fewer rows may leave top_ past the last page.
    top_ = Range().Clamped(top_);
}

void TreeView::Select(int item) {
    if (item < kNone || item >= Count())
        return;
    selected_ = item;
    if (item == kNone)
        return;
    for (int up = items_[item].parent; up != kNone; up = items_[up].parent)
        if (!items_[up].expanded) {
            items_[up].expanded = true;
            RowsChanged();
        }
    ScrollIntoSight(item);
}

std::vector<uint32_t> TreeView::Path(int item) const {
    std::vector<uint32_t> path;
    for (; item != kNone && path.size() < kMaxPathLength; item = items_[item].parent)
        path.insert(path.begin(), items_[item].data);
    return path;
}

bool TreeView::SelectPath(const std::vector<uint32_t>& path) {
    int found = kNone;
    for (uint32_t value : path) {
        const std::vector<int>& level = Children(found);
        // Each value is looked for among the children of the item found so far; among equal data
        // the first child wins. An empty path finds nothing and returns false.
        const auto match = std::find_if(level.begin(), level.end(), [&](int i) { return items_[i].data == value; });
        if (match == level.end())
            return false;
        found = *match;
    }
    if (found == kNone)
        return false;
    Select(found);
    return true;
}

// The open part of the tree in order: an item, then its children while it is open.
const std::vector<int>& TreeView::Rows() const {
    if (rowsValid_)
        return rows_;
    rows_.clear();
    // A stack filled in reverse so the first child comes off first: roots {0, 3} with 0 open over
    // {1, 2} give pending [3, 0], then [3, 2, 1], and rows 0, 1, 2, 3.
    std::vector<int> pending(topLevel_.rbegin(), topLevel_.rend());
    while (!pending.empty()) {
        const int item = pending.back();
        pending.pop_back();
        rows_.push_back(item);
        if (items_[item].expanded)
            pending.insert(pending.end(), items_[item].children.rbegin(), items_[item].children.rend());
    }
    rowsValid_ = true;
    return rows_;
}

int TreeView::RowOf(int item) const {
    const std::vector<int>& rows = Rows();
    const auto at = std::find(rows.begin(), rows.end(), item);
    return at == rows.end() ? kNone : static_cast<int>(at - rows.begin());
}

Rect TreeView::Inside() const {
    Rect r = GetRect();
    r.Inflate(-1, -1);
    return r;
}

int TreeView::RowHeight() const {
    // The taller of a text line and an image, plus a pixel between rows: a 13-pixel line with
    // 16-pixel images gives 17.
    return std::max({1, ControlLineHeight(), images_ ? images_->Side() : 0}) + 1;
}

int TreeView::ShownRows() const { return std::max(1, Inside().Height() / RowHeight()); }

ScrollRange TreeView::Range() const { return {top_, RowCount(), ShownRows()}; }

Rect TreeView::RowsArea() const {
    Rect area = Inside();
    if (Range().NeedsStrip())
        area.right -= kScrollStripWidth;
    return area;
}

Rect TreeView::ItemRect(int item) const { return RowRect(RowOf(item)); }

Rect TreeView::RowRect(int row) const {
    // Rows above or below the view get an empty rectangle, which ItemRect and BoxIn pass on.
    if (row == kNone || row < top_ || row >= top_ + ShownRows())
        return {};
    const Rect area = RowsArea();
    const int top = area.top + (row - top_) * RowHeight();
    return {area.left, top, area.right, top + RowHeight()};
}

Rect TreeView::ExpandBoxRect(int item) const { return BoxIn(item, ItemRect(item)); }

Rect TreeView::BoxIn(int item, const Rect& row) const {
    if (row.IsEmpty())
        return {};
    // The box is centred in the indent column of its depth: at depth 2 it starts at row.left + 2 +
    // 32 + 3.
    const int left = row.left + kLeftMargin + items_[item].depth * kIndent + (kIndent - kBoxSide) / 2;
    const int top = row.top + (row.Height() - kBoxSide) / 2;
    return {left, top, left + kBoxSide, top + kBoxSide};
}

int TreeView::ItemAt(Point p) const {
    const Rect area = RowsArea();
    if (!area.Contains(p))
        return kNone;
    const int row = top_ + (p.y - area.top) / RowHeight();
    return row < RowCount() && row < top_ + ShownRows() ? Rows()[row] : kNone;
}

void TreeView::ScrollIntoSight(int item) {
    const int row = RowOf(item);
    if (row == kNone)
        return;
    // An item under a closed ancestor has no row, so nothing scrolls for it.
    top_ = Range().Showing(row);
}

Reaction TreeView::SelectAt(int item) {
    if (item == selected_)
        return Reaction::Taken;
    Select(item);
    return Reaction::Changed;
}

Reaction TreeView::OnLButtonDown(unsigned /*flags*/, Point p) {
    // Clicks on the strip scroll rather than select.
    if (Range().NeedsStrip() && ScrollStripRect(Inside()).Contains(p)) {
        top_ = ScrollStripClick(ScrollStripRect(Inside()), Range(), p);
        return Reaction::Taken;
    }
    const int item = ItemAt(p);
    if (item == kNone)
        return Reaction::Taken;
    if (HasChildren(item) && ExpandBoxRect(item).Contains(p)) {
        Expand(item, !IsExpanded(item));
        return Reaction::Changed;
    }
    return SelectAt(item);
}

Reaction TreeView::OnLButtonDblClk(unsigned flags, Point p) {
    const int item = ItemAt(p);
    // A double click on the box, or off the items, counts as one more click, so the box toggles
    // again.
    if (item == kNone || ExpandBoxRect(item).Contains(p))
        return OnLButtonDown(flags, p);
    Select(item);
    if (!HasChildren(item))
        return Reaction::DoubleClicked;
    Expand(item, !IsExpanded(item));
    return Reaction::Changed;
}

Reaction TreeView::OnRButtonDown(unsigned /*flags*/, Point p) {
    return RowsArea().Contains(p) ? Reaction::RightClicked : Reaction::Taken;
}

Reaction TreeView::OnMouseWheel(unsigned /*flags*/, int delta, Point /*p*/) {
    const int top = Range().Wheeled(delta, kWheelRows);
    if (top == top_)
        return Reaction::Ignored;
    top_ = top;
    return Reaction::Taken;
}

int TreeView::KeyTarget(unsigned key) const {
    const std::vector<int>& rows = Rows();
    if (rows.empty())
        return kNone;
    if (selected_ == kNone)
        return rows.front();
    const int row = RowOf(selected_);
    // A page is one row fewer than the view shows, so the row left behind stays in sight; a
    // one-row view pages by one.
    const int page = std::max(1, ShownRows() - 1);
    const int last = static_cast<int>(rows.size()) - 1;
    switch (key) {
    case Key::kUp: return rows[std::max(0, row - 1)];
    case Key::kDown: return rows[std::min(last, row + 1)];
    case Key::kPageUp: return rows[std::max(0, row - page)];
    case Key::kPageDown: return rows[std::min(last, row + page)];
    case Key::kHome: return rows.front();
    case Key::kEnd: return rows.back();
    // Left steps to the parent and Right to the first child; at the top level or on a leaf they
    // stay, and OnKeyDown then ignores them.
    case Key::kLeft: return items_[selected_].parent == kNone ? selected_ : items_[selected_].parent;
    case Key::kRight: return HasChildren(selected_) ? items_[selected_].children.front() : selected_;
    default: return kNone;
    }
}

// Right opens a closed item before it steps into it, left closes an open
// one before it steps out.
Reaction TreeView::OnKeyDown(unsigned key, unsigned /*flags*/) {
    if (selected_ != kNone && HasChildren(selected_) &&
        ((key == Key::kRight && !IsExpanded(selected_)) || (key == Key::kLeft && IsExpanded(selected_)))) {
        Expand(selected_, key == Key::kRight);
        return Reaction::Changed;
    }
    const int item = KeyTarget(key);
    // Keys that land on the selected item, such as Up on the first row, are Ignored.
    return item == kNone || item == selected_ ? Reaction::Ignored : SelectAt(item);
}

void TreeView::DrawItem(DeviceContext& dc, int item, const Rect& row) const {
    const Item& entry = items_[item];
    int x = row.left + kLeftMargin + entry.depth * kIndent;
    if (!entry.children.empty()) {
        const Rect box = BoxIn(item, row);
        dc.FillRect(box, kWhite);
        dc.FrameRect(box, Brush::Solid(kDisabledText));
        const int midY = box.top + kBoxSide / 2, midX = box.left + kBoxSide / 2;
        dc.FillRect(Rect{box.left + 2, midY, box.right - 2, midY + 1}, kControlText);
        if (!entry.expanded)
            dc.FillRect(Rect{midX, box.top + 2, midX + 1, box.bottom - 2}, kControlText);
    }
    x += kIndent;
    if (images_ && images_->Count() > 0) {
        images_->Draw(dc, entry.image, Point{x, row.top + (row.Height() - images_->Side()) / 2});
        x += images_->Side();
    }
    // The highlight is only as wide as the label plus its margins, cut at the row's right edge.
    const Rect label{x + 1, row.top,
                     std::min(row.right, x + 1 + ControlTextWidth(entry.label) + 2 * kTreeViewTextMargin), row.bottom};
    const bool selected = item == selected_;
    if (selected)
        dc.FillRect(label, kSelectionFill);
    dc.SetTextColour(selected ? kSelectionText : IsEnabled() ? kControlText : kDisabledText);
    dc.DrawText(entry.label, Rect{label.left + kTreeViewTextMargin, label.top, row.right, label.bottom}, kRowFormat);
    if (selected && HasFocus())
        PaintFocusFrame(dc, label);
}

void TreeView::Draw(DeviceContext& dc) {
    PaintControlWell(dc, GetRect());
    dc.FillRect(Inside(), background_);
    SelectControlText(dc, IsEnabled());
    const std::vector<int>& rows = Rows();
    for (int row = top_; row < std::min(RowCount(), top_ + ShownRows()); ++row) {
        const Rect r = RowRect(row);
        // Clipping each row keeps a long label out of the strip and the next row; the clip is
        // widened again for the strip.
        dc.SetClipRect(r);
        DrawItem(dc, rows[row], r);
    }
    dc.SetClipRect(Inside());
    if (Range().NeedsStrip())
        PaintScrollStrip(dc, ScrollStripRect(Inside()), Range());
}
