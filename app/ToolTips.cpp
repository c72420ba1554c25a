/*
 * Keeps a rectangle and a tip text for each 1-based tool id. OnMouseMove hides the tip and records
 * the pointer, reporting whether an active tool lies under it. Show then draws that tool's text at
 * the recorded point.
 */
#include "app/ToolTips.h"

#include "app/Navigation.h"

namespace {

constexpr int kFirstMatchStartTool = 39;
constexpr int kMatchStartTip = kNavTargetCount;

}  // namespace

ToolTips::ToolTips() {
    // Ids below 39 take the navigation tips in turn, wrapping by kNavTargetCount; every later id
    // shares the one tip stored after them.
    for (int id = 1; id <= kToolCount; ++id)
        texts_[static_cast<size_t>(id - 1)] =
            g_navTooltips[static_cast<size_t>(id < kFirstMatchStartTool ? (id - 1) % kNavTargetCount : kMatchStartTip)];
}

void ToolTips::SetToolRect(int id, const Rect& r) {
    if (id >= 1 && id <= kToolCount)
        rects_[static_cast<size_t>(id - 1)] = r;
}

void ToolTips::ClearToolRects() { rects_ = {}; }

void ToolTips::Activate(bool on) { active_ = on; }

int ToolTips::ToolAt(Point p) const {
    for (int i = 0; i < kToolCount; ++i)
        if (rects_[static_cast<size_t>(i)].Contains(p))
            return i + 1;
    return 0;
}

bool ToolTips::OnMouseMove(Point p, Bitmap& surface) {
    // A pointer that has not moved keeps the shown tip.
    if (tip_.IsShown() && p == pointer_)
        return false;
    tip_.Hide(surface);
    pointer_ = p;
    return active_ && ToolAt(p) != 0;
}

bool ToolTips::Show(Bitmap& surface) {
    const int tool = active_ ? ToolAt(pointer_) : 0;
    return tool != 0 && tip_.Show(surface, pointer_, Text(tool), maxWidth_);
}
