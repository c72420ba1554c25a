/*
 * Models a stadium as a grid of blocks, stored row by row in a list of kinds. A parallel state
 * list holds a closed flag and the remaining weeks of construction for each block. The row byte
 * and the column byte each split into two nibbles: the lines before the field and the rest. Their
 * sum gives the grid's size, and the field's rectangle starts at the low nibbles. The state list
 * may be shorter than the kind list: a missing state counts as open, SetBlockState grows the list
 * on demand, and FitListsToGrid sizes both lists to the grid.
 */
#include "world/Arena.h"

#include <algorithm>
#include <array>

const uint32_t g_arenaCapacity[kArenaBlockKindCount] = {0, 200, 100, 50, 200, 100, 50, 0};

// A kind past the eight comes only from a damaged file: it holds nobody.
uint32_t PlacesOfBlockKind(uint8_t kind) {
    // The table is read from its end: kind 0 takes the last entry and kind 2 the third entry from
    // the end.
    return kind < kArenaBlockKindCount ? g_arenaCapacity[kArenaBlockKindCount - 1 - kind] : 0;
}

namespace {

// The default arena: the field in rows 0-1 and one row of three standing
// blocks of 100 places below it.
constexpr uint8_t kDefaultGridByte = 0x30;
// With both bytes at 0x30 the grid is 0 + 3 rows by 0 + 3 columns, so there are nine kinds, one
// per block.
const std::vector<uint8_t> kDefaultBlockKinds = {0, 0, 0, 0, 0, 0, 2, 2, 2};

bool IsSeatKind(uint8_t kind) { return kind >= kSeatsSmall; }

}  // namespace

CArena::CArena()
    : blockKinds_(kDefaultBlockKinds), rows_(kDefaultGridByte), columns_(kDefaultGridByte) {}

int CArena::GetColumnCount() const { return LowNibble(columns_) + HighNibble(columns_); }
int CArena::GetRowCount() const { return LowNibble(rows_) + HighNibble(rows_); }
int CArena::GetFieldColumn() const { return LowNibble(columns_); }
int CArena::GetFieldRow() const { return LowNibble(rows_); }

bool CArena::IsValidGrid(uint8_t rows, uint8_t columns) {
    // Only the low nibble bounds the lines before the field; the high nibble has both a lower and
    // an upper bound.
    return LowNibble(rows) <= kMaxLinesBeforeField && HighNibble(rows) >= kMinRowsHigh &&
           HighNibble(rows) <= kMaxRowsHigh && LowNibble(columns) <= kMaxLinesBeforeField &&
           HighNibble(columns) >= kMinColumnsHigh && HighNibble(columns) <= kMaxColumnsHigh;
}

bool CArena::IsFieldBlock(int column, int row) const {
    const int c = column - GetFieldColumn();
    const int r = row - GetFieldRow();
    return c >= 0 && c < kFieldColumns && r >= 0 && r < kFieldRows;
}

std::optional<size_t> CArena::GridIndex(int column, int row) const {
    if (column < 0 || column >= GetColumnCount() || row < 0 || row >= GetRowCount())
        return std::nullopt;
    // The index is row-major: in a 3-column grid, column 2 of row 1 is index 5. A kind list
    // shorter than the grid also yields no index.
    const size_t index = static_cast<size_t>(row) * GetColumnCount() + column;
    if (index >= blockKinds_.size())
        return std::nullopt;
    return index;
}

uint8_t CArena::GetBlockKind(size_t index) const {
    // Indices past the list read as empty blocks.
    return index < blockKinds_.size() ? blockKinds_[index] : uint8_t{kBlockEmpty};
}

bool CArena::SetBlockKind(size_t index, uint8_t kind) {
    // Kinds beyond the capacity table are refused, so every stored kind has an entry in it.
    if (index >= blockKinds_.size() || kind >= kArenaBlockKindCount)
        return false;
    blockKinds_[index] = kind;
    return true;
}

uint8_t CArena::GetBlockStateAt(int column, int row) const {
    const auto index = GridIndex(column, row);
    return index ? GetBlockState(*index) : 0;
}

bool CArena::SetBlockState(size_t index, uint8_t state) {
    if (index >= blockKinds_.size())
        return false;
    // On the first write the state list grows to the kind list's length; the new blocks are open
    // and not under construction.
    if (blockStates_.size() < blockKinds_.size())
        blockStates_.resize(blockKinds_.size(), 0);
    blockStates_[index] = state;
    return true;
}

uint32_t CArena::CountPlaces(bool seats, bool includeClosed) const {
    uint32_t places = 0;
    for (size_t i = 0; i < blockKinds_.size(); ++i) {
        const uint8_t kind = blockKinds_[i];
        // Standing places and seats are counted apart: the seats flag selects the kinds at or
        // above kSeatsSmall.
        if (IsSeatKind(kind) != seats)
            continue;
        if (includeClosed || !(GetBlockState(i) & kBlockClosed))
            places += PlacesOfBlockKind(kind);
    }
    return places;
}

namespace {

// The places each kind byte holds, standing and seated, for every byte a
// list may hold: the forecasts count the places many times a week.
struct KindPlaces {
    uint32_t standing = 0;
    uint32_t seats = 0;
};
using KindPlacesTable = std::array<KindPlaces, 256>;

KindPlacesTable MakeKindPlacesTable() {
    KindPlacesTable table;
    for (size_t kind = 0; kind < table.size(); ++kind) {
        const auto k = static_cast<uint8_t>(kind);
        (IsSeatKind(k) ? table[kind].seats : table[kind].standing) = PlacesOfBlockKind(k);
    }
    return table;
}

}  // namespace

// The blocks with a state first, the rest (always open) after: no test
// per block of the state list's length or the kind's range.
CArena::OpenPlaces CArena::CountOpenPlaces() const {
    // The table is built once, on the first call. Every byte value has an entry, so a kind needs
    // no range test here.
    static const KindPlacesTable kPlaces = MakeKindPlacesTable();
    OpenPlaces open;
    const auto add = [&open](uint8_t kind) {
        open.standing += kPlaces[kind].standing;
        open.seats += kPlaces[kind].seats;
    };
    // States past the kind list are ignored, and kinds past the state list count as open.
    const size_t stated = std::min(blockKinds_.size(), blockStates_.size());
    for (size_t i = 0; i < stated; ++i)
        if (!(blockStates_[i] & kBlockClosed))
            add(blockKinds_[i]);
    for (size_t i = stated; i < blockKinds_.size(); ++i)
        add(blockKinds_[i]);
    // An arena with no open place still reports a capacity of 1.
    open.capacity = std::max<uint32_t>(1, open.standing + open.seats);
    return open;
}

uint32_t CArena::CountPlacesUnderConstruction(bool seats) const {
    uint32_t places = 0;
    for (size_t i = 0; i < blockKinds_.size(); ++i)
        if (IsSeatKind(blockKinds_[i]) == seats && (GetBlockState(i) & kBlockWeeksMask))
            places += PlacesOfBlockKind(blockKinds_[i]);
    return places;
}

int CArena::GetLongestBuildTime() const {
    int weeks = 0;
    for (size_t i = 0; i < blockKinds_.size(); ++i)
        weeks = std::max(weeks, GetBlockState(i) & kBlockWeeksMask);
    return weeks;
}

void CArena::CountDownConstruction() {
    for (uint8_t& state : blockStates_) {
        const int weeks = state & kBlockWeeksMask;
        if (weeks == 0)
            continue;
        // When the last week passes, the whole state byte becomes 0, clearing any closed flag with
        // it; otherwise the byte drops by one.
        state = weeks == 1 ? 0 : static_cast<uint8_t>(state - 1);
    }
}

bool CArena::ClearFieldArea() {
    // The lists are fitted first so that every block of the field has an index. The dereference
    // below relies on the field lying inside the grid.
    FitListsToGrid();
    for (int r = 0; r < kFieldRows; ++r)
        for (int c = 0; c < kFieldColumns; ++c)
            blockKinds_[*GridIndex(GetFieldColumn() + c, GetFieldRow() + r)] = kBlockEmpty;
    // The score board value is capped at kMaxScoreBoard.
    scoreBoard_ = std::min<uint8_t>(scoreBoard_, kMaxScoreBoard);
    return true;
}

void CArena::FitListsToGrid() {
    // Extra entries are cut from the end, and new ones are added as empty, open blocks.
    blockKinds_.resize(static_cast<size_t>(GetColumnCount()) * GetRowCount(), kBlockEmpty);
    blockStates_.resize(blockKinds_.size(), 0);
}

// A point past the rectangle would name a block of another row: the
// stadium editor's clicks past the grid's right edge reach here.
std::optional<Point> CArena::HitTestCell(int x, int y, const Rect& rect) const {
    if (!rect.Contains({x, y}))
        return std::nullopt;
    // The point maps to a cell in proportion to its position: in a rect 300 wide with three
    // columns, x − left = 150 falls in column 1.
    return Point{(x - rect.left) * GetColumnCount() / rect.Width(),
                 (y - rect.top) * GetRowCount() / rect.Height()};
}
