/*
 * Keeps a list box's rows, each with its own selection flag, and turns clicks, drags, wheel turns,
 * keys and typed letters into changes of the focus row (caret_), the Shift anchor (anchor_) and
 * the top shown row (top_). Handlers find a target row through RowAt, KeyTarget or a letter search
 * and hand it to MoveTo, which applies the selection mode and scrolls the row into sight. Geometry
 * comes from Inside, RowHeight and ShownRows. The ScrollRange built from top_, the row count and
 * the shown rows decides scrolling and whether a strip takes the right edge.
 */
#include "ui/ListBox.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/ControlLook.h"
#include "ui/DialogUnits.h"

namespace {

constexpr int kListBoxTextMargin = 2;
constexpr int kDefaultTabStep = 32;  // dialog units

// Where the text after a tab starts, from the start of the row's text.
int NextTabStop(const std::vector<int>& stops, int offset) {
    // With no stops or one, stops repeat at a fixed step: the one stop, or 32 dialog units when it
    // is absent or not positive. With a 48-pixel step and an offset of 50, (50/48+1)*48 gives 96.
    if (stops.size() <= 1) {
        const int step = DialogUnits::ToPixelsX(stops.empty() || stops[0] <= 0 ? kDefaultTabStep : stops[0]);
        return (offset / step + 1) * step;
    }
    // With several stops the first lying past the offset wins; past the last stop the text moves
    // on only by a space's width.
    for (int stop : stops)
        if (DialogUnits::ToPixelsX(stop) > offset)
            return DialogUnits::ToPixelsX(stop);
    return offset + ControlTextWidth(" ");
}

}  // namespace

// Changing the mode drops every selection, the focus row and the anchor, so no state carries from
// one mode into another.
void ListBox::SetSelectionMode(Selection mode) {
    mode_ = mode;
    SelectOnly(kNone);
    caret_ = anchor_ = kNone;
}

// Sorted insertion goes before the first row whose lower-cased text is greater, so equal texts
// keep their arrival order; rows apple, Cherry take banana at index 1.
int ListBox::AddString(std::string row) {
    int index = Count();
    if (sorted_) {
        const std::string key = LowerCp1252(row);
        const auto after = std::find_if(rows_.begin(), rows_.end(),
                                        [&](const Entry& r) { return LowerCp1252(r.text) > key; });
        index = static_cast<int>(after - rows_.begin());
    }
    rows_.insert(rows_.begin() + index, Entry{std::move(row), false});
    // Focus and anchor at or after the new index move down one so they keep naming the same rows.
    for (int* mark : {&caret_, &anchor_})
        if (*mark != kNone && *mark >= index)
            ++*mark;
    return index;
}

void ListBox::Clear() {
    rows_.clear();
    top_ = 0;
    caret_ = anchor_ = kNone;
}

void ListBox::Select(int row) {
    // kNone passes this check: SelectOnly(-1) clears every row, and ScrollIntoSight then leaves
    // the view alone.
    if (row < kNone || row >= Count())
        return;
    SelectOnly(row);
    caret_ = anchor_ = row;
    ScrollIntoSight(row);
}

bool ListBox::IsSelected(int row) const { return row >= 0 && row < Count() && rows_[row].selected; }

void ListBox::SetSelected(int row, bool selected) {
    if (row < 0 || row >= Count())
        return;
    // In single selection the caret is the selection, so selecting goes through Select, and
    // clearing acts only when the row is the caret.
    if (mode_ != Selection::Single)
        rows_[row].selected = selected;
    else if (selected)
        Select(row);
    else if (caret_ == row)
        Select(kNone);
}

std::vector<int> ListBox::SelectedRows() const {
    std::vector<int> selected;
    for (int i = 0; i < Count(); ++i)
        if (rows_[i].selected)
            selected.push_back(i);
    return selected;
}

// Returns whether any flag flipped, so a click on the already sole selected row counts as no
// change.
bool ListBox::SelectOnly(int row) {
    bool changed = false;
    for (int i = 0; i < Count(); ++i) {
        changed |= rows_[i].selected != (i == row);
        rows_[i].selected = i == row;
    }
    return changed;
}

// Selects the inclusive span between the two rows, given in either order, and clears every other
// row.
bool ListBox::SelectRange(int from, int to) {
    const int low = std::min(from, to), high = std::max(from, to);
    bool changed = false;
    for (int i = 0; i < Count(); ++i) {
        const bool in = i >= low && i <= high;
        changed |= rows_[i].selected != in;
        rows_[i].selected = in;
    }
    return changed;
}

Rect ListBox::Inside() const {
    Rect r = GetRect();
    r.Inflate(-1, -1);
    return r;
}

int ListBox::RowHeight() const { return std::max(1, ControlLineHeight()); }

// Only whole rows count, but there is at least one even in a box lower than a row.
int ListBox::ShownRows() const { return std::max(1, Inside().Height() / RowHeight()); }

ScrollRange ListBox::Range() const { return {top_, Count(), ShownRows()}; }

Rect ListBox::RowsArea() const {
    Rect area = Inside();
    if (Range().NeedsStrip())
        area.right -= kScrollStripWidth;
    return area;
}

Rect ListBox::RowRect(int row) const {
    if (row < top_ || row >= top_ + ShownRows() || row >= Count())
        return {};
    const Rect area = RowsArea();
    const int top = area.top + (row - top_) * RowHeight();
    return {area.left, top, area.right, top + RowHeight()};
}

int ListBox::RowAt(Point p) const {
    const Rect area = RowsArea();
    if (!area.Contains(p))
        return kNone;
    const int row = top_ + (p.y - area.top) / RowHeight();
    // A click below the last row, or in a partial row under the last whole one, gives kNone.
    return row < Count() && row < top_ + ShownRows() ? row : kNone;
}

void ListBox::ScrollIntoSight(int row) {
    if (row == kNone)
        return;
    top_ = Range().Showing(row);
}

// Toggled mode flips a clicked row, and keys only move the focus. Single mode and unmodified moves
// select one row and set the anchor. Shift selects from the anchor, or from the row itself when
// there is none. Ctrl+click flips the row and makes it the anchor; Ctrl+key only moves the focus.
bool ListBox::MoveTo(int row, unsigned flags, bool byKey) {
    bool changed = false;
    const bool control = (flags & MK_CONTROL) != 0, shift = (flags & MK_SHIFT) != 0;
    if (mode_ == Selection::Toggled) {
        if (!byKey)
            rows_[row].selected = !rows_[row].selected;
        changed = !byKey;
    } else if (mode_ == Selection::Single || (!control && !shift)) {
        changed = SelectOnly(row);
        anchor_ = row;
    } else if (shift) {
        changed = SelectRange(anchor_ == kNone ? row : anchor_, row);
    } else if (!byKey) {
        rows_[row].selected = !rows_[row].selected;
        changed = true;
        anchor_ = row;
    }
    caret_ = row;
    ScrollIntoSight(row);
    return changed;
}

Reaction ListBox::OnLButtonDown(unsigned flags, Point p) {
    // A click on the strip only scrolls, and a click beside the rows is still taken; neither
    // touches the selection.
    if (Range().NeedsStrip() && ScrollStripRect(Inside()).Contains(p)) {
        top_ = ScrollStripClick(ScrollStripRect(Inside()), Range(), p);
        return Reaction::Taken;
    }
    const int row = RowAt(p);
    if (row == kNone)
        return Reaction::Taken;
    return MoveTo(row, flags, false) ? Reaction::Changed : Reaction::Taken;
}

Reaction ListBox::OnLButtonDblClk(unsigned flags, Point p) {
    // The press runs first, so a double click selects as a click would before reporting
    // DoubleClicked.
    const Reaction press = OnLButtonDown(flags, p);
    return RowAt(p) != kNone ? Reaction::DoubleClicked : press;
}

// A drag over the rows selects as Shift+click does, or moves the one row;
// toggled rows turn over by clicks alone.
Reaction ListBox::OnMouseMove(unsigned /*flags*/, Point p) {
    const int row = RowAt(p);
    if (row == kNone || row == caret_ || mode_ == Selection::Toggled)
        return Reaction::Ignored;
    // In multiple selection a drag extends from the anchor as Shift would; in single selection it
    // moves the one selected row.
    return MoveTo(row, mode_ == Selection::Multiple ? MK_SHIFT : 0, false) ? Reaction::Changed : Reaction::Taken;
}

Reaction ListBox::OnMouseWheel(unsigned /*flags*/, int delta, Point /*p*/) {
    const int top = Range().Wheeled(delta, kWheelRows);
    // At either end of the range the wheel yields the same top, which is reported as Ignored.
    if (top == top_)
        return Reaction::Ignored;
    top_ = top;
    return Reaction::Taken;
}

int ListBox::KeyTarget(unsigned key) const {
    if (Count() == 0)
        return kNone;
    // A page is one row less than are shown. With 10 rows shown and the caret at 3, PageDown aims
    // at 12, then is clamped to the last row.
    const int page = std::max(1, ShownRows() - 1);
    int row;
    switch (key) {
    case Key::kUp:
        row = caret_ - 1;
        break;
    case Key::kDown:
        row = caret_ + 1;
        break;
    case Key::kPageUp:
        row = caret_ - page;
        break;
    case Key::kPageDown:
        row = caret_ + page;
        break;
    case Key::kHome:
        row = 0;
        break;
    case Key::kEnd:
        row = Count() - 1;
        break;
    default:
        return kNone;
    }
    // Without a focus row every key starts at the first.
    return caret_ == kNone ? 0 : std::clamp(row, 0, Count() - 1);
}

Reaction ListBox::OnKeyDown(unsigned key, unsigned flags) {
    // Space flips the focus row in toggled mode or with Ctrl, and otherwise selects it alone;
    // either way that row becomes the anchor.
    if (key == Key::kSpace && mode_ != Selection::Single && caret_ != kNone) {
        if (mode_ == Selection::Toggled || (flags & MK_CONTROL))
            rows_[caret_].selected = !rows_[caret_].selected;
        else
            SelectOnly(caret_);
        anchor_ = caret_;
        return Reaction::Changed;
    }
    const int row = KeyTarget(key);
    if (row == kNone)
        return Reaction::Ignored;
    const int before = caret_;
    if (MoveTo(row, flags, true))
        return Reaction::Changed;
    // A move that selects nothing, such as Ctrl+arrow, is Taken; a key with nowhere to go, such as
    // Up on row 0, is Ignored.
    return row != before ? Reaction::Taken : Reaction::Ignored;
}

Reaction ListBox::OnChar(unsigned character, unsigned /*flags*/) {
    if (character <= ' ' || character > 255 || Count() == 0)
        return Reaction::Ignored;
    const char wanted = LowerCp1252(std::string(1, static_cast<char>(character)))[0];
    for (int step = 1; step <= Count(); ++step) {
        // The search starts after the focus row and wraps, trying the focus row last: with 5 rows
        // and the caret at 3 it tries 4, 0, 1, 2, 3.
        const int row = ((caret_ == kNone ? -1 : caret_) + step) % Count();
        const std::string& text = rows_[row].text;
        if (!text.empty() && LowerCp1252(text.substr(0, 1))[0] == wanted)
            return MoveTo(row, 0, true) ? Reaction::Changed : Reaction::Taken;
    }
    return Reaction::Ignored;
}

void ListBox::DrawRowText(DeviceContext& dc, const std::string& text, const Rect& r) const {
    const int start = r.left + kListBoxTextMargin;
    int offset = 0;
    size_t begin = 0;
    while (true) {
        const size_t tab = text.find('\t', begin);
        const std::string part = text.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin);
        if (!part.empty())
            dc.DrawText(part, Rect{start + offset, r.top, r.right, r.bottom}, kRowFormat);
        if (tab == std::string::npos)
            return;
        // The next part starts at the first stop past where this part ended.
        offset = NextTabStop(tabStops_, offset + ControlTextWidth(part));
        begin = tab + 1;
    }
}

void ListBox::Draw(DeviceContext& dc) {
    PaintControlWell(dc, GetRect());
    SelectControlText(dc, IsEnabled());
    dc.SetClipRect(Inside());
    for (int row = top_; row < std::min(Count(), top_ + ShownRows()); ++row) {
        const Rect r = RowRect(row);
        const bool selected = rows_[row].selected;
        if (selected)
            dc.FillRect(r, kSelectionFill);
        dc.SetTextColour(selected ? kSelectionText : IsEnabled() ? kControlText : kDisabledText);
        // Clipping to the row keeps long text out of its neighbours; the clip then goes back to
        // the inside for the focus frame and the next row.
        dc.SetClipRect(r);
        DrawRowText(dc, rows_[row].text, r);
        dc.SetClipRect(Inside());
        if (row == caret_ && HasFocus())
            PaintFocusFrame(dc, r);
    }
    if (Range().NeedsStrip())
        PaintScrollStrip(dc, ScrollStripRect(Inside()), Range());
}
