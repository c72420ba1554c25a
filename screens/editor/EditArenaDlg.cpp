/*
 * Edits an arena's name, score board, grid size and blocks in one modal dialog. The caller fills
 * name and scoreBoard and passes the arena with SetArena; OnInitDialog places the controls below
 * the caption bar and shows those values. The four side spins and the clicks on the grid change
 * the arena at once, through OnSpin and SetBlockAt, whichever way the dialog closes. Only name and
 * scoreBoard are taken back on closing. Between full paints, Repaint draws the grid, the part
 * picture and the controls straight onto the window's surface.
 */
#include "screens/editor/EditArenaDlg.h"

#include <algorithm>
#include <optional>

#include "ui/DialogUnits.h"
#include "ui/EditorFrame.h"
#include "ui/SkinBitmaps.h"
#include "world/Arena.h"
#include "world/ArenaPicture.h"

namespace {

// A row's place in this list is the score board level stored on the arena.
constexpr const char* kScoreBoardRows[] = {"none", "score board", "small LED score board", "big LED score board",
                                           "video score board"};
// The empty block's picture, and the first of the six parts' (three sizes of
// seats above three of standing places).
constexpr Point kEmptyPartTile{1400, 0};
constexpr Point kFirstPartTile{300, 0};
constexpr int kPartsPerRow = 3;

// The controls' places in pixels below the caption bar.
constexpr Rect kArenaColumnsBeforeSpin{20, 2, 52, 18};
constexpr Rect kArenaColumnsAfterSpin{318, 2, 350, 18};
constexpr Rect kArenaRowsBeforeSpin{2, 20, 18, 52};
constexpr Rect kArenaRowsAfterSpin{2, 288, 18, 320};
constexpr Rect kArenaPartSpinRect{504, 95, 520, 145};
constexpr Rect kArenaNameLabel{370, 20, 560, 36};
constexpr Rect kArenaNameLine{370, 36, 560, 56};
constexpr Rect kArenaSeatsLabel{370, 160, 445, 176};
constexpr Rect kArenaSeatsLine{450, 158, 520, 178};
constexpr Rect kArenaTotalSeatsLabel{370, 190, 445, 206};
constexpr Rect kArenaTotalSeatsLine{450, 188, 520, 208};
constexpr Rect kArenaScoreBoardLabel{370, 220, 560, 236};
constexpr Rect kArenaScoreBoardList{370, 236, 560, 336};
constexpr Rect kArenaBackButton{470, 300, 560, 324};

// An arena part p stands for block kind 7 - p, the empty block for 0.
uint8_t KindOfPart(int part) { return static_cast<uint8_t>(part == 0 ? 0 : kArenaBlockKindCount - 1 - part); }

}  // namespace

// Sets the fixed texts and ranges once; the values come in with OnInitDialog.
CEditArenaDlg::CEditArenaDlg() {
    nameLabel_.SetText("name");
    seatsLabel_.SetText("seats");
    totalSeatsLabel_.SetText("total seats");
    scoreBoardLabel_.SetText("score board");
    seats_.SetReadOnly(true);
    totalSeats_.SetReadOnly(true);
    for (const char* row : kScoreBoardRows)
        scoreBoard_.AddString(row);
    back_.SetText("back");
    for (Spin* sideways : {&columnsBefore_, &columnsAfter_})
        sideways->SetOrientation(Spin::Orientation::Horizontal);
    // The upper end of each range lies where its arrow moves the grid's edge outward.
    columnsBefore_.SetRange(CArena::kMaxLinesBeforeField, 0);
    columnsAfter_.SetRange(CArena::kMinColumnsHigh, CArena::kMaxColumnsHigh);
    rowsBefore_.SetRange(0, CArena::kMaxLinesBeforeField);
    rowsAfter_.SetRange(CArena::kMaxRowsHigh, CArena::kMinRowsHigh);
    // Given as a spin's default range runs, from its highest down: the up arrow goes back a part.
    partSpin_.SetRange(kPartCount - 1, 0);
    partSpin_.SetWrap(true);
    // controls_ paints these and routes clicks and focus to them.
    controls_.Add({&nameLabel_, &seatsLabel_, &totalSeatsLabel_, &scoreBoardLabel_, &name_, &scoreBoard_, &seats_,
                   &totalSeats_, &columnsBefore_, &columnsAfter_, &rowsBefore_, &rowsAfter_, &partSpin_, &back_});
}

bool CEditArenaDlg::Open() {
    // Every opening starts with the empty block as the part to place.
    part_ = 0;
    return CurrentModalRunner().Run(*this);
}

// The runner sees the title and the arena's name; Accept takes nothing from its answer, so the
// fields keep what the caller set.
ModalRecord CEditArenaDlg::Describe() const {
    ModalRecord r;
    r.kind = kEditArenaTitle;
    r.title = kEditArenaTitle;
    r.text = name;
    return r;
}

void CEditArenaDlg::Accept(const ModalAnswer&) {}

void CEditArenaDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    // Controls are placed only now, once the final size and caption bar are known.
    PlaceControls();
    name_.SetText(name);
    // A level past the list comes only from a damaged file: it shows as none.
    scoreBoard_.Select(scoreBoard < scoreBoard_.Count() ? scoreBoard : 0);
    partSpin_.SetPosition(part_);
    ShowGrid();
    ShowPlaces();
    controls_.FocusFirst();
}

void CEditArenaDlg::PlaceControls() {
    // Every fixed rectangle is moved down by the caption bar's bottom.
    const int top = EditorCaptionBar(ClientRect()).bottom;
    auto place = [top](Control& c, Rect r) {
        r.Offset(0, top);
        c.SetRect(r);
    };
    place(columnsBefore_, kArenaColumnsBeforeSpin);
    place(columnsAfter_, kArenaColumnsAfterSpin);
    place(rowsBefore_, kArenaRowsBeforeSpin);
    place(rowsAfter_, kArenaRowsAfterSpin);
    place(partSpin_, kArenaPartSpinRect);
    place(nameLabel_, kArenaNameLabel);
    place(name_, kArenaNameLine);
    place(seatsLabel_, kArenaSeatsLabel);
    place(seats_, kArenaSeatsLine);
    place(totalSeatsLabel_, kArenaTotalSeatsLabel);
    place(totalSeats_, kArenaTotalSeatsLine);
    place(scoreBoardLabel_, kArenaScoreBoardLabel);
    place(scoreBoard_, kArenaScoreBoardList);
    place(back_, kArenaBackButton);
}

Rect CEditArenaDlg::GridRect() const {
    // The grid and the part picture are shifted the same way as the controls.
    Rect r = kGridRect;
    r.Offset(0, EditorCaptionBar(ClientRect()).bottom);
    return r;
}

Rect CEditArenaDlg::PartRect() const {
    Rect r = kPartPicture;
    r.Offset(0, EditorCaptionBar(ClientRect()).bottom);
    return r;
}

// Any id other than the four grid sides gives the part spin.
Spin& CEditArenaDlg::SpinById(int id) {
    switch (id) {
    case kColumnsBefore:
        return columnsBefore_;
    case kColumnsAfter:
        return columnsAfter_;
    case kRowsBefore:
        return rowsBefore_;
    case kRowsAfter:
        return rowsAfter_;
    default:
        return partSpin_;
    }
}

// The spins stand where the arena's grid stands.
void CEditArenaDlg::ShowGrid() {
    if (!arena_)
        return;
    // With 12 columns and the field at column 3, the spins show 3 before and 9 after.
    columnsBefore_.SetPosition(arena_->GetFieldColumn());
    columnsAfter_.SetPosition(arena_->GetColumnCount() - arena_->GetFieldColumn());
    rowsBefore_.SetPosition(arena_->GetFieldRow());
    rowsAfter_.SetPosition(arena_->GetRowCount() - arena_->GetFieldRow());
}

// A part's places are those of the block kind it stands for, so part 0 gives the empty block's
// places.
uint32_t CEditArenaDlg::PartPlaces(int part) { return PlacesOfBlockKind(KindOfPart(part)); }

// Sums the places of every block in the arena, or gives 0 when there is no arena.
uint32_t CEditArenaDlg::TotalPlaces() const {
    uint32_t total = 0;
    if (arena_)
        for (const uint8_t kind : arena_->GetBlockKinds())
            total += PlacesOfBlockKind(kind);
    return total;
}

void CEditArenaDlg::ShowPlaces() {
    seats_.SetText(std::to_string(PartPlaces(part_)));
    totalSeats_.SetText(std::to_string(TotalPlaces()));
}

void CEditArenaDlg::OnSpin(const Spin& spin) {
    // The part spin changes only which part is placed and its seat count; the other spins change
    // the arena.
    if (&spin == &partSpin_) {
        part_ = partSpin_.Position();
        return ShowPlaces();
    }
    if (!arena_)
        return;
    const bool top = &spin == &rowsBefore_, left = &spin == &columnsBefore_;
    const bool bottom = &spin == &rowsAfter_, right = &spin == &columnsAfter_;
    // The current count on the spin's side; a spin that is none of the first three is taken as the
    // right side.
    const int before = top ? arena_->GetFieldRow()
                       : left ? arena_->GetFieldColumn()
                       : bottom ? arena_->GetRowCount() - arena_->GetFieldRow()
                                : arena_->GetColumnCount() - arena_->GetFieldColumn();
    // The spin stops at its range's ends, which are the grid's limits.
    for (int step = before; step < spin.Position(); ++step)
        arena_->AddGridLine(top, left, bottom, right, kBlockEmpty);
    for (int step = before; step > spin.Position(); --step)
        arena_->RemoveGridLine(top, left, bottom, right);
    ShowGrid();
    ShowPlaces();
}

// Returns whether a block changed, so the caller repaints the grid only then.
bool CEditArenaDlg::SetBlockAt(Point p) {
    const Rect grid = GridRect();
    // Points on or left of the grid's left edge, or on or above its top edge, set nothing.
    if (!arena_ || p.x <= grid.left || p.y <= grid.top)
        return false;
    // The drawing's own division: 330 / columns would put the last pixels a column past the row.
    const std::optional<Point> cell = arena_->HitTestCell(p.x, p.y, grid);
    if (!cell)
        return false;
    // The field's own blocks cannot be replaced.
    if (arena_->IsFieldBlock(cell->x, cell->y))
        return false;
    // A world file may hold fewer blocks than its grid; the lists grow to it first.
    arena_->FitListsToGrid();
    // Blocks are stored row by row: with 10 columns, the cell in column 3 of row 2 is block 23.
    arena_->SetBlockKind(static_cast<size_t>(cell->y) * arena_->GetColumnCount() + cell->x, KindOfPart(part_));
    ShowPlaces();
    return true;
}

void CEditArenaDlg::TakeValues() {
    name = name_.GetText();
    // A negative selection is stored as 0.
    scoreBoard = static_cast<uint8_t>(std::max(scoreBoard_.Selected(), 0));
}

void CEditArenaDlg::OnOK() {
    TakeValues();
    EndModal(true);
}

void CEditArenaDlg::OnCancel() {
    // Cancel keeps the typed name and chosen score board just as OK does; only the result differs.
    TakeValues();
    EndModal(false);
}

void CEditArenaDlg::OnControlEvent(const ControlEvent& e) {
    if (e.reaction.kind == Reaction::Changed && dynamic_cast<const Spin*>(e.control)) {
        const Spin& spin = *static_cast<const Spin*>(e.control);
        OnSpin(spin);
        // A grid spin redraws the grid, and the part spin redraws the part picture.
        return Repaint(&spin != &partSpin_, &spin == &partSpin_);
    }
    if (e.Is(back_, Reaction::Clicked))
        return OnOK();
    // The score board's list folding up gives back what lay beneath it,
    // which only a whole paint restores.
    if (e.control == &scoreBoard_)
        return Invalidate();
    // Any other event redraws only the controls.
    if (e)
        Repaint(false, false);
}

void CEditArenaDlg::OnLButtonDown(unsigned flags, Point p) {
    // Controls take the click first; only a click that none of them takes may set a block.
    const ControlEvent e = controls_.OnLButtonDown(flags, p);
    if (e)
        return OnControlEvent(e);
    if (SetBlockAt(p))
        Repaint(true, false);
}

void CEditArenaDlg::Repaint(bool grid, bool part) {
    // Drawing goes straight to the window's surface, and the controls come last so they stay above
    // the grid and the part.
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    if (grid && arena_)
        arena_->Draw(GridRect(), dc);
    if (part)
        DrawPart(dc);
    controls_.Paint(dc);
    dc.Restore(saved);
}

void CEditArenaDlg::DrawPart(DeviceContext& dc) const {
    // Parts from 1 run across rows of three from kFirstPartTile, one tile each; part 5 is one tile
    // right of it and one tile down.
    const Point tile = part_ == 0 ? kEmptyPartTile
                                  : Point{kFirstPartTile.x + (part_ - 1) % kPartsPerRow * ArenaPicture::kTile,
                                          kFirstPartTile.y + (part_ - 1) / kPartsPerRow * ArenaPicture::kTile};
    const Rect r = PartRect();
    dc.BitBlt(r.left, r.top, r.Width(), r.Height(), g_bmpHall, tile.x, tile.y, RasterOp::Copy);
}

void CEditArenaDlg::OnPaint(DeviceContext& dc) {
    PaintEditorFrame(dc, ClientRect(), kEditArenaTitle);
    if (arena_)
        arena_->Draw(GridRect(), dc);
    // A full paint always draws the part picture, which Repaint draws only when asked.
    DrawPart(dc);
    controls_.Paint(dc);
}
