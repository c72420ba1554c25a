/*
 * Keeps the selection and top row of both panes consistent with the title vectors as titles are
 * added, removed, reordered or refilled. Each editing method checks HasSelection first and returns
 * false when it changes nothing, so callers can repaint only on true. The playlist is edited in
 * place, while all is replaced only by Refill. The second list is only searched or cleared here.
 */
#include "app/SoundTitleLists.h"

#include <algorithm>
#include <utility>

bool SoundTitleLists::HasSelection(Pane pane) const {
    // Besides -1, this also catches a selection left beyond a list that has shrunk.
    return selection[pane] >= 0 && selection[pane] < Count(pane);
}

bool SoundTitleLists::InPlaylist(const std::string& title) const {
    return std::find(playlist.begin(), playlist.end(), title) != playlist.end();
}

bool SoundTitleLists::InSecondList(const std::string& title) const {
    return std::find(second.begin(), second.end(), title) != second.end();
}

void SoundTitleLists::Refill(std::vector<std::string> found, bool keep) {
    all = std::move(found);
    // A selection kept through a new folder, or an emptied playlist, would
    // select a title the user never chose.
    selection[kAllSounds] = kNone;
    if (keep) {
        // The folder may now hold fewer titles, so the top row is pulled back into 0 ... LastTop.
        top[kAllSounds] = std::clamp(top[kAllSounds], 0, LastTop(kAllSounds));
        return;
    }
    playlist.clear();
    second.clear();
    selection = {kNone, kNone};
    top = {0, 0};
}

bool SoundTitleLists::SelectRow(Pane pane, int row) {
    // Row == Count is accepted and clears the selection: with 3 titles, rows 0-2 select, row 3
    // deselects and row 4 is refused.
    if (row < 0 || row > Count(pane))
        return false;
    selection[pane] = row == Count(pane) ? kNone : row;
    return true;
}

int SoundTitleLists::LastTop(Pane pane) const { return std::max(0, Count(pane) - kRows); }

bool SoundTitleLists::ScrollTo(Pane pane, int row) {
    // Returning false for an unchanged row lets the caller skip a repaint.
    if (row < 0 || row > LastTop(pane) || row == top[pane])
        return false;
    top[pane] = row;
    return true;
}

bool SoundTitleLists::Add() {
    if (!HasSelection(kAllSounds))
        return false;
    const std::string title = all[static_cast<size_t>(selection[kAllSounds])];
    int& at = selection[kPlaylist];
    const auto copy = std::find(playlist.begin(), playlist.end(), title);
    if (copy != playlist.end()) {
        const int index = static_cast<int>(copy - playlist.begin());
        playlist.erase(copy);
        // Erasing an earlier copy moves the later entries up by one, so the insertion point moves
        // with them. In A B C D E with E (4) selected, adding B erases index 1, and the selection
        // goes to 3, so B lands just before E again.
        if (at > index)
            --at;
    }
    // If the erased copy was itself the selected last entry, the selection now lies past the end
    // and the title is appended instead.
    if (HasSelection(kPlaylist))
        playlist.insert(playlist.begin() + at, title);
    else
        playlist.push_back(title);
    return true;
}

bool SoundTitleLists::Remove() {
    if (!HasSelection(kPlaylist))
        return false;
    playlist.erase(playlist.begin() + selection[kPlaylist]);
    // A selection past the last entry would select the next title added.
    if (!HasSelection(kPlaylist))
        selection[kPlaylist] = kNone;
    // A top row past the last would put the strip's thumb below the strip.
    top[kPlaylist] = std::min(top[kPlaylist], LastTop(kPlaylist));
    return true;
}

bool SoundTitleLists::MoveUp() {
    int& at = selection[kPlaylist];
    if (!HasSelection(kPlaylist) || at == 0)
        return false;
    std::swap(playlist[static_cast<size_t>(at)], playlist[static_cast<size_t>(at - 1)]);
    --at;
    // Moving up can only leave the view at its top, so the top row drops to the new position when
    // it lies below the top row.
    top[kPlaylist] = std::min(top[kPlaylist], at);
    return true;
}

bool SoundTitleLists::MoveDown() {
    int& at = selection[kPlaylist];
    if (!HasSelection(kPlaylist) || at >= Count(kPlaylist) - 1)
        return false;
    std::swap(playlist[static_cast<size_t>(at)], playlist[static_cast<size_t>(at + 1)]);
    ++at;
    // at - 11 is the lowest top row that still shows row at, as the twelfth visible row.
    top[kPlaylist] = std::max(top[kPlaylist], at - (kRows - 1));
    return true;
}

void SoundTitleLists::TransferOrClearAll() {
    // Whether this transfers or clears depends only on whether the playlist is empty. On a
    // transfer, the empty list had no valid selection to keep.
    if (playlist.empty()) {
        playlist = all;
        return;
    }
    playlist.clear();
    // A stale selection would select a title of the list transferred next.
    selection[kPlaylist] = kNone;
    top[kPlaylist] = 0;
}
