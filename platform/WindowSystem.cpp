/*
 * Runs the main and nested message loops of a backend with a screen and keeps track of the shown
 * windows: one main window, a list of windows above it, and within those a stack of modal dialogs.
 * Each round paints the invalid windows, presents if anything changed, waits for input no longer
 * than the next timer, then fires the due timers. Input goes to the innermost modal dialog,
 * otherwise to the topmost window above that is under the mouse, otherwise to the main window. The
 * changed_ flag, set by calls that may alter a picture, decides whether the next present happens.
 */
#include "platform/WindowSystem.h"

#include <algorithm>
#include <utility>

#include "platform/DeviceContext.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Sound.h"
#include "platform/TerminationSignals.h"
#include "platform/Window.h"

namespace {

// A function-local static is built on first use, so a system is there to return whenever none is
// set.
HeadlessWindowSystem& DefaultSystem() {
    static HeadlessWindowSystem system;
    return system;
}

WindowSystem* g_windowSystem = nullptr;

bool HasWindow(const std::vector<Window*>& list, const Window& window) {
    return std::find(list.begin(), list.end(), &window) != list.end();
}

}  // namespace

WindowSystem& CurrentWindowSystem() { return g_windowSystem ? *g_windowSystem : DefaultSystem(); }

// Returns the system that was current, which is the headless default when none was set, so the
// caller can restore it.
WindowSystem* SetWindowSystem(WindowSystem* system) {
    WindowSystem* previous = &CurrentWindowSystem();
    g_windowSystem = system;
    return previous;
}

// A destroyed system stops being current, so CurrentWindowSystem falls back to the headless
// default rather than to a dangling pointer.
WindowSystem::~WindowSystem() {
    if (g_windowSystem == this)
        g_windowSystem = nullptr;
}

void WindowSystem::ShowMainWindow(Window& window) {
    main_ = &window;
    window.MoveWindow(ScreenRect());
    window.visible_ = true;
    window.OnShowWindow(true);
    window.Invalidate();
    changed_ = true;
}

void WindowSystem::ShowWindow(Window& window) {
    // Showing a window twice, or showing the main window as one above, changes nothing, so the
    // list holds each window once.
    if (&window == main_ || HasWindow(above_, window))
        return;
    above_.push_back(&window);
    window.visible_ = true;
    window.OnShowWindow(true);
    window.Invalidate();
    changed_ = true;
}

void WindowSystem::HideWindow(Window& window) {
    if (!HasWindow(above_, window))
        return;
    std::erase(above_, &window);
    window.visible_ = false;
    window.OnShowWindow(false);
    // Hiding a window can uncover pixels of any window, so all of them are repainted, not just the
    // one below.
    InvalidateAll();
}

bool WindowSystem::RunModal(Window& dialog) {
    // Reset first, so that a result left by an earlier run of the same dialog cannot end this loop
    // at once.
    dialog.modalResult_.reset();
    dialog.OnInitDialog();
    ShowWindow(dialog);
    modal_.push_back(&dialog);
    // The loop also ends on a quit or when PumpEvents fails; no result is set then, and the dialog
    // counts as cancelled.
    while (!dialog.modalResult_ && !quit_ && RunRound()) {
    }
    std::erase(modal_, &dialog);
    HideWindow(dialog);
    return dialog.modalResult_.value_or(false);
}

// A quit asked for before the loop (in a box of the start-up) ends it at once.
int WindowSystem::Run() {
    while (!quit_ && RunRound()) {
    }
    return exitCode_;
}

void WindowSystem::Quit(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}

void WindowSystem::SetTimer(Window& window, unsigned id, unsigned elapseMs) {
    timers_.Set(window, id, elapseMs, Now());
}

void WindowSystem::KillTimer(Window& window, unsigned id) { timers_.Kill(window, id); }

void WindowSystem::Refresh() {
    PaintInvalid();
    PresentIfChanged();
}

void WindowSystem::ShowDrawn() {
    // Forces a present even when nothing was painted, for pictures drawn straight into a surface.
    changed_ = true;
    Refresh();
}

// Drops every reference this system holds to the window, including its timers, its sounds and a
// recorded first press, so that nothing is dispatched to it afterwards.
void WindowSystem::Forget(Window& window) {
    timers_.KillAll(window);
    std::erase(above_, &window);
    std::erase(modal_, &window);
    if (main_ == &window)
        main_ = nullptr;
    if (pressed_ == &window)
        pressed_ = nullptr;
    Sound().Forget(window);
    OnForget(window);
    changed_ = true;
}

void WindowSystem::Deliver(const InputEvent& event) {
    Window* target = TargetOf(event);
    if (!target)
        return;
    Dispatch(*target, event, !modal_.empty());
    // Any delivered event may have changed a picture, so the next round presents.
    changed_ = true;
}

void WindowSystem::PaintInvalid() {
    auto paint = [this](Window* w) {
        if (w && w->visible_ && w->invalid_) {
            w->invalid_ = false;
            DeviceContext dc(&w->surface_);
            w->OnPaint(dc);
            changed_ = true;
        }
    };
    paint(main_);
    // A window may hide another while it paints.
    std::vector<Window*> above = above_;
    // Iterating over a copy and checking membership again skips windows hidden in the meantime and
    // keeps the iterator valid.
    for (Window* w : above)
        if (HasWindow(above_, *w))
            paint(w);
}

std::function<void()> WindowSystem::SetPaintObserver(std::function<void()> observer) {
    return std::exchange(paintObserver_, std::move(observer));
}

void WindowSystem::FireDueTimers() {
    // One look at the clock per round, so a slow handler cannot keep the
    // loop from its input.
    uint64_t now = Now();
    while (auto due = timers_.PopDue(now)) {
        due->window->OnTimer(due->id);
        changed_ = true;
    }
}

bool WindowSystem::RunRound() {
    PaintInvalid();
    PresentIfChanged();
    std::optional<uint64_t> timeout;
    if (auto due = timers_.NextDue()) {
        uint64_t now = Now();
        // A timer that is already due gives a zero timeout, so the pump does not wait; a timer due
        // at 1050 ms with the clock at 1000 ms gives 50 ms.
        timeout = *due > now ? *due - now : 0;
    }
    if (!PumpEvents(timeout))
        return false;
    // A termination signal ends the program as its own quit does, from
    // whichever loop runs.
    if (TerminationRequested()) {
        // Returns true so the round counts as complete; the loop conditions then see quit_ and
        // stop.
        Quit(0);
        return true;
    }
    FireDueTimers();
    return true;
}

// A window may paint onto its picture outside a paint (a rolling digit, a
// list redrawn alone after a click): the observer follows what was shown.
void WindowSystem::PresentIfChanged() {
    if (!changed_)
        return;
    changed_ = false;
    std::vector<Window*> shown;
    // The main window comes first, then the windows above in the order they were shown, so later
    // ones lie on top.
    if (main_ && main_->visible_)
        shown.push_back(main_);
    shown.insert(shown.end(), above_.begin(), above_.end());
    Present(shown);
    if (paintObserver_)
        paintObserver_();
}

Window* WindowSystem::TargetOf(const InputEvent& event) const {
    bool mouse = event.kind == InputEvent::Kind::MouseDown || event.kind == InputEvent::Kind::MouseUp ||
                 event.kind == InputEvent::Kind::MouseMove;
    if (!modal_.empty()) {
        Window* dialog = modal_.back();
        // A modal dialog takes every key, but a mouse event outside it goes to no window.
        return !mouse || dialog->rect_.Contains(event.point) ? dialog : nullptr;
    }
    if (mouse) {
        // Searching from the back finds the most recently shown window that contains the point.
        for (auto it = above_.rbegin(); it != above_.rend(); ++it)
            if ((*it)->rect_.Contains(event.point))
                return *it;
    }
    return main_;
}

void WindowSystem::Dispatch(Window& w, const InputEvent& e, bool modal) {
    using Kind = InputEvent::Kind;
    Point client = w.ScreenToClient(e.point);
    switch (e.kind) {
    case Kind::MouseDown:
        // A double click whose first press closed a window or opened one is
        // no click on the window its second press finds: a quick OK acts
        // once, on the box it was meant for.
        if (e.button == MouseButton::Left && e.clicks % 2 == 0) {
            // An even click count is the second press of a double click; it reaches the window
            // only if that window also got the first press, as recorded in pressed_.
            if (pressed_ == &w)
                w.OnLButtonDblClk(e.flags, client);
        } else if (e.button == MouseButton::Left) {
            pressed_ = &w;
            w.OnLButtonDown(e.flags, client);
        }
        else if (e.button == MouseButton::Right)
            w.OnRButtonDown(e.flags, client);
        break;
    case Kind::MouseUp:
        if (e.button == MouseButton::Left)
            w.OnLButtonUp(e.flags, client);
        else if (e.button == MouseButton::Right)
            w.OnRButtonUp(e.flags, client);
        break;
    case Kind::MouseMove:
        w.OnMouseMove(e.flags, client);
        break;
    case Kind::Wheel:
        w.OnMouseWheel(e.flags, e.wheelDelta, e.point);
        break;
    case Kind::KeyDown:
        // In a modal loop, Enter and Escape become OnOK and OnCancel and never reach OnKeyDown.
        if (modal && e.key == Key::kReturn)
            w.OnOK();
        else if (modal && e.key == Key::kEscape)
            w.OnCancel();
        else
            w.OnKeyDown(e.key, e.flags, e.keyFlags);
        break;
    case Kind::Char:
        // Enter and Escape already ended the dialog as keys.
        if (!(modal && (e.key == Key::kReturn || e.key == Key::kEscape)))
            w.OnChar(e.key, e.flags, e.keyFlags);
        break;
    }
}

void WindowSystem::InvalidateAll() {
    if (main_)
        main_->Invalidate();
    for (Window* w : above_)
        w->Invalidate();
    changed_ = true;
}
