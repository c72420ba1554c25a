#pragma once

#include <array>
#include <string>
#include <vector>

// The two panes of the sound options: the playlist the user builds (the
// main window's title list 0) and all sounds of the sound folder, twelve
// rows of each in sight, with the second title list (list 1) kept beside
// them. Each pane has a selection (-1 for none) and a top row.
class SoundTitleLists {
public:
    enum Pane { kPlaylist = 0, kAllSounds = 1 };
    static constexpr int kPanes = 2;
    static constexpr int kRows = 12;
    static constexpr int kNone = -1;

    std::vector<std::string> all;       // the music files of the folder, in folder order
    std::vector<std::string> playlist;  // the user's list, in playing order
    std::vector<std::string> second;    // the second list, shown only as marks
    std::array<int, kPanes> selection{kNone, kNone};
    std::array<int, kPanes> top{0, 0};

    const std::vector<std::string>& Titles(Pane pane) const { return pane == kPlaylist ? playlist : all; }
    int Count(Pane pane) const { return static_cast<int>(Titles(pane).size()); }
    bool HasSelection(Pane pane) const;
    // Whether a title of the folder stands in the playlist or the second
    // list; names are compared exactly.
    bool InPlaylist(const std::string& title) const;
    bool InSecondList(const std::string& title) const;

    // The folder's titles anew. Keeping, the playlist and the second list
    // stay; otherwise both are emptied and the panes go to their tops.
    void Refill(std::vector<std::string> found, bool keep);

    // A click on a row of the pane; the row one past the last entry takes
    // the selection away. False when the row lies further off.
    bool SelectRow(Pane pane, int row);
    // The pane's top row, when it lies within 0 ... titles - 12.
    bool ScrollTo(Pane pane, int row);
    // The highest top row that still fills the pane.
    int LastTop(Pane pane) const;

    // The selected title of all sounds goes into the playlist at the
    // playlist's selection (at the end without one); a copy already there
    // is taken out first, so a title stands once, at its new place.
    bool Add();
    // The playlist's selected entry leaves it.
    bool Remove();
    // The playlist's selected entry changes place with its neighbour; the
    // selection follows, and so does the top row when it would leave sight.
    bool MoveUp();
    bool MoveDown();
    // "transfer all" on an empty playlist copies the whole folder into it;
    // "clear all" empties it.
    void TransferOrClearAll();
};
