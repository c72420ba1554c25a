/*
 * Turns clicks and wheel turns on the new-game wizard's list pages into changes of selection_,
 * scroll_ and the active_/passivate_ nation lists, and reports whether anything changed. Page 1
 * shows continents and two nation lists filtered to the selected continent. Nation keys carry
 * their continent in the high byte, and nation scrolls and selections are indexes into the full
 * vectors that StepInContinent and PickInList move only onto that continent's entries. Page 2 has
 * five columns with a fixed area numbering in hit_: list i, bar 5+i, up arrow 10+2i, down arrow
 * 11+2i. All of this reads hit_ as the paint code's layout filled it.
 */
#include <algorithm>
#include <cstdlib>

#include "screens/shell/NewGameDlg.h"
#include "world/World.h"

// The lists of pages 1 and 2: their clicks, arrows, bars and the wheel.

namespace {

// E.g. top 100, height 200, 8 rows, y 175 gives 75*8/200 = 3; callers add the scroll themselves,
// and the max keeps a zero-height area from dividing by zero.
int RowAt(const Rect& r, Point p, int rows) { return (p.y - r.top) * rows / std::max(1, r.Height()); }

}  // namespace

// Nation keys carry their continent index in the high byte.
bool CNewGameDlg::OnSelectedContinent(uint16_t key) const { return (key >> 8) == selection_[0]; }

// The entry `steps` entries of the selected continent after (or before)
// `from`; -1 when there are not enough. Back from beyond the end starts at
// the last entry.
int CNewGameDlg::StepInContinent(const std::vector<uint16_t>& list, int from, int steps) const {
    const int size = static_cast<int>(list.size());
    int at = from;
    if (steps < 0 && at >= size)
        at = size;
    // Each step skips other continents' entries, e.g. continents 0,1,0 with 0 selected: from 0,
    // one step returns 2. Running off either end returns -1 even after some steps succeeded, so
    // callers keep their old scroll.
    for (int left = std::abs(steps); left > 0; --left) {
        do
            at += steps > 0 ? 1 : -1;
        while (at >= 0 && at < size && !OnSelectedContinent(list[at]));
        if (at < 0 || at >= size)
            return -1;
    }
    return at;
}

// Rows count only the selected continent's entries from scroll on, and selection receives the
// matching index in the full vector.
bool CNewGameDlg::PickInList(const std::vector<uint16_t>& list, int& selection, int scroll, int row) const {
    int seen = 0;
    for (int i = std::max(0, scroll); i < static_cast<int>(list.size()); ++i) {
        if (!OnSelectedContinent(list[i]))
            continue;
        if (seen++ == row) {
            selection = i;
            return true;
        }
    }
    return false;
}

int CNewGameDlg::ContinentScrollLimit() const {
    return std::max(0, static_cast<int>(world_->continents.size()) - kContinentRows);
}

bool CNewGameDlg::Activate() {
    const int at = selection_[2];
    if (at < 0 || at >= static_cast<int>(passivate_.size()) || !OnSelectedContinent(passivate_[at]))
        return false;
    active_.push_back(passivate_[at]);
    passivate_.erase(passivate_.begin() + at);
    SortNationLists();
    return true;
}

// At least one nation stays active.
bool CNewGameDlg::Deactivate() {
    const int at = selection_[1];
    if (at < 0 || at >= static_cast<int>(active_.size()) || active_.size() < 2 || !OnSelectedContinent(active_[at]))
        return false;
    passivate_.push_back(active_[at]);
    active_.erase(active_.begin() + at);
    SortNationLists();
    return true;
}

// Nations of every continent are moved, not only those of the shown one.
bool CNewGameDlg::PassivateOthers() {
    const int at = selection_[1];
    if (at < 0 || at >= static_cast<int>(active_.size()) || active_.size() < 2 || !OnSelectedContinent(active_[at]))
        return false;
    const uint16_t kept = active_[at];
    for (uint16_t key : active_)
        if (key != kept)
            passivate_.push_back(key);
    active_.assign(1, kept);
    SortNationLists();
    return true;
}

bool CNewGameDlg::OnNationClick(Point p) {
    const int continents = static_cast<int>(world_->continents.size());
    auto in = [&](int area) { return hit_[area].Contains(p); };
    struct NationList {
        std::vector<uint16_t>* list;
        int index, listArea, barArea, upArea;
    };
    const NationList lists[] = {{&active_, 1, kActiveList, kActiveBar, kActiveUp},
                                {&passivate_, 2, kPassiveList, kPassiveBar, kPassiveUp}};
    if (in(kActivate))
        return Activate();
    if (in(kDeactivate))
        return Deactivate();
    if (in(kPassivateOthers))
        return PassivateOthers();
    if (in(kContinentList)) {
        const int row = RowAt(hit_[kContinentList], p, kContinentRows) + scroll_[0];
        if (row < 0 || row >= continents)
            return false;
        selection_[0] = row;
        // Nation scrolls index lists filtered by continent, so all of them go back to the top when
        // it changes.
        scroll_[0] = scroll_[1] = scroll_[2] = 0;
        return true;
    }
    if (in(kContinentBar)) {
        // One bar position per continent scroll value, continents - kContinentRows + 1 positions
        // in all.
        const int v = RowAt(hit_[kContinentBar], p, continents - (kContinentRows - 1));
        if (v < 0 || v >= continents)
            return false;
        scroll_[0] = v;
        return true;
    }
    if (in(kContinentUp) || in(kContinentDown)) {
        const int before = scroll_[0];
        scroll_[0] = in(kContinentUp) ? std::max(0, before - 1) : std::min(before + 1, ContinentScrollLimit());
        return scroll_[0] != before;
    }
    for (const NationList& l : lists) {
        const auto& list = *l.list;
        int& scroll = scroll_[l.index];
        if (in(l.listArea))
            return PickInList(list, selection_[l.index], scroll, RowAt(hit_[l.listArea], p, kNationRows));
        if (in(l.barArea)) {
            // Starting one before v, a single forward step finds the first entry of the selected
            // continent at or after v.
            const int v = RowAt(hit_[l.barArea], p, static_cast<int>(list.size()));
            const int at = StepInContinent(list, v - 1, 1);
            if (at < 0)
                return false;
            scroll = at;
            return true;
        }
        if (in(l.upArea) || in(l.upArea + 1)) {
            const int at = StepInContinent(list, scroll, in(l.upArea) ? -1 : 1);
            if (at < 0)
                return false;
            scroll = at;
            return true;
        }
    }
    return false;
}

bool CNewGameDlg::OnNationWheel(int steps, Point p) {
    if (steps == 0)
        return false;
    if (hit_[kContinentList].Contains(p)) {
        const int before = scroll_[0];
        scroll_[0] = std::clamp(before + steps, 0, ContinentScrollLimit());
        return scroll_[0] != before;
    }
    const std::pair<int, std::vector<uint16_t>*> lists[] = {{kActiveList, &active_}, {kPassiveList, &passivate_}};
    for (const auto& [area, list] : lists) {
        if (!hit_[area].Contains(p))
            continue;
        // The scroll slot is the area number less two, which has to agree with the slots 1 and 2
        // OnNationClick uses for these lists.
        const int at = StepInContinent(*list, scroll_[area - 2], steps);
        if (at < 0)
            return false;
        scroll_[area - 2] = at;
        return true;
    }
    return false;
}

int CNewGameDlg::ColumnRows(int column) const { return column < kContinentColumn ? 8 : 6; }

// Re-picking the same row changes nothing; otherwise the selections that hang on this one go back
// to row 0: a new nation resets league and team, a new league resets team, a new continent resets
// national team.
void CNewGameDlg::SelectInColumn(int column, int row) {
    if (row == selection_[column])
        return;
    selection_[column] = row;
    if (column == kNationColumn)
        selection_[kLeagueColumn] = selection_[kTeamColumn] = 0;
    if (column == kLeagueColumn)
        selection_[kTeamColumn] = 0;
    if (column == kContinentColumn)
        selection_[kNationalTeamColumn] = 0;
}

// Areas follow LayOut's numbering: list i, bar 5+i, arrows 10+2i and 11+2i.
bool CNewGameDlg::OnClubClick(Point p) {
    for (int i = 0; i < kColumnCount; ++i) {
        const int rows = ColumnRows(i);
        const int count = GetColumnCount(i);
        if (hit_[i].Contains(p)) {
            const int row = RowAt(hit_[i], p, rows) + scroll_[i];
            if (row < 0 || row >= count)
                return false;
            SelectInColumn(i, row);
            return true;
        }
        if (hit_[5 + i].Contains(p)) {
            // One position per scroll value from 0 to count - rows; e.g. 20 teams in 8 rows give
            // 13 positions.
            const int v = RowAt(hit_[5 + i], p, count - rows + 1);
            if (v < 0 || v >= count)
                return false;
            scroll_[i] = v;
            return true;
        }
        const int before = scroll_[i];
        if (hit_[10 + 2 * i].Contains(p))
            scroll_[i] = std::max(0, before - 1);
        else if (hit_[11 + 2 * i].Contains(p))
            scroll_[i] = std::max(0, std::min(before + 1, count - rows));
        else
            continue;
        return scroll_[i] != before;
    }
    return false;
}

bool CNewGameDlg::OnClubWheel(int steps, Point p) {
    for (int i = 0; i < kColumnCount; ++i) {
        if (!hit_[i].Contains(p))
            continue;
        const int before = scroll_[i];
        scroll_[i] = std::clamp(before + steps, 0, std::max(0, GetColumnCount(i) - ColumnRows(i)));
        return scroll_[i] != before;
    }
    return false;
}
