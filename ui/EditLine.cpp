/*
 * Implements the one-line edit control: text_ with a caret and an anchor that bound the selection,
 * and firstShown_ as the sideways scroll. Every edit goes through ReplaceSelection, which applies
 * the read-only flag and the length limit and leaves the caret after the new text; typing,
 * erasing, cutting and pasting all reduce to it. Draw scrolls the line to the caret before
 * painting, and PositionAt maps points with that scroll. Edits report Changed only when the text
 * changed, and caret moves report Taken.
 */
#include "ui/EditLine.h"

#include <cstdlib>

#include "platform/Input.h"
#include "platform/WindowSystem.h"

namespace {

constexpr int kEditLineTextMargin = 2;
// Control codes below 32, DEL and codes beyond one byte are never inserted.
constexpr unsigned kFirstPrintable = 32;
constexpr unsigned kDeleteCharacter = 127;
constexpr unsigned kLastCharacter = 255;

constexpr unsigned kLineFormat = TextLeft | TextVCenter | TextSingleLine;

// Only spaces and tabs break words; punctuation counts as part of a word.
bool IsWordCharacter(char c) { return c != ' ' && c != '\t'; }

}  // namespace

void EditLine::SetText(std::string text) {
    text_ = std::move(text);
    caret_ = anchor_ = text_.size();
    firstShown_ = 0;
}

// The scroll is left alone here; ScrollToCaret moves it at the next paint.
void EditLine::SetSelection(size_t anchor, size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
}

Reaction EditLine::MoveCaret(size_t to, bool select) {
    const size_t oldCaret = caret_, oldAnchor = anchor_;
    caret_ = to;
    if (!select)
        anchor_ = to;
    // Returns Ignored when neither end moved, e.g. Left with the caret already at 0.
    return caret_ != oldCaret || anchor_ != oldAnchor ? Reaction::Taken : Reaction::Ignored;
}

Reaction EditLine::ReplaceSelection(std::string_view insert) {
    if (readOnly_)
        return Reaction::Ignored;
    const size_t start = SelectionStart(), end = SelectionEnd();
    // The limit counts what remains after the selection is removed. With limit 10, 8 characters
    // and 2 of them selected, 6 are kept, so "abcdef" is cut to "abcd". A text set beyond the
    // limit leaves no room, but a selection can still be deleted. Because kNoLimit is 0, a limit
    // of 0 means unlimited.
    if (limit_ != kNoLimit) {
        const size_t kept = text_.size() - (end - start);
        insert = insert.substr(0, kept < limit_ ? limit_ - kept : 0);
    }
    if (insert.empty() && start == end)
        return Reaction::Ignored;
    text_.replace(start, end - start, insert);
    caret_ = anchor_ = start + insert.size();
    return Reaction::Changed;
}

// Without a selection one character at the caret goes.
Reaction EditLine::Erase(bool forward) {
    if (readOnly_)
        return Reaction::Ignored;
    // An empty selection is widened by one character in the erase direction. At the text's ends it
    // stays empty, and ReplaceSelection answers Ignored.
    if (!HasSelection() && forward && caret_ < text_.size())
        anchor_ = caret_ + 1;
    else if (!HasSelection() && !forward && caret_ > 0)
        anchor_ = caret_ - 1;
    return ReplaceSelection({});
}

Reaction EditLine::Copy() {
    if (!HasSelection())
        return Reaction::Ignored;
    CurrentWindowSystem().SetClipboardText(text_.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
    return Reaction::Taken;
}

Reaction EditLine::Cut() {
    // On a read-only line, Cut copies and leaves the text.
    if (readOnly_)
        return Copy();
    if (!Copy())
        return Reaction::Ignored;
    return ReplaceSelection({});
}

// One line takes the clipboard's first line.
Reaction EditLine::Paste() {
    const std::string clip = CurrentWindowSystem().ClipboardText();
    // With no CR or LF in the clipboard text, find_first_of returns npos and the whole text is
    // taken, still cut to the limit.
    return ReplaceSelection(std::string_view(clip).substr(0, clip.find_first_of("\r\n")));
}

Reaction EditLine::OnControlKey(unsigned key) {
    switch (key) {
    case 'A':
        SelectAll();
        return Reaction::Taken;
    case 'C':
        return Copy();
    case 'X':
        return Cut();
    case 'V':
        return Paste();
    default:
        return Reaction::Ignored;
    }
}

Reaction EditLine::OnKeyDown(unsigned key, unsigned flags) {
    // All Ctrl keys go to OnControlKey, so Ctrl with an arrow is ignored.
    if (flags & MK_CONTROL)
        return OnControlKey(key);
    const bool select = (flags & MK_SHIFT) != 0;
    switch (key) {
    case Key::kLeft:
        // Without Shift, Left and Right collapse a selection to its start or end rather than
        // moving the caret: with 2..5 selected, Left puts the caret at 2.
        if (HasSelection() && !select)
            return MoveCaret(SelectionStart(), false);
        return MoveCaret(caret_ > 0 ? caret_ - 1 : 0, select);
    case Key::kRight:
        if (HasSelection() && !select)
            return MoveCaret(SelectionEnd(), false);
        return MoveCaret(std::min(caret_ + 1, text_.size()), select);
    case Key::kHome:
        return MoveCaret(0, select);
    case Key::kEnd:
        return MoveCaret(text_.size(), select);
    case Key::kDelete:
        return Erase(true);
    default:
        return Reaction::Ignored;
    }
}

Reaction EditLine::OnChar(unsigned character, unsigned /*flags*/) {
    // Backspace arrives as a character, while Delete comes through OnKeyDown.
    if (character == Key::kBack)
        return Erase(false);
    if (character < kFirstPrintable || character == kDeleteCharacter || character > kLastCharacter)
        return Reaction::Ignored;
    const char typed = static_cast<char>(character);
    return ReplaceSelection(std::string_view(&typed, 1));
}

Reaction EditLine::OnLButtonDown(unsigned flags, Point p) {
    MoveCaret(PositionAt(p), (flags & MK_SHIFT) != 0);
    return Reaction::Taken;
}

Reaction EditLine::OnLButtonDblClk(unsigned /*flags*/, Point p) {
    // Grows from the clicked position over non-blank characters both ways; between two blanks the
    // selection stays empty.
    size_t start = PositionAt(p), end = start;
    while (start > 0 && IsWordCharacter(text_[start - 1]))
        --start;
    while (end < text_.size() && IsWordCharacter(text_[end]))
        ++end;
    SetSelection(start, end);
    return Reaction::Taken;
}

Reaction EditLine::OnMouseMove(unsigned /*flags*/, Point p) { return MoveCaret(PositionAt(p), true); }

void EditLine::OnFocus(bool gained, bool byTab) {
    // Focus gained any other way keeps the present selection.
    if (gained && byTab)
        SelectAll();
}

Rect EditLine::TextRect() const {
    Rect r = GetRect();
    r.Inflate(-kEditLineTextMargin, -1);
    return r;
}

int EditLine::ShownWidth(size_t from, size_t to) const { return ControlTextWidth(text_.substr(from, to - from)); }

// Left of the text the line scrolls back by one character, so a drag past
// its start keeps moving.
size_t EditLine::PositionAt(Point p) const {
    // Positions are measured from firstShown_. The walk stops as soon as the distance grows,
    // because prefix widths only increase. With x = 13 and widths 0, 6, 12, 18, the distances are
    // 13, 7, 1 and 5, so it returns two characters past firstShown_.
    const int x = p.x - TextRect().left;
    if (x < 0)
        return firstShown_ > 0 ? firstShown_ - 1 : 0;
    size_t best = firstShown_;
    int bestDistance = x;
    for (size_t i = firstShown_ + 1; i <= text_.size(); ++i) {
        const int distance = std::abs(ShownWidth(firstShown_, i) - x);
        if (distance >= bestDistance)
            break;
        best = i;
        bestDistance = distance;
    }
    return best;
}

void EditLine::ScrollToCaret() {
    if (firstShown_ > caret_)
        firstShown_ = caret_;
    // Scrolls right one character at a time until the text up to the caret is narrower than the
    // area, which keeps the one-pixel caret inside.
    while (firstShown_ < caret_ && ShownWidth(firstShown_, caret_) >= TextRect().Width())
        ++firstShown_;
}

void EditLine::Draw(DeviceContext& dc) {
    PaintControlWell(dc, GetRect());
    SelectControlText(dc, IsEnabled());
    ScrollToCaret();
    const Rect area = TextRect();
    dc.SetClipRect(area);
    dc.DrawText(text_.substr(firstShown_), area, kLineFormat);
    if (!HasFocus())
        return;
    // The selection is clipped to its shown part and drawn again over the plain text in the
    // selection colours.
    const size_t start = std::max(SelectionStart(), firstShown_), end = SelectionEnd();
    if (start < end) {
        const int left = area.left + ShownWidth(firstShown_, start);
        const int right = area.left + ShownWidth(firstShown_, end);
        dc.FillRect(Rect{left, area.top + 1, right, area.bottom - 1}, kSelectionFill);
        dc.SetTextColour(kSelectionText);
        dc.DrawText(text_.substr(start, end - start), Rect{left, area.top, area.right, area.bottom}, kLineFormat);
    }
    const int caretX = area.left + ShownWidth(firstShown_, caret_);
    dc.FillRect(Rect{caretX, area.top + 1, caretX + 1, area.bottom - 1}, kBlack);
}
