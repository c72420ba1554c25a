/*
 * Implements a drop-down combo box on top of an inner list box, list_. The closed box is the top
 * strip of the control's rectangle, and the dropped list fills the space below it. Every path that
 * hands input or painting to list_ calls PlaceList first, so the list's rectangle always matches
 * the current layout. open_ decides whether clicks and the wheel go to the list or step the
 * selection directly.
 */
#include "ui/ComboBox.h"

#include <algorithm>

#include "platform/Input.h"
#include "ui/ControlLook.h"

namespace {

// Above and below the text of the closed box, frame included.
constexpr int kBoxPadding = 8;
constexpr int kTextMargin = 2;
constexpr unsigned kDropKey = Key::kF1 + 3;  // F4

}  // namespace

Rect ComboBox::BoxRect() const {
    const Rect& r = GetRect();
    // The box is one control line plus the padding, but never taller than the control itself; a
    // 13-pixel line gives a 21-pixel box.
    return {r.left, r.top, r.right, r.top + std::min(r.Height(), ControlLineHeight() + kBoxPadding)};
}

Rect ComboBox::DroppedRect() const {
    const Rect box = BoxRect();
    const int rowHeight = std::max(1, ControlLineHeight());
    // Rows that fit between the box and the rectangle's foot, less two frame pixels: bottom 200,
    // box bottom 21 and rows of 13 give (200-21-2)/13 = 13 rows.
    int rows = (GetRect().bottom - box.bottom - 2) / rowHeight;
    if (rows < 1)
        rows = kDefaultDroppedRows;
    // No more rows than items, yet at least one, so an empty list still drops.
    rows = std::min(rows, std::max(1, Count()));
    return {box.left, box.bottom, box.right, box.bottom + rows * rowHeight + 2};
}

Rect ComboBox::DroppedRowRect(int row) {
    PlaceList();
    return list_.RowRect(row);
}

Rect ComboBox::ArrowRect() const {
    const Rect box = BoxRect();
    return {box.right - 1 - kScrollStripWidth, box.top + 1, box.right - 1, box.bottom - 1};
}

void ComboBox::PlaceList() { list_.SetRect(DroppedRect()); }

void ComboBox::Drop() {
    open_ = true;
    PlaceList();
    list_.Select(list_.Selected());  // brings the chosen row into sight
}

bool ComboBox::HitTest(Point p) const {
    return BoxRect().Contains(p) || (open_ && DroppedRect().Contains(p));
}

Reaction ComboBox::OnLButtonDown(unsigned flags, Point p) {
    if (open_ && DroppedRect().Contains(p)) {
        PlaceList();
        // Only the rows now in sight are tested; a point matching none lies on the list's scroll
        // bar.
        for (int row = list_.TopRow(); row < list_.TopRow() + list_.ShownRows(); ++row) {
            if (list_.RowRect(row).Contains(p)) {
                const int before = Selected();
                list_.Select(row);
                open_ = false;
                // The list closes either way, but picking the row already chosen only counts as
                // taken.
                return row != before ? Reaction::Changed : Reaction::Taken;
            }
        }
        list_.OnLButtonDown(flags, p);  // the scroll bar
        return Reaction::Taken;
    }
    if (open_)
        Close();
    else
        Drop();
    return Reaction::Taken;
}

Reaction ComboBox::OnMouseWheel(unsigned flags, int delta, Point p) {
    if (open_) {
        PlaceList();
        return list_.OnMouseWheel(flags, delta, p);
    }
    if (Count() == 0)
        return Reaction::Ignored;
    // With the box closed, the wheel steps the selection, and no selection counts as row 0. From
    // row 3, a delta of 2*kWheelDelta moves to row 1, clamped to the list's ends.
    const int from = Selected() == ListBox::kNone ? 0 : Selected();
    const int row = std::clamp(from - delta / kWheelDelta, 0, Count() - 1);
    // At either end the wheel is left to the dialog.
    if (row == Selected())
        return Reaction::Ignored;
    list_.Select(row);
    return Reaction::Changed;
}

Reaction ComboBox::OnKeyDown(unsigned key, unsigned /*flags*/) {
    if (key == kDropKey) {
        if (open_)
            Close();
        else
            Drop();
        return Reaction::Taken;
    }
    // Other keys reach the list even while it is closed, so they can change the selection; Shift
    // and Ctrl are not passed on.
    PlaceList();
    return list_.OnKeyDown(key, 0);
}

Reaction ComboBox::OnChar(unsigned character, unsigned /*flags*/) {
    PlaceList();
    return list_.OnChar(character, 0);
}

void ComboBox::Draw(DeviceContext& dc) {
    const Rect box = BoxRect();
    PaintControlWell(dc, box);
    const Rect arrow = ArrowRect();
    PaintArrowButton(dc, arrow, ArrowDirection::Down, open_, IsEnabled());
    SelectControlText(dc, IsEnabled());
    // The text area lies inside the frame and stops short of the arrow button.
    Rect text{box.left + 2, box.top + 2, arrow.left - 1, box.bottom - 2};
    if (HasFocus() && !open_) {
        dc.FillRect(text, kSelectionFill);
        dc.SetTextColour(kSelectionText);
    }
    if (Selected() != ListBox::kNone) {
        // The clip keeps a long row off the arrow; Restore brings back the caller's clip.
        const int saved = dc.Save();
        dc.SetClipRect(text);
        text.left += kTextMargin;
        dc.DrawText(Row(Selected()), text, kRowFormat);
        dc.Restore(saved);
    }
    if (open_) {
        PlaceList();
        list_.Paint(dc);
    }
}
