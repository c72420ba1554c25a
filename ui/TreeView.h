#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/ControlLook.h"
#include "ui/ImageList.h"
#include "ui/ScrollStrip.h"

// A tree of labelled items in a frame, each with a picture of an image list
// and a 32-bit value of its owner's (the item data). An item with children
// shows a box with "+" or "-" in front of it; a click on the box, a double
// click on the item or the right and left arrows open and close it. The
// rows of the open items scroll by the bar at the right, the wheel (three
// rows a notch) and the keys.
//
// A click selects an item; a double click on an item without children
// selects it and reports DoubleClicked. A right click anywhere on the rows
// reports RightClicked and leaves the selection as it is: it is meant for
// the selected item. The values of an item and its ancestors (its
// path) find the same place again after the owner has built the tree anew:
//
//     const auto path = tree.SelectedPath();
//     RebuildTree();
//     tree.SelectPath(path);
class TreeView : public Control {
public:
    static constexpr int kNone = -1;  // no item; as a parent, the top level
    static constexpr size_t kMaxPathLength = 5;
    static constexpr int kWheelRows = 3;
    static constexpr int kIndent = 16;

    void SetImageList(const ImageList* images) { images_ = images; }
    void SetBackground(Colour c) { background_ = c; }

    // Appends an item after the parent's other children; returns the item.
    int InsertItem(int parent, std::string label, int image, uint32_t data);
    void DeleteAllItems();
    int Count() const { return static_cast<int>(items_.size()); }

    const std::string& Label(int item) const { return items_[item].label; }
    uint32_t Data(int item) const { return items_[item].data; }
    int Image(int item) const { return items_[item].image; }
    int Parent(int item) const { return items_[item].parent; }
    // kNone: the items of the top level.
    const std::vector<int>& Children(int item) const;
    bool HasChildren(int item) const { return !Children(item).empty(); }
    bool IsExpanded(int item) const { return items_[item].expanded; }
    // Closing an item that holds the selection selects the item.
    void Expand(int item, bool expand);

    int Selected() const { return selected_; }
    // Opens the item's ancestors and scrolls it into sight; kNone selects none.
    void Select(int item);
    // The data of the item and its ancestors, the top level's first; at most
    // kMaxPathLength values, the nearest to the item. Empty for kNone.
    std::vector<uint32_t> Path(int item) const;
    std::vector<uint32_t> SelectedPath() const { return Path(selected_); }
    // Selects the item that the path leads to from the top level; false,
    // with the selection unchanged, when there is none.
    bool SelectPath(const std::vector<uint32_t>& path);

    // The rows are the items whose ancestors are all open, in order.
    int RowCount() const { return static_cast<int>(Rows().size()); }
    int TopRow() const { return top_; }
    void SetTopRow(int row) { top_ = Range().Clamped(row); }
    int ShownRows() const;
    // The row of a shown item, and its "+"/"-" box; empty when out of sight.
    Rect ItemRect(int item) const;
    Rect ExpandBoxRect(int item) const;

    Reaction OnLButtonDown(unsigned flags, Point p) override;
    Reaction OnLButtonDblClk(unsigned flags, Point p) override;
    Reaction OnRButtonDown(unsigned flags, Point p) override;
    Reaction OnMouseWheel(unsigned flags, int delta, Point p) override;
    Reaction OnKeyDown(unsigned key, unsigned flags) override;

protected:
    void Draw(DeviceContext& dc) override;

private:
    struct Item {
        std::string label;
        int image = 0;
        uint32_t data = 0;
        int parent = kNone;
        int depth = 0;
        bool expanded = false;
        std::vector<int> children;
    };

    const std::vector<int>& Rows() const;
    void RowsChanged() { rowsValid_ = false; }
    int RowOf(int item) const;
    Rect RowRect(int row) const;
    Rect BoxIn(int item, const Rect& row) const;
    Rect Inside() const;
    Rect RowsArea() const;
    ScrollRange Range() const;
    int RowHeight() const;
    int ItemAt(Point p) const;
    void ScrollIntoSight(int item);
    Reaction SelectAt(int item);
    int KeyTarget(unsigned key) const;
    void DrawItem(DeviceContext& dc, int item, const Rect& row) const;

    std::vector<Item> items_;
    std::vector<int> topLevel_;
    const ImageList* images_ = nullptr;
    Colour background_ = kControlFill;
    int selected_ = kNone;
    int top_ = 0;
    mutable std::vector<int> rows_;
    mutable bool rowsValid_ = false;
};
